// The wealth-management sign-up, the custody sign-up and its cancellation
// through the real management page against the simulated front end: the
// demo customer without sign-ups signs up, the next login sees it, and a
// cancellation takes it away again.  Prompts and the trading-password
// window are answered through the services double; the front end knows the
// managers OP000001 and OP000002.
#include "CGLCGJYDlg.h"
#include "CGLCGQYDlg.h"
#include "CGLJYMMYZHDlg.h"
#include "CGLLCQYDlg.h"
#include "CGLMainDlg.h"
#include "CGTranHandler.h"
#include "CMainBaseDlg.h"
#include "CReportDlg.h"
#include "ReceiptShots.h"
#include "CustodyAccounts.h"
#include "GLTranHandler.h"
#include "LCTranHandler.h"
#include "LoginFlow.h"
#include "ProgramWorld.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "SignUp2Resource.h"
#include "frontsim/FrontSim.h"

#include "BankHead.h"

#include <memory>
#include <utility>

namespace {

using frontsim::ERoute;
using shellwin::Utf8;

// The custody and wealth handlers are registered before the program starts with its business
// table.
struct World : ProgramWorld {
    World()
    {
        StartFrontEnd();
        businesses.handlers[CMainBaseDlg::kCustody] = &cgTranHandler;
        businesses.handlers[CMainBaseDlg::kWealth] = &lcTranHandler;
        StartProgram(&businesses);
    }
};

using WorldEnvironment = ProgramEnvironment<World>;
// Registered once for the run, so that gtest owns the environment and runs it around all tests.
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

class SignUpPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Knobs that an earlier test set on the simulator are reset.
        w.sim.ResetKnobs();
        // the sign-ups send on the businesses' handlers as the program set them up
        TheBusinesses().handlers[CMainBaseDlg::kWealth] = &lcTranHandler;
        TheBusinesses().handlers[CMainBaseDlg::kCustody] = &cgTranHandler;
        // The configuration is written again, and a 1000 by 700 popup host is made for the
        // management page.
        ASSERT_EQ(w.sim.WriteConfig(w.app.Path() + "/"), 0);
        ASSERT_TRUE(host.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 1000, 700), nullptr, 0));
        host.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The host goes first, and its child page window goes with it. The handler entries are
        // cleared because SetUp puts them back, and the management handler is freed with the
        // fixture.
        host.DestroyWindow();
        shellwin::Pump();
        TheBusinesses().management = nullptr;
        TheBusinesses().handlers[CMainBaseDlg::kWealth] = nullptr;
        TheBusinesses().handlers[CMainBaseDlg::kCustody] = nullptr;
    }

    // Each login starts from an empty session and a default bank head, and uses a new management
    // handler registered for the businesses.
    int LogIn(const std::string& user)
    {
        sessionInfo = SessionInfo();
        bankHeadTemplate = BankHead();
        handler = std::make_unique<GLTranHandler::CGLTranHandler>();
        handler->Init(&w.client->Comm());
        TheBusinesses().management = handler.get();
        std::string clear = "123456";
        const int result = LoginFlow::SubmitLogin(*handler, user, clear);
        // The manager number is written after SubmitLogin has filled the session, so every page
        // opened after a login finds it.
        sessionInfo.custField3 = "OP000001";   // the demo customers carry no manager number
        return result;
    }

    CGLMainDlg& OpenManagePage()
    {
        page = new CGLMainDlg();
        EXPECT_TRUE(page->Create(CGLMainDlg::IDD, &host));
        page->MoveWindow(0, 0, 1000, 700);
        page->ShowWindow(SW_SHOW);
        return *page;
    }

    // Returns the management page's current page as the requested type, or nullptr when none is
    // open or it is of another type.
    template <class Page>
    Page* Current()
    {
        return dynamic_cast<Page*>(page->GetCurrentPage());
    }

    // The trading-password window accepted without its own check (the shell's
    // tests drive that window; program_test_demo types the password).
    void AcceptTradingPassword() { services.ScriptModal(CGLJYMMYZHDlg::IDD, IDOK); }

    // Returns the body of the last request sent under that key, or an empty string when none was
    // sent.
    std::string LastRequestBody(const char* key)
    {
        std::string body;
        for (const frontsim::ShortRequest& rq : w.sim.Route(ERoute::B6C).Requests())
            if (rq.CommandKey() == key)
                body = rq.packet.GetBody();
        return body;
    }
    // The command key and body of the request sent just before the last one
    // of `key` (every bank-side business shares the route).
    std::pair<std::string, std::string> RequestBefore(const char* key)
    {
        // before always holds the request just seen, and each match copies it into found, so the
        // last match wins. For a route order of D021, C009, C001, RequestBefore("C001") gives
        // C009's key and body; a key that was the very first request gives two empty strings.
        std::pair<std::string, std::string> before, found;
        for (const frontsim::ShortRequest& rq : w.sim.Route(ERoute::B6C).Requests()) {
            if (rq.CommandKey() == key)
                found = before;
            before = {rq.CommandKey(), rq.packet.GetBody()};
        }
        return found;
    }
    // Counts how many requests of that key the route has recorded.
    std::size_t Sent(const char* key)
    {
        std::size_t n = 0;
        for (const frontsim::ShortRequest& rq : w.sim.Route(ERoute::B6C).Requests())
            n += rq.CommandKey() == key ? 1 : 0;
        return n;
    }

    // SetCurSel alone sends no notification, so CBN_SELCHANGE is sent by hand to let the page
    // react to the new choice.
    static void Choose(CWnd* dlg, int comboId, int index)
    {
        auto* box = static_cast<CComboBox*>(dlg->GetDlgItem(comboId));
        box->SetCurSel(index);
        dlg->SendMessage(WM_COMMAND, MAKEWPARAM(comboId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box->GetSafeHwnd()));
    }
    // The field is emptied before typing, so it holds only the typed text.
    static void Replace(CWnd* dlg, int id, const char* text)
    {
        dlg->SetDlgItemText(id, "");
        shellwin::TypeInto(dlg, id, text);
    }

    World& w = *WorldEnvironment::Get();
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
    CWnd host;
    CGLMainDlg* page = nullptr;
};

