// CLCJSZHHBGDlg - settlement-account change (template 194, a plain dialog
// used as a child page; it deletes itself when its window is destroyed).
//
// Shows the session's identity-document type name (1192), ID number (1080)
// and wealth-management settlement account as the old account (1186); the
// new account (1343) takes digits only, 32 at most.  Submit (1029), in
// order: an empty new account 请输入新银行账号 (focus); the same as the old
// one 新银行账号和就银行账号不能相同; B013 (old, new, wealth-management
// account, ID type code, the ID number shown, login code); not sent:
// ShowCommError("B013"); a refusal: CheckRspCode (shown), values kept.  On
// success the session's settlement account becomes the new one, the old
// account shows it, the new-account edit is emptied and 修改结算账户成功 is
// shown (success icon, OK only).  No trading-password check.
//
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"
#include "CFilterEdit.h"
#include "WealthResource.h"

class CLCJSZHHBGDlg : public CDialog {
public:
    enum { IDD = IDD_LC_JSZHHBG };
    CLCJSZHHBGDlg() : CDialog(IDD) {}

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void PostNcDestroy() override;
    void OnOK() override {}
    void OnCancel() override { DestroyWindow(); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSubmit();
    DECLARE_MESSAGE_MAP()

private:
    CFilterEdit m_editNew;
    CString m_certType;
    CString m_certNo;
    CString m_oldAccount;
    CString m_newAccount;
};
