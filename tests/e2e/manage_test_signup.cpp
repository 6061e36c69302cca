// The gold and fund sign-up pages against the simulated front end, opened
// by the real management page: the customer-manager check, the bank's level
// and fee, the sign-up requests as sent, the session values they change and
// the refusals and faults.  (A new customer's sign-ups in the main window,
// from the management tree's sign-up folder to the business buttons, are
// program_test_demo's.)
#include "CGLHJQYDlg.h"
#include "CGLJJQYDlg.h"
#include "CGLJYMMYZHDlg.h"
#include "CGLMainDlg.h"
#include "CHJTranHandler.h"
#include "CJJMRDlg.h"
#include "CJJMainDlg.h"
#include "CKeyBoard.h"
#include "CPromptDlg.h"
#include "CQuorinClientDlg.h"
#include "CReportDlg.h"
#include "ReceiptShots.h"
#include "GLTranHandler.h"
#include "JJTranHandler.h"
#include "LoginFlow.h"
#include "ProgramWorld.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "SignUpForms.h"
#include "SignUpResource.h"
#include "TradingPasswordCheck.h"
#include "frontsim/FrontSim.h"

#include "BankHead.h"

#include <memory>

namespace {

using frontsim::ERoute;
using shellwin::Utf8;

// One world serves the whole run. The simulated front end starts first. The gold and fund handlers
// and the management and fund page makers then go into the business table, and only after that is
// the program started with the table, so it starts with the entries these tests use already in
// place.
struct World : ProgramWorld {
    World()
    {
        StartFrontEnd();
        TheBusinesses().handlers[CMainBaseDlg::kGold] = &theHJTranHandler;
        TheBusinesses().handlers[CMainBaseDlg::kFund] = &theJJTranHandler;
        TheBusinesses().pageMakers[CMainBaseDlg::kManage] = []() -> CDialog* { return new CGLMainDlg; };
        TheBusinesses().pageMakers[CMainBaseDlg::kFund] = []() -> CDialog* { return new CJJMainDlg; };
        StartProgram(&TheBusinesses());
    }
};

using WorldEnvironment = ProgramEnvironment<World>;
// Registering with gtest hands it the environment to own and to run around all tests; the pointer
// is kept only so that the registration happens during static initialisation.
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

class SignUpPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Knobs that an earlier test set on the simulator are reset, and the front end's
        // configuration is written again into the program's directory, where WriteConfig returns 0
        // on success.
        w.sim.ResetKnobs();
        ASSERT_EQ(w.sim.WriteConfig(w.app.Path() + "/"), 0);
        // The host is a 1000 by 700 popup, and OpenManagePage sizes the management page to fill
        // it. Because the page is the host's child window, destroying the host in TearDown
        // destroys the page's window too.
        ASSERT_TRUE(host.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 1000, 700), nullptr, 0));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The keyboard is closed and the host destroyed first, then the pump lets the destruction
        // messages run. The management entry is cleared last because the handler it points to is
        // freed along with this fixture.
        CKeyBoard::Close();
        host.DestroyWindow();
        shellwin::Pump();
        TheBusinesses().management = nullptr;
    }

    // Each login starts from an empty session and a default bank head. It uses a new management
    // handler on the client's link, registered as the businesses' management handler, and the
    // tests treat a result of 0 as a successful login.
    int LogIn(const std::string& user)
    {
        sessionInfo = SessionInfo();
        bankHeadTemplate = BankHead();
        handler = std::make_unique<GLTranHandler::CGLTranHandler>();
        handler->Init(&w.client->Comm());
        TheBusinesses().management = handler.get();
        std::string clear = "123456";
        return LoginFlow::SubmitLogin(*handler, user, clear);
    }

    // Each call creates a new management page inside the host, shows it at the host's full size
    // and makes it the page that Open works on.
    CGLMainDlg& OpenManagePage()
    {
        page = new CGLMainDlg();
        EXPECT_TRUE(page->Create(CGLMainDlg::IDD, &host));
        page->MoveWindow(0, 0, 1000, 700);
        page->ShowWindow(SW_SHOW);
        return *page;
    }

    // Asks the management page to show the tree item with that number and caption, then returns
    // its current page cast to the requested type. The result is nullptr when no page opened (as
    // when a gate refuses) or when the page is of another type.
    template <class Page>
    Page* Open(int item, const char* text)
    {
        page->ShowChildDlg(item, text);
        return dynamic_cast<Page*>(page->GetCurrentPage());
    }

    // Scripts the next trading-password window: six digits are typed into its password edit and
    // its OK button is clicked, as a customer would do.
    void ExpectTradingPassword()
    {
        services.ScriptModal(CGLJYMMYZHDlg::IDD, [](const mfc::ModalInfo& info) -> INT_PTR {
            shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, "654321");
            shellwin::Click(info.dialog, IDOK);
            return IDCANCEL;
        });
    }

    // Collects every request body sent on the B6C route under that command key, in the order the
    // simulator recorded them. The tests count these before and after an action to tell whether it
    // sent anything.
    std::vector<std::string> Bodies(const char* key)
    {
        std::vector<std::string> out;
        for (const frontsim::ShortRequest& rq : w.sim.Route(ERoute::B6C).Requests())
            if (rq.CommandKey() == key)
                out.push_back(rq.packet.GetBody());
        return out;
    }
    // Returns the most recent body sent under that key, or an empty string when none was sent.
    std::string LastBody(const char* key)
    {
        const std::vector<std::string> all = Bodies(key);
        return all.empty() ? std::string() : all.back();
    }
    // Returns the texts of the prompts logged since the log was last cleared, in the order they
    // were shown. They are converted to UTF-8 so they compare with Utf8 of the expected literals.
    std::vector<std::string> PromptTexts()
    {
        std::vector<std::string> out;
        for (const auto& p : prompts.prompts)
            out.push_back(Utf8(p.text));
        return out;
    }
    // Finds the first receipt line whose label matches exactly. The two marker strings keep a
    // missing receipt apart from a missing line when an expectation fails.
    static std::string ReceiptValue(CReportDlg* report, const char* label)
    {
        if (report == nullptr)
            return "<no receipt>";
        for (const ReportLine& l : report->Lines())
            if (l.label == label)
                return Utf8(l.value.GetString());
        return "<no line>";
    }

    World& w = *WorldEnvironment::Get();
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
    CWnd host;
    CGLMainDlg* page = nullptr;
};

