#include "QuotationColumns.h"

#include "AppPaths.h"
#include "SettingsFiles.h"

// The file side of CQuotationColumns (the profile functions and the
// application folder); the parsing is in QuotationColumns.cpp.

void CQuotationColumns::Load(const CString& path)
{
    auto read = [&](const char* key) { return CSettingsFiles::Read(path, "Info", key, "", kBufferSize); };
    Parse(read("AllColumnNames"), read("AllColumnWidths"), read("AllColumnAligns"), read("UserColumnIndexs"),
          read("Default"));
}

CString CQuotationColumns::FilePath(const CString& queryId)
{
    return AppFolder() + "QueryConfig\\" + queryId + ".ini";
}
