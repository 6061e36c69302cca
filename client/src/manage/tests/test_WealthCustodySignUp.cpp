// The wealth-management and custody sign-ups without windows: the requests
// as they go on the wire, the checks in their order, the session values an
// accepted sign-up writes and the firm-list answer reader.
#include "CGSignUpForm.h"
#include "FixedWidth.h"
#include "LCSignUpForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One expected field: its offset within the body after the head, its width and its text.
struct At {
    std::size_t offset;
    std::size_t width;
    std::string text;
};

// Starts from a blank body the size of the record minus its head and places each field with
// FixedWidth::PutField, so padding follows that helper and every byte not listed must be a space
// in the real image.
std::string Expected(std::size_t size, std::initializer_list<At> puts)
{
    std::string b(size - BankHead::kSize, ' ');
    for (const At& p : puts)
        FixedWidth::PutField(b, p.offset, p.width, p.text);
    return b;
}

// Session values a customer brings; custField2 is sent as the login code at custody body offset
// 424, while custField1 and custField4 land at wealth body offsets 170 and 171.
SessionInfo Customer()
{
    SessionInfo s;
    s.customerNo = "C000000002";
    s.customerName = "李四";
    s.certType = "10";
    s.certNo = "110101198502023456";
    s.customerType = "01";
    s.bankAccount = "6222020200556677889";
    s.custField1 = "Y";
    s.custField2 = "LOGIN008";   // login code
    s.custField3 = "MGR00001";   // manager number
    s.custField4 = "V8VALUE8";   // eight-character customer value
    s.branchCode = "PB000001";   // partner bank
    return s;
}

// Most text fields carry surrounding spaces so the wealth request can be seen to trim them; the
// check test swaps the padded zip and phone for bare ones first.
LCSignUpForm::Entries WealthEntries()
{
    LCSignUpForm::Entries e;
    e.kindSel = 0;
    e.deliverySel = 1;
    e.zip = " 200120 ";
    e.managerNo = " MGR001 ";
    e.mobile = "13900139000";
    e.phone = " 021-6666 ";
    e.fax = "021-7777";
    e.email = " a@b.cn ";
    e.address = " 上海市浦东新区 ";
    return e;
}

// firmSel 1 picks the second firm. The fund account and remark are padded to show trimming, while
// the password keeps its spaces on the wire.
CGSignUpForm::Entries CustodyEntries()
{
    CGSignUpForm::Entries e;
    e.firmSel = 1;
    e.bankAccountShown = "6222****7889";
    e.fundAccount = " 8800123 ";
    e.fundPassword = " pw 1 ";
    e.managerNo = "MGR001";
    e.zip = "200120";
    e.mobile = "13900139000";
    e.phone = "021-6666";
    e.fax = "021-7777";
    e.email = "a@b.cn";
    e.address = "上海";
    e.remark = " 备注 ";
    return e;
}

// Firm list shared by the custody checks and SignedAccount; index 1 is F0000002, the firm the
// signed-account case marks as taken.
const std::vector<DepositeMagPkt::tagFirm> kFirms = {{"F0000001", "苒峤证券"}, {"F0000002", "榆隼证券"}};

