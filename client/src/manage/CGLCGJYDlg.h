// CGLCGJYDlg - custody sign-up cancellation (template 197, a plain dialog
// without band): firm combo 1062 lists the signed firms (entry i is account
// i of the custody list, the first selected); fund account 1059, bank
// account 1207 (unmasked) and currency 1049 are read-only and show the
// selected account; remark 1046 ("max", 40); button 1029 "确定".
//
// Submit: no signed firm in the combo: "你当前没有签约，请签约后再解约！"; a
// remark over 40 bytes: its message, focus on the remark; the question
// (firm, bank account, fund account as shown, "确定解约？"; OK and Cancel);
// then C002 on the custody handler with the selected account's firm code and
// currency and the shown accounts.  Not sent or refused: the prompt of the
// request, nothing changes.  Accepted: the account at the selection leaves
// the custody list and the combo is refilled; with firms left the first is
// shown and "解约成功！" (success icon) follows, with none left the three
// fields are emptied without a prompt.
//
// Made with new; frees itself when its window is destroyed.
//
// Threading: user-interface thread only.
#pragma once

#include "CComboBox.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CFilterEdit.h"

class CGLCGJYDlg : public CDialog {
public:
    enum { IDD = 197 };

    CGLCGJYDlg();

    BOOL OnInitDialog() override;
    void ShowAccount(int index);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void PostNcDestroy() override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg void OnSubmit();
    afx_msg void OnFirmChanged();
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_cmbFirm;
    CEdit m_editFundAccount;
    CEdit m_editBankAccount;
    CEdit m_editCurrency;
    CFilterEdit m_editRemark;
};
