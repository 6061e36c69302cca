// CGuiStatic - an owner-drawn static with a background colour, an optional
// background picture (tiled from the top-left corner), a text colour and a
// text format.
//
// The static gets the owner-draw style when it is bound to a template
// control or created.  DrawItem paints into a memory bitmap of the client
// size: the background colour, the picture over it, then the window text (if
// any) in m_crText with the window's font, transparent, with m_nFormat; then
// copies the bitmap to the screen in one go.  The colour message reflected
// from the parent is answered with the background brush.
// Threading: user-interface thread only.
#pragma once

#include "CBitmap.h"
#include "CBrush.h"
#include "CStatic.h"

class CGuiStatic : public CStatic {
public:
    CGuiStatic();
    CGuiStatic(const CGuiStatic&) = delete;
    CGuiStatic& operator=(const CGuiStatic&) = delete;

    /// Background colour (and brush).
    void SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_crBk; }
    /// Loads the background picture from a file (GBK path in the program's
    /// form), replacing an earlier one; false (and no picture) when it cannot
    /// be read.
    BOOL SetBkPicture(LPCTSTR lpszFile);
    void RemoveBkPicture() { m_bmpBk.DeleteObject(); }
    void SetTextColor(COLORREF cr) { m_crText = cr; }
    void SetFormat(UINT nFormat) { m_nFormat = nFormat; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    COLORREF m_crText = RGB(0, 0, 0);
    UINT m_nFormat = 0x24;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    COLORREF m_crBk = RGB(255, 255, 255);
    CBrush m_brBk;
    CBitmap m_bmpBk;
};
