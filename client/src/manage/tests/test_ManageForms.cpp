// The account-management records, checks and answer texts without windows.
#include "ManageForms.h"
#include "ManageRecords.h"
#include "WinScroll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace ManageForms;

// Copies exactly GetLength bytes, so GBK texts compare byte for byte with the expected literals.
std::string Str(const CString& s)
{
    return std::string(s.GetString(), static_cast<std::size_t>(s.GetLength()));
}

TEST(ManageRecords, RequestsLayTheirFieldsAtTheirPlaces)
{
    // D004 takes an ID type, an ID number and five contact fields; each lands at a fixed offset of
    // a 391-byte body.
    ManagePkt::tagReq1004 d004("10", "110101199001011234", {"北京市", "100032", "010-1", "13800138000", "a@b.cn"});
    const std::string b4 = d004.Body();
    ASSERT_EQ(b4.size(), 391u);
    EXPECT_EQ(b4.substr(0, 6), "900010");
    EXPECT_EQ(b4.substr(196, 4), "0001");
    EXPECT_EQ(b4.substr(200, 2), "10");
    EXPECT_EQ(b4.substr(202, 18), "110101199001011234");
    // 北京市 is 6 GBK bytes, so the offsets and lengths here count bytes, not characters.
    EXPECT_EQ(b4.substr(234, 6), "北京市");
    EXPECT_EQ(b4.substr(294, 6), "100032");
    EXPECT_EQ(b4.substr(320, 11), "13800138000");
    EXPECT_EQ(b4.substr(331, 6), "a@b.cn");
    // The 30 bytes from 361 to the end of the body stay blank.
    EXPECT_EQ(b4.substr(361), std::string(30, ' '));

    const std::string answers = "A,A,A,A,A,A,A,A,A,A";
    ManagePkt::tagReq1006 d006("C000000001", "10", "1234567890123456789012345", "张三", answers);
    const std::string b6 = d006.Body();
    ASSERT_EQ(b6.size(), 412u);
    EXPECT_EQ(b6.substr(0, 6), "900021");
    // The number passed has 25 characters; only its first 20 are kept at 212, so a longer value is
    // cut rather than refused.
    EXPECT_EQ(b6.substr(212, 20), "12345678901234567890");   // first 20 of a longer number
    EXPECT_EQ(b6.substr(232, 4), "张三");
    // The 19-character answer string plus 81 blanks fills the 100-byte place.
    EXPECT_EQ(b6.substr(302, 100), answers + std::string(81, ' '));

    const std::string oldDigest(32, 'a'), newDigest(32, 'b');
    ManagePkt::tagReq1020 d020("C000000001", '1', oldDigest, newDigest);
    const std::string b20 = d020.Body();
    ASSERT_EQ(b20.size(), 275u);
    EXPECT_EQ(b20.substr(0, 6), "900027");
    // The 10-character customer number is followed directly by the '1' passed as a char, 11 bytes
    // from 200.
    EXPECT_EQ(b20.substr(200, 11), "C0000000011");
    EXPECT_EQ(b20.substr(211, 32), oldDigest);
    EXPECT_EQ(b20.substr(243, 32), newDigest);
}

TEST(ManageRecords, AnswersReadTheirFieldsTrimmed)
{
    // A D008 body of 974 blanks with fields written at their offsets; fields left blank read as
    // empty once trimmed.
    std::string body(974, ' ');
    body.replace(302, 1, "4");
    body.replace(404, 8, "20271231");
    body.replace(440, 14, "20261214093000");
    body.replace(454, 6, "积极型");
    body.replace(474, 4, "text");
    ManagePkt::tagRsp1008 d008;
    d008.SetBody(body);
    EXPECT_EQ(d008.RiskLevel(), "4");
    EXPECT_EQ(ManagePkt::AssessedAt(d008), "20261214093000");
    EXPECT_EQ(ManagePkt::Rating(d008), "积极型");
    EXPECT_EQ(ManagePkt::Explanation(d008), "text");

    ManagePkt::tagRsp1006 d006;
    // 303 blanks put a single blank at the level's place 302, which reads as empty after trimming.
    d006.SetBody(std::string(302, ' ') + " ");   // blank level
    EXPECT_EQ(d006.RiskLevel(), "");
}

