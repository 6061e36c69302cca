// The account-management pages against the simulated front end: the real
// management page and its child pages driven by scripted clicks and typing,
// every modal window answered through the services double.
#include "CGLCGQYDlg.h"
#include "CGLFXPGDlg.h"
#include "CGLJSZHHYECHXDlg.h"
#include "CGLJYMMYZHDlg.h"
#include "CGLKHFXPGDlg.h"
#include "CGLKHXXBGDlg.h"
#include "CGLMMXGDlg.h"
#include "CGLMainDlg.h"
#include "CGLWelcomeDlg.h"
#include "CKeyBoard.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "GLTranHandler.h"
#include "LoginFlow.h"
#include "ManageForms.h"
#include "ManageResource.h"
#include "PasswordText.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "TradingPasswordCheck.h"
#include "ProgramWorld.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/FrontSim.h"

#include "BankHead.h"

#include <functional>
#include <memory>

namespace {

using frontsim::ERoute;
using shellwin::Utf8;

// One world is shared by every test: the simulated front end is started before the program, and
// the program is started with the world's businesses object.
struct World : ProgramWorld {
    World()
    {
        StartFrontEnd();
        StartProgram(&businesses);
    }
};

using WorldEnvironment = ProgramEnvironment<World>;
// Registering the environment with gtest makes it build the single World before the tests run; the
// fixture reaches it through WorldEnvironment::Get, and the returned pointer exists only so that
// registration happens during static initialisation.
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

class ManagePages : public ::testing::Test {
protected:
    // Each test starts with the simulator's knobs reset, so a refused route or a changed answer
    // left by an earlier test (the last test ends with B6C still refusing) does not carry over.
    void SetUp() override
    {
        w.sim.ResetKnobs();
        // The simulator's configuration is written into the program directory; the path is given
        // with a trailing slash, and a non-zero result stops the test before anything uses the
        // front end.
        ASSERT_EQ(w.sim.WriteConfig(w.app.Path() + "/"), 0);
        // A fresh management handler is bound to the client's connection and installed as the
        // management business, so pages created in this test send through it.
        handler = std::make_unique<GLTranHandler::CGLTranHandler>();
        handler->Init(&w.client->Comm());
        TheBusinesses().management = handler.get();
        // The host is a 1000x700 popup that parents the management page; it is shown so visibility
        // checks on child controls report real state.
        ASSERT_TRUE(host.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 1000, 700), nullptr, 0));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The on-screen keyboard is closed before the host goes, so it is not left pointing at an
        // edit of a destroyed page.
        CKeyBoard::Close();
        host.DestroyWindow();
        // Pumping delivers messages posted during destruction while the handler is still
        // installed; only then is the management pointer cleared, before the fixture's handler is
        // destroyed.
        shellwin::Pump();
        TheBusinesses().management = nullptr;
    }

    // Logs in through the login steps of the login window; 0 or the failure.
    int LogIn(const std::string& user, const std::string& password)
    {
        // Session and bank-head state are reset so a second login in one test (after a password or
        // address change) sees only what the new login fetches.
        sessionInfo = SessionInfo();
        bankHeadTemplate = BankHead();
        // Each login gets a new handler, and it replaces the one installed by SetUp; later calls
        // such as VerifyTradingPassword therefore use the handler of the last login.
        handler = std::make_unique<GLTranHandler::CGLTranHandler>();
        handler->Init(&w.client->Comm());
        TheBusinesses().management = handler.get();
        // The password is handed over as a local copy, so whatever SubmitLogin does with it leaves
        // the caller's string untouched.
        std::string clear = password;
        return LoginFlow::SubmitLogin(*handler, user, clear);
    }

    CGLMainDlg& OpenManagePage()
    {
        // The page is created as a child of the host and sized to fill it; `page` stays set for
        // Current, which dereferences it without a check, so OpenManagePage must come first.
        page = new CGLMainDlg();
        EXPECT_TRUE(page->Create(CGLMainDlg::IDD, &host));
        page->MoveWindow(0, 0, 1000, 700);
        page->ShowWindow(SW_SHOW);
        return *page;
    }

    template <class Page>
    Page* Current()
    {
        // dynamic_cast yields nullptr when the current child page is absent or of another class,
        // which is how the tests tell which page is showing.
        return dynamic_cast<Page*>(page->GetCurrentPage());
    }

    // The trading-password window answered with the demo trading password.
    void ExpectTradingPassword(const char* password = "654321")
    {
        // The script runs inside the live trading-password modal: the password is typed into its
        // edit and its OK button is clicked, so the dialog's own OK handling processes the entry.
        services.ScriptModal(CGLJYMMYZHDlg::IDD, [password](const mfc::ModalInfo& info) -> INT_PTR {
            shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, password);
            shellwin::Click(info.dialog, IDOK);
            return IDCANCEL;
        });
    }

    // Only requests on route B6C are scanned; each match overwrites `body`, so the result is the
    // last matching request, or an empty string when none was sent (for example, after two D002
    // queries, the second one's body).
    std::string LastRequestBody(const char* key)
    {
        std::string body;
        for (const frontsim::ShortRequest& rq : w.sim.Route(ERoute::B6C).Requests())
            if (rq.CommandKey() == key)
                body = rq.packet.GetBody();
        return body;
    }

    World& w = *WorldEnvironment::Get();
    // `services` is the double that runs modal windows and records shell opens; `prompts` records
    // message prompts, and Answer is armed with the number of prompts the next action is expected
    // to raise, optionally with the button to press.
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
    CWnd host;
    // Null until OpenManagePage; destroying the host removes the window, so tests that call
    // host.DestroyWindow stop using the page afterwards.
    CGLMainDlg* page = nullptr;
};

