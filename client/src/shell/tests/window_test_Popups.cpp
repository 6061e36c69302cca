// The unlock window, the communication settings window and the login
// window's own checks (without a server), driven by typing and clicking
// through the services double.  (The captcha picture: window_test_Captcha.)
#include "CGLCommSetupDlg.h"
#include "CGLLoginDlg.h"
#include "CGLUnlockDlg.h"
#include "GLTranHandler.h"
#include "PasswordText.h"
#include "ProxySettingsFile.h"
#include "SessionInfo.h"
#include "ShellTestSupport.h"
#include "ShellWindowTestSupport.h"

#include <cctype>
#include <filesystem>
#include <functional>

namespace {

using shellwin::Utf8;

// Fixture for the popup tests. Each test starts with default session and proxy state and a fresh
// services double, application folder and prompt log. The stored login digest is made from
// "Secret9", the password the unlock window is checked against.
class Popups : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Dialogs are built from their templates, so the resources must load first; an ASSERT
        // failure here stops the test before any window exists.
        ASSERT_TRUE(shellwin::LoadClientResources());
        // Session and proxy state are process-wide, so they are reset here; otherwise one test's
        // saved settings or lock period would reach the next test.
        sessionInfo = SessionInfo();
        proxySettings = ProxySettings();
        std::string password = "Secret9";
        // Only the digest is kept. The unlock test types "Secret9" to be accepted, and the failure
        // test checks that this digest never reaches the log.
        sessionInfo.loginPasswordDigest = DigestPassword(password);
    }
    // Runs a dialog modally with `drive` acting on it.
    template <class Dlg>
    INT_PTR Run(Dlg& dlg, std::function<void(CDialog&)> drive)
    {
        // The double runs this callback when DoModal starts, passing it the live dialog of
        // template IDD.
        services.ScriptModal(Dlg::IDD, [drive](const mfc::ModalInfo& info) -> INT_PTR {
            drive(*info.dialog);
            // -7 is returned only when the drive leaves the dialog open, so a test that sees -7
            // knows nothing closed it.
            return -7;   // not ended by the drive
        });
        return dlg.DoModal();
    }
    mfc::CGTestServices services;
    shellwin::AppFolder app;
    shellwin::PromptLog prompts;
};

// ---- unlock ---------------------------------------------------------------

TEST_F(Popups, UnlockChecksTheEntryAndAcceptsOnlyTheExactPassword)
{
    // Three rejected attempts are expected, so three message-box replies are scripted.
    prompts.Answer(services, 3);
    CGLUnlockDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        // An empty entry and the 5-character "Secre" both fail the 6-10 length rule. "SecreT"
        // passes the length check but gives a different digest, so the comparison is
        // case-sensitive.
        shellwin::Click(&d, IDOK);   // empty
        shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "Secre");
        shellwin::Click(&d, IDOK);   // 5 characters
        shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "T");
        shellwin::Click(&d, IDOK);   // "SecreT": another case, another digest
        // A wrong password stays in the field; it is not cleared.
        EXPECT_EQ(shellwin::Text(&d, IDC_UNLOCK_PASSWORD), "SecreT");   // left as typed
        // TypeInto appends ("Secre" then "T" gave "SecreT"), so the field is emptied before the
        // right password is typed.
        d.SetDlgItemText(IDC_UNLOCK_PASSWORD, "");
        shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "Secret9");
        // Enter in the password field submits like OK, and the right password ends the dialog with
        // IDOK.
        shellwin::PressEnter(d.GetDlgItem(IDC_UNLOCK_PASSWORD));
    });
    EXPECT_EQ(result, IDOK);
    // The prompts come in the order of the attempts: empty entry, wrong length, wrong password.
    const std::vector<std::string> expected = {"请输入6-10位密码！", "密码长度应为6-10位！", "密码错误"};
    EXPECT_EQ(prompts.Texts(), expected);
}

