// Cursors, capture and the wait cursor over Qt's widget cursors and the
// application's override cursor (see WinCursor.h).
#include "WinCursor.h"

#include "CCmdTarget.h"
#include "CWinApp.h"
#include "CWnd.h"
#include "WndCursor.h"
#include "WndInternal.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <array>
#include <iterator>

using namespace mfc_win;

namespace {

// One system cursor: the numeric name LoadCursor accepts, and the Qt shape shown for it.
struct SystemCursor {
    WORD id;
    Qt::CursorShape shape;
};

// One record per system cursor; a handle is the address of its record.
const std::array<SystemCursor, 16> kCursors{{
    {32512, Qt::ArrowCursor},
    {32513, Qt::IBeamCursor},
    {32514, Qt::WaitCursor},
    {32515, Qt::CrossCursor},
    {32516, Qt::UpArrowCursor},
    {32640, Qt::SizeAllCursor},
    {32641, Qt::ArrowCursor},
    {32642, Qt::SizeFDiagCursor},
    {32643, Qt::SizeBDiagCursor},
    {32644, Qt::SizeHorCursor},
    {32645, Qt::SizeVerCursor},
    {32646, Qt::SizeAllCursor},
    {32648, Qt::ForbiddenCursor},
    {32649, Qt::PointingHandCursor},
    {32650, Qt::BusyCursor},
    {32651, Qt::WhatsThisCursor},
}};

// A cursor handle is the address of its table entry. Handles therefore stay valid for the whole
// program and never need freeing.
HCURSOR HandleOf(const SystemCursor& c)
{
    return reinterpret_cast<HCURSOR>(const_cast<SystemCursor*>(&c));
}

const SystemCursor* RecordOf(HCURSOR h)
{
    // A linear search of the 16 entries. Any handle that points at none of them gives nullptr, and
    // SetCursor uses this to reject handles it does not know.
    for (const SystemCursor& c : kCursors)
        if (HandleOf(c) == h)
            return &c;
    return nullptr;
}

// The handle SetCursor stored last. GetCursor returns it, and the next SetCursor returns it as the
// previous cursor.
HCURSOR g_current = nullptr;
QPointer<QWidget> g_underMouse;   // the hosted widget that last got WM_SETCURSOR
// The nesting depth of BeginWaitCursor. The override cursor is pushed when the count goes from 0
// to 1 and popped when it goes from 1 to 0.
int g_waitCount = 0;

// The widget's own cursor, kept the first time SetCursor changes it.
const char kOwnCursor[] = "mfcOwnCursor";

void ShowShape(QWidget* w, HCURSOR h)
{
    // Only the first change saves the widget's own cursor. The QCursor is saved when WA_SetCursor
    // shows one was set, otherwise false, so ShowOwnCursor knows whether to restore or unset.
    // Later changes keep the original saved value.
    if (!w->property(kOwnCursor).isValid())
        w->setProperty(kOwnCursor, w->testAttribute(Qt::WA_SetCursor) ? QVariant::fromValue(w->cursor())
                                                                       : QVariant(false));
    const SystemCursor* c = RecordOf(h);
    // A null handle, as in SetCursor(nullptr), shows a blank cursor.
    w->setCursor(c ? c->shape : Qt::BlankCursor);
}

void ShowOwnCursor(QWidget* w)
{
    const QVariant own = w->property(kOwnCursor);
    if (!own.isValid())
        return;
    // Restores the saved cursor, or unsets the cursor when false was saved so the widget follows
    // its parent's cursor again. Clearing the property makes the next SetCursor save afresh.
    if (own.typeId() == QMetaType::QCursor)
        w->setCursor(own.value<QCursor>());
    else
        w->unsetCursor();
    w->setProperty(kOwnCursor, QVariant());
}

bool IsMouseMessage(UINT message) { return message >= WM_MOUSEFIRST && message <= WM_MOUSELAST; }

// Where a cursor set now shows.
QWidget* CursorWidget()
{
    // The order of precedence is: a widget holding the mouse grab first, then the window of the
    // message being handled, then the last hosted widget the mouse passed over.
    if (QWidget* grabber = QWidget::mouseGrabber())
        return grabber;
    if (MsgContext* ctx = CurrentMsg()) {
        if (ctx->message == WM_SETCURSOR) {
            // During WM_SETCURSOR, wParam is the window under the mouse. That may be a child of
            // the window now handling the message, and the cursor belongs on the child.
            if (CWnd* under = CWnd::FromHandle(reinterpret_cast<HWND>(ctx->wParam)))
                return under->GetQWidget();
        } else if (IsMouseMessage(ctx->message) && ctx->wnd) {
            return ctx->wnd->GetQWidget();
        }
    }
    return g_underMouse;
}

// WM_SETCURSOR to wnd; the default asks the parent, and for the window
// under the mouse then shows its own cursor.  True when some window answered
// TRUE.
bool SendSetCursor(CWnd* wnd, HWND under, UINT mouseMessage)
{
    const HWND self = wnd->GetSafeHwnd();
    const bool original = self == under;
    bool answeredAbove = false;
    // Default handling asks the parent first, and the call recurses up to the top-level window.
    // The window under the mouse shows its own cursor only when no ancestor answered TRUE.
    auto byDefault = [&] {
        QWidget* w = wnd->GetQWidget();
        CWnd* parent = (w && !w->isWindow()) ? wnd->GetParent() : nullptr;
        if (parent)
            answeredAbove = SendSetCursor(parent, under, mouseMessage);
        if (!answeredAbove && original)
            if (CWnd* still = CWnd::FromHandle(self); still && still->GetQWidget())
                ShowOwnCursor(still->GetQWidget());
    };
    // lParam carries HTCLIENT in the low word and the mouse message in the high word. The lambda
    // runs only if the handler asks for the default handling.
    MsgContext ctx{wnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                   static_cast<LPARAM>(MAKELPARAM(HTCLIENT, mouseMessage)), byDefault};
    MsgScope scope(ctx);
    const LRESULT answer = wnd->WindowProc(WM_SETCURSOR, ctx.wParam, ctx.lParam);
    // If a parent answers TRUE, the result is true even when this window's own handler returned 0
    // through its default.
    return answer != 0 || answeredAbove;
}

bool HaveGuiApp() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

namespace mfc_win {

void MouseOverWindow(CWnd* wnd, QWidget* hosted, UINT message)
{
    // While the mouse is grabbed, no WM_SETCURSOR is sent and the grabber's cursor stays as it is.
    if (!wnd || !hosted || QWidget::mouseGrabber())
        return;
    g_underMouse = hosted;
    SendSetCursor(wnd, wnd->GetSafeHwnd(), message);
}

} // namespace mfc_win

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName)
{
    const auto id = reinterpret_cast<ULONG_PTR>(lpCursorName);
    // Only system cursors are loaded. A non-null instance, or a name above 0xFFFF (a real string
    // pointer), gives nullptr.
    if (hInstance || id > 0xFFFF)
        return nullptr;
    for (const SystemCursor& c : kCursors)
        if (c.id == id)
            return HandleOf(c);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR hCursor)
{
    // An unknown non-null handle is refused, and the current cursor is left unchanged.
    if (hCursor && !RecordOf(hCursor))
        return nullptr;
    const HCURSOR previous = g_current;
    g_current = hCursor;
    if (QWidget* w = CursorWidget())
        ShowShape(w, hCursor);
    return previous;
}

