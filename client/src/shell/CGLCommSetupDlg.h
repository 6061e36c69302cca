// CGLCommSetupDlg - the communication settings window of the login window:
// whether the client reaches the bank's servers directly or through an HTTP
// or SOCKS proxy, with the proxy's address, port, user and password.
//
// Template 250 ("通讯设置"), background "bk_password.bmp" of the common skin
// folder: type list 1160 with "不使用代理", "HTTP1.1代理", "SOCKES4代理",
// "SOCKES5代理" (the list index is the type of proxySettings and proxy.ini),
// address 1535, port 1536, user 1537, password 1538 (password style),
// keyboard button 1448, save 1 and close 2 ("commsetup_1.bmp" /
// "commsetup_2.bmp", captions "保  存" and "关  闭"); the five labels 1170,
// 1171, 1369, 1370, 1371 are right-aligned.
//
// Opening fills the form from proxySettings (the port with "%d"); user and
// password are enabled whatever the type.
// Type change: address, user and password are emptied; the port becomes
// "8080" (HTTP), "1080" (SOCKS4, SOCKS5) or empty (no proxy); user and
// password are disabled for SOCKS4 and enabled otherwise.
// Save: with a proxy type an empty address gives "使用代理则地址不能为空！",
// else an empty port "使用代理则端口不能为空！" (error icon, OK
// only) and the window stays open.  A valid form is written to proxy.ini
// (SaveProxySettings: the password in its protected form); only when that
// succeeded does proxySettings take the new values and the window end with
// IDOK.  A file that cannot be written gives "通讯设置保存失败！" and keeps
// the window open with the previous settings in force.  The port is read as
// a decimal number (its leading digits; none gives 0).
// Close (2) ends with IDCANCEL and changes nothing.
//
// Threading: user-interface thread only.
#pragma once

#include "CPopupBaseDlg.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CGuiLabel.h"

class CKeyBoard;

class CGLCommSetupDlg : public CPopupBaseDlg {
public:
    enum { IDD = 250 };

    explicit CGLCommSetupDlg(CWnd* pParent = nullptr);
    ~CGLCommSetupDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTypeChange();
    afx_msg void OnKeyboard();
    afx_msg void OnMove(int x, int y);
    DECLARE_MESSAGE_MAP()

private:
    void FillEdits();

    CGuiLabel m_labels[5];
    CComboBox m_comboType;
    CEdit m_editAddress;
    CEdit m_editPort;
    CEdit m_editUser;
    CEdit m_editPassword;
    CButtonST m_btnKeyboard;
    CButtonST m_btnSave;
    CButtonST m_btnClose;
    CKeyBoard* m_pKeyboard = nullptr;

    CString m_strAddress;
    CString m_strPort;
    CString m_strUser;
    CString m_strPassword;
};
