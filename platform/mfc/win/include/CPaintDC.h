// CPaintDC - the DC of a window's paint handler (OnPaint): draws on the
// window's widget (on its viewport for a scrolling view such as the list or
// the header) for the length of the paint event.  Made outside a paint
// event it has no target and only measures text.  User-interface thread only.
#pragma once

#include "CDC.h"

class CWnd;
class QWidget;

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    /// The widget a window's DC draws on (the viewport of a scroll area).
    static QWidget* PaintTarget(CWnd* pWnd);

protected:
    CWnd* m_pWnd;
};