TEST(ManageForms, ContactChecksComeInOrderWithTheirField)
{
    // Each case starts from this passing set and changes one field (two in the last), so exactly
    // one check decides the message and control.
    const ContactEntries good{"北京市西城区", "100032", "010-88886666", "13800138000", "a@b.cn"};
    struct Case {
        const char* name;
        void (*change)(ContactEntries&);
        bool gold;
        const char* message;   // null: passes
        int control;
    };
    // With the gold flag false, the mobile checks are skipped and even "1" passes. "12.3" passing
    // shows that the zip code check accepts a point. The e-mail case has 32 bytes against a limit
    // of 30.
    const Case cases[] = {
        {"all good", [](ContactEntries&) {}, true, nullptr, 0},
        {"address 61 bytes", [](ContactEntries& e) { e.address = CString(std::string(61, 'x').c_str()); }, true,
         "地址不能大于60个字符！", 1231},
        {"address 60 bytes passes", [](ContactEntries& e) { e.address = CString(std::string(60, 'x').c_str()); }, true,
         nullptr, 0},
        {"address empty", [](ContactEntries& e) { e.address = ""; }, true, "地址不能为空", 1231},
        {"zip too long", [](ContactEntries& e) { e.zipCode = "1000321"; }, true, "邮政编码不能大于6个字符！", 1239},
        {"zip empty", [](ContactEntries& e) { e.zipCode = ""; }, true, "邮政编码不能为空", 1239},
        {"zip letters", [](ContactEntries& e) { e.zipCode = "10a032"; }, true, "邮政编码格式错误", 1239},
        {"zip with a point passes", [](ContactEntries& e) { e.zipCode = "12.3"; }, true, nullptr, 0},
        {"phone too long", [](ContactEntries& e) { e.phone = "010-888866661234567890"; }, true,
         "联系电话不能大于20个字符！", 1093},
        {"phone letters", [](ContactEntries& e) { e.phone = "010x"; }, true, "联系电话格式错误", 1093},
        {"mobile short", [](ContactEntries& e) { e.mobile = "1380013800"; }, true, "手机号码长度必须11位！", 1244},
        {"mobile letters", [](ContactEntries& e) { e.mobile = "1380013800a"; }, true, "手机号码必须是数字", 1244},
        {"mobile prefix", [](ContactEntries& e) { e.mobile = "12000138000"; }, true, "手机号码格式错误", 1244},
        {"mobile unchecked without gold", [](ContactEntries& e) { e.mobile = "1"; }, false, nullptr, 0},
        {"email too long", [](ContactEntries& e) { e.email = CString((std::string(30, 'a') + "@b").c_str()); }, true,
         "电子邮箱不能大于30个字符！", 1264},
        {"email without at", [](ContactEntries& e) { e.email = "ab.cn"; }, true, "电子邮箱格式错误", 1264},
        {"email empty passes", [](ContactEntries& e) { e.email = ""; }, true, nullptr, 0},
        {"first failure wins", [](ContactEntries& e) { e.address = "", e.email = "x"; }, true, "地址不能为空", 1231},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh copy per case keeps one case's change from leaking into the next.
        ContactEntries e = good;
        c.change(e);
        const auto failure = CheckContact(e, c.gold);
        if (!c.message) {
            EXPECT_FALSE(failure.has_value());
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(Str(failure->message), c.message);
        EXPECT_EQ(failure->controlId, c.control);
    }
}

TEST(ManageForms, PasswordChecksComeInOrder)
{
    struct Case {
        const char *oldPw, *newPw, *confirm, *message;
        int control;
    };
    // The old password's 6 to 10 bytes are checked first, then the new one's, then the match, then
    // sameness. The last two report control 0, which leaves the focus where it is.
    const Case cases[] = {
        {"12345", "abcdef", "abcdef", "原密码长度应在6-10位！", 1040},
        {"12345", "1", "2", "原密码长度应在6-10位！", 1040},   // the old one first, whatever the others hold
        {"12345678901", "abcdef", "abcdef", "原密码长度应在6-10位！", 1040},
        {"123456", "abc", "abc", "新密码长度应在6-10位！", 1041},
        {"123456", "abcdef", "abcdeg", "两次输入的密码不一致", 0},
        {"123456", "123456", "123456", "新密码不能和旧密码相同", 0},
        {"123456", "abcdefghij", "abcdefghij", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldPw + std::string("/") + c.newPw);
        const auto failure = CheckPasswords(c.oldPw, c.newPw, c.confirm);
        if (!c.message) {
            EXPECT_FALSE(failure.has_value());
            continue;
        }
        ASSERT_TRUE(failure.has_value());
        EXPECT_EQ(Str(failure->message), c.message);
        EXPECT_EQ(failure->controlId, c.control);
    }
}

TEST(ManageForms, AnswersAreTenLettersJoinedByCommas)
{
    // Indices 0 to 4 map to A to E; anything outside that range gives empty text.
    EXPECT_EQ(Str(AnswerLetter(0)), "A");
    EXPECT_EQ(Str(AnswerLetter(4)), "E");
    EXPECT_EQ(Str(AnswerLetter(5)), "");
    EXPECT_EQ(Str(AnswerLetter(-1)), "");

    CString all;
    // The callback gets a question's first and last button ids and returns the chosen id;
    // returning the first everywhere gives all A's.
    EXPECT_TRUE(CollectAnswers([](int first, int) { return first; }, all));
    EXPECT_EQ(Str(all), "A,A,A,A,A,A,A,A,A,A");

    CString mixed;
    // Returning the last id shows each question's option count as a letter, D for four and E for
    // five. For the question starting at 1323, 1325 is two past its first, giving C.
    EXPECT_TRUE(CollectAnswers([](int first, int last) { return first == 1323 ? 1325 : last; }, mixed));
    EXPECT_EQ(Str(mixed), "D,E,D,D,E,D,D,D,C,E");   // question 9 has three options

    std::vector<int> asked;
    CString open;
    // Returning 0 marks a question unanswered: CollectAnswers returns false and asks no later
    // question.
    EXPECT_FALSE(CollectAnswers(
        [&](int first, int) {
            asked.push_back(first);
            return first == 1300 ? 0 : first;
        },
        open));
    EXPECT_EQ(asked, (std::vector<int>{1278, 1283, 1289, 1295, 1300}));   // stops at question 5
}

TEST(ManageForms, ScrollingModel)
{
    struct Case {
        int code, oldPos, thumb, expected;
    };
    // Lines move by 2 and pages by 10, clamped to 0 to 100. THUMBPOSITION jumps to the thumb,
    // while THUMBTRACK and ENDSCROLL keep the old position.
    const Case cases[] = {
        {SB_LINEUP, 10, 0, 8},     {SB_LINEUP, 1, 0, 0},        {SB_LINEDOWN, 10, 0, 12},
        {SB_LINEDOWN, 99, 0, 100}, {SB_PAGEUP, 25, 0, 15},      {SB_PAGEUP, 5, 0, 0},
        {SB_PAGEDOWN, 25, 0, 35},  {SB_PAGEDOWN, 95, 0, 100},   {SB_THUMBPOSITION, 10, 40, 40},
        {SB_TOP, 40, 0, 0},        {SB_BOTTOM, 4, 0, 100},      {SB_THUMBTRACK, 10, 40, 10},
        {SB_ENDSCROLL, 10, 0, 10},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextScrollPos(c.code, c.oldPos, c.thumb), c.expected) << c.code << " from " << c.oldPos;

    // A negative delta moves down by 2 and a positive one up by 2, clamped like lines; zero leaves
    // the position as it is.
    EXPECT_EQ(WheelScrollPos(-120, 10), 12);
    EXPECT_EQ(WheelScrollPos(120, 10), 8);
    EXPECT_EQ(WheelScrollPos(120, 1), 0);
    EXPECT_EQ(WheelScrollPos(-120, 100), 100);
    EXPECT_EQ(WheelScrollPos(0, 10), 10);

    // The shift is the first argument times (from − to) over 100: 500·(0−2)/100 = −10, and
    // 333·(0−2)/100 = −6.66, which is cut to −6.
    EXPECT_EQ(ScrollDelta(500, 0, 2), -10);
    EXPECT_EQ(ScrollDelta(333, 0, 2), -6);    // towards zero
    EXPECT_EQ(ScrollDelta(333, 2, 0), 6);
    // The window holds positions within 0..55: bottom and back to top move
    // the content by the same amount both ways.
    EXPECT_EQ(ScrollDelta(480, 0, 55) + ScrollDelta(480, 55, 0), 0);
}

// Builds a D008 answer with the given expiry and assessment time at their places, plus fixed
// rating and explanation texts.
ManagePkt::tagRsp1008 Assessment(const std::string& expiry, const std::string& at)
{
    std::string body(974, ' ');
    body.replace(404, expiry.size(), expiry);
    body.replace(440, at.size(), at);
    body.replace(454, 6, "稳健型");
    body.replace(474, 7, "explain");
    ManagePkt::tagRsp1008 rsp;
    rsp.SetBody(body);
    return rsp;
}

TEST(ManageForms, ResultTextsAndExpiry)
{
    // The second argument is the current date as yyyymmdd; the dates text adds dashes and keeps
    // only the date part of the 14-digit time.
    const RiskResult r = ResultTexts(Assessment("20261214", "20251214093000"), "20261214");
    EXPECT_FALSE(r.expired);   // valid on its expiry day
    EXPECT_EQ(Str(r.rating), "您的风险承受度评级为：稳健型");
    EXPECT_EQ(Str(r.dates), "评估日期：2025-12-14     评估结果有效期至：2026-12-14");
    EXPECT_EQ(Str(r.explanation), "explain");
    EXPECT_TRUE(ResultTexts(Assessment("20261214", "20251214093000"), "20261215").expired);
    EXPECT_TRUE(ResultTexts(Assessment("", "20251214093000"), "20261215").expired);   // blank expiry
}

TEST(ManageForms, BalanceBusinessesFollowTheSignUps)
{
    // Only signed businesses appear, in the order gold, wealth, custody. The account shown is
    // field 0 of the sign-up, and a single custody account brings in the custody row.
    SessionInfo s;
    s.goldSignUp.isSigned = true;
    s.goldSignUp.fields[0] = "6222000011112222";
    s.goldSignUp.fields[1] = "RMB";
    std::vector<BalanceBusiness> b = BalanceBusinesses(s);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(Str(b[0].name), "黄金");
    EXPECT_EQ(Str(b[0].account), "6222000011112222");

    s.wealthSignUp.isSigned = true;
    s.custodyAccounts.push_back(CustodyAccount{});
    b = BalanceBusinesses(s);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(Str(b[1].name), "理财");
    EXPECT_EQ(Str(b[2].name), "三方存管");
}

TEST(ManageForms, CustodyFieldsFitOrAreRefused)
{
    CustodyAccount firm;
    firm.FirmCode = "F01";
    firm.FundAccount = "880000000001";
    std::string field;
    CString refusal;
    ASSERT_TRUE(CustodyFirmField(firm, field, refusal));
    // The firm code is padded to 8 bytes and the fund account to 22, 30 bytes in all.
    EXPECT_EQ(field, "F01     880000000001          ");

    firm.FundAccount = std::string(22, '9');
    ASSERT_TRUE(CustodyFirmField(firm, field, refusal));
    EXPECT_EQ(field.substr(8), std::string(22, '9'));

    // Overlong values are refused with a text instead of being cut: 23 account bytes, or the
    // 10-byte firm code below against its 8.
    firm.FundAccount = std::string(23, '9');   // would lose a character
    EXPECT_FALSE(CustodyFirmField(firm, field, refusal));
    EXPECT_FALSE(refusal.IsEmpty());
    firm.FundAccount = "1";
    firm.FirmCode = "F000000012";
    EXPECT_FALSE(CustodyFirmField(firm, field, refusal));
}

TEST(ManageForms, BalanceRowsShowAmountsAndNames)
{
    ManagePkt::tagRsp1002 rsp;
    // The 236-byte head carries the record count "2" at 232, followed by two 19-byte records:
    // currency 3, balance 15 and cash/remit flag 1.
    std::string body(236, ' ');
    body.replace(232, 1, "2");
    body += "RMB" + std::string("12345").append(10, ' ') + "C";
    body += "USD" + std::string("7").append(14, ' ') + "R";
    rsp.SetBody(body);
    const std::vector<BalanceRow> rows = BalanceRows(rsp);
    ASSERT_EQ(rows.size(), 2u);
    // Balances are in hundredths, so 12345 shows as 123.45 and 7 as 0.07; C and R read as 钞 and 汇.
    EXPECT_EQ(Str(rows[0].balance), "123.45");
    EXPECT_EQ(Str(rows[0].currency), "人民币");
    EXPECT_EQ(Str(rows[0].cashRemit), "钞");
    EXPECT_EQ(Str(rows[1].balance), "0.07");
    EXPECT_EQ(Str(rows[1].currency), "美元");
    EXPECT_EQ(Str(rows[1].cashRemit), "汇");
}

} // namespace
