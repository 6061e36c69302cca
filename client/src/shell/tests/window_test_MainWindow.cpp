// The main window: which business buttons show and where, the gates of each
// button, the pages under them, the screen lock with the unlock window, the
// exit question and the updater start -- driven through the services double
// (modal scripts, the test clock), never waiting on wall-clock time.
#include "CGLUnlockDlg.h"
#include "CMainBaseDlg.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "PasswordText.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellTestSupport.h"
#include "ShellWindowTestSupport.h"

#include "CMenu.h"
#include "CWinApp.h"

#include <array>
#include <functional>

namespace {

using shellwin::Utf8;
// These business numbers serve as indexes into the five-entry arrays below (shown, offsets, made),
// so they must lie in 0..4, in the order gold, fund, wealth, custody, management.
constexpr int kGold = CMainBaseDlg::kGold;
constexpr int kFund = CMainBaseDlg::kFund;
constexpr int kWealth = CMainBaseDlg::kWealth;
constexpr int kCustody = CMainBaseDlg::kCustody;
constexpr int kManage = CMainBaseDlg::kManage;
// GateMessage returns this text for fund and wealth when the session carries no risk level, and
// the refused-gates test expects it as a prompt.
const std::string kRisk = CQuorinClientDlg::kRiskPrompt;

// ---- header layout --------------------------------------------------------

TEST(MainWindowHeader, ButtonsAndSeparatorsFollowTheShownSet)
{
    // Each case pairs an enabled-business list and a window width with the expected x of every
    // button and separator, counted from the left edge.
    struct Case {
        const char* enabled;
        int width;
        std::array<int, 5> buttonX;   // gold, fund, wealth, custody, management
        std::array<int, 4> sepX;      // 1456..1459
    };
    // Each x is the width minus the button's offset, e.g. gold at 1280 - 504 = 776; a separator
    // sits one pixel left of its button, e.g. 1280 - 210 - 1 = 1069. In the last case, with width
    // 800, custody and wealth share 210 and fund and gold share 308, so gold = fund = 492 and
    // wealth = custody = 590.
    const Case cases[] = {
        // every business: offsets 504 406 308 210 (management 112)
        {"0601|0802|1101|1201|0001", 1280, {776, 874, 972, 1070, 1168}, {1167, 1069, 971, 873}},
        {"0601|0802|1101|1201|0001", 1024, {520, 618, 716, 814, 912}, {911, 813, 715, 617}},
        // management only: all offsets 112, the separators on top of each other
        {"0001", 1024, {912, 912, 912, 912, 912}, {911, 911, 911, 911}},
        // fund and custody: custody 210, wealth 210, fund 308, gold 308
        {"1201|0802", 800, {492, 492, 590, 590, 688}, {687, 589, 589, 491}},
    };
    // IsShown decides each of the five buttons from the list, and HeaderOffsets derives every
    // offset from those flags alone, so the width enters only in the subtraction below.
    for (const Case& c : cases) {
        std::array<bool, 5> shown{};
        for (int b = 0; b < 5; ++b)
            shown[static_cast<std::size_t>(b)] = CQuorinClientDlg::IsShown(b, c.enabled);
        const std::array<int, 5> offsets = CQuorinClientDlg::HeaderOffsets(shown);
        SCOPED_TRACE(std::string(c.enabled) + " w=" + std::to_string(c.width));
        // Only the four business buttons are compared, and only when shown; the listed x of a
        // hidden button is never checked.
        for (int b = 0; b < 4; ++b)
            if (shown[static_cast<std::size_t>(b)]) {
                EXPECT_EQ(c.width - offsets[static_cast<std::size_t>(b)], c.buttonX[static_cast<std::size_t>(b)]) << b;
            }
        // Management is checked against a fixed 112 from the right edge, without its offset or
        // shown flag.
        EXPECT_EQ(c.width - 112, c.buttonX[kManage]);
        // The separators run right to left: one pixel left of management (width - 113), then one
        // pixel left of custody, wealth and fund; a hidden button's separator therefore falls on
        // its neighbour's, as in the management-only case.
        const std::array<int, 4> sep = {c.width - 113, c.width - offsets[kCustody] - 1,
                                        c.width - offsets[kWealth] - 1, c.width - offsets[kFund] - 1};
        EXPECT_EQ(sep, c.sepX);
    }
}

// ---- gates ----------------------------------------------------------------

TEST(MainWindowGates, EachButtonBySignUpAndRiskState)
{
    // An empty expected message means the gate lets the button through.
    struct Case {
        int business;
        bool signedUp;
        const char* customerType;
        const char* risk;
        int custody;
        std::string expected;
    };
    // Fund passes a legal person ("00") without a risk level, but wealth does not; custody is
    // gated by the number of custody accounts rather than a sign-up flag, so two accounts pass
    // while unsigned.
    const Case cases[] = {
        {kGold, false, "01", "3", 0, "黄金还没签约"},
        {kGold, true, "01", "", 0, ""},
        {kFund, false, "01", "3", 0, "基金还没签约"},
        {kFund, true, "01", "", 0, kRisk},
        {kFund, true, "00", "", 0, ""},   // a legal person needs no assessment for funds
        {kFund, true, "01", "3", 0, ""},
        {kWealth, false, "01", "3", 0, "理财还没签约"},
        {kWealth, true, "00", "", 0, kRisk},
        {kWealth, true, "01", "3", 0, ""},
        {kCustody, false, "01", "3", 0, "存管还没签约"},
        {kCustody, false, "01", "3", 2, ""},
        {kManage, false, "01", "", 0, ""},
    };
    for (const Case& c : cases) {
        // A fresh SessionInfo per case keeps one case's accounts or flags out of the next; all
        // three sign-up flags follow the single signedUp field.
        SessionInfo s;
        s.customerType = c.customerType;
        s.riskLevel = c.risk;
        s.goldSignUp.isSigned = s.fundSignUp.isSigned = s.wealthSignUp.isSigned = c.signedUp;
        s.custodyAccounts.resize(static_cast<std::size_t>(c.custody));
        EXPECT_EQ(Utf8(CQuorinClientDlg::GateMessage(c.business, s)), Utf8(c.expected))
            << "business " << c.business << " signed " << c.signedUp << " type " << c.customerType << " risk '"
            << c.risk << "'";
    }
}

// ---- the window -----------------------------------------------------------

class CountingGold : public IGoldBusiness {
public:
    // Counts the window's login and channel calls; loginWorks and channelResult set what they
    // return, so a test can make either step fail.
    bool IsLoggedIn() const override { return loggedIn; }
    bool Login() override
    {
        ++logins;
        // A failed login leaves loggedIn false, so the next OpenBusiness of gold tries to log in
        // again.
        loggedIn = loginWorks;
        return loginWorks;
    }
    int OpenQuotationChannel() override
    {
        ++channels;
        return channelResult;
    }
    bool loggedIn = false;
    bool loginWorks = true;
    int channelResult = 0;
    int logins = 0;
    int channels = 0;
};

class MainWindow : public ::testing::Test {
protected:
    // The global sessionInfo and ScreenLockFlag are reset first, because each test changes them
    // and they outlive a test.
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        ScreenLockFlag = 0;
        sessionInfo = SessionInfo();
        sessionInfo.bankNo = "0001";
        sessionInfo.customerType = "01";
        sessionInfo.riskLevel = "3";
        // The lock tests advance the clock by 300000 ms in all to reach the lock, so the period is
        // in milliseconds.
        sessionInfo.lockPeriod = 300000;
        sessionInfo.goldSignUp.isSigned = true;
        sessionInfo.fundSignUp.isSigned = true;
        sessionInfo.wealthSignUp.isSigned = true;
        sessionInfo.custodyAccounts.resize(1);
        std::string password = "abc123";
        // Only this digest lets the unlock window accept the typed "abc123".
        sessionInfo.loginPasswordDigest = DigestPassword(password);
        businesses.gold = &gold;
        // Counts each page the window asks for per business, then builds it with the defaults that
        // FillStandIns fills, so tests can check that a page is made once or not at all.
        businesses.makePage = [this](int business) -> CDialog* {
            ++made[business];
            ShellBusinesses defaults;
            FillStandIns(defaults);
            return defaults.makePage(business);
        };
    }
    // A test that ends mid-lock must not leave the flag set for the next.
    void TearDown() override { ScreenLockFlag = 0; }