TEST_F(ManagePages, TreeItemsAndQuickButtonsOpenTheirPages)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    ASSERT_NE(Current<CGLWelcomeDlg>(), nullptr);   // the first sight after the login

    // Reselecting item 0 keeps the welcome page; the snapshot is written under the name
    // manage_welcome.
    main.SelectTreeItem(0);
    ASSERT_NE(Current<CGLWelcomeDlg>(), nullptr);
    shellwin::WriteArtifact(&main, "manage_welcome");

    main.SelectTreeItem(1);
    ASSERT_NE(Current<CGLKHXXBGDlg>(), nullptr);
    EXPECT_EQ(Utf8(shellwin::Text(Current<CGLKHXXBGDlg>(), IDC_GL_NAME)), Utf8("张三"));
    // The submit button stays hidden until the contact fields are shown, as the information-change
    // tests do with ShowContactFields(true).
    EXPECT_FALSE(Current<CGLKHXXBGDlg>()->GetDlgItem(IDC_GL_SUBMIT)->IsWindowVisible());

    // The folder keeps the current page.
    main.SelectTreeItem(20);
    EXPECT_NE(Current<CGLKHXXBGDlg>(), nullptr);

    shellwin::Click(&main, CMainBaseDlg::IDC_QUICK1);
    EXPECT_NE(Current<CGLJSZHHYECHXDlg>(), nullptr);
    shellwin::Click(&main, CMainBaseDlg::IDC_QUICK2);
    EXPECT_NE(Current<CGLMMXGDlg>(), nullptr);
    shellwin::Click(&main, CMainBaseDlg::IDC_QUICK3);
    EXPECT_NE(Current<CGLFXPGDlg>(), nullptr);   // the questionnaire, not the folder

    // Item 21 opens the assessment result for the demo customer's stored level and dates; no
    // prompt is raised because the assessment has not expired.
    main.SelectTreeItem(21);
    CGLKHFXPGDlg* result = Current<CGLKHFXPGDlg>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Utf8(result->GetRatingText().GetString()), Utf8("您的风险承受度评级为：稳健型"));
    EXPECT_EQ(Utf8(result->GetDatesText().GetString()), Utf8("评估日期：2026-01-05     评估结果有效期至：2099-12-31"));
    EXPECT_TRUE(prompts.prompts.empty());

    // 0x428 for gold selects the gold sign-up item: demo01 holds gold
    // already, so its gate answers and no page stays.
    prompts.Answer(services, 1);
    main.SendMessage(CGLMainDlg::WM_GL_SIGN_UP, 1, 0);
    EXPECT_EQ(main.GetCurrentPage(), nullptr);
    EXPECT_EQ(Utf8(prompts.Texts().at(0)), Utf8("黄金已经签约！如果想解约，请到柜台办理解约手续。"));
}

