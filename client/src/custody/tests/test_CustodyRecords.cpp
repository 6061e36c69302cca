// The custody account list, the custody texts, the checks and the
// fixed-width records, without windows.
#include "CustodyAccounts.h"
#include "CustodyForms.h"
#include "CustodyText.h"
#include "DepositeMagPkt.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Returns n spaces; the records below are built from fixed-width fields padded this way.
std::string Blank(std::size_t n)
{
    return std::string(n, ' ');
}

// Right-pads s with spaces to n bytes. s must be no longer than n, because n - s.size() is
// unsigned and would wrap around. Sizes are in bytes, so each Chinese character in these texts
// counts as two.
std::string Pad(const std::string& s, std::size_t n)
{
    return s + Blank(n - s.size());
}

// A 267-byte sign-up record.
std::string SignUp(const std::string& business, const std::string& bank, const std::string& firmCode,
                   const std::string& firmName, const std::string& fundAccount, const std::string& list)
{
    // Field widths 4 + 32 + 3 + 8 + 70 + 32 + 20 + 2 + 32 + 64 add up to the 267 bytes, with the
    // business code first. Currency, agent name, agent id type and agent id number are the same in
    // every record built here.
    return Pad(business, 4) + Pad(bank, 32) + "RMB" + Pad(firmCode, 8) + Pad(firmName, 70) + Pad(fundAccount, 32) +
           Pad("AGENT", 20) + "10" + Pad("ID01", 32) + Pad(list, 64);
}

// The global sessionInfo is reset before and after each test of this fixture.
// ChangesStayInsideTheList expects an empty account list at its start, so it depends on the state
// left at that point.
class CustodyList : public ::testing::Test {
protected:
    void SetUp() override { sessionInfo = SessionInfo(); }
    void TearDown() override { sessionInfo = SessionInfo(); }
};

TEST_F(CustodyList, LoginRecordsFillTheListInOrderWithTheHeadCodeFromTheList)
{
    // Three records go in, the middle one with business code 1201; the last has a list of only two
    // items.
    CustodyAccounts::LoadFromSignUpRecords({
        SignUp("0802", "6222A", "F0000001", "苒峤证券", "880000000001", "0|CG|1|HEADCODE9|x"),
        SignUp("1201", "6222B", "", "", "", "0|JJ|1|FUND|"),
        SignUp("0802", "6222C", "F0000002", "榆隼证券", "880000000002", "0|CG"),
    });
    // Only records with business code 0802 become accounts, kept in the order given. The 1201
    // record is skipped, so the third record lands at index 1.
    ASSERT_EQ(CustodyAccounts::Count(), 2);
    const CustodyAccount& a = *CustodyAccounts::At(0);
    // Fields come back without their padding, although 6222A filled a 32-byte place in the record.
    EXPECT_EQ(a.BankAccount, "6222A");
    EXPECT_EQ(a.LinkCurrency, "RMB");
    EXPECT_EQ(a.FirmCode, "F0000001");
    EXPECT_EQ(a.FirmName, "苒峤证券");
    EXPECT_EQ(a.FundAccount, "880000000001");
    EXPECT_EQ(a.AgentName, "AGENT");
    EXPECT_EQ(a.AgentIdType, "10");
    EXPECT_EQ(a.AgentIdNo, "ID01");
    // Split on '|', the list gives 0, CG, 1, HEADCODE9, x; counting from 0, item 3 is the head
    // code.
    EXPECT_EQ(a.ExtraList, "0|CG|1|HEADCODE9|x");
    EXPECT_EQ(a.HeadCode, "HEADCODE9");
    EXPECT_EQ(CustodyAccounts::At(1)->HeadCode, "");   // the list has no item 3
    // every request carries the first firm's code, cut to the 8 bytes of the head field
    EXPECT_EQ(CustodyAccounts::HeadCodeForRequests(), "HEADCODE");
}

