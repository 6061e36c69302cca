/*
 * Hosts the gold business area: a menu tree of numbered items whose pages CreateChildPage builds,
 * a quotation board above the pane, an order-entry window made on demand, and slide-in pop-ups for
 * bulletins, risk notices and statement reminders. Notices from the transaction handler arrive as
 * window messages once OnInitDialog registers this window for six notify ids, and PostNcDestroy
 * unregisters the same ids with the saved handle. The bulletin and risk-notice handlers own and
 * delete the records passed in wParam, while the risk-degree handler only reads its record.
 * Pop-ups that can be closed by id stay in m_popups until they report their end.
 */
#include "CHJMainDlg.h"

#include "CHJBaseQueryDlg.h"
#include "CHJCHRJLSHCHXDlg.h"
#include "CHJCommitDlg.h"
#include "CHJHYGGCHXDlg.h"
#include "CHJMessageDlg.h"
#include "CHJTranHandler.h"
#include "CHJUnReadBulletins.h"
#include "CHJUpDlg.h"
#include "CHJWTSHBDlg.h"
#include "CPromptDlg.h"
#include "GoldAccountPages.h"
#include "GoldQueryPages.h"
#include "GoldRiskPages.h"
#include "HJNoticeRequests.h"
#include "HJPageMessages.h"
#include "HJSessionInfo.h"
#include "NotifyWndList.h"

#include "CWinApp.h"
#include "WinHotKey.h"

#include <memory>

namespace {

// Set by SetScreenLockFlag and shared by every instance; the forced-logout handler writes 1
// through it when it is not null.
int* g_pScreenLockFlag = nullptr;

constexpr UINT kVkF2 = 0x71;
constexpr UINT kBoardTemplate = 130;
constexpr UINT kOrderPanelTemplate = 144;
constexpr UINT kOrderEntryTemplate = 176;

// data is the item number stored on the tree node and used as the current item; parent is the data
// of an earlier folder item.
struct TreeItem {
    int data;
    const char* text;
    int parent;   // 0: root
};

// Folders are the items whose data is a multiple of 10 (20, 30, 40). Each child must come after
// its folder, because BuildMenuTree looks the folder up among the items already inserted.
const TreeItem kTree[] = {
    {2, "委托/申报", 0},
    {3, "保证金转账", 0},
    {4, "提货申请", 0},
    {5, "延期平仓试算", 0},
    {6, "会员公告查询", 0},
    {20, "当日数据查询", 0},
    {21, "委托/申报查询", 20},
    {22, "成交查询", 20},
    {23, "延期持仓明细查询", 20},
    {25, "出入金流水查询", 20},
    {30, "历史数据查询", 0},
    {31, "委托/申报查询", 30},
    {32, "成交查询", 30},
    {33, "延期持仓明细查询", 30},
    {34, "库存查询", 30},
    {35, "资金查询", 30},
    {36, "出入金流水查询", 30},
    {40, "风险查询", 0},
    {41, "日结单查询", 40},
    {42, "月结单查询", 40},
    {43, "强平单查询", 40},
};

bool HasWindow(HWND h)
{
    return h != nullptr && ::IsWindow(h);
}

} // namespace

// OnInitDialog registers this window for exactly these ids and PostNcDestroy unregisters it, so an
// id added here is handled both ways.
const int CHJMainDlg::kNotifyIds[6] = {HJTranHandler::kNotifyBourseBulletin, HJTranHandler::kNotifyMemberBulletin,
                                       HJTranHandler::kNotifyRiskNotify,     HJTranHandler::kNotifySysInit,
                                       HJTranHandler::kNotifyRiskDegreeChange, HJTranHandler::kNotifyForceLogout};

