/*
 * Turns each Qt key, mouse and wheel event in the application into a Win32 MSG aimed at the
 * nearest hosted window, and runs the PreTranslateMessage walk on it before Qt delivers the event;
 * a true from the walk consumes the event. Install puts one instance in as an application-wide
 * event filter. The filter remembers the last event it translated, so Qt's propagation of an
 * unaccepted event up to parent widgets is not walked a second time. Key translation also records
 * whether the key moves backwards, which LastKeyBackward reports.
 */
#include "WndInput.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "WndCursor.h"
#include "WndHost.h"
#include "WndRegistry.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {
// Set by every key press or release that eventFilter translates: true for Backtab or any
// Shift-modified key. It keeps that value until the next translated key.
bool g_backward = false;
}

bool WndInput::LastKeyBackward() { return g_backward; }

void WndInput::Install()
{
    // The static guard makes repeated calls install only one filter. Without a QApplication
    // nothing is installed and the guard stays unset, so a later call can still install.
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    auto* filter = new WndInput;
    filter->setParent(qApp);  // the application owns and deletes it
    qApp->installEventFilter(filter);
}

// Qt's values for 0-9 and A-Z equal the ASCII codes that Windows uses, so they pass through
// unchanged. Keypad digits become VK_NUMPAD0 plus the offset, e.g. keypad 7 gives VK_NUMPAD0 + 7,
// and F1 to F12 map the same way from VK_F1. A key with no mapping gives 0.
UINT WndInput::VirtualKey(int key, bool keypad)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? VK_NUMPAD0 + (key - Qt::Key_0) : static_cast<UINT>(key);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    // Keypad operators get their keypad codes; elsewhere the punctuation keys return fixed codes,
    // and a non-keypad asterisk has none and gives 0.
    case Qt::Key_Asterisk: return keypad ? VK_MULTIPLY : 0;
    case Qt::Key_Plus: return keypad ? VK_ADD : 0xBB;
    case Qt::Key_Minus: return keypad ? VK_SUBTRACT : 0xBD;
    case Qt::Key_Period: return keypad ? VK_DECIMAL : 0xBE;
    case Qt::Key_Slash: return keypad ? VK_DIVIDE : 0xBF;
    case Qt::Key_Comma: return 0xBC;
    default: return 0;
    }
}

// The walk stops at the first window that returns true, at the first handle not in the registry,
// or after the application's main window has had its turn.
bool WndInput::WalkWindows(MSG* msg)
{
    WndRegistry& registry = WndRegistry::Instance();
    CWinApp* app = AfxGetApp();
    HWND stop = (app && app->m_pMainWnd) ? app->m_pMainWnd->GetSafeHwnd() : nullptr;
    for (HWND h = msg->hwnd; h;) {
        CWnd* wnd = registry.Lookup(h);
        if (!wnd)
            break;
        if (wnd->PreTranslateMessage(msg))
            return true;
        if (h == stop)
            break;
        wnd = registry.Lookup(h);   // the step may have destroyed it
        if (!wnd)
            break;
        // A window without a parent continues with its owner, so input in an owned top-level
        // window still reaches the window that owns it.
        CWnd* next = wnd->GetParent();
        if (!next)
            next = wnd->GetOwner();
        h = next ? next->GetSafeHwnd() : nullptr;
    }
    return false;
}

// With an application object, its PreTranslateMessage is the whole walk; WalkWindows runs directly
// only when there is no application object.
bool WndInput::PreTranslate(MSG* msg)
{
    if (CWinApp* app = AfxGetApp())
        return app->PreTranslateMessage(msg);
    return WalkWindows(msg);
}

UINT WndInput::MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    UINT flags = 0;
    if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) flags |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) flags |= MK_SHIFT;
    if (mods & Qt::ControlModifier) flags |= MK_CONTROL;
    return flags;
}

// A middle double click is reported as WM_MBUTTONDOWN. Buttons other than left, right and middle
// give 0, which eventFilter treats as nothing to translate.
UINT WndInput::MouseMessage(QEvent::Type type, Qt::MouseButton button)
{
    const bool down = type == QEvent::MouseButtonPress;
    const bool dbl = type == QEvent::MouseButtonDblClick;
    switch (button) {
    case Qt::LeftButton: return dbl ? WM_LBUTTONDBLCLK : down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Qt::RightButton: return dbl ? WM_RBUTTONDBLCLK : down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case Qt::MiddleButton: return down || dbl ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return 0;
    }
}

