// CCGQYZHHBGDlg - signed bank-account change (template 178, key C003): a
// plain dialog with the groups "账户变更信息输入" and "操作": firm combo 1062,
// read-only currency 1049, fund account 1059 and old bank account 1048
// (unmasked), fund password 1047 (password-style, 16 bytes), new bank
// account 1200 (digits, 32), remark 1046, submit 1029 "提交变更".
//
// Submit: CustodyForms::CheckAccountChange (focus on the field concerned);
// no firm selected or an empty list: "当前没有选中券商或者没有可选的券商！",
// nothing sent; the confirmation (question icon, OK and Cancel) of five
// lines -- "券商名称：" firm, "证券资金台账号：" fund account, "旧银行账号："
// old account, "新银行账号：" new account, "确定签约账户变更？", each ended
// by a line break; then C003.  Success replaces the bank account of the
// firm's entry in the custody list and shows "签约账号更改成功" (success icon,
// OK only); the page's fields stay as they are.  The password edit is
// emptied after every send.
//
// Like the other pages it is made with new and frees itself when its window
// is destroyed.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CFilterEdit.h"

class CCGQYZHHBGDlg : public CDialog {
public:
    enum { IDD = 178 };

    CCGQYZHHBGDlg();

    BOOL OnInitDialog() override;
    void ShowAccount(int position);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSubmit();
    afx_msg void OnFirmChanged();
    DECLARE_MESSAGE_MAP()

private:
    bool Validate(std::string& password);

    CComboBox m_cmbFirm;
    CEdit m_editCurrency;
    CEdit m_editFundAccount;
    CEdit m_editOldBank;
    CFilterEdit m_editPassword;
    CFilterEdit m_editNewBank;
    CEdit m_editRemark;
};