TEST_F(ManagePages, InformationLinksOpenOnlyWebAddresses)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(3);
    struct Case {
        const char* ini;
        bool opened;
    };
    // Only http and https addresses open, and the scheme is matched regardless of case; a file
    // URL, a bare program name and a missing HJ key all open nothing.
    const Case cases[] = {
        {"[Info]\nHJ=https://download.example.invalid/client\n", true},
        {"[Info]\nHJ=HTTP://download.example.invalid/client\n", true},
        {"[Info]\nHJ=file:///etc/passwd\n", false},
        {"[Info]\nHJ=calc.exe\n", false},
        {"[Info]\n", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        // The link target is read from info.ini in the program directory, so rewriting the file
        // before each selection changes it.
        w.app.Write("info.ini", c.ini);
        const std::size_t before = services.ShellOpens().size();
        // Returning to item 0 first means every pass selects the link item from the welcome page;
        // the link opens through the shell and does not replace that page.
        main.SelectTreeItem(0);
        main.SelectTreeItem(24);
        EXPECT_EQ(services.ShellOpens().size(), before + (c.opened ? 1 : 0));
        EXPECT_NE(Current<CGLWelcomeDlg>(), nullptr);   // the link keeps the page
    }
}

TEST_F(ManagePages, SignUpGatesFollowTheSession)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(1);
    // Three prompts are armed, one for each signed business: gold, fund and wealth management each
    // raise their already-signed message and leave no page; the fund prompt's text is not checked.
    prompts.Answer(services, 3);
    main.ShowChildDlg(11, "黄金签约");   // gold is signed
    main.ShowChildDlg(12, "基金签约");
    main.ShowChildDlg(14, "理财签约");
    EXPECT_EQ(main.GetCurrentPage(), nullptr);   // the prompts leave no page
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("黄金已经签约！如果想解约，请到柜台办理解约手续。"));
    EXPECT_EQ(Utf8(prompts.prompts[2].text), Utf8("理财已经签约！如果想解约，请到柜台办理解约手续。"));

    // The gates read the global session directly, so editing it here changes their answers without
    // a new login.
    sessionInfo.goldSignUp.isSigned = false;
    sessionInfo.riskLevel = "2";
    // With gold unsigned and a risk level present, the gate asks a question; answering it with
    // cancel leaves no page.
    prompts.Answer(services, 1, IDCANCEL);
    main.ShowChildDlg(11, "黄金签约");
    EXPECT_EQ(main.GetCurrentPage(), nullptr);
    // The question, then the gold page's level query, which finds no gold
    // handler in this program.
    prompts.Answer(services, 2, IDOK);
    main.ShowChildDlg(11, "黄金签约");
    EXPECT_NE(main.GetCurrentPage(), nullptr);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("E012 : 连接服务器失败！"));
    // An empty risk level is refused before the sign-up question, so only one prompt is armed.
    sessionInfo.riskLevel.clear();
    prompts.Answer(services, 1);
    main.ShowChildDlg(11, "黄金签约");
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("你没有做风险评估，请先做风险评估后再签约！"));

    // With no custody accounts, the termination item reports that nothing is signed, and the gate
    // posts a message to open the custody sign-up item.
    sessionInfo.custodyAccounts.clear();
    prompts.Answer(services, 1);
    main.ShowChildDlg(17, "存管解约");
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("你当前存管没有签约"));
    // The posted 0x401 selects the custody sign-up item; its page asks for
    // the firms on the custody handler, which this program lacks.
    prompts.prompts.clear();
    // Pump delivers that posted message; the custody page opens and raises two prompts, the
    // connection error and then the failure to get firm codes.
    prompts.Answer(services, 2);
    shellwin::Pump();
    EXPECT_NE(Current<CGLCGQYDlg>(), nullptr);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"C009 : 连接服务器失败！", "获取券商代码失败"}));
}

