// The program's windows against the simulated front end: the whole login
// through the real login window (typing, the on-screen keyboard, Enter),
// then the main window with the buttons the customer's sign-ups allow, and
// the trading-password window -- every modal window driven through the
// services double.
#include "CGLJYMMYZHDlg.h"
#include "CGLLoginDlg.h"
#include "CKeyBoard.h"
#include "CMainBaseDlg.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "GLTranHandler.h"
#include "SessionInfo.h"
#include "SettingsFiles.h"
#include "ShellBusinesses.h"
#include "ProgramLogin.h"
#include "ProgramWorld.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/FrontSim.h"

#include "BankHead.h"

#include <functional>
#include <memory>

namespace {

using frontsim::ERoute;
using shellwin::Utf8;

// One front end, one application object (with its communication handler)
// and one application folder for the whole program, as the client runs them.
struct World : ProgramWorld {
    // Built once for the whole test program by the global environment below, so every test shares
    // this front end, application object and folder; the front end is started before the program,
    // which is handed this world's businesses.
    World()
    {
        StartFrontEnd();
        StartProgram(&businesses);
    }
};

using WorldEnvironment = ProgramEnvironment<World>;
// Google Test takes ownership of the environment; the pointer is kept only so that the
// registration runs during static initialisation, before any test.
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

class Program : public ::testing::Test {
protected:
    // The world is shared, so each test first restores the simulator's switches and a default
    // configuration that an earlier test may have changed, then gets a fresh login handler in
    // place of the previous one.
    void SetUp() override
    {
        w.sim.ResetKnobs();
        w.sim.SetFirstLoginAddressDown(false);
        WriteConfig({});
        handler = FreshLogin(*w.client, w.businesses);
    }
    // The on-screen keyboard is closed even when a test failed with it open, so the next test does
    // not find one already up.
    void TearDown() override { CKeyBoard::Close(); }

    // Writes the simulator's configuration into the application folder, each override replacing
    // one key, for example LOGIN.bank_no set to 0002; a failed write stops only this helper, and
    // the calling test goes on.
    void WriteConfig(const std::map<std::string, std::string>& overrides)
    {
        ASSERT_EQ(w.sim.WriteConfig(w.app.Path() + "/", overrides), 0);
    }

    // Types the entries of the login window; the password through the
    // on-screen keyboard when asked.
    static void Fill(CDialog& d, const std::string& user, const std::string& password, bool onScreen,
                     bool rightCaptcha = true)
    {
        // All three entries are emptied first so that new text is not typed onto text left by an
        // earlier attempt.
        auto& login = static_cast<CGLLoginDlg&>(d);
        d.SetDlgItemText(IDC_LOGIN_USER, "");
        d.SetDlgItemText(IDC_LOGIN_PASSWORD, "");
        d.SetDlgItemText(IDC_LOGIN_CAPTCHA, "");
        shellwin::TypeInto(&d, IDC_LOGIN_USER, user);
        if (onScreen) {
            // The first click opens the keyboard; the password is then entered one key at a time
            // by caption, and the second click closes it again.
            shellwin::Click(&d, IDC_LOGIN_KEYBOARD);
            CKeyBoard* kb = CKeyBoard::GetOpen();
            // A failure here returns from Fill only, leaving the captcha empty.
            ASSERT_NE(kb, nullptr);
            for (char c : password)
                PressKey(kb, c);
            shellwin::Click(&d, IDC_LOGIN_KEYBOARD);   // the second press closes it
            EXPECT_FALSE(CKeyBoard::IsOpen());
        } else {
            shellwin::TypeInto(&d, IDC_LOGIN_PASSWORD, password);
        }
        // The right captcha is read back from the window itself; the fixed wrong text stands for
        // any mismatch.
        shellwin::TypeInto(&d, IDC_LOGIN_CAPTCHA, rightCaptcha ? login.GetCaptchaText().GetString() : "!!!!");
    }
    static void PressKey(CKeyBoard* kb, char ch)
    {
        // Walks every key from the first digit to the last letter and clicks the one whose caption
        // is exactly the wanted character, so only characters with such a key can be typed; for
        // '5' it clicks the key captioned 5.
        for (UINT id = CKeyBoard::IDC_KEY_FIRST_DIGIT; id <= CKeyBoard::IDC_KEY_LAST_LETTER; ++id) {
            CString c;
            kb->GetDlgItemText(int(id), c);
            if (c.GetLength() == 1 && c.GetAt(0) == ch) {
                kb->GetDlgItem(int(id))->SendMessage(BM_CLICK);
                return;
            }
        }
        ADD_FAILURE() << "no key " << ch;
    }