TEST_F(SignUpPages, WealthSignUpReachesTheSessionTheReceiptAndTheNextLogin)
{
    ASSERT_EQ(LogIn("demo02"), 0);
    ASSERT_FALSE(sessionInfo.wealthSignUp.isSigned);
    CGLMainDlg& main = OpenManagePage();
    main.ShowChildDlg(14, "理财签约");
    CGLLCQYDlg* lc = Current<CGLLCQYDlg>();
    ASSERT_NE(lc, nullptr);
    // The manager number set at login passes the opening check, so no prompt appears.
    EXPECT_TRUE(prompts.prompts.empty());
    EXPECT_EQ(Utf8(shellwin::Text(lc, SV_IDC_MANAGER_NAME)), Utf8("赵经理"));   // checked on opening
    EXPECT_EQ(shellwin::Text(lc, SV_IDC_BANK_ACCOUNT), "6222***********7889");
    EXPECT_EQ(shellwin::Text(lc, SV_IDC_ZIP), "200120");
    EXPECT_EQ(shellwin::Text(lc, SV_IDC_LC_PARTNER_BANK), "BR000001");   // the login answer head's
    EXPECT_FALSE(lc->GetDlgItem(SV_IDC_LC_KIND)->IsWindowVisible());
    shellwin::WriteArtifact(lc, "manage_wealth_signup");

    // A check refuses before anything is sent.
    const std::size_t before = Sent("B001");
    // Ten digits fail the mobile check, which prompts and sends no B001.
    Replace(lc, SV_IDC_MOBILE, "1390013900");
    prompts.Answer(services, 1);
    shellwin::Click(lc, SV_IDC_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("手机号码必须为11个字符！"));
    EXPECT_EQ(Sent("B001"), before);

    // The trading-password window cancelled: nothing is sent.
    Replace(lc, SV_IDC_MOBILE, "13900139000");
    // The cancelled password window ends the submit without a B001.
    services.ScriptModal(CGLJYMMYZHDlg::IDD, IDCANCEL);
    shellwin::Click(lc, SV_IDC_SUBMIT);
    EXPECT_EQ(Sent("B001"), before);

    // Delivery choice 2 goes out as the code at offset 585. The second manager replaces the first,
    // so that manager's branch becomes the sign-up's account.
    Choose(lc, SV_IDC_LC_DELIVERY, 2);
    Replace(lc, SV_IDC_MANAGER_NO, "OP000002");
    AcceptTradingPassword();
    shellwin::Click(lc, SV_IDC_SUBMIT);
    const std::string body = LastRequestBody("B001");
    // B001 is a fixed-width body of 998 characters.
    ASSERT_EQ(body.size(), 998u);
    EXPECT_EQ(body.substr(0, 6), "906001");
    EXPECT_EQ(body.substr(200, 10), "C000000002");
    EXPECT_EQ(body.substr(370, 9), "2PB000002");   // the login's two customer values
    EXPECT_EQ(body.substr(585, 2), "EM");
    EXPECT_EQ(body.substr(890, 10), "BR000001  ");   // the partner-bank number
    EXPECT_EQ(body.substr(803, 11), "13900139000");
    EXPECT_EQ(body.substr(922, 8), "OP000002");
    EXPECT_EQ(body.substr(966, 19), "6222020200556677889");

    EXPECT_TRUE(sessionInfo.wealthSignUp.isSigned);
    // The wealth number the bank gives back starts with LC.
    EXPECT_EQ(sessionInfo.wealthField10.substr(0, 2), "LC");
    EXPECT_EQ(sessionInfo.wealthSignUp.fields[0], "6222020200556677889");
    EXPECT_EQ(sessionInfo.wealthSignUp.Account(), "31010000000002");   // the last check's branch
    EXPECT_FALSE(lc->GetDlgItem(SV_IDC_SUBMIT)->IsWindowEnabled());
    ASSERT_NE(lc->Receipt(), nullptr);
    ExpectReceiptShot(lc->Receipt(), "wealth_signup");
    // The fifth receipt line is the partner-bank number taken from the login answer.
    const std::vector<ReportLine>& lines = lc->Receipt()->Lines();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(Utf8(lines[4].label.GetString()), Utf8("合作行机构号:"));
    EXPECT_EQ(lines[4].value.GetString(), std::string("BR000001"));
    // The single logged prompt is the mobile refusal from earlier, since the log has not been
    // cleared since then.
    EXPECT_EQ(prompts.prompts.size(), 1u);   // the receipt, no prompt

    // The gate now refuses a second sign-up page.
    prompts.Answer(services, 1);
    // The management page's gate now refuses, and no page opens.
    main.ShowChildDlg(14, "理财签约");
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("理财已经签约！如果想解约，请到柜台办理解约手续。"));
    EXPECT_EQ(main.GetCurrentPage(), nullptr);

    // The wealth number is saved before LogIn resets the session, then compared with the one the
    // bank returns at the next login.
    const std::string wealthNo = sessionInfo.wealthField10;
    ASSERT_EQ(LogIn("demo02"), 0);
    EXPECT_TRUE(sessionInfo.wealthSignUp.isSigned);
    EXPECT_EQ(sessionInfo.wealthField10, wealthNo);
}