// The 998-byte image is compared against a whole expected body, so any misplaced field or stray
// byte fails. Entry text is trimmed except the mobile, which keeps its trailing space; the twenty
// zeros and "ZD" match no entry or session value, and the bank account comes from the session.
TEST(SignUpRequests, WealthSignUpCarriesSessionAndTrimmedEntries)
{
    const SessionInfo s = Customer();
    LCSignUpForm::Entries e = WealthEntries();
    e.mobile = "1390013900 ";   // the mobile goes as typed
    FinanceMagPkt::tagReq1001 req(LCSignUpForm::Request(e, s));
    const std::string image = req.Body();
    ASSERT_EQ(image.size(), 998u);
    EXPECT_EQ(image.substr(0, 6), "906001");
    EXPECT_EQ(image.substr(196, 4), "0601");
    EXPECT_EQ(image.substr(200),
              Expected(998, {{0, 10, "C000000002"}, {10, 2, "10"}, {12, 18, "110101198502023456"}, {30, 70, "李四"},
                             {170, 1, "Y"}, {171, 8, "V8VALUE8"}, {179, 6, "200120"}, {185, 200, "上海市浦东新区"},
                             {385, 2, "PE"}, {587, 16, "021-6666"}, {603, 11, "1390013900 "}, {614, 60, "a@b.cn"},
                             {674, 16, "021-7777"}, {690, 10, "PB000001"}, {700, 2, "01"},
                             {702, 20, "00000000000000000000"}, {722, 20, "MGR001"}, {742, 2, "01"}, {744, 2, "ZD"},
                             {766, 32, "6222020200556677889"}}));

    // Delivery selections 0 and -1 both send blanks, 1 sends "PE" and 2 sends "EM"; image offset
    // 585 is body offset 385 plus the 200-byte head.
    for (const auto& [sel, way] : {std::pair{0, "  "}, {1, "PE"}, {2, "EM"}, {-1, "  "}}) {
        e.deliverySel = sel;
        EXPECT_EQ(FinanceMagPkt::tagReq1001(LCSignUpForm::Request(e, s)).Body().substr(585, 2), way) << sel;
    }
}

// The custody sign-up takes its firm code as an argument, a fixed "RMB" currency and the login
// code from the session; the fund account and remark are trimmed, the password is not.
TEST(SignUpRequests, CustodySignUpCancellationAndFirmList)
{
    const SessionInfo s = Customer();
    DepositeMagPkt::tagReq1001 signUp(CGSignUpForm::Request(CustodyEntries(), "F0000002", s));
    const std::string image = signUp.Body();
    ASSERT_EQ(image.size(), 682u);
    EXPECT_EQ(image.substr(0, 6), "908001");
    EXPECT_EQ(image.substr(196, 4), "0802");
    EXPECT_EQ(image.substr(200),
              Expected(682, {{0, 32, "6222020200556677889"}, {32, 70, "李四"}, {102, 2, "10"},
                             {104, 32, "110101198502023456"}, {136, 6, "200120"}, {142, 128, "上海"},
                             {270, 60, "a@b.cn"}, {330, 16, "021-6666"}, {346, 11, "13900139000"},
                             {357, 16, "021-7777"}, {373, 8, "F0000002"}, {381, 22, "8800123"},
                             {403, 16, " pw 1 "}, {419, 3, "RMB"}, {422, 2, "01"}, {424, 10, "LOGIN008"},
                             {434, 40, "备注"}, {474, 8, "MGR001"}}));

    // The cancellation takes firm and currency from the stored account but fund and bank account
    // from the arguments: the stored "stored" values never reach the image, and the reason is
    // trimmed.
    CustodyAccount a;
    a.FirmCode = "F0000001";
    a.LinkCurrency = "RMB";
    a.FundAccount = "stored";
    a.BankAccount = "stored";
    DepositeMagPkt::tagReq1002 cancel(CGSignUpForm::CancelRequest(a, "8800001", "6222000011112222", " 不用了 ", s));
    const std::string c = cancel.Body();
    ASSERT_EQ(c.size(), 409u);
    EXPECT_EQ(c.substr(0, 6), "908002");
    EXPECT_EQ(c.substr(200), Expected(409, {{0, 8, "F0000001"}, {8, 22, "8800001"}, {30, 70, "李四"}, {100, 2, "10"},
                                            {102, 32, "110101198502023456"}, {134, 32, "6222000011112222"},
                                            {166, 3, "RMB"}, {169, 40, "不用了"}}));

    DepositeMagPkt::tagReq1009 firms;
    const std::string f = firms.Body();
    ASSERT_EQ(f.size(), 208u);
    EXPECT_EQ(f.substr(0, 6), "908009");
    // The firm-list request carries an all-digit date, the same eight bytes the head holds at 148.
    EXPECT_EQ(f.substr(200, 8), f.substr(148, 8));   // today, from the head
    EXPECT_EQ(f.substr(200, 8).find_first_not_of("0123456789"), std::string::npos);
}