    // Runs the program's windows: `login` drives the login window (it ends
    // with the exit button unless the login closed it); `main` looks at the
    // main window, which is then closed.
    INT_PTR RunProgram(std::function<void(CDialog&)> login, std::function<void(CQuorinClientDlg&)> main = nullptr)
    {
        // The login script returns IDCANCEL whatever happens; when the login did not succeed it
        // also presses the exit button, so the program leaves its window loop instead of waiting
        // on the login window.
        services.ScriptModal(CGLLoginDlg::IDD, [this, login](const mfc::ModalInfo& info) -> INT_PTR {
            login(*info.dialog);
            if (!handler->IsLoggedIn())
                shellwin::Click(info.dialog, IDCANCEL);
            return IDCANCEL;
        });
        // Without a main callback the main window is not scripted, which the tests use where the
        // login never gets that far.
        if (main)
            services.ScriptModal(CQuorinClientDlg::IDD, [main](const mfc::ModalInfo& info) -> INT_PTR {
                main(*static_cast<CQuorinClientDlg*>(info.dialog));
                return IDCANCEL;
            });
        // The program's own result from its windows, checked by the refused-login cases.
        return w.client->RunWindows();
    }

    // Counts the requests that reached the login route, which tells whether a login was sent at
    // all.
    std::size_t LoginRequests() { return w.sim.Route(ERoute::B1C).Requests().size(); }