TEST_F(SignUpPages, WealthSignUpFaultsLeaveTheSessionAlone)
{
    services.AllowUnusedAnswers();   // whether the focus change checks too is the platform's
    ASSERT_EQ(LogIn("demo02"), 0);
    CGLMainDlg& main = OpenManagePage();
    main.ShowChildDlg(14, "理财签约");
    CGLLCQYDlg* lc = Current<CGLLCQYDlg>();
    ASSERT_NE(lc, nullptr);

    // An unknown manager: only the check's own message; the name is emptied.
    Replace(lc, SV_IDC_MANAGER_NO, "BAD00001");
    // Three answers leave room for a check on the focus change as well as the one on submit.
    prompts.Answer(services, 3);
    shellwin::Click(lc, SV_IDC_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("客户经理号不存在，请核实！"));
    EXPECT_EQ(shellwin::Text(lc, SV_IDC_MANAGER_NAME), "");
    EXPECT_EQ(lc->BranchCode(), CString("11010000000001"));   // the opening check's stays
    // The refused check stops the submit before any B001 is sent.
    EXPECT_EQ(Sent("B001"), 0u);

    // Refused by the bank: the server's message; sent nowhere: the key.
    Replace(lc, SV_IDC_MANAGER_NO, "OP000002");
    // The manage state makes the bank answer B001 for this customer with that code and message.
    // The second case keeps that setting and adds a garbage fault, which turns the prompt into the
    // key with the connection failure.
    w.sim.Manage()->Set("customer.002", "answer.B001", "YY9001|暂停签约");
    const struct {
        bool garbage;
        const char* message;
    } cases[] = {{false, "暂停签约"}, {true, "B001 : 连接服务器失败！"}};
    for (const auto& c : cases) {
        if (c.garbage)
            w.sim.Handlers().SetScript("B001", [](const frontsim::ShortRequest&, frontsim::ShortAnswer& a) {
                a.fault.kind = frontsim::EFault::Garbage;
            });
        prompts.prompts.clear();
        prompts.Answer(services, 3);
        AcceptTradingPassword();
        shellwin::Click(lc, SV_IDC_SUBMIT);
        ASSERT_FALSE(prompts.prompts.empty());
        EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8(c.message));
        // In either case the session, the submit button and the receipt stay as they were.
        EXPECT_FALSE(sessionInfo.wealthSignUp.isSigned);
        EXPECT_TRUE(lc->GetDlgItem(SV_IDC_SUBMIT)->IsWindowEnabled());
        EXPECT_EQ(lc->Receipt(), nullptr);
    }
}

