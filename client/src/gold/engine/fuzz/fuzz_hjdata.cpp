// The HJDATA.ini loader: the input is written as the file, then each cached
// table is read whole and turned into cache rows.
#include "GoldBaseTables.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/gold-fuzz-hjdata-XXXXXX";
        const char* made = ::mkdtemp(pattern);
        return std::string(made ? made : "/tmp") + "/";
    }();
    const gold::CGoldDataFile file(folder);
    std::FILE* f = std::fopen(file.Path().c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    ArrayListMsg rows;
    if (gold::ParseCachedList(file.Read("prod_code"), rows))
        gold::ProductsFromList(rows);
    if (gold::ParseCachedList(file.Read("variety"), rows))
        gold::VarietiesFromList(rows);
    if (gold::ParseCachedList(file.Read("code_table"), rows))
        gold::CodeItemsFromList(rows);
    HashtableMsg table;
    table.Parse(file.Read("store_code"));
    gold::IsServerVersionNewer(file.Read("code_table"), file.Read("variety"));
    return 0;
}
