/*
 * Makes a static owner-drawn, whether it is bound to a template or created. DrawItem composes the
 * colour, the tiled or band picture and the text in a memory bitmap, then copies it to the screen
 * once. The background brush is rebuilt on every colour change and returned for the reflected
 * colour message. The tiled and band pictures exclude each other: each setter unloads both before
 * loading.
 */
#include "CGuiStatic.h"

#include "CDC.h"

BEGIN_MESSAGE_MAP(CGuiStatic, CStatic)
    ON_WM_CREATE()
    ON_WM_CTLCOLOR_REFLECT()
END_MESSAGE_MAP()

CGuiStatic::CGuiStatic()
{
    // The brush must exist before any colour message arrives, so it is made from the default
    // colour here.
    m_brBk.CreateSolidBrush(m_crBk);
}

void CGuiStatic::SetBkColor(COLORREF cr)
{
    m_crBk = cr;
    m_brBk.DeleteObject();
    m_brBk.CreateSolidBrush(cr);
    if (m_hWnd)
        Invalidate();
}

BOOL CGuiStatic::SetBkPicture(LPCTSTR lpszFile)
{
    m_picBand.UnLoad();
    m_bmpBk.DeleteObject();
    // A failed load leaves neither picture, and no repaint is requested.
    if (!lpszFile || !*lpszFile || !m_bmpBk.LoadFromFile(lpszFile)) {
        m_bmpBk.DeleteObject();
        return FALSE;
    }
    if (m_hWnd)
        Invalidate();
    return TRUE;
}

BOOL CGuiStatic::SetBandPicture(LPCTSTR lpszFile)
{
    m_bmpBk.DeleteObject();
    m_picBand.UnLoad();
    // Unlike SetBkPicture, this repaints whether or not the load succeeded, since the old picture
    // is gone either way.
    const bool loaded = lpszFile && *lpszFile && m_picBand.LoadQuiet(lpszFile);
    if (m_hWnd)
        Invalidate();
    return loaded ? TRUE : FALSE;
}

void CGuiStatic::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // Only the type bits are replaced, so the template control's other style bits are kept.
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
}

int CGuiStatic::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CStatic::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
    return 0;
}

HBRUSH CGuiStatic::CtlColor(CDC*, UINT)
{
    return m_brBk;
}

void CGuiStatic::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    CRect rc;
    GetClientRect(&rc);
    if (rc.IsRectEmpty())
        return;

    CDC mem;
    mem.CreateCompatibleDC(pDC);
    CBitmap canvas;
    canvas.CreateCompatibleBitmap(pDC, rc.Width(), rc.Height());
    CBitmap* pOldBitmap = mem.SelectObject(&canvas);

    // The colour is laid first, so areas the picture does not cover, or a pattern brush that could
    // not be made, show the background colour.
    mem.FillSolidRect(&rc, m_crBk);
    if (!m_bmpBk.IsNull()) {
        CBrush pattern;
        if (pattern.CreatePatternBrush(&m_bmpBk))
            mem.FillRect(&rc, &pattern);
    }
    if (m_picBand.IsLoaded())
        m_picBand.DrawBand(&mem, &rc);
    CString text;
    GetWindowText(text);
    if (!text.IsEmpty()) {
        CFont* pOldFont = mem.SelectObject(GetFont());
        mem.SetTextColor(m_crText);
        mem.SetBkMode(TRANSPARENT);
        // Laid out in the client rectangle (the clip box of a partial
        // repaint would move the text); output is clipped anyway.
        CRect clip = rc;
        mem.DrawText(text, text.GetLength(), &clip, m_nFormat);
        mem.SelectObject(pOldFont);
    }
    // The finished bitmap is copied in a single step, so the background is never seen on screen
    // without its text.
    pDC->BitBlt(0, 0, rc.Width(), rc.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(pOldBitmap);
}
