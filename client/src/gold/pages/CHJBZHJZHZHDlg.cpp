/*
 * Runs the margin transfer page: it binds the template's controls, lays them out as a flow grid on
 * top and three bands below, and answers the three buttons and the amount edit's notification.
 * RefreshCustomerInfo, RefreshTodayFlow and OnTransfer make blocking requests through m_pHandler
 * or open modal windows, so each keeps a copy of the window handle and checks ::IsWindow after
 * every such call before it touches a member. OnTransfer validates, asks for the trading password,
 * sends the transfer and then calls both refresh methods. OnSize and OnPaint both take their
 * rectangles from BandRect, so the painted band frames and the controls inside them always line
 * up.
 */
#include "CHJBZHJZHZHDlg.h"

#include "CGLJYMMYZHDlg.h"
#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "GLSettlementBalances.h"
#include "GoldMarginRequests.h"
#include "GoldUiFunctions.h"
#include "GridSkin.h"
#include "MoneyFormat.h"

#include "CDataExchange.h"
#include "CPaintDC.h"

#include <algorithm>

#include "GoldAccountResource.h"

// Ties the class's template number to the resource constant, so a renumbered resource fails to
// compile instead of opening the wrong template.
static_assert(CHJBZHJZHZHDlg::IDD == GA_IDD_TRANSFER);

using namespace goldmargin;

namespace {

// Caption ids in m_captions order: 0 to 3 transfer captions (3 is the hidden fund password), 4 to
// 7 balances, 8 to 12 customer data; OnSize's placeRows depends on the starting indexes 4 and 8.
const int kCaptionIds[13] = {GA_IDC_DIRECTION_LABEL,  GA_IDC_AMOUNT_LABEL,    GA_IDC_WORDS_LABEL,
                             GA_IDC_FUND_PWD_LABEL,   GA_IDC_CURR_BAL_LABEL,  GA_IDC_CAN_GET_LABEL,
                             GA_IDC_CAN_USE_LABEL,    GA_IDC_SETTLE_BAL_LABEL, GA_IDC_ACCT_NO_LABEL,
                             GA_IDC_ACCOUNT_NO_LABEL, GA_IDC_CUST_ABBR_LABEL, GA_IDC_ACCT_STAT_LABEL,
                             GA_IDC_BRANCH_LABEL};
// Same order as the enum below, so m_values[kCurrBal] is bound to GA_IDC_CURR_BAL and so on;
// placeRows needs the balances at 0 to 3 and the customer data at 4 to 8, each group contiguous.
const int kValueIds[9] = {GA_IDC_CURR_BAL, GA_IDC_CAN_GET,  GA_IDC_CAN_USE,   GA_IDC_SETTLE_BAL, GA_IDC_ACCT_NO,
                          GA_IDC_ACCOUNT_NO, GA_IDC_CUST_ABBR, GA_IDC_ACCT_STAT, GA_IDC_BRANCH};
enum { kCurrBal, kCanGet, kCanUse, kSettleBal, kAcctNo, kAccountNo, kCustAbbr, kAcctStat, kBranch };

constexpr UINT kRightAligned = 0x26;   // right, vertically centred, single line
// The bands start at y 151 and their first control row at 195, with 30 pixels per row; the third
// transfer row, for example, sits at 195 + 2 * 30 = 255.
constexpr int kBandTop = 151;
constexpr int kRowTop = 195;
constexpr int kRowStep = 30;

} // namespace

