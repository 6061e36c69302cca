/*
 * Emulates MFC windows on top of Qt widgets. Each CWnd is bound to a widget through a host that
 * points back to it, and to a handle from the registry, which looks the object up and carries sent
 * and posted messages. A message goes through WindowProc, which pushes a thread-local message
 * context. OnWndMsg then dispatches it through the chain of message maps, and DefWindowProc either
 * runs the pending Qt default action or mimics the Windows default. Creation runs PreCreateWindow,
 * widget creation, AttachWidget, geometry, PreSubclassWindow and then WM_CREATE. Destruction sends
 * WM_DESTROY down the tree, then finishes children before parents, and defers PostNcDestroy while
 * the window is still inside one of its own handlers.
 */
#include "CWnd.h"
#include "WinPostDrop.h"

#include "CDataExchange.h"
#include "CQtServices.h"
#include "CWinApp.h"
#include "Services.h"
#include "WndHost.h"
#include "WndInput.h"
#include "WndInternal.h"
#include "WndRegistry.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QScreen>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace mfc_win {

namespace {
// Head of this thread's stack of message contexts, innermost first, linked through prev; MsgScope
// pushes and pops it.
thread_local MsgContext* t_current = nullptr;
// Windows destroyed while one of their own messages was being handled (also
// one that led, through sent messages, to an owner destroying them): their
// handle is invalid at once, but PostNcDestroy (where a page deletes itself)
// waits until the last such message returns, so the handler still runs on a
// live object.
thread_local std::vector<CWnd*> t_deferredFinish;

// Walks the whole chain, not just the innermost entry, so a window whose outer message is still
// running counts as handling even while a nested sent message is handled by another window.
bool IsHandling(const CWnd* wnd)
{
    for (const MsgContext* c = t_current; c; c = c->prev) {
        if (c->wnd == wnd)
            return true;
    }
    return false;
}

// Removes one entry for wnd and reports whether one was there, so the caller knows it owns the
// pending PostNcDestroy.
bool TakeDeferred(const CWnd* wnd)
{
    const auto it = std::find(t_deferredFinish.begin(), t_deferredFinish.end(), wnd);
    if (it == t_deferredFinish.end())
        return false;
    t_deferredFinish.erase(it);
    return true;
}
} // namespace

// Null outside any WindowProc on this thread.
MsgContext* CurrentMsg() { return t_current; }

// t_current points at ctx, so ctx must outlive this scope.
MsgScope::MsgScope(MsgContext& ctx) : m_ctx(ctx)
{
    ctx.prev = t_current;
    t_current = &ctx;
}

// Pops before testing IsHandling, so this context no longer counts. Example: a WM_COMMAND handler
// sends WM_CLOSE, which destroys the window; when the WM_CLOSE scope ends, WM_COMMAND is still in
// the chain, so nothing happens; when the WM_COMMAND scope ends, the entry is taken and
// PostNcDestroy runs.
MsgScope::~MsgScope()
{
    t_current = m_ctx.prev;
    CWnd* wnd = m_ctx.wnd;
    // The empty check skips the chain walk in the usual case. wnd is still alive here, because a
    // deleted window removes its own entry in ~CWnd.
    if (!t_deferredFinish.empty() && !IsHandling(wnd) && TakeDeferred(wnd))
        wnd->PostNcDestroy();   // may delete the window's object
}

