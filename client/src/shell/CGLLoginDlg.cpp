/*
 * Runs the login form. OnInitDialog fills the user id, draws the first captcha and starts the idle
 * timer. Enter anywhere, the login button or IDOK lead to OnLogin, which stops the timer, checks
 * the entries, submits through LoginFlow and then either ends the dialog or redraws the captcha
 * and restarts the timer. The expected text lives in m_strCaptcha and is set only by NewCaptcha. A
 * captcha mismatch, a refused submit, the idle timer and a click on the picture each call
 * NewCaptcha.
 */
#include "CGLLoginDlg.h"
#include "ShownReport.h"

#include "AppPaths.h"
#include "CCreateVerificationCode.h"
#include "CGLCommSetupDlg.h"
#include "CKeyBoard.h"
#include "CPromptDlg.h"
#include "GLTranHandler.h"
#include "LoginFlow.h"
#include "PasswordText.h"
#include "SessionInfo.h"
#include "SettingsFiles.h"
#include "ShellSkin.h"

#include "CDataExchange.h"

#include "resource.h"

#include <string>

static_assert(CGLLoginDlg::IDD == IDD_LOGIN);

namespace {

CCreateVerificationCode& CaptchaGenerator()
{
    // A function-local static: one generator for the whole process, built on first use, with 4 as
    // its argument.
    static CCreateVerificationCode generator(4);
    return generator;
}

// Strips only space characters from both ends: "  ab c " gives "ab c", and a text of spaces alone
// gives an empty string. Tabs are kept.
CString Trimmed(const CString& text)
{
    const std::string s(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return CString();
    return CString(s.substr(first, s.find_last_not_of(' ') - first + 1).c_str());
}

// Folds only ASCII A to Z and keeps every other byte, multi-byte characters included, so the
// captcha compare ignores case for Latin letters alone.
CString Lowered(const CString& text)
{
    std::string s(text.GetString(), static_cast<std::size_t>(text.GetLength()));
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return CString(s.c_str());
}

void ShowError(const char* text)
{
    ShowPrompt(text, CPromptDlg::kIconError, 1, 0);
}

} // namespace

BEGIN_MESSAGE_MAP(CGLLoginDlg, CPopupBaseDlg)
    ON_BN_CLICKED(IDC_LOGIN_OK, &CGLLoginDlg::OnLogin)
    ON_STN_CLICKED(IDC_LOGIN_CAPTCHA_PIC, &CGLLoginDlg::OnCaptchaClicked)
    ON_EN_SETFOCUS(IDC_LOGIN_CAPTCHA, &CGLLoginDlg::OnCaptchaFocus)
    ON_BN_CLICKED(IDC_LOGIN_KEYBOARD, &CGLLoginDlg::OnKeyboard)
    ON_BN_CLICKED(IDC_LOGIN_COMMSETUP, &CGLLoginDlg::OnCommSetup)
    ON_WM_TIMER()
    ON_WM_MOVE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CGLLoginDlg::CGLLoginDlg(CWnd* pParent) : CPopupBaseDlg(IDD, pParent), m_pHandler(&glTranHandler) {}

CGLLoginDlg::~CGLLoginDlg()
{
    if (m_pKeyboard)
        CKeyBoard::Close();
}

void CGLLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LOGIN_USER_LABEL, m_labels[0]);
    DDX_Control(pDX, IDC_LOGIN_PASSWORD_LABEL, m_labels[1]);
    DDX_Control(pDX, IDC_LOGIN_CAPTCHA_LABEL, m_labels[2]);
    DDX_Control(pDX, IDC_LOGIN_USER, m_editUser);
    DDX_Control(pDX, IDC_LOGIN_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_LOGIN_CAPTCHA, m_editCaptcha);
    DDX_Control(pDX, IDC_LOGIN_CAPTCHA_PIC, m_picture);
    DDX_Control(pDX, IDC_LOGIN_REFRESH_HINT, m_hint);
    DDX_Control(pDX, IDC_LOGIN_OK, m_btnLogin);
    DDX_Control(pDX, IDCANCEL, m_btnExit);
    DDX_Control(pDX, IDC_LOGIN_KEYBOARD, m_btnKeyboard);
    DDX_Control(pDX, IDC_LOGIN_COMMSETUP, m_btnCommSetup);
}

BOOL CGLLoginDlg::OnInitDialog()
{
    // Start-up may already have chosen a background; the common login picture is only a fallback.
    if (GetBackground().IsEmpty())
        SetBackground(CommonSkinFolder() + "bk_login.bmp");
    CPopupBaseDlg::OnInitDialog();

    m_editUser.LimitText(12);
    m_editPassword.LimitText(10);
    m_editUser.SetWindowText(Trimmed(CSettingsFiles::UserId()));

    NewCaptcha();
    m_hint.ShowWindow(SW_HIDE);

    // The lock period has to be read into sessionInfo before the timer is set from it.
    LoginFlow::ReadLockPeriod();
    SetTimer(kIdleTimer, static_cast<UINT>(sessionInfo.lockPeriod));

    for (CGuiLabel& label : m_labels)
        label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    SkinCommonButton(m_btnLogin, "login_1.bmp", "login_2.bmp", "       登  录");
    SkinCommonButton(m_btnExit, "exit_1.bmp", "exit_2.bmp", "       退  出");
    SkinCommonButton(m_btnKeyboard, "keyboard.bmp", nullptr, "");
    SkinCommonButton(m_btnCommSetup, "commsetup_1.bmp", "commsetup_2.bmp", " 通讯设置");
    SetWindowText(GetAppTitle());

    // A remembered user id sends the focus straight to the password. OnInitDialog then returns
    // FALSE so the framework keeps this focus.
    if (m_editUser.GetWindowTextLength() > 0)
        m_editPassword.SetFocus();
    else
        m_editUser.SetFocus();
    return FALSE;
}