BEGIN_MESSAGE_MAP(CHJBZHJZHZHDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_MESSAGE(WM_USER + 1, &CHJBZHJZHZHDlg::OnAmountChanged)
    ON_BN_CLICKED(GA_IDC_REFRESH_INFO, &CHJBZHJZHZHDlg::RefreshCustomerInfo)
    ON_BN_CLICKED(GA_IDC_REFRESH_FLOW, &CHJBZHJZHZHDlg::RefreshTodayFlow)
    ON_BN_CLICKED(GA_IDC_TRANSFER_OK, &CHJBZHJZHZHDlg::OnTransfer)
END_MESSAGE_MAP()

CHJBZHJZHZHDlg::CHJBZHJZHZHDlg() : m_pHandler(&theHJTranHandler) {}

void CHJBZHJZHZHDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GA_IDC_FLOW_GRID, m_grid);
    DDX_Control(pDX, GA_IDC_DIRECTION, m_cbDirection);
    DDX_Control(pDX, GA_IDC_AMOUNT, m_editAmount);
    DDX_Control(pDX, GA_IDC_FUND_PWD, m_editPassword);
    DDX_Control(pDX, GA_IDC_WORDS, m_lblWords);
    DDX_Control(pDX, GA_IDC_REFRESH_FLOW, m_btnRefreshFlow);
    DDX_Control(pDX, GA_IDC_REFRESH_INFO, m_btnRefreshInfo);
    DDX_Control(pDX, GA_IDC_TRANSFER_OK, m_btnTransfer);
    // The loop bounds match the array sizes 13 and 9 and the id tables above.
    for (int i = 0; i < 13; ++i)
        DDX_Control(pDX, kCaptionIds[i], m_captions[i]);
    for (int i = 0; i < 9; ++i)
        DDX_Control(pDX, kValueIds[i], m_values[i]);
}

// No request is sent here, so the panels stay empty until a refresh.
BOOL CHJBZHJZHZHDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    SkinButton(m_btnRefreshFlow);
    SkinButton(m_btnRefreshInfo);
    SkinButton(m_btnTransfer);
    CreateTitleLabel(GA_IDC_FLOW_TITLE, m_titles[0], "   当日出入金流水");
    CreateTitleLabel(GA_IDC_TRANSFER_TITLE, m_titles[1], "   保证金转账");
    CreateTitleLabel(GA_IDC_FUNDS_TITLE, m_titles[2], "   保证金账户信息");
    CreateTitleLabel(GA_IDC_CUSTOMER_TITLE, m_titles[3], "   客户信息");
    m_topBand.LoadQuiet(SkinFile("标题背景.bmp"));
    for (CPicture& band : m_bands)
        band.LoadQuiet(SkinFile("TradeBK3.bmp"));
    for (CGuiLabel& label : m_captions)
        label.SetFormat(kRightAligned);
    for (CGuiLabel& label : m_values)
        label.SetFormat(kRightAligned);
    m_lblWords.SetFormat(kRightAligned);

    InitGridSkin(m_grid, 23, 15);
    for (int c = 0; c < 7; ++c)
        m_grid.InsertColumn(c, kFlowHeadings[c], c == 2 ? LVCFMT_RIGHT : LVCFMT_LEFT, 80);

    m_cbDirection.AddString("存入");
    m_cbDirection.AddString("取出");
    // With nothing selected, GetCurSel gives -1 until the user chooses; AddString order makes
    // index 0 "存入" and index 1 "取出".
    m_cbDirection.SetCurSel(-1);
    m_editAmount.SetRmb(10);
    m_captions[3].ShowWindow(SW_HIDE);
    m_editPassword.ShowWindow(SW_HIDE);

    CRect rc;
    GetClientRect(&rc);
    // Lays the controls out once now that they are bound; OnSize does nothing while the grid has
    // no window.
    OnSize(0, rc.Width(), rc.Height());
    return TRUE;
}

void CHJBZHJZHZHDlg::SetValue(CGuiLabel& label, const std::string& text)
{
    label.SetWindowText(text.c_str());
    // Invalidate makes the label repaint with its new text.
    label.Invalidate();
}

