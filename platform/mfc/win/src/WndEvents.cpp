// CWnd: Qt events as window messages (see CWnd.h), the hosts, and the
// default message handlers.
#include "CWnd.h"

#include "CBrush.h"
#include "CDC.h"
#include "CPaintDC.h"
#include "RetainedDrawing.h"
#include "WndHost.h"
#include "WndInput.h"
#include "WndInternal.h"
#include "WndRegistry.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>

#include <mutex>
#include <unordered_map>

using namespace mfc_win;

// ---- hosts -----------------------------------------------------------------

namespace {

// Every live host by its widget: looking a widget up here is much cheaper
// than a cross cast, and child walks (GetDlgItem, GetWindow) do it for
// every child.
struct HostTable {
    // Every read and write of hosts takes this lock.
    std::mutex lock;
    std::unordered_map<const QWidget*, WndHostBase*> hosts;
};

HostTable& Hosts()
{
    // The table is allocated on the heap and never freed, so host marks destroyed during program
    // exit can still unregister.
    static HostTable* table = new HostTable;   // outlives widgets deleted at exit
    return *table;
}

} // namespace

WndHostMark::WndHostMark(const QWidget* widget, WndHostBase* host) : m_widget(widget)
{
    HostTable& t = Hosts();
    std::lock_guard<std::mutex> g(t.lock);
    // A later mark for the same widget overwrites the entry. Whichever mark is destroyed first
    // then erases the widget's entry.
    t.hosts[widget] = host;
}

WndHostMark::~WndHostMark()
{
    HostTable& t = Hosts();
    std::lock_guard<std::mutex> g(t.lock);
    t.hosts.erase(m_widget);
}

WndHostBase* WndHostBase::Of(const QWidget* widget)
{
    // Without a registered host the result is nullptr. Callers use this lookup instead of a cross
    // cast.
    if (!widget)
        return nullptr;
    HostTable& t = Hosts();
    std::lock_guard<std::mutex> g(t.lock);
    const auto it = t.hosts.find(widget);
    return it == t.hosts.end() ? nullptr : it->second;
}

bool WndHostBase::Dispatch(QEvent* event)
{
    CWnd* owner = m_owner;
    // An event reaching a host with no owner is reported unhandled, so Qt goes on with it.
    return owner ? owner->HandleQtEvent(this, event) : false;
}

void WndHostBase::Dying()
{
    CWnd* owner = m_owner;
    // The owner is cleared first, so events that arrive during teardown go unhandled. The owner is
    // told only if its current widget is still this host's, since a CWnd may have moved to another
    // widget.
    m_owner = nullptr;
    if (owner && owner->GetQWidget() == Widget())
        owner->HostDestroyed();
}

bool HostForeignEvent(WndHostBase* host, QEvent* event, const std::function<bool(QEvent*)>& fallback)
{
    CWnd* owner = host ? host->Owner() : nullptr;
    if (!owner)
        return fallback(event);
    // The owner's handling with the fallback standing in for Qt's default.
    struct Proxy : WndHostBase {
        WndHostBase* real;
        const std::function<bool(QEvent*)>* fallback;
        QWidget* Widget() override { return real->Widget(); }
        bool DefaultEvent(QEvent* e) override { return (*fallback)(e); }
        bool FocusNext(bool next) override { return real->FocusNext(next); }
    } proxy;
    proxy.real = host;
    proxy.fallback = &fallback;
    return owner->HandleQtEvent(&proxy, event);
}

// ---- events ----------------------------------------------------------------

namespace {

// GBK code of one character as WM_CHAR carries it: a byte, or a double-byte
// character as (lead << 8) | trail.
UINT GbkCode(const QString& ch)
{
    const std::string gbk =
        mfc::Utf16ToGbk(std::u16string_view(reinterpret_cast<const char16_t*>(ch.utf16()), static_cast<size_t>(ch.size())));
    // A one-byte result is returned as is. A two-byte character becomes lead << 8 | trail, so
    // bytes 0xB0 and 0xA1 give 0xB0A1. A character with no conversion gives 0.
    if (gbk.size() == 1)
        return static_cast<unsigned char>(gbk[0]);
    if (gbk.size() >= 2)
        return (static_cast<UINT>(static_cast<unsigned char>(gbk[0])) << 8) | static_cast<unsigned char>(gbk[1]);
    return 0;
}

// The characters of a text, surrogate pairs kept together.
QStringList Characters(const QString& text)
{
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A high surrogate at the very end of the text has no partner and is kept on its own.
        if (text[i].isHighSurrogate() && i + 1 < text.size()) {
            out << text.mid(i, 2);
            ++i;
        } else {
            out << text.mid(i, 1);
        }
    }
    return out;
}