TEST_F(CustodyList, ChangesStayInsideTheList)
{
    // On an empty list the head code is empty and At gives nullptr. Both changes report false.
    EXPECT_EQ(CustodyAccounts::HeadCodeForRequests(), "");
    EXPECT_EQ(CustodyAccounts::At(0), nullptr);
    EXPECT_FALSE(CustodyAccounts::Erase(0));
    EXPECT_FALSE(CustodyAccounts::ChangeBankAccount(0, "X"));
    CustodyAccount a, b;
    a.FirmCode = "A";
    b.FirmCode = "B";
    CustodyAccounts::Append(a);
    CustodyAccounts::Append(b);
    EXPECT_TRUE(CustodyAccounts::ChangeBankAccount(1, "NEW"));
    EXPECT_EQ(CustodyAccounts::At(1)->BankAccount, "NEW");
    // Index -1 and index 2, which equals Count, are both rejected; only 0 to Count - 1 are valid.
    EXPECT_FALSE(CustodyAccounts::Erase(-1));
    EXPECT_FALSE(CustodyAccounts::Erase(2));
    // Erasing index 0 moves the second account down, so B is then at index 0.
    EXPECT_TRUE(CustodyAccounts::Erase(0));
    ASSERT_EQ(CustodyAccounts::Count(), 1);
    EXPECT_EQ(CustodyAccounts::At(0)->FirmCode, "B");
}

TEST(CustodyTextTest, NamesAndAmounts)
{
    // An empty currency code is shown with the same name as RMB.
    EXPECT_EQ(CustodyText::GetCurrencyName(""), "人民币");
    EXPECT_EQ(CustodyText::GetCurrencyName("RMB"), "人民币");
    EXPECT_EQ(CustodyText::GetCurrencyName("USD"), "美元");
    EXPECT_EQ(CustodyText::GetCurrencyName("HKD"), "港币");

    // Customer type 00 maps to one name, while 01 and an empty type share the other.
    const std::pair<const char*, const char*> types[] = {{"00", "法人"}, {"01", "个人"}, {"", "个人"}};
    for (const auto& [code, name] : types) {
        sessionInfo.customerType = code;
        EXPECT_EQ(CustodyText::GetCustomerTypeName(), name) << code;
    }
    // This test has no fixture, so the session is reset here by hand after customerType was
    // changed.
    sessionInfo = SessionInfo();

    // Answer amounts are 15-byte fields in hundredths. Blanks give 0.00, spaces on either side are
    // ignored, leading zeros drop, a minus sign is kept and thousands get commas: 123456789 is
    // 1234567.89, shown as 1,234,567.89. Text with a non-digit, such as 12a, comes back as it is.
    const std::pair<const char*, const char*> amounts[] = {
        {"               ", "0.00"},        {"             75", "0.75"},
        {"000000000000100", "1.00"},        {"123456789      ", "1,234,567.89"},
        {"100000000", "1,000,000.00"},      {"-12345", "-123.45"},
        {"999999999999999", "9,999,999,999,999.99"}, {"12a", "12a"},
    };
    for (const auto& [field, shown] : amounts)
        EXPECT_EQ(CustodyText::CustodyAmountText(field), shown) << field;

    // Typed amounts become whole hundredths as digits: 1.5 gives 150 and 5. gives 500. 0.01 gives
    // 001 because the integer digit 0 is kept. More than two decimals, an exponent, empty text, a
    // sign or a second point each give an empty string.
    const std::pair<const char*, const char*> hundredths[] = {
        {"100", "10000"}, {"1.5", "150"}, {"0.01", "001"}, {"5.", "500"},   {"123.45", "12345"},
        {"1.234", ""},    {"1e3", ""},    {"", ""},        {"-1", ""},      {"1.2.3", ""},
        {"9999999999.99", "999999999999"},
    };
    for (const auto& [text, sent] : hundredths)
        EXPECT_EQ(CustodyText::AmountToHundredths(text), sent) << text;
}