    // Runs the main window modally; `body` drives it, then the window is
    // closed through the exit question answered OK (unless body ended it).
    INT_PTR Run(std::function<void(CQuorinClientDlg&)> body)
    {
        // The script runs inside the main window's modal loop; main is kept so that other modal
        // scripts (unlock, prompt) can look at the window.
        services.ScriptModal(CQuorinClientDlg::IDD, [this, body](const mfc::ModalInfo& info) -> INT_PTR {
            auto* dlg = dynamic_cast<CQuorinClientDlg*>(info.dialog);
            EXPECT_NE(dlg, nullptr);
            main = dlg;
            if (dlg)
                body(*dlg);
            return IDCANCEL;
        });
        // The window lives only while Run lasts, so main points to it only during the call.
        CQuorinClientDlg dlg(nullptr, &businesses);
        return dlg.DoModal();
    }

    std::vector<std::string> PromptTexts() const { return prompts.Texts(); }

    mfc::CGTestServices services;
    shellwin::AppFolder app;
    shellwin::PromptLog prompts;
    ShellBusinesses businesses;
    CountingGold gold;
    // Indexed by business number; filled by makePage.
    int made[5] = {};
    CQuorinClientDlg* main = nullptr;
};

TEST_F(MainWindow, OpensWithTheManagementPageAndTheEnabledButtons)
{
    // The list enables fund and management, so gold's button must stay hidden.
    sessionInfo.enabledBusinesses = "1201|0001";
    Run([&](CQuorinClientDlg& dlg) {
        EXPECT_EQ(dlg.GetCurrentBusiness(), kManage);
        ASSERT_NE(dlg.GetPage(kManage), nullptr);
        EXPECT_TRUE(dlg.GetPage(kManage)->IsWindowVisible());
        EXPECT_TRUE(dlg.IsButtonShown(kManage));
        EXPECT_TRUE(dlg.IsButtonShown(kFund));
        EXPECT_FALSE(dlg.IsButtonShown(kGold));
        EXPECT_FALSE(dlg.GetDlgItem(IDC_BTN_GOLD)->IsWindowVisible());
        CRect client, page;
        dlg.GetClientRect(&client);
        dlg.GetPage(kManage)->GetWindowRect(&page);
        dlg.ScreenToClient(&page);
        // The page fills the client area below a 93-pixel header, less one pixel at the right and
        // bottom; for a 1024 x 768 client it is (0,93)-(1023,767).
        EXPECT_EQ(page, CRect(0, 93, client.Width() - 1, 93 + client.Height() - 94));
        CRect fund;
        dlg.GetDlgItem(IDC_BTN_FUND)->GetWindowRect(&fund);
        dlg.ScreenToClient(&fund);
        // With only fund and management shown, fund takes the 210 slot next to management, as in
        // the header cases.
        EXPECT_EQ(fund.left, client.Width() - 210);   // management 112, fund 210
        shellwin::WriteArtifact(&dlg, "main_window");
        dlg.EndDialog(IDCANCEL);
    });
    // The management page is made once, when the window opens.
    EXPECT_EQ(made[kManage], 1);
}