TEST_F(ManagePages, BalancesOfEachBusinessAndFirm)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    shellwin::Click(&main, CMainBaseDlg::IDC_QUICK1);
    CGLJSZHHYECHXDlg* balance = Current<CGLJSZHHYECHXDlg>();
    ASSERT_NE(balance, nullptr);

    prompts.Answer(services, 1);
    shellwin::Click(balance, IDC_GL_QUERY);
    EXPECT_EQ(Utf8(prompts.prompts.at(0).text), Utf8("业务类别选择不能为空"));

    // The combo lists four businesses; indexes 0 to 2 take an account from the session, and index
    // 3 (custody) shows a firm list as well.
    auto* combo = static_cast<CComboBox*>(balance->GetDlgItem(IDC_GL_BUSINESS));
    ASSERT_EQ(combo->GetCount(), 4);
    // SetCurSel does not send CBN_SELCHANGE, so the notification is sent by hand to make the page
    // react as it would to a user's choice.
    auto choose = [&](CComboBox* box, int index) {
        box->SetCurSel(index);
        balance->SendMessage(WM_COMMAND, MAKEWPARAM(box->GetDlgCtrlID(), CBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    };
    // Each grid row is joined from its first three columns with single spaces, for example
    // "88000.00 人民币 钞".
    auto rows = [&] {
        std::vector<std::string> out;
        CGuiGridCtrl& grid = balance->GetGrid();
        for (int r = 0; r < grid.GetItemCount(); ++r)
            out.push_back(std::string(grid.GetItemText(r, 0).GetString()) + " " +
                          grid.GetItemText(r, 1).GetString() + " " + grid.GetItemText(r, 2).GetString());
        return out;
    };
    // gold and wealth management settle on the customer's card, the fund
    // business on a card of its own (the fund account)
    const std::vector<std::string> cardRows{"123456.78 人民币 钞", "2500.50 美元 汇"};
    const std::vector<std::string> fundRows{"50000.00 人民币 钞", "1200.00 人民币 汇"};
    const struct {
        const char* masked;
        const std::vector<std::string>* rows;
    } businesses[] = {{"6222***********3445", &cardRows}, {"6222***********7665", &fundRows},
                      {"6222***********3445", &cardRows}};
    // Each non-custody business hides the firm list, shows its own masked account, asks for the
    // trading password and fills the grid with that account's balances.
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b);
        choose(combo, b);
        EXPECT_FALSE(balance->GetDlgItem(IDC_GL_FIRM)->IsWindowVisible());
        EXPECT_EQ(shellwin::Text(balance, IDC_GL_ACCOUNT), businesses[b].masked);
        ExpectTradingPassword();
        shellwin::Click(balance, IDC_GL_QUERY);
        EXPECT_EQ(rows(), *businesses[b].rows);
        const std::string body = LastRequestBody("D002");
        // For these businesses, the 30-character field at offset 232 of the D002 body is all
        // spaces, and offset 262 carries "RMB".
        EXPECT_EQ(body.substr(232, 30), std::string(30, ' '));
        EXPECT_EQ(body.substr(262, 3), "RMB");
    }

    // Choosing custody fills the firm list in the order of the session's custody accounts and
    // preselects the first.
    choose(combo, 3);   // custody: the firms in list order
    auto* firms = static_cast<CComboBox*>(balance->GetDlgItem(IDC_GL_FIRM));
    EXPECT_TRUE(firms->IsWindowVisible());
    ASSERT_EQ(firms->GetCount(), 2);
    EXPECT_EQ(firms->GetCurSel(), 0);
    ExpectTradingPassword();
    shellwin::Click(balance, IDC_GL_QUERY);
    EXPECT_EQ(rows(), (std::vector<std::string>{"88000.00 人民币 钞"}));
    // The first firm's query puts a 20-character value in the 30-character field, padded with ten
    // spaces.
    EXPECT_EQ(LastRequestBody("D002").substr(232, 30), "F0000001880000000001          ");

    choose(firms, 1);
    ExpectTradingPassword();
    shellwin::Click(balance, IDC_GL_QUERY);
    EXPECT_EQ(rows(), (std::vector<std::string>{"66000.00 人民币 钞", "1200.00 港币 汇"}));

    // A fund account too long for its place is refused before the trading
    // password is asked for: no window, nothing sent.
    sessionInfo.custodyAccounts[1].FundAccount = std::string(23, '8');
    const std::size_t sent = w.sim.Route(ERoute::B6C).Requests().size();
    const std::size_t modals = services.Modals().size();
    prompts.Answer(services, 1);
    shellwin::Click(balance, IDC_GL_QUERY);
    for (std::size_t m = modals; m < services.Modals().size(); ++m)
        EXPECT_NE(services.Modals()[m].templateId, static_cast<UINT>(CGLJYMMYZHDlg::IDD));
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("券商代码或资金账号超长，无法查询"));
    EXPECT_EQ(w.sim.Route(ERoute::B6C).Requests().size(), sent);
    // The refused query also empties the grid that held the previous firm's rows.
    EXPECT_TRUE(rows().empty());

    // The trading-password window cancelled: nothing is asked.
    services.ScriptModal(CGLJYMMYZHDlg::IDD, IDCANCEL);
    choose(combo, 0);
    shellwin::Click(balance, IDC_GL_QUERY);
    EXPECT_TRUE(rows().empty());
}

