/*
 * Paints the grid's column header itself and fixes its height. OnPaint fills the client white,
 * then for each header item draws a border, a body filled from the picture's pattern brush or the
 * background colour, and the title aligned through FormatOfAlignment. Before testing whether an
 * item is visible, it measures the title and asks the parent grid to widen a column that is too
 * narrow. OnLayout lets the default layout run first, then replaces the header's height and the
 * list area's top with m_nHeight. SetBkPicture and SetHeight invalidate only once the window
 * exists.
 */
#include "CGuiGridHeaderCtrl.h"

#include "CGuiGridCtrl.h"

#include <algorithm>

#include "CBrush.h"
#include "CDC.h"
#include "CPaintDC.h"

BEGIN_MESSAGE_MAP(CGuiGridHeaderCtrl, CHeaderCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_MESSAGE(HDM_LAYOUT, &CGuiGridHeaderCtrl::OnLayout)
END_MESSAGE_MAP()

UINT CGuiGridHeaderCtrl::FormatOfAlignment(int fmt)
{
    // Only the justification bits choose the format; any value other than right or centre falls to
    // left-aligned.
    switch (fmt & HDF_JUSTIFYMASK) {
    case HDF_RIGHT: return DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
    case HDF_CENTER: return DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    default: return DT_LEFT | DT_VCENTER | DT_SINGLELINE;
    }
}

BOOL CGuiGridHeaderCtrl::SetBkPicture(LPCTSTR lpszFile)
{
    // The old picture is dropped first, so an empty path or a failed load leaves no picture, and
    // painting then uses m_crBk.
    m_bmpBk.DeleteObject();
    if (!lpszFile || !*lpszFile)
        return FALSE;
    if (!m_bmpBk.LoadFromFile(lpszFile)) {
        m_bmpBk.DeleteObject();
        return FALSE;
    }
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

void CGuiGridHeaderCtrl::SetHeight(int nHeight)
{
    m_nHeight = std::max(0, nHeight);
    if (!m_hWnd)
        return;
    // Sending WM_WINDOWPOSCHANGED to the list makes it lay out again, which asks this header for
    // its height through HDM_LAYOUT and so applies m_nHeight.
    if (CWnd* list = GetParent())
        list->SendMessage(WM_WINDOWPOSCHANGED);
    Invalidate();
}

void CGuiGridHeaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));

    CFont* pOldFont = dc.SelectObject(m_font.IsNull() ? GetFont() : &m_font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_crText);

    CBrush border(m_crBorder);
    CBrush fill;
    if (!m_bmpBk.IsNull())
        fill.CreatePatternBrush(&m_bmpBk);
    else
        fill.CreateSolidBrush(m_crBk);

    // Null when the parent is not a grid; the titles are then drawn, but no column is ever
    // widened.
    auto* grid = dynamic_cast<CGuiGridCtrl*>(GetParent());
    const int count = GetItemCount();
    for (int i = 0; i < count; ++i) {
        CRect rc;
        if (!GetItemRect(i, &rc))
            continue;
        char title[256] = {0};
        HDITEM item{};
        item.mask = HDI_TEXT | HDI_FORMAT;
        item.pszText = title;
        item.cchTextMax = sizeof title;
        const bool hasItem = GetItem(i, &item) != FALSE;
        if (hasItem && grid != nullptr) {   // every title, also those scrolled out of sight
            // The 10 pixels are the 5-pixel inset on each side used for drawing below; a 60-pixel
            // title in a 64-pixel column needs 70, so it asks for widening.
            const int need = int(dc.GetTextExtent(title).cx) + 10;
            if (need > rc.Width())
                grid->WantColumnWidth(i, need);
        }
        // Items wholly outside the client area are skipped only for drawing, after the width check
        // has already run.
        if (rc.right < client.left || rc.left > client.right)
            continue;
        dc.FrameRect(&rc, &border);
        CRect body(rc.left, rc.top, rc.right - 1, rc.bottom);
        dc.FillRect(&body, &fill);
        if (!hasItem)
            continue;
        CRect text(rc.left + 5, rc.top, rc.right - 5, rc.bottom);
        dc.DrawText(title, -1, &text, FormatOfAlignment(item.fmt));
    }
    dc.SelectObject(pOldFont);
}

BOOL CGuiGridHeaderCtrl::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

LRESULT CGuiGridHeaderCtrl::OnLayout(WPARAM, LPARAM lParam)
{
    // The default handler fills in the header's position first; only the height and the list's top
    // edge are then replaced.
    const LRESULT r = DefWindowProc(HDM_LAYOUT, 0, lParam);
    auto* layout = reinterpret_cast<HDLAYOUT*>(lParam);
    if (layout && layout->pwpos && layout->prc) {
        layout->pwpos->cy = m_nHeight;
        layout->prc->top = m_nHeight;
    }
    return r;
}
