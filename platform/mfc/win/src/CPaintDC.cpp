/*
 * Sets up a device context for painting a window. If the window has been registered through
 * RecordPaints, drawing goes to that recorder with the window's font selected. Otherwise, inside a
 * Qt paint event of the window or of its scroll-area viewport, it begins painting on that widget;
 * outside one it only selects the window's font so that text can be measured. The destructor
 * always ends the paint.
 */
#include "CPaintDC.h"

#include <QAbstractScrollArea>
#include <QWidget>

#include "CWnd.h"
#include "DrawRecorder.h"

#include <map>

namespace {
/// The windows whose paints are recorded (RecordPaints), by handle.
std::map<HWND, CDrawRecorder*>& recordedPaints()
{
    // A function-local static exists from its first use regardless of static initialisation order;
    // the map does not own the recorders.
    static std::map<HWND, CDrawRecorder*> recorders;
    return recorders;
}
}  // namespace

void RecordPaints(CWnd* wnd, CDrawRecorder* recorder)
{
    const HWND h = wnd ? wnd->GetSafeHwnd() : nullptr;
    // A window without a handle cannot be registered or unregistered.
    if (!h)
        return;
    // A null recorder unregisters the window.
    if (recorder)
        recordedPaints()[h] = recorder;
    else
        recordedPaints().erase(h);
}

QWidget* CPaintDC::PaintTarget(CWnd* pWnd)
{
    QWidget* w = pWnd ? pWnd->GetQWidget() : nullptr;
    // Scroll areas are painted on their viewport, not on the frame widget around it.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(w))
        return area->viewport();
    return w;
}

QWidget* CPaintDC::PaintingNow(CWnd* pWnd)
{
    QWidget* w = pWnd ? pWnd->GetQWidget() : nullptr;
    if (!w)
        return nullptr;
    QWidget* target = PaintTarget(pWnd);
    // The viewport is preferred; the widget itself counts only when it is the one inside its paint
    // event.
    if (target->testAttribute(Qt::WA_WState_InPaintEvent))
        return target;
    return w->testAttribute(Qt::WA_WState_InPaintEvent) ? w : nullptr;
}

CPaintDC::CPaintDC(CWnd* pWnd) : m_pWnd(pWnd)
{
    // The emptiness test skips the handle lookup when no window is recorded.
    if (pWnd && !recordedPaints().empty()) {
        const auto it = recordedPaints().find(pWnd->GetSafeHwnd());
        if (it != recordedPaints().end()) {
            AttachRecorder(*this, it->second);
            if (CFont* font = pWnd->GetFont())
                SelectObject(font);
            return;
        }
    }
    QWidget* w = PaintTarget(pWnd);
    if (w && w->testAttribute(Qt::WA_WState_InPaintEvent))
        BeginPaint(w);  // starts with the window's font
    else if (CFont* font = pWnd ? pWnd->GetFont() : nullptr)
        SelectObject(font);  // measuring only: still with the window's font
}

CPaintDC::~CPaintDC()
{
    EndPaint();
}