void CHJBZHJZHZHDlg::RefreshCustomerInfo()
{
    // A copy of the handle, taken before the first request: if the page is destroyed during a
    // blocking call, m_hWnd can no longer be relied on, and ::IsWindow checks this copy instead.
    const HWND self = m_hWnd;
    // On any outcome other than kOk the method returns and no label changes.
    if (QueryMarginCustomer(m_pHandler, g_rsp1020) != EOutcome::kOk)
        return;
    // The settlement label is rewritten only when this call returns nonzero; an empty balance
    // found for "钞" then clears the label rather than formatting nothing.
    if (JJQuerySettlementBalances(CString(SettlementAccount().c_str()), "人民币") != 0) {
        if (!::IsWindow(self))
            return;
        const CString balance = JJFindSettlementBalance("钞");
        SetValue(m_values[kSettleBal], balance.IsEmpty() ? std::string() : CStringToStd(FormatMoney(balance, false)));
    }
    if (!::IsWindow(self))
        return;
    const CustomerTexts t = CustomerFrom(g_rsp1020);
    SetValue(m_values[kAcctNo], t.acctNo);
    SetValue(m_values[kAccountNo], t.accountNo);
    SetValue(m_values[kCustAbbr], t.custAbbr);
    SetValue(m_values[kAcctStat], t.acctStat);
    // The branch lookup goes through the handler and can block too, so the handle is checked again
    // before the remaining labels are set.
    const std::string branch = BranchName(m_pHandler, t.branchId, GoldDataFolder(m_pHandler));
    if (!::IsWindow(self))
        return;
    SetValue(m_values[kBranch], branch);
    SetValue(m_values[kCurrBal], t.currBal);
    SetValue(m_values[kCanGet], t.canGetBal);
    SetValue(m_values[kCanUse], t.canUseBal);
}

void CHJBZHJZHZHDlg::RefreshTodayFlow()
{
    // Emptied before the request, so a failed query leaves an empty grid rather than the old rows.
    m_grid.DeleteAllItems();
    const HWND self = m_hWnd;
    tagRsp911009 rsp;
    if (QueryTodayFlow(m_pHandler, rsp) != EOutcome::kOk || !::IsWindow(self))
        return;
    int at = 0;
    // Rows go in at increasing indexes, keeping FlowRows' order; each row must hold at least seven
    // texts because columns 1 to 6 are read.
    for (const Row& row : FlowRows(rsp)) {
        const int i = m_grid.InsertItem(at++, row[0].c_str());
        for (int c = 1; c < 7; ++c)
            m_grid.SetItemText(i, c, row[c].c_str());
    }
}

// Stores the edit's text in m_strAmount and shows its capitals form; OnTransfer reads the edit
// again itself and does not rely on this copy.
LRESULT CHJBZHJZHZHDlg::OnAmountChanged(WPARAM, LPARAM)
{
    m_editAmount.GetWindowText(m_strAmount);
    m_strWords = AmountInWords(m_strAmount);
    m_lblWords.SetWindowText(m_strWords);
    m_lblWords.Invalidate();
    return 0;
}

void CHJBZHJZHZHDlg::OnTransfer()
{
    m_editAmount.GetWindowText(m_strAmount);
    const int position = m_cbDirection.GetCurSel();
    // On refusal the prompt is shown, and the focus moves to the named control only when a child
    // with that id exists.
    if (const auto refusal = ValidateTransfer(position, m_strAmount)) {
        ShowPrompt(refusal->text, CPromptDlg::kIconError, 1, 0);
        if (CWnd* focus = GetDlgItem(refusal->focusId))
            focus->SetFocus();
        return;
    }
    const HWND self = m_hWnd;
    {
        // The password window lives in its own scope, so it is gone before the request is sent;
        // any result other than IDOK stops the transfer.
        CGLJYMMYZHDlg check(this);
        if (check.DoModal() != IDOK || !::IsWindow(self))
            return;
    }
    tagReq911003 req;
    MakeTransferRequest(req, SettlementAccount(), m_strAmount, position);
    tagRsp911003 rsp;
    if (SendTransfer(m_pHandler, req, rsp) != EOutcome::kOk || !::IsWindow(self))
        return;
    // The prompt is modal, so the handle is checked again afterwards.
    ShowPrompt("转账成功", CPromptDlg::kIconSuccess, 1, 0);
    if (!::IsWindow(self))
        return;
    // RefreshCustomerInfo can also end with the page destroyed, which is why the handle is checked
    // before the flow refresh.
    RefreshCustomerInfo();
    if (::IsWindow(self))
        RefreshTodayFlow();
}