// Descends through plain Qt widgets, so windows nested under intermediate widgets count as direct
// children. It stops at the first live window in each branch, so that window's own child windows
// are not collected.
static void CollectChildren(const QWidget* widget, std::vector<CWnd*>& out)
{
    for (QObject* obj : widget->children()) {
        if (!obj->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(obj);
        WndHostBase* host = WndHostBase::Of(child);
        if (host && host->Owner() && host->Owner()->GetSafeHwnd())
            out.push_back(host->Owner());
        else
            CollectChildren(child, out);
    }
}

// A null widget gives an empty list.
std::vector<CWnd*> ChildWindows(const QWidget* widget)
{
    std::vector<CWnd*> out;
    if (widget)
        CollectChildren(widget, out);
    return out;
}

// Depth-first in Qt child order, with the same rule as CollectChildren: only live windows are
// tested, a live window's widget is not searched further, and the first match wins.
CWnd* FindChildWindow(const QWidget* widget, const std::function<bool(CWnd*)>& match)
{
    if (!widget)
        return nullptr;
    for (QObject* obj : widget->children()) {
        if (!obj->isWidgetType())
            continue;
        auto* child = static_cast<QWidget*>(obj);
        WndHostBase* host = WndHostBase::Of(child);
        if (host && host->Owner() && host->Owner()->GetSafeHwnd()) {
            if (match(host->Owner()))
                return host->Owner();
        } else if (CWnd* found = FindChildWindow(child, match)) {
            return found;
        }
    }
    return nullptr;
}

// Example: WS_POPUP|WS_CAPTION|WS_SYSMENU gives
// Dialog|CustomizeWindowHint|WindowTitleHint|WindowSystemMenuHint|WindowCloseButtonHint. A popup
// without a caption becomes a frameless dialog, and anything else a plain Qt::Window.
Qt::WindowFlags TopLevelFlags(DWORD style, DWORD exStyle)
{
    Qt::WindowFlags flags = Qt::Window;
    // WS_CAPTION is two bits (WS_BORDER|WS_DLGFRAME), so both must be set to count as a caption.
    if ((style & WS_CAPTION) == WS_CAPTION) {
        flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (style & WS_SYSMENU)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (style & WS_MINIMIZEBOX)
            flags |= Qt::WindowMinimizeButtonHint;
        if (style & WS_MAXIMIZEBOX)
            flags |= Qt::WindowMaximizeButtonHint;
    } else if (style & WS_POPUP) {
        flags = Qt::Dialog | Qt::FramelessWindowHint;
    }
    // The extended bits are added on every branch.
    if (exStyle & WS_EX_TOPMOST)
        flags |= Qt::WindowStaysOnTopHint;
    if (exStyle & WS_EX_TOOLWINDOW)
        flags |= Qt::Tool;
    return flags;
}

// Treats the return of SetServices as the previous services, so an object already installed is put
// back and the Qt default is installed only when none was.
void EnsureServices()
{
    mfc::CServices* installed = mfc::SetServices(nullptr);
    mfc::SetServices(installed ? installed : &mfc::CQtServices::Instance());
}

} // namespace mfc_win

using namespace mfc_win;

namespace {

WndRegistry& Registry() { return WndRegistry::Instance(); }

} // namespace

// ---- message map -----------------------------------------------------------

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    // Holds only the terminator, so CWnd maps nothing itself and lookups go straight on to the
    // CCmdTarget map.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {&CCmdTarget::GetThisMessageMap, &entries[0]};
    return &map;
}

// Each class that declares its own map returns it here, so FindMessageEntry starts at the
// most-derived map.
const AFX_MSGMAP* CWnd::GetMessageMap() const { return GetThisMessageMap(); }

// ---- life ------------------------------------------------------------------

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    if (m_hWnd) {
        // Cleared before DestroyWindow so that PostNcDestroy does not delete this object a second
        // time.
        m_bAutoDelete = false;   // being deleted already
        DestroyWindow();
    }
    // Detaches the host so it no longer calls back into this object.
    if (m_pWidget) {
        if (WndHostBase* host = WndHostBase::Of(m_pWidget))
            host->SetOwner(nullptr);
    }
    // Drops any deferred entry, so no MsgScope calls PostNcDestroy on freed memory.
    TakeDeferred(this);   // an object deleted before its handler returned
}

CWnd* CWnd::FromHandle(HWND hWnd) { return Registry().Lookup(hWnd); }

// Walks up the parent widgets to the nearest one hosted by a live window, so an inner Qt widget of
// a control maps to that control.
CWnd* CWnd::FromQWidget(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        WndHostBase* host = WndHostBase::Of(w);
        if (host && host->Owner() && host->Owner()->m_hWnd)
            return host->Owner();
    }
    return nullptr;
}

