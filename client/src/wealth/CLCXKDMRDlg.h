// CLCXKDMRDlg - new purchase (template 185, a trade page): the products on
// sale (the handler's ReloadProductsOnSale, page taken by value), the chosen
// product's terms with the settlement balance in its currency, and the
// purchase (B003).
//
// Columns: 产品名称 200, 成立日 80, 到期日 80, 产品币种 80, 认购下限(元) 120,
// 预期年化收益率 120, 收益附加说明 200, 剩余额度(元) 120 (ProductOnSaleTexts).
// Paging disables the four buttons during the load.
//
// Choosing: the row the user selects (click or keyboard); the product detail
// is fetched and only when it succeeds is the product chosen: risk level,
// full name, yield (full value, two decimals), yield note, product currency,
// customer name, start and maturity dates, the limits and increment of the
// customer type ("01" individual, "00" corporate; another type keeps the
// previous ones), the cash and remittance balances of the row's currency
// (cash shown), the cash/remittance combo (or the read-only "钞" for
// 人民币), the dividend and maturity modes.  A click outside the rows clears
// the fields, hides both cash/remittance controls and the choice.
//
// Buying (1260): CheckPurchase; the risk question when the product's level
// is above the customer's (OK sends force "01", else nothing is sent); the
// trading-password window; B003; the receipt 理财新开单买入 unless one of
// this page is open.  Nothing is reloaded after a purchase.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CTradeBaseDlg.h"
#include "ReportLine.h"
#include "WealthPageKit.h"
#include "WealthResource.h"

#include <string>
#include <vector>

class CLCXKDMRDlg : public CTradeBaseDlg {
public:
    enum { IDD = IDD_LC_XKDMR };
    CLCXKDMRDlg() : CTradeBaseDlg(IDD) {}

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;

    int Page() const { return m_page; }
    int Pages() const { return m_pages; }
    bool HasChoice() const { return m_chosen; }
    const std::vector<ReportLine>& ReceiptLines() const { return m_lines; }
    CReportDlg* Receipt() const { return m_receipt.Current(); }
    CGuiGridCtrl& Grid() { return m_grid; }
    CComboBox& CashRemitCombo() { return m_comboCashRemit; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void LoadPage();
    void ChooseRow(int row);
    void ClearProduct();
    void ShowBalance();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBuy();
    afx_msg void OnCashRemitChange();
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
    CFilterEdit m_editCode;
    CEdit m_editCashOnly;
    CComboBox m_comboCashRemit;
    CComboBox m_comboDividend;
    CComboBox m_comboMaturity;
    CButtonST m_btnBuy;
    CGuiLabel m_captions[18];
    std::vector<std::string> m_products;
    int m_page = 1;
    int m_pages = 0;
    bool m_chosen = false;
    ui::RowClicks m_clicks;
    CString m_code, m_fullName, m_risk, m_start, m_maturity, m_dividendText, m_maturityText;
    CString m_cashBalance, m_remitBalance, m_lower, m_upper, m_increment;
    std::vector<ReportLine> m_lines;
    wealth::ReceiptWindow m_receipt;
};
