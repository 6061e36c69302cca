// CGLJYMMYZHDlg - the trading-password window that pages run before an
// operation that moves money; the page goes on only when it ends with IDOK.
//
//     CGLJYMMYZHDlg dlg(this);
//     if (dlg.DoModal() != IDOK)
//         return;   // abandoned, the window has said why
//
// Template 218 ("交易密码验证"), background "bk_password.bmp" of the common
// skin folder: label 1170 "交易密码：" (right-aligned), password edit 1199 (10
// characters at most), OK 1 ("login_1.bmp"/"login_2.bmp", caption
// "       确  定"), cancel 2 ("exit_1.bmp"/"exit_2.bmp", "       取  消"),
// keyboard button 1448 ("keyboard.bmp").
//
// OK runs VerifyTradingPassword (TradingPasswordCheck.h: request D009 on the
// management handler, its prompts) and ends with IDOK only when the bank
// accepted the password; every refusal ("YY4940" included) leaves the window
// open with the entry as typed.  The clear entry read for the check is
// overwritten in memory afterwards.  Cancel and the close box end with
// IDCANCEL; Esc does nothing.  The keyboard button opens or closes the
// on-screen keyboard over the password edit.
//
// The handler defaults to the program's management handler; tests give
// their own.
//
// Threading: user-interface thread only; the request blocks it.
#pragma once

#include "CPopupBaseDlg.h"

#include "CButtonST.h"
#include "CEdit.h"
#include "CGuiLabel.h"

class CKeyBoard;
class CTranHandler;

class CGLJYMMYZHDlg : public CPopupBaseDlg {
public:
    enum { IDD = 218 };

    explicit CGLJYMMYZHDlg(CWnd* pParent = nullptr, CTranHandler* handler = nullptr);
    ~CGLJYMMYZHDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnKeyboard();
    afx_msg void OnMove(int x, int y);
    DECLARE_MESSAGE_MAP()

private:
    CTranHandler* m_pHandler;
    CGuiLabel m_label;
    CEdit m_editPassword;
    CButtonST m_btnKeyboard;
    CButtonST m_btnOk;
    CButtonST m_btnCancel;
    CKeyBoard* m_pKeyboard = nullptr;
};
