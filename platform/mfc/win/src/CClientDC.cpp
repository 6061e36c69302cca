/*
 * A drawing context for a window used outside its own paint handler. The constructor picks the
 * surface: the widget during its paint event, otherwise a retained image. The destructor closes
 * that surface, so the object's lifetime bounds the drawing.
 */
#include "CClientDC.h"

#include <QPainter>
#include <QWidget>

#include "CPaintDC.h"
#include "CWnd.h"
#include "RetainedDrawing.h"

CClientDC::CClientDC(CWnd* pWnd) : CClientDC(pWnd, false) {}

CClientDC::CClientDC(CWnd* pWnd, bool windowCoordinates) : m_pWnd(pWnd)
{
    QWidget* w = CPaintDC::PaintTarget(pWnd);
    if (!w)
        return;   // the screen: measuring only
    // During a paint event the widget is painted directly. Otherwise drawing goes into the
    // retained image; if painting on it can't begin, the retained drawing is closed again and the
    // DC can only measure.
    if (w->testAttribute(Qt::WA_WState_InPaintEvent)) {
        BeginPaint(w);   // starts with the window's font
    } else if (QImage* picture = RetainedDrawing::Begin(w)) {
        m_retained = w;
        if (!BeginPaint(picture)) {
            RetainedDrawing::End(w);
            m_retained = nullptr;
        } else if (CFont* font = pWnd->GetFont()) {
            SelectObject(font);
        }
    }
    if (windowCoordinates && painter() && w->isWindow()) {
        // Moves the origin to the frame's top-left: a client area 8 pixels right and 31 down from
        // the frame gives translate(-8,-31).
        const QPoint client = w->geometry().topLeft() - w->frameGeometry().topLeft();
        painter()->translate(-client);
    }
}

CClientDC::~CClientDC()
{
    // The painter is ended before the retained drawing it painted into is closed.
    EndPaint();
    if (m_retained)
        RetainedDrawing::End(m_retained);
}
