// CGLMMXGDlg - password change (template 224, "密码修改"): the login or the
// trading password, request D020 with the MD5 digests of the old and the new
// password (ManageRecords.h).
//
// Entries 1040 (old), 1041 (new), 1204 (confirmation): "max" filter, 10
// characters.  Buttons 1124 change the login password, 1030 the trading
// password: the checks (ManageForms::CheckPasswords, error prompt, focus),
// the question "确认修改登录密码？" / "确认修改交易密码？", then D020 on the
// management handler.  Not sent: "D020 : 连接服务器失败！"; refused: the
// server's message; accepted: "修改密码成功", and for the login password the
// session's login digest becomes the new one (the screen unlock compares
// with it) and the three entries are emptied.  A request that is not sent
// or is refused leaves the entries as typed, so the customer can correct
// them; the copies of their texts read for the request are wiped as soon as
// they are digested.  Nothing of a password is logged.
//
// Keyboard buttons 1449, 1450, 1451 toggle the on-screen keyboard under
// their entry (one keyboard in the whole program: a press while any
// keyboard is open closes it).  The keyboard this page opened is closed when
// the page is destroyed.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"
#include "CModifyBaseDlg.h"

class CKeyBoard;

class CGLMMXGDlg : public CModifyBaseDlg {
public:
    enum { IDD = 224 };

    CGLMMXGDlg();
    ~CGLMMXGDlg() override;

    CString GetTitle() override { return "密码修改"; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool CheckInput();
    void ChangePassword(bool login);
    void ToggleKeyBoard(UINT editId);
    CKeyBoard* GetKeyBoard() const { return m_pKeyBoard; }

protected:
    afx_msg void OnChangeLoginPassword();
    afx_msg void OnChangeTradingPassword();
    afx_msg void OnOldKeyBoard();
    afx_msg void OnNewKeyBoard();
    afx_msg void OnConfirmKeyBoard();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void ClearEntries();

    CFilterEdit m_editOld;
    CFilterEdit m_editNew;
    CFilterEdit m_editConfirm;
    CGuiLabel m_lblOld;
    CGuiLabel m_lblNew;
    CGuiLabel m_lblConfirm;
    CButtonST m_btnLogin;
    CButtonST m_btnTrading;
    CButtonST m_btnKeyOld;
    CButtonST m_btnKeyNew;
    CButtonST m_btnKeyConfirm;
    CKeyBoard* m_pKeyBoard = nullptr;
};
