/*
 * Shows gold order returns and match returns in two grids and keeps them current from the
 * transaction handler. On init the window registers for every id in kNotifyIds and then replays
 * the handler's cached records through the same conversions the live message handlers use, so a
 * page opened late shows what one open from the start would. Each live message carries a record
 * pointer, or an order number for a cancellation, in wParam and is folded into the order or match
 * model; the system-init message empties both. The cancel buttons pass the order model, the grid
 * selection and two callbacks to RunCancellation, and those callbacks show prompts and send
 * request 4061. PostNcDestroy undoes the registration, guarded by m_registered.
 */
#include "CHJBDHCHJLSHDlg.h"

#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "GoldRecords.h"
#include "GoldTradeMessages.h"
#include "GridSkin.h"
#include "ReqHead.h"

#include "CPaintDC.h"
#include "CDataExchange.h"

#include "GoldTradeResource.h"

// Fails the build if the class's dialog template id and the resource id drift apart.
static_assert(CHJBDHCHJLSHDlg::IDD == IDD_HJ_ORDERS);

using namespace goldorders;

// The same array drives registration in OnInitDialog and unregistration in PostNcDestroy, so an id
// added here is undone too; the 30 entries are all distinct.
const int CHJBDHCHJLSHDlg::kNotifyIds[30] = {27, 0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                             42, 43, 44, 45, 46, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

namespace {

// One title per grid column, in column order; SetUpGrids indexes these arrays by column number up
// to kOrderColumns and kMatchColumns.
const char* const kOrderTitles[kOrderColumns] = {"本地报单号", "报单号",   "报单状态", "合约代码",
                                                 "交易类型",   "委托价格", "委托数量", "未成交数量",
                                                 "报单状态",   "委托时间", "操作信息"};
const char* const kMatchTitles[kMatchColumns] = {"成交流水号", "报单号",   "合约代码", "交易类型",
                                                 "成交价格",   "成交数量", "成交时间"};

} // namespace

BEGIN_MESSAGE_MAP(CHJBDHCHJLSHDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_HJT_OPEN_ENTRY, &CHJBDHCHJLSHDlg::OnOpenEntry)
    ON_BN_CLICKED(IDC_HJT_CANCEL, &CHJBDHCHJLSHDlg::OnCancelOne)
    ON_BN_CLICKED(IDC_HJT_CANCEL_ALL, &CHJBDHCHJLSHDlg::OnCancelAll)
    ON_MESSAGE(WM_HJ_SPOT_ORDER, &CHJBDHCHJLSHDlg::OnSpotOrder)
    ON_MESSAGE(WM_HJ_FORWARD_ORDER, &CHJBDHCHJLSHDlg::OnForwardOrder)
    ON_MESSAGE(WM_HJ_DEFER_ORDER, &CHJBDHCHJLSHDlg::OnDeferOrder)
    ON_MESSAGE(WM_HJ_DEFER_DELIVERY_APP_ORDER, &CHJBDHCHJLSHDlg::OnDeliveryAppOrder)
    ON_MESSAGE(WM_HJ_MIDDLE_APP_ORDER, &CHJBDHCHJLSHDlg::OnMiddleAppOrder)
    ON_MESSAGE(WM_HJ_SPOT_MATCH, &CHJBDHCHJLSHDlg::OnSpotMatch)
    ON_MESSAGE(WM_HJ_FORWARD_MATCH, &CHJBDHCHJLSHDlg::OnForwardMatch)
    ON_MESSAGE(WM_HJ_DEFER_MATCH, &CHJBDHCHJLSHDlg::OnDeferMatch)
    ON_MESSAGE(WM_HJ_DEFER_DELIVERY_APP_MATCH, &CHJBDHCHJLSHDlg::OnDeliveryAppMatch)
    ON_MESSAGE(WM_HJ_ORDER_CANCEL, &CHJBDHCHJLSHDlg::OnOrderCancel)
    ON_MESSAGE(WM_HJ_SYS_INIT, &CHJBDHCHJLSHDlg::OnSysInit)
END_MESSAGE_MAP()

CHJBDHCHJLSHDlg::CHJBDHCHJLSHDlg() = default;

// Binds the two grids and three buttons to their template controls, which OnInitDialog then skins
// and fills.
void CHJBDHCHJLSHDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HJT_ORDER_GRID, m_gridOrders);
    DDX_Control(pDX, IDC_HJT_MATCH_GRID, m_gridMatches);
    DDX_Control(pDX, IDC_HJT_OPEN_ENTRY, m_btnEntry);
    DDX_Control(pDX, IDC_HJT_CANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_HJT_CANCEL_ALL, m_btnCancelAll);
}

