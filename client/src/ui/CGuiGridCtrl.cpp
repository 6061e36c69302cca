/*
 * Shows a report list that the program draws itself, with striped rows and columns that only grow
 * to fit. Titles (FitTitles, on each resize) and the cell texts met while drawing ask for widths
 * through WantColumnWidth. That keeps the largest request per column and posts one kFitColumns
 * message, and OnFitColumns applies the widths after painting. A column the user has dragged is
 * marked in its header item data and is never widened again.
 */
#include "CGuiGridCtrl.h"

#include <algorithm>
#include <climits>

#include "CDC.h"
#include "GbkText.h"

namespace {
constexpr UINT kFitColumns = WM_APP + 0x47;   // posted to the grid itself
constexpr int kCellInset = 5;                 // pixels beside a cell's text, each side
constexpr LPARAM kUserSized = 0x1;            // header item data: the user dragged its width
}

BEGIN_MESSAGE_MAP(CGuiGridCtrl, CListCtrl)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_MESSAGE(kFitColumns, &CGuiGridCtrl::OnFitColumns)
    ON_NOTIFY(HDN_ENDTRACK, 0, &CGuiGridCtrl::OnHeaderEndTrack)
END_MESSAGE_MAP()

void CGuiGridCtrl::OnHeaderEndTrack(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    const auto* nm = reinterpret_cast<const NMHEADER*>(pNMHDR);
    const int column = nm->iItem;
    if (column < 0 || column >= GetColumnCount())
        return;
    HDITEM item{};
    item.mask = HDI_LPARAM;
    // The mark lives in the header item's lParam; the column's pending request is dropped as well.
    item.lParam = kUserSized;
    m_header.SetItem(column, &item);
    if (std::size_t(column) < m_wantedWidths.size())
        m_wantedWidths[std::size_t(column)] = 0;
}

bool CGuiGridCtrl::IsUserSized(int column) const
{
    HDITEM item{};
    item.mask = HDI_LPARAM;
    // False when there is no header window or the item cannot be read.
    return ::IsWindow(m_header.GetSafeHwnd()) && m_header.GetItem(column, &item) && (item.lParam & kUserSized);
}

bool CGuiGridCtrl::MayWiden(int column) const
{
    // A zero-width column counts as hidden and is never widened.
    return column >= 0 && column < GetColumnCount() && GetColumnWidth(column) > 0 && !IsUserSized(column);
}

void CGuiGridCtrl::OnSize(UINT nType, int cx, int cy)
{
    CListCtrl::OnSize(nType, cx, cy);
    FitTitles();
}

void CGuiGridCtrl::FitTitles()
{
    // The header's own m_font is preferred, then the header window's font; without either, no
    // title is measured.
    CFont* font = m_header.m_font.IsNull() ? (::IsWindow(m_header.GetSafeHwnd()) ? m_header.GetFont() : nullptr)
                                           : &m_header.m_font;
    if (font == nullptr)
        return;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(font);
    for (int col = 0; col < GetColumnCount(); ++col) {
        char title[256] = {0};
        LVCOLUMN lvc{};
        lvc.mask = LVCF_TEXT;
        lvc.pszText = title;
        lvc.cchTextMax = sizeof title;
        if (GetColumn(col, &lvc))
            WantColumnWidth(col, int(dc.GetTextExtent(title).cx) + 2 * kCellInset);
    }
}

void CGuiGridCtrl::WantColumnWidth(int column, int width)
{
    // Only widths above the current one are stored, so columns grow here but never shrink.
    if (!MayWiden(column) || width <= GetColumnWidth(column))
        return;
    if (m_wantedWidths.size() <= std::size_t(column))
        m_wantedWidths.resize(std::size_t(column) + 1, 0);
    m_wantedWidths[std::size_t(column)] = std::max(m_wantedWidths[std::size_t(column)], width);
    // m_bFitPosted keeps a single message pending however many cells ask during a paint; the
    // widths change later, not inside the paint that asked for them.
    if (!m_bFitPosted && m_hWnd) {
        m_bFitPosted = true;
        PostMessage(kFitColumns);
    }
}

LRESULT CGuiGridCtrl::OnFitColumns(WPARAM, LPARAM)
{
    m_bFitPosted = false;
    std::vector<int> wanted;
    // Swapped out first, so a request made while widening goes into a fresh list and a new
    // message.
    wanted.swap(m_wantedWidths);
    bool widened = false;
    for (std::size_t col = 0; col < wanted.size(); ++col)
        if (MayWiden(int(col)) && wanted[col] > GetColumnWidth(int(col))) {
            SetColumnWidth(int(col), wanted[col]);
            widened = true;
        }
    if (widened) {
        Invalidate();
        if (::IsWindow(m_header.GetSafeHwnd()))
            m_header.Invalidate();
    }
    return 0;
}

void CGuiGridCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    SetUpList();
}

int CGuiGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListCtrl::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetUpList();
    return 0;
}

void CGuiGridCtrl::SetUpList()
{
    // Forces report view with owner-drawn fixed rows and a visible header, whatever style the
    // template gave.
    ModifyStyle(LVS_TYPEMASK | LVS_NOCOLUMNHEADER, LVS_REPORT | LVS_OWNERDRAWFIXED);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    if (!m_bHeaderSubclassed) {
        CHeaderCtrl* header = GetHeaderCtrl();
        // Subclassed only once, because both PreSubclassWindow and OnCreate call this.
        if (header && header != &m_header && m_header.SubclassWindow(header->GetSafeHwnd()))
            m_bHeaderSubclassed = true;
    }
}

