// CGLUnlockDlg - the window of the screen lock: while it runs the main
// window is hidden, and only the login password brings it back.
//
// Template 240 ("解除锁定"), background "bk_password.bmp" of the common skin
// folder: label 1170 "登录密码：" (right-aligned), password edit 1199 (10
// characters at most), keyboard button 1448 ("keyboard.bmp", no text), OK 1
// ("login_1.bmp"/"login_2.bmp", caption "       确  定") and exit 2
// ("exit_1.bmp"/"exit_2.bmp", caption "       退  出"), black transparent.
//
// OK: an empty entry gives "请输入6-10位密码！", one shorter than 6 or longer
// than 10 bytes "密码长度应为6-10位！" (no digest is computed); otherwise the
// MD5 digest of the entry (32 lower-case hexadecimal characters) is compared
// with sessionInfo.loginPasswordDigest: equal ends the window with IDOK,
// different gives "密码错误" and leaves the entry as typed.  Every prompt has
// the error icon and OK only.  After kMaxFailures (5) wrong passwords in a
// row the window ends with IDCANCEL, as the exit button does, and the main
// window ends the program; the count is logged, the entries never.  The
// clear entry is overwritten in memory once digested.
//
// Exit (button 2, the close box): "确定要退出吗？" (warning, OK and Cancel);
// OK ends the window with IDCANCEL, Cancel leaves it open.  Esc does
// nothing.
//
// Keyboard button: opens or closes the on-screen keyboard over the password
// edit; moving the window closes an open keyboard.
//
// Threading: user-interface thread only.
#pragma once

#include "CPopupBaseDlg.h"

#include "CButtonST.h"
#include "CEdit.h"
#include "CGuiLabel.h"

class CKeyBoard;

class CGLUnlockDlg : public CPopupBaseDlg {
public:
    enum { IDD = 240 };
    static constexpr int kMaxFailures = 5;

    explicit CGLUnlockDlg(CWnd* pParent = nullptr);
    ~CGLUnlockDlg() override;

    int GetFailures() const { return m_nFailures; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnKeyboard();
    afx_msg void OnMove(int x, int y);
    DECLARE_MESSAGE_MAP()

private:
    CGuiLabel m_label;
    CEdit m_editPassword;
    CButtonST m_btnKeyboard;
    CButtonST m_btnOk;
    CButtonST m_btnExit;
    CKeyBoard* m_pKeyboard = nullptr;
    int m_nFailures = 0;
};