TEST_F(SignUpPages, CustodySignUpThenCancellationAcrossLogins)
{
    ASSERT_EQ(LogIn("demo02"), 0);
    // demo02 starts with no custody firm.
    ASSERT_EQ(CustodyAccounts::Count(), 0);
    CGLMainDlg& main = OpenManagePage();

    prompts.Answer(services, 1);
    // Cancelling while no firm is signed is refused, and no page opens.
    main.ShowChildDlg(17, "存管解约");
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("你当前存管没有签约"));
    EXPECT_EQ(main.GetCurrentPage(), nullptr);
    shellwin::Pump();   // the posted 0x401 selects the custody sign-up item
    EXPECT_NE(Current<CGLCGQYDlg>(), nullptr);

    // The sign-up page lists three firms, with none selected.
    main.ShowChildDlg(16, "存管签约");
    CGLCGQYDlg* cg = Current<CGLCGQYDlg>();
    ASSERT_NE(cg, nullptr);
    auto* firms = static_cast<CComboBox*>(cg->GetDlgItem(SV_IDC_FIRM));
    ASSERT_EQ(firms->GetCount(), 3);
    EXPECT_EQ(firms->GetCurSel(), -1);
    EXPECT_EQ(Utf8(shellwin::Text(cg, SV_IDC_CURRENCY)), Utf8("人民币"));
    EXPECT_EQ(Utf8(shellwin::Text(cg, SV_IDC_CUSTOMER_KIND)), Utf8("个人"));
    shellwin::WriteArtifact(cg, "manage_custody_signup");

    prompts.Answer(services, 1);
    // Submitting with no firm chosen is refused before any C001 is sent.
    shellwin::Click(cg, SV_IDC_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("券商名称选择不能为空"));
    EXPECT_EQ(Sent("C001"), 0u);

    // The third firm, its fund account and its fund password are entered, and the request carries
    // them at offsets 573, 581 and 603.
    Choose(cg, SV_IDC_FIRM, 2);
    shellwin::TypeInto(cg, SV_IDC_FUND_ACCOUNT, "8800000003");
    shellwin::TypeInto(cg, SV_IDC_CG_FUND_PASSWORD, "135790");
    prompts.prompts.clear();
    prompts.Answer(services, 1);
    AcceptTradingPassword();
    shellwin::Click(cg, SV_IDC_SUBMIT);
    const std::string body = LastRequestBody("C001");
    // C001 is a fixed-width body of 682 characters.
    ASSERT_EQ(body.size(), 682u);
    // No firm signed yet: a custody head keeps the account of the request
    // before it (the management requests' account).
    for (const char* key : {"C009", "C001"}) {
        // Each key's preceding request must have a key that starts with D.
        const auto [before, previousBody] = RequestBefore(key);
        EXPECT_EQ(before.substr(0, 1), "D") << key;
        EXPECT_EQ(LastRequestBody(key).substr(160, 8), previousBody.substr(160, 8)) << key << " after " << before;
    }
    // Those eight characters are the first eight of the session's branch number.
    EXPECT_EQ(body.substr(160, 8), SessionValues::BranchNo().substr(0, 8));
    EXPECT_EQ(body.substr(573, 8), "F0000003");
    EXPECT_EQ(body.substr(581, 10), "8800000003");
    EXPECT_EQ(body.substr(603, 6), "135790");
    EXPECT_EQ(body.substr(619, 3), "RMB");
    EXPECT_EQ(body.substr(624, 10), "CM000002  ");   // the login code
    // A single prompt sums up the new firm, showing the masked bank account.
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text),
              Utf8("签约成功！\n券商名称：棹川证券股份有限公司\n银行账号：6222***********7889\n证券资金台账号：8800000003\n"));
    // The local custody list now holds the firm with the branch and currency of the sign-up.
    ASSERT_EQ(CustodyAccounts::Count(), 1);
    const CustodyAccount signedFirm = *CustodyAccounts::At(0);
    EXPECT_EQ(signedFirm.FirmCode, "F0000003");
    EXPECT_EQ(signedFirm.FundAccount, "8800000003");
    EXPECT_EQ(signedFirm.HeadCode, "11010000000001");
    EXPECT_EQ(signedFirm.LinkCurrency, "RMB");

    // The same firm again is refused by the page itself.
    prompts.Answer(services, 1);
    // The page finds the firm already in the custody list and refuses, so the C001 count stays at
    // one.
    shellwin::Click(cg, SV_IDC_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("该券商【棹川证券股份有限公司】已经绑定，请重新选择券商!"));
    EXPECT_EQ(Sent("C001"), 1u);

    // The next login lists the firm; cancelling it empties the list there too.
    ASSERT_EQ(LogIn("demo02"), 0);
    // A fresh login rebuilds the custody list from the bank, and the management page opened before
    // it then opens the cancellation page for that firm.
    ASSERT_EQ(CustodyAccounts::Count(), 1);
    EXPECT_EQ(CustodyAccounts::At(0)->FirmCode, "F0000003");
    EXPECT_EQ(CustodyAccounts::At(0)->FundAccount, "8800000003");
    main.ShowChildDlg(17, "存管解约");
    CGLCGJYDlg* cx = Current<CGLCGJYDlg>();
    ASSERT_NE(cx, nullptr);
    EXPECT_EQ(shellwin::Text(cx, SV_IDC_FUND_ACCOUNT), "8800000003");
    EXPECT_EQ(shellwin::Text(cx, SV_IDC_BANK_ACCOUNT), "6222020200556677889");
    shellwin::WriteArtifact(cx, "manage_custody_cancel");

    prompts.prompts.clear();
    // Declining the confirmation question sends no C002.
    prompts.Answer(services, 1, IDCANCEL);   // the question declined
    shellwin::Click(cx, SV_IDC_SUBMIT);
    EXPECT_EQ(Sent("C002"), 0u);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text),
              Utf8("券商名称：棹川证券股份有限公司\n银行账号：6222020200556677889\n证券资金台账号：8800000003\n确定解约？\n"));

    prompts.Answer(services, 1);
    // Accepted this time, the C002 carries the firm code, the fund account and the currency.
    shellwin::Click(cx, SV_IDC_SUBMIT);
    const std::string cancel = LastRequestBody("C002");
    ASSERT_EQ(cancel.size(), 409u);
    EXPECT_EQ(cancel.substr(200, 8), "F0000003");
    EXPECT_EQ(cancel.substr(208, 10), "8800000003");
    EXPECT_EQ(cancel.substr(366, 3), "RMB");
    EXPECT_EQ(prompts.prompts.size(), 2u);   // the last firm goes without a prompt
    // The list is empty, and the page clears its fields.
    EXPECT_EQ(CustodyAccounts::Count(), 0);
    EXPECT_EQ(shellwin::Text(cx, SV_IDC_FUND_ACCOUNT), "");
    EXPECT_EQ(shellwin::Text(cx, SV_IDC_BANK_ACCOUNT), "");
    EXPECT_EQ(shellwin::Text(cx, SV_IDC_CURRENCY), "");

    prompts.Answer(services, 1);
    // With no firm left, the page refuses without sending anything.
    shellwin::Click(cx, SV_IDC_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("你当前没有签约，请签约后再解约！"));
    EXPECT_EQ(Sent("C002"), 1u);

    // At the next login the bank no longer lists the firm.
    ASSERT_EQ(LogIn("demo02"), 0);
    EXPECT_EQ(CustodyAccounts::Count(), 0);
}

