// The member bulletin answer over any row-list text (the "alm_result" of an
// "8031" answer): every row is kept, and each gives four list cells without
// reading a field the row lacks.
#include "ArrayListMsg.h"
#include "GoldRecords.h"
#include "MemberBulletinQuery.h"
#include "PacketHead.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    tagRsp8031 rsp;
    rsp.alm_result.Parse(std::string(reinterpret_cast<const char*>(data), size));
    tagRspHead head;
    std::memset(&head, 0, sizeof head);
    std::memcpy(head.returnCode, "00000000", 8);
    const hjbulletin::QueryAnswer a = hjbulletin::ReadAnswer(0, head, rsp);
    if (a.rows.size() != static_cast<std::size_t>(rsp.alm_result.size()))
        std::abort();
    for (std::size_t i = 0; i < a.rows.size() && i < 64; ++i) {
        const auto cells = hjbulletin::ListCells(a.rows[i]);
        if (a.rows[i].empty() && !cells[0].IsEmpty())
            std::abort();
        if (!a.rows[i].empty() && !(cells[0] == CString(a.rows[i][0].c_str())))
            std::abort();
    }
    return 0;
}