namespace {

// The nearest hosted widget at or above w.
QWidget* HostedAncestor(QWidget* w)
{
    // A widget counts only if its host has an owner CWnd with a live handle, so input on a widget
    // whose window is gone goes to the next hosted ancestor instead.
    for (; w; w = w->parentWidget()) {
        WndHostBase* host = WndHostBase::Of(w);
        if (host && host->Owner() && host->Owner()->GetSafeHwnd())
            return w;
    }
    return nullptr;
}

} // namespace

bool WndInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        break;
    default:
        return false;
    }
    if (!watched->isWidgetType())
        return false;
    auto* receiver = static_cast<QWidget*>(watched);
    auto* input = static_cast<QInputEvent*>(event);

    // Qt hands an unaccepted key or mouse event on to the parents: the walk
    // has already run for it.
    if (event == m_lastEvent && type == m_lastType && input->timestamp() == m_lastStamp && m_lastReceiver &&
        receiver->isAncestorOf(m_lastReceiver)) {
        // Qt is moving the same event to a parent. The receiver moves up with it so the next hop
        // still matches, and false lets Qt carry on delivering.
        m_lastReceiver = receiver;
        return false;
    }
    // Any other event starts a new record. Pointer, type, timestamp and an ancestor receiver must
    // all match, because a pointer alone could match a new event created at the same address.
    m_lastEvent = event;
    m_lastType = type;
    m_lastStamp = input->timestamp();
    m_lastReceiver = receiver;

    // Input that lands outside every hosted window is left entirely to Qt.
    QWidget* hosted = HostedAncestor(receiver);
    if (!hosted)
        return false;
    CWnd* wnd = WndHostBase::Of(hosted)->Owner();

    MSG msg;
    msg.hwnd = wnd->GetSafeHwnd();
    msg.time = static_cast<DWORD>(input->timestamp());
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        g_backward = key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier);
        const bool alt = key->modifiers() & Qt::AltModifier;
        msg.message = type == QEvent::KeyPress ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
        msg.wParam = VirtualKey(key->key(), key->modifiers() & Qt::KeypadModifier);
        // Repeat count 1 is in the low word. Bit 30 marks autorepeat, and a release sets bits 30
        // and 31 together, as Win32 key-up messages carry.
        msg.lParam = 1 | (key->isAutoRepeat() ? (1 << 30) : 0) | (type == QEvent::KeyRelease ? (3u << 30) : 0);
        // Key events carry no position, so pt takes the current cursor position.
        QPoint global = QCursor::pos();
        msg.pt = POINT{global.x(), global.y()};
    } else if (type == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        QPoint global = wheel->globalPosition().toPoint();
        msg.message = WM_MOUSEWHEEL;
        // The high word is the vertical wheel delta, 120 per notch on most mice; horizontal wheel
        // movement is not carried. Unlike the button messages, lParam here holds screen
        // coordinates.
        msg.wParam = MAKEWPARAM(MouseFlags(wheel->buttons(), wheel->modifiers()), wheel->angleDelta().y());
        msg.lParam = MAKELPARAM(global.x(), global.y());
        msg.pt = POINT{global.x(), global.y()};
    } else {
        auto* mouse = static_cast<QMouseEvent*>(event);
        msg.message = type == QEvent::MouseMove ? WM_MOUSEMOVE : MouseMessage(type, mouse->button());
        if (!msg.message)
            return false;
        QPoint global = mouse->globalPosition().toPoint();
        // For button and move messages, lParam is relative to the hosted widget while pt stays in
        // screen coordinates.
        QPoint local = hosted->mapFromGlobal(global);
        msg.wParam = MouseFlags(mouse->buttons(), mouse->modifiers());
        msg.lParam = MAKELPARAM(local.x(), local.y());
        msg.pt = POINT{global.x(), global.y()};
        // The window under the mouse chooses the cursor first.
        if (type == QEvent::MouseMove || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
            mfc_win::MouseOverWindow(wnd, hosted, msg.message);
    }
    // Accepting the event and returning true stops Qt from delivering it; false lets it go on as
    // usual.
    if (PreTranslate(&msg)) {
        event->accept();
        return true;
    }
    return false;
}