TEST_F(ManagePages, PasswordChangesCheckThenTakeEffectForTheNextLogin)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(3);
    CGLMMXGDlg* pw = Current<CGLMMXGDlg>();
    ASSERT_NE(pw, nullptr);
    // Each field is cleared first because TypeInto adds keystrokes to the text already present, as
    // the mobile test relies on when it types "2" after ten digits.
    auto fill = [&](const char* o, const char* n, const char* c) {
        for (int id : {IDC_GL_OLD_PASSWORD, IDC_GL_NEW_PASSWORD, IDC_GL_CONFIRM_PASSWORD})
            pw->SetDlgItemText(id, "");
        shellwin::TypeInto(pw, IDC_GL_OLD_PASSWORD, o);
        shellwin::TypeInto(pw, IDC_GL_NEW_PASSWORD, n);
        shellwin::TypeInto(pw, IDC_GL_CONFIRM_PASSWORD, c);
    };
    struct Case {
        const char *o, *n, *c, *message;
    };
    const Case refusals[] = {
        {"12345", "abcdef", "abcdef", "原密码长度应在6-10位！"},
        {"123456", "abc", "abc", "新密码长度应在6-10位！"},
        {"123456", "abcdef", "abcdeg", "两次输入的密码不一致"},
        {"123456", "123456", "123456", "新密码不能和旧密码相同"},
    };
    // The request count is taken before the refusals, to prove that all four are decided on the
    // page without sending.
    const std::size_t sent = w.sim.Route(ERoute::B6C).Requests().size();
    for (const Case& c : refusals) {
        fill(c.o, c.n, c.c);
        prompts.Answer(services, 1);
        shellwin::Click(pw, IDC_GL_CHANGE_LOGIN);
        EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8(c.message));
        EXPECT_EQ(shellwin::Text(pw, IDC_GL_OLD_PASSWORD), c.o);   // kept for correcting
    }
    EXPECT_EQ(w.sim.Route(ERoute::B6C).Requests().size(), sent);

    // A wrong old password is refused by the bank; the entries stay as typed.
    fill("999999", "abc123", "abc123");
    // Two prompts: the confirmation question, then the bank's refusal.
    prompts.Answer(services, 2);
    shellwin::Click(pw, IDC_GL_CHANGE_LOGIN);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("原密码错误"));
    EXPECT_EQ(shellwin::Text(pw, IDC_GL_OLD_PASSWORD), "999999");
    EXPECT_EQ(shellwin::Text(pw, IDC_GL_NEW_PASSWORD), "abc123");
    EXPECT_EQ(shellwin::Text(pw, IDC_GL_CONFIRM_PASSWORD), "abc123");
    // So does a request that cannot be sent.
    w.sim.Route(ERoute::B6C).SetRefuse(true);
    prompts.Answer(services, 2);
    shellwin::Click(pw, IDC_GL_CHANGE_LOGIN);
    w.sim.Route(ERoute::B6C).SetRefuse(false);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("D020 : 连接服务器失败！"));
    EXPECT_EQ(shellwin::Text(pw, IDC_GL_OLD_PASSWORD), "999999");

    // Cancel at the question: nothing sent.
    fill("123456", "abc123", "abc123");
    // Cancelling the confirmation is the only prompt; the request count is compared to show
    // nothing left the page.
    prompts.Answer(services, 1, IDCANCEL);
    const std::size_t beforeCancel = w.sim.Route(ERoute::B6C).Requests().size();
    shellwin::Click(pw, IDC_GL_CHANGE_LOGIN);
    EXPECT_EQ(w.sim.Route(ERoute::B6C).Requests().size(), beforeCancel);

    fill("123456", "abc123", "abc123");
    prompts.Answer(services, 2);
    shellwin::Click(pw, IDC_GL_CHANGE_LOGIN);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("修改密码成功"));
    // A successful login-password change updates the session digest in place, and the new-password
    // entry is emptied.
    EXPECT_EQ(sessionInfo.loginPasswordDigest, DigestPassword("abc123"));   // what the unlock compares
    EXPECT_EQ(shellwin::Text(pw, IDC_GL_NEW_PASSWORD), "");

    fill("654321", "trade9", "trade9");
    prompts.Answer(services, 2);
    shellwin::Click(pw, IDC_GL_CHANGE_TRADING);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("修改密码成功"));
    // The last D020 body, from the trading-password change, carries "1" at offset 210.
    EXPECT_EQ(LastRequestBody("D020").substr(210, 1), "1");

    // One prompt is armed for the login with the old password, which the front end now refuses.
    host.DestroyWindow();   // the page goes; the next login checks the new passwords
    prompts.Answer(services, 1);
    EXPECT_NE(LogIn("demo01", "123456"), 0);
    EXPECT_EQ(LogIn("demo01", "abc123"), 0);
    // The handler is the one created by the last LogIn, so the check goes through a fresh login's
    // connection.
    EXPECT_EQ(VerifyTradingPassword(handler.get(), "trade9"), ETradingPasswordResult::Accepted);
}