// A child host takes the parent's default flags; a top-level one takes the flags from
// TopLevelFlags. CreateEx fails if this returns null.
QWidget* CWnd::CreateQWidget(QWidget* parent, const CREATESTRUCT& cs)
{
    if (cs.style & WS_CHILD)
        return new CWndHost<QWidget>(parent);
    return new CWndHost<QWidget>(parent, TopLevelFlags(cs.style, cs.dwExStyle));
}

void CWnd::AttachWidget(QWidget* widget, UINT nID, DWORD style, DWORD exStyle, const char* className)
{
    EnsureServices();
    WndInput::Install();
    m_pWidget = widget;
    if (WndHostBase* host = WndHostBase::Of(widget)) {
        host->SetOwner(this);
        host->SetKind(GetWidgetKind());
    }
    m_nID = nID;
    // Visibility and enablement are kept out of m_dwStyle; CreateEx applies them to the widget
    // directly.
    m_dwStyle = style & ~(WS_VISIBLE | WS_DISABLED);
    m_dwExStyle = exStyle;
    m_className = className ? className : "";
    m_hWnd = Registry().Register(this);
    // Turned off so that closing the widget through Qt does not delete it behind the window;
    // deletion goes through FinishDestroy.
    widget->setAttribute(Qt::WA_DeleteOnClose, false);
    widget->setMouseTracking(true);   // WM_MOUSEMOVE without a button down, as on Windows
    OnWidgetAttached();
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void*)
{
    // WS_CHILD is always added, so CreateEx fails without a parent that has a widget.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // Example: x=10, y=20, nWidth=100, nHeight=50 gives the rect (10,20,110,70). nIDorHMenu is
    // taken as a child ID.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, CRect(x, y, x + nWidth, y + nHeight),
                    FromHandle(hWndParent), static_cast<UINT>(reinterpret_cast<UINT_PTR>(nIDorHMenu)), lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // Fails if this object already has a handle or no QApplication exists.
    if (m_hWnd || !qApp)
        return FALSE;
    if ((dwStyle & WS_CHILD) && (!pParentWnd || !pParentWnd->m_pWidget))
        return FALSE;
    CREATESTRUCT cs{};
    cs.lpCreateParams = lpParam;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID));
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    cs.dwExStyle = dwExStyle;
    // PreCreateWindow may edit cs, so every later step reads style, ex-style, class and name from
    // cs, not from the arguments.
    if (!PreCreateWindow(cs))
        return FALSE;
    const DWORD style = static_cast<DWORD>(cs.style);
    const bool child = style & WS_CHILD;
    QWidget* parentWidget = pParentWnd ? pParentWnd->m_pWidget : nullptr;
    QWidget* widget = CreateQWidget(parentWidget, cs);
    if (!widget)
        return FALSE;
    // Only a child keeps nID; a top-level window gets ID 0, and its parent handle becomes the
    // owner instead.
    AttachWidget(widget, child ? nID : 0, style, cs.dwExStyle, cs.lpszClass);
    if (!child)
        m_hWndOwner = cs.hwndParent;
    if (cs.lpszName)
        SetWidgetText(m_strWindowText = cs.lpszName);
    // Kept because PreSubclassWindow and WM_CREATE handlers may destroy the window; IsWindow on
    // this saved handle is the only reliable liveness test afterwards.
    const HWND self = m_hWnd;
    MoveWindow(cs.x, cs.y, cs.cx, cs.cy, FALSE);
    if (style & WS_DISABLED)
        widget->setEnabled(false);
    InitScrollBars();
    PreSubclassWindow();   // as for a window handed over by SubclassWindow
    if (!::IsWindow(self))
        return FALSE;
    // WM_CREATE returning -1 aborts creation: the window is destroyed if it still exists, and the
    // call returns FALSE.
    if (SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs)) == -1) {
        if (::IsWindow(self))
            DestroyWindow();
        return FALSE;
    }
    if (!::IsWindow(self))
        return FALSE;
    // Shown only after WM_CREATE succeeds. A child is hidden explicitly because Qt would otherwise
    // show it along with its parent.
    if (style & WS_VISIBLE)
        widget->setVisible(true);
    else if (child)
        widget->setVisible(false);   // stays hidden when its parent is shown
    return TRUE;
}