TEST_F(SignUpPages, ManagerCheckFillsNameAndBranchOrRefuses)
{
    ASSERT_EQ(LogIn("demo01"), 0);
    // demo01 is signed for fund at the bank, so only the session flag is cleared; that lets the
    // management page's gate open the fund page.
    sessionInfo.fundSignUp.isSigned = false;
    OpenManagePage();
    auto* fund = Open<CGLJJQYDlg>(12, "基金签约");
    ASSERT_NE(fund, nullptr);
    // The login's manager number is checked when the page opens.
    EXPECT_EQ(Utf8(shellwin::Text(fund, IDC_SU_MANAGER_NAME)), Utf8("赵经理"));
    EXPECT_EQ(std::string(fund->BranchCode().GetString()), "11010000000001");
    // The manager number sits at offset 200 of the D021 body, eight characters wide.
    EXPECT_EQ(LastBody("D021").substr(200, 8), "OP000001");
    // Only the check fills the name, and its field is disabled so that it cannot be typed into.
    EXPECT_FALSE(fund->GetDlgItem(IDC_SU_MANAGER_NAME)->IsWindowEnabled());
    EXPECT_TRUE(prompts.prompts.empty());

    // In the table below, a failed lookup empties the name but keeps the branch of the last
    // successful check, and a blank number is refused before any request goes out.
    struct Case {
        const char* number;
        const char* prompt;   // nullptr: none
        const char* name;
        const char* branch;
        bool sent;
    };
    const Case cases[] = {
        {"OP000002", nullptr, "钱经理", "31010000000002", true},
        {"NOPE0001", "客户经理号不存在，请核实！", "", "31010000000002", true},   // branch of the last success kept
        {"   ", "客户经理号不能为空", "", "31010000000002", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        prompts.prompts.clear();
        // A prompt answer is queued only for the cases that expect a prompt.
        if (c.prompt)
            prompts.Answer(services, 1);
        const std::size_t before = Bodies("D021").size();
        fund->SetDlgItemText(IDC_SU_MANAGER_NO, c.number);
        // The handler is called directly here, so whether the page is shown or hidden plays no
        // part; the route through the message map is tested further down.
        fund->OnManagerNoKillFocus();
        EXPECT_EQ(PromptTexts(), c.prompt ? std::vector<std::string>{Utf8(c.prompt)} : std::vector<std::string>{});
        EXPECT_EQ(Utf8(shellwin::Text(fund, IDC_SU_MANAGER_NAME)), Utf8(c.name));
        EXPECT_EQ(std::string(fund->BranchCode().GetString()), c.branch);
        EXPECT_EQ(Bodies("D021").size(), before + (c.sent ? 1 : 0));
    }
    // The blank case sent nothing, so the last D021 still carries the unknown number.
    EXPECT_EQ(LastBody("D021").substr(200, 8), "NOPE0001");

    // The edit takes 8 characters; the check itself trims and refuses a 9th.
    prompts.prompts.clear();
    prompts.Answer(services, 1);
    const std::size_t sent = Bodies("D021").size();
    CString nine = "OP0000011";
    SignUpForms::ManagerInfo info;
    // RunManagerCheck takes the number by reference. Nine characters give kTooLong with its prompt
    // and no request. A padded number is trimmed in place (" OP000002 " becomes "OP000002") before
    // the lookup fills info.
    EXPECT_EQ(SignUpForms::RunManagerCheck(handler.get(), nine, info), SignUpForms::ManagerCheck::kTooLong);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("客户经理号不能超过8个字符！")});
    EXPECT_EQ(Bodies("D021").size(), sent);
    CString padded = " OP000002 ";
    EXPECT_EQ(SignUpForms::RunManagerCheck(handler.get(), padded, info), SignUpForms::ManagerCheck::kPassed);
    EXPECT_EQ(std::string(padded.GetString()), "OP000002");
    EXPECT_EQ(Utf8(info.name.GetString()), Utf8("钱经理"));

    // The edit's focus loss checks on a shown page only (the management page
    // hides a page before it destroys it).
    fund->SetDlgItemText(IDC_SU_MANAGER_NO, "OP000001");
    // Sends EN_KILLFOCUS through the page's message map, as the edit itself would, unlike the
    // direct handler call above.
    auto focusLost = [fund] {
        fund->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SU_MANAGER_NO, EN_KILLFOCUS),
                          reinterpret_cast<LPARAM>(fund->GetDlgItem(IDC_SU_MANAGER_NO)->GetSafeHwnd()));
    };
    const std::size_t checks = Bodies("D021").size();
    // While the page is hidden, the focus loss sends no D021. Once it is shown again, exactly one
    // D021 goes out and the first manager's name comes back.
    fund->ShowWindow(SW_HIDE);
    focusLost();
    EXPECT_EQ(Bodies("D021").size(), checks);
    fund->ShowWindow(SW_SHOW);
    focusLost();
    EXPECT_EQ(Bodies("D021").size(), checks + 1);
    EXPECT_EQ(Utf8(shellwin::Text(fund, IDC_SU_MANAGER_NAME)), Utf8("赵经理"));

    prompts.prompts.clear();
    prompts.Answer(services, 1);
    fund->SetDlgItemText(IDC_SU_MANAGER_NO, "OP000001");
    // A refusing route makes the D021 fail to connect. The route is switched back before the
    // prompt is checked, so any request sent after this one finds it working.
    w.sim.Route(ERoute::B6C).SetRefuse(true);
    EXPECT_FALSE(fund->CheckManagerNo());
    w.sim.Route(ERoute::B6C).SetRefuse(false);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("D021 : 连接服务器失败！")});
}

