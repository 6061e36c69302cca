/*
 * Shows a report inside the report window by rendering it once into an off-screen bitmap and
 * copying the visible part on each paint. Content must be set before the window is created:
 * OnInitDialog sizes and fills the bitmap through PrepareBitmap and draws the whole report with
 * RenderPage, and nothing redraws it later. The scroll bars hold the offsets into that bitmap.
 * OnSize sets their ranges from the content size, the scroll and wheel handlers move them through
 * Scroll, and OnPaint reads them. ToStatementSheet copies the loaded blocks and grids into the
 * form the spreadsheet export takes.
 */
#include "CReportView.h"

#include "CClientDC.h"
#include "CFont.h"
#include "CPaintDC.h"
#include "ReportLoaders.h"
#include "WinScroll.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CReportView, CDialog)
    ON_WM_PAINT()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

CReportView::CReportView() : CDialog(IDD, nullptr), CReportBase(ReportLayout::Screen()) {}

CReportView::~CReportView()
{
    // The memory DC that holds the rendered bitmap is released with the object.
    m_memDC.DeleteDC();
}

BOOL CReportView::Load(const tagRsp6007& answer, CWnd* parent, const CString& title)
{
    LoadStatement(*this, answer);
    m_title = title;
    return CreateView(parent);
}

BOOL CReportView::CreateView(CWnd* parent)
{
    return Create(IDD, parent);
}

BOOL CReportView::OnInitDialog()
{
    CDialog::OnInitDialog();
    PrepareBitmap();
    // Drawing happens only when the bitmap was made, so a failed allocation leaves a blank view.
    if (GetSafeHwnd() && m_hasBitmap)
        RenderPage(&m_memDC, &m_printInfo);
    return TRUE;
}

void CReportView::PrepareBitmap()
{
    if (!GetSafeHwnd())
        return;
    CClientDC dc(this);
    CRect client;
    GetClientRect(client);

    CFont ruler;
    ruler.CreatePointFont(120, "FixedSys", &dc);
    CFont* old = dc.SelectObject(&ruler);
    const CString text("---------1---------2---------3---------4---------5---------6---------7---------8---");
    // The minimum content width is the extent of 81 ruler characters in 12-point FixedSys.
    const int rulerWidth = dc.GetTextExtent(text, 81).cx;
    dc.SelectObject(old);

    // The extra 100 pixels on each axis leave a margin past the last line and the widest text.
    m_contentHeight = ComputeHeight(&m_printInfo) + 100;
    m_contentWidth = std::max(rulerWidth + 100, client.Width());

    // A bitmap that cannot be made (a report too large for memory) leaves
    // the view blank instead of drawing into nothing.
    if (!m_memDC.CreateCompatibleDC(&dc) || !m_bitmap.CreateCompatibleBitmap(&dc, m_contentWidth, m_contentHeight))
        return;
    m_memDC.SelectObject(&m_bitmap);
    m_memDC.FillSolidRect(0, 0, m_contentWidth, m_contentHeight, RGB(255, 255, 255));
    m_hasBitmap = true;
}

void CReportView::OnPaint()
{
    CPaintDC dc(this);
    if (!m_hasBitmap)
        return;
    CRect client;
    GetClientRect(client);
    // The scroll positions are used directly as the source offset, so they are pixel offsets into
    // the bitmap.
    dc.BitBlt(0, 0, client.Width(), client.Height(), &m_memDC, GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT),
              SRCCOPY);
}

void CReportView::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    // Example: content 1500 high in a client 468 high gives a vertical range of 0 to 1032; content
    // smaller than the client gives 0 to 0.
    SetScrollRange(SB_HORZ, 0, std::max(0, m_contentWidth - cx), TRUE);
    SetScrollRange(SB_VERT, 0, std::max(0, m_contentHeight - cy), TRUE);
}

bool CReportView::Scroll(int bar, UINT code, UINT pos)
{
    int lo = 0, hi = 0;
    GetScrollRange(bar, &lo, &hi);
    const int cur = GetScrollPos(bar);
    int next = cur;
    switch (code) {
    // Line steps move 5 pixels and page steps 10, each clamped to the range.
    case SB_LINEUP: next = cur - 5 < lo ? 0 : cur - 5; break;
    case SB_LINEDOWN: next = std::min(cur + 5, hi); break;
    case SB_PAGEUP: next = std::max(cur - 10, lo); break;
    case SB_PAGEDOWN: next = std::min(cur + 10, hi); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: next = static_cast<int>(pos); break;
    case SB_TOP: next = lo; break;
    case SB_BOTTOM: next = hi; break;
    // Other codes, such as end-scroll, leave the position alone and skip the repaint.
    default: return false;
    }
    SetScrollPos(bar, next, TRUE);
    // Invalidate followed by UpdateWindow repaints at once from the bitmap at the new offset.
    Invalidate(TRUE);
    UpdateWindow();
    return true;
}

void CReportView::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    Scroll(SB_VERT, nSBCode, nPos);
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

void CReportView::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    Scroll(SB_HORZ, nSBCode, nPos);
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

BOOL CReportView::OnMouseWheel(UINT nFlags, short zDelta, CPoint pt)
{
    if (zDelta != 0) {
        // A negative delta (wheel toward the user) scrolls down one 5-pixel line per message,
        // whatever the delta's size.
        const UINT code = zDelta < 0 ? SB_LINEDOWN : SB_LINEUP;
        Scroll(SB_VERT, code, 0);
        CDialog::OnVScroll(code, 0, nullptr);
    }
    return CDialog::OnMouseWheel(nFlags, zDelta, pt);
}

void CReportView::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}

CStatementSheet CReportView::ToStatementSheet() const
{
    CStatementSheet sheet;
    sheet.kind = m_kind;
    sheet.title = m_title;
    auto copy = [](const std::vector<ReportLine>& from, std::vector<CStatementLine>& to) {
        for (const ReportLine& l : from)
            to.push_back({l.label, l.value});
    };
    copy(m_customerLines, sheet.customer);
    copy(m_fundLines, sheet.fund);
    copy(m_detailLines, sheet.detail);
    sheet.net = m_netAmount;
    CStatementGrid* grids[kGridCount] = {&sheet.storage, &sheet.deferPositions, &sheet.surplus, &sheet.matchFlow,
                                         &sheet.fundFlow};
    for (int g = 0; g < kGridCount; ++g) {
        // Grids with no data rows stay empty in the sheet. The pointer array is indexed in step
        // with m_grids, so its order must follow CReportBase's grid indices. Cells go over as
        // LoadGrid built them, header row first.
        if (m_grids[g].rows <= 0)
            continue;
        grids[g]->columns = m_grids[g].Columns();
        grids[g]->cells = m_grids[g].cells;
    }
    return sheet;
}

BOOL CReportView::ExportToExcel()
{
    return ExportStatementToExcel(ToStatementSheet());
}
