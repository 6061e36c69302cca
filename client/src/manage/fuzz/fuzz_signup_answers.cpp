// The readers of the sign-up answers (D021 manager check, E012 levels, E011
// fee, E010 sign-up): the first byte picks the record, the rest is the
// answer body as it came from the server.  Levels never outnumber the whole
// rows the body holds, and every field stays within its place.
#include "FuzzCheck.h"
#include "GoldSignUpPkt.h"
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
        GoldSignUpPkt::tagRsp1012 rsp;
        rsp.SetBody(body);
        const std::size_t room = body.size() > GoldSignUpPkt::tagRsp1012::kHeadSize
                                     ? (body.size() - GoldSignUpPkt::tagRsp1012::kHeadSize) /
                                           GoldSignUpPkt::tagRsp1012::kRowSize
                                     : 0;
        Check(rsp.levels.size() <= room && rsp.declaredCount >= 0);
        for (const auto& l : rsp.levels)
            Check(l.code.size() <= 1 && l.name.size() <= 30);
        break;
    }
    case 1: {
        ManagePkt::tagRsp1021 rsp;
        rsp.SetBody(body);
        Check(rsp.body.size() == ManagePkt::tagRsp1021::kSize);
        Check(rsp.BranchCode().size() <= 14 && rsp.ManagerName().size() <= 20);
        break;
    }
    default: {
        GoldSignUpPkt::tagRsp1010 rsp;
        rsp.SetBody(body);
        Check(rsp.body.size() == GoldSignUpPkt::tagRsp1010::kSize);
        Check(rsp.SerialNo().size() <= 16 && rsp.TradingCode().size() <= 10 && rsp.OpenDate().size() <= 8);
        GoldSignUpPkt::tagRsp1011 fee;
        fee.SetBody(body);
        Check(fee.Fee().size() <= 15);
        break;
    }
    }
    return 0;
}
