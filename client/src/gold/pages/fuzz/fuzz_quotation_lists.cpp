// The quotation-list reader: the input is Config.ini's "HJ.user_quotation"
// value.  A list written back must read back the same items.
#include "QuotationList.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::vector<QuotationItem> items = ParseQuotationList(input.c_str());
    const std::vector<QuotationItem> again = ParseQuotationList(FormatQuotationList(items));
    if (again.size() != items.size())
        std::abort();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (again[i].code != items[i].code || again[i].shown != items[i].shown)
            std::abort();
    return 0;
}