void CGuiGridCtrl::SetRowHeight(int nHeight)
{
    m_nRowHeight = std::max(1, nHeight);
    if (!m_hWnd)
        return;
    CRect rc;
    GetWindowRect(&rc);
    WINDOWPOS wp{};
    wp.hwnd = m_hWnd;
    wp.cx = rc.Width();
    wp.cy = rc.Height();
    wp.flags = SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOOWNERZORDER | SWP_NOZORDER;
    // A WM_WINDOWPOSCHANGED with an unchanged size makes the list ask for the row height again
    // through MeasureItem.
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    Invalidate();
}

void CGuiGridCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = UINT(m_nRowHeight);
}

CString CGuiGridCtrl::FitText(CDC* pDC, const CString& text, int width)
{
    // A text that already fits is returned whole without splitting it into characters.
    if (pDC->GetTextExtent(text, text.GetLength()).cx <= width)
        return text;
    const std::string_view bytes = text.View();
    // Byte offsets of every character boundary.
    std::vector<int> ends;
    for (std::size_t i = 0; i < bytes.size();) {
        // Each step advances at least one byte, so the loop always ends; boundaries are capped at
        // the text size. For example, "ab" followed by one double-byte character gives 1, 2, 4.
        i += std::max<std::size_t>(1, mfc::GbkCharLength(bytes, i));
        ends.push_back(int(std::min(i, bytes.size())));
    }
    auto widthOf = [&](int n, bool dots) {
        CString s(text.GetString(), n);
        if (dots)
            s += "...";
        return pDC->GetTextExtent(s, s.GetLength()).cx;
    };
    // Longest start (whole characters) that fits, then whole characters off
    // its end until "..." fits after it.
    int fit = 0;
    // The prefixes grow, so the first one that is too wide ends the search.
    for (int n : ends) {
        if (widthOf(n, false) > width)
            break;
        fit = n;
    }
    std::vector<int> starts{0};
    for (int n : ends)
        if (n <= fit)
            starts.push_back(n);
    // Tries the prefixes from the longest that fits down to the empty one, and the first that
    // still fits with "..." wins. For example, if "abc" fits but only "a" fits with dots, the
    // result is "a...".
    for (auto it = starts.rbegin(); it != starts.rend(); ++it)
        if (widthOf(*it, true) <= width)
            return CString(text.GetString(), *it) + "...";
    // Reached when even "..." alone is too wide: the fitting prefix is returned without dots.
    return CString(text.GetString(), fit);
}

void CGuiGridCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    const int row = int(lpDrawItemStruct->itemID);
    const CRect rcRow(lpDrawItemStruct->rcItem);

    // Row parity picks the stripe colour, and selection overrides it.
    COLORREF bk = (row % 2 == 0) ? m_crEvenRow : m_crOddRow;
    if (lpDrawItemStruct->itemState & ODS_SELECTED)
        bk = m_crSelected;
    pDC->FillSolidRect(&rcRow, bk);
    pDC->FillSolidRect(rcRow.left, rcRow.bottom - 1, rcRow.Width(), 1, m_crLine);

    const COLORREF text =
        (row >= 0 && std::size_t(row) < m_rowTextColors.size()) ? m_rowTextColors[std::size_t(row)] : RGB(0, 0, 0);
    // SaveDC and RestoreDC undo the colour, mode and font changes on the context the list passed
    // in.
    const int saved = pDC->SaveDC();
    pDC->SetTextColor(text);
    pDC->SetBkMode(TRANSPARENT);
    if (CFont* font = GetFont())
        pDC->SelectObject(font);

    // Cells scrolled out of the painted area are not drawn (a context
    // without an area draws every cell).
    CRect visible;
    pDC->GetClipBox(&visible);
    if (visible.right <= visible.left)
        visible.SetRect(INT_MIN, 0, INT_MAX, 0);
    TEXTMETRIC tm{};
    const int widest = pDC->GetTextMetrics(&tm) && tm.tmMaxCharWidth > 0 ? tm.tmMaxCharWidth : INT_MAX;
    const int columns = GetColumnCount();
    int x = rcRow.left;
    for (int col = 0; col < columns; ++col) {
        const int w = GetColumnWidth(col);
        CRect cell(x + kCellInset, rcRow.top, x + w - kCellInset, rcRow.bottom);
        x += w;
        if (cell.right <= cell.left)
            continue;
        // A column widens to the texts of the rows it paints, also where it
        // lies scrolled out of view, so it is whole when scrolled in; a text
        // that surely fits (its length at the widest character) is not
        // measured.
        CString s = GetItemText(row, col);
        // Length times the widest character plus the insets is an upper bound on the width; long
        // long keeps the product from overflowing when widest is INT_MAX. For example, 10 bytes at
        // 8 pixels plus 10 is 90, which is not above a width of 100, so the text is not measured.
        if (!s.IsEmpty() && static_cast<long long>(s.GetLength()) * widest + 2 * kCellInset > w) {
            const int need = int(pDC->GetTextExtent(s, s.GetLength()).cx) + 2 * kCellInset;
            if (need > w)
                WantColumnWidth(col, need);
        }
        if (cell.right <= visible.left || cell.left >= visible.right)
            continue;
        LVCOLUMN lvc{};
        lvc.mask = LVCF_FMT;
        GetColumn(col, &lvc);
        // The column's alignment is turned into DrawText flags by the header class.
        const UINT format = CGuiGridHeaderCtrl::FormatOfAlignment(lvc.fmt);
        if (col == 0)
            s = FitText(pDC, s, cell.Width());
        pDC->DrawText(s, s.GetLength(), &cell, format);
    }
    pDC->RestoreDC(saved);
}