BOOL CHJBDHCHJLSHDlg::OnInitDialog()
{
    // Base init runs first so that DoDataExchange has attached the controls the rest of this
    // method styles.
    CBaseDlg::OnInitDialog();
    SkinButton(m_btnEntry);
    SkinButton(m_btnCancel);
    SkinButton(m_btnCancelAll);
    SetUpGrids();
    CreateTitleLabel(IDC_HJT_ORDERS_TITLE, m_titleOrders, "   报单流水");
    CreateTitleLabel(IDC_HJT_MATCHES_TITLE, m_titleMatches, "   成交流水");
    m_titlePic1.LoadQuiet(SkinFile("标题背景.bmp"));
    m_titlePic2.LoadQuiet(SkinFile("标题背景.bmp"));

    // Registration comes before Replay, so a record the handler dispatches during the replay still
    // reaches this window as a message. m_registered lets PostNcDestroy skip unregistering if init
    // never got this far.
    for (int id : kNotifyIds)
        RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, id), m_hWnd);
    m_registered = true;
    Replay();

    // The first layout is done by hand because a WM_SIZE during creation arrives before the grids
    // exist and returns early.
    CRect rc;
    GetClientRect(&rc);
    OnSize(0, rc.Width(), rc.Height());
    SetFocus();
    return TRUE;
}

void CHJBDHCHJLSHDlg::SetUpGrids()
{
    InitGridSkin(m_gridOrders, 23, 15);
    InitGridSkin(m_gridMatches, 23, 15);
    for (int c = 0; c < kOrderColumns; ++c)
        m_gridOrders.InsertColumn(c, kOrderTitles[c], LVCFMT_LEFT, 80);
    for (int c = 0; c < kMatchColumns; ++c)
        m_gridMatches.InsertColumn(c, kMatchTitles[c], LVCFMT_LEFT, 80);
}

// Rebuilds the models from the handler's caches: every match type, then every order type, then
// cancellations last so each cancelled number removes an order already added.
void CHJBDHCHJLSHDlg::Replay()
{
    for (const auto& r : theHJTranHandler.GetSpotMatches())
        AddMatchReturn(m_matches, ToMatchReturn(r));
    for (const auto& r : theHJTranHandler.GetForwardMatches())
        AddMatchReturn(m_matches, ToMatchReturn(r));
    for (const auto& r : theHJTranHandler.GetDeferMatches())
        AddMatchReturn(m_matches, ToMatchReturn(r));
    for (const auto& r : theHJTranHandler.GetDeferDeliveryAppMatches())
        AddMatchReturn(m_matches, ToMatchReturn(r));
    for (const auto& r : theHJTranHandler.GetSpotOrders())
        ApplyOrderReturn(m_orders, ToOrderReturn(r), &m_finished);
    for (const auto& r : theHJTranHandler.GetForwardOrders())
        ApplyOrderReturn(m_orders, ToOrderReturn(r), &m_finished);
    for (const auto& r : theHJTranHandler.GetDeferOrders())
        ApplyOrderReturn(m_orders, ToOrderReturn(r), &m_finished);
    for (const auto& r : theHJTranHandler.GetDeferDeliveryAppOrders())
        ApplyOrderReturn(m_orders, ToOrderReturn(r), &m_finished);
    for (const auto& r : theHJTranHandler.GetMiddleAppOrders())
        ApplyOrderReturn(m_orders, ToOrderReturn(r), &m_finished);
    for (const auto& no : theHJTranHandler.GetCancelledOrders())
        RemoveCancelled(m_orders, no);
}

void CHJBDHCHJLSHDlg::PostNcDestroy()
{
    // Unregisters with the same id list used at init; clearing the flag keeps this to one pass.
    if (m_registered) {
        for (int id : kNotifyIds)
            UnregisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, id), m_hWnd);
        m_registered = false;
    }
    CBaseDlg::PostNcDestroy();
}

void CHJBDHCHJLSHDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before the grids are created; layout waits until they exist.
    if (!::IsWindow(m_gridOrders.m_hWnd))
        return;
    // Splits the height between the two grids. For example, cy = 483 gives h = 200: the order grid
    // spans 41 to 241, the matches title sits at 253 and the match grid spans 282 to 482. OnPaint
    // repeats this formula.
    const int h = (cy - 83) / 2;
    m_titleOrders.MoveWindow(20, 12, 200, 30);
    m_gridOrders.MoveWindow(10, 41, cx - 20, h);
    m_titleMatches.MoveWindow(20, h + 53, 200, 30);
    m_gridMatches.MoveWindow(10, h + 82, cx - 20, h);
    CRect b;
    m_btnCancelAll.GetWindowRect(&b);
    const int w = b.Width(), bh = b.Height();
    // The buttons are right-aligned and all sized like Cancel All. With cx = 800 and a width of
    // 80, Cancel All lands at 695, Cancel at 605 and the entry button at 515.
    const int x3 = cx - w - 25;
    m_btnCancelAll.MoveWindow(x3, 14, w, bh);
    m_btnCancel.MoveWindow(x3 - w - 10, 14, w, bh);
    m_btnEntry.MoveWindow(x3 - 2 * (w + 10), 14, w, bh);
    // Repaints so that the title bands follow the new positions.
    Invalidate();
}

void CHJBDHCHJLSHDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // This must match OnSize's formula so the bands sit behind the titles. The top band spans 10
    // to 41 above the order grid; the lower one ends at h + 82, where the match grid starts.
    const int h = (rc.Height() - 83) / 2;
    const CRect top(10, 10, rc.Width() - 10, 41);
    m_titlePic1.DrawBand(&dc, &top);
    const CRect lower(10, h + 51, rc.Width() - 10, h + 82);
    m_titlePic2.DrawBand(&dc, &lower);
}