// Bank-to-securities checks run in this order: empty, more than 16 characters, bad format, zero,
// then accepted. 17 characters hit the length check before the format check.
TEST(CustodyChecks, TransferChecksInTheirOrder)
{
    using CustodyForms::CheckBankToSecurities;
    using CustodyForms::CheckSecuritiesToBank;
    struct Case {
        const char* amount;
        const char* b2s;
    } b2s[] = {
        {"", "转账金额不能为空"},   {"12345678901234567", "转账金额不能大于16个字符！"},
        {"1.234", "转账金额格式错误"}, {"abc", "转账金额格式错误"},
        {"0.00", "转账金额不能为"},  {"0", "转账金额不能为"},
        {"0.01", ""},             {"1234567890.99", ""},
    };
    for (const Case& c : b2s) {
        const auto r = CheckBankToSecurities(c.amount);
        EXPECT_EQ(r.text, c.b2s) << c.amount;
        // A result converts to true when a check failed. A failure names kAmountEdit and a pass
        // carries control 0.
        EXPECT_EQ(r.control, r ? int(CustodyForms::kAmountEdit) : 0) << c.amount;
    }

    // The securities-to-bank checks interleave fields: empty amount, empty password, amount
    // length, password length, reservation number length, amount format, then zero amount. Each
    // failure names a control: 1146 with the amount messages, 1199 with the password ones and 1052
    // with the reservation number. A 16-byte password and a 12-byte reservation number are still
    // accepted.
    struct Case2 {
        CustodyForms::SecuritiesToBankForm form;
        const char* text;
        int control;
    } s2b[] = {
        {{"", "", ""}, "转账金额不能为空", 1146},
        {{"1", "", ""}, "密码不能为空", 1199},
        {{"12345678901234567", "p", ""}, "金额不能大于16个字符！", 1146},
        {{"1", "12345678901234567", ""}, "密码不能大于16个字符！", 1199},
        {{"1", "1234567890123456", "1234567890123"}, "预约号不能大于12个字符！", 1052},
        {{"1.001", "p", ""}, "金额格式错误", 1146},
        {{"0.00", "p", ""}, "转账金额不能为0！", 1146},
        {{"0.01", "1234567890123456", "123456789012"}, "", 0},
    };
    for (const Case2& c : s2b) {
        const auto r = CheckSecuritiesToBank(c.form);
        EXPECT_EQ(r.text, c.text) << c.form.amount << "/" << c.form.password;
        EXPECT_EQ(r.control, c.control) << c.text;
    }
}

TEST(CustodyChecks, PasswordRemarkAndDates)
{
    EXPECT_EQ(CustodyForms::CheckQueryPassword("").text, "密码不能为空");
    EXPECT_EQ(CustodyForms::CheckQueryPassword(std::string(17, 'x')).text, "密码不能大于16个字符！");
    // 16 characters is the longest password accepted, and a passing check converts to false.
    EXPECT_FALSE(CustodyForms::CheckQueryPassword(std::string(16, 'x')));

    const std::string twenty = "一二三四五六七八九十一二三四五六七八九十";   // 40 bytes
    // The remark limit counts bytes: twenty two-byte characters make exactly 40 and pass, and one
    // more byte fails on kRemarkEdit.
    EXPECT_FALSE(CustodyForms::CheckAccountChange({"p", "6222", twenty}));
    EXPECT_EQ(CustodyForms::CheckAccountChange({"p", "6222", twenty + "x"}).control, CustodyForms::kRemarkEdit);
    // With every field empty the password is reported first, then the new bank account.
    EXPECT_EQ(CustodyForms::CheckAccountChange({"", "", ""}).text, "证券资金密码不能为空");
    EXPECT_EQ(CustodyForms::CheckAccountChange({"p", "", ""}).text, "新银行账号不能为空");

    // Today is 20261214 in every case. Start after end is checked first, then a start that is not
    // before today, then an end that is not before today. A one-day range on the day before
    // passes.
    struct Case {
        const char *start, *end, *text;
    } dates[] = {
        {"20261201", "20261130", "开始日期不能晚于结束日期"},
        {"20261214", "20261214", "开始日期必须早于今天"},
        {"20261201", "20261214", "结束日期必须早于今天"},
        {"20261213", "20261213", ""},
        {"20261114", "20261213", ""},
    };
    for (const Case& c : dates)
        EXPECT_EQ(CustodyForms::CheckHistoryDates(c.start, c.end, "20261214").text, c.text) << c.start << c.end;

    // Page numbers 1 to 100 become the zero-based indexes 0 to 99; 101 gives an empty string.
    EXPECT_EQ(CustodyForms::PageIndexText(1), "0");
    EXPECT_EQ(CustodyForms::PageIndexText(100), "99");
    EXPECT_EQ(CustodyForms::PageIndexText(101), "");
}

