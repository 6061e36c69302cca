// CJJPlanFormDlg - the regular-investment plan form that the plan
// application (CJJDTSHQDlg) and plan change (CJJDTXGDlg) pages share, on
// their templates 209 and 210 (the same control ids).
//
// Visible: code 1268 and name 1226 (read-only), plan flag text 1459
// ("智能定投"), debit method 1131 ("按递增金额扣款" / "按固定金额"), period text
// 1156 ("按月"), period value 1133 ("1", disabled), first debit date 1140,
// subsequent amount 1120 with its label 1145 and the minimum text 1402,
// first debit amount 1142, end date 1141.  Hidden but taking part in the
// checks and the request: plan flag 1130 ("智能定投"), period mode 1132,
// termination radios 1134-1136, number of debits 1138, cumulative amount
// 1139, balance to keep 1147, sell period 1137 / 1121, unit text 1360.
//
// Method change (1131, position p): p 0 label "*后续递增金额(元)：", minimum
// "最低：大于0 " when a fund is chosen; p 1 "*后续扣款金额(元)：", "最低：" and
// the plan minimum; no selection: the page's ratio label and "%" unit.
// Plan flag, period mode and termination react as the form's rules say.
//
// ValidatePlan: FundChecks::CheckPlan on the form and the services clock
// (each refusal shown, error icon, OK only), then the risk match A015 with
// the form's fund code.  The fixed method compares with the chosen fund's
// plan minimum in hundredths; without one it refuses.
// PreparePlanValues: the request values (amounts in hundredths, method code
// position + 1, dates yyyymmdd, yyyymm when the plan flag's position is 1).
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CTradeBaseDlg.h"
#include "FundPageSupport.h"
#include "FundsPkt.h"

class CJJPlanFormDlg : public CTradeBaseDlg {
public:
    explicit CJJPlanFormDlg(UINT nIDTemplate);

    void GetMovableControls(std::vector<int>& ids) override;
    CReportDlg* ReceiptWindow() const { return m_receipt.Window(); }
    CGuiGridCtrl& Grid() { return m_grid; }
    CDateTimeCtrl& FirstDatePicker() { return m_pickFirst; }
    CDateTimeCtrl& EndDatePicker() { return m_pickEnd; }

    bool ValidatePlan();
    FundsPkt::PlanValues PreparePlanValues();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // The form's starting values and filters.
    void InitForm();
    // Receipt lines after the common head, from the values sent.
    std::vector<ReportLine> PlanReceipt(const CString& name, const FundsPkt::tagFundRsp& rsp,
                                        const FundsPkt::PlanValues& v);
    void SetMinimum(bool have, long long hundredths);
    void ApplyPlanFlag(int position);
    virtual bool HasChosenFund() const = 0;
    virtual const char* RatioLabel() const { return "*后续扣款比例："; }

    afx_msg void OnMethodChanged();
    afx_msg void OnPlanFlagChanged();
    afx_msg void OnPeriodModeChanged();
    afx_msg void OnTermClicked();
    afx_msg void OnFirstAmountKillFocus();
    afx_msg void OnNextAmountKillFocus();
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

    CGuiGridCtrl m_grid;
    CComboBox m_comboMethod, m_comboFlag, m_comboPeriodMode, m_comboSell;
    CDateTimeCtrl m_pickFirst, m_pickEnd;
    CFilterEdit m_editFirstAmount, m_editNextAmount, m_editDebitCount, m_editCumulative, m_editKeep;
    CButtonST m_btnConfirm;
    CString m_strFundCode, m_strFundName, m_strFlagText, m_strPeriodText, m_strPeriodValue;
    CString m_strFirstAmount, m_strNextAmount, m_strMinimum, m_strDebitCount, m_strCumulative, m_strKeep;
    CString m_strSellValue;
    int m_nTerm = 0;
    CString m_strMarker;
    bool m_bHaveMinimum = false;
    long long m_nMinimum = 0;
    std::string m_strRiskFlag;
    CReceiptHolder m_receipt;
};
