// CGuiStatic - an owner-drawn static with a background colour, an optional
// background picture (tiled from the top-left corner), a text colour and a
// text format.
//
// A static that shows a band of a page (a framed panel with its title strip)
// takes its picture with SetBandPicture instead: the picture is drawn as a
// band over the whole static (CPicture::DrawBand: its edges, title strip and
// frame as drawn, its body grown or cut short in the middle), so a static
// wider than the picture shows one band and not a second frame where a tile
// would begin.  A band picture replaces a tiled one and the other way round.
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
#include "CPicture.h"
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
    void RemoveBkPicture()
    {
        m_bmpBk.DeleteObject();
        m_picBand.UnLoad();
    }
    /// Loads a band picture (see above); false (and no picture) when the
    /// file cannot be read.
    BOOL SetBandPicture(LPCTSTR lpszFile);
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
    CPicture m_picBand;
};
