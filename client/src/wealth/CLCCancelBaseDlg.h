// CLCCancelBaseDlg - the purchase and redemption cancellation pages (trade
// pages on templates 188 and 189), told apart by their Kind: the list key
// (B014 / B015), the cancel key (B006 / B007), the row layout, the cancel
// button and the texts.
//
// Opening: panel title, grid skin (21, 25), the five captions right-aligned,
// columns 产品名称 300, 产品代码 100, 成立日 100, 到期日 100, and the amount
// column; page 1, then the query (QueryListPage), grid and paging bar.
//
// Choosing: the row the user selects (click or keyboard) is the chosen
// order: its own serial number and kind, and its name, code, dates and
// amount shown in the five value labels.  A click outside the rows, or a
// selection that goes away, empties the labels and the choice.
//
// Cancelling: without a chosen order the no-selection prompt; then the
// trading-password window (IDOK only goes on); the cancel request with the
// chosen row's serial number and kind and the wealth-management account;
// not sent: ShowCommError(key); refused: CheckRspCode (shown).  On success:
// page 1 again, the labels and the choice emptied, then the receipt
// (ReceiptLines) unless a receipt window of this page is still open.
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CTradeBaseDlg.h"
#include "ReportLine.h"
#include "WealthPageKit.h"
#include "WealthResource.h"

#include <string>
#include <vector>

class CLCCancelBaseDlg : public CTradeBaseDlg {
public:
    struct Kind {
        UINT templateId;
        const char* panelTitle;      // 买入撤销 / 赎回撤销
        UINT cancelButton;           // 1250 / 1098
        const char* amountColumn;    // 买入金额 / 赎回金额
        const char* listKey;         // B014 / B015
        const char* cancelKey;       // B006 / B007
        const char* cancelTradeCode; // 906006 / 906007
        const char* noSelection;
        const char* receiptTitle;
        const char* amountLabel;     // 买入金额: / 赎回金额:
        bool purchase;               // B014 rows (else B015 rows)
    };

    explicit CLCCancelBaseDlg(const Kind& kind);

    BOOL OnInitDialog() override;
    void GetMovableControls(std::vector<int>& ids) override;

    // For tests: the page state and the receipt it built last.
    int Page() const { return m_page; }
    int Pages() const { return m_pages; }
    bool HasChoice() const { return m_chosen; }
    const std::string& ChosenSerial() const { return m_serial; }
    const std::vector<ReportLine>& ReceiptLines() const { return m_lines; }
    CReportDlg* Receipt() const { return m_receipt.Current(); }
    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void QueryOrders();
    void Refresh();
    void ChooseRow(int row);
    void ClearChoice();
    afx_msg void OnGridClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGridItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCancelOrder();
    afx_msg void OnFirstPage();
    afx_msg void OnPrevPage();
    afx_msg void OnNextPage();
    afx_msg void OnLastPage();
    afx_msg LRESULT OnReceiptClosed(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    const Kind& m_kind;
    CGuiGridCtrl m_grid;
    CButtonST m_btnCancel;
    CGuiLabel m_captions[5];
    CGuiLabel m_values[5];
    std::vector<std::string> m_rows;
    int m_page = 1;
    int m_pages = 0;
    bool m_chosen = false;
    std::string m_serial;
    std::string m_orderKind;
    CString m_code, m_name, m_amount;
    std::vector<ReportLine> m_lines;
    wealth::ReceiptWindow m_receipt;
};
