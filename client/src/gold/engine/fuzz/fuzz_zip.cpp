// The packed quotation decoder: raw item bytes, and the same input taken as
// the Base64 text of "sZipBuff".
#include "ZipQuotation.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<gold::ZipUpdate> updates;
    gold::DecodeZipItems(input, updates);
    tagQuotation q;
    gold::ApplyZipUpdates(updates, q);
    updates.clear();
    gold::DecodeZipItems(gold::DecodeZipBuffer(input), updates);
    gold::ApplyZipUpdates(updates, q);
    return 0;
}