TEST_F(SignUpPages, CancellationOfTheSecondFirmAndRefusals)
{
    ASSERT_EQ(LogIn("demo01"), 0);
    // demo01 starts with two firms, and choosing the second one shows its fund account.
    ASSERT_EQ(CustodyAccounts::Count(), 2);
    CGLMainDlg& main = OpenManagePage();
    main.ShowChildDlg(17, "存管解约");
    CGLCGJYDlg* cx = Current<CGLCGJYDlg>();
    ASSERT_NE(cx, nullptr);
    Choose(cx, SV_IDC_FIRM, 1);
    EXPECT_EQ(shellwin::Text(cx, SV_IDC_FUND_ACCOUNT), "880000000002");

    // Refused: the server's message, the list unchanged.
    w.sim.Manage()->Set("customer.001", "answer.C002", "YY9002|系统繁忙");
    // The manage state makes C002 answer this customer with a refusal. Two prompts appear, the
    // confirmation and then the server's message, and the list keeps both firms.
    prompts.Answer(services, 2);
    shellwin::Click(cx, SV_IDC_SUBMIT);
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("系统繁忙"));
    EXPECT_EQ(CustodyAccounts::Count(), 2);

    w.sim.Manage()->Set("customer.001", "answer.C002", "");
    // The refusal setting is emptied and the second firm chosen again before the next try.
    Choose(cx, SV_IDC_FIRM, 1);
    prompts.prompts.clear();
    prompts.Answer(services, 2);
    shellwin::Click(cx, SV_IDC_SUBMIT);
    EXPECT_EQ(LastRequestBody("C002").substr(200, 8), "F0000002");
    ASSERT_EQ(prompts.prompts.size(), 2u);
    // The first prompt is the confirmation and the second is the success message.
    EXPECT_EQ(Utf8(prompts.prompts[1].text), Utf8("解约成功！"));
    ASSERT_EQ(CustodyAccounts::Count(), 1);
    EXPECT_EQ(CustodyAccounts::At(0)->FirmCode, "F0000001");   // the second one went
    // The page falls back to the remaining firm's fund account.
    EXPECT_EQ(shellwin::Text(cx, SV_IDC_FUND_ACCOUNT), "880000000001");

    // The firm list refused: its message, then the page's own; no firms.
    w.sim.Manage()->Set("custody.signup.firms", "answer.C009", "YY9009|券商列表不可用");
    // The firm-list answer is refused through the C009 setting. Two prompts appear, the server's
    // message and then the page's own, and the firm list stays empty.
    prompts.prompts.clear();
    prompts.Answer(services, 2);
    main.ShowChildDlg(16, "存管签约");
    CGLCGQYDlg* cg = Current<CGLCGQYDlg>();
    ASSERT_NE(cg, nullptr);
    EXPECT_EQ(prompts.Texts(), (std::vector<std::string>{"券商列表不可用", "获取券商代码失败"}));
    EXPECT_EQ(static_cast<CComboBox*>(cg->GetDlgItem(SV_IDC_FIRM))->GetCount(), 0);
}

} // namespace