TEST_F(ManagePages, KeyboardBelongsToThePasswordPage)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(3);
    CGLMMXGDlg* pw = Current<CGLMMXGDlg>();
    ASSERT_NE(pw, nullptr);
    // The keyboard opened from the old-password field is the page's own, and it is the one open
    // keyboard.
    shellwin::Click(pw, IDC_GL_OLD_KEYBOARD);
    ASSERT_TRUE(CKeyBoard::IsOpen());
    EXPECT_EQ(pw->GetKeyBoard(), CKeyBoard::GetOpen());
    // A second keyboard button on the page does not switch fields; it closes the open keyboard and
    // clears the page's pointer.
    shellwin::Click(pw, IDC_GL_NEW_KEYBOARD);   // any press closes the open one
    EXPECT_FALSE(CKeyBoard::IsOpen());
    EXPECT_EQ(pw->GetKeyBoard(), nullptr);

    // Another window's keyboard: a press closes it without touching ours.
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 20), &host, 4242));
    // A keyboard opened for an edit outside the page is still closed by the page's button, and the
    // page opens none of its own.
    CKeyBoard::Toggle(&other);
    ASSERT_TRUE(CKeyBoard::IsOpen());
    shellwin::Click(pw, IDC_GL_CONFIRM_KEYBOARD);
    EXPECT_FALSE(CKeyBoard::IsOpen());

    shellwin::Click(pw, IDC_GL_OLD_KEYBOARD);
    ASSERT_TRUE(CKeyBoard::IsOpen());
    // Leaving the password page destroys it; Pump lets that teardown finish before the check.
    main.SelectTreeItem(0);   // the page goes and takes its keyboard along
    shellwin::Pump();
    EXPECT_FALSE(CKeyBoard::IsOpen());
}