TEST_F(Popups, UnlockEndsAfterFiveWrongPasswordsInARowAndLogsOnlyTheCount)
{
    shelltest::LogSink log;
    // One reply is scripted for each failed attempt.
    prompts.Answer(services, 5);
    CGLUnlockDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        // Each entry ("wrong0x", "wrong1x", ...) has 7 characters, so it passes the length check
        // and fails only at the digest comparison, which counts as a failure in a row.
        for (int i = 0; i < CGLUnlockDlg::kMaxFailures; ++i) {
            d.SetDlgItemText(IDC_UNLOCK_PASSWORD, "");
            shellwin::TypeInto(&d, IDC_UNLOCK_PASSWORD, "wrong" + std::to_string(i) + "x");
            shellwin::Click(&d, IDOK);
        }
    });
    // After the kMaxFailures-th failure the dialog closes itself with IDCANCEL, without the drive
    // ending it.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(prompts.prompts.size(), 5u);
    // The log names only the count of failures; neither typed text nor the stored digest may
    // appear in it.
    EXPECT_TRUE(log.Contains("5 times in a row")) << log.All();
    EXPECT_FALSE(log.Contains("wrong0x")) << log.All();
    EXPECT_FALSE(log.Contains(sessionInfo.loginPasswordDigest)) << log.All();
}

TEST_F(Popups, UnlockExitAsksAndCancelKeepsItOpen)
{
    // The first exit question is answered Cancel and the second OK, in that order.
    prompts.Answer(services, 1, IDCANCEL);
    prompts.Answer(services, 1, IDOK);
    CGLUnlockDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        // The exit button asks first, and the Cancel reply leaves the window open.
        shellwin::Click(&d, IDCANCEL);
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        shellwin::Key(d.GetDlgItem(IDC_UNLOCK_PASSWORD), VK_ESCAPE);   // Esc does nothing
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        // WM_CLOSE asks the second question; the OK reply ends the dialog with IDCANCEL.
        d.SendMessage(WM_CLOSE);   // the close box asks the same question
    });
    EXPECT_EQ(result, IDCANCEL);
    ASSERT_EQ(prompts.prompts.size(), 2u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("确定要退出吗？"));
}

// ---- communication settings -----------------------------------------------

TEST_F(Popups, CommSetupTypeChangesSetPortsAndUserFields)
{
    CGLCommSetupDlg dlg;
    Run(dlg, [](CDialog& d) {
        auto* type = static_cast<CComboBox*>(d.GetDlgItem(IDC_COMMSETUP_TYPE));
        // The type list holds four choices; index 0 uses no proxy.
        EXPECT_EQ(type->GetCount(), 4);
        d.SetDlgItemText(IDC_COMMSETUP_ADDR, "10.0.0.1");
        // Choosing index 2 fills in port 1080, clears the address typed just before and disables
        // the user and password fields.
        type->SetCurSel(2);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_PORT), "1080");
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_ADDR), "");
        EXPECT_FALSE(d.GetDlgItem(IDC_COMMSETUP_USER)->IsWindowEnabled());
        EXPECT_FALSE(d.GetDlgItem(IDC_COMMSETUP_PWD)->IsWindowEnabled());
        // Index 1 gets port 8080 and enables the user field again.
        type->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_PORT), "8080");
        EXPECT_TRUE(d.GetDlgItem(IDC_COMMSETUP_USER)->IsWindowEnabled());
        type->SetCurSel(0);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        EXPECT_EQ(shellwin::Text(&d, IDC_COMMSETUP_PORT), "");
        // The dialog is ended here so that Run returns.
        d.EndDialog(IDCANCEL);
    });
}