BOOL CWnd::DestroyWindow()
{
    // A call made while destruction is already running returns FALSE, which stops re-entry from
    // handlers.
    if (!m_hWnd || m_bDestroying)
        return FALSE;
    m_bDestroying = true;
    const HWND self = m_hWnd;
    SendDestroyMessages();
    // Finishing happens only if this object still owns the handle; a WM_DESTROY handler may have
    // destroyed or rebound it.
    CWnd* still = FromHandle(self);
    if (still == this)
        DestroyTree(true);
    return TRUE;
}

void CWnd::SendDestroyMessages()
{
    const HWND self = m_hWnd;
    // Set here as well, because children are entered directly without DestroyWindow.
    m_bDestroying = true;
    WindowProc(WM_DESTROY, 0, 0);
    // Stops if a WM_DESTROY handler unbound the handle or the widget.
    if (FromHandle(self) != this || !m_pWidget)
        return;
    // Handles are collected first and looked up again one by one, because a handler may destroy
    // siblings during the loop.
    std::vector<HWND> children;
    for (CWnd* c : ChildWindows(m_pWidget))
        children.push_back(c->m_hWnd);
    for (HWND h : children) {
        if (CWnd* c = FromHandle(h); c && !c->m_bDestroying)
            c->SendDestroyMessages();
    }
}

// Post-order, so children receive WM_NCDESTROY and are unregistered before their parent.
void CWnd::DestroyTree(bool deleteWidget)
{
    if (m_pWidget) {
        std::vector<HWND> children;
        for (CWnd* c : ChildWindows(m_pWidget))
            children.push_back(c->m_hWnd);
        for (HWND h : children) {
            if (CWnd* c = FromHandle(h))
                c->DestroyTree(false);
        }
    }
    FinishDestroy(deleteWidget);
}

void CWnd::FinishDestroy(bool deleteWidget)
{
    const HWND self = m_hWnd;
    if (!self)
        return;
    // Sent while the handle is still registered, so the handler can still use it.
    WindowProc(WM_NCDESTROY, 0, 0);
    for (auto& [id, timer] : m_timers)
        mfc::GetServices().StopTimer(timer);
    m_timers.clear();
    Registry().Unregister(self);
    QWidget* widget = m_pWidget;
    if (widget) {
        if (WndHostBase* host = WndHostBase::Of(widget))
            host->SetOwner(nullptr);
    }
    m_pWidget = nullptr;
    m_hWnd = nullptr;
    m_bDestroying = false;
    // Ends a modal loop that this window is running, so RunModalLoop returns.
    if (m_bInModalLoop && m_pModalLoop)
        static_cast<QEventLoop*>(m_pModalLoop)->exit();
    // Hidden now, with deletion left to the event loop, so a handler still running on the widget
    // does not lose it.
    if (widget && deleteWidget) {
        widget->hide();
        widget->deleteLater();
    }
    if (IsHandling(this))
        t_deferredFinish.push_back(this);   // finished when its handler returns
    else
        PostNcDestroy();   // may delete this
}

// WM_DESTROY is sent unless it was already sent. The tree is then finished without deleting the
// widget, because it is already being deleted.
void CWnd::HostDestroyed()
{
    // The widget is going away under the window (a Qt parent deleted it).
    if (!m_hWnd)
        return;
    if (!m_bDestroying)
        SendDestroyMessages();
    if (m_hWnd)
        DestroyTree(false);
}

void CWnd::PostNcDestroy()
{
    // Only objects marked auto-delete free themselves here.
    if (m_bAutoDelete)
        delete this;
}

