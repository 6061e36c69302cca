/*
 * Colours an edit field and keeps a transparent one readable. The colour setters store the colour
 * and hand both colours to the widget, and CtlColor answers the reflected colour message with a
 * freshly made brush. The input handlers invalidate the parent's area under the field, so the
 * picture behind it is redrawn.
 */
#include "CGuiEdit.h"

#include "CDC.h"

BEGIN_MESSAGE_MAP(CGuiEdit, CEdit)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT_EX(EN_UPDATE, &CGuiEdit::OnUpdate)
    ON_WM_KILLFOCUS()
    ON_WM_LBUTTONDOWN()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

void CGuiEdit::SetTextColor(COLORREF cr)
{
    m_crText = cr;
    ApplyColors();
}

void CGuiEdit::SetBkColor(COLORREF cr)
{
    m_crBk = cr;
    ApplyColors();
}

void CGuiEdit::OnWidgetAttached()
{
    CEdit::OnWidgetAttached();
    ApplyColors();
}

void CGuiEdit::ApplyColors()
{
    SetWidgetColors(m_crText, m_crBk);
}

HBRUSH CGuiEdit::CtlColor(CDC* pDC, UINT)
{
    // The brush is rebuilt on every message, so a changed m_crBk applies at the next paint; the
    // returned handle stays owned by m_brBk.
    m_brBk.DeleteObject();
    if (m_crBk == CLR_NONE) {
        m_brBk.CreateHollowBrush();
        if (pDC)
            pDC->SetBkMode(TRANSPARENT);
    } else {
        m_brBk.CreateSolidBrush(m_crBk);
        if (pDC)
            pDC->SetBkColor(m_crBk);
    }
    if (pDC)
        pDC->SetTextColor(m_crText);
    return m_brBk;
}

void CGuiEdit::RepaintParentArea()
{
    CWnd* parent = GetParent();
    if (!parent)
        return;
    CRect rc;
    GetWindowRect(&rc);
    parent->ScreenToClient(&rc);
    rc.DeflateRect(2, 2);
    // FALSE means no erase: the parent paints its picture over the area directly.
    parent->InvalidateRect(&rc, FALSE);
}

BOOL CGuiEdit::OnUpdate()
{
    RepaintParentArea();
    return FALSE;   // the parent hears it too
}

void CGuiEdit::OnKillFocus(CWnd* pNewWnd)
{
    CEdit::OnKillFocus(pNewWnd);
    RepaintParentArea();
}

void CGuiEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    RepaintParentArea();
    CEdit::OnLButtonDown(nFlags, point);
}

void CGuiEdit::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    CEdit::OnVScroll(nSBCode, nPos, pScrollBar);
    RepaintParentArea();
}