TEST_F(SignUpPages, GoldSignUpSendsItsRequestsAndShowsTheReceipt)
{
    // demo02 has no sign-up; a valid assessment of level 2 and a trading
    // password the bank accepts; the manager number as a login would bring it.
    const std::shared_ptr<frontsim::ManageState> manage = w.sim.Manage();
    manage->Set("customer.002", "risk_expiry", "20991231");
    ASSERT_EQ(LogIn("demo02"), 0);
    sessionInfo.custField3 = "OP000001";
    // Before the sign-up, the client dialog's gold gate refuses with this message; after a sign-up
    // it returns an empty string.
    EXPECT_EQ(CQuorinClientDlg::GateMessage(CMainBaseDlg::kGold, sessionInfo), "黄金还没签约");
    OpenManagePage();
    // The one queued answer goes to the risk-level question the page asks while opening.
    prompts.Answer(services, 1);
    auto* gold = Open<CGLHJQYDlg>(11, "黄金签约");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("您要办理的产品风险等级高于您的风险承受度，您是否还要继续？")});
    // The page sends E012 and E011 while it opens, and the level and fee shown below come from
    // those answers.
    EXPECT_EQ(LastBody("E012").substr(200, 16), "110100000000013 ");
    EXPECT_EQ(LastBody("E011").substr(200, 15), "110100000000011");
    EXPECT_EQ(Utf8(shellwin::Text(gold, IDC_SU_LEVEL)), Utf8("普通客户"));
    EXPECT_EQ(gold->Levels().size(), 1u);   // the answer's second level is not taken
    EXPECT_EQ(Utf8(shellwin::Text(gold, IDC_SU_FEE)), Utf8("100.00 元"));
    // The account is shown masked, with the first four and last four of its 19 digits kept and 11
    // stars between them; the request below carries it in full.
    EXPECT_EQ(shellwin::Text(gold, IDC_SU_BANK_ACCOUNT), "6222***********7889");
    EXPECT_EQ(shellwin::Text(gold, IDC_SU_BRANCH_NO), "MG000000000002");
    EXPECT_EQ(Utf8(shellwin::Text(gold, IDC_SU_MANAGER_NAME)), Utf8("赵经理"));
    EXPECT_FALSE(gold->GetDlgItem(IDC_SU_GOLD_PASSWORD)->IsWindowVisible());
    EXPECT_FALSE(gold->GetDlgItem(IDC_SU_LEVEL_LIST)->IsWindowVisible());
    // Saves a picture of the opened page as a test artifact.
    shellwin::WriteArtifact(gold, "manage_signup_gold");

    // A typed trading code shows no fee; the request still carries the bank's.
    shellwin::TypeInto(gold, IDC_SU_TRADE_CODE, "HJ0001");
    // Once a trading code is typed, the shown fee drops to 0.00, while the check at offset 527
    // below still finds the bank's value.
    EXPECT_EQ(Utf8(shellwin::Text(gold, IDC_SU_FEE)), Utf8("0.00 元"));

    prompts.prompts.clear();
    ExpectTradingPassword();
    shellwin::Click(gold, IDC_SU_SUBMIT);
    const std::string b = LastBody("E010");
    // E010 is a fixed-width body of 542 characters. Each field sits at a fixed offset and is
    // padded with spaces, so the trading code goes out as HJ0001 followed by four spaces in its
    // ten.
    ASSERT_EQ(b.size(), 542u);
    EXPECT_EQ(b.substr(200, 19), "6222020200556677889");
    EXPECT_EQ(b.substr(232, 32), std::string(32, ' '));   // hidden password entries go out blank
    EXPECT_EQ(b.substr(264, 10), "HJ0001    ");
    EXPECT_EQ(b.substr(274, 11), "13900139000");
    EXPECT_EQ(b.substr(345, 20), "10110101198502023456");
    EXPECT_EQ(b.substr(379, 6), "200120");
    EXPECT_EQ(b.substr(385, 12), "021-66668888");
    EXPECT_EQ(b.substr(435, 8), "OP000001");
    EXPECT_EQ(b.substr(443, 6), "110000");
    EXPECT_EQ(b.substr(480, 1), "1");
    EXPECT_EQ(b.substr(513, 14), "MG000000000002");
    EXPECT_EQ(b.substr(527, 15), "10000          ");

    // A success writes the signed flag, the full account and the trading code into the session,
    // which opens the gold gate.
    EXPECT_TRUE(sessionInfo.goldSignUp.isSigned);
    EXPECT_EQ(sessionInfo.goldSignUp.fields[0], "6222020200556677889");
    EXPECT_EQ(sessionInfo.goldSignUp.fields[1], "");
    EXPECT_EQ(sessionInfo.goldUserId, "HJ0001");
    EXPECT_EQ(CQuorinClientDlg::GateMessage(CMainBaseDlg::kGold, sessionInfo), "");
    // The submit button is disabled after a success, so the second submit below is made by calling
    // Submit directly.
    EXPECT_FALSE(gold->GetDlgItem(IDC_SU_SUBMIT)->IsWindowEnabled());

    CReportDlg* receipt = gold->Receipt();
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(ReceiptValue(receipt, "黄金交易编码:"), "HJ0001");
    // The receipt's branch is the one the manager check returned, not the page's branch field.
    EXPECT_EQ(ReceiptValue(receipt, "开户网点号:"), "11010000000001");
    EXPECT_EQ(ReceiptValue(receipt, "开户手续费:"), Utf8("0.00 元"));
    EXPECT_EQ(ReceiptValue(receipt, "银行账号:"), "6222***********7889");
    EXPECT_EQ(ReceiptValue(receipt, "证件类型:"), Utf8("身份证"));
    ExpectReceiptShot(receipt, "gold_signup");

    // The page signs up once: the flag now answers a second submit.
    prompts.Answer(services, 1);
    // This second submit is answered from the session flag with a success-icon prompt, and no
    // second E010 is sent.
    gold->Submit();
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("已经签约成功")});
    EXPECT_EQ(prompts.prompts.back().icon, CPromptDlg::kIconSuccess);
    EXPECT_EQ(Bodies("E010").size(), 1u);
    // Cancelling closes the receipt, and once the pump has run the page no longer holds it.
    receipt->SendMessage(WM_COMMAND, IDCANCEL, 0);
    shellwin::Pump();
    EXPECT_EQ(gold->Receipt(), nullptr);

    // The next login's sign-up list carries the new gold sign-up.
    ASSERT_EQ(LogIn("demo02"), 0);
    // The simulated bank kept the sign-up, so a fresh login's session carries it from the bank's
    // sign-up list.
    EXPECT_TRUE(sessionInfo.goldSignUp.isSigned);
    EXPECT_EQ(sessionInfo.goldUserId, "HJ0001");
}

