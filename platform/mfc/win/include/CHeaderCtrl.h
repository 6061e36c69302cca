// CHeaderCtrl - the column header of a report list (CListCtrl): a
// QHeaderView hosted as a window, so a derived header class can paint it
// (WM_PAINT with CPaintDC) and keep its height (HDM_LAYOUT).
//
// Items are the list's columns: GetItemCount, GetItem/SetItem (HDI_TEXT,
// HDI_FORMAT with HDF_LEFT/RIGHT/CENTER, HDI_WIDTH, HDI_LPARAM: a value of
// the program's kept with the column), GetItemRect (client coordinates of
// the header, scrolled with the list).
//
// The user dragging a column's edge: when the drag ends the header sends
// its parent list WM_NOTIFY with HDN_ENDTRACK (NMHEADER: iItem the column,
// pitem->cxy its new width); a list class handles it with
// ON_NOTIFY(HDN_ENDTRACK, 0, ...).
//
// Height: the header asks itself HDM_LAYOUT whenever the list lays out
// (creation, resize, WM_WINDOWPOSCHANGED, SetFont); the default handling
// sets pwpos->cy to the font's natural header height and moves prc->top
// down by it.  A handler may change pwpos->cy to fix the height.
//
// User-interface thread only.
#pragma once

#include "CWnd.h"
#include "CommCtrl.h"

class CListCtrl;

class CHeaderCtrl : public CWnd {
public:
    CHeaderCtrl() = default;

    int GetItemCount() const;
    BOOL GetItem(int nPos, HDITEM* pHeaderItem) const;
    BOOL SetItem(int nPos, HDITEM* pHeaderItem);
    BOOL GetItemRect(int nIndex, LPRECT lpRect) const;

    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* GetWidgetKind() const override { return "Header"; }

protected:
    CListCtrl* List() const;
};