// ---- subclassing -----------------------------------------------------------

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    // Takes over a live handle and widget from the object bound to them. That object loses its
    // handle, and its timers move here.
    if (m_hWnd)
        return FALSE;
    CWnd* old = FromHandle(hWnd);
    if (!old || old == this)
        return FALSE;
    m_pWidget = old->m_pWidget;
    m_hWnd = hWnd;
    m_nID = old->m_nID;
    m_dwStyle = old->m_dwStyle;
    m_dwExStyle = old->m_dwExStyle;
    m_className = old->m_className;
    m_strWindowText = old->m_strWindowText;
    m_hWndOwner = old->m_hWndOwner;
    m_timers.swap(old->m_timers);
    old->m_pWidget = nullptr;
    old->m_hWnd = nullptr;
    // The registry must map the handle to this object before the host is rebound and
    // PreSubclassWindow runs.
    Registry().Rebind(hWnd, this);
    const bool bound = old->IsWidgetBoundToObject();
    if (WndHostBase* host = WndHostBase::Of(m_pWidget)) {
        host->SetOwner(this);
        const char* kind = GetWidgetKind();
        // The widget is rebuilt when this class wants a different non-empty widget kind than the
        // host has, or when the old object's widget was bound to it. Otherwise only the kind label
        // changes, and a null or empty kind leaves the host's kind as it was.
        if (kind && *kind && (std::strcmp(kind, host->Kind()) != 0 || bound))
            ReplaceWidget();
        else
            host->SetKind(kind);
    }
    // A non-auto-delete old object stays with its owner, now without a handle.
    if (old->m_bAutoDelete)
        delete old;
    PreSubclassWindow();
    return TRUE;
}

// Builds a widget for this class's kind in the old widget's place. Stacking it just under the old
// one and placing it right after it in tab order lets it take the old widget's z-order and tab
// slot once the old one is deleted.
void CWnd::ReplaceWidget()
{
    QWidget* old = m_pWidget;
    QWidget* parent = old->parentWidget();
    CREATESTRUCT cs{};
    cs.hwndParent = parent ? GetParent()->GetSafeHwnd() : nullptr;
    cs.hMenu = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(m_nID));
    cs.x = old->x();
    cs.y = old->y();
    cs.cx = old->width();
    cs.cy = old->height();
    cs.style = static_cast<LONG>(GetStyle());
    cs.dwExStyle = m_dwExStyle;
    cs.lpszName = m_strWindowText;
    cs.lpszClass = m_className;
    QWidget* widget = CreateQWidget(parent, cs);
    if (!widget)
        return;
    widget->setGeometry(old->geometry());
    widget->setEnabled(old->isEnabled());
    widget->setFont(old->font());
    if (parent)
        widget->stackUnder(old);
    QWidget::setTabOrder(old, widget);
    if (WndHostBase* host = WndHostBase::Of(widget)) {
        host->SetOwner(this);
        host->SetKind(GetWidgetKind());
    }
    if (WndHostBase* oldHost = WndHostBase::Of(old))
        oldHost->SetOwner(nullptr);
    // Read before the swap and applied after the text is set, so the new widget appears fully set
    // up.
    const bool visible = !old->isHidden();
    m_pWidget = widget;
    widget->setMouseTracking(true);
    OnWidgetAttached();
    SetWidgetText(m_strWindowText);
    widget->setVisible(visible);
    old->hide();
    old->deleteLater();
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    // Fails when there is no parent or no item with that ID.
    CWnd* item = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    // The window goes on with a plain object of its own.
    if (!m_hWnd)
        return nullptr;
    const HWND h = m_hWnd;
    // The new object is auto-delete and takes the handle. If this object is auto-delete,
    // SubclassWindow deletes it, so only the saved h is used afterwards.
    CWnd* plain = new CWnd;
    plain->m_bAutoDelete = true;
    plain->SubclassWindow(h);
    return h;
}