BEGIN_MESSAGE_MAP(CHJMainDlg, CMainBaseDlg)
    ON_MESSAGE(WM_HJ_BOURSE_BULLETIN, &CHJMainDlg::OnBourseBulletin)
    ON_MESSAGE(WM_HJ_MEMBER_BULLETIN, &CHJMainDlg::OnMemberBulletin)
    ON_MESSAGE(WM_HJ_RISK_NOTIFY, &CHJMainDlg::OnRiskNotify)
    ON_MESSAGE(WM_HJ_SYS_INIT, &CHJMainDlg::OnSysInit)
    ON_MESSAGE(WM_HJ_OPEN_ORDER_ENTRY, &CHJMainDlg::OnOpenOrderEntry)
    ON_MESSAGE(WM_HJ_STATEMENT_REMINDER, &CHJMainDlg::OnStatementReminder)
    ON_MESSAGE(WM_HJ_CLOSE_POPUP, &CHJMainDlg::OnClosePopup)
    ON_MESSAGE(WM_HJ_GOTO_DAILY_STATEMENT, &CHJMainDlg::OnGotoDailyStatement)
    ON_MESSAGE(WM_HJ_SHOW_UNREAD_BULLETINS, &CHJMainDlg::OnShowUnreadBulletins)
    ON_MESSAGE(WM_HJ_RISK_DEGREE_CHANGE, &CHJMainDlg::OnRiskDegreeChange)
    ON_MESSAGE(WM_HJ_SYS_STAT, &CHJMainDlg::OnSysStat)
    ON_MESSAGE(WM_HJ_CONN_STATE, &CHJMainDlg::OnConnState)
    ON_MESSAGE(WM_HJ_FORCE_LOGOUT, &CHJMainDlg::OnForceLogout)
    ON_WM_HOTKEY()
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CHJMainDlg::CHJMainDlg() : CMainBaseDlg(IDD), m_pHandler(&theHJTranHandler)
{
    m_nCurItemData = 0;
}

// The order-entry window is owned here: its window is destroyed if it is still alive, then the
// object is deleted. Clearing m_popups only drops the map entries and deletes no pop-up.
CHJMainDlg::~CHJMainDlg()
{
    if (m_pOrderEntry != nullptr) {
        if (::IsWindow(m_pOrderEntry->GetSafeHwnd()))
            m_pOrderEntry->DestroyWindow();
        delete m_pOrderEntry;
        m_pOrderEntry = nullptr;
    }
    if (m_pHandler != nullptr)
        m_pHandler->Logout();
    m_popups.clear();
}

void CHJMainDlg::SetScreenLockFlag(int* flag)
{
    g_pScreenLockFlag = flag;
}

// Example: a 720-pixel-high screen gives 150 and a 1080-pixel one gives 200; OnSize uses this as
// the board's height.
int CHJMainDlg::GetTopPanelHeight()
{
    return ::GetSystemMetrics(SM_CYSCREEN) < 768 ? 150 : 200;
}

