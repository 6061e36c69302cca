// The readers of the answers the account-management pages read (D002
// balances, D006 questionnaire, D008 assessment): the first byte picks the
// record, the rest is the answer body as it came from the server.  Records
// never outnumber what the body holds, and every field stays within its
// place.
#include "FuzzCheck.h"
#include "ManageRecords.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        ManagePkt::tagRsp1002 rsp;
        rsp.SetBody(body);
        const std::size_t room = body.size() > ManagePkt::tagRsp1002::kHeadSize
                                     ? (body.size() - ManagePkt::tagRsp1002::kHeadSize) /
                                           ManagePkt::tagBalanceRecord::kSize
                                     : 0;
        Check(rsp.records.size() <= room && rsp.declaredCount >= 0);
        Check(rsp.Account().size() <= 32);
        for (const auto& r : rsp.records)
            Check(r.currency.size() <= 3 && r.balance.size() <= 15 && r.cashRemit.size() <= 1);
        break;
    }
    case 1: {
        ManagePkt::tagRsp1006 rsp;
        rsp.SetBody(body);
        Check(rsp.body.size() == ManagePkt::tagRsp1006::kSize);
        Check(rsp.RiskLevel().size() <= 1 && rsp.ReturnCode().size() <= 6);
        break;
    }
    default: {
        ManagePkt::tagRsp1008 rsp;
        rsp.SetBody(body);
        Check(rsp.body.size() == ManagePkt::tagRsp1008::kSize);
        Check(rsp.RiskLevel().size() <= 1 && rsp.ExpiryDate().size() <= 8);
        Check(ManagePkt::AssessedAt(rsp).size() <= 14 && ManagePkt::Rating(rsp).size() <= 20 &&
              ManagePkt::Explanation(rsp).size() <= 500);
        break;
    }
    }
    return 0;
}
