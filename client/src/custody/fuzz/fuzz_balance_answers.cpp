// The readers of the fixed custody answers (C003 to C007): the first byte
// picks the record, the rest is the answer body as it came from the server.
// Every field read stays inside the record's fixed body and the amount texts
// are made from the field alone.
#include "FuzzCheck.h"
#include "CustodyText.h"
#include "DepositeMagPkt.h"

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
        DepositeMagPkt::tagRsp1006 rsp;
        rsp.SetBody(body);
        Check(rsp.body.size() == DepositeMagPkt::tagRsp1006::kSize);
        Check(rsp.Complete() == (body.size() >= DepositeMagPkt::tagRsp1006::kSize));
        Check(rsp.QueryDate().size() <= 8 && rsp.CustomerName().size() <= 70 && rsp.FundAccount().size() <= 22);
        for (int k = 0; k < 9; ++k) {
            Check(rsp.Balance(k).size() == 15);
            Check(!CustodyText::CustodyAmountText(rsp.Balance(k)).empty());
        }
        break;
    }
    case 1: {
        DepositeMagPkt::tagRsp1007 rsp;
        rsp.SetBody(body);
        Check(rsp.body.size() == DepositeMagPkt::tagRsp1007::kSize);
        Check(rsp.BankAccount().size() <= 32 && rsp.Balance().size() == 15);
        Check(!CustodyText::CustodyAmountText(rsp.Balance()).empty());
        break;
    }
    default: {
        DepositeMagPkt::tagRsp1003 a;
        DepositeMagPkt::tagRsp1004 b;
        a.SetBody(body);
        b.SetBody(body);
        Check(a.ReturnCode().size() <= 6 && b.ReturnMessage().size() <= 100);
        break;
    }
    }
    return 0;
}
