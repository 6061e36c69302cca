// CGLLoginDlg - the login window that start-up runs before the main window.
//
// Template 216 ("Quorin客户端登录窗口"; the running title is GetAppTitle()),
// background given by start-up ("bk_login.bmp" of the common skin folder):
//   1127 user id (12 characters at most), 1199 password (10, password
//   style), 1399 captcha entry, 1400 captcha picture (CCaptchaPicture; a
//   click draws a new captcha), 1408 "点击刷新" (shown once the captcha entry
//   first gets the focus), labels 1170 1171 1369 (right-aligned), login 1124
//   ("login_1.bmp"/"login_2.bmp", "       登  录"), exit 2 ("exit_1.bmp"/
//   "exit_2.bmp", "       退  出"), keyboard 1448 ("keyboard.bmp"),
//   communication settings 1178 ("commsetup_1.bmp"/"commsetup_2.bmp",
//   " 通讯设置"); all pictures from the common skin folder.
//
// Opening: the user id from Config.ini "QUORIN.UserID" (trimmed); a new
// captcha of 4 characters (one CCreateVerificationCode for the process);
// sessionInfo.lockPeriod from "QUORIN.SCREENTIMEOUT" (LoginFlow) and timer 1
// started with it.
//
// Login (button 1124, or Enter anywhere in the window): timer 1 stops; the
// entry check (each failure a prompt, error icon, OK only, and the focus to
// the entry): empty user id "用户名不能为空", a blank in it "用户名不能含有空格",
// a password length other than 6 to 10 "密码长度在6-10之间！", a captcha that
// differs from the shown one without regard to case "验证码错误，请重新输入！"
// (then a new captcha, the captcha entry emptied).  A failed check leaves the
// timer stopped until the next input re-arms it (the application does).
// Then LoginFlow::SubmitLogin (both addresses of Config.ini, trimmed; the
// second only when the first gave no answer; the password digested and
// overwritten): 0 ends the window with IDOK; otherwise a new captcha and the
// password and captcha entries emptied.  Timer 1 starts again.
//
// Timer 1 (the lock period without input): the password and captcha entries
// are emptied and a new captcha is drawn; the timer keeps running.
// Escape is swallowed; the exit button and the close box end with IDCANCEL.
// Keyboard button: opens or closes the on-screen keyboard over the password
// entry; moving the window closes an open keyboard.  Button 1178 runs the
// communication settings window modally.
//
// The handler defaults to the program's management handler; tests give a
// fresh one.
//
// Threading: user-interface thread only; the login blocks it.
#pragma once

#include "CPopupBaseDlg.h"

#include "CButtonST.h"
#include "CCaptchaPicture.h"
#include "CEdit.h"
#include "CGuiLabel.h"

#include <memory>

class CCreateVerificationCode;
class CKeyBoard;

namespace GLTranHandler {
class CGLTranHandler;
}

class CGLLoginDlg : public CPopupBaseDlg {
public:
    enum { IDD = 216 };
    enum : UINT { kIdleTimer = 1 };

    explicit CGLLoginDlg(CWnd* pParent = nullptr);
    ~CGLLoginDlg() override;

    void SetHandler(GLTranHandler::CGLTranHandler* handler) { m_pHandler = handler; }

    // Restarts the idle count (the application calls it on every input).
    void RearmIdleTimer();
    // The captcha text being shown.
    const CString& GetCaptchaText() const { return m_strCaptcha; }
    const CCaptchaPicture& GetCaptchaPicture() const { return m_picture; }
    // A new captcha text and picture.
    void NewCaptcha();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnLogin();
    afx_msg void OnCaptchaClicked();
    afx_msg void OnCaptchaFocus();
    afx_msg void OnKeyboard();
    afx_msg void OnCommSetup();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    bool m_bReportedShown = false;   // ReportFirstPaint
    bool CheckEntries(const CString& user, const CString& password, const CString& captcha);

    GLTranHandler::CGLTranHandler* m_pHandler;
    CGuiLabel m_labels[3];
    CEdit m_editUser;
    CEdit m_editPassword;
    CEdit m_editCaptcha;
    CCaptchaPicture m_picture;
    CStatic m_hint;
    CButtonST m_btnLogin;
    CButtonST m_btnExit;
    CButtonST m_btnKeyboard;
    CButtonST m_btnCommSetup;
    CKeyBoard* m_pKeyboard = nullptr;
    CString m_strCaptcha;
    bool m_bCaptchaShown = false;
};
