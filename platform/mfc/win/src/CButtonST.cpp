/*
 * Draws a push button itself: a background colour, an optional bitmap with a transparency key, an
 * optional 3D border and centred text, with different colours and bitmaps while the pointer is
 * over it or it is pressed. The setters store colours, alignment, flags and bitmaps, then repaint
 * on request. Mouse move and leave keep a hover flag, and DrawItem reads all of this state each
 * time the button is drawn. The owner-draw style and mouse tracking are switched on when a widget
 * is attached or the window is subclassed, and hovering depends on both.
 */
#include "CButtonST.h"

#include <QWidget>

#include "CDC.h"

// Mouse-move and mouse-leave messages feed the hover flag that DrawItem reads to choose the "in"
// colours and bitmap.
BEGIN_MESSAGE_MAP(CButtonST, CButton)
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

CButtonST::CButtonST()
{
    // All three background colours start as the same light face colour and all text colours as
    // black; SetColor replaces them one index at a time.
    const COLORREF face = RGB(240, 240, 240);
    m_colors[BTNST_COLOR_BK_IN] = face;
    m_colors[BTNST_COLOR_FG_IN] = RGB(0, 0, 0);
    m_colors[BTNST_COLOR_BK_OUT] = face;
    m_colors[BTNST_COLOR_FG_OUT] = RGB(0, 0, 0);
    m_colors[BTNST_COLOR_BK_FOCUS] = face;
    m_colors[BTNST_COLOR_FG_FOCUS] = RGB(0, 0, 0);
}

CButtonST::~CButtonST() = default;

void CButtonST::OnWidgetAttached()
{
    CButton::OnWidgetAttached();
    // Drawing relies on the owner-draw style, so only the type bits are swapped for BS_OWNERDRAW
    // and the other style bits are kept; FALSE avoids a redraw here.
    if ((GetButtonStyle() & BS_TYPEMASK) != BS_OWNERDRAW)
        SetButtonStyle((GetButtonStyle() & ~UINT(BS_TYPEMASK)) | BS_OWNERDRAW, FALSE);
    // Without mouse tracking the widget reports moves only while a mouse button is held, so the
    // hover state would never turn on.
    if (m_pWidget)
        m_pWidget->setMouseTracking(true);
}

void CButtonST::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    SetButtonStyle((GetButtonStyle() & ~UINT(BS_TYPEMASK)) | BS_OWNERDRAW, FALSE);
    if (m_pWidget)
        m_pWidget->setMouseTracking(true);
}

void CButtonST::Repaint(BOOL bRepaint)
{
    // Nothing is invalidated before the window exists, so setters can run before creation and the
    // new values show at the first paint.
    if (bRepaint && m_hWnd)
        Invalidate();
}

DWORD CButtonST::SetBitmaps(HBITMAP hBitmapIn, COLORREF crTransColorIn, HBITMAP hBitmapOut,
                            COLORREF crTransColorOut)
{
    // Any earlier pair is dropped first, so a null hBitmapIn leaves the button with no bitmaps and
    // still returns BTNST_OK.
    FreeResources();
    if (!hBitmapIn)
        return BTNST_OK;
    if (!m_bmpIn.Attach(hBitmapIn))
        return BTNST_INVALIDRESOURCE;
    m_keyIn = crTransColorIn;
    // With no separate "out" bitmap both states share one image. The "out" key is crTransColorIn
    // when hBitmapOut is null, and crTransColorOut when the same handle was passed twice.
    if (hBitmapOut == hBitmapIn || !hBitmapOut) {
        m_bmpOut.SetImage(m_bmpIn.image());
        m_keyOut = hBitmapOut ? crTransColorOut : crTransColorIn;
    } else if (m_bmpOut.Attach(hBitmapOut)) {
        m_keyOut = crTransColorOut;
    } else {
        // If the second bitmap can't be attached, the first is released too, so a failure never
        // leaves half a pair.
        FreeResources();
        return BTNST_INVALIDRESOURCE;
    }
    Repaint(TRUE);
    return BTNST_OK;
}

DWORD CButtonST::SetBitmaps(UINT nBitmapIn, COLORREF crTransColorIn, UINT nBitmapOut, COLORREF crTransColorOut)
{
    CBitmap in, out;
    // A zero resource ID skips loading. A zero nBitmapOut passes a null handle, so the "in" image
    // serves both states.
    if (nBitmapIn && !in.LoadBitmap(nBitmapIn))
        return BTNST_INVALIDRESOURCE;
    if (nBitmapOut && !out.LoadBitmap(nBitmapOut))
        return BTNST_INVALIDRESOURCE;
    return SetBitmaps(in.Detach(), crTransColorIn, nBitmapOut ? out.Detach() : nullptr, crTransColorOut);
}

DWORD CButtonST::SetColor(BYTE byColorIndex, COLORREF crColor, BOOL bRepaint)
{
    if (byColorIndex >= BTNST_MAX_COLORS)
        return BTNST_INVALIDINDEX;
    m_colors[byColorIndex] = crColor;
    Repaint(bRepaint);
    return BTNST_OK;
}

DWORD CButtonST::GetColor(BYTE byColorIndex, COLORREF* crpColor) const
{
    // A null output pointer gets the same BTNST_INVALIDINDEX result as an index out of range.
    if (byColorIndex >= BTNST_MAX_COLORS || !crpColor)
        return BTNST_INVALIDINDEX;
    *crpColor = m_colors[byColorIndex];
    return BTNST_OK;
}

