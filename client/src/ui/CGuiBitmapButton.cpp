/*
 * Owner-draws a picture button. The style is forced to BS_OWNERDRAW when a control is subclassed
 * and when one is created. LoadBitmaps fills the two pictures, and DrawItem picks the selected or
 * normal picture and puts the window text over it. UpdateGroup sets m_bSelected across a leader's
 * array of buttons and repaints each one.
 */
#include "CGuiBitmapButton.h"

#include "CDC.h"

BEGIN_MESSAGE_MAP(CGuiBitmapButton, CButton)
    ON_WM_CREATE()
END_MESSAGE_MAP()

void CGuiBitmapButton::PreSubclassWindow()
{
    CButton::PreSubclassWindow();
    // BS_TYPEMASK clears the button's own type first, so owner-draw replaces it instead of being
    // OR-ed into it; DrawItem is only called for owner-drawn buttons.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
}

int CGuiBitmapButton::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CButton::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Repeated here for windows made with Create.
    ModifyStyle(BS_TYPEMASK, BS_OWNERDRAW);
    return 0;
}

BOOL CGuiBitmapButton::LoadBitmaps(LPCTSTR lpszNormal, LPCTSTR lpszSelected)
{
    m_bmpNormal.DeleteObject();
    m_bmpSelected.DeleteObject();
    BOOL ok = TRUE;
    // A null or unloadable normal path leaves no normal picture and returns FALSE. A null or empty
    // selected path is not an error; the button then has only the normal picture.
    if (!lpszNormal || !m_bmpNormal.LoadFromFile(lpszNormal)) {
        m_bmpNormal.DeleteObject();
        ok = FALSE;
    }
    if (lpszSelected && *lpszSelected && !m_bmpSelected.LoadFromFile(lpszSelected)) {
        m_bmpSelected.DeleteObject();
        ok = FALSE;
    }
    // Repaints only when a window exists, so pictures may be loaded before the button is created.
    if (m_hWnd)
        Invalidate();
    return ok;
}

void CGuiBitmapButton::SizeToContent()
{
    if (!m_hWnd || m_bmpNormal.IsNull())
        return;
    SetWindowPos(nullptr, 0, 0, m_bmpNormal.GetWidth(), m_bmpNormal.GetHeight(),
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CGuiBitmapButton::UpdateGroup(CGuiBitmapButton* pLeader)
{
    if (!pLeader || !pLeader->m_pGroup || pLeader->m_nGroupCount <= 0)
        return;
    for (int i = 0; i < pLeader->m_nGroupCount; ++i) {
        CGuiBitmapButton& b = pLeader->m_pGroup[i];
        // Every member whose key equals the leader's key is selected, so duplicated keys select
        // several members; all others are cleared.
        b.m_bSelected = (b.m_nKey == pLeader->m_nKey);
        if (::IsWindow(b.m_hWnd)) {
            b.Invalidate();
            // UpdateWindow paints at once instead of waiting for the queued paint.
            b.UpdateWindow();
        }
    }
}

void CGuiBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;

    const bool pressed = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    CBitmap* picture = nullptr;
    // Pressing shows the selected picture only when one was loaded; otherwise the normal picture
    // stays.
    if ((pressed || m_bSelected) && !m_bmpSelected.IsNull())
        picture = &m_bmpSelected;
    else if (!m_bmpNormal.IsNull())
        picture = &m_bmpNormal;

    // With a picture the button is composed in a memory bitmap and copied
    // in one go; without one only the text is drawn, over what is there.
    CDC mem;
    CBitmap canvas;
    CBitmap* pOldCanvas = nullptr;
    CDC* target = pDC;
    if (picture) {
        mem.CreateCompatibleDC(pDC);
        canvas.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height());
        pOldCanvas = mem.SelectObject(&canvas);
        CDC src;
        src.CreateCompatibleDC(pDC);
        CBitmap* pOldSrc = src.SelectObject(picture);
        // The picture is copied at its own size, from its top-left corner.
        mem.BitBlt(0, 0, picture->GetWidth(), picture->GetHeight(), &src, 0, 0, SRCCOPY);
        src.SelectObject(pOldSrc);
        target = &mem;
    }

    CString text;
    GetWindowText(text);
    if (!text.IsEmpty()) {
        CFont* pOldFont = target->SelectObject(GetFont());
        // The text colour follows m_bSelected only, not the pressed state that also chooses the
        // picture.
        target->SetTextColor(m_bSelected ? m_crSelectedText : m_crNormalText);
        target->SetBkMode(TRANSPARENT);
        // Laid out in the client rectangle (the clip box of a partial
        // repaint would move the text); output is clipped anyway.
        CRect clip = rc;
        target->DrawText(text, text.GetLength(), &clip, m_nFormat);
        target->SelectObject(pOldFont);
    }
    if (picture) {
        // The finished canvas reaches the screen in one copy, so the picture and text appear
        // together.
        pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
        mem.SelectObject(pOldCanvas);
    }
}