// The bodies after the bank head, byte for byte.
TEST(CustodyRequests, BodiesByteForByte)
{
    // One account and one session feed all the request builders below.
    CustodyAccount a;
    a.BankAccount = "6222020200112233445";
    a.FirmCode = "F0000001";
    a.FundAccount = "880000000001234567890123456789";   // 30 bytes: cut to the 22 of the field
    a.LinkCurrency = "RMB";
    SessionInfo s;
    s.customerType = "01";
    s.customerName = "张三";
    s.certType = "10";
    s.certNo = "110101199001011234";

    // These are the first 22 bytes of the fund account, which is all its request field holds.
    const std::string fund22 = "8800000000012345678901";
    {
        DepositeMagPkt::tagReq1004 req;
        CustodyForms::BuildBankToSecurities(req, a, "0.01", s);
        // Size counts a 200-byte head and the body: 282 = 200 + 32 + 8 + 22 + 2 + 3 + 15. The head
        // starts with 908004 and holds 0802 at offset 196.
        EXPECT_EQ(req.Size(), 282u);
        EXPECT_EQ(req.head.Field(0, 6), "908004");
        EXPECT_EQ(req.head.Field(196, 4), "0802");
        // The body holds the padded bank account, firm code, cut fund account, customer type and
        // currency, then 0.01 as the hundredths 001 padded to 15.
        EXPECT_EQ(req.fields, Pad(a.BankAccount, 32) + "F0000001" + fund22 + "01" + "RMB" + Pad("001", 15));
    }
    const struct {
        const char* amount;
        const char* sent;
    } amounts[] = {{"100", "10000"}, {"1234567890.12", "123456789012"}, {"5.5", "550"}};
    // Amounts go in as hundredths, so 5.5 becomes 550. The empty reservation number is sent as 12
    // blanks, and 310 = 200 + 32 + 8 + 22 + 16 + 2 + 3 + 15 + 12.
    for (const auto& c : amounts) {
        DepositeMagPkt::tagReq1005 req;
        CustodyForms::BuildSecuritiesToBank(req, a, {c.amount, "1234567890123456", ""}, s);
        EXPECT_EQ(req.Size(), 310u);
        EXPECT_EQ(req.fields, Pad(a.BankAccount, 32) + "F0000001" + fund22 + "1234567890123456" + "01" + "RMB" +
                                  Pad(c.sent, 15) + Blank(12))
            << c.amount;
    }
    {
        DepositeMagPkt::tagReq1006 req;
        CustodyForms::BuildSecuritiesBalance(req, a, "pw", s);
        EXPECT_EQ(req.Size(), 248u);
        // The password is padded to its 16 bytes and followed by the customer type.
        EXPECT_EQ(req.fields, "F0000001" + fund22 + Pad("pw", 16) + "01");
    }
    {
        DepositeMagPkt::tagReq1007 req;
        CustodyForms::BuildBankBalance(req, a);
        EXPECT_EQ(req.Size(), 262u);
        EXPECT_EQ(req.fields, Pad(a.BankAccount, 32) + "F0000001" + fund22);
    }
    {
        DepositeMagPkt::tagReq1008 req;
        CustodyForms::BuildDetails(req, a, "20261101", "20261213", 12);
        EXPECT_EQ(req.Size(), 248u);
        // Page 12 is sent as the zero-based index 11 after the two dates.
        EXPECT_EQ(req.fields, "F0000001" + fund22 + "20261101" + "20261213" + "11");
    }
    {
        // a remark at its 40-byte limit; a GBK character never split at the edge
        const std::string remark = "一二三四五六七八九十一二三四五六七八九十";
        DepositeMagPkt::tagReq1003 req;
        CustodyForms::BuildAccountChange(req, a, {"1234567890123456", "6222999988887777", remark}, s);
        EXPECT_EQ(req.Size(), 459u);
        // The remark starts at body offset 219 = 8 + 22 + 16 + 70 + 2 + 32 + 32 + 32 + 3 + 2. The
        // 40-byte remark fills its field exactly, giving 459 = 200 + 259.
        EXPECT_EQ(req.fields, "F0000001" + fund22 + "1234567890123456" + Pad("张三", 70) + "10" +
                                  Pad("110101199001011234", 32) + Pad(a.BankAccount, 32) +
                                  Pad("6222999988887777", 32) + "RMB" + "01" + remark);
        // With x in front the remark is 41 bytes. The cut keeps x and nineteen two-byte
        // characters, 39 bytes, and pads one space instead of keeping half of the twentieth
        // character.
        DepositeMagPkt::tagReq1003 cut;
        CustodyForms::BuildAccountChange(cut, a, {"p", "1", "x" + remark}, s);
        EXPECT_EQ(cut.fields.substr(219), "x" + remark.substr(0, 38) + " ");
    }
}

