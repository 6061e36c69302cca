// CHJBDHCHJLSHDlg - the day's orders and matches (template 169), the first
// tab of the gold order panel.
//
// Two grids: open orders above (11 columns), matches below (7 columns), the
// newest first; the rules that change them are those of GoldOrderRows.h,
// applied to the grids themselves.  Buttons: "我要报单(F2)" (1029) sends
// goldtrade::kMsgOpenOrderEntry to the window two levels up (the gold page);
// "撤销委托" (1175) cancels the selected order, "全部撤销" (1176) every
// listed one (goldorders::RunCancellation; rows without an exchange order
// number yet are not sent).
//
// Broadcasts: OnInitDialog registers the window with the gold handler for
// the notify ids 27, 0-13, 42-46 and 14-23 and replays the handler's caches
// (spot, forward, deferred and delivery matches, then the five kinds of
// orders, then the cancelled order numbers); PostNcDestroy unregisters the
// same ids.  Order and match records (sent, valid during the call) go
// through ApplyOrderReturn / AddMatchReturn, a cancelled order number
// through RemoveCancelled, the new trading day (posted) empties both grids.
// The page remembers the local order numbers it has seen finished, so an
// open state arriving after the end of its order (returns out of order)
// does not list the order again.
//
// Created by the order panel with new and Create(IDD, panel); deletes
// itself when its window is destroyed.  Threading: user-interface thread.
#pragma once

#include "CBaseDlg.h"
#include "CGuiGridCtrl.h"
#include "CGuiLabel.h"
#include "CListGridRows.h"
#include "CPicture.h"

#include <set>
#include <string>

class CHJBDHCHJLSHDlg : public CBaseDlg {
public:
    enum { IDD = 169 };

    CHJBDHCHJLSHDlg();

    CGuiGridCtrl& OrderGrid() { return m_gridOrders; }
    CGuiGridCtrl& MatchGrid() { return m_gridMatches; }

    // The notify ids the page registers, in order.
    static const int kNotifyIds[30];

    void CancelOrders(bool all);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnOpenEntry();
    afx_msg void OnCancelOne();
    afx_msg void OnCancelAll();
    afx_msg LRESULT OnSpotOrder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnForwardOrder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeferOrder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeliveryAppOrder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMiddleAppOrder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSpotMatch(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnForwardMatch(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeferMatch(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDeliveryAppMatch(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOrderCancel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSysInit(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SetUpGrids();
    void Replay();

    CGuiGridCtrl m_gridOrders;
    CGuiGridCtrl m_gridMatches;
    CButtonST m_btnEntry;
    CButtonST m_btnCancel;
    CButtonST m_btnCancelAll;
    CGuiLabel m_titleOrders;
    CGuiLabel m_titleMatches;
    CPicture m_titlePic1;
    CPicture m_titlePic2;
    CListGridRows m_orders{m_gridOrders};
    CListGridRows m_matches{m_gridMatches};
    std::set<std::string> m_finished;   // local order numbers seen finished today
    bool m_registered = false;
};
