// The reader of the transfer-detail answer (C008): the rows never outnumber
// the count the answer declares nor the whole rows its body holds, and
// every row's fields fit their places.
#include "CustodyText.h"
#include "DepositeMagPkt.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string body(reinterpret_cast<const char*>(data), size);
    DepositeMagPkt::tagRsp1008 rsp;
    rsp.SetBody(body);
    const std::size_t whole =
        size > DepositeMagPkt::tagRsp1008::kFixedSize ? (size - DepositeMagPkt::tagRsp1008::kFixedSize) / 98 : 0;
    if (rsp.rows.size() > whole || rsp.rows.size() > static_cast<std::size_t>(rsp.DeclaredCount()) ||
        rsp.DeclaredCount() > 99)
        std::abort();
    for (const auto& row : rsp.rows) {
        if (row.type.size() > 20 || row.date.size() > 8 || row.amount.size() != 15 ||
            CustodyText::CustodyAmountText(row.amount).empty())
            std::abort();
    }
    return 0;
}
