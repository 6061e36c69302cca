/*
 * Creates the rich edit control as a child window of class RichEdit20A via CreateEx.
 */
#include "CRichEditCtrl.h"

BOOL CRichEditCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "RichEdit20A", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}