// Wealth checks run kind selection first, then empty zip and manager number, then lengths, then
// formats. An empty mobile passes while 10 or 12 digits fail, so the 11-character rule applies
// only to a typed mobile. The address case fails at 200 characters because its last character
// takes more than one byte.
TEST(SignUpChecks, WealthChecksInOrderWithTheirFocus)
{
    using E = LCSignUpForm::Entries;
    const struct {
        const char* what;
        std::function<void(E&)> change;
        const char* message;   // nullptr: passes
        int focus;
    } cases[] = {
        {"all valid", [](E&) {}, nullptr, 0},
        {"empty mobile", [](E& e) { e.mobile = ""; }, nullptr, 0},
        {"no kind", [](E& e) { e.kindSel = -1; e.zip = ""; }, "定制类别必须选中一项", 1337},
        {"zip empty before manager", [](E& e) { e.zip = ""; e.managerNo = ""; }, "邮编不能为空", 1239},
        {"manager empty", [](E& e) { e.managerNo = ""; }, "客户经理号不能为空", 1401},
        {"zip 7", [](E& e) { e.zip = "2001200"; }, "对账单邮编不能大于6个字符！", 1239},
        {"mobile 10", [](E& e) { e.mobile = "1390013900"; }, "手机号码必须为11个字符！", 1244},
        {"mobile 12", [](E& e) { e.mobile = "139001390001"; }, "手机号码必须为11个字符！", 1244},
        {"phone 17", [](E& e) { e.phone = std::string(17, '1'); }, "联系电话不能大于16个字符！", 1093},
        {"fax 17", [](E& e) { e.fax = std::string(17, '1'); }, "传真不能大于16个字符！", 1228},
        {"e-mail 61", [](E& e) { e.email = std::string(59, 'a') + "@b"; }, "电子邮箱不能大于60个字符！", 1264},
        {"address 201 bytes", [](E& e) { e.address = std::string(199, 'x') + "区"; }, "对账单地址不能大于200个字符！", 1231},
        {"zip letters", [](E& e) { e.zip = "20A120"; }, "对账单邮编格式错误", 1239},
        {"mobile letters", [](E& e) { e.mobile = "1390013900A"; }, "手机号码格必须是数字", 1244},
        {"mobile prefix", [](E& e) { e.mobile = "12900139000"; }, "手机号码格式错误", 1244},
        {"phone letters", [](E& e) { e.phone = "021-66A"; }, "联系电话格式错误", 1093},
        {"fax letters", [](E& e) { e.fax = "fax"; }, "传真格式错误", 1228},
        {"e-mail without @", [](E& e) { e.email = "ab.cn"; }, "电子邮箱格式错误", 1264},
    };
    for (const auto& c : cases) {
        E e = WealthEntries();
        // Replaces the padded zip and phone with bare values so only the case's own change can
        // fail.
        e.zip = "200120";
        e.phone = "021-6666";
        c.change(e);
        const auto failure = LCSignUpForm::Check(e);
        if (!c.message) {
            EXPECT_FALSE(failure) << c.what;
            continue;
        }
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->message, CString(c.message)) << c.what;
        EXPECT_EQ(failure->controlId, c.focus) << c.what;
    }
}

