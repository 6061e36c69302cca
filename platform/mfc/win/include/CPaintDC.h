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
    /// The widget of the window that is inside its paint event now: the
    /// window's widget or its viewport (a scroll area paints its frame and
    /// its viewport in two events); nullptr outside painting.  Qt lets a
    /// painter open on a widget only then.
    static QWidget* PaintingNow(CWnd* pWnd);

protected:
    CWnd* m_pWnd;
};