void CGLLoginDlg::OnPaint()
{
    CPopupBaseDlg::OnPaint();
    ReportFirstPaint(this, "login", m_bReportedShown);
}

void CGLLoginDlg::NewCaptcha()
{
    m_strCaptcha = CaptchaGenerator().GetVerifyCode();
    m_picture.NewNoise();
    m_picture.SetText(m_strCaptcha);
}

void CGLLoginDlg::RearmIdleTimer()
{
    // The application calls this on every input, possibly while the window does not exist.
    // SetTimer with the same id restarts the running count.
    if (::IsWindow(m_hWnd))
        SetTimer(kIdleTimer, static_cast<UINT>(sessionInfo.lockPeriod));
}

BOOL CGLLoginDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        CWnd* target = CWnd::FromHandle(pMsg->hwnd);
        // Enter on the window or on any child, a focused button included, runs the login and is
        // swallowed, so the exit or keyboard button never receives it as a click.
        if (pMsg->hwnd == m_hWnd || (target && IsChild(target))) {
            OnLogin();
            return TRUE;
        }
    }
    return CPopupBaseDlg::PreTranslateMessage(pMsg);
}

void CGLLoginDlg::OnOK()
{
    // IDOK comes only from Enter without a focused button: the login runs.
    OnLogin();
}

bool CGLLoginDlg::CheckEntries(const CString& user, const CString& password, const CString& captcha)
{
    if (user.IsEmpty()) {
        ShowError("用户名不能为空");
        m_editUser.SetFocus();
        return false;
    }
    if (user.Find(' ') >= 0) {
        ShowError("用户名不能含有空格");
        m_editUser.SetFocus();
        return false;
    }
    if (password.GetLength() < 6 || password.GetLength() > 10) {
        ShowError("密码长度在6-10之间！");
        m_editPassword.SetFocus();
        return false;
    }
    // The captcha is compared only after user and password have passed. A wrong captcha is redrawn
    // so the same text cannot be tried again.
    if (Lowered(captcha) != Lowered(m_strCaptcha)) {
        ShowError("验证码错误，请重新输入！");
        NewCaptcha();
        m_editCaptcha.SetWindowText("");
        m_editCaptcha.SetFocus();
        return false;
    }
    return true;
}

void CGLLoginDlg::OnLogin()
{
    KillTimer(kIdleTimer);
    CString user;
    CString password;
    CString captcha;
    m_editUser.GetWindowText(user);
    m_editPassword.GetWindowText(password);
    m_editCaptcha.GetWindowText(captcha);
    if (!CheckEntries(user, password, captcha)) {
        WipeText(password);
        return;
    }

    std::string clear(password.GetString(), static_cast<std::size_t>(password.GetLength()));
    WipeText(password);
    const int result = LoginFlow::SubmitLogin(*m_pHandler, std::string(user.GetString()), clear);
    WipeText(clear);
    // The blocking submit can end with the window gone, and then no member may be touched.
    if (!::IsWindow(m_hWnd))
        return;
    if (result == 0) {
        m_editPassword.SetWindowText("");
        EndDialog(IDOK);
        return;
    }
    NewCaptcha();
    m_editCaptcha.SetWindowText("");
    m_editPassword.SetWindowText("");
    // Only this path restarts the idle timer; the early returns above leave it stopped.
    SetTimer(kIdleTimer, static_cast<UINT>(sessionInfo.lockPeriod));
}

void CGLLoginDlg::OnCaptchaClicked()
{
    NewCaptcha();
}

void CGLLoginDlg::OnCaptchaFocus()
{
    m_hint.ShowWindow(SW_SHOW);
    m_bCaptchaShown = true;
    Invalidate();
}

void CGLLoginDlg::OnKeyboard()
{
    CKeyBoard::Toggle(&m_editPassword, &m_pKeyboard);
}

void CGLLoginDlg::OnCommSetup()
{
    CGLCommSetupDlg dlg(this);
    dlg.DoModal();
}

void CGLLoginDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kIdleTimer) {
        CPopupBaseDlg::OnTimer(nIDEvent);
        return;
    }
    // The timer is not killed, so each full lock period without input clears the entries again.
    m_editPassword.SetWindowText("");
    NewCaptcha();
    m_editCaptcha.SetWindowText("");
}

void CGLLoginDlg::OnMove(int, int)
{
    if (m_pKeyboard)
        CKeyBoard::Close();
}
