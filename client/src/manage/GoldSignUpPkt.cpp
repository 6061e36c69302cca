/*
 * Builds the gold sign-up requests as fixed-width fields placed at byte offsets from 200 on, and
 * reads the list of levels from a response. Every request gets the gold business code in the
 * shared base constructor.
 */
#include "GoldSignUpPkt.h"

#include "AnswerCount.h"
#include "FixedWidth.h"

#include <algorithm>

namespace GoldSignUpPkt {

tagGoldReq::tagGoldReq(const char* tradeCode, std::size_t size) : ManagePkt::tagBankReq(tradeCode, size)
{
    head.SetBusinessCode(kBusinessCode);
}

tagReq1012::tagReq1012(const std::string& branchCode) : tagGoldReq("911007", kSize)
{
    Put(200, 14, branchCode);
    Put(214, 2, "3");
}

void tagRsp1012::SetBody(const std::string& raw)
{
    tagBankRsp::SetBody(raw);
    // The list is cleared first, so a second body does not add to the old rows; a raw body shorter
    // than the head gives an empty count field, and only the rows actually held are read.
    levels.clear();
    const AnswerRecords count = CountAnswerRecords(raw.size() >= kHeadSize ? std::string_view(raw).substr(200, 4)
                                                                           : std::string_view(),
                                                   raw.size(), kHeadSize, kRowSize, "GoldSignUpPkt::tagRsp1012::SetBody");
    declaredCount = count.declared;
    for (std::size_t i = 0; i < count.held; ++i) {
        const std::string row = raw.substr(kHeadSize + i * kRowSize, kRowSize);
        levels.push_back({FixedWidth::FieldText(row, 0, 1), FixedWidth::FieldText(row, 1, 30)});
    }
}

tagReq1011::tagReq1011(const std::string& branchCode, const std::string& levelCode) : tagGoldReq("911006", kSize)
{
    Put(200, 14, branchCode);
    Put(214, 1, levelCode);
}

tagReq1010::tagReq1010(const SignUp& s) : tagGoldReq("911001", kSize)
{
    // Fields sit end to end, each offset being the previous one plus its width, from 200+32=232 up
    // to 527+15=542.
    Put(200, 32, s.bankAccount);
    Put(232, 32, s.tradingPassword);
    Put(264, 10, s.tradingCode);
    Put(274, 11, s.mobile);
    Put(285, 60, s.address);
    Put(345, 2, s.idType);
    Put(347, 32, s.idNo);
    Put(379, 6, s.zipCode);
    Put(385, 20, s.phone);
    Put(405, 30, s.email);
    Put(435, 8, s.managerNo);
    Put(443, 6, "110000");
    Put(449, 31, s.customerName);
    Put(480, 1, s.levelCode);
    Put(481, 32, s.fundPassword);
    Put(513, 14, s.branchNo);
    Put(527, 15, s.feeHundredths);
}

} // namespace GoldSignUpPkt