TEST_F(SignUpPages, GoldFailuresLeaveTheSessionAsItWas)
{
    ASSERT_EQ(LogIn("demo01"), 0);
    // The gold record is reset to its unsigned default so the page opens, and the trading code
    // from before is kept to show that no failure touches it.
    sessionInfo.goldSignUp = SignUpRecord();
    const std::string userIdBefore = sessionInfo.goldUserId;
    sessionInfo.custField3 = "NOPE0001";   // a manager the bank does not know
    OpenManagePage();
    // Two answers are queued: one for the manager lookup's refusal, then one for the
    // missing-branch prompt. With no branch, no E011 is sent and the fee stays empty.
    prompts.Answer(services, 2);
    auto* gold = Open<CGLHJQYDlg>(11, "黄金签约");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(PromptTexts(), (std::vector<std::string>{Utf8("客户经理号不存在，请核实！"), Utf8("网点不存在")}));
    EXPECT_TRUE(Bodies("E011").empty());
    EXPECT_EQ(shellwin::Text(gold, IDC_SU_FEE), "");

    prompts.prompts.clear();
    prompts.Answer(services, 1);
    // Submitting without a level is refused by the page before any request goes out.
    shellwin::Click(gold, IDC_SU_SUBMIT);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("客户级别不能为空，请填入正确的客户经理号！")});

    // A good manager brings level and fee; then the bank refuses, then cannot be reached.
    gold->SetDlgItemText(IDC_SU_MANAGER_NO, "OP000002");
    gold->OnManagerNoKillFocus();
    EXPECT_EQ(Utf8(shellwin::Text(gold, IDC_SU_FEE)), Utf8("100.00 元"));
    // The scripted E010 answer copies the 200-character head of the request and writes the refusal
    // code at offset 6. It writes the message, padded to 100 characters, at offsets 12 to 111, and
    // the page shows the message text.
    w.sim.Handlers().SetScript("E010", [](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
        std::string body = rq.packet.GetBody().substr(0, 200);
        std::string message = "账户已冻结";
        message.resize(100, ' ');
        body.replace(6, 6, "YY2199");
        body.replace(12, 100, message);
        a.SetBody(body);
        a.SetReturnCode("YY2199");
    });
    prompts.prompts.clear();
    prompts.Answer(services, 1);
    ExpectTradingPassword();
    shellwin::Click(gold, IDC_SU_SUBMIT);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(PromptTexts()[0], Utf8("账户已冻结"));
    // The E010 still went out, carrying the second manager's branch and number.
    EXPECT_EQ(LastBody("E010").substr(513, 14), "MG000000000001");
    EXPECT_EQ(LastBody("E010").substr(435, 8), "OP000002");

    prompts.prompts.clear();
    prompts.Answer(services, 1);
    ExpectTradingPassword();
    // With no gold handler the request cannot be sent, and the page prompts the key with the
    // connection failure. The handler is put back at once because this file's SetUp does not set
    // it again.
    TheBusinesses().handlers[CMainBaseDlg::kGold] = nullptr;   // no way to the gold front end
    shellwin::Click(gold, IDC_SU_SUBMIT);
    TheBusinesses().handlers[CMainBaseDlg::kGold] = &theHJTranHandler;
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("E010 : 连接服务器失败！")});

    // Neither failure changed the session, disabled the submit button or produced a receipt.
    EXPECT_FALSE(sessionInfo.goldSignUp.isSigned);
    EXPECT_EQ(sessionInfo.goldUserId, userIdBefore);
    EXPECT_TRUE(gold->GetDlgItem(IDC_SU_SUBMIT)->IsWindowEnabled());
    EXPECT_EQ(gold->Receipt(), nullptr);
}

