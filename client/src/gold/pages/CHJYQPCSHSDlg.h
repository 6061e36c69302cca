// CHJYQPCSHSDlg - the deferred close-out trial calculation ("延期平仓试算",
// template 147): contract 1255 (deferred contracts of market "02", none
// selected), side 1089 ("延期平空仓", "延期平多仓"), price 1090 (7 integer
// digits, 2 decimals), quantity 1091 (12 digits), the five result labels
// (fee 1092, profit or loss 1257, available funds 1094, remaining long
// 1095, remaining short 1096) and "试算(T)" 1097; the close button 1063
// stays hidden.
//
// "试算(T)": GoldRiskForms::CheckTrial (its text, error icon, focus on the
// field); then the results are emptied and "4071" is sent
// (GoldRiskRequests::RunTrial).  A failure shows its prompt and leaves the
// results empty; an answer fills them (GoldRiskForms::ReadTrial).  Nothing
// changes on the account.
//
// Threading: user-interface thread only.
#pragma once

#include "CModifyBaseDlg.h"

#include "CButtonST.h"
#include "CComboBox.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"

class CTranHandler;

class CHJYQPCSHSDlg : public CModifyBaseDlg {
public:
    enum { IDD = 147 };
    static constexpr int kLabelCount = 9;

    CHJYQPCSHSDlg();
    ~CHJYQPCSHSDlg() override;

    CString GetTitle() override { return "延期平仓试算"; }
    BOOL OnInitDialog() override;
    void SetHandler(CTranHandler* handler) { m_handler = handler; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTrial();
    DECLARE_MESSAGE_MAP()

    void ShowResults();

    CComboBox m_cmbContract, m_cmbSide;
    CFilterEdit m_editPrice, m_editQuantity;
    CGuiLabel m_lblFee, m_lblSurplus, m_lblCanUse, m_lblLong, m_lblShort;
    CGuiLabel m_captions[kLabelCount];
    CButtonST m_btnTrial;
    CString m_strPrice, m_strQuantity;
    CString m_strFee, m_strSurplus, m_strCanUse, m_strLong, m_strShort;
    CTranHandler* m_handler;
};