TEST_F(MainWindow, GoldLogsInOnceAndOpensTheBroadcastConnectionOnce)
{
    Run([&](CQuorinClientDlg& dlg) {
        dlg.OpenBusiness(kGold);
        EXPECT_EQ(dlg.GetCurrentBusiness(), kGold);
        // Switching away and back reuses the gold page, so the second and third opens must neither
        // log in nor open the channel again.
        dlg.OpenBusiness(kFund);
        dlg.OpenBusiness(kGold);   // the existing page again
        dlg.OpenBusiness(kGold);   // the current page: nothing
        EXPECT_EQ(gold.logins, 1);
        EXPECT_EQ(gold.channels, 1);
        EXPECT_EQ(made[kGold], 1);
        EXPECT_FALSE(dlg.GetPage(kFund)->IsWindowVisible());
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(prompts.prompts.empty());
}

TEST_F(MainWindow, RefusedGatesKeepTheCurrentPage)
{
    sessionInfo.goldSignUp.isSigned = false;
    sessionInfo.riskLevel.clear();
    sessionInfo.custodyAccounts.clear();
    // Four prompts are expected, one for each refused button.
    prompts.Answer(services, 4);
    Run([&](CQuorinClientDlg& dlg) {
        for (int b : {kGold, kFund, kWealth, kCustody}) {
            dlg.OpenBusiness(b);
            EXPECT_EQ(dlg.GetCurrentBusiness(), kManage);
        }
        dlg.EndDialog(IDCANCEL);
    });
    ASSERT_EQ(prompts.prompts.size(), 4u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("黄金还没签约"));
    EXPECT_EQ(prompts.prompts[0].icon, CPromptDlg::kIconError);
    EXPECT_EQ(Utf8(prompts.prompts[1].text), Utf8(kRisk));
    EXPECT_EQ(prompts.prompts[1].icon, CPromptDlg::kIconWarning);
    EXPECT_EQ(Utf8(prompts.prompts[2].text), Utf8(kRisk));
    EXPECT_EQ(Utf8(prompts.prompts[3].text), Utf8("存管还没签约"));
    // A refused gate stops before any login or page is made, so counters stay at zero.
    EXPECT_EQ(gold.logins, 0);
    EXPECT_EQ(made[kFund] + made[kWealth] + made[kCustody] + made[kGold], 0);
}

TEST_F(MainWindow, GoldLoginAndChannelFailures)
{
    // The first open fails at login and keeps the management page; the second logs in but the
    // channel fails, and the gold page still stays current.
    gold.loginWorks = false;
    prompts.Answer(services, 2);
    Run([&](CQuorinClientDlg& dlg) {
        dlg.OpenBusiness(kGold);
        EXPECT_EQ(dlg.GetCurrentBusiness(), kManage);
        gold.loginWorks = true;
        gold.channelResult = -1;
        dlg.OpenBusiness(kGold);
        EXPECT_EQ(dlg.GetCurrentBusiness(), kGold);   // the page stays
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Utf8(PromptTexts().at(0)), Utf8("黄金登录失败"));
    EXPECT_EQ(Utf8(PromptTexts().at(1)), Utf8("打开黄金广播报文端口失败"));
}

TEST_F(MainWindow, ExitAsksFirstAndDestroysThePages)
{
    // The first WM_CLOSE is answered Cancel and the window stays; the second is answered OK and
    // the window ends, destroying its pages.
    prompts.Answer(services, 1, IDCANCEL);
    prompts.Answer(services, 1, IDOK);
    HWND page = nullptr;
    const INT_PTR result = Run([&](CQuorinClientDlg& dlg) {
        page = dlg.GetPage(kManage)->GetSafeHwnd();
        dlg.SendMessage(WM_CLOSE);
        EXPECT_TRUE(::IsWindow(dlg.GetSafeHwnd()));   // Cancel: stays
        dlg.SendMessage(WM_CLOSE);
        EXPECT_FALSE(::IsWindow(page));
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(Utf8(PromptTexts().at(0)), Utf8("您确认需要安全退出吗？"));
    EXPECT_EQ(prompts.prompts.size(), 2u);
}

TEST_F(MainWindow, LocksAfterTheIdleTimeAndUnlocksWithThePassword)
{
    bool hiddenWhileLocked = false;
    // This script runs while the lock is in force, so it sees the flag at 1 and the main window
    // hidden; the password it types matches the session digest.
    services.ScriptModal(CGLUnlockDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        hiddenWhileLocked = ScreenLockFlag == 1 && main && !main->IsWindowVisible();
        shellwin::TypeInto(info.dialog, IDC_UNLOCK_PASSWORD, "abc123");
        shellwin::Click(info.dialog, IDOK);
        return IDCANCEL;   // the dialog's own code wins
    });
    Run([&](CQuorinClientDlg& dlg) {
        // Maximised, also where no window manager keeps the state: the
        // window comes back maximised after the lock.
        const auto maximised = [&] { return wndtest::CoversWorkArea(&dlg) && dlg.IsZoomed(); };
        EXPECT_TRUE(wndtest::PumpUntil(maximised));
        // 299000 ms leaves one second of the 300000 ms period, so nothing locks yet; the next 1000
        // ms reaches it and the unlock window opens as the second modal.
        services.Advance(std::chrono::milliseconds(299000));
        EXPECT_EQ(services.Modals().size(), 1u);   // only the main window so far
        EXPECT_TRUE(dlg.IsWindowVisible());
        services.Advance(std::chrono::milliseconds(1000));
        EXPECT_EQ(services.Modals().size(), 2u);
        // After the unlock the flag is back to 0, and the window is visible and maximised as
        // before.
        EXPECT_EQ(ScreenLockFlag, 0);
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_TRUE(dlg.IsZoomed());
        EXPECT_TRUE(wndtest::PumpUntil(maximised));
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(hiddenWhileLocked);
}

TEST_F(MainWindow, InputRearmsTheLockThroughTheApplication)
{
    // Runs the whole application, login first, so that keyboard input reaches the lock timer
    // through the application object.
    CQuorinClientApp appObject;
    services.ScriptModal(CGLLoginDlg::IDD, IDOK);
    services.ScriptModal(CGLUnlockDlg::IDD, IDOK);
    services.ScriptModal(CQuorinClientDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        auto* dlg = dynamic_cast<CQuorinClientDlg*>(info.dialog);
        EXPECT_EQ(appObject.MainDialog(), dlg);
        // Three keys at 200000 ms intervals pass 600000 ms in all but never 300000 ms idle, so no
        // unlock window appears; a full idle period afterwards brings it.
        for (int i = 0; i < 3; ++i) {
            services.Advance(std::chrono::milliseconds(200000));
            shellwin::Key(dlg->GetPage(kManage), VK_SHIFT);   // any key anywhere
        }
        EXPECT_EQ(services.Modals().size(), 2u);   // login, main: no unlock yet
        services.Advance(std::chrono::milliseconds(300000));
        EXPECT_EQ(services.Modals().size(), 3u);
        dlg->EndDialog(IDCANCEL);
        return IDCANCEL;
    });
    appObject.SetBusinesses(&businesses);
    EXPECT_EQ(appObject.RunWindows(), IDCANCEL);
    appObject.Shutdown();
}

TEST_F(MainWindow, TheLockHidesAndRestoresAnOpenPopupAndItsModalLoopGoesOn)
{
    CWnd* prompt = nullptr;
    bool promptHidden = false;
    bool promptShownAgain = false;
    services.ScriptModal(CGLUnlockDlg::IDD, [&](const mfc::ModalInfo&) -> INT_PTR {
        // During the unlock, both the open prompt and the main window must be hidden.
        promptHidden = prompt && !prompt->IsWindowVisible() && !main->IsWindowVisible();
        return IDOK;
    });
    services.ScriptModal(IDD_PROMPT, [&](const mfc::ModalInfo& info) -> INT_PTR {
        prompt = info.dialog;
        prompt->ShowWindow(SW_SHOW);   // as the modal loop would show it
        // The lock fires while the prompt's modal script is still running; once the unlock
        // returns, the prompt must exist and be visible again, so its modal loop can go on.
        services.Advance(std::chrono::milliseconds(300000));   // the lock fires under the prompt
        promptShownAgain = ::IsWindow(prompt->GetSafeHwnd()) && prompt->IsWindowVisible();
        return IDOK;
    });
    Run([&](CQuorinClientDlg& dlg) {
        // A prompt of a page, owned by the application's main window.
        CWinApp probe;
        probe.m_pMainWnd = &dlg;
        EXPECT_EQ(ShowPrompt("测试", CPromptDlg::kIconSuccess, 1, 0), IDOK);
        EXPECT_TRUE(dlg.IsWindowVisible());
        dlg.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(promptHidden);
    EXPECT_TRUE(promptShownAgain);
}

TEST_F(MainWindow, TheLockHidesEveryWindowAndOneThatComesMeanwhileWaitsForTheUnlock)
{
    // The lock must hide both kinds of window: one that belongs to no other, and one owned through
    // a page.
    CWnd report;   // a report window of a page: a window of its own, owned by none
    CWnd notice;   // a notice of a business page, owned through the page
    std::vector<std::string> shownWhileLocked;
    services.ScriptModal(CGLUnlockDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        // A notice arrives while the unlock window asks for the password.
        notice.ShowWindow(SW_SHOWNOACTIVATE);
        for (CWnd* w : {static_cast<CWnd*>(main), &report, &notice})
            if (w->IsWindowVisible()) {
                CString title;
                w->GetWindowText(title);
                shownWhileLocked.push_back(title.GetString());
            }
        shellwin::TypeInto(info.dialog, IDC_UNLOCK_PASSWORD, "abc123");
        shellwin::Click(info.dialog, IDOK);
        return IDCANCEL;
    });
    Run([&](CQuorinClientDlg& dlg) {
        ASSERT_TRUE(report.CreateEx(0, nullptr, "report", WS_POPUP | WS_CAPTION | WS_VISIBLE,
                                    CRect(300, 150, 700, 450), nullptr, 0));
        ASSERT_TRUE(notice.CreateEx(0, nullptr, "notice", WS_POPUP | WS_CAPTION, CRect(800, 600, 1000, 700),
                                    dlg.GetPage(kManage), 0));
        dlg.SetActiveWindow();   // the user works in the main window
        ASSERT_TRUE(wndtest::PumpUntil([&] { return CWnd::GetActiveWindow() == &dlg; }));
        // One full lock period; when it returns the unlock is done, so every window shows again
        // and the main window regains activation.
        services.Advance(std::chrono::milliseconds(300000));
        EXPECT_EQ(ScreenLockFlag, 0);
        EXPECT_TRUE(dlg.IsWindowVisible());
        EXPECT_TRUE(report.IsWindowVisible());
        EXPECT_TRUE(notice.IsWindowVisible());   // shown once unlocked
        EXPECT_TRUE(wndtest::PumpUntil([&] { return CWnd::GetActiveWindow() == &dlg; }));   // and again
        notice.DestroyWindow();
        report.DestroyWindow();
        dlg.EndDialog(IDCANCEL);
    });
    // The streamed front() is evaluated only when the expectation fails, that is when the vector
    // is non-empty.
    EXPECT_TRUE(shownWhileLocked.empty()) << shownWhileLocked.front();
}

TEST_F(MainWindow, AFailedUnlockClosesWithoutTheExitQuestion)
{
    // Cancelling the unlock ends the main window by itself; the body never calls EndDialog.
    services.ScriptModal(CGLUnlockDlg::IDD, IDCANCEL);
    HWND page = nullptr;
    const INT_PTR result = Run([&](CQuorinClientDlg& dlg) {
        page = dlg.GetPage(kManage)->GetSafeHwnd();
        services.Advance(std::chrono::milliseconds(300000));
    });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_FALSE(::IsWindow(page));
    EXPECT_TRUE(prompts.prompts.empty());   // no "您确认需要安全退出吗？"
}

TEST_F(MainWindow, StartsTheUpdaterWithAnArgumentVectorOrLogsItsAbsence)
{
    shelltest::LogSink log;
    // Without the qcupdate1 file no process is started and the log names the missing file.
    Run([&](CQuorinClientDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    EXPECT_TRUE(services.ProcessStarts().empty());
    EXPECT_TRUE(log.Contains("qcupdate1")) << log.All();

    // Once the file exists, a second run starts it exactly once, with the single argument "1".
    app.Write("qcupdate1", "#!/bin/sh\n");
    Run([&](CQuorinClientDlg& dlg) { dlg.EndDialog(IDCANCEL); });
    ASSERT_EQ(services.ProcessStarts().size(), 1u);
    EXPECT_EQ(services.ProcessStarts()[0].program, app.File("qcupdate1"));
    EXPECT_EQ(services.ProcessStarts()[0].args, std::vector<std::string>{"1"});
}

} // namespace

namespace {

TEST_F(MainWindow, SystemMenuAboutRunsTheAboutBox)
{
    services.ScriptModal(IDD_ABOUTBOX, IDOK);
    Run([&](CQuorinClientDlg& dlg) {
        ASSERT_NE(dlg.GetSystemMenu(FALSE), nullptr);
        // The system-menu command runs the about box as a modal of its own, recorded after the
        // main window at index 1.
        dlg.SendMessage(WM_SYSCOMMAND, CQuorinClientDlg::IDM_ABOUTBOX, 0);
        EXPECT_NE(dlg.GetIcon(TRUE), nullptr);
        dlg.EndDialog(IDCANCEL);
    });
    ASSERT_EQ(services.Modals().size(), 2u);
    EXPECT_EQ(services.Modals()[1].templateId, static_cast<UINT>(IDD_ABOUTBOX));
}

} // namespace
