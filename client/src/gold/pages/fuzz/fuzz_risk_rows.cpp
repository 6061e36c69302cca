// The pending risk notice's row mapping over any row-list text (the
// "alm_result" of a "3064" answer): every row maps without reading a field
// the row lacks, and a mapped field is one of the row's own.
#include "ArrayListMsg.h"
#include "HJNoticeRequests.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    ArrayListMsg list;
    list.Parse(std::string(reinterpret_cast<const char*>(data), size));
    for (int i = 0; i < list.size() && i < 64; ++i) {
        if (!list.IsList(i))
            continue;
        const ArrayListMsg row = list.GetValue(i);
        tagTRiskNotity notice;
        hjnotice::RiskNoticeFromRow(row, notice);
        if (row.size() <= 11 && !notice.notify_content.empty())
            std::abort();
        if (!notice.risk_idx1.empty())
            std::abort();
    }
    return 0;
}