TEST_F(Popups, CommSetupValidatesAndKeepsThePreviousSettingsUntilSaved)
{
    // Starting from type 0 lets the test see whether an invalid OK changed anything in memory.
    proxySettings.type = 0;
    prompts.Answer(services, 2);
    CGLCommSetupDlg dlg;
    const INT_PTR result = Run(dlg, [](CDialog& d) {
        auto* type = static_cast<CComboBox*>(d.GetDlgItem(IDC_COMMSETUP_TYPE));
        type->SetCurSel(1);
        d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_COMMSETUP_TYPE, CBN_SELCHANGE), 0);
        shellwin::Click(&d, IDOK);   // no address
        EXPECT_EQ(proxySettings.type, 0);   // nothing changed in memory
        shellwin::TypeInto(&d, IDC_COMMSETUP_ADDR, "proxy1");
        // The type change filled the port with 8080, so it is cleared to trigger the second check.
        d.SetDlgItemText(IDC_COMMSETUP_PORT, "");
        shellwin::Click(&d, IDOK);   // no port
        EXPECT_EQ(proxySettings.type, 0);
        shellwin::TypeInto(&d, IDC_COMMSETUP_PORT, "3128");
        shellwin::TypeInto(&d, IDC_COMMSETUP_USER, "alice");
        shellwin::TypeInto(&d, IDC_COMMSETUP_PWD, "pw1234");
        // Every field is now valid: the settings are stored and the dialog ends with IDOK.
        shellwin::Click(&d, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    const std::vector<std::string> expected = {"使用代理则地址不能为空！", "使用代理则端口不能为空！"};
    EXPECT_EQ(prompts.Texts(), expected);
    EXPECT_EQ(proxySettings.type, 1);
    EXPECT_EQ(proxySettings.address, "proxy1");
    EXPECT_EQ(proxySettings.port, 3128);
    EXPECT_EQ(proxySettings.password, "pw1234");
    // Written protected, read back equal.
    const std::string ini = app.Read("proxy.ini");
    // The file holds the port as plain text but never the password itself; the password still
    // comes back equal through ReadProxySettings.
    EXPECT_NE(ini.find("proxyport=3128"), std::string::npos) << ini;
    EXPECT_EQ(ini.find("pw1234"), std::string::npos) << ini;
    const ProxySettings back = ReadProxySettings();
    EXPECT_EQ(back.type, 1);
    EXPECT_EQ(back.user, "alice");
    EXPECT_EQ(back.password, "pw1234");
}

TEST_F(Popups, CommSetupCloseAndAFailedWriteChangeNothing)
{
    // Non-default starting values show that neither a cancel nor a failed save touches memory.
    proxySettings.type = 3;
    proxySettings.address = "old";
    proxySettings.port = 1080;
    CGLCommSetupDlg closing;
    EXPECT_EQ(Run(closing, [](CDialog& d) {
                  d.SetDlgItemText(IDC_COMMSETUP_ADDR, "new");
                  // Cancel drops the typed address "new".
                  shellwin::Click(&d, IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(proxySettings.address, "old");

    // proxy.ini cannot be written: a folder stands in its place.  The user
    // sees the prompt, the log has the file and the cause.
    shelltest::LogSink log;
    // A directory with the file's name makes every key write fail.
    std::filesystem::create_directory(app.File("proxy.ini"));
    prompts.Answer(services, 1);
    CGLCommSetupDlg failing;
    Run(failing, [](CDialog& d) {
        d.SetDlgItemText(IDC_COMMSETUP_ADDR, "new");
        shellwin::Click(&d, IDOK);
        // After a failed save the window stays open, so the user can try again.
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        d.EndDialog(IDCANCEL);
    });
    EXPECT_EQ(Utf8(prompts.Texts().at(0)), Utf8("通讯设置保存失败！"));
    EXPECT_EQ(proxySettings.type, 3);
    EXPECT_EQ(proxySettings.address, "old");
    // The log line gives the path in GBK, the first key that could not be written and the system's
    // reason.
    EXPECT_TRUE(log.Contains("ERROR:" + mfc::Utf8ToGbk(app.File("proxy.ini")) +
                             " not saved: writing key proxytype failed (Is a directory)"))
        << log.All();
}

// ---- login window without a server -----------------------------------------

class LoginChecks : public Popups {
protected:
    void SetUp() override
    {
        Popups::SetUp();
        // The user name is padded with spaces and the screen timeout is not a number; both are
        // checked when the window opens.
        app.Write("Config.ini", "[Info]\nQUORIN.UserID= demo01 \nQUORIN.SCREENTIMEOUT=abc\n");
        // The handler is never initialised, so a login that passes every check has no route to a
        // server.
        login.SetHandler(&handler);   // not initialised: no route at all
    }
    GLTranHandler::CGLTranHandler handler;
    CGLLoginDlg login;
};

TEST_F(LoginChecks, EntryChecksStopTheLoginWithTheirTexts)
{
    struct Case {
        const char* user;
        const char* password;
        bool rightCaptcha;
        const char* text;
    };
    // Each case fails exactly one check, in the order the window applies them; the last case
    // passes them all and ends at the connection.
    const Case cases[] = {
        {"", "abc123", true, "用户名不能为空"},
        {"demo 01", "abc123", true, "用户名不能含有空格"},
        {" demo01", "abc123", true, "用户名不能含有空格"},
        {"demo01", "abc12", true, "密码长度在6-10之间！"},
        {"demo01", "abc123", false, "验证码错误，请重新输入！"},
        // every check passed: the login runs and finds no route
        {"demo01", "abc123", true, "连接服务器失败！"},
    };
    prompts.Answer(services, static_cast<int>(std::size(cases)));
    Run(login, [&](CDialog& d) {
        auto& dlg = static_cast<CGLLoginDlg&>(d);
        // The user name from Config.ini is shown with its surrounding spaces removed.
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_USER), "demo01");   // from Config.ini, trimmed
        // The non-numeric SCREENTIMEOUT falls back to 300000 ms.
        EXPECT_EQ(sessionInfo.lockPeriod, 300000);                  // "abc": the default
        for (const Case& c : cases) {
            d.SetDlgItemText(IDC_LOGIN_USER, "");
            d.SetDlgItemText(IDC_LOGIN_PASSWORD, "");
            d.SetDlgItemText(IDC_LOGIN_CAPTCHA, "");
            shellwin::TypeInto(&d, IDC_LOGIN_USER, c.user);
            shellwin::TypeInto(&d, IDC_LOGIN_PASSWORD, c.password);
            const CString shown = dlg.GetCaptchaText();
            std::string typed = c.rightCaptcha ? std::string(shown.GetString()) : std::string("####");
            // Flipping the case of the shown captcha (for example "aB3" becomes "Ab3") shows that
            // the right code is still accepted whatever its case; "####" is the wrong code.
            for (char& ch : typed)   // the captcha is compared without regard to case
                ch = static_cast<char>(std::isupper(static_cast<unsigned char>(ch)) ? std::tolower(ch)
                                                                                   : std::toupper(ch));
            shellwin::TypeInto(&d, IDC_LOGIN_CAPTCHA, typed);
            // Enter in the captcha field submits the login.
            shellwin::PressEnter(d.GetDlgItem(IDC_LOGIN_CAPTCHA));
        }
        // After all six prompts the window is still open, and Esc does not close it either.
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));
        shellwin::Key(d.GetDlgItem(IDC_LOGIN_USER), VK_ESCAPE);
        EXPECT_TRUE(::IsWindow(d.GetSafeHwnd()));   // Esc does not close it
        d.EndDialog(IDCANCEL);
    });
    std::vector<std::string> expected;
    for (const Case& c : cases)
        expected.push_back(c.text);
    EXPECT_EQ(prompts.Texts(), expected);
}

TEST_F(LoginChecks, TheIdleTimerEmptiesThePasswordAndDrawsANewCaptcha)
{
    Run(login, [&](CDialog& d) {
        auto& dlg = static_cast<CGLLoginDlg&>(d);
        shellwin::TypeInto(&d, IDC_LOGIN_PASSWORD, "abc123");
        shellwin::TypeInto(&d, IDC_LOGIN_CAPTCHA, "zz");
        const CString before = dlg.GetCaptchaText();
        // 299999 ms is one short of the 300000 ms lock period, so the password must still be
        // there.
        services.Advance(std::chrono::milliseconds(299999));
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_PASSWORD), "abc123");
        // The last millisecond fires the idle timer: the password and captcha entries are emptied
        // and a different captcha is drawn.
        services.Advance(std::chrono::milliseconds(1));
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_PASSWORD), "");
        EXPECT_EQ(shellwin::Text(&d, IDC_LOGIN_CAPTCHA), "");
        EXPECT_NE(dlg.GetCaptchaText(), before);
        shellwin::WriteArtifact(&d, "login_window");
        d.EndDialog(IDCANCEL);
    });
}

} // namespace