// ---- messages --------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Without a handle nothing is sent, and the result is 0.
    return m_hWnd ? Registry().Send(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && Registry().Post(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    MsgContext* ctx = CurrentMsg();
    // local is pushed unless the innermost context is already this exact message for this window,
    // which happens when a caller pushed one, for instance with a Qt default action. Reusing that
    // context keeps the action reachable by DefWindowProc and Default.
    MsgContext local{this, message, wParam, lParam, {}};
    std::unique_ptr<MsgScope> scope;
    if (!ctx || ctx->wnd != this || ctx->message != message || ctx->wParam != wParam || ctx->lParam != lParam)
        scope = std::make_unique<MsgScope>(local);
    LRESULT result = 0;
    // An unhandled message, or one whose map handler returns FALSE, falls to DefWindowProc.
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::Default()
{
    MsgContext* ctx = CurrentMsg();
    // Works only inside a handler running for this window; it repeats that handler's message with
    // its original parameters.
    if (!ctx || ctx->wnd != this)
        return 0;
    return DefWindowProc(ctx->message, ctx->wParam, ctx->lParam);
}

const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT message, UINT code, UINT id) const
{
    // The notification code is compared for commands and notifies, both direct and reflected, but
    // the ID range only for direct ones. Example: an entry for WM_COMMAND with code 0 and IDs
    // 100–110 matches ID 105 with code 0.
    const bool coded = message == WM_COMMAND || message == WM_NOTIFY || message == WM_REFLECT_BASE + WM_COMMAND ||
                       message == WM_REFLECT_BASE + WM_NOTIFY;
    const bool ranged = message == WM_COMMAND || message == WM_NOTIFY;
    // The chain runs from the most-derived map to the base map, and the first match wins; each
    // entry list ends at a null pfn.
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->pfn; ++e) {
            if (e->nMessage != message)
                continue;
            if (coded && e->nCode != code)
                continue;
            if (ranged && (id < e->nID || id > e->nLastID))
                continue;
            return e;
        }
    }
    return nullptr;
}

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, LRESULT* pResult)
{
    // Masked to 16 bits to match the LOWORD/HIWORD packing of wParam.
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_COMMAND, static_cast<UINT>(nCode) & 0xFFFF, nID & 0xFFFF);
    if (!e)
        return FALSE;
    LRESULT r = 0;
    const bool handled = e->pfn(this, WM_COMMAND, MAKEWPARAM(nID, nCode), 0, &r);
    if (pResult)
        *pResult = r;
    return handled;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        LRESULT r = 0;
        if (OnNotify(wParam, lParam, &r)) {
            *pResult = r;
            return TRUE;
        }
        return FALSE;
    }
    UINT lookup = message;
    // All WM_CTLCOLOR* variants are looked up as a single WM_CTLCOLOR entry.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        lookup = WM_CTLCOLOR;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(lookup, 0, 0);
    if (!e)
        return FALSE;
    // Set only when a map entry exists and before its handler runs, so the context menu is
    // suppressed unless the handler calls the default.
    if (message == WM_RBUTTONDOWN)
        m_bSwallowContextMenu = true;   // cleared when the handler asks for the default
    LRESULT r = 0;
    // On FALSE, *pResult is left untouched and WindowProc runs DefWindowProc.
    if (!e->pfn(this, message, wParam, lParam, &r))
        return FALSE;
    *pResult = r;
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    const int nCode = HIWORD(wParam);
    const HWND hCtl = reinterpret_cast<HWND>(lParam);
    // The control itself gets the first chance through reflection, then this window's own command
    // map. A control handle equal to this window is not reflected.
    if (hCtl) {
        CWnd* child = FromHandle(hCtl);
        if (child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    // A null header is not handled.
    if (!hdr)
        return FALSE;
    CWnd* child = FromHandle(hdr->hwndFrom);
    if (child && child != this && child->OnChildNotify(WM_NOTIFY, 0, lParam, pResult))
        return TRUE;
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_NOTIFY, hdr->code, static_cast<UINT>(hdr->idFrom) & 0xFFFF);
    if (!e)
        return FALSE;
    LRESULT r = 0;
    if (!e->pfn(this, WM_NOTIFY, hdr->idFrom, lParam, &r))
        return FALSE;
    if (pResult)
        *pResult = r;
    return TRUE;
}

