// The reader of the securities-firm list (C009): the input is the answer
// body as it came from the server.  Only whole rows are kept, never more
// than the count declares, and every field stays inside its row.
#include "DepositeMagPkt.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    DepositeMagPkt::tagRsp1009 rsp;
    rsp.SetBody(body);
    const std::size_t fixed = DepositeMagPkt::tagRsp1009::kFixedSize;
    const std::size_t whole = size > fixed ? (size - fixed) / DepositeMagPkt::tagFirm::kSize : 0;
    if (rsp.firms.size() > whole || static_cast<int>(rsp.firms.size()) > std::max(rsp.DeclaredCount(), 0))
        std::abort();
    for (const DepositeMagPkt::tagFirm& f : rsp.firms)
        if (f.code.size() > 8 || f.name.size() > 120)
            std::abort();
    return 0;
}
