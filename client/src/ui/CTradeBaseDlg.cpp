/*
 * Lays out a list page whose lowest band holds the trade form. OnInitDialog records where the
 * template put the band's controls, and OnSize shifts each of them by the page height minus the
 * template height. GetListHeight subtracts the band so the list ends above it. OnPaint measures
 * the band picture, the title band and the optional paging band from the same band top. Band
 * controls move only once m_bInitialised is set, so no WM_SIZE that comes before OnInitDialog
 * finishes moves them.
 */
#include "CTradeBaseDlg.h"

#include "CPaintDC.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CTradeBaseDlg, CListBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

namespace {
constexpr int kBandPictureHeight = 100;
}

CTradeBaseDlg::CTradeBaseDlg(UINT nIDTemplate, CWnd* pParent) : CListBaseDlg(nIDTemplate, pParent) {}

CTradeBaseDlg::~CTradeBaseDlg() = default;

int CTradeBaseDlg::GetListTop()
{
    return m_nListTop;
}

int CTradeBaseDlg::GetListHeight(int clientHeight)
{
    // Example: client height 700, band 230, list top 10, paging bar shown gives 700 - 230 - 10 -
    // 36 - 27 = 397 pixels.
    return clientHeight - m_nTradeBandHeight - GetListTop() - 36 - (m_bShowPagingBar ? 27 : 0);
}

void CTradeBaseDlg::GetMovableControls(std::vector<int>& ids)
{
    ids.clear();
}

BOOL CTradeBaseDlg::OnInitDialog()
{
    // The template's controls, before the bases add their own.
    CRect client;
    GetClientRect(&client);
    // The client height at this point is the template's, the reference MoveBandControls subtracts
    // from the page height on every resize.
    m_nTemplateHeight = client.Height();
    m_bandControls = TemplateControls(m_nTemplateHeight - m_nTradeBandHeight);
    std::vector<int> ids;
    GetMovableControls(ids);
    for (int id : ids) {
        CWnd* c = GetDlgItem(id);
        // Ids that do not resolve, or whose window is already among the captured band controls,
        // are skipped so no control is recorded or moved twice.
        if (c == nullptr || std::any_of(m_bandControls.begin(), m_bandControls.end(),
                                        [c](const Placed& p) { return p.hWnd == c->GetSafeHwnd(); }))
            continue;
        CRect r;
        c->GetWindowRect(&r);
        ScreenToClient(&r);
        m_bandControls.push_back({c->GetSafeHwnd(), r});
    }

    CListBaseDlg::OnInitDialog();
    m_picTradeBand.Load(SkinFile("TradeBK.bmp"));
    CreateTitleLabel(0xFFFF, m_lblTrade, "交易信息");
    m_bInitialised = true;
    return TRUE;
}

void CTradeBaseDlg::MoveBandControls(int cy)
{
    // Example: template height 600 and page height 750 give dy 150, so a control the template put
    // at top 420 goes to 570; equal heights put every control back at its template place.
    const int dy = cy - m_nTemplateHeight;
    for (const Placed& p : m_bandControls)
        if (CWnd* c = ::IsWindow(p.hWnd) ? CWnd::FromHandle(p.hWnd) : nullptr)
            c->MoveWindow(p.rect.left, p.rect.top + dy, p.rect.Width(), p.rect.Height());
}

void CTradeBaseDlg::OnSize(UINT nType, int cx, int cy)
{
    CListBaseDlg::OnSize(nType, cx, cy);
    // The label follows the band top whenever it exists, independently of m_bInitialised.
    if (::IsWindow(m_lblTrade.GetSafeHwnd()))
        m_lblTrade.MoveWindow(20, cy - m_nTradeBandHeight, 200, 30);
    if (m_bInitialised)
        MoveBandControls(cy);
}

CRect CTradeBaseDlg::GetTradeBandRect()
{
    CRect client;
    GetClientRect(&client);
    const int top = client.Height() - m_nTradeBandHeight;
    // The band spans 10 pixels in from each side; its bottom comes from BandBottom over the
    // captured controls, given top plus kBandPictureHeight.
    return CRect(10, top, client.Width() - 10, BandBottom(m_bandControls, top + kBandPictureHeight));
}

void CTradeBaseDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int top = client.Height() - m_nTradeBandHeight;
    const CRect band = GetTradeBandRect();
    m_picTradeBand.DrawBand(&dc, &band);
    const int t = GetListTop();
    const CRect title(10, t, w - 10, t + 31);
    m_picTitleBand.DrawBand(&dc, &title);
    if (m_bShowPagingBar) {   // hidden, the list takes its place
        // The strip from 32 to 5 pixels above the band top is 27 pixels high, the space
        // GetListHeight takes from the list when the paging bar is shown.
        const CRect paging(10, top - 32, w - 10, top - 5);
        m_picPagingBand.DrawBand(&dc, &paging);
    }
}
