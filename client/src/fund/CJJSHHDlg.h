// CJJSHHDlg - fund redemption ("基金赎回", template 207): the holdings
// (A011, ten a page by start index), the chosen fund's redemption limits
// and minimum holding (A012 details, query kind 3), and the redemption
// (A004) with its receipt.
//
// Choosing a holding (click or keyboard) fills code, name and available
// shares and reads the fund's limits; while they could not be read the
// limits show empty and the fund cannot be redeemed: the redeem button
// reads them again first and stops when that fails (its message shown; an
// answer without the fund's row says "未查询到该基金的产品信息，无法赎回！"),
// so another fund's minimum holding is never used.
// Redeem 1247: "请选择一个要赎回的产品"; the large-redemption question (Yes
// "1" postpone, No "0" cancel, Cancel ends); FundChecks::CheckRedemption;
// when the remainder would fall below the minimum holding the system
// message box offers a full redemption (Yes: the available shares); the
// trading password; A004; then the holdings from the first page and the
// receipt.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CTradeBaseDlg.h"
#include "FundPageSupport.h"
#include "JJTranHandler.h"
#include "RowClicks.h"

class CJJSHHDlg : public CTradeBaseDlg {
public:
    CJJSHHDlg();

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;

    const JJTranHandler::IndexPaging& Paging() const { return m_paging; }
    bool LimitsLoaded() const { return m_bLimitsLoaded; }
    CReportDlg* ReceiptWindow() const { return m_receipt.Window(); }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnRedeem();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSharesKillFocus();
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    void Refresh(bool forward);
    void ChooseRow(int row);
    void ClearChoice();
    bool LoadLimits(bool* answered = nullptr);

    CGuiGridCtrl m_grid;
    CFilterEdit m_editShares;
    CButtonST m_btnRedeem;
    CString m_strFundCode, m_strFundName, m_strAvailable, m_strRedeemMin, m_strRedeemMax, m_strMinHolding, m_strShares;
    JJTranHandler::IndexPaging m_paging;
    int m_nChosenRow = -1;
    ui::RowClicks m_clicks;
    bool m_bLimitsLoaded = false;
    CString m_strLargeFlag;
    CReceiptHolder m_receipt;
};