BOOL CHJMainDlg::OnInitDialog()
{
    CMainBaseDlg::OnInitDialog();
    SetBusinessIndex(kGold);

    SkinButtonImages(m_btnQuick1, "黄金委托申报_2.bmp", "黄金委托申报_1.bmp");
    SkinButtonImages(m_btnQuick2, "黄金保证金转账_2.bmp", "黄金保证金转账_1.bmp");
    SkinButtonImages(m_btnQuick3, "风险度_2.bmp", "风险度_1.bmp");
    m_btnQuick2.ShowWindow(SW_SHOW);
    m_btnQuick3.ShowWindow(SW_SHOW);

    BuildMenuTree();

    for (int id : kNotifyIds)
        RegisterNotifyWnd(CTranHandler::GetNotifyWnds(m_pHandler, id), m_hWnd);
    // m_bRegistered tells PostNcDestroy to unregister, and m_hSelf keeps the registered handle for
    // it to use.
    m_bRegistered = true;
    m_hSelf = m_hWnd;
    // g_hConnStateWnd is atomic, and OnDestroy clears it only while it still holds this handle, so
    // a newer window's value is kept.
    g_hConnStateWnd = m_hWnd;

    m_pBoard = new CHJUpDlg;
    // If the board can't be created it is deleted and the pointer is nulled, so OnOpenOrderEntry
    // skips linking it.
    if (m_pBoard->Create(kBoardTemplate, this)) {
        m_hBoard = m_pBoard->GetSafeHwnd();
        // The finder gives the board the order-entry window only while that window exists, and
        // null otherwise.
        m_pBoard->SetOrderEntryFinder([this]() -> CWnd* {
            return m_pOrderEntry != nullptr && ::IsWindow(m_pOrderEntry->GetSafeHwnd()) ? m_pOrderEntry : nullptr;
        });
        m_pBoard->ShowWindow(SW_SHOW);
        m_pBoard->LoadBoard();
    } else {
        delete m_pBoard;
        m_pBoard = nullptr;
    }

    // Posted rather than called, so the reminder pop-up and the unread-bulletin list come after
    // OnInitDialog has returned.
    PostMessage(WM_HJ_STATEMENT_REMINDER);
    PostMessage(WM_HJ_SHOW_UNREAD_BULLETINS);

    ShowInstruction(2, "委托/申报");
    // The instruction panel names the first item, so the tree chooses it and
    // its page opens under the panel at once: what the tree, the panel and
    // the pane show always agree.
    SelectTreeItem(2);
    SetStatusText(m_strConnState);
    // The start timer fires once, because OnTimer kills it, and then runs the third quick button's
    // risk-degree query.
    SetTimer(kStartTimer, kStartDelayMs, nullptr);
    ::RegisterHotKey(m_hWnd, kHotKeyId, 0, kVkF2);

    CRect client;
    GetClientRect(&client);
    OnSize(SIZE_RESTORED, client.Width(), client.Height());
    return TRUE;
}

void CHJMainDlg::BuildMenuTree()
{
    std::map<int, HTREEITEM> folders;
    for (const TreeItem& item : kTree) {
        // Example: {21, ..., 20} finds folders[20], the node of "当日数据查询" inserted earlier, while
        // root items go under TVI_ROOT.
        const HTREEITEM parent = item.parent == 0 ? TVI_ROOT : folders[item.parent];
        const HTREEITEM h = m_tree.InsertItem(item.text, 0, 1, parent, TVI_LAST);
        m_tree.SetItemData(h, static_cast<DWORD_PTR>(item.data));
        if (item.data % 10 == 0)
            folders[item.data] = h;
    }
}

CDialog* CHJMainDlg::CreateChildPage(int itemNo)
{
    // Items 2, 6 and 25 are built here. Other items are tried in turn by the query, account and
    // risk page factories, and an item none of them knows gives null.
    if (itemNo == 2) {
        auto* page = new CHJWTSHBDlg;
        page->Create(kOrderPanelTemplate, this);
        return page;
    }
    if (itemNo == 6) {
        auto* page = new CHJHYGGCHXDlg;
        page->Create(CHJHYGGCHXDlg::IDD, this);
        return page;
    }
    if (itemNo == 25) {
        auto* page = new CHJCHRJLSHCHXDlg;
        page->Create(CHJCHRJLSHCHXDlg::IDD, this);
        return page;
    }
    if (CHJBaseQueryDlg* query = NewGoldQueryPage(itemNo)) {
        query->Create(CHJBaseQueryDlg::IDD, this);
        return query;
    }
    if (CDialog* page = CreateAccountPage(itemNo, this))
        return page;
    if (CDialog* page = CreateGoldRiskPage(itemNo, this, m_pHandler))
        return page;
    return nullptr;
}