// Custody checks first validate the firm selection, where a negative index and one past the list
// give the same message, then refuse a firm whose code is already among the signed accounts,
// naming it. Empty fields follow, then lengths, then formats; here the phone focuses 1242 rather
// than 1093.
TEST(SignUpChecks, CustodyChecksInOrderWithTheirFocus)
{
    using E = CGSignUpForm::Entries;
    std::vector<CustodyAccount> none;
    // One signed account whose firm code is the second firm's, so selection 1 fails and selection
    // 0 passes.
    std::vector<CustodyAccount> signedSecond(1);
    signedSecond[0].FirmCode = "F0000002";
    const struct {
        const char* what;
        std::function<void(E&)> change;
        const std::vector<CustodyAccount>* signedAccounts;
        const char* message;
        int focus;
    } cases[] = {
        {"all valid", [](E&) {}, &none, nullptr, 0},
        {"empty mobile", [](E& e) { e.mobile = ""; }, &none, nullptr, 0},
        {"no firm", [](E& e) { e.firmSel = -1; }, &none, "券商名称选择不能为空", 1062},
        {"selection past the list", [](E& e) { e.firmSel = 2; }, &none, "券商名称选择不能为空", 1062},
        {"firm signed", [](E&) {}, &signedSecond, "该券商【榆隼证券】已经绑定，请重新选择券商!", 1062},
        {"other firm free", [](E& e) { e.firmSel = 0; }, &signedSecond, nullptr, 0},
        {"bank account", [](E& e) { e.bankAccountShown = ""; e.fundAccount = ""; }, &none, "银行账号不能为空", 1207},
        {"fund account", [](E& e) { e.fundAccount = ""; }, &none, "证券资金台账号不能为空", 1059},
        {"password", [](E& e) { e.fundPassword = ""; }, &none, "证券资金密码不能为空", 1047},
        {"manager", [](E& e) { e.managerNo = ""; }, &none, "客户经理号不能为空", 1401},
        {"fund 23", [](E& e) { e.fundAccount = std::string(23, '8'); }, &none, "证券资金台账号不能大于22个字符！", 1059},
        {"password 17", [](E& e) { e.fundPassword = std::string(17, 'p'); }, &none, "证券资金密码不能大于16个字符！", 1047},
        {"fax 17", [](E& e) { e.fax = std::string(17, '1'); }, &none, "传真不能大于16个字符！", 1228},
        {"zip 7", [](E& e) { e.zip = "1234567"; }, &none, "邮政编码不能大于6个字符！", 1239},
        {"mobile 1", [](E& e) { e.mobile = "1"; }, &none, "手机号码必须为11个数字或空！", 1244},
        {"mobile 12", [](E& e) { e.mobile = "139001390001"; }, &none, "手机号码必须为11个数字或空！", 1244},
        {"phone 17", [](E& e) { e.phone = std::string(17, '1'); }, &none, "联系电话不能大于16个字符！", 1242},
        {"e-mail 61", [](E& e) { e.email = std::string(59, 'a') + "@b"; }, &none, "邮箱不能大于60个字符！", 1264},
        {"address 129", [](E& e) { e.address = std::string(129, 'x'); }, &none, "联系地址不能大于128个字符！", 1231},
        {"remark 41 bytes", [](E& e) { e.remark = std::string(39, 'x') + "注"; }, &none, "备注不能大于40个字符！", 1046},
        {"fund letters", [](E& e) { e.fundAccount = "88A"; }, &none, "证券资金台账号格式错误", 1059},
        {"fax letters", [](E& e) { e.fax = "fax"; }, &none, "传真格式错误", 1228},
        {"zip letters", [](E& e) { e.zip = "20A"; }, &none, "邮政编码格式错误", 1239},
        {"mobile letters", [](E& e) { e.mobile = "1390013900A"; }, &none, "移动电话必须是数字", 1244},
        {"mobile prefix", [](E& e) { e.mobile = "12900139000"; }, &none, "移动电话格式错误", 1244},
        {"phone letters", [](E& e) { e.phone = "66A"; }, &none, "联系电话格式错误", 1242},
        {"e-mail", [](E& e) { e.email = "a@"; }, &none, "邮箱格式错误", 1264},
    };
    for (const auto& c : cases) {
        E e = CustodyEntries();
        c.change(e);
        const auto failure = CGSignUpForm::Check(e, kFirms, *c.signedAccounts);
        if (!c.message) {
            EXPECT_FALSE(failure) << c.what;
            continue;
        }
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->message, CString(c.message)) << c.what;
        EXPECT_EQ(failure->controlId, c.focus) << c.what;
    }
    // CheckRemark also works alone: 40 bytes pass and 41 fail on the remark control 1046.
    EXPECT_TRUE(CGSignUpForm::CheckRemark(CString(std::string(40, 'x'))) == std::nullopt);
    EXPECT_EQ(CGSignUpForm::CheckRemark(CString(std::string(41, 'x')))->controlId, 1046);
}

