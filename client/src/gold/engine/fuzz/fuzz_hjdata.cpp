// The HJDATA.ini loader: each cached table is read whole from the input (the
// file's bytes) and turned into cache rows.
#include "GoldBaseTables.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using gold::CGoldDataFile;
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    ArrayListMsg rows;
    if (gold::ParseCachedList(CGoldDataFile::ReadText(content, "prod_code"), rows))
        gold::ProductsFromList(rows);
    if (gold::ParseCachedList(CGoldDataFile::ReadText(content, "variety"), rows))
        gold::VarietiesFromList(rows);
    if (gold::ParseCachedList(CGoldDataFile::ReadText(content, "code_table"), rows))
        gold::CodeItemsFromList(rows);
    HashtableMsg table;
    table.Parse(CGoldDataFile::ReadText(content, "store_code"));
    gold::IsServerVersionNewer(CGoldDataFile::ReadText(content, "code_table"),
                               CGoldDataFile::ReadText(content, "variety"));
    return 0;
}
