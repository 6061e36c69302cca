// CRichEditCtrl - the rich edit control of a dialog template: an edit field
// that keeps plain text, single-line or (ES_MULTILINE) multi-line as CEdit
// is, with the same calls, styles and notifications.  No formatting is kept.
//
// Threading: user-interface thread only.
#pragma once

#include "CEdit.h"

class CRichEditCtrl : public CEdit {
public:
    CRichEditCtrl() = default;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    const char* GetWidgetKind() const override { return "RichEdit"; }
};
