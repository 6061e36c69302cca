// CHJWTSHBDlg - the gold order panel (template 144): two tab buttons over
// two panels, the day's orders and matches (CHJBDHCHJLSHDlg, template 169)
// and the customer's funds, storage and positions (CHJKHXXDlg, template
// 170).  Exactly one panel is visible; "报单和成交流水" (1408) shows the
// orders, "客户资金库存及持仓" (1178) the funds.  Both panels are created
// with the page and live as its children, so a hidden panel keeps its rows
// and its broadcast registrations.
//
// Tab strip: the top 30 pixels, with "TabBK.bmp" stretched from x 10 to
// width - 10; the tab buttons show "TabBtnUnSel.bmp" / "TabBtnSel.bmp" with
// white text when selected and the skin's colour otherwise (yellow skin RGB
// 234, 85, 3; blue RGB 3, 131, 196).  Both panels fill the rest of the
// client area on every size change.
//
// Created by the gold business page with new and Create(IDD, page) when its
// tree item 2 is selected; deletes itself when its window is destroyed.
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CGuiBitmapButton.h"
#include "CPicture.h"

class CHJBDHCHJLSHDlg;
class CHJKHXXDlg;

class CHJWTSHBDlg : public CBaseDlg {
public:
    enum { IDD = 144 };

    CHJWTSHBDlg();

    CHJBDHCHJLSHDlg* OrdersPanel() const { return m_pOrders; }
    CHJKHXXDlg* FundsPanel() const { return m_pFunds; }
    // 0 orders, 1 funds.
    int SelectedTab() const { return m_tabGroup.m_nKey; }

    afx_msg void OnOrdersTab();
    afx_msg void OnFundsTab();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void SelectTab(int index);

    CPicture m_tabBk;
    CGuiBitmapButton m_tabs[2];
    CGuiBitmapButton m_tabGroup;   // the group's leader, not a window
    CHJBDHCHJLSHDlg* m_pOrders = nullptr;
    CHJKHXXDlg* m_pFunds = nullptr;
};