TEST_F(SignUpPages, FundSignUpOfANewCustomerOpensTheFundGate)
{
    // demo02 has no sign-up; an assessment that is still valid and a
    // trading password the bank accepts.
    const std::shared_ptr<frontsim::ManageState> manage = w.sim.Manage();
    manage->Set("customer.002", "risk_expiry", "20991231");
    ASSERT_EQ(LogIn("demo02"), 0);
    // The fund gate refuses until the sign-up succeeds.
    EXPECT_EQ(CQuorinClientDlg::GateMessage(CMainBaseDlg::kFund, sessionInfo), "基金还没签约");

    CGLMainDlg& main = OpenManagePage();
    prompts.Answer(services, 1);
    auto* fund = Open<CGLJJQYDlg>(12, "基金签约");
    ASSERT_NE(fund, nullptr);
    // No manager number came with the login.
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("客户经理号不能为空")});
    // The blank number is refused while the page opens, without sending a D021.
    EXPECT_TRUE(Bodies("D021").empty());
    // demo02 is an individual customer: the legal-person, agent and mail fields are hidden, and
    // the agent type list holds 17 entries with the first one selected.
    EXPECT_EQ(Utf8(shellwin::Text(fund, IDC_SU_CUSTOMER_KIND)), Utf8("个人"));
    EXPECT_FALSE(fund->GetDlgItem(IDC_SU_LEGAL_NAME)->IsWindowVisible());
    EXPECT_FALSE(fund->GetDlgItem(IDC_SU_AGENT_NO_LABEL)->IsWindowVisible());
    EXPECT_FALSE(fund->GetDlgItem(IDC_SU_MAIL_WAY)->IsWindowVisible());
    auto* agentType = static_cast<CComboBox*>(fund->GetDlgItem(IDC_SU_AGENT_TYPE));
    EXPECT_EQ(agentType->GetCount(), 17);
    EXPECT_EQ(agentType->GetCurSel(), 0);

    prompts.prompts.clear();
    prompts.Answer(services, 1);
    // Submitting runs the same manager check first, so no A001 is sent.
    shellwin::Click(fund, IDC_SU_SUBMIT);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("客户经理号不能为空")});
    EXPECT_TRUE(Bodies("A001").empty());

    fund->SetDlgItemText(IDC_SU_MANAGER_NO, "OP000001");
    // Saves a picture of the filled page.
    shellwin::WriteArtifact(fund, "manage_signup_fund");
    prompts.prompts.clear();
    prompts.Answer(services, 1);
    ExpectTradingPassword();
    shellwin::Click(fund, IDC_SU_SUBMIT);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("基金签约成功")});
    const std::string b = LastBody("A001");
    // A001 is a fixed-width body of 662 characters, and the manager number is padded to ten
    // characters at offset 298.
    ASSERT_EQ(b.size(), 662u);
    EXPECT_EQ(b.substr(0, 6), "912001");
    EXPECT_EQ(b.substr(196, 4), "1201");
    EXPECT_EQ(b.substr(200, 20), "10110101198502023456");
    EXPECT_EQ(b.substr(232, 2), "01");
    EXPECT_EQ(b.substr(234, 19), "6222020200556677889");
    EXPECT_EQ(b.substr(298, 10), "OP000001  ");
    EXPECT_EQ(b.substr(397, 11), "13900139000");
    // For an individual customer the range from 513 to 604 goes out blank; the legal-person test
    // below fills agent fields inside that range.
    EXPECT_EQ(b.substr(513, 92), std::string(92, ' '));
    EXPECT_EQ(b.substr(619, 11), "2CM000002  ");   // the login's customer value and login code

    EXPECT_TRUE(sessionInfo.fundSignUp.isSigned);
    EXPECT_EQ(sessionInfo.fundSignUp.fields[0], "6222020200556677889");
    // The signed account is the branch that the opening manager check returned.
    EXPECT_EQ(sessionInfo.fundSignUp.Account(), "11010000000001");
    EXPECT_FALSE(fund->GetDlgItem(IDC_SU_SUBMIT)->IsWindowEnabled());
    EXPECT_EQ(CQuorinClientDlg::GateMessage(CMainBaseDlg::kFund, sessionInfo), "");

    // The fund business of this run: its requests carry the signed account
    // as the fund account and the manager's branch in their bank head; the
    // purchase page asks the balances of that account.
    const std::string fundAccount = "6222020200556677889" + std::string(13, ' ');
    // A fund main page is created on its own owner window, and selecting tree item 1 opens the
    // purchase page, whose D002 is read back.
    CWnd owner;
    ASSERT_TRUE(owner.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 1200, 800), nullptr, 0));
    auto* fundMain = new CJJMainDlg;
    ASSERT_TRUE(fundMain->Create(CMainBaseDlg::IDD, &owner));
    fundMain->SelectTreeItem(1);
    ASSERT_NE(dynamic_cast<CJJMRDlg*>(fundMain->GetCurrentPage()), nullptr);
    // The fund account goes out at offset 200 as the 19 digits padded with 13 spaces to 32
    // characters.
    const std::string d002 = LastBody("D002");
    ASSERT_FALSE(d002.empty());
    EXPECT_EQ(d002.substr(200, 32), fundAccount);
    JJTranHandler::IndexPaging paging;
    prompts.Answer(services, 1);   // the bank's own refusal: no holdings there yet
    // The holdings query carries the same account at offset 232 and the first eight characters of
    // the branch at offset 160.
    theJJTranHandler.QueryHoldings(paging, true);
    const std::string a011 = LastBody("A011");
    ASSERT_FALSE(a011.empty());
    EXPECT_EQ(a011.substr(232, 32), fundAccount);
    EXPECT_EQ(a011.substr(160, 8), "11010000");
    // The owner is destroyed and the pump run so that the fund page is gone before the management
    // page is used again.
    owner.DestroyWindow();
    shellwin::Pump();

    // The management page's gate now refuses a second sign-up.
    prompts.prompts.clear();
    prompts.Answer(services, 1);
    // No page opens, and the already-signed prompt is shown instead.
    main.ShowChildDlg(12, "基金签约");
    EXPECT_EQ(main.GetCurrentPage(), nullptr);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("基金已经签约！如果想解约，请到柜台办理解约手续。")});

    // And the next login finds the fund sign-up at the bank.
    ASSERT_EQ(LogIn("demo02"), 0);
    EXPECT_TRUE(sessionInfo.fundSignUp.isSigned);
    EXPECT_EQ(sessionInfo.fundSignUp.Account(), "11010000000001");
    EXPECT_EQ(CQuorinClientDlg::GateMessage(CMainBaseDlg::kFund, sessionInfo), "");
}

