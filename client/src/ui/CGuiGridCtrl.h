// CGuiGridCtrl - the striped report list of the pages: owner-drawn rows in
// alternating colours with a line under each row, a selection colour, per
// row text colours, and its own header (CGuiGridHeaderCtrl).
//
// Set-up: bound to a template list (PreSubclassWindow) or created in code
// (WM_CREATE), the list becomes a report view with fixed owner-drawn rows and
// a visible column header, with full-row selection; its header window is
// attached to the embedded header object once.
//
// Rows (DrawItem): the whole row is filled with m_crEvenRow for rows 0, 2,
// 4 ..., m_crOddRow for rows 1, 3, 5 ..., or m_crSelected when the row is
// selected; a one-pixel line of m_crLine runs along its bottom; texts are in
// m_rowTextColors[row] (black for rows past the array), transparent, each
// cell shrunk by 5 pixels left and right and aligned as its column.  The
// first column's text is cut to what fits with "..." at its end (whole
// characters only; when not even "..." fits, the text is cut without it);
// the other columns are drawn clipped to their cells.
//
// Columns fit their texts: a column is widened to its title and to the
// texts of the rows painted so far (each with its 5 pixels a side), so a
// text that changes or a column loaded is whole once painted.  A title found
// too wide when the list is laid out (WM_SIZE) or painted, or a cell while
// painting, widens its column once control returns to the event loop, and
// the list paints again, so no text is cut (nor the first column's
// shortened with "...") and a column keeps at least the width the page gave
// it.  Two kinds of column are never widened: a column of width 0 (hidden;
// it stays hidden) and a column whose width the user chose by dragging its
// header edge (HDN_ENDTRACK from the header; the column is the user's from
// then on, kept in its header item's data).
//
// Row height: m_nRowHeight pixels, answered to the list's measuring
// (WM_MEASUREITEM); SetRowHeight changes it and makes the list measure again.
//
// Colours are 0x00BBGGRR values; assign them and repaint (Invalidate).
// Threading: user-interface thread only.
#pragma once

#include <vector>

#include "CGuiGridHeaderCtrl.h"
#include "CListCtrl.h"

class CGuiGridCtrl : public CListCtrl {
public:
    CGuiGridCtrl() = default;
    CGuiGridCtrl(const CGuiGridCtrl&) = delete;
    CGuiGridCtrl& operator=(const CGuiGridCtrl&) = delete;

    /// Stores the row height and makes the list measure its rows again.
    void SetRowHeight(int nHeight);
    int GetRowHeight() const { return m_nRowHeight; }
    CGuiGridHeaderCtrl& GetGuiHeader() { return m_header; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

    /// The longest start of text (whole characters) that fits width with
    /// dc's font, ending in "..." when the text had to be cut.
    static CString FitText(CDC* pDC, const CString& text, int width);
    /// A column needs at least width pixels (its text is that wide): it is
    /// widened when control returns to the event loop, unless it is hidden
    /// (width 0) or its width is the user's.
    void WantColumnWidth(int column, int width);

    COLORREF m_crOddRow = RGB(255, 255, 255);
    COLORREF m_crEvenRow = RGB(239, 242, 248);
    COLORREF m_crSelected = RGB(206, 231, 250);
    COLORREF m_crLine = RGB(147, 189, 226);
    std::vector<COLORREF> m_rowTextColors;
    bool m_bHeaderSubclassed = false;
    int m_nRowHeight = 16;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

    afx_msg LRESULT OnFitColumns(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnHeaderEndTrack(NMHDR* pNMHDR, LRESULT* pResult);

private:
    void SetUpList();
    void FitTitles();
    /// The user set the column's width by dragging its header edge.
    bool IsUserSized(int column) const;
    /// The column exists, is shown (width above 0) and is not the user's.
    bool MayWiden(int column) const;
    CGuiGridHeaderCtrl m_header;
    std::vector<int> m_wantedWidths;   // by column; 0 for none
    bool m_bFitPosted = false;
};