DWORD CButtonST::SetAlign(BYTE byAlign, BOOL bRepaint)
{
    if (byAlign > ST_ALIGN_OVERLAP)
        return BTNST_INVALIDINDEX;
    m_align = byAlign;
    Repaint(bRepaint);
    return BTNST_OK;
}

DWORD CButtonST::DrawTransparent(BOOL bRepaint)
{
    m_transparent = true;
    Repaint(bRepaint);
    return BTNST_OK;
}

DWORD CButtonST::DrawBorder(BOOL bEnable, BOOL bRepaint)
{
    m_border = bEnable;
    Repaint(bRepaint);
    return BTNST_OK;
}

DWORD CButtonST::SetFlat(BOOL bFlat, BOOL bRepaint)
{
    m_flat = bFlat;
    Repaint(bRepaint);
    return BTNST_OK;
}

void CButtonST::SizeToContent()
{
    // The "out" bitmap is preferred for sizing, falling back to "in"; the window takes exactly the
    // bitmap's size and keeps its position and z-order.
    const CBitmap& bmp = m_bmpOut.IsNull() ? m_bmpIn : m_bmpOut;
    if (bmp.IsNull() || !m_hWnd)
        return;
    SetWindowPos(nullptr, 0, 0, bmp.GetWidth(), bmp.GetHeight(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The argument is ignored; both bitmaps are deleted every time.
DWORD CButtonST::FreeResources(BOOL)
{
    m_bmpIn.DeleteObject();
    m_bmpOut.DeleteObject();
    return BTNST_OK;
}

void CButtonST::OnMouseMove(UINT nFlags, CPoint point)
{
    // Only the first move after entering repaints; later moves find the flag already set and pass
    // straight through. FALSE keeps the background from being erased first.
    if (!m_bMouseOnButton) {
        m_bMouseOnButton = true;
        Invalidate(FALSE);
    }
    CButton::OnMouseMove(nFlags, point);
}

void CButtonST::OnMouseLeave()
{
    if (m_bMouseOnButton) {
        m_bMouseOnButton = false;
        Invalidate(FALSE);
    }
    CButton::OnMouseLeave();
}

void CButtonST::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* dc = lpDIS ? CDC::FromHandle(lpDIS->hDC) : nullptr;
    if (!dc)
        return;
    const CRect rc(lpDIS->rcItem);
    const bool pressed = (lpDIS->itemState & ODS_SELECTED) != 0;
    const bool disabled = (lpDIS->itemState & ODS_DISABLED) != 0;
    // A pressed button counts as hot even after the pointer has left, so it keeps the "in" look
    // while held.
    const bool hot = m_bMouseOnButton || pressed;

    if (!m_transparent)
        dc->FillSolidRect(&rc, m_colors[hot ? BTNST_COLOR_BK_IN : BTNST_COLOR_BK_OUT]);

    // The "in" bitmap is used when hot and present; otherwise "out" if present, else "in". The
    // transparency key follows whichever bitmap was picked.
    CBitmap* bmp = hot && !m_bmpIn.IsNull() ? &m_bmpIn : (m_bmpOut.IsNull() ? &m_bmpIn : &m_bmpOut);
    const COLORREF key = bmp == &m_bmpIn ? m_keyIn : m_keyOut;
    CRect textRect = rc;
    if (!bmp->IsNull()) {
        const int w = bmp->GetWidth(), h = bmp->GetHeight();
        // By default the bitmap is centred and the text keeps the whole rectangle. For a 100x30
        // rectangle and a 16x16 bitmap: centred gives (42,7); HORIZ puts it at x=3 with text from
        // 22; HORIZ_RIGHT puts it at x=81 with text ending at 78; VERT puts it at y=3 with text
        // from 19.
        int x = rc.left + (rc.Width() - w) / 2;
        int y = rc.top + (rc.Height() - h) / 2;
        if (m_align == ST_ALIGN_HORIZ) {
            x = rc.left + 3;
            textRect.left = x + w + 3;
        } else if (m_align == ST_ALIGN_HORIZ_RIGHT) {
            x = rc.right - w - 3;
            textRect.right = x - 3;
        } else if (m_align == ST_ALIGN_VERT) {
            y = rc.top + 3;
            textRect.top = y + h;
        }
        CDC mem;
        mem.CreateCompatibleDC(dc);
        CBitmap* old = mem.SelectObject(bmp);
        dc->TransparentBlt(x, y, w, h, &mem, 0, 0, w, h, key);
        mem.SelectObject(old);
    }

    // Pressed swaps the light and dark edges, so the frame looks sunken.
    if (m_border && !m_flat)
        dc->Draw3dRect(&rc, pressed ? RGB(128, 128, 128) : RGB(255, 255, 255),
                       pressed ? RGB(255, 255, 255) : RGB(128, 128, 128));

    CString text;
    GetWindowText(text);
    if (!text.IsEmpty()) {
        dc->SetBkMode(TRANSPARENT);
        // Disabled text is grey, whatever text colours were set.
        dc->SetTextColor(disabled ? RGB(128, 128, 128) : m_colors[hot ? BTNST_COLOR_FG_IN : BTNST_COLOR_FG_OUT]);
        dc->DrawText(text, &textRect, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    }
}