TEST_F(ManagePages, QuestionnaireFilledScrolledAndSubmittedOpensTheResultAndTheGates)
{
    // With the simulator's stored level emptied, the login leaves the session without a risk
    // level, so the fund gate returns a message.
    w.sim.Manage()->Set("customer.001", "risk_level", "");
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    EXPECT_EQ(sessionInfo.riskLevel, "");
    EXPECT_FALSE(CQuorinClientDlg::GateMessage(CMainBaseDlg::kFund, sessionInfo).empty());

    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(21);
    ASSERT_NE(Current<CGLKHFXPGDlg>(), nullptr);
    EXPECT_EQ(Utf8(Current<CGLKHFXPGDlg>()->GetRatingText().GetString()),
              Utf8("你尚没有做过风险评估！请点击下面的按钮进行评估。"));
    // The button switches pages through a message, so Pump is needed before the questionnaire is
    // current.
    shellwin::Click(Current<CGLKHFXPGDlg>(), IDC_GL_SUBMIT);   // 重新评估
    shellwin::Pump();
    CGLFXPGDlg* q = Current<CGLFXPGDlg>();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Utf8(shellwin::Text(q, IDC_GL_CUSTOMER_NAME)), Utf8("客户姓名：张三"));
    EXPECT_EQ(Utf8(shellwin::Text(q, IDC_GL_ASSESS_DATE)), Utf8("评估日期：2026-01-05"));

    // Nine answers: the tenth question is missing.
    for (int g = 0; g < 9; ++g)
        shellwin::Click(q, ManageForms::kQuestionGroups[g].first + 2);
    const std::size_t sent = w.sim.Route(ERoute::B6C).Requests().size();
    prompts.Answer(services, 1);
    shellwin::Click(q, IDC_GL_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("请回答完所有的问题"));
    EXPECT_EQ(w.sim.Route(ERoute::B6C).Requests().size(), sent);

    // Scroll to the bottom (the submit button) and back.
    CRect before;
    q->GetDlgItem(IDC_GL_HEADING)->GetWindowRect(&before);
    // Scrolling to the bottom sets the position to kScrollRangeMax; scrolling back to the top
    // restores the heading's screen rectangle exactly.
    q->SendMessage(WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(q->GetScrollPos(SB_VERT), CGLFXPGDlg::kScrollRangeMax);
    // The tenth group is answered with its second button while the view is scrolled to the bottom.
    shellwin::Click(q, ManageForms::kQuestionGroups[9].first + 1);
    q->SendMessage(WM_VSCROLL, SB_TOP, 0);
    CRect after;
    q->GetDlgItem(IDC_GL_HEADING)->GetWindowRect(&after);
    EXPECT_EQ(after, before);
    shellwin::WriteArtifact(q, "manage_questionnaire");

    // Cancel at the question keeps the choices and sends nothing.
    prompts.Answer(services, 1, IDCANCEL);
    shellwin::Click(q, IDC_GL_SUBMIT);
    EXPECT_EQ(w.sim.Route(ERoute::B6C).Requests().size(), sent);
    EXPECT_EQ(q->GetCheckedRadioButton(1328, 1332), 1329);

    prompts.Answer(services, 1);
    shellwin::Click(q, IDC_GL_SUBMIT);
    // The answers go as letters joined by commas: the third button gives C and the second gives B,
    // so nine Cs and one B make 19 characters, padded with one space to 20.
    EXPECT_EQ(LastRequestBody("D006").substr(302, 20), "C,C,C,C,C,C,C,C,C,B ");
    EXPECT_EQ(sessionInfo.riskLevel, "4");   // 29 points
    // The new level is written into the session at once, so the fund gate that refused before the
    // submit now passes.
    EXPECT_TRUE(CQuorinClientDlg::GateMessage(CMainBaseDlg::kFund, sessionInfo).empty());
    shellwin::Pump();   // the posted result message replaces the questionnaire
    CGLKHFXPGDlg* result = Current<CGLKHFXPGDlg>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(Utf8(result->GetRatingText().GetString()), Utf8("您的风险承受度评级为：积极型"));
    shellwin::WriteArtifact(result, "manage_risk_result");
}

TEST_F(ManagePages, ExpiredAssessmentWarnsBeforeTheResult)
{
    // Expiry is set to the assessment date shown by the simulated clock, so item 21 opens without
    // a warning on that day.
    w.sim.Manage()->Set("customer.001", "risk_expiry", "20260105");
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(21);   // valid on its expiry day
    EXPECT_TRUE(prompts.prompts.empty());
    // Advancing the clock a day passes the expiry; reselecting item 21 from item 0 reopens the
    // result, which warns exactly once and still shows the stored rating.
    services.Advance(std::chrono::hours(24));
    prompts.Answer(services, 1);
    main.SelectTreeItem(0);
    main.SelectTreeItem(21);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("您的风险评估有效期已到，请重新评估！"));
    EXPECT_EQ(Utf8(Current<CGLKHFXPGDlg>()->GetRatingText().GetString()), Utf8("您的风险承受度评级为：稳健型"));
}