void CHJBDHCHJLSHDlg::OnOpenEntry()
{
    // The request goes to the grandparent window; with no parent or no grandparent the click does
    // nothing.
    CWnd* parent = GetParent();
    CWnd* page = parent ? parent->GetParent() : nullptr;
    if (page)
        page->SendMessage(goldtrade::kMsgOpenOrderEntry, 0, 0);
}

void CHJBDHCHJLSHDlg::OnCancelOne()
{
    CancelOrders(false);
}

void CHJBDHCHJLSHDlg::OnCancelAll()
{
    CancelOrders(true);
}

void CHJBDHCHJLSHDlg::CancelOrders(bool all)
{
    // all chooses between the selected order and every order; the grid's selection mark is passed
    // as the grid reports it.
    CancelIo io;
    // okOnly becomes ShowPrompt's button argument, 1 or 0, and ShowPrompt's return becomes the
    // callback's result.
    io.prompt = [](const std::string& text, int icon, bool okOnly) {
        return ShowPrompt(text.c_str(), icon, okOnly ? 1 : 0, 0);
    };
    // Sends request 4061 with oper_flag 1 for one order number. The return code comes from the
    // response head and the message from the body; TranRequest's result is returned unchanged.
    io.send = [](const std::string& no, std::string& code, std::string& msg) {
        tagReq4061 req;
        req.oper_flag = 1;
        req.cancel_order_no = no;
        tagRsp4061 rsp;
        tagRspHead head;
        const int result = CTranHandler::TranRequest(head, &theHJTranHandler, "4061", req, rsp);
        code = GetRspReturnCode(head);
        msg = rsp.rsp_msg;
        return result;
    };
    RunCancellation(m_orders, all, m_gridOrders.GetSelectionMark(), io);
}

// wParam points to one record that is only read here, never kept or freed, and a zero wParam is
// ignored. The order and match handlers below follow the same pattern with their own record types.
LRESULT CHJBDHCHJLSHDlg::OnSpotOrder(WPARAM wParam, LPARAM)
{
    if (wParam)
        ApplyOrderReturn(m_orders, ToOrderReturn(*reinterpret_cast<const tagSpotOrder*>(wParam)), &m_finished);
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnForwardOrder(WPARAM wParam, LPARAM)
{
    if (wParam)
        ApplyOrderReturn(m_orders, ToOrderReturn(*reinterpret_cast<const tagForwardOrder*>(wParam)), &m_finished);
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnDeferOrder(WPARAM wParam, LPARAM)
{
    if (wParam)
        ApplyOrderReturn(m_orders, ToOrderReturn(*reinterpret_cast<const tagDeferOrder*>(wParam)), &m_finished);
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnDeliveryAppOrder(WPARAM wParam, LPARAM)
{
    if (wParam)
        ApplyOrderReturn(m_orders, ToOrderReturn(*reinterpret_cast<const tagDeferDeliveryAppOrder*>(wParam)), &m_finished);
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnMiddleAppOrder(WPARAM wParam, LPARAM)
{
    if (wParam)
        ApplyOrderReturn(m_orders, ToOrderReturn(*reinterpret_cast<const tagMiddleAppOrder*>(wParam)), &m_finished);
    return 0;
}

// Match returns go to the match model alone and do not touch m_finished.
LRESULT CHJBDHCHJLSHDlg::OnSpotMatch(WPARAM wParam, LPARAM)
{
    if (wParam)
        AddMatchReturn(m_matches, ToMatchReturn(*reinterpret_cast<const tagSpotMatch*>(wParam)));
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnForwardMatch(WPARAM wParam, LPARAM)
{
    if (wParam)
        AddMatchReturn(m_matches, ToMatchReturn(*reinterpret_cast<const tagForwardMatch*>(wParam)));
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnDeferMatch(WPARAM wParam, LPARAM)
{
    if (wParam)
        AddMatchReturn(m_matches, ToMatchReturn(*reinterpret_cast<const tagDeferMatch*>(wParam)));
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnDeliveryAppMatch(WPARAM wParam, LPARAM)
{
    if (wParam)
        AddMatchReturn(m_matches, ToMatchReturn(*reinterpret_cast<const tagDeferDeliveryAppMatch*>(wParam)));
    return 0;
}

// For a cancellation, wParam is the order number as a std::string, and that order is removed from
// the order model.
LRESULT CHJBDHCHJLSHDlg::OnOrderCancel(WPARAM wParam, LPARAM)
{
    if (wParam)
        RemoveCancelled(m_orders, *reinterpret_cast<const std::string*>(wParam));
    return 0;
}

LRESULT CHJBDHCHJLSHDlg::OnSysInit(WPARAM, LPARAM)
{
    // Empties both models and m_finished while the notify registration stays, so later returns
    // fill the grids afresh.
    m_orders.Clear();
    m_matches.Clear();
    m_finished.clear();
    return 0;
}