bool CWnd::ReflectToMap(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    UINT code = 0;
    UINT lookup = message;
    if (message == WM_COMMAND)
        code = HIWORD(wParam);
    else if (message == WM_NOTIFY)
        code = reinterpret_cast<NMHDR*>(lParam)->code;
    else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        lookup = WM_CTLCOLOR;
    // Reflected entries are found by WM_REFLECT_BASE plus the message, with the code but ID 0, so
    // ID ranges play no part. The handler still receives the original message number.
    const AFX_MSGMAP_ENTRY* e = FindMessageEntry(WM_REFLECT_BASE + lookup, code, 0);
    if (!e)
        return false;
    LRESULT r = 0;
    if (!e->pfn(this, message, wParam, lParam, &r))
        return false;
    if (pResult)
        *pResult = r;
    return true;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    switch (message) {
    // Owner-draw and measure requests go to the virtual DrawItem and MeasureItem, and always count
    // as handled with TRUE.
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    case WM_MEASUREITEM:
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        if (pResult)
            *pResult = TRUE;
        return TRUE;
    default:
        return ReflectToMap(message, wParam, lParam, pResult);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    MsgContext* ctx = CurrentMsg();
    // A pending Qt default action for this exact message runs at most once, and then 0 is returned
    // in place of the emulated default.
    if (ctx && ctx->wnd == this && ctx->message == message && ctx->qtDefault && !ctx->defaultRan) {
        ctx->defaultRan = true;
        // Asking for the default of WM_RBUTTONDOWN lets the context menu through.
        if (message == WM_RBUTTONDOWN)
            m_bSwallowContextMenu = false;
        ctx->qtDefault();
        return 0;
    }
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SYSCOMMAND:
        SysCommandDefault(wParam, lParam);
        return 0;
    case WM_SETICON:
    case WM_GETICON:
        return IconMessage(message, wParam, lParam);
    case WM_MOUSEWHEEL:
        // Passed on to the parent window, as Windows does.
        if (m_pWidget && !m_pWidget->isWindow()) {
            if (CWnd* parent = GetParent())
                return parent->SendMessage(message, wParam, lParam);
        }
        return 0;
    case WM_SETTEXT:
        // Stored first so that GetWindowText-style reads stay consistent with the widget.
        m_strWindowText = reinterpret_cast<LPCTSTR>(lParam);
        SetWidgetText(m_strWindowText);
        return TRUE;
    case WM_GETTEXTLENGTH:
        return GetWidgetText().GetLength();
    case WM_GETTEXT: {
        const CString text = GetWidgetText();
        auto* buf = reinterpret_cast<char*>(lParam);
        const int max = static_cast<int>(wParam);
        if (!buf || max <= 0)
            return 0;
        // Copies at most wParam-1 characters plus a terminator. Example: text "Hello" with wParam
        // 4 gives "Hel" and returns 3.
        const int n = std::min(text.GetLength(), max - 1);
        std::memcpy(buf, text.GetString(), static_cast<size_t>(n));
        buf[n] = 0;
        return n;
    }
    case WM_DRAWITEM: {
        auto* dis = reinterpret_cast<LPDRAWITEMSTRUCT>(lParam);
        // The child is found by hwndItem here but by the control ID in wParam for WM_MEASUREITEM.
        CWnd* child = dis ? FromHandle(dis->hwndItem) : nullptr;
        LRESULT r = 0;
        if (child && child->OnChildNotify(message, wParam, lParam, &r))
            return r;
        return 0;
    }
    case WM_MEASUREITEM: {
        CWnd* child = GetDlgItem(static_cast<int>(wParam));
        LRESULT r = 0;
        if (child && child->OnChildNotify(message, wParam, lParam, &r))
            return r;
        return 0;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        // For color messages, lParam is the control's handle.
        CWnd* child = FromHandle(reinterpret_cast<HWND>(lParam));
        LRESULT r = 0;
        if (child && child != this && child->OnChildNotify(message, wParam, lParam, &r))
            return r;
        return 0;
    }
    default:
        return 0;
    }
}

