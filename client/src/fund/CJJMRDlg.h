// CJJMRDlg - fund purchase ("基金买入", template 206): the product query
// (A012, query kind 0, by page number), the chosen product's charge mode
// and purchase minimums, the current cash balance (D002), and the purchase
// (A003) after the checks, the risk match (A015) and the trading password,
// with a receipt.
//
// Query: company 1410 (20 bytes), code 1411 (6), type combo 1160; "模糊查询"
// 1124 starts at page 1 and remembers the three conditions, which the four
// paging buttons reuse.  Grid 1334: 基金代码, 基金名称, 基金类型, 最新净值,
// 累计净值, 风险属性, 基金状态.
// Choosing a row (click or keyboard): the product of the row's code; charge
// mode and minimums by customer type ("01" individual, "00" institution;
// issue-period minimums when the state text is "发行"); a click outside the
// rows clears the hot item, the form's product fields and the choice.
// Buy 1260: no product chosen "请选择一个要买入的基金产品"; FundChecks::
// CheckPurchase (exact hundredths); CheckRiskMatch; trading password; A003
// with the amount in hundredths and the risk flag; after success the
// balance is read again (empty when that fails) and the receipt shown
// (unless the page's receipt window is still open).
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CTradeBaseDlg.h"
#include "FundPageSupport.h"
#include "FundsPkt.h"

#include <vector>

class CJJMRDlg : public CTradeBaseDlg {
public:
    CJJMRDlg();

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;

    // For tests: the state the page shows.
    int PageNo() const { return m_nPage; }
    int TotalPages() const { return m_nTotal; }
    const std::vector<FundsPkt::tagProductRow>& Products() const { return m_products; }
    const FundsPkt::tagProductRow* ChosenProduct() const;
    CReportDlg* ReceiptWindow() const { return m_receipt.Window(); }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnQuery();
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    afx_msg void OnBuy();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnAmountKillFocus();
    afx_msg LRESULT OnAmountChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    void QueryPage();
    void FillGrid();
    void UpdatePaging();
    void ChooseRow(int row);
    void ClearChoice();
    void QueryBalance();

    CGuiGridCtrl m_grid;
    CFilterEdit m_editCompany;
    CFilterEdit m_editCode;
    CFilterEdit m_editAmount;
    CComboBox m_comboType;
    CButtonST m_btnBuy;
    CButtonST m_btnQuery;
    CGuiLabel m_lblConditions;

    CString m_strCompany, m_strCode, m_strName;
    CString m_strFundCode, m_strFundName, m_strChargeMode, m_strFirstMin, m_strAddMin, m_strBalance;
    CString m_strAmount, m_strAmountWords;

    std::vector<FundsPkt::tagProductRow> m_products;
    int m_nPage = 1;
    int m_nTotal = 0;
    CString m_strQueryCompany, m_strQueryCode, m_strQueryType;
    int m_nChosen = -1;      // index into m_products
    int m_nChosenRow = -1;   // grid row it came from
    std::string m_strRiskFlag;
    CReceiptHolder m_receipt;
};
