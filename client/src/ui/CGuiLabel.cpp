/*
 * Paints only the window text, in m_crText with the window's font and m_nFormat, transparent over
 * whatever the parent drew; no background is filled.
 */
#include "CGuiLabel.h"

#include "CDC.h"
#include "CPaintDC.h"

BEGIN_MESSAGE_MAP(CGuiLabel, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CGuiLabel::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CString text;
    GetWindowText(text);
    CFont* pOldFont = dc.SelectObject(GetFont());
    dc.SetTextColor(m_crText);
    dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, text.GetLength(), &rc, m_nFormat);
    dc.SelectObject(pOldFont);
}