// Overridable hooks: the defaults translate nothing, accept creation, and do nothing else.
BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }
BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }
void CWnd::PreSubclassWindow() {}
void CWnd::DoDataExchange(CDataExchange*) {}
void CWnd::DrawItem(LPDRAWITEMSTRUCT) {}
void CWnd::MeasureItem(LPMEASUREITEMSTRUCT) {}
void CWnd::CalcWindowRect(LPRECT, UINT) {}

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    // bSaveAndValidate picks the direction; a failure recorded by the exchange makes this return
    // FALSE.
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return dx.Failed() ? FALSE : TRUE;
}

// ---- modal loop ------------------------------------------------------------

int CWnd::RunModalLoop(DWORD)
{
    // An EndModalLoop that came before the loop started is kept as a request, so the loop returns
    // at once with the stored result.
    if (m_bModalEndRequested) {
        m_bModalEndRequested = false;
        return m_nModalResult;
    }
    QEventLoop loop;
    // Published so that EndModalLoop and FinishDestroy can exit it; the pointer is cleared after
    // exec because the loop lives on this stack frame.
    m_pModalLoop = &loop;
    m_bInModalLoop = true;
    loop.exec(QEventLoop::DialogExec);
    m_pModalLoop = nullptr;
    m_bInModalLoop = false;
    m_bModalEndRequested = false;
    return m_nModalResult;
}

void CWnd::EndModalLoop(int nResult)
{
    // Without a running loop, the result and a request are stored for the next RunModalLoop.
    m_nModalResult = nResult;
    if (m_bInModalLoop && m_pModalLoop)
        static_cast<QEventLoop*>(m_pModalLoop)->exit();
    else
        m_bModalEndRequested = true;
}

// ---- timers ----------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void*)
{
    if (!m_hWnd)
        return 0;
    // Setting an ID that already runs replaces the earlier timer.
    KillTimer(nIDEvent);
    const HWND self = m_hWnd;
    // Intervals are at least 1 ms. The callback captures the handle rather than this, so a tick
    // after destruction goes through the registry by handle.
    const auto id = mfc::GetServices().StartTimer(std::chrono::milliseconds(std::max<UINT>(nElapse, 1)), [self, nIDEvent] {
        WndRegistry::DeliverQueued(self, WM_TIMER, nIDEvent, 0);
    });
    if (!id)
        return 0;
    m_timers[nIDEvent] = id;
    // Returns the event ID, or 1 when that ID is 0.
    return nIDEvent ? nIDEvent : 1;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    auto it = m_timers.find(nIDEvent);
    // FALSE for an ID that has no timer.
    if (it == m_timers.end())
        return FALSE;
    mfc::GetServices().StopTimer(it->second);
    m_timers.erase(it);
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    CWinApp* app = AfxGetApp();
    // The caption falls back to the application name, then to an empty string.
    const char* caption = lpszCaption ? lpszCaption : (app ? app->m_strAppName.GetString() : "");
    return mfc::GetServices().MessageBox(lpszText, caption, nType);
}

// ---- free functions over handles -------------------------------------------

BOOL IsWindow(HWND hWnd) { return WndRegistry::Instance().IsLive(hWnd); }

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return WndRegistry::Instance().Send(hWnd, message, wParam, lParam);
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return WndRegistry::Instance().Post(hWnd, message, wParam, lParam);
}

bool PostedMessagesWaiting()
{
    return WndRegistry::Instance().PostsWaiting();
}

BOOL PostMessageOrDrop(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, DroppedPostFn dropped)
{
    return WndRegistry::Instance().Post(hWnd, message, wParam, lParam, dropped);
}

// Ends Qt's event loop with the given exit code.
void PostQuitMessage(int nExitCode) { QCoreApplication::exit(nExitCode); }

DWORD GetTickCount()
{
    const auto t = mfc::GetServices().Monotonic().time_since_epoch();
    // Truncated to 32 bits, so the count wraps after 2^32 ms, about 49.7 days.
    return static_cast<DWORD>(std::chrono::duration_cast<std::chrono::milliseconds>(t).count());
}
