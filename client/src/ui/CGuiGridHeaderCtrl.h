// CGuiGridHeaderCtrl - the column header of CGuiGridCtrl, painted by the
// program: a background picture (or colour) per column, a thin border and
// the column titles in the header's font.
//
// Drawing (WM_PAINT): the client area is filled white; every column gets an
// outline in m_crBorder, its rectangle one pixel narrower at the right filled
// with a pattern brush of the background picture (tiled), or with m_crBk when
// there is no picture, and its title (at most 255 bytes) in m_crText,
// transparent, inset 5 pixels left and right, aligned as the column is:
// left 0x24, right 0x26, centre 0x25 (always vertically centred, one line).
// The background is never erased (WM_ERASEBKGND does nothing).  A title
// wider than its column asks the grid to widen the column
// (CGuiGridCtrl::WantColumnWidth).
//
// Height: the header answers the layout question (HDM_LAYOUT) with
// m_nHeight, so the list keeps a fixed header height whatever its font.
//
// The grid attaches its list's header window to this object once; pages
// reach it through CGuiGridCtrl::GetGuiHeader().
//
// Threading: user-interface thread only.
#pragma once

#include "CBitmap.h"
#include "CFont.h"
#include "CHeaderCtrl.h"

class CGuiGridHeaderCtrl : public CHeaderCtrl {
public:
    CGuiGridHeaderCtrl() = default;
    CGuiGridHeaderCtrl(const CGuiGridHeaderCtrl&) = delete;
    CGuiGridHeaderCtrl& operator=(const CGuiGridHeaderCtrl&) = delete;

    /// Loads the background picture from a file (GBK path in the program's
    /// form), replacing an earlier one; false (and no picture) when it cannot
    /// be read.
    BOOL SetBkPicture(LPCTSTR lpszFile);
    /// Drops the background picture (the background colour is used).
    void RemoveBkPicture() { m_bmpBk.DeleteObject(); }
    BOOL HasBkPicture() const { return !m_bmpBk.IsNull(); }
    /// Sets the fixed height and lays the list out again.
    void SetHeight(int nHeight);
    int GetHeight() const { return m_nHeight; }

    /// Alignment of a column (LVCFMT_/HDF_ justification bits) as a
    /// text-drawing format: left 0x24, right 0x26, centre 0x25.
    static UINT FormatOfAlignment(int fmt);

    CFont m_font;                          // the titles' font; the window's font when empty
    int m_nHeight = 23;                    // pixels
    COLORREF m_crBorder = RGB(182, 211, 229);
    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = RGB(0, 0, 0);        // used only without a picture

protected:
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg LRESULT OnLayout(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmpBk;
};
