// The readers of the management answers (D001, D003, D008, D009): the first
// byte picks the record, the rest is the answer body as it came from the
// server.  Every field read stays inside the record's body, the sign-up
// records never outnumber what the body holds, and fields are no wider than
// their places.
#include "FuzzCheck.h"
#include "ManagePkt.h"
#include "SessionInfo.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string body(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: {
        ManagePkt::tagRsp1001 rsp;
        rsp.SetBody(body);
        Check(rsp.body.size() == ManagePkt::tagRsp1001::kSize);
        SessionInfo s;
        rsp.StoreSession(s);
        Check(s.customerNo.size() <= 10 && s.enabledBusinesses.size() <= 60 && s.address.size() <= 80);
        Check(rsp.BankNo().size() <= 4 && ManagePkt::ListItem(rsp.RawReturnMessage(), 1).size() <= 100);
        break;
    }
    case 1: {
        ManagePkt::tagRsp1003 rsp;
        rsp.SetBody(body);
        const std::size_t room = body.size() > ManagePkt::tagRsp1003::kHeadSize
                                     ? (body.size() - ManagePkt::tagRsp1003::kHeadSize) /
                                           ManagePkt::tagSignUpRecord::kSize
                                     : 0;
        Check(rsp.records.size() <= room);
        Check(rsp.declaredCount >= 0);
        for (const auto& r : rsp.records) {
            Check(r.businessCode.size() <= 4 && r.Field(1).size() <= 32 && r.Field(3).size() <= 64);
            Check(r.Field(7).size() <= 64 && r.Field(9).size() <= 70);
        }
        Check(rsp.Address().size() <= 80 && rsp.Email().size() <= 15);
        break;
    }
    case 2: {
        ManagePkt::tagRsp1008 rsp;
        rsp.SetBody(body);
        Check(rsp.RiskLevel().size() <= 1 && rsp.ExpiryDate().size() <= 8);
        break;
    }
    default: {
        ManagePkt::tagRsp1009 rsp;
        rsp.SetBody(body);
        Check(rsp.ReturnCode().size() <= 6 && rsp.ReturnMessage().size() <= 100);
        break;
    }
    }
    return 0;
}
