/*
 * Paints an owner-drawn round button: an ellipse over the item rectangle, and a second one 2
 * pixels inside it when m_bChecked is set.
 */
#include "CMyRadioButton.h"

#include "CDC.h"

void CMyRadioButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (lpDrawItemStruct->itemID == UINT(-1))
        return;
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    if (!pDC)
        return;
    pDC->SetBkMode(TRANSPARENT);
    CRect rc(lpDrawItemStruct->rcItem);
    pDC->Ellipse(&rc);
    if (m_bChecked) {
        rc.DeflateRect(2, 2);
        pDC->Ellipse(&rc);
    }
}