TEST_F(ManagePages, CustomerInformationChangeShowsAtTheNextLogin)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(1);
    CGLKHXXBGDlg* info = Current<CGLKHXXBGDlg>();
    ASSERT_NE(info, nullptr);
    info->ShowContactFields(true);
    info->SetDlgItemText(IDC_GL_ADDRESS, "");
    // The address is replaced, while the mobile gets only ten digits and is refused with a single
    // prompt before any trading password is asked for.
    shellwin::TypeInto(info, IDC_GL_ADDRESS, "Room 5");
    info->SetDlgItemText(IDC_GL_MOBILE, "");
    shellwin::TypeInto(info, IDC_GL_MOBILE, "1590000111");
    prompts.Answer(services, 1);
    shellwin::Click(info, IDC_GL_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("手机号码长度必须11位！"));

    // Typing "2" after the kept ten digits makes "15900001112", eleven digits, which passes; the
    // confirmation and the success message are the two prompts.
    shellwin::TypeInto(info, IDC_GL_MOBILE, "2");
    prompts.Answer(services, 2);
    ExpectTradingPassword();
    shellwin::Click(info, IDC_GL_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("客户信息修改成功"));
    EXPECT_EQ(sessionInfo.address, "Room 5");

    host.DestroyWindow();
    // The new login reads both values back from the front end, showing that the change was stored
    // there and not only in the session.
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    EXPECT_EQ(sessionInfo.address, "Room 5");
    EXPECT_EQ(sessionInfo.mobile, "15900001112");
}

TEST_F(ManagePages, CustomerWithoutGoldKeepsTheMobile)
{
    // demo02 has no gold sign-up, so the mobile field stays hidden even with the contact fields
    // shown.
    ASSERT_EQ(LogIn("demo02", "123456"), 0);
    EXPECT_FALSE(sessionInfo.goldSignUp.isSigned);
    CGLMainDlg& main = OpenManagePage();
    main.SelectTreeItem(1);
    CGLKHXXBGDlg* info = Current<CGLKHXXBGDlg>();
    ASSERT_NE(info, nullptr);
    info->ShowContactFields(true);
    EXPECT_FALSE(info->GetDlgItem(IDC_GL_MOBILE)->IsWindowVisible());
    prompts.Answer(services, 2);
    ExpectTradingPassword();
    shellwin::Click(info, IDC_GL_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("客户信息修改成功"));
    // The submission still carries the customer's existing mobile, 11 characters at offset 320 of
    // the D004 body, and the session keeps it.
    EXPECT_EQ(LastRequestBody("D004").substr(320, 11), "13900139000");
    EXPECT_EQ(sessionInfo.mobile, "13900139000");
}

} // namespace

namespace {

TEST_F(ManagePages, RefusedOrUnsentRequestsKeepThePageAndTheSession)
{
    ASSERT_EQ(LogIn("demo01", "123456"), 0);
    CGLMainDlg& main = OpenManagePage();
    shellwin::Click(&main, CMainBaseDlg::IDC_QUICK3);
    CGLFXPGDlg* q = Current<CGLFXPGDlg>();
    ASSERT_NE(q, nullptr);
    // Each group gets its first button, so the questionnaire is complete and the submit reaches
    // the front end.
    for (const ManageForms::QuestionGroup& g : ManageForms::kQuestionGroups)
        shellwin::Click(q, g.first);

    // The simulator answers D006 with a refusal; the prompt shows the text after the separator,
    // and the page keeps its choices while the session keeps level "3".
    w.sim.Manage()->Set("customer.001", "answer.D006", "YY0070|问卷已过期");
    prompts.Answer(services, 2);
    shellwin::Click(q, IDC_GL_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("问卷已过期"));
    shellwin::Pump();
    EXPECT_EQ(Current<CGLFXPGDlg>(), q);   // the page and its choices stay
    EXPECT_EQ(q->GetCheckedRadioButton(1278, 1281), 1278);
    EXPECT_EQ(sessionInfo.riskLevel, "3");

    // A route that refuses to send gives a connection-error prompt, and the session level again
    // stays unchanged.
    w.sim.Route(ERoute::B6C).SetRefuse(true);
    prompts.Answer(services, 2);
    shellwin::Click(q, IDC_GL_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("D006 : 连接服务器失败！"));
    EXPECT_EQ(sessionInfo.riskLevel, "3");

    // The route is still refusing, so opening the result page fails its D008 query and leaves the
    // rating text empty; SetUp's knob reset undoes the refusal for the next test.
    prompts.Answer(services, 1);
    main.SelectTreeItem(21);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("D008 : 连接服务器失败！"));
    EXPECT_TRUE(Current<CGLKHFXPGDlg>()->GetRatingText().IsEmpty());
}

} // namespace