TEST_F(SignUpPages, FundLegalPersonFieldsChecksAndRefusal)
{
    ASSERT_EQ(LogIn("demo01"), 0);
    // Only the session flag is cleared so the page opens; the bank still has demo01 signed, and
    // that refuses the A001 below.
    sessionInfo.fundSignUp.isSigned = false;
    // Customer type 00 turns the page into a legal-person form, so the legal name field is shown.
    sessionInfo.customerType = "00";
    sessionInfo.certType = "99";   // no entry of the list: the agent's list starts on the first
    OpenManagePage();
    auto* fund = Open<CGLJJQYDlg>(12, "基金签约");
    ASSERT_NE(fund, nullptr);
    EXPECT_TRUE(fund->GetDlgItem(IDC_SU_LEGAL_NAME)->IsWindowVisible());
    EXPECT_EQ(static_cast<CComboBox*>(fund->GetDlgItem(IDC_SU_AGENT_TYPE))->GetCurSel(), 0);

    prompts.Answer(services, 1);
    // The first missing field, the legal representative's name, is refused.
    shellwin::Click(fund, IDC_SU_SUBMIT);
    EXPECT_EQ(PromptTexts(), std::vector<std::string>{Utf8("法人代表姓名不能为空")});

    fund->SetDlgItemText(IDC_SU_LEGAL_NAME, "王法人");
    fund->SetDlgItemText(IDC_SU_LEGAL_NO, "91110000123456789X");
    fund->SetDlgItemText(IDC_SU_AGENT_NAME, "李经办");
    fund->SetDlgItemText(IDC_SU_AGENT_NO, "110101198502023456");
    // List positions 7 and 5 go out as the two-character codes checked at offsets 533 and 573.
    static_cast<CComboBox*>(fund->GetDlgItem(IDC_SU_LEGAL_TYPE))->SetCurSel(7);
    static_cast<CComboBox*>(fund->GetDlgItem(IDC_SU_AGENT_TYPE))->SetCurSel(5);
    prompts.prompts.clear();
    prompts.Answer(services, 1);
    ExpectTradingPassword();
    shellwin::Click(fund, IDC_SU_SUBMIT);
    // demo01 is signed for fund at the bank: refused, nothing changes.
    EXPECT_EQ(PromptTexts().size(), 1u);
    // Only the refusal prompt appears, yet the request was still sent in full.
    const std::string b = LastBody("A001");
    ASSERT_EQ(b.size(), 662u);
    // The customer kind goes out as 00 at offset 232, where the individual customer sent 01.
    EXPECT_EQ(b.substr(232, 2), "00");
    EXPECT_EQ(b.substr(533, 2), "51");
    EXPECT_EQ(b.substr(553, 6), "李经办");
    EXPECT_EQ(b.substr(573, 2), "15");
    EXPECT_EQ(b.substr(575, 18), "110101198502023456");
    // A refused sign-up keeps the session flag off and the submit button enabled.
    EXPECT_FALSE(sessionInfo.fundSignUp.isSigned);
    EXPECT_TRUE(fund->GetDlgItem(IDC_SU_SUBMIT)->IsWindowEnabled());

    // The mail period refills its hidden value list.
    auto* period = static_cast<CComboBox*>(fund->GetDlgItem(IDC_SU_MAIL_PERIOD));
    // SetCurSel sends no notification, so CBN_SELCHANGE is sent by hand to run the page's handler;
    // for the third period that handler fills the hidden value list with 28 entries.
    period->SetCurSel(2);
    fund->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_SU_MAIL_PERIOD, CBN_SELCHANGE),
                      reinterpret_cast<LPARAM>(period->GetSafeHwnd()));
    EXPECT_EQ(static_cast<CComboBox*>(fund->GetDlgItem(IDC_SU_MAIL_PERIOD_VALUE))->GetCount(), 28);
}

} // namespace

