// CCGTransferBaseDlg - what the two transfer pages share (CModifyBaseDlg,
// title GetTitle()): firm combo 1062, read-only fund account 1059 (masked),
// currency 1049 (CustodyText::GetCurrencyName) and bank account 1207
// (masked), amount edit 1146 ("rmb", 10 integer digits), the amount in
// capitals 1462 and the submit button 1029 "确定转账".
//
//   ShowAccount(position)  fills the three read-only edits from the list
//                          entry; nothing outside the list
//   firm change            ShowAccount of the new selection (not -1)
//   WM_USER+1 (amount)     the capitals label follows every keystroke
//   amount loses focus     the amount shown with two decimals ("5" 5.00),
//                          done on its digits; an empty amount stays empty
//   submit                 Validate (the derived page), then the firm
//                          ("当前没有选中券商或者没有可选的券商！"), then the
//                          trading-password window (anything but OK ends
//                          silently), then Send (the derived page); success
//                          "转账成功" (success icon, OK only); the fields stay
//                          as they are
//
// Threading: user-interface thread only.
#pragma once

#include "CModifyBaseDlg.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"
#include "SessionInfo.h"

#include <string>

class CCGTransferBaseDlg : public CModifyBaseDlg {
public:
    explicit CCGTransferBaseDlg(UINT nIDTemplate);

    BOOL OnInitDialog() override;
    void ShowAccount(int position);

protected:
    // The page's checks; false after its prompt.
    virtual bool Validate() = 0;
    // Sends the transfer for this account; true when the bank accepted it.
    virtual bool Send(const CustodyAccount& account) = 0;
    std::string AmountText() const;
    void FocusAndPrompt(const std::string& text, int control);

    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTransfer();
    afx_msg LRESULT OnAmountChanged(WPARAM, LPARAM);
    afx_msg void OnFirmChanged();
    afx_msg void OnAmountKillFocus();
    DECLARE_MESSAGE_MAP()

    CComboBox m_cmbFirm;
    CEdit m_editFundAccount;
    CEdit m_editCurrency;
    CEdit m_editBankAccount;
    CFilterEdit m_editAmount;
    CGuiLabel m_lblWords;
    CButtonST m_btnSubmit;
};
