// The gold and fund sign-up records, checks and texts without windows.
#include "FundsPkt.h"
#include "GoldSignUpPkt.h"
#include "SignUpChecks.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace SignUpChecks;

// Turns a CString into std::string so gtest can compare it with literals and print both sides on
// failure. The length comes from GetLength, so the bytes are taken by count and a string with
// embedded nulls is not cut short.
std::string Str(const CString& s)
{
    return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

// Gold entries that pass every check, as the last line of the first test asserts. Each case breaks
// one or two fields of a fresh copy, so the failure it sees can only come from its own change.
GoldEntries ValidGold()
{
    GoldEntries e;
    e.managerNo = "OP000001";
    e.bankAccountShown = "6222***********3445";
    e.levelShown = "普通客户";
    e.feeShown = "100.00 元";
    e.mobile = "13800138000";
    e.zipCode = "100032";
    e.address = "北京市西城区金融大街1号";
    e.phone = "010-88886666";
    e.tradeCode = "";
    e.email = "a@b.cn";
    return e;
}

// The rows are ordered like the checks themselves: empty fields first, then length limits, then
// formats. A case that empties two fields pins which check runs first; clearing both mobile and
// zip must report the mobile, not the zip.
TEST(GoldSignUpChecks, FirstFailureInOrderWithItsFocus)
{
    struct Case {
        const char* what;
        std::function<void(GoldEntries&)> change;
        const char* message;
        int focus;
    };
    // The level case points at 1401, the same control id as the manager number, and the fee case
    // carries control id 0. The address case appends one Chinese character to 59 'x', so it has 60
    // characters yet still fails the 60 limit: the length is counted on the stored bytes.
    const Case cases[] = {
        {"manager", [](GoldEntries& e) { e.managerNo = ""; }, "客户经理号不能为空", 1401},
        {"account", [](GoldEntries& e) { e.bankAccountShown = ""; }, "银行账号不能为空", 1207},
        {"level", [](GoldEntries& e) { e.levelShown = ""; }, "客户级别不能为空，请填入正确的客户经理号！", 1401},
        {"fee", [](GoldEntries& e) { e.feeShown = ""; }, "开户手续费不能为空", 0},
        {"empty mobile before zip", [](GoldEntries& e) { e.mobile = ""; e.zipCode = ""; }, "手机号码不能为空", 1244},
        {"phone empty", [](GoldEntries& e) { e.phone = ""; }, "电话号码不能为空", 1093},
        {"trade code 11", [](GoldEntries& e) { e.tradeCode = "12345678901"; }, "黄金交易编码不能大于10个字符！", 1238},
        {"phone 21", [](GoldEntries& e) { e.phone = "010-12345678901234567"; }, "联系电话不能大于20个字符！", 1093},
        {"mobile 10 digits", [](GoldEntries& e) { e.mobile = "1380013800"; }, "手机号码必须为11个字符！", 1244},
        {"address 61 bytes", [](GoldEntries& e) { e.address = CString(std::string(59, 'x').c_str()) + "街"; },
         "地址不能大于60个字符！", 1231},
        {"phone letters", [](GoldEntries& e) { e.phone = "010-8888abcd"; }, "联系电话格式错误", 1093},
        {"mobile letters", [](GoldEntries& e) { e.mobile = "1380013800a"; }, "手机号码必须是数字", 1244},
        {"mobile prefix", [](GoldEntries& e) { e.mobile = "12800138000"; }, "手机号码格式错误", 1244},
        {"e-mail", [](GoldEntries& e) { e.email = "ab.cn"; }, "电子邮箱格式错误", 1264},
        {"zip letters", [](GoldEntries& e) { e.zipCode = "10a032"; }, "邮政编码格式错误", 1239},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoldEntries e = ValidGold();
        c.change(e);
        const auto failure = CheckGold(e);
        // ASSERT rather than EXPECT keeps failure-> from touching an empty optional, but it
        // returns from the whole test, so cases after a missing failure are not run.
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(Str(failure->message), c.message);
        EXPECT_EQ(failure->controlId, c.focus);
    }
    EXPECT_FALSE(CheckGold(ValidGold()).has_value());
}

// Fund entries that pass for all customer types. The id types are list indexes: index 7 is code
// "51" and index 0 is sent as "10", as the request test below reads them back.
FundEntries ValidFund()
{
    FundEntries e;
    e.email = "a@b.cn";
    e.zipCode = "200120";
    e.phone = "021-66668888";
    e.mobile = "13900139000";
    e.managerNo = "OP000001";
    e.legalName = "王法人";
    e.legalIdType = 7;
    e.legalIdNo = "91110000123456789X";
    e.agentName = "李经办";
    e.agentIdType = 0;
    e.agentIdNo = "110101198502023456";
    return e;
}

// Common checks run for every customer type and the legal-person checks only for "00". Within each
// group length limits come before empty-field checks, so a too-long remark is reported ahead of an
// empty manager number, and a too-long agent id number ahead of an empty legal name.
TEST(FundSignUpChecks, CommonChecksThenTheLegalPersonsOnlyForType00)
{
    struct Case {
        const char* what;
        const char* type;
        std::function<void(FundEntries&)> change;
        const char* message;   // nullptr: passes
        int focus;
    };
    // Unlike the gold form, an empty mobile fails here with the 11-character message, and phone
    // and fax stop at 15. The eleven-character legal name fails the 20 limit because each Chinese
    // character takes more than one byte. The "01" and "02" pass cases break legal fields that
    // "00" would reject, proving those checks are skipped.
    const Case cases[] = {
        {"empty mobile", "01", [](FundEntries& e) { e.mobile = ""; }, "手机号码必须为11个字符！", 1244},
        {"phone 16", "01", [](FundEntries& e) { e.phone = "0123456789012345"; }, "联系电话不能大于15个字符！", 1093},
        {"fax 16", "01", [](FundEntries& e) { e.fax = "0123456789012345"; }, "传真不能大于15个字符！", 1228},
        {"address 43", "01", [](FundEntries& e) { e.address = std::string(43, 'x').c_str(); },
         "地址不能大于42个字符！", 1231},
        {"remark 31", "01", [](FundEntries& e) { e.remark = std::string(31, 'x').c_str(); },
         "备注不能大于30个字符！", 1046},
        {"length before manager", "01", [](FundEntries& e) { e.managerNo = ""; e.remark = std::string(31, 'x').c_str(); },
         "备注不能大于30个字符！", 1046},
        {"manager", "01", [](FundEntries& e) { e.managerNo = ""; }, "客户经理号不能为空", 1401},
        {"mobile letters", "01", [](FundEntries& e) { e.mobile = "1390013900a"; }, "移动电话必须是数字", 1244},
        {"mobile prefix", "01", [](FundEntries& e) { e.mobile = "12900139000"; }, "移动电话格式错误", 1244},
        {"fax format", "01", [](FundEntries& e) { e.fax = "021 6666"; }, "传真号码格式错误", 1228},
        {"individual skips legal", "01", [](FundEntries& e) { e.legalName = ""; e.agentIdType = -1; }, nullptr, 0},
        {"other type skips legal", "02", [](FundEntries& e) { e.legalName = ""; }, nullptr, 0},
        {"legal name 21", "00", [](FundEntries& e) { e.legalName = "一二三四五六七八九十一"; },
         "法人代表姓名不能大于20个字符！", 1345},
        {"lengths before emptiness", "00", [](FundEntries& e) { e.legalName = ""; e.agentIdNo = std::string(31, '1').c_str(); },
         "经办（代理）人证件号码不能大于30个字符！", 1355},
        {"legal name empty", "00", [](FundEntries& e) { e.legalName = ""; }, "法人代表姓名不能为空", 1345},
        {"legal type", "00", [](FundEntries& e) { e.legalIdType = -1; }, "法人代表证件类型选择不能为空", 1347},
        {"agent type", "00", [](FundEntries& e) { e.agentIdType = -1; }, "经办（代理）人证件类型选择不能为空！", 1353},
        {"agent number", "00", [](FundEntries& e) { e.agentIdNo = ""; }, "经办（代理）人证件号码不能为空！", 1355},
    };
    // A null message marks a case that must pass; continue skips the message and focus
    // comparisons, which would read an empty optional.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FundEntries e = ValidFund();
        c.change(e);
        const auto failure = CheckFund(e, c.type);
        if (c.message == nullptr) {
            EXPECT_FALSE(failure.has_value());
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(Str(failure->message), c.message);
        EXPECT_EQ(failure->controlId, c.focus);
    }
}

// Builds the 1001 request from the same entries for three customer types and reads fixed offsets
// of its 662-byte body. "02" goes out as "00" but, like "01", leaves the legal block blank; only
// "00" fills it. The phone carries spaces around it to show it is trimmed before being padded into
// its 15-byte field.
TEST(FundSignUpRequest, CustomerTypeDecidesTheLegalPersonFields)
{
    SessionInfo session;
    session.certType = "10";
    session.certNo = "110101198502023456";
    session.bankAccount = "6222020200556677889";
    session.customerName = "李四";
    FundEntries e = ValidFund();
    e.phone = " 021-66668888 ";
    e.remark = "备注";

    struct Case {
        const char* type;
        const char* sentType;
        bool legal;
    };
    for (const Case c : {Case{"01", "01", false}, Case{"00", "00", true}, Case{"02", "00", false}}) {
        SCOPED_TRACE(c.type);
        session.customerType = c.type;
        FundsPkt::tagReq1001 req(FundRequest(e, session, "CM000002", "1"));
        const std::string b = req.Body();
        // Offsets below 200 belong to the record head, which holds 912001 at its start and 1201 at
        // 196; the fields start at 200, left-aligned and padded with spaces to their widths.
        ASSERT_EQ(b.size(), 662u);
        EXPECT_EQ(b.substr(0, 6), "912001");
        EXPECT_EQ(b.substr(196, 4), "1201");
        EXPECT_EQ(b.substr(200, 2), "10");
        EXPECT_EQ(b.substr(202, 30), "110101198502023456            ");
        EXPECT_EQ(b.substr(232, 2), c.sentType);
        EXPECT_EQ(b.substr(234, 19), "6222020200556677889");
        EXPECT_EQ(b.substr(266, 19), "6222020200556677889");
        EXPECT_EQ(b.substr(298, 10), "OP000001  ");
        EXPECT_EQ(b.substr(308, 14), std::string(14, ' '));
        EXPECT_EQ(b.substr(322, 4), "李四");
        EXPECT_EQ(b.substr(382, 15), "021-66668888   ");   // trimmed
        EXPECT_EQ(b.substr(397, 11), "13900139000");
        EXPECT_EQ(b.substr(423, 6), "200120");
        EXPECT_EQ(b.substr(471, 6), "a@b.cn");
        if (c.legal) {
            EXPECT_EQ(b.substr(513, 6), "王法人");
            EXPECT_EQ(b.substr(533, 2), "51");   // 法人代码证（对应营业执照）
            EXPECT_EQ(b.substr(535, 18), "91110000123456789X");
            EXPECT_EQ(b.substr(553, 6), "李经办");
            EXPECT_EQ(b.substr(573, 2), "10");
            EXPECT_EQ(b.substr(575, 18), "110101198502023456");
        } else {
            // For "01" and "02" the whole legal-person block, 92 bytes from 513 to 604, stays
            // blank even though the entries hold legal values.
            EXPECT_EQ(b.substr(513, 92), std::string(92, ' '));
        }
        EXPECT_EQ(b.substr(605, 8), std::string(8, ' '));
        EXPECT_EQ(b.substr(613, 4), "000 ");
        EXPECT_EQ(b.substr(617, 2), "  ");
        EXPECT_EQ(b.substr(619, 1), "1");
        EXPECT_EQ(b.substr(620, 10), "CM000002  ");
        EXPECT_EQ(b.substr(630, 2), "00");
        EXPECT_EQ(b.substr(632, 4), "备注");
    }
}

// The name-to-code lookup returns "10" for an empty name, and the code-to-index lookup returns 0
// for an unknown code such as "99". Mail periods depend on the argument: 1 gives five values, 2
// gives 28 ending in "28", and 0 or a negative value gives none.
TEST(FundSignUpRequest, IdTypeListAndMailPeriods)
{
    EXPECT_EQ(Str(IdTypeCodeOfName("护照")), "15");
    EXPECT_EQ(Str(IdTypeCodeOfName("政府部门文件")), "60");
    EXPECT_EQ(Str(IdTypeCodeOfName("驾驶证")), "10");
    EXPECT_EQ(Str(IdTypeCodeOfName("")), "10");
    EXPECT_EQ(IdTypeIndexOfCode("51"), 7);
    EXPECT_EQ(IdTypeIndexOfCode("99"), 0);
    EXPECT_EQ(MailPeriodValues(1).size(), 5u);
    ASSERT_EQ(MailPeriodValues(2).size(), 28u);
    EXPECT_EQ(Str(MailPeriodValues(2).back()), "28");
    EXPECT_TRUE(MailPeriodValues(0).empty());
    EXPECT_TRUE(MailPeriodValues(-1).empty());
}

// The branch number fills the first 14 bytes of each request's 16- or 15-byte field: 1012 follows
// it with "3" and a blank, while 1011 follows it with the "2" it is given.
TEST(GoldSignUpRecords, RequestsLayTheirFieldsAtTheirPlaces)
{
    GoldSignUpPkt::tagReq1012 e012("11010000000001");
    const std::string b12 = e012.Body();
    ASSERT_EQ(b12.size(), 216u);
    EXPECT_EQ(b12.substr(0, 6), "911007");
    EXPECT_EQ(b12.substr(196, 4), "1101");
    EXPECT_EQ(b12.substr(200, 16), "110100000000013 ");

    GoldSignUpPkt::tagReq1011 e011("11010000000001", "2");
    const std::string b11 = e011.Body();
    ASSERT_EQ(b11.size(), 215u);
    EXPECT_EQ(b11.substr(0, 6), "911006");
    EXPECT_EQ(b11.substr(200, 15), "110100000000012");

    GoldSignUpPkt::tagReq1010::SignUp s;
    s.bankAccount = "6222020200112233445";
    s.tradingCode = "HJ01";
    s.mobile = "13800138000";
    s.address = "北京";
    s.idType = "10";
    s.idNo = "110101199001011234";
    s.zipCode = "100032";
    s.phone = "010-1";
    s.email = "a@b.cn";
    s.managerNo = "OP000001";
    s.customerName = "张三";
    s.levelCode = "1";
    s.branchNo = "MG000000000001";
    s.feeHundredths = "10000";
    GoldSignUpPkt::tagReq1010 e010(s);
    const std::string b = e010.Body();
    ASSERT_EQ(b.size(), 542u);
    EXPECT_EQ(b.substr(0, 6), "911001");
    EXPECT_EQ(b.substr(196, 4), "1101");
    EXPECT_EQ(b.substr(200, 19), "6222020200112233445");
    EXPECT_EQ(b.substr(232, 32), std::string(32, ' '));   // the hidden password goes out blank
    EXPECT_EQ(b.substr(264, 10), "HJ01      ");
    EXPECT_EQ(b.substr(274, 11), "13800138000");
    EXPECT_EQ(b.substr(285, 4), "北京");
    EXPECT_EQ(b.substr(345, 2), "10");
    EXPECT_EQ(b.substr(347, 18), "110101199001011234");
    EXPECT_EQ(b.substr(379, 6), "100032");
    EXPECT_EQ(b.substr(385, 5), "010-1");
    EXPECT_EQ(b.substr(405, 6), "a@b.cn");
    EXPECT_EQ(b.substr(435, 8), "OP000001");
    EXPECT_EQ(b.substr(443, 6), "110000");
    EXPECT_EQ(b.substr(449, 4), "张三");
    EXPECT_EQ(b.substr(480, 1), "1");
    EXPECT_EQ(b.substr(481, 32), std::string(32, ' '));
    EXPECT_EQ(b.substr(513, 14), "MG000000000001");
    // The fee goes out in hundredths, left-aligned in a 15-byte field, so 10000 stands for 100.00.
    EXPECT_EQ(b.substr(527, 15), "10000          ");
}

// A level answer is a 200-byte head, a 4-byte count and 31-byte rows of code and name. The reader
// keeps the smaller of the count and the number of whole rows: a count of 9 over one row keeps 1,
// a cut second row is dropped, and a count that is not a number or is missing keeps none.
TEST(GoldSignUpRecords, LevelAnswerKeepsOnlyWholeRows)
{
    // Pads code plus name with spaces to 31 bytes, so each string is exactly one row.
    auto row = [](const std::string& code, const std::string& name) {
        std::string r = code + name;
        r.resize(31, ' ');
        return r;
    };
    struct Case {
        const char* what;
        std::string count;
        std::string rows;
        std::size_t kept;
    };
    const Case cases[] = {
        {"two rows", "2   ", row("1", "普通客户") + row("2", "贵宾客户"), 2},
        {"count beyond the rows", "9   ", row("1", "普通客户"), 1},
        {"cut row", "2   ", row("1", "普通客户") + "2贵宾", 1},
        {"not a number", "x   ", row("1", "普通客户"), 0},
        {"no count", "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoldSignUpPkt::tagRsp1012 rsp;
        rsp.SetBody(std::string(200, ' ') + c.count + c.rows);
        ASSERT_EQ(rsp.levels.size(), c.kept);
        if (c.kept > 0) {
            EXPECT_EQ(rsp.levels[0].code, "1");
            EXPECT_EQ(rsp.levels[0].name, "普通客户");
        }
    }
}

// FeeValue turns the hundredths "10050" after the head into "100.50"; FeeShown adds the unit and
// FeeHundredths turns it back. A blank trade code costs the full fee, a filled one "0.00 元".
TEST(GoldSignUpTexts, FeeAndReceipt)
{
    GoldSignUpPkt::tagRsp1011 fee;
    fee.SetBody(std::string(200, ' ') + "10050          ");
    const CString value = FeeValue(fee);
    EXPECT_EQ(Str(value), "100.50");
    EXPECT_EQ(Str(FeeShown(value)), "100.50 元");
    EXPECT_EQ(Str(FeeHundredths(value)), "10050");
    EXPECT_EQ(Str(TradeCodeFee("  ", value)), "100.50 元");
    EXPECT_EQ(Str(TradeCodeFee("HJ01", value)), "0.00 元");

    // Head bytes 112-119 carry the date and 120-127 the time; after the head come a 16-byte
    // serial, the 10-byte gold trade code and the 8-byte open date. The receipt rewrites 20261214
    // as 2026-12-14 and 093015 as 09:30:15.
    std::string raw(200, ' ');
    raw.replace(112, 8, "20261214");
    raw.replace(120, 8, "093015  ");
    raw += "SU00000000000001" + std::string("HJ12345678") + "20261214";
    GoldSignUpPkt::tagRsp1010 answer;
    answer.SetBody(raw);
    SessionInfo session;
    session.customerName = "张三";
    session.branchCode = "PB01";
    session.certNo = "110101199001011234";
    const std::vector<ReportLine> lines =
        GoldReceipt(answer, session, {"11010000000001", "居民身份证", "6222****3445", "普通客户", "100.50 元"});
    std::vector<std::string> got;
    for (const ReportLine& l : lines)
        got.push_back(Str(l.label) + Str(l.value));
    EXPECT_EQ(got, (std::vector<std::string>{
                       "交易名称:黄金签约", "交易流水号:SU00000000000001", "交易日期:2026-12-14",
                       "交易时间:09:30:15", "用户名称:张三", "合作行机构号:PB01", "开户网点号:11010000000001",
                       "证件类型:居民身份证", "证件号码:110101199001011234", "黄金交易编码:HJ12345678",
                       "银行账号:6222****3445", "客户级别:普通客户", "开户手续费:100.50 元", "开户日期:2026-12-14"}));
}

} // namespace