// Qt hands an unaccepted key or mouse event on to the parent widgets; only
// the first window that got it sees it as a message.
struct Propagation {
    const QEvent* event = nullptr;
    int type = 0;
    quint64 stamp = 0;
    QPointer<QWidget> receiver;

    bool IsRepeat(QWidget* w, QInputEvent* e)
    {
        // A repeat is the same event object, type and timestamp arriving at an ancestor of the
        // widget that first got it. That is Qt passing an unaccepted event on to a parent.
        if (e == event && e->type() == type && e->timestamp() == stamp && receiver && w->isAncestorOf(receiver))
            return true;
        // Anything else counts as new input, and this widget becomes its first receiver.
        event = e;
        type = e->type();
        stamp = e->timestamp();
        receiver = w;
        return false;
    }
};

Propagation& LastInput()
{
    static Propagation last;
    return last;
}

} // namespace

bool CWnd::DispatchEvent(WndHostBase* host, QEvent* event, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handler's default runs Qt's own handling of the event. The event is reported as handled
    // because that handling, if asked for, has already run.
    MsgContext ctx{this, message, wParam, lParam, [host, event] { host->DefaultEvent(event); }};
    MsgScope scope(ctx);
    WindowProc(message, wParam, lParam);
    return true;
}

bool CWnd::HandleQtEvent(WndHostBase* host, QEvent* e)
{
    // The handle is kept so that alive() can tell, after each WindowProc, whether a handler
    // destroyed this window: the handle then no longer maps to this object.
    const HWND self = m_hWnd;
    if (!self)
        return false;
    QWidget* w = host->Widget();
    auto alive = [&] { return FromHandle(self) == this; };

    switch (e->type()) {
    case QEvent::Paint: {
        // A dialog's colour request comes with erasing its background,
        // before it paints; a control's with its own (default) painting,
        // so a control that paints itself is not asked.
        const UINT ctl = GetCtlColorMessage();
        if (ctl == WM_CTLCOLORDLG) {
            PaintCtlColor(ctl);
            if (!alive())
                return true;
        }
        // The event comes from the widget or, for a scroll area, from its
        // viewport: the background is erased on the one being painted.
        if (QWidget* surface = CPaintDC::PaintingNow(this); surface && FindMessageEntry(WM_ERASEBKGND, 0, 0)) {
            QPainter painter(surface);
            HDC__ dc{&painter};
            WindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
            if (!alive())
                return true;
        }
        {
            // Default handling of WM_PAINT first asks the control's parent for colours, then runs
            // Qt's painting. An OnPaint that never asks for the default therefore gets no colour
            // request.
            MsgContext ctx{this, WM_PAINT, 0, 0, [&] {
                               if (ctl && ctl != WM_CTLCOLORDLG) {
                                   PaintCtlColor(ctl);
                                   if (!alive())
                                       return;
                               }
                               host->DefaultEvent(e);
                           }};
            MsgScope scope(ctx);
            WindowProc(WM_PAINT, 0, 0);
        }
        if (alive())
            RetainedDrawing::PaintOver(CPaintDC::PaintTarget(this));   // what GetDC drew outside painting
        return true;
    }
    case QEvent::Resize: {
        host->DefaultEvent(e);
        // A maximized window reports SIZE_MAXIMIZED even if it is also iconic; the checks run in
        // that order.
        const UINT kind = IsZoomed() ? SIZE_MAXIMIZED : IsIconic() ? SIZE_MINIMIZED : SIZE_RESTORED;
        CRect client;   // without the window's own scroll bars
        GetClientRect(&client);
        WindowProc(WM_SIZE, kind, MAKELPARAM(client.Width(), client.Height()));
        return true;
    }
    case QEvent::Move: {
        host->DefaultEvent(e);
        // A top-level window reports the top-left of its geometry; a child reports its position in
        // its parent.
        const QPoint p = w->isWindow() ? w->geometry().topLeft() : w->pos();
        WindowProc(WM_MOVE, 0, MAKELPARAM(p.x(), p.y()));
        return true;
    }
    case QEvent::Show:
    case QEvent::Hide:
        host->DefaultEvent(e);
        // wParam is TRUE for Show and FALSE for Hide, and lParam is always 0.
        WindowProc(WM_SHOWWINDOW, e->type() == QEvent::Show, 0);
        return true;
    case QEvent::EnabledChange:
        host->DefaultEvent(e);
        WindowProc(WM_ENABLE, w->isEnabled(), 0);
        return true;
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        host->DefaultEvent(e);
        // Only top-level windows get WM_ACTIVATE. lParam is 0, so the other window is never named.
        if (w->isWindow())
            WindowProc(WM_ACTIVATE, e->type() == QEvent::WindowActivate ? 1 : 0, 0);
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        host->DefaultEvent(e);
        const bool in = e->type() == QEvent::FocusIn;
        // wParam is 0, so OnSetFocus and OnKillFocus get no other window.
        WindowProc(in ? WM_SETFOCUS : WM_KILLFOCUS, 0, 0);
        return true;
    }
    case QEvent::Close:
        // The window decides: WM_CLOSE destroys a window, ends a dialog.
        e->ignore();
        // Because the event was ignored, Qt does not close the widget itself. Closing goes through
        // OnSysCommand with SC_CLOSE.
        WindowProc(WM_SYSCOMMAND, SC_CLOSE, 0);
        return true;
    case QEvent::ContextMenu: {
        // While m_bSwallowContextMenu is set, one context-menu event is consumed without a message
        // and the flag is cleared.
        if (m_bSwallowContextMenu) {
            m_bSwallowContextMenu = false;
            return true;
        }
        auto* cm = static_cast<QContextMenuEvent*>(e);
        // wParam is this window's handle. lParam packs the screen position, not the widget-local
        // one.
        return DispatchEvent(host, e, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self),
                             MAKELPARAM(cm->globalPos().x(), cm->globalPos().y()));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(e);
        // A repeat returns false, so Qt keeps propagating it without a second message.
        if (LastInput().IsRepeat(w, me))
            return false;
        const UINT msg = e->type() == QEvent::MouseMove ? WM_MOUSEMOVE : WndInput::MouseMessage(e->type(), me->button());
        // A button with no message mapping, where MouseMessage gives 0, is left to Qt.
        if (!msg)
            return false;
        const QPoint p = me->position().toPoint();
        if (msg == WM_RBUTTONDOWN)
            m_bSwallowContextMenu = false;
        return DispatchEvent(host, e, msg, WndInput::MouseFlags(me->buttons(), me->modifiers()), MAKELPARAM(p.x(), p.y()));
    }
    case QEvent::Wheel: {
        auto* we = static_cast<QWheelEvent*>(e);
        if (LastInput().IsRepeat(w, we))
            return false;
        const QPoint g = we->globalPosition().toPoint();
        // The high word of wParam is the vertical angle delta; one notch of 120 up gives 120.
        // Unlike the other mouse messages, lParam holds screen coordinates.
        const WPARAM wp = MAKEWPARAM(WndInput::MouseFlags(we->buttons(), we->modifiers()), we->angleDelta().y());
        const LPARAM lp = MAKELPARAM(g.x(), g.y());
        bool qtRan = false;
        {
            MsgContext ctx{this, WM_MOUSEWHEEL, wp, lp, [&] {
                               qtRan = true;
                               host->DefaultEvent(e);
                           }};
            MsgScope scope(ctx);
            WindowProc(WM_MOUSEWHEEL, wp, lp);
        }
        // A wheel that the window's default handling did not use goes on to
        // its parent window as a message (as DefWindowProc passes it on).
        if (qtRan && !e->isAccepted() && alive() && !w->isWindow()) {
            if (CWnd* parent = GetParent()) {
                e->accept();
                parent->SendMessage(WM_MOUSEWHEEL, wp, lp);
            }
        }
        return true;
    }
    case QEvent::Leave:
        return DispatchEvent(host, e, WM_MOUSELEAVE, 0, 0);
    case QEvent::KeyRelease: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (LastInput().IsRepeat(w, ke))
            return false;
        const bool alt = ke->modifiers() & Qt::AltModifier;
        const UINT vk = WndInput::VirtualKey(ke->key(), ke->modifiers() & Qt::KeypadModifier);
        // lParam is a repeat count of 1 with bits 30 and 31 set, the previous-state and transition
        // bits of a key release.
        return DispatchEvent(host, e, alt ? WM_SYSKEYUP : WM_KEYUP, vk, static_cast<LPARAM>(1 | (3u << 30)));
    }
    case QEvent::KeyPress: {
        auto* ke = static_cast<QKeyEvent*>(e);
        if (LastInput().IsRepeat(w, ke))
            return false;
        const bool alt = ke->modifiers() & Qt::AltModifier;
        const UINT vk = WndInput::VirtualKey(ke->key(), ke->modifiers() & Qt::KeypadModifier);
        // A repeat count of 1, with bit 30 set when the key is auto-repeating.
        const LPARAM lp = 1 | (ke->isAutoRepeat() ? (1 << 30) : 0);
        QString text = ke->text();
        // Delete, the DEL character and Alt combinations produce no WM_CHAR.
        if (ke->key() == Qt::Key_Delete || (!text.isEmpty() && text[0] == QChar(0x7F)) || alt)
            text.clear();
        bool passed = false;
        {
            MsgContext ctx{this, alt ? UINT(WM_SYSKEYDOWN) : UINT(WM_KEYDOWN), vk, lp, {}};
            // With no text, the default runs Qt's key handling directly. With text, the default
            // only marks the key as passed, and Qt's handling happens through WM_CHAR. A keydown
            // handler that skips the default therefore suppresses the character.
            if (text.isEmpty())
                ctx.qtDefault = [&] { passed = true; host->DefaultEvent(e); };
            else
                ctx.qtDefault = [&] { passed = true; };
            MsgScope scope(ctx);
            WindowProc(ctx.message, vk, lp);
        }
        if (text.isEmpty() || !passed || !alive())
            return true;
        const QStringList chars = Characters(text);
        // A single character: its WM_CHAR default hands the original key event to Qt.
        if (chars.size() == 1) {
            MsgContext ctx{this, WM_CHAR, GbkCode(chars[0]), lp, [&] { host->DefaultEvent(e); }};
            MsgScope scope(ctx);
            WindowProc(WM_CHAR, ctx.wParam, lp);
            return true;
        }
        // Several characters each get their own WM_CHAR. Those whose handler asked for the default
        // are collected and replayed to Qt as one copied event. For "ab" with 'a' refused, Qt
        // receives "b".
        QString accepted;
        for (const QString& ch : chars) {
            if (!alive())
                return true;
            MsgContext ctx{this, WM_CHAR, GbkCode(ch), lp, [&] { accepted += ch; }};
            MsgScope scope(ctx);
            WindowProc(WM_CHAR, ctx.wParam, lp);
        }
        if (!accepted.isEmpty() && alive()) {
            QKeyEvent copy(ke->type(), ke->key(), ke->modifiers(), accepted, ke->isAutoRepeat(), ke->count());
            host->DefaultEvent(&copy);
        }
        return true;
    }
    case QEvent::InputMethod: {
        // Committed text reaches OnChar character by character, each Chinese
        // character as its two GBK bytes together; a refused one is dropped.
        auto* ime = static_cast<QInputMethodEvent*>(e);
        const QString commit = ime->commitString();
        // An event with only preedit text is left to Qt untouched.
        if (commit.isEmpty())
            return false;
        bool first = true;
        for (const QString& ch : Characters(commit)) {
            if (!alive())
                return true;
            const bool isFirst = first;
            first = false;
            MsgContext ctx{this, WM_CHAR, GbkCode(ch), 1, [&, isFirst] {
                               QInputMethodEvent one;
                               // The replacement range goes with the first character only, so it
                               // is applied once.
                               one.setCommitString(ch, isFirst ? ime->replacementStart() : 0,
                                                   isFirst ? ime->replacementLength() : 0);
                               host->DefaultEvent(&one);
                           }};
            MsgScope scope(ctx);
            WindowProc(WM_CHAR, ctx.wParam, 1);
        }
        if (alive()) {
            // After the committed characters, the preedit string and its attributes reach Qt in an
            // event with no commit text.
            QInputMethodEvent rest(ime->preeditString(), ime->attributes());
            host->DefaultEvent(&rest);
        }
        return true;
    }
    default:
        // Any other event is left to Qt.
        return false;
    }
}

// ---- default handlers --------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// Each base handler only calls Default. Where the handler returns a value, it returns Default's
// result cast to the handler's type.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnNcDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
// A null brush from the default leaves the widget's own colours, because PaintCtlColor stops when
// the answer is null.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
// A TRUE answer stops SendSetCursor's parent walk from letting the window under the mouse show its
// own cursor.
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
