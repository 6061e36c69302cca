// CLCZHJMRDlg - additional purchase (template 186, a trade page): the
// holdings that take more money (B009 kind "446030") and the purchase
// (B004) into the chosen holding.
//
// Columns: 产品名称 250, 产品代码 80, 成立日 80, 到期日 80, 已认购金额(元) 120,
// 预期年化收益率(%) 120, 收益附加说明 250 (AddHoldingTexts).  Query:
// QueryListPage on "B009".
//
// Choosing: the row the user selects (click or keyboard) is the holding
// itself -- its account, order number, 20-character field, currency and
// cash/remittance side -- never another row of the same product.  The
// product detail is fetched; only when it succeeds is the holding chosen,
// with the increment (individual for customer type "01", else corporate)
// and the balance of the holding's side (LCQuerySettlementBalances in the
// holding's currency, LCFindSettlementBalance of its side).
//
// Buying (1260): CheckAdditional; the trading-password window; B004
// (holding account, order number, amount in hundredths, the holding's field,
// product code); on success the current page is loaded again and the
// receipt 理财追加买入 opens unless one of this page is open.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CTradeBaseDlg.h"
#include "ReportLine.h"
#include "WealthPageKit.h"
#include "WealthResource.h"

#include <string>
#include <vector>

class CLCZHJMRDlg : public CTradeBaseDlg {
public:
    enum { IDD = IDD_LC_ZHJMR };
    CLCZHJMRDlg() : CTradeBaseDlg(IDD) {}

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;

    int Page() const { return m_page; }
    int Pages() const { return m_pages; }
    bool HasChoice() const { return m_chosen; }
    const std::vector<ReportLine>& ReceiptLines() const { return m_lines; }
    CReportDlg* Receipt() const { return m_receipt.Current(); }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadHoldings();
    void Refresh();
    void ChooseRow(int row);
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBuy();
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    afx_msg void OnAmountKillFocus();
    afx_msg LRESULT OnAmountChanged(WPARAM, LPARAM);
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    CGuiGridCtrl m_grid;
    CFilterEdit m_editAmount;
    CButtonST m_btnBuy;
    CGuiLabel m_captions[5];
    std::vector<std::string> m_rows;
    int m_page = 1;
    int m_pages = 0;
    bool m_chosen = false;
    ui::RowClicks m_clicks;
    CString m_code, m_name, m_start, m_maturity, m_holdingAccount, m_orderNo, m_holdingField, m_increment, m_balance;
    std::vector<ReportLine> m_lines;
    wealth::ReceiptWindow m_receipt;
};