    World& w = *WorldEnvironment::Get();
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    // Replaced on every SetUp and owned by the fixture.
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
};

TEST_F(Program, DemoCustomerLogsInWithTheOnScreenKeyboardAndSeesEveryBusiness)
{
    bool mainShown = false;
    // The comma operator runs Fill and then presses Enter in the captcha field, so the keyboard is
    // already closed when the login goes out.
    RunProgram([](CDialog& d) { Fill(d, "demo01", "123456", true), shellwin::PressEnter(d.GetDlgItem(IDC_LOGIN_CAPTCHA)); },
               [&](CQuorinClientDlg& main) {
                   mainShown = true;
                   // Buttons 0 to 4 all show for this customer; the main window starts on kManage
                   // and switches each time another business is opened.
                   for (int b = 0; b < 5; ++b)
                       EXPECT_TRUE(main.IsButtonShown(b)) << b;
                   EXPECT_EQ(main.GetCurrentBusiness(), CMainBaseDlg::kManage);
                   main.OpenBusiness(CMainBaseDlg::kFund);
                   EXPECT_EQ(main.GetCurrentBusiness(), CMainBaseDlg::kFund);
                   main.OpenBusiness(CMainBaseDlg::kCustody);
                   EXPECT_EQ(main.GetCurrentBusiness(), CMainBaseDlg::kCustody);
                   main.EndDialog(IDCANCEL);
               });
    EXPECT_TRUE(mainShown);
    // No prompt at all was shown during the whole run.
    EXPECT_TRUE(prompts.prompts.empty());
    EXPECT_EQ(sessionInfo.userId, "demo01");
    EXPECT_EQ(std::string(CSettingsFiles::UserId().GetString()), "demo01");
    EXPECT_TRUE(handler->IsLoggedIn());
}

TEST_F(Program, RefusedLoginsKeepTheWindowOpenWithTheirPrompts)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* user;
        const char* password;
        bool rightCaptcha;
        const char* prompt;
        // Whether the login request must reach the front end: the wrong captcha is refused before
        // anything is sent, and a refusing route records no request.
        bool sent;
    };
    const Case cases[] = {
        {"wrong password", [] {}, "demo01", "999999", true, "登录密码错误", true},
        {"wrong captcha", [] {}, "demo01", "123456", false, "验证码错误，请重新输入！", false},
        {"bank mismatch", [this] { WriteConfig({{"LOGIN.bank_no", "0002"}}); }, "demo01", "123456", true,
         "登录用户非法,请与银行联系!", true},
        {"both addresses down", [this] { w.sim.Route(ERoute::B1C).SetRefuse(true); }, "demo01", "123456", true,
         "连接服务器失败！", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh fixture state, which also undoes the previous case's
        // arrangement, such as the bank number override or the refusing route.
        SetUp();
        c.arrange();
        prompts.prompts.clear();
        prompts.Answer(services, 1);
        // LoginRequests then counts only this case's requests.
        w.sim.Route(ERoute::B1C).ClearRecords();
        CString captchaBefore;
        bool emptied = false;
        const INT_PTR result = RunProgram([&](CDialog& d) {
            Fill(d, c.user, c.password, false, c.rightCaptcha);
            // Taken after Fill so that the comparison below shows whether pressing Enter replaced
            // the captcha.
            captchaBefore = static_cast<CGLLoginDlg&>(d).GetCaptchaText();
            services.Advance(std::chrono::milliseconds(1));   // the captcha is seeded from the clock
            shellwin::PressEnter(d.GetDlgItem(IDC_LOGIN_PASSWORD));
            // Read right after Enter, before the script ends; it is checked only for cases whose
            // request was sent.
            emptied = shellwin::Text(&d, IDC_LOGIN_PASSWORD).empty() && shellwin::Text(&d, IDC_LOGIN_CAPTCHA).empty();
            EXPECT_NE(static_cast<CGLLoginDlg&>(d).GetCaptchaText(), captchaBefore);
        });
        EXPECT_EQ(result, IDCANCEL);
        // Exactly one prompt per case, shown with the error icon, and the handler stays logged
        // out.
        ASSERT_EQ(prompts.prompts.size(), 1u);
        EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8(c.prompt));
        EXPECT_EQ(prompts.prompts[0].icon, CPromptDlg::kIconError);
        EXPECT_EQ(LoginRequests() > 0, c.sent);
        if (c.sent) {
            EXPECT_TRUE(emptied);
        }
        EXPECT_FALSE(handler->IsLoggedIn());
    }
}

TEST_F(Program, SecondAddressAnswersWhenTheFirstIsDown)
{
    // The configuration is written again after the switch, so that it is written with the first
    // address down.
    w.sim.SetFirstLoginAddressDown(true);
    WriteConfig({});
    bool mainShown = false;
    RunProgram([](CDialog& d) { Fill(d, "demo01", "123456", false), shellwin::PressEnter(d.GetDlgItem(IDC_LOGIN_USER)); },
               [&](CQuorinClientDlg& main) {
                   mainShown = true;
                   main.EndDialog(IDCANCEL);
               });
    EXPECT_TRUE(mainShown);
    EXPECT_TRUE(prompts.prompts.empty());
    // The login went through the other address, and that address ends up in the session.
    EXPECT_EQ(sessionInfo.loginAddress, "127.0.0.1");
}

TEST_F(Program, LoggedInElsewhereEndsTheProgram)
{
    // One prompt is answered; after it the program exits with code 0, as the exit log shows.
    prompts.Answer(services, 1);
    RunProgram([](CDialog& d) { Fill(d, "demo03", "123456", false), shellwin::PressEnter(d.GetDlgItem(IDC_LOGIN_USER)); });
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("当前账号已在其他地方登录，您将被强制退出！"));
    EXPECT_EQ(services.Exits(), std::vector<int>{0});
}

