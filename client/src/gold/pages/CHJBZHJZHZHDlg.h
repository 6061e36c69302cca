// CHJBZHJZHZHDlg - the margin transfer page of the gold business (template
// 145): money moves between the bank settlement account and the gold margin
// account ("存入" bank to margin, "取出" margin to bank); the page shows
// today's bank-side flow, the margin balances, the settlement balance and
// the customer's data.
//
// Nothing is asked when the page opens; the panels stay empty until a
// refresh or a transfer.
//   "刷新流水" (1214)  RefreshTodayFlow: empties the grid, sends "E009" and
//                    lists its rows (seven columns of 80 pixels)
//   "刷新信息" (1061)  RefreshCustomerInfo: "1020" into the shared customer
//                    answer, then the settlement balance ("D002", currency
//                    "人民币", the cash balance) and the customer and balance
//                    labels; the branch name from the cached branch table
//                    (GoldMarginRequests.h)
//   "确定(O)" (1202)   OnTransfer: the checks (GoldMarginRequests.h; the
//                    focus goes to the control named there), the
//                    trading-password window (template 218, modal; anything
//                    but OK stops), "E013"; success shows "转账成功" and
//                    refreshes both panels.  Direction and amount stay.
//   WM_USER+1 from the amount edit: the amount in Chinese capitals.
// The fund-password caption and edit of the template are hidden.
//
// Layout (client width cx; a = (cx - 40) / 3): top title (20, 12); grid
// (10, 41) (cx - 20) x 100; 1214 at y 14, 25 pixels from the right; three
// bands from y 151 at x 10, a + 20, 2a + 30, titles at y 156; each band's
// captions and values 15 pixels inside it, the direction, amount and words
// up to 5 pixels before the transfer band's right edge; 1061 ends at the
// middle band's right edge.  Each lower band's picture is painted over the whole band
// (y 151 to 10 pixels above the bottom; CPicture::DrawBand keeps its
// title strip as drawn), so its frame holds its captions, values and
// buttons rather than a 35-pixel strip above them.
//
// The three bands divide whatever width the page has, so the page is
// never laid out narrower than its template (1045 pixels; the business
// page's pane scrolls instead): each band keeps at least 335 pixels, a
// 150-pixel caption and a value of 155, which holds a balance such as
// 1,000,500.00 or a masked account number whole.  On a narrower page the
// values would shrink under their captions and show cut.  The flow grid's
// columns widen to their texts (CGuiGridCtrl).
//
// Created by the gold business page; deletes itself when its window is
// destroyed.  Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CFilterEdit.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CGuiLabelMul.h"
#include "CPicture.h"

class CTranHandler;

class CHJBZHJZHZHDlg : public CBaseDlg {
public:
    enum { IDD = 145 };

    CHJBZHJZHZHDlg();

    CGuiGridCtrl& FlowGrid() { return m_grid; }
    // The handler the page talks to (default: the gold handler); tests give
    // their own.
    void SetHandler(CTranHandler* handler) { m_pHandler = handler; }

    void RefreshCustomerInfo();
    void RefreshTodayFlow();
    void OnTransfer();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg LRESULT OnAmountChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetValue(CGuiLabel& label, const std::string& text);
    CRect BandRect(int band) const;

    CTranHandler* m_pHandler;
    CGuiGridCtrl m_grid;
    CComboBox m_cbDirection;
    CFilterEdit m_editAmount;
    CEdit m_editPassword;
    CGuiLabelMul m_lblWords;
    CButtonST m_btnRefreshFlow;
    CButtonST m_btnRefreshInfo;
    CButtonST m_btnTransfer;
    // Captions and values in template order: direction, amount, words,
    // password captions; balances; customer data.
    CGuiLabel m_captions[13];
    CGuiLabel m_values[9];
    CGuiLabel m_titles[4];
    CPicture m_topBand;
    CPicture m_bands[3];
    CString m_strAmount;
    CString m_strWords;
};
