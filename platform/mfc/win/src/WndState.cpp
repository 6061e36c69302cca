// CWnd: geometry, state, texts, relations and dialog items; the Windows-
// shaped free functions over handles.
#include "CWnd.h"

#include "ScreenHold.h"
#include "Services.h"
#include "WndActivation.h"
#include "WndHost.h"
#include "WndInternal.h"
#include "WndRegistry.h"
#include "WndScrollBar.h"
#include "WndZoom.h"
#include "CPaintDC.h"
#include "RetainedDrawing.h"

#include <QApplication>
#include <QCursor>
#include <QMoveEvent>
#include <QResizeEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace mfc_win;

namespace {

// Qt defers move and resize events for hidden widgets, marking them with these attributes.
// Clearing each flag and sending the event now makes the widget's handling run before MoveWindow
// returns, and keeps Qt from delivering the same event again on show.
void FlushGeometryEvents(QWidget* w, const QSize& oldSize, const QPoint& oldPos)
{
    if (w->testAttribute(Qt::WA_PendingMoveEvent)) {
        w->setAttribute(Qt::WA_PendingMoveEvent, false);
        QMoveEvent ev(w->pos(), oldPos);
        QCoreApplication::sendEvent(w, &ev);
    }
    if (w->testAttribute(Qt::WA_PendingResizeEvent)) {
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent ev(w->size(), oldSize);
        QCoreApplication::sendEvent(w, &ev);
    }
}

// RECT's right and bottom are exclusive, so {10,20,110,70} gives QRect(10,20,100,50).
QRect ToQRect(const RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

} // namespace

// ---- geometry --------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    QWidget* w = m_pWidget;
    if (!w)
        return;
    const QSize oldSize = w->size();
    const QPoint oldPos = w->pos();
    // Negative sizes become 0.
    nWidth = std::max(nWidth, 0);
    nHeight = std::max(nHeight, 0);
    // For a top-level window, the position and size are those of the frame, so the frame's extra
    // width and height are taken off the size Qt gives the client area. With a 808 by 630 frame
    // around an 800 by 600 client, a 400 by 300 request leaves a 392 by 270 client. When no frame
    // is reported, the whole size goes to the client.
    if (w->isWindow()) {
        // Window rectangles include the frame; Qt sizes the client area.
        const QRect frame = w->frameGeometry();
        const QRect client = w->geometry();
        const int dw = frame.width() - client.width();
        const int dh = frame.height() - client.height();
        w->move(x, y);
        const QSize size(std::max(nWidth - dw, 0), std::max(nHeight - dh, 0));
        if ((m_dwExStyle & WS_EX_TOOLWINDOW) && !(m_dwStyle & WS_THICKFRAME))
            w->setFixedSize(size);   // no sizing border: nobody sizes it but the program (nor maximises it)
        else
            w->resize(size);
    } else {
        // A child's position is in its parent's client coordinates, and its size has no frame.
        w->setGeometry(x, y, nWidth, nHeight);
    }
    // Flushed even when nothing changed; the events carry the geometry from before the call as the
    // old values.
    FlushGeometryEvents(w, oldSize, oldPos);
    if (bRepaint)
        w->update();
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    QWidget* w = m_pWidget;
    if (!w)
        return FALSE;
    CRect r;
    // GetWindowRect is in screen coordinates; a child's rectangle is mapped into its parent's
    // client coordinates, which is what MoveWindow takes for a child.
    GetWindowRect(r);
    if (!w->isWindow() && GetParent())
        GetParent()->ScreenToClient(r);
    if (nFlags & SWP_NOMOVE) {
        x = r.left;
        y = r.top;
    }
    if (nFlags & SWP_NOSIZE) {
        cx = r.Width();
        cy = r.Height();
    }
    // MoveWindow is skipped only when both SWP_NOMOVE and SWP_NOSIZE are given; otherwise the kept
    // values come from the current rectangle.
    if ((nFlags & (SWP_NOMOVE | SWP_NOSIZE)) != (SWP_NOMOVE | SWP_NOSIZE))
        MoveWindow(x, y, cx, cy, !(nFlags & SWP_NOREDRAW));
    if (!(nFlags & SWP_NOZORDER)) {
        // A null insert-after means the top. The wndTop and other z-order objects are matched by
        // the special handle they carry.
        const HWND after = pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP;
        if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
            SetTopMost(after == HWND_TOPMOST, nFlags);
        } else if (after == HWND_TOP) {
            w->raise();
        } else if (after == HWND_BOTTOM) {
            w->lower();
        } else if (pWndInsertAfter && pWndInsertAfter->m_pWidget) {
            // Places the widget directly below the given window, as with insert-after; only the
            // window's widget is used.
            w->stackUnder(pWndInsertAfter->m_pWidget);
        }
    }
    // With both SWP_SHOWWINDOW and SWP_HIDEWINDOW, the window is shown and then hidden.
    if (nFlags & SWP_SHOWWINDOW)
        ShowWindow((nFlags & SWP_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    if (nFlags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    QWidget* w = m_pWidget;
    if (!w) {
        *lpRect = RECT{0, 0, 0, 0};
        return;
    }
    // A top-level window's rectangle includes its frame; a child's is its screen position and
    // size. Without a widget the rectangle is empty.
    QRect r;
    if (w->isWindow())
        r = w->frameGeometry();
    else
        r = QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    *lpRect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    QWidget* w = m_pWidget;
    // The client rectangle always starts at 0,0 and leaves out the window's visible bars, never
    // going below zero size.
    const QSize bars = w ? WndScrollBar::Room(w) : QSize();   // the window's own scroll bars
    *lpRect = w ? RECT{0, 0, std::max(w->width() - bars.width(), 0), std::max(w->height() - bars.height(), 0)}
                : RECT{0, 0, 0, 0};
}

void CWnd::ClientToScreen(LPPOINT p) const
{
    // Without a widget the point is left as it was.
    if (!m_pWidget)
        return;
    const QPoint g = m_pWidget->mapToGlobal(QPoint(p->x, p->y));
    p->x = g.x();
    p->y = g.y();
}

void CWnd::ClientToScreen(LPRECT r) const
{
    // Converts both corners, so the size is kept.
    POINT tl{r->left, r->top};
    POINT br{r->right, r->bottom};
    ClientToScreen(&tl);
    ClientToScreen(&br);
    *r = RECT{tl.x, tl.y, br.x, br.y};
}

void CWnd::ScreenToClient(LPPOINT p) const
{
    if (!m_pWidget)
        return;
    const QPoint l = m_pWidget->mapFromGlobal(QPoint(p->x, p->y));
    p->x = l.x();
    p->y = l.y();
}

void CWnd::ScreenToClient(LPRECT r) const
{
    POINT tl{r->left, r->top};
    POINT br{r->right, r->bottom};
    ScreenToClient(&tl);
    ScreenToClient(&br);
    *r = RECT{tl.x, tl.y, br.x, br.y};
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    for (UINT i = 0; i < nCount; ++i) {
        // Maps through screen coordinates; a null pwndTo leaves the points in screen coordinates.
        ClientToScreen(&lpPoint[i]);
        if (pwndTo)
            pwndTo->ScreenToClient(&lpPoint[i]);
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    // Treats the RECT as its two corner POINTs, top-left then bottom-right.
    MapWindowPoints(pwndTo, reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (!m_pWidget)
        return;
    CRect me;
    GetWindowRect(me);
    CRect area;
    // Centres over pAlternateOwner, else the owner of a top-level window or the parent of a child.
    CWnd* around = pAlternateOwner ? pAlternateOwner : (m_pWidget->isWindow() ? GetOwner() : GetParent());
    // A top-level window is centred over its owner only while the owner is visible; otherwise, or
    // without such a window, it is centred in the services' work area. For a 1920 by 1040 work
    // area and a 400 by 300 window, that is 760,370.
    if (around && around->m_pWidget && (!m_pWidget->isWindow() || around->IsWindowVisible())) {
        around->GetWindowRect(area);
    } else {
        const RECT work = mfc::GetServices().WorkArea();
        area = work;
    }
    int x = area.left + (area.Width() - me.Width()) / 2;
    int y = area.top + (area.Height() - me.Height()) / 2;
    // A child's position is converted to its parent's client coordinates before moving.
    if (!m_pWidget->isWindow() && GetParent()) {
        POINT p{x, y};
        GetParent()->ScreenToClient(&p);
        x = p.x;
        y = p.y;
    }
    // Only the position changes: no resize, no restacking, no activation.
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::IsIconic() const { return m_pWidget && m_pWidget->isMinimized(); }
BOOL CWnd::IsZoomed() const { return m_pWidget && WndZoom::IsZoomed(m_pWidget); }

// ---- state -----------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow)
{
    QWidget* w = m_pWidget;
    if (!w)
        return FALSE;
    // The previous state comes from isHidden, so it is the window's own shown state rather than
    // whether it is actually on screen through its parents.
    const BOOL wasVisible = !w->isHidden();
    // Only top-level windows are deferred by ScreenHold; the previous state is still returned.
    if (w->isWindow() && ScreenHold::Defer(this, nCmdShow))
        return wasVisible;   // out of sight until the screen is unlocked
    switch (nCmdShow) {
    case SW_HIDE:
        w->hide();
        WndActivation::Allow(w);
        break;
    case SW_SHOWMAXIMIZED: WndZoom::Maximise(w); break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE: WndZoom::Minimise(w); break;
    case SW_RESTORE: WndZoom::Restore(w); break;
    // Every other command, for example SW_SHOW or SW_SHOWNORMAL, only shows a child. A top-level
    // window is shown without activation for SW_SHOWNA and SW_SHOWNOACTIVATE, and is shown and
    // activated otherwise.
    default:
        if (!w->isWindow()) {
            w->show();
        } else if (nCmdShow == SW_SHOWNA || nCmdShow == SW_SHOWNOACTIVATE) {
            WndActivation::ShowInactive(w);
        } else {
            w->show();
            WndActivation::Allow(w);
            w->activateWindow();
        }
        break;
    }
    return wasVisible;
}

BOOL CWnd::IsWindowVisible() const { return m_pWidget && m_pWidget->isVisible(); }

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    QWidget* w = m_pWidget;
    if (!w)
        return FALSE;
    // TRUE when the widget was disabled by itself or through an ancestor; isEnabledTo its parent
    // looks at the widget's own state only.
    const BOOL wasDisabled = !w->isEnabledTo(w->parentWidget() ? w->parentWidget() : w) || !w->isEnabled();
    w->setEnabled(bEnable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    // WA_ForceDisabled is set only by disabling this widget itself, so a child inside a disabled
    // window still counts as enabled, as WS_DISABLED does.
    return m_pWidget && !m_pWidget->testAttribute(Qt::WA_ForceDisabled);
}

void CWnd::SetWidgetText(const CString& text)
{
    // Only top-level windows show a title; the text of other windows is kept elsewhere.
    if (m_pWidget && m_pWidget->isWindow())
        m_pWidget->setWindowTitle(ToQ(text));
}

CString CWnd::GetWidgetText() const { return m_strWindowText; }

void CWnd::SetWindowText(LPCTSTR lpszString)
{
    if (!m_hWnd)
        return;
    // Goes through WM_SETTEXT so the window procedure sees and stores the text; a null string is
    // sent as empty.
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString ? lpszString : ""));
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    if (!lpszStringBuf || nMaxCount <= 0)
        return 0;
    // The buffer is emptied first, so a send that writes nothing leaves an empty string; the
    // result is WM_GETTEXT's return.
    lpszStringBuf[0] = 0;
    if (!m_hWnd)
        return 0;
    return static_cast<int>(
        const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(CString& rString) const
{
    // This form and GetWindowTextLength read the stored text directly and send no message.
    rString = m_hWnd ? GetWidgetText() : CString();
}

int CWnd::GetWindowTextLength() const { return m_hWnd ? GetWidgetText().GetLength() : 0; }

DWORD CWnd::GetStyle() const
{
    // WS_VISIBLE and WS_DISABLED are never kept in m_dwStyle; they are derived from the widget
    // each time.
    DWORD style = m_dwStyle;
    if (m_pWidget) {
        if (!m_pWidget->isHidden())
            style |= WS_VISIBLE;
        if (m_pWidget->testAttribute(Qt::WA_ForceDisabled))
            style |= WS_DISABLED;
    }
    return style;
}

DWORD CWnd::GetExStyle() const { return m_dwExStyle; }

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    if (!m_hWnd)
        return FALSE;
    // Changes are measured against the derived style. Requests that change nothing return FALSE,
    // and the derived bits are applied to the widget rather than stored. OnStyleChanged receives
    // the full old and new styles, derived bits included.
    const DWORD old = GetStyle();
    const DWORD now = (old & ~dwRemove) | dwAdd;
    if (now == old)
        return FALSE;
    m_dwStyle = now & ~(WS_VISIBLE | WS_DISABLED);
    if ((old ^ now) & WS_DISABLED)
        m_pWidget->setEnabled(!(now & WS_DISABLED));
    if ((old ^ now) & WS_VISIBLE)
        m_pWidget->setVisible(now & WS_VISIBLE);
    OnStyleChanged(old, now);
    if (nFlags & SWP_FRAMECHANGED)
        m_pWidget->update();
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    if (!m_hWnd)
        return FALSE;
    // Only the stored bits change here; nothing is applied to the widget. The result is whether
    // any bit changed.
    const DWORD old = m_dwExStyle;
    m_dwExStyle = (old & ~dwRemove) | dwAdd;
    return old != m_dwExStyle;
}

void CWnd::OnStyleChanged(DWORD, DWORD)
{
    if (m_pWidget)
        m_pWidget->update();
}

void CWnd::Invalidate(BOOL)
{
    if (!m_pWidget)
        return;
    // Invalidates the whole window; the erase flag is not used.
    RetainedDrawing::Clear(CPaintDC::PaintTarget(this));   // GetDC drawing goes with the repaint
    m_pWidget->update();
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL)
{
    if (!m_pWidget)
        return;
    if (lpRect) {
        // The rectangle is in client coordinates; only retained drawing inside it is cleared.
        const QRect r = ToQRect(*lpRect);
        RetainedDrawing::Clear(CPaintDC::PaintTarget(this), &r);
        m_pWidget->update(r);
    } else {
        RetainedDrawing::Clear(CPaintDC::PaintTarget(this));
        m_pWidget->update();
    }
}

void CWnd::UpdateWindow()
{
    // Paints at once, unlike update(), which is queued, and only when the widget is visible.
    if (m_pWidget && m_pWidget->isVisible())
        m_pWidget->repaint();
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, void*, UINT flags)
{
    if (!m_pWidget)
        return FALSE;
    // Any of the invalidate, erase or frame flags invalidates the rectangle, or the whole window
    // when it is null; the region and other flags are not used.
    if (flags & (RDW_INVALIDATE | RDW_ERASE | RDW_FRAME))
        InvalidateRect(lpRectUpdate, TRUE);
    if ((flags & RDW_UPDATENOW) && m_pWidget->isVisible())
        m_pWidget->repaint();
    return TRUE;
}

BOOL CWnd::SetRedraw(BOOL bRedraw)
{
    m_bRedraw = bRedraw != FALSE;
    // Turns painting of the widget off or on, and remembers the setting in m_bRedraw.
    if (m_pWidget)
        m_pWidget->setUpdatesEnabled(m_bRedraw);
    return TRUE;
}

CWnd* CWnd::SetFocus()
{
    // The previous focus is the CWnd of Qt's focus widget, or null when that widget has no CWnd.
    CWnd* old = GetFocus();
    if (m_pWidget) {
        // WndActivation::Allow is called on the top-level window before focus is set.
        WndActivation::Allow(m_pWidget->window());
        m_pWidget->setFocus(Qt::OtherFocusReason);
    }
    return old;
}

CWnd* CWnd::GetFocus()
{
    QWidget* w = QApplication::focusWidget();
    return w ? FromQWidget(w) : nullptr;
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = GetCapture();
    // Returns the CWnd of the previous mouse grabber, or null.
    if (m_pWidget)
        m_pWidget->grabMouse();
    return old;
}

CWnd* CWnd::GetCapture()
{
    QWidget* w = QWidget::mouseGrabber();
    return w ? FromQWidget(w) : nullptr;
}

void CWnd::BringWindowToTop()
{
    if (m_pWidget)
        m_pWidget->raise();
}

// Raises and activates the top-level window that holds this one, not necessarily this widget.
BOOL CWnd::SetForegroundWindow()
{
    if (!m_pWidget)
        return FALSE;
    WndActivation::Allow(m_pWidget->window());
    m_pWidget->window()->raise();
    m_pWidget->window()->activateWindow();
    return TRUE;
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* old = GetActiveWindow();
    if (m_pWidget) {
        WndActivation::Allow(m_pWidget->window());
        // Activates without raising, unlike SetForegroundWindow.
        m_pWidget->window()->activateWindow();
    }
    return old;
}

CWnd* CWnd::GetActiveWindow()
{
    QWidget* w = QApplication::activeWindow();
    return w ? FromQWidget(w) : nullptr;
}

// ---- relations -------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    if (!m_pWidget)
        return nullptr;
    // A top-level window's parent is its owner; a child's is the CWnd of its Qt parent. GetOwner
    // calls back here only for children, so the two cannot loop.
    if (m_pWidget->isWindow())
        return GetOwner();
    return FromQWidget(m_pWidget->parentWidget());
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    CWnd* old = GetParent();
    QWidget* w = m_pWidget;
    if (!w)
        return nullptr;
    // Qt hides a widget whose parent changes, so visibility and position are saved first and
    // restored after.
    const bool visible = !w->isHidden();
    const QPoint pos = w->pos();
    if (pWndNewParent && pWndNewParent->m_pWidget) {
        // A top-level window without WS_CHILD keeps its window flags and stays a separate window;
        // anything else becomes a plain child. A null parent makes it a top-level window.
        w->setParent(pWndNewParent->m_pWidget, w->isWindow() && !(m_dwStyle & WS_CHILD) ? w->windowFlags() : Qt::Widget);
    } else {
        w->setParent(nullptr, Qt::Window);
    }
    w->move(pos);
    if (visible)
        w->show();
    return old;
}

CWnd* CWnd::GetOwner() const
{
    // The owner is stored as a handle, so once the owner is destroyed it is simply not found.
    // Without one, a child's owner is its parent and a top-level window has none.
    if (m_hWndOwner)
        return FromHandle(m_hWndOwner);
    return (m_pWidget && !m_pWidget->isWindow()) ? GetParent() : nullptr;
}

void CWnd::SetOwner(CWnd* pOwnerWnd) { m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr; }

CWnd* CWnd::GetTopLevelParent() const
{
    if (!m_pWidget)
        return nullptr;
    // May be this window itself when it is top-level.
    return FromQWidget(m_pWidget->window());
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    if (!m_pWidget)
        return nullptr;
    switch (nCmd) {
    case GW_CHILD: return FindChildWindow(m_pWidget, [](CWnd*) { return true; });
    case GW_OWNER: return m_hWndOwner ? FromHandle(m_hWndOwner) : nullptr;
    case GW_HWNDFIRST:
    case GW_HWNDLAST:
    case GW_HWNDNEXT:
    case GW_HWNDPREV: {
        CWnd* parent = GetParent();
        // Sibling queries apply only to children; a top-level window gets null.
        if (!parent || m_pWidget->isWindow())
            return nullptr;
        if (nCmd == GW_HWNDFIRST)
            return FindChildWindow(parent->m_pWidget, [](CWnd*) { return true; });
        if (nCmd == GW_HWNDNEXT) {   // a walk of the siblings stopping after this one
            bool seen = false;
            // seen turns true on this window, so the predicate accepts the first sibling after it;
            // the last sibling gives null.
            return FindChildWindow(parent->m_pWidget, [this, &seen](CWnd* c) {
                if (seen)
                    return true;
                seen = c == this;
                return false;
            });
        }
        auto siblings = ChildWindows(parent->m_pWidget);
        if (siblings.empty())
            return nullptr;
        if (nCmd == GW_HWNDLAST)
            return siblings.back();
        auto it = std::find(siblings.begin(), siblings.end(), this);
        if (it == siblings.end())
            return nullptr;
        // The sibling before this window, or null when it is the first or not among its siblings.
        return it == siblings.begin() ? nullptr : *--it;
    }
    default: return nullptr;
    }
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    if (!m_pWidget)
        return nullptr;
    return FindChildWindow(m_pWidget, [nID](CWnd* c) {
        // -1 also matches an ID stored as 0xFFFF, the 16-bit form of -1.
        return static_cast<int>(c->m_nID) == nID || (nID == -1 && c->m_nID == 0xFFFFu);
    });
}

int CWnd::GetDlgCtrlID() const { return static_cast<int>(m_nID); }

int CWnd::SetDlgCtrlID(int nID)
{
    // Returns the previous ID.
    const int old = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(nID);
    return old;
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* item = GetDlgItem(nID))
        item->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    CWnd* item = GetDlgItem(nID);
    if (!item) {
        // A missing item yields an empty buffer and 0.
        if (lpStr && nMaxCount > 0)
            lpStr[0] = 0;
        return 0;
    }
    return item->GetWindowText(lpStr, nMaxCount);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    // Emptied first, so a missing item gives an empty string and 0.
    rString.Empty();
    if (CWnd* item = GetDlgItem(nID))
        item->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    char buf[24];
    // Signed values reinterpret nValue as int, so 0xFFFFFFFF shows "-1". 24 bytes hold either
    // form.
    if (bSigned)
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(nValue));
    else
        std::snprintf(buf, sizeof buf, "%u", nValue);
    SetDlgItemText(nID, buf);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString text;
    GetDlgItemText(nID, text);
    // After trimming, the whole text must be one base-10 number. " 42 " gives 42; "42px" and empty
    // text give 0 with FALSE. Unsigned mode rejects negatives; in signed mode "-5" returns the
    // bits of -5 as UINT.
    text.Trim();
    const char* s = text.GetString();
    char* end = nullptr;
    const long long v = std::strtoll(s, &end, 10);
    const bool ok = end != s && *end == 0 && (bSigned || v >= 0);
    if (lpTrans)
        *lpTrans = ok;
    return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { SendDlgItemMessage(nIDButton, BM_SETCHECK, nCheck, 0); }

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(SendDlgItemMessage(nIDButton, BM_GETCHECK, 0, 0));
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    // Every ID in the inclusive range receives a message: checked for nIDCheckButton, unchecked
    // for the rest.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        SendDlgItemMessage(id, BM_SETCHECK, id == nIDCheckButton ? BST_CHECKED : BST_UNCHECKED, 0);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton)
{
    // The first checked ID in the range, or 0 when none is checked.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (IsDlgButtonChecked(id) == BST_CHECKED)
            return id;
    }
    return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    if (!m_pWidget)
        return nullptr;
    std::vector<CWnd*> items;
    // Only visible, enabled children with WS_TABSTOP take part.
    for (CWnd* c : ChildWindows(m_pWidget)) {
        if ((c->GetStyle() & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled())
            items.push_back(c);
    }
    if (items.empty())
        return nullptr;
    // The walk wraps: with items A, B, C, next from C is A and previous from A is C. A control not
    // among them gives the first item, or the last when going back.
    auto it = std::find(items.begin(), items.end(), pWndCtl);
    if (it == items.end())
        return bPrevious ? items.back() : items.front();
    if (bPrevious)
        return it == items.begin() ? items.back() : *--it;
    return ++it == items.end() ? items.front() : *it;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    // A window is not its own child.
    if (!m_pWidget || !pWnd || !pWnd->m_pWidget || pWnd == this)
        return FALSE;
    // Walks up from pWnd until a top-level widget, so a separate window inside this one's widget
    // tree does not count.
    for (QWidget* w = pWnd->m_pWidget; w && !w->isWindow(); w = w->parentWidget()) {
        if (w->parentWidget() == m_pWidget)
            return TRUE;
    }
    return FALSE;
}

// ---- control helpers ---------------------------------------------------------

void CWnd::NotifyParent(UINT code) const
{
    CWnd* parent = GetParent();
    // wParam carries the control ID in the low word and the code in the high word; lParam carries
    // the control's handle.
    if (parent && m_hWnd)
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(m_nID, code), reinterpret_cast<LPARAM>(m_hWnd));
}

LRESULT CWnd::NotifyParent(NMHDR* header, UINT code) const
{
    CWnd* parent = GetParent();
    if (!parent || !m_hWnd)
        return 0;
    // Fills the caller's header with this control's handle, ID and code. The result is the
    // parent's reply, or 0 without a parent or handle.
    header->hwndFrom = m_hWnd;
    header->idFrom = m_nID;
    header->code = code;
    return parent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(header));
}

void CWnd::ApplyTabStop()
{
    // Widgets that take no focus are left alone. WS_TABSTOP gives focus by Tab and by click;
    // without it, focus comes by click only.
    if (m_pWidget && m_pWidget->focusPolicy() != Qt::NoFocus)
        m_pWidget->setFocusPolicy((m_dwStyle & WS_TABSTOP) ? Qt::StrongFocus : Qt::ClickFocus);
}