HCURSOR GetCursor() { return g_current; }

HWND SetCapture(HWND hWnd)
{
    CWnd* previous = CWnd::GetCapture();
    if (CWnd* wnd = CWnd::FromHandle(hWnd))
        wnd->SetCapture();
    return previous ? previous->GetSafeHwnd() : nullptr;
}

HWND GetCapture()
{
    CWnd* wnd = CWnd::GetCapture();
    return wnd ? wnd->GetSafeHwnd() : nullptr;
}

BOOL ReleaseCapture()
{
    // Reports success even when nothing held the capture.
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    return TRUE;
}

namespace mfc {

void BeginWaitCursor()
{
    // Only the outermost call pushes the wait cursor. Without a GUI application the count still
    // moves, so Begin and End stay paired.
    if (++g_waitCount == 1 && HaveGuiApp())
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void EndWaitCursor()
{
    if (g_waitCount == 0)
        return;
    // The check on overrideCursor avoids popping when no override cursor is present, for example
    // after something else has already restored it.
    if (--g_waitCount == 0 && HaveGuiApp() && QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void RestoreWaitCursor()
{
    // Puts the wait cursor back after other code changed or removed the override cursor. The count
    // is not changed.
    if (g_waitCount == 0 || !HaveGuiApp())
        return;
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

int WaitCursorCount() { return g_waitCount; }

} // namespace mfc

void CCmdTarget::BeginWaitCursor() { mfc::BeginWaitCursor(); }
void CCmdTarget::EndWaitCursor() { mfc::EndWaitCursor(); }
void CCmdTarget::RestoreWaitCursor() { mfc::RestoreWaitCursor(); }

void CWinApp::DoWaitCursor(int nCode)
{
    // A positive code begins a wait, a negative code ends one, and zero restores the wait cursor.
    if (nCode > 0)
        mfc::BeginWaitCursor();
    else if (nCode < 0)
        mfc::EndWaitCursor();
    else
        mfc::RestoreWaitCursor();
}

HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const { return ::LoadCursor(nullptr, lpszCursorName); }