void CHJMainDlg::OnSize(UINT nType, int cx, int cy)
{
    CMainBaseDlg::OnSize(nType, cx, cy);
    // Example: a 1024-pixel-wide client puts the board at x 194 with width 825, and it is 200
    // pixels tall on a screen at least 768 high.
    if (HasWindow(m_hBoard))
        m_pBoard->MoveWindow(194, 40, cx - 199, GetTopPanelHeight());
}

void CHJMainDlg::OnQuickButton1()
{
    SelectTreeItem(2);
}

void CHJMainDlg::OnQuickButton2()
{
    SelectTreeItem(3);
}

void CHJMainDlg::OnQuickButton3()
{
    // The prompts run modal loops in which the program may end and take
    // this page with it: after each, only the handle is looked at.
    const HWND self = m_hWnd;
    HJTranHandler::CHJTranHandler* handler = m_pHandler;
    // The risk degree is fetched first and shown on the button. A request that couldn't be sent
    // stops with one prompt, and a refused one shows the server's message and then a general one.
    const hjnotice::RiskDegreeAnswer degree = hjnotice::QueryRiskDegree(handler);
    if (degree.outcome == hjnotice::EOutcome::kNotSent) {
        ShowPrompt("连接风控服务器失败", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (degree.outcome == hjnotice::EOutcome::kOk) {
        ShowRiskDegree(degree.degree.c_str());
    } else {
        ShowPrompt(degree.message.c_str(), CPromptDlg::kIconError, 1, 0);
        ShowPrompt("获取风险度失败", CPromptDlg::kIconError, 1, 0);
    }
    if (!::IsWindow(self))
        return;

    const hjnotice::RiskNoticeAnswer notice =
        hjnotice::QueryPendingRiskNotice(handler, hjnotice::RequestHeadAccount());
    if (notice.outcome == hjnotice::EOutcome::kNotSent) {
        ShowPrompt("连接风控服务器失败", CPromptDlg::kIconError, 1, 0);
        return;
    }
    // The copy is sent synchronously, and OnRiskNotify takes ownership of it and deletes it.
    if (notice.outcome == hjnotice::EOutcome::kOk && ::IsWindow(self))
        ::SendMessage(self, WM_HJ_RISK_NOTIFY, reinterpret_cast<WPARAM>(new tagTRiskNotity(notice.notice)), 0);
}

void CHJMainDlg::ShowRiskDegree(const CString& degree)
{
    m_btnQuick3.SetWindowText(hjnotice::RiskDegreeCaption(degree.GetString()));
    m_btnQuick3.Invalidate();
}

CString CHJMainDlg::GetRiskCaption() const
{
    CString caption;
    if (::IsWindow(m_btnQuick3.GetSafeHwnd()))
        m_btnQuick3.GetWindowText(caption);
    return caption;
}

// ---- pop-ups ------------------------------------------------------------

CHJMessageDlg* CHJMainDlg::NewPopup()
{
    auto* popup = new CHJMessageDlg;
    popup->SetHandler(m_pHandler);
    // A pop-up whose window can't be made is deleted here, and callers show nothing when they get
    // null.
    if (!popup->CreateModeless(this)) {
        delete popup;
        return nullptr;
    }
    return popup;
}

void CHJMainDlg::ShowPopup(CHJMessageDlg* popup, bool inMap)
{
    // Only mapped pop-ups get an id and this page as owner, so only they can be closed through
    // OnClosePopup. The counter only grows, so ids are not reused during the page's life.
    if (inMap) {
        popup->SetOwner(this, m_nNextPopupId);
        m_popups[m_nNextPopupId] = popup;
        ++m_nNextPopupId;
    }
    popup->ShowSlide();
}

void CHJMainDlg::ShowRiskPopup(const tagTRiskNotity& record)
{
    if (CHJMessageDlg* popup = NewPopup()) {
        popup->SetRiskMessage("Risk", record);
        ShowPopup(popup, true);
    }
}

void CHJMainDlg::OnPopupEnded(int id, CHJMessageDlg* popup)
{
    auto it = m_popups.find(id);
    // An unknown id, or an entry that holds another pop-up, leaves the map as it is.
    if (it != m_popups.end() && it->second == popup)
        m_popups.erase(it);
}

LRESULT CHJMainDlg::OnBourseBulletin(WPARAM wParam, LPARAM)
{
    // The record arrives as a heap pointer, and wrapping it deletes it on every return, including
    // when no pop-up could be made. Exchange bulletins are shown without a map entry.
    std::unique_ptr<tagTNewBourseBulletin> record(reinterpret_cast<tagTNewBourseBulletin*>(wParam));
    if (!record)
        return 0;
    if (CHJMessageDlg* popup = NewPopup()) {
        popup->SetMessage("Bourse", record->seq_no.c_str(), record->title.c_str());
        ShowPopup(popup, false);
    }
    return 0;
}

LRESULT CHJMainDlg::OnMemberBulletin(WPARAM wParam, LPARAM)
{
    // Member bulletins, unlike exchange bulletins, are mapped, so they can be closed by id.
    std::unique_ptr<tagTNewMemberBulletin> record(reinterpret_cast<tagTNewMemberBulletin*>(wParam));
    if (!record)
        return 0;
    if (CHJMessageDlg* popup = NewPopup()) {
        popup->SetMessage("Member", record->bulletin_id.c_str(), record->title.c_str());
        ShowPopup(popup, true);
    }
    return 0;
}

LRESULT CHJMainDlg::OnRiskNotify(WPARAM wParam, LPARAM)
{
    std::unique_ptr<tagTRiskNotity> record(reinterpret_cast<tagTRiskNotity*>(wParam));
    if (record)
        ShowRiskPopup(*record);
    return 0;
}

LRESULT CHJMainDlg::OnSysInit(WPARAM, LPARAM)
{
    if (CHJMessageDlg* popup = NewPopup()) {
        popup->SetMessage("RJDAffirm", "0", "您上个交易日日结单未确认！");
        ShowPopup(popup, true);
    }
    return 0;
}

LRESULT CHJMainDlg::OnStatementReminder(WPARAM, LPARAM)
{
    // Example: 3 unconfirmed days give "您有3天的日结单未确认！", and 0 shows nothing.
    const int count = hjSessionInfo.NoAffirmReportCount();
    if (count == 0)
        return 0;
    CString text;
    text.Format("您有%d天的日结单未确认！", count);
    if (CHJMessageDlg* popup = NewPopup()) {
        popup->SetMessage("RJDAffirm", "0", text);
        ShowPopup(popup, true);
    }
    return 0;
}

LRESULT CHJMainDlg::OnClosePopup(WPARAM, LPARAM lParam)
{
    auto it = m_popups.find(static_cast<int>(lParam));
    // Ids not in the map, and pop-ups whose window is already gone, are ignored.
    if (it != m_popups.end() && it->second != nullptr && ::IsWindow(it->second->GetSafeHwnd()))
        it->second->DestroyWindow();   // its end takes it out of the map
    return 0;
}

LRESULT CHJMainDlg::OnGotoDailyStatement(WPARAM, LPARAM)
{
    // The tree switches only when needed, and the query request is posted so the page handles it
    // after the switch has finished.
    if (GetCurrentItemData() != 41)
        SelectTreeItem(41);
    if (CDialog* page = GetCurrentPage())
        page->PostMessage(WM_HJ_RUN_STATEMENT_QUERY);
    return 0;
}

LRESULT CHJMainDlg::OnShowUnreadBulletins(WPARAM, LPARAM)
{
    if (hjSessionInfo.Get().alm_noread_bulletin_list.size() < 1)
        return 0;
    CHJUnReadBulletins list(this);
    list.SetHandler(m_pHandler);
    list.DoModal();
    return 0;
}

// ---- order entry --------------------------------------------------------

LRESULT CHJMainDlg::OnOpenOrderEntry(WPARAM, LPARAM)
{
    // Made once and kept. A failed Create deletes it and leaves the pointer null, so the next
    // request tries again.
    if (m_pOrderEntry == nullptr) {
        m_pOrderEntry = new CHJCommitDlg(this);
        if (!m_pOrderEntry->Create(kOrderEntryTemplate, this)) {
            delete m_pOrderEntry;
            m_pOrderEntry = nullptr;
        } else if (m_pBoard != nullptr) {
            m_pOrderEntry->SetQuotationBoard(m_pBoard);
        }
    }
    if (m_pOrderEntry != nullptr && ::IsWindow(m_pOrderEntry->GetSafeHwnd())) {
        m_pOrderEntry->ShowEntry();   // first contract, empty quantity, refreshed, shown
    }
    // The pane switches to the order panel (item 2) unless it already shows one.
    if (dynamic_cast<CHJWTSHBDlg*>(GetCurrentPage()) == nullptr)
        SelectTreeItem(2);
    return 0;
}

void CHJMainDlg::OnHotKey(UINT nHotKeyId, UINT, UINT)
{
    // F2 opens order entry only while the page is visible, and the message is handled before
    // OnHotKey returns.
    if (nHotKeyId == kHotKeyId && IsWindowVisible())
        SendMessage(WM_HJ_OPEN_ORDER_ENTRY);
}

// ---- broadcasts ---------------------------------------------------------

LRESULT CHJMainDlg::OnRiskDegreeChange(WPARAM wParam, LPARAM)
{
    // This record is not owned here and is not deleted, unlike the records of the notice handlers.
    const auto* change = reinterpret_cast<const tagCustRiskDegreeChange*>(wParam);
    if (change == nullptr)
        return 1;
    const CString degree = change->risk_degree1.c_str();   // valid only during the call
    ShowRiskDegree(degree);
    return 1;
}

LRESULT CHJMainDlg::OnSysStat(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CHJMainDlg::OnConnState(WPARAM wParam, LPARAM)
{
    // wParam 1 means connected and any other value disconnected; the text is kept in
    // m_strConnState, which OnInitDialog also shows.
    m_strConnState = wParam == 1 ? "连接" : "断开";
    SetStatusText(m_strConnState);
    return 1;
}

LRESULT CHJMainDlg::OnForceLogout(WPARAM, LPARAM)
{
    // The prompt is modal, so the flag is set and the main window is closed only after the prompt
    // is dismissed.
    ShowPrompt("当前账号已在其他地方登录，您将被强制退出！", CPromptDlg::kIconError, 1, 0);
    if (g_pScreenLockFlag != nullptr)
        *g_pScreenLockFlag = 1;
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_CLOSE);
    return 1;
}

// ---- timer and end ------------------------------------------------------

void CHJMainDlg::OnTimer(UINT_PTR nIDEvent)
{
    // Other timers go to the base class; the start timer is killed first so its work runs once.
    if (nIDEvent != kStartTimer) {
        CMainBaseDlg::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kStartTimer);
    SetFocus();
    OnQuickButton3();
}

void CHJMainDlg::OnDestroy()
{
    ::UnregisterHotKey(m_hWnd, kHotKeyId);
    KillTimer(kStartTimer);
    HWND self = m_hWnd;
    g_hConnStateWnd.compare_exchange_strong(self, nullptr);
    CMainBaseDlg::OnDestroy();
}

void CHJMainDlg::PostNcDestroy()
{
    // m_bRegistered limits this to one pass, and m_hSelf is the handle that OnInitDialog
    // registered.
    if (m_bRegistered && m_pHandler != nullptr) {
        for (int id : kNotifyIds)
            UnregisterNotifyWnd(CTranHandler::GetNotifyWnds(m_pHandler, id), m_hSelf);
        m_bRegistered = false;
    }
    CMainBaseDlg::PostNcDestroy();   // deletes the page
}
