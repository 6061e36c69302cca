// CHJYQSHCHJSHHQDlg - the deferred-delivery quotations of the deferred
// contracts (template 177, "延期市场交收行情"), kept current while open.
//
// Grid 1173 (CGuiGridCtrl, left-aligned): "" 20 (row number from 1),
// "合约代码" 75, "合约名称" 100, "收金数量" 80, "交金数量" 80, "中立仓收金" 80,
// "中立仓交金" 80.  Opening: registers the window under notify id 32, then
// one row for every product of market "02" in product order, with its
// deferred-delivery quotation or zeros until its first update.
//
// WM_HJ_DEFER_DELIVERY_QUOTATION (cache index, sent by the gold handler):
// the entry rewrites the row whose code (column 1) is its instID, or is
// appended with the next row number.  The window is removed from notify id
// 32 when it is finally destroyed (WM_NCDESTROY, before the default
// handling).
//
// Threading: user-interface thread; updates are sent by the broadcast thread
// and handled in the dialog's modal loop.
#pragma once

#include "CBrush.h"
#include "CButtonST.h"
#include "CDialog.h"
#include "CGuiGridCtrl.h"
#include "GoldBroadcastRecords.h"

class CHJYQSHCHJSHHQDlg : public CDialog {
public:
    enum { IDD = 177 };
    explicit CHJYQSHCHJSHHQDlg(CWnd* pParent = nullptr);

    BOOL OnInitDialog() override;
    // Writes row (append: inserts it first with row + 1 in column 0).
    void FillRow(int row, const tagDeferDeliveryQuotation& record, bool append);

    CGuiGridCtrl& Grid() { return m_grid; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg LRESULT OnDeferDeliveryQuotation(WPARAM wParam, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnNcDestroy();
    DECLARE_MESSAGE_MAP()

private:
    CGuiGridCtrl m_grid;
    CButtonST m_btnClose;
    CBrush m_brush;
    bool m_bRegistered = false;
};