// ApplySignUp keeps the first ten characters of the code it is given, marks the wealth sign-up as
// signed, puts the session bank account in fields[0] and empties fields[1].
TEST(SignUpSession, AcceptedSignUpsWriteWhatTheGatesAndLaterRequestsRead)
{
    SessionInfo s = Customer();
    LCSignUpForm::ApplySignUp(s, "LC12345678EXTRA", "BR000009");
    EXPECT_TRUE(s.wealthSignUp.isSigned);
    EXPECT_EQ(s.wealthField10, "LC12345678");
    EXPECT_EQ(s.wealthSignUp.fields[0], "6222020200556677889");   // settlement account
    EXPECT_EQ(s.wealthSignUp.fields[1], "");
    EXPECT_EQ(s.wealthSignUp.Account(), "BR000009");

    // SignedAccount trims the session bank account and the fund account, fixes the currency to
    // RMB, takes the firm code and name from the chosen firm and leaves the extra and agent fields
    // empty.
    s.bankAccount = " 6222020200556677889 ";
    const CustodyAccount a = CGSignUpForm::SignedAccount(s, CustodyEntries(), kFirms[1], "BR000009");
    EXPECT_EQ(a.BankAccount, "6222020200556677889");
    EXPECT_EQ(a.LinkCurrency, "RMB");
    EXPECT_EQ(a.HeadCode, "BR000009");
    EXPECT_EQ(a.FirmCode, "F0000002");
    EXPECT_EQ(a.FirmName, "榆隼证券");
    EXPECT_EQ(a.FundAccount, "8800123");
    EXPECT_EQ(a.ExtraList + a.AgentName + a.AgentIdType + a.AgentIdNo, "");

    // Both texts end every line, the last included, with a newline.
    EXPECT_EQ(CGSignUpForm::SuccessText("榆隼证券", "6222****7889", "8800123"),
              CString("签约成功！\n券商名称：榆隼证券\n银行账号：6222****7889\n证券资金台账号：8800123\n"));
    EXPECT_EQ(CGSignUpForm::ConfirmText("榆隼证券", "6222", "8800"),
              CString("券商名称：榆隼证券\n银行账号：6222\n证券资金台账号：8800\n确定解约？\n"));
}

// A firm answer is a 4-byte count and 128-byte rows of an 8-byte code and a 120-byte name. The
// reader keeps the smaller of the count and the whole rows; a count of 0, a non-digit count such
// as "-1" or a missing count keeps none.
TEST(SignUpAnswers, FirmListKeepsWholeRowsOnly)
{
    auto row = [](const std::string& code, const std::string& name) {
        std::string r(128, ' ');
        FixedWidth::PutField(r, 0, 8, code);
        FixedWidth::PutField(r, 8, 120, name);
        return r;
    };
    const std::string head(200, ' ');
    const struct {
        const char* what;
        std::string body;
        std::size_t firms;
    } cases[] = {
        {"two rows", head + "2   " + row("F1", "苒峤证券") + row("F2", "榆隼证券"), 2},
        {"count above the rows", head + "5   " + row("F1", "苒峤证券") + row("F2", "x").substr(0, 60), 1},
        {"count zero", head + "0   " + row("F1", "x"), 0},
        {"count not digits", head + "-1  " + row("F1", "x"), 0},
        {"head only", head, 0},
    };
    for (const auto& c : cases) {
        DepositeMagPkt::tagRsp1009 rsp;
        rsp.SetBody(c.body);
        ASSERT_EQ(rsp.firms.size(), c.firms) << c.what;
    }
    DepositeMagPkt::tagRsp1009 rsp;
    rsp.SetBody(cases[0].body);
    EXPECT_EQ(rsp.firms[1].code, "F2");
    EXPECT_EQ(rsp.firms[1].name, "榆隼证券");

    // The receipt has ten lines: the date in yyyy-mm-dd form at index 1 and again as the sign date
    // at index 9, the session's branch code at 4 and the serial at 5.
    LCSignUpForm::ReceiptValues v{"20261214", "093015  ", "LC00000009", "身份证", "1101", "6222****7889"};
    const std::vector<ReportLine> lines = LCSignUpForm::ReceiptLines(Customer(), v);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[1].value, CString("2026-12-14"));
    EXPECT_EQ(lines[9].label, CString("签约日期:"));
    EXPECT_EQ(lines[9].value, lines[1].value);
    EXPECT_EQ(lines[4].value, CString("PB000001"));
    EXPECT_EQ(lines[5].value, CString("LC00000009"));
}

} // namespace
