#include "QuotationList.h"

#include "SettingsFiles.h"

// The Config.ini side of the quotation lists; the texts are in
// QuotationList.cpp.

std::vector<QuotationItem> ReadUserQuotationList()
{
    return ParseQuotationList(CSettingsFiles::UserQuotation());
}

std::vector<QuotationItem> ReadDefaultQuotationList()
{
    return ParseQuotationList(CSettingsFiles::DefaultQuotation());
}

void WriteUserQuotationList(const std::vector<QuotationItem>& items)
{
    CSettingsFiles::WriteUserQuotation(FormatQuotationList(items));
}
