/*
 * Turns tree drawing off when an item starts to expand, and back on with a full repaint once it
 * has expanded. Each scroll also turns drawing back on, so a scroll during an expansion ends the
 * pause early. m_bDrawing mirrors the redraw state for IsDrawing.
 */
#include "CGuiTreeCtrl.h"

BEGIN_MESSAGE_MAP(CGuiTreeCtrl, CTreeCtrl)
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDING, &CGuiTreeCtrl::OnItemExpanding)
    ON_NOTIFY_REFLECT_EX(TVN_ITEMEXPANDED, &CGuiTreeCtrl::OnItemExpanded)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CGuiTreeCtrl::Redraw(bool on)
{
    m_bDrawing = on;
    SetRedraw(on ? TRUE : FALSE);
}

BOOL CGuiTreeCtrl::OnItemExpanding(NMHDR*, LRESULT* pResult)
{
    Redraw(false);
    *pResult = 0;
    // Returning FALSE lets the notice go on to the parent as well.
    return FALSE;   // the parent hears it too
}

BOOL CGuiTreeCtrl::OnItemExpanded(NMHDR*, LRESULT* pResult)
{
    Redraw(true);
    Invalidate();
    *pResult = 0;
    return FALSE;
}

void CGuiTreeCtrl::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CTreeCtrl::OnHScroll(nSBCode, nPos, pScrollBar);
    // The default scroll handling runs first, then drawing is switched on.
    Redraw(true);
}

void CGuiTreeCtrl::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CTreeCtrl::OnVScroll(nSBCode, nPos, pScrollBar);
    Redraw(true);
}
