// CHJMainDlg - the gold business page (template 118, a child of the main
// window): the gold navigation tree, the quotation board across the top of
// the content area, one content page below it, and the receiver of the gold
// broadcasts that concern the customer.
//
// Tree (item data; data divisible by 10 is a folder):
//   2 委托/申报 (the order panel CHJWTSHBDlg, template 144)  3 保证金转账
//   4 提货申请  5 延期平仓试算  6 会员公告查询
//   20 当日数据查询: 21 委托/申报查询 22 成交查询 23 延期持仓明细查询
//                    25 出入金流水查询
//   30 历史数据查询: 31 委托/申报查询 32 成交查询 33 延期持仓明细查询
//                    34 库存查询 35 资金查询 36 出入金流水查询
//   40 风险查询:     41 日结单查询 42 月结单查询 43 强平单查询
// Items 21-23 and 31-35 open the paged query pages (NewGoldQueryPage,
// GoldQueryPages.h).  The page also knows items the tree does not offer:
// 11 (the empty customer-information page), 12 and 13 (the password
// changes) and 24 (the margin transfer detail query).  Any other item shows
// its instruction text (Instruction.ini, "HJ" + data) only.
//
// Quick buttons: 1 selects item 2, 2 selects item 3, 3 asks the risk server
// (OnQuickButton3): "3099" gives the risk degree as the button's caption
// ("     风险度： 86%"; no answer: "连接风控服务器失败" and nothing more; a
// refusal: rsp_msg, then "获取风险度失败"); then "3064" gives a pending risk
// notice, shown as a pop-up only when exactly one row comes back.  The
// start timer (1, 3000 ms on the services clock) runs it once.
//
// Opening: the page registers under the gold notify ids 24 (exchange
// bulletin), 25 (member bulletin), 26 (risk notice), 27 (new trading day),
// 41 (risk degree change) and 47 (forced logout); its window becomes the
// target of WM_HJ_CONN_STATE; the board (CHJUpDlg, template 130) is made and
// loaded; WM_HJ_STATEMENT_REMINDER and WM_HJ_SHOW_UNREAD_BULLETINS are
// posted to itself; F2 becomes hot key 1054.  The status text shows the
// broadcast connection: "断开" until it reports "连接".
//
// Messages: the bulletins, risk notices, the new trading day and the
// statement reminder become CHJMessageDlg pop-ups (the posted records are
// deleted here in every case); every pop-up but the exchange bulletin's is
// kept in the pop-up map under its id until it ends, so WM_HJ_CLOSE_POPUP
// (lParam id) reaches live pop-ups only.  WM_HJ_RISK_DEGREE_CHANGE rewrites
// the risk caption from risk_degree1.  WM_HJ_GOTO_DAILY_STATEMENT selects
// item 41 and posts WM_HJ_RUN_STATEMENT_QUERY to the page shown.  F2 (hot
// key, while this page is visible) and WM_HJ_OPEN_ORDER_ENTRY open the
// order entry (CHJCommitDlg, template 176, made once and owned by the page:
// first contract, empty quantity, refreshed, shown) and select item 2
// unless the order panel is shown.  WM_HJ_FORCE_LOGOUT prompts "当前账号已在
// 其他地方登录，您将被强制退出！", sets the screen-lock flag given to
// SetScreenLockFlag (the main window then closes without asking) and sends
// WM_CLOSE to the application's main window.
//
// Closing: the hot key is dropped, the notify ids are unregistered, and the
// destructor closes the order entry and logs out of gold ("8002").  Pop-ups
// still shown go with the page's window.
//
// Threading: user-interface thread only; broadcasts arrive as messages.
#pragma once

#include "CMainBaseDlg.h"

#include <map>

class CHJCommitDlg;
class CHJMessageDlg;
class CHJUpDlg;
struct tagTRiskNotity;

namespace HJTranHandler {
class CHJTranHandler;
}

class CHJMainDlg : public CMainBaseDlg {
public:
    enum : UINT { kStartTimer = 1, kStartDelayMs = 3000, kHotKeyId = 1054 };
    static const int kNotifyIds[6];

    CHJMainDlg();
    ~CHJMainDlg() override;

    // The gold handler the page registers with and sends through (default:
    // the program's); set before Create.
    void SetHandler(HJTranHandler::CHJTranHandler* handler) { m_pHandler = handler; }
    // The main window's screen-lock flag, set by a forced logout.
    static void SetScreenLockFlag(int* flag);

    int GetTopPanelHeight() override;
    CString GetBusinessTitle() override { return "黄金业务"; }
    void OnQuickButton1() override;
    void OnQuickButton2() override;
    void OnQuickButton3() override;
    BOOL OnInitDialog() override;

    void ShowRiskDegree(const CString& degree);
    // A pop-up of the map has ended (called by the pop-up as it goes).
    void OnPopupEnded(int id, CHJMessageDlg* popup);

    CHJUpDlg* GetBoard() const { return m_pBoard; }
    CHJCommitDlg* GetOrderEntry() const { return m_pOrderEntry; }
    const std::map<int, CHJMessageDlg*>& GetPopups() const { return m_popups; }
    CString GetRiskCaption() const;

protected:
    CDialog* CreateChildPage(int itemNo) override;
    CString GetConnectionState() override { return m_strConnState; }
    void PostNcDestroy() override;

    afx_msg LRESULT OnBourseBulletin(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMemberBulletin(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRiskNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSysInit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOpenOrderEntry(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnStatementReminder(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClosePopup(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGotoDailyStatement(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShowUnreadBulletins(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRiskDegreeChange(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSysStat(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnConnState(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnForceLogout(WPARAM wParam, LPARAM lParam);
    afx_msg void OnHotKey(UINT nHotKeyId, UINT nKey1, UINT nKey2);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void BuildMenuTree();
    CHJMessageDlg* NewPopup();
    void ShowPopup(CHJMessageDlg* popup, bool inMap);
    void ShowRiskPopup(const tagTRiskNotity& record);

    HJTranHandler::CHJTranHandler* m_pHandler;
    std::map<int, CHJMessageDlg*> m_popups;
    int m_nNextPopupId = 0;
    CHJCommitDlg* m_pOrderEntry = nullptr;
    CHJUpDlg* m_pBoard = nullptr;
    HWND m_hBoard = nullptr;
    HWND m_hSelf = nullptr;
    CString m_strConnState = "断开";
    bool m_bRegistered = false;
};
