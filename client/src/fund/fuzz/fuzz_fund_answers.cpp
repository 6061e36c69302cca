// The readers of the fund answers (A003-A013, A015) and of the settlement
// balances (D002): the first byte picks the record, the rest is the answer
// body as it came from the server.  Paged answers never hold more rows than
// the body, every row has its exact size, and fields stay within their
// widths.
#include "FuzzCheck.h"
#include "FundsPkt.h"
#include "ManagePkt.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

namespace {

template <class Rsp>
void Paged(const std::string& body, std::size_t prefix)
{
    Rsp rsp;
    rsp.SetBody(body);
    using Row = typename decltype(rsp.rows)::value_type;
    const std::size_t room = body.size() > prefix ? (body.size() - prefix) / Row::kSize : 0;
    Check(rsp.rows.size() <= room);
    Check(rsp.declaredCount >= 0);
    for (const Row& r : rsp.rows) {
        Check(r.raw.size() == Row::kSize);
        Check(r.Field(0, 24).size() <= 24);
    }
    Check(rsp.body.size() == prefix);
}

template <class Rsp>
void Fixed(const std::string& body, std::size_t size)
{
    Rsp rsp;
    rsp.SetBody(body);
    Check(rsp.body.size() == size);
    Check(rsp.SerialNo().size() <= 24 && rsp.ReturnMessage().size() <= 100);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 13) {
    case 0: {
        FundsPkt::tagRsp1003 rsp;
        rsp.SetBody(body);
        Check(rsp.FundName().size() <= 30 && rsp.Amount().size() <= 15);
        break;
    }
    case 1: Fixed<FundsPkt::tagRsp1004>(body, 232); break;
    case 2: Fixed<FundsPkt::tagRsp1005>(body, 224); break;
    case 3: Fixed<FundsPkt::tagRsp1006>(body, 260); break;
    case 4: Fixed<FundsPkt::tagRsp1007>(body, 248); break;
    case 5: Fixed<FundsPkt::tagRsp1008>(body, 262); break;
    case 6: Paged<FundsPkt::tagRsp1009>(body, 202); break;
    case 7: {
        Paged<FundsPkt::tagRsp1010>(body, 212);
        FundsPkt::tagRsp1010 rsp;
        rsp.SetBody(body);
        Check(rsp.TotalPages() >= 0);
        break;
    }
    case 8: Paged<FundsPkt::tagRsp1011>(body, 202); break;
    case 9: Paged<FundsPkt::tagRsp1012>(body, 212); break;
    case 10: Paged<FundsPkt::tagRsp1013>(body, 202); break;
    case 11: {
        FundsPkt::tagRsp1015 rsp;
        rsp.SetBody(body);
        Check(rsp.MatchFlag().size() <= 4 && rsp.FundLevelText().size() <= 32);
        break;
    }
    default: {
        ManagePkt::tagRsp1002 rsp;
        rsp.SetBody(body);
        const std::size_t room = body.size() > 236 ? (body.size() - 236) / 19 : 0;
        Check(rsp.records.size() <= room);
        for (const auto& r : rsp.records)
            Check(r.balance.size() <= 15 && r.currency.size() <= 3 && r.cashRemit.size() <= 1);
        break;
    }
    }
    return 0;
}