// The client width minus four 10-pixel gaps is split three ways; at width 1045, a = 335 and the
// bands span x 10–345, 355–690 and 700–1035, each ending 10 pixels above the bottom.
CRect CHJBZHJZHZHDlg::BandRect(int band) const
{
    CRect rc;
    GetClientRect(&rc);
    const int a = (rc.Width() - 40) / 3;
    const int left = 10 + band * (a + 10);
    return CRect(left, kBandTop, left + a, rc.Height() - 10);
}

void CHJBZHJZHZHDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    // The first WM_SIZE may arrive before DoDataExchange has bound the controls.
    if (!::IsWindow(m_grid.m_hWnd))
        return;
    m_titles[0].MoveWindow(20, 12, 200, 30);
    m_grid.MoveWindow(10, 41, cx - 20, 100);
    CRect b;
    m_btnRefreshFlow.GetWindowRect(&b);
    m_btnRefreshFlow.MoveWindow(cx - 25 - b.Width(), 14, b.Width(), b.Height());

    const CRect bands[3] = {BandRect(0), BandRect(1), BandRect(2)};
    for (int i = 0; i < 3; ++i)
        m_titles[i + 1].MoveWindow(bands[i].left, 156, 200, 30);

    // Transfer input: captions 100 wide, the inputs up to 5 pixels before
    // the end of their own band (not of the gap after it: they stay inside
    // the band's frame).
    const int inLeft = bands[0].left + 15;
    // For band 0 at x 10–345, the inputs start at 130 and end at 340, so they are 210 wide;
    // std::max keeps them at least 20 wide on a narrow page.
    const int inRight = bands[0].right - 5;
    const int inputLeft = inLeft + 105;
    const int inputWidth = std::max(20, inRight - inputLeft);
    m_captions[0].MoveWindow(inLeft, kRowTop, 100, 22);
    // The 200 here is the dropped list's height, not the closed combo's.
    m_cbDirection.MoveWindow(inputLeft, kRowTop, inputWidth, 200);
    m_captions[1].MoveWindow(inLeft, kRowTop + kRowStep, 100, 22);
    m_editAmount.MoveWindow(inputLeft, kRowTop + kRowStep, inputWidth, 22);
    m_captions[2].MoveWindow(inLeft, kRowTop + 2 * kRowStep, 100, 22);
    m_lblWords.MoveWindow(inputLeft, kRowTop + 2 * kRowStep, inputWidth, 40);
    m_btnTransfer.GetWindowRect(&b);
    m_btnTransfer.MoveWindow(inputLeft, kRowTop + 3 * kRowStep + 20, b.Width(), b.Height());

    // Balances and customer data: caption and value rows inside their band.
    auto placeRows = [this](const CRect& band, int firstCaption, int firstValue, int rows) {
        const int left = band.left + 15;
        const int captionWidth = 150;
        // For a 335-pixel band, the value is 335 - 30 - 150 = 155 wide, leaving 15 pixels on each
        // side.
        const int valueWidth = std::max(20, band.Width() - 30 - captionWidth);
        for (int r = 0; r < rows; ++r) {
            m_captions[firstCaption + r].MoveWindow(left, kRowTop + r * kRowStep, captionWidth, 22);
            m_values[firstValue + r].MoveWindow(left + captionWidth, kRowTop + r * kRowStep, valueWidth, 22);
        }
    };
    // Balance captions 4 to 7 pair with values from kCurrBal (four rows), customer captions 8 to
    // 12 with values from kAcctNo (five rows).
    placeRows(bands[1], 4, kCurrBal, 4);
    placeRows(bands[2], 8, kAcctNo, 5);
    m_btnRefreshInfo.GetWindowRect(&b);
    m_btnRefreshInfo.MoveWindow(bands[1].right - b.Width(), 156, b.Width(), b.Height());
    // Repaints so the band pictures are drawn again at their new rectangles.
    Invalidate();
}

void CHJBZHJZHZHDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    // The top strip ends at y 41, where the grid begins.
    const CRect top(10, 10, rc.Width() - 10, 41);
    m_topBand.DrawBand(&dc, &top);
    for (int i = 0; i < 3; ++i) {
        const CRect band = BandRect(i);   // the whole band: its frame holds its controls
        m_bands[i].DrawBand(&dc, &band);
    }
}