// One detail row of 98 bytes: bank account 32, currency 3, amount 15, date 8, type 20 and 20
// trailing blanks.
std::string Row(const std::string& bank, const std::string& amount, const std::string& date, const std::string& type)
{
    return Pad(bank, 32) + "RMB" + Pad(amount, 15) + date + Pad(type, 20) + Blank(20);
}

TEST(CustodyAnswers, DetailRowsAreClampedToWhatTheBodyHolds)
{
    // 300 bytes come before the tail; each tail opens with the last-page flag Y or N and a
    // two-digit row count.
    const std::string head = Blank(200) + Blank(100);
    struct Case {
        const char* name;
        std::string tail;
        std::size_t rows;
        bool last;
    } cases[] = {
        {"two whole rows", "Y02" + Row("6222", "100", "20261213", "银行转证券") + Row("6222", "5", "20261212", "证券转银行"),
         2, true},
        {"count larger than the body", "N05" + Row("6222", "100", "20261213", "t"), 1, false},
        {"half a row", "N02" + Row("6222", "100", "20261213", "t") + std::string(50, 'z'), 1, false},
        {"count not digits", "Y-1" + Row("6222", "100", "20261213", "t"), 0, true},
        {"no rows", "Y00", 0, true},
        {"cut in the fixed part", "Y", 0, true},
    };
    // Rows are the smaller of the declared count and the whole rows present. 5 declared with 1 row
    // gives 1, and 2 declared with 1 row plus 50 stray bytes gives 1. A count that is not digits,
    // such as -1, gives none, and a body ending right after the flag still reads Y as the last
    // page.
    for (const Case& c : cases) {
        DepositeMagPkt::tagRsp1008 rsp;
        rsp.SetBody(head + c.tail);
        EXPECT_EQ(rsp.rows.size(), c.rows) << c.name;
        EXPECT_EQ(rsp.IsLastPage(), c.last) << c.name;
    }
    DepositeMagPkt::tagRsp1008 rsp;
    rsp.SetBody(head + "Y01" + Row("6222020200112233445", "12345", "20261213", "银行转证券"));
    ASSERT_EQ(rsp.rows.size(), 1u);
    EXPECT_EQ(rsp.rows[0].bankAccount, "6222020200112233445");
    EXPECT_EQ(rsp.rows[0].currency, "RMB");
    // The amount 12345 in hundredths is shown as 123.45.
    EXPECT_EQ(CustodyText::CustodyAmountText(rsp.rows[0].amount), "123.45");
    EXPECT_EQ(rsp.rows[0].date, "20261213");
    EXPECT_EQ(rsp.rows[0].type, "银行转证券");
}

TEST(CustodyAnswers, FixedAnswersReadBlanksPastAShortBody)
{
    DepositeMagPkt::tagRsp1006 rsp;
    // The body is 240 bytes: the query date at offset 200 and the bank account at 208. That is
    // shorter than the whole answer, so Complete is false.
    rsp.SetBody(Blank(6) + "000000" + Blank(188) + "20261214" + Pad("6222", 32));
    EXPECT_FALSE(rsp.Complete());
    EXPECT_EQ(rsp.QueryDate(), "20261214");
    EXPECT_EQ(rsp.BankAccount(), "6222");
    // Balance 8 lies past the short body and reads as 15 blanks, while index 9 gives an empty
    // string.
    EXPECT_EQ(rsp.Balance(8), Blank(15));
    EXPECT_EQ(rsp.Balance(9), "");
    DepositeMagPkt::tagRsp1007 full;
    // 200 + 32 + 70 + 8 + 22 + 15 bytes come first, then extra bytes. A body with bytes past the
    // answer still counts as complete, and the extra bytes are not read.
    full.SetBody(Blank(200) + Pad("6222", 32) + Pad("张三", 70) + Blank(8) + Pad("8800", 22) + Pad("99", 15) + "extra");
    EXPECT_TRUE(full.Complete());
    EXPECT_EQ(full.CustomerName(), "张三");
    EXPECT_EQ(full.FundAccount(), "8800");
    EXPECT_EQ(CustodyText::CustodyAmountText(full.Balance()), "0.99");
}

} // namespace
