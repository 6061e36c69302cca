// CButtonST - the picture button: an owner-drawn button that shows one
// bitmap normally and another while the mouse is over it, each with a
// transparent colour, and its caption over (or beside) the picture.
//
//   SetBitmaps(hover, hoverKey, normal, normalKey)   takes ownership of the
//       two HBITMAPs (a null normal bitmap reuses the hover one); pixels of
//       the key colour are not painted, so the parent shows through
//   SetColor(BTNST_COLOR_FG_IN / FG_OUT / BK_IN / BK_OUT, colour)
//   SetAlign(ST_ALIGN_OVERLAP)   caption centred over the picture (the
//       others put it right of or under the picture)
//   DrawTransparent()            no background fill: the parent shows
//       wherever the picture is transparent
//   SizeToContent()              the button takes the normal picture's size
//   FreeResources()              drops both pictures
// Hover: a mouse move over the button shows the hover picture and the FG_IN
// colour; leaving shows the normal ones again.  A disabled button draws its
// caption grey.
//
// User-interface thread only.
#pragma once

#include "CBitmap.h"
#include "CButton.h"

#define BTNST_OK 0
#define BTNST_INVALIDRESOURCE 1
#define BTNST_FAILEDMASK 2
#define BTNST_INVALIDINDEX 3

#define BTNST_COLOR_BK_IN 0
#define BTNST_COLOR_FG_IN 1
#define BTNST_COLOR_BK_OUT 2
#define BTNST_COLOR_FG_OUT 3
#define BTNST_COLOR_BK_FOCUS 4
#define BTNST_COLOR_FG_FOCUS 5
#define BTNST_MAX_COLORS 6

#define ST_ALIGN_HORIZ 0
#define ST_ALIGN_VERT 1
#define ST_ALIGN_HORIZ_RIGHT 2
#define ST_ALIGN_OVERLAP 3

class CButtonST : public CButton {
public:
    CButtonST();
    ~CButtonST() override;

    DWORD SetBitmaps(HBITMAP hBitmapIn, COLORREF crTransColorIn, HBITMAP hBitmapOut = nullptr,
                     COLORREF crTransColorOut = 0);
    /// Bitmap resources by id (through CBitmap's resource resolver); 0 for none.
    DWORD SetBitmaps(UINT nBitmapIn, COLORREF crTransColorIn, UINT nBitmapOut = 0, COLORREF crTransColorOut = 0);
    DWORD SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint = TRUE);
    DWORD GetColor(BYTE byColorIndex, COLORREF* crpColor) const;
    DWORD SetAlign(BYTE byAlign, BOOL bRepaint = TRUE);
    DWORD DrawTransparent(BOOL bRepaint = FALSE);
    DWORD DrawBorder(BOOL bEnable = TRUE, BOOL bRepaint = TRUE);
    DWORD SetFlat(BOOL bFlat = TRUE, BOOL bRepaint = TRUE);
    void SizeToContent();
    DWORD FreeResources(BOOL bCheckForNULL = TRUE);
    BOOL IsMouseOver() const { return m_bMouseOnButton; }

    void DrawItem(LPDRAWITEMSTRUCT lpDIS) override;
    void PreSubclassWindow() override;

    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnMouseLeave();

protected:
    void OnWidgetAttached() override;
    static const AFX_MSGMAP* GetThisMessageMap();
    const AFX_MSGMAP* GetMessageMap() const override;

private:
    void Repaint(BOOL bRepaint);
    CBitmap m_bmpIn;
    CBitmap m_bmpOut;
    COLORREF m_keyIn = 0;
    COLORREF m_keyOut = 0;
    COLORREF m_colors[BTNST_MAX_COLORS];
    BYTE m_align = ST_ALIGN_HORIZ;
    bool m_transparent = false;
    bool m_border = true;
    bool m_flat = true;
    bool m_bMouseOnButton = false;
};
