// CLCSHHDlg - redemption (template 187, a trade page): the holdings the bank
// lets the customer redeem (B009 kind "446500"), the chosen holding's name,
// current balance and unit amount, and the redemption (B005).
//
// Columns: 产品名称 300, 产品代码 80, 成立日 80, 到期日 80, 认购金额 150,
// 理财账号 120, 单号 80 (RedeemHoldingTexts).  Query: QueryListPage on
// "B009"; paging keeps the chosen holding's texts.
//
// Choosing: the row the user selects (click or keyboard) is looked up by its
// own position; the product detail is fetched (the handler's
// QueryProductDetail); only when it succeeds is the holding chosen, with the
// unit amount (individual increment for customer type "01", else the
// corporate one; whole units), the current balance (subscribed amount) and
// the name.  A failed detail leaves no holding chosen.
//
// Redeeming (1247): the tick (GetTickCount) is read first; the process-wide
// RedeemGuard refuses a second redemption of the same product within 120000
// ms; then CheckRedeem; the trading-password window; B005 (product, holding
// account, name, current balance and amount in hundredths, order number).
// On success: page 1 again, the guard records the tick and the product, and
// the receipt 理财赎回 opens unless one of this page is open.  The amount edit
// shows its capitals on every change and two decimals when it loses focus.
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

class CLCSHHDlg : public CTradeBaseDlg {
public:
    enum { IDD = IDD_LC_SHH };
    CLCSHHDlg() : CTradeBaseDlg(IDD) {}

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
    void QueryHoldings();
    void Refresh();
    void ChooseRow(int row);
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRedeem();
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
    CButtonST m_btnRedeem;
    CGuiLabel m_captions[5];
    std::vector<std::string> m_rows;
    int m_page = 1;
    int m_pages = 0;
    bool m_chosen = false;
    ui::RowClicks m_clicks;
    CString m_code, m_holdingAccount, m_name, m_orderNo, m_maturity, m_balance, m_unit;
    std::vector<ReportLine> m_lines;
    wealth::ReceiptWindow m_receipt;
};
