// CHJKHXXDlg - the customer's funds, storage and positions (template 170),
// the second tab of the gold order panel.
//
// Three grids filled from the shared customer answer g_rsp1020
// (GoldCustomerFunds.h): funds (one row, 11 amounts), storage (a row per
// storage row), positions (deferred rows above forward rows, 22 columns).
// At start the grids are filled when the shared answer holds an account;
// "刷新" (1170) empties them and the answer's tables, sends "1020" and fills
// them again only when the answer came back with success (a failure is
// prompted and leaves them empty).
//
// Layout (client W x H, h = (H - 135) / 2): titles at (20, 9), (20, 100),
// (20, h + 129); funds grid (10, 36) W-20 x 60; storage (10, 125) W-20 x h;
// positions (10, h + 154) W-20 x h-17; the refresh button 25 pixels from the
// right, centred on the funds title bar (10 to 36) so it stays on the bar and
// off the grid.  The grids' columns widen to their texts (CGuiGridCtrl), so
// a balance such as 1,000,000.00 shows whole in its 80-pixel column.
//
// Created by the order panel; deletes itself when its window is destroyed.
// Threading: user-interface thread only.
#pragma once

#include "CBaseDlg.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CPicture.h"

struct tagRsp1020;

class CHJKHXXDlg : public CBaseDlg {
public:
    enum { IDD = 170 };

    CHJKHXXDlg();

    CGuiGridCtrl& FundsGrid() { return m_gridFunds; }
    CGuiGridCtrl& StorageGrid() { return m_gridStorage; }
    CGuiGridCtrl& PositionGrid() { return m_gridPositions; }

    void Refresh();
    void Fill(const tagRsp1020& rsp);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnRefresh();
    DECLARE_MESSAGE_MAP()

private:
    void ClearGrids();

    CGuiGridCtrl m_gridFunds;
    CGuiGridCtrl m_gridStorage;
    CGuiGridCtrl m_gridPositions;
    CButtonST m_btnRefresh;
    CGuiLabel m_titles[3];
    CPicture m_titlePics[3];
};