TEST_F(Program, CustomerWithoutSignUpsIsRefusedAtEveryBusinessButton)
{
    // One answer for each of the four refused buttons; the current business stays kManage after
    // all four, and the prompts come in the order the buttons were pressed.
    prompts.Answer(services, 4);
    RunProgram([](CDialog& d) { Fill(d, "demo02", "123456", false), shellwin::PressEnter(d.GetDlgItem(IDC_LOGIN_USER)); },
               [&](CQuorinClientDlg& main) {
                   for (int b : {CMainBaseDlg::kGold, CMainBaseDlg::kFund, CMainBaseDlg::kWealth, CMainBaseDlg::kCustody})
                       main.OpenBusiness(b);
                   EXPECT_EQ(main.GetCurrentBusiness(), CMainBaseDlg::kManage);
                   main.EndDialog(IDCANCEL);
               });
    const std::vector<std::string> expected = {"黄金还没签约", "基金还没签约", "理财还没签约", "存管还没签约"};
    EXPECT_EQ(prompts.Texts(), expected);
}

TEST_F(Program, TradingPasswordWindowAcceptsOnlyWhatTheBankAccepts)
{
    std::string password = "123456";
    sessionInfo.bankNo = "0001";
    // Logs in directly through the handler on the login route's port, without the login window;
    // the bank number is set first.
    ASSERT_EQ(handler->Login("127.0.0.1", "demo01", password, std::to_string(w.sim.Route(ERoute::B1C).Port()), true), 0);

    prompts.Answer(services, 1);
    // The script's own IDCANCEL is not what DoModal returns: the accepted second password ends the
    // window with IDOK, which is checked below.
    services.ScriptModal(CGLJYMMYZHDlg::IDD, [](const mfc::ModalInfo& info) -> INT_PTR {
        shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, "111111");
        shellwin::PressEnter(info.dialog->GetDlgItem(IDC_TRADEPWD_EDIT));   // refused: stays open
        EXPECT_TRUE(::IsWindow(info.dialog->GetSafeHwnd()));
        // Emptied before the second password so that it is not typed after the first.
        info.dialog->SetDlgItemText(IDC_TRADEPWD_EDIT, "");
        shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, "654321");
        shellwin::PressEnter(info.dialog->GetDlgItem(IDC_TRADEPWD_EDIT));
        return IDCANCEL;
    });
    CGLJYMMYZHDlg dlg(nullptr, handler.get());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("交易密码错误"));
}

TEST_F(Program, TradingPasswordWindowNeverAcceptsAfterAnotherChannel)
{
    std::string password = "123456";
    sessionInfo.bankNo = "0001";
    // The same direct login, for a customer the front end treats as having traded through another
    // channel.
    ASSERT_EQ(handler->Login("127.0.0.1", "demo04", password, std::to_string(w.sim.Route(ERoute::B1C).Port()), true), 0);
    prompts.Answer(services, 1);
    services.ScriptModal(CGLJYMMYZHDlg::IDD, [](const mfc::ModalInfo& info) -> INT_PTR {
        shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, "654321");
        // Even the password the bank accepted for demo01 leaves the window open here; only Cancel
        // ends it, hence IDCANCEL from DoModal.
        shellwin::Click(info.dialog, IDOK);
        EXPECT_TRUE(::IsWindow(info.dialog->GetSafeHwnd()));
        shellwin::Click(info.dialog, IDCANCEL);
        return IDCANCEL;
    });
    CGLJYMMYZHDlg dlg(nullptr, handler.get());
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text),
              Utf8("你已通过其他渠道登录并进行过资金类交易，\n如要通过客户端进行资金类交易，请退出后重新登录，\n查询类可继续进行。"));
}

} // namespace
