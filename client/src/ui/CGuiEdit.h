// CGuiEdit - an edit field with its own text and background colours, used
// with a transparent background over a page's band picture.
//
// m_crBk == CLR_NONE (-1) means transparent: the colour message reflected
// from the parent is answered with a hollow brush and a transparent text
// background, otherwise with a solid brush of m_crBk (the previous brush is
// released each time); the text is always m_crText.  The same colours are
// given to the field's widget, so they show without a colour message too.
// Whenever the text may have moved over the picture (text update, focus
// lost, left button pressed, vertical scrolling) the parent's area under the
// field, shrunk by 2 pixels on every side, is repainted without erasing.
// Threading: user-interface thread only.
#pragma once

#include "CBrush.h"
#include "CEdit.h"

class CGuiEdit : public CEdit {
public:
    CGuiEdit() = default;
    CGuiEdit(const CGuiEdit&) = delete;
    CGuiEdit& operator=(const CGuiEdit&) = delete;

    void SetTextColor(COLORREF cr);
    void SetBkColor(COLORREF cr);   // CLR_NONE: transparent

    COLORREF m_crText = RGB(0, 0, 0);
    COLORREF m_crBk = CLR_NONE;

protected:
    void OnWidgetAttached() override;
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    afx_msg BOOL OnUpdate();
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    DECLARE_MESSAGE_MAP()

private:
    void ApplyColors();
    void RepaintParentArea();
    CBrush m_brBk;
};
