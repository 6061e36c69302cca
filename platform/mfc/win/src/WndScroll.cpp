// CWnd: the window's own scroll bars (WndScrollBar) and ScrollWindow.
#include "WndScrollBar.h"

#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Any nBar other than SB_HORZ maps to vertical, including SB_CTL and SB_BOTH, so callers such as
// BarOf must accept only SB_HORZ and SB_VERT before using it.
Qt::Orientation OrientationOf(int nBar) { return nBar == SB_HORZ ? Qt::Horizontal : Qt::Vertical; }

// Gives the thickness of a bar in pixels from the widget's style, or from the application style
// when there is no widget; the same value serves both orientations.
int Extent(const QWidget* w)
{
    return (w ? w->style() : QApplication::style())->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, w);
}

// Window bars belong to plain windows and dialogs; controls (lists,
// multi-line edits, combo boxes) scroll with Qt's own bars.
bool HasWindowBars(const QWidget* w)
{
    // Compares the exact meta-object, so only widgets whose class is QWidget or QDialog itself
    // qualify; any subclass of either gets no window bars and BarOf returns nullptr for it.
    return w && (w->metaObject() == &QWidget::staticMetaObject || w->metaObject() == &QDialog::staticMetaObject);
}

} // namespace

// ---- WndScrollBar -------------------------------------------------------------

WndScrollBar::WndScrollBar(QWidget* window, Qt::Orientation orientation, HWND owner)
    : QScrollBar(orientation, window), m_owner(owner)
{
    // The bar never takes keyboard focus from its window, and it starts empty and hidden until
    // Sync shows it. With tracking off, valueChanged is not emitted during a drag, but sliderMoved
    // still reports each thumb position.
    setObjectName(orientation == Qt::Vertical ? "mfcVScroll" : "mfcHScroll");
    setFocusPolicy(Qt::NoFocus);
    setTracking(false);
    setRange(0, 0);
    hide();
    // Through eventFilter, the window's resizes and layout requests put the bars back along its
    // edges.
    window->installEventFilter(this);
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int action) { OnAction(action); });
    // SB_THUMBTRACK carries the position in 16 bits of wParam, while info.nTrackPos keeps the full
    // value, which GetScrollInfo returns with SIF_TRACKPOS during the drag.
    connect(this, &QAbstractSlider::sliderMoved, this, [this](int pos) {
        info.nTrackPos = pos;
        Send(SB_THUMBTRACK, pos);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { OnReleased(); });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) { OnValueChanged(value); });
}

WndScrollBar* WndScrollBar::Of(const QWidget* window, Qt::Orientation orientation)
{
    // Takes the first direct child bar of the orientation; there is at most one, because BarOf
    // creates a bar only when this finds none.
    if (!window)
        return nullptr;
    for (QObject* child : window->children()) {
        auto* bar = dynamic_cast<WndScrollBar*>(child);
        if (bar && bar->orientation() == orientation)
            return bar;
    }
    return nullptr;
}

QSize WndScrollBar::Room(const QWidget* window)
{
    // isHidden reads the bar's own hidden state, so the room is right even before the window is
    // shown. For example, with an extent of 16 and both bars shown, the result is 16 by 16.
    const WndScrollBar* v = Of(window, Qt::Vertical);
    const WndScrollBar* h = Of(window, Qt::Horizontal);
    return QSize(v && !v->isHidden() ? Extent(window) : 0, h && !h->isHidden() ? Extent(window) : 0);
}

void WndScrollBar::PlaceAll(QWidget* window)
{
    WndScrollBar* v = Of(window, Qt::Vertical);
    WndScrollBar* h = Of(window, Qt::Horizontal);
    // The vertical bar runs down the right edge and the horizontal one along the bottom, each
    // shortened by e when the other is shown, so the corner stays empty. For a 300 by 200 window
    // with e 16, v is (284,0,16,184) and h is (0,184,284,16). std::max keeps sizes from going
    // negative in tiny windows.
    const int e = Extent(window);
    const bool vShown = v && !v->isHidden();
    const bool hShown = h && !h->isHidden();
    if (vShown) {
        v->setGeometry(window->width() - e, 0, e, std::max(window->height() - (hShown ? e : 0), 0));
        v->raise();
    }
    if (hShown) {
        h->setGeometry(0, window->height() - e, std::max(window->width() - (vShown ? e : 0), 0), e);
        h->raise();
    }
}

int WndScrollBar::Limit() const
{
    // The position may not go past nMax minus (nPage - 1), nor below nMin. For range 0..99 with
    // page 10 the limit is 90; with page 0 it is 99.
    const int limit = info.nMax - std::max(static_cast<int>(info.nPage) - 1, 0);
    return std::max(limit, info.nMin);
}

bool WndScrollBar::Sync()
{
    // While m_syncing is set, OnValueChanged ignores the valueChanged that setRange and setValue
    // emit, so mirroring info never reads as a user request.
    m_syncing = true;
    const int limit = Limit();
    setRange(info.nMin, limit);
    // Without a page size, the page step is a tenth of the span, at least 1. For range 0..50 it is
    // 5.
    setPageStep(info.nPage > 0 ? static_cast<int>(info.nPage) : std::max((limit - info.nMin) / 10, 1));
    setSingleStep(1);
    // Leaves the value alone while the user holds the thumb, so a handler that sets the position
    // mid-drag does not yank it.
    if (!isSliderDown())
        setValue(info.nPos);
    m_syncing = false;
    const bool canScroll = limit > info.nMin;
    // A bar with nothing to scroll is hidden unless disableNoScroll is set, in which case it stays
    // shown but disabled. Placing the bars again is needed only when visibility changed.
    setEnabled(canScroll || !disableNoScroll);
    const bool show = wanted && (canScroll || disableNoScroll);
    if (show == !isHidden())
        return false;
    setVisible(show);
    if (QWidget* w = parentWidget())
        PlaceAll(w);
    return true;
}

void WndScrollBar::Send(UINT code, int pos)
{
    // The send is synchronous, so the owner's handler has run, and may have destroyed the window,
    // by the time this returns.
    const UINT message = orientation() == Qt::Vertical ? WM_VSCROLL : WM_HSCROLL;
    ::SendMessage(m_owner, message, MAKEWPARAM(code, static_cast<WORD>(pos)), 0);
}

void WndScrollBar::OnAction(int action)
{
    // The handle is copied first and checked with IsWindow after each send, so nothing more is
    // sent or touched once the handler has destroyed the window.
    const HWND owner = m_owner;
    UINT code = SB_ENDSCROLL;
    switch (action) {
    case SliderSingleStepSub: code = SB_LINEUP; break;
    case SliderSingleStepAdd: code = SB_LINEDOWN; break;
    case SliderPageStepSub: code = SB_PAGEUP; break;
    case SliderPageStepAdd: code = SB_PAGEDOWN; break;
    case SliderToMinimum: code = SB_TOP; break;
    case SliderToMaximum: code = SB_BOTTOM; break;
    case SliderMove:
        // Only at the end of a drag (the bar does not track): the window
        // heard the thumb position in OnReleased and set the bar itself.
        setSliderPosition(info.nPos);
        return;
    default: return;
    }
    // The bar does not move by itself: the window's handler sets it.
    setSliderPosition(info.nPos);
    Send(code);
    if (!::IsWindow(owner))
        return;
    // During a press, auto-repeating arrow or page clicks send no SB_ENDSCROLL each; m_stepped
    // makes the release send one. Keyboard or other actions without a press end at once.
    if (m_pressed)
        m_stepped = true;
    else
        Send(SB_ENDSCROLL);
}

void WndScrollBar::OnReleased()
{
    const HWND owner = m_owner;
    // The thumb position sent is the full nTrackPos recorded by the last sliderMoved.
    Send(SB_THUMBPOSITION, info.nTrackPos);
    if (::IsWindow(owner))
        Send(SB_ENDSCROLL);
}

void WndScrollBar::OnValueChanged(int value)
{
    // Returns when Sync caused the change, or when the value already matches info.nPos, for
    // example after Sync set it.
    if (m_syncing || value == info.nPos)
        return;
    // Moved without an action ("scroll here" of the bar's menu): a thumb
    // position request, and the bar goes back to what the window sets.
    const HWND owner = m_owner;
    info.nTrackPos = value;
    Send(SB_THUMBPOSITION, value);
    if (!::IsWindow(owner))
        return;
    Send(SB_ENDSCROLL);
    // Sync returns the bar to info whatever the handler did, because a handler that ignores the
    // request would otherwise leave the bar showing Qt's value.
    if (::IsWindow(owner))
        Sync();
}

bool WndScrollBar::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Wheel: {
        // The wheel over a window's bar is the window's wheel.
        QWidget* w = parentWidget();
        if (!w)
            return true;
        auto* we = static_cast<QWheelEvent*>(e);
        // Re-targets the wheel to the window with the position mapped into the window's
        // coordinates; returning true keeps QScrollBar from scrolling by itself.
        QWheelEvent copy(w->mapFromGlobal(we->globalPosition()), we->globalPosition(), we->pixelDelta(), we->angleDelta(),
                         we->buttons(), we->modifiers(), we->phase(), we->inverted());
        QApplication::sendEvent(w, &copy);
        return true;
    }
    case QEvent::MouseButtonPress:
        m_pressed = true;
        m_stepped = false;
        break;
    case QEvent::MouseButtonRelease: {
        const HWND owner = m_owner;
        // The base handler runs first; it may emit sliderReleased and so OnReleased. A drag never
        // sets m_stepped, so it does not get a second SB_ENDSCROLL here.
        const bool result = QScrollBar::event(e);
        m_pressed = false;
        if (m_stepped && ::IsWindow(owner)) {
            m_stepped = false;
            Send(SB_ENDSCROLL);
        }
        return result;
    }
    default: break;
    }
    return QScrollBar::event(e);
}

bool WndScrollBar::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == parentWidget() && (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest))
        PlaceAll(parentWidget());
    // Returns false, so the window still receives the event.
    return false;
}

// ---- CWnd ---------------------------------------------------------------------

namespace {

WndScrollBar* BarOf(const CWnd* wnd, int nBar, bool create)
{
    QWidget* w = wnd->GetQWidget();
    // nullptr for widgets without window bars and for nBar values other than SB_HORZ and SB_VERT.
    // Getters pass create false so that a query never makes a bar. A created bar is a hidden,
    // empty Qt child of the widget.
    if (!HasWindowBars(w) || (nBar != SB_HORZ && nBar != SB_VERT))
        return nullptr;
    WndScrollBar* bar = WndScrollBar::Of(w, OrientationOf(nBar));
    if (!bar && create)
        bar = new WndScrollBar(w, OrientationOf(nBar), wnd->GetSafeHwnd());
    return bar;
}

// After a bar appeared or went: the client area changed size.
void ClientChanged(CWnd* wnd)
{
    QWidget* w = wnd->GetQWidget();
    if (!w)
        return;
    WndScrollBar::PlaceAll(w);
    // A size handler that sets ranges may show or hide a bar again; a few
    // rounds settle every sensible layout, more would be a handler that
    // toggles a bar for ever.
    static int depth = 0;
    if (depth >= 4)
        return;
    struct Depth {
        Depth() { ++depth; }
        ~Depth() { --depth; }
    } guard;
    CRect rc;
    wnd->GetClientRect(&rc);
    // The WM_SIZE size is GetClientRect's, which already leaves out the visible bars.
    const UINT kind = wnd->IsZoomed() ? SIZE_MAXIMIZED : wnd->IsIconic() ? SIZE_MINIMIZED : SIZE_RESTORED;
    wnd->SendMessage(WM_SIZE, kind, MAKELPARAM(rc.Width(), rc.Height()));
}

void UpdateStyleBits(DWORD& style, const QWidget* w)
{
    const WndScrollBar* v = WndScrollBar::Of(w, Qt::Vertical);
    const WndScrollBar* h = WndScrollBar::Of(w, Qt::Horizontal);
    // Rebuilds WS_VSCROLL and WS_HSCROLL from which bars are shown, so the style bits follow the
    // bars rather than what the window was created with.
    style &= ~static_cast<DWORD>(WS_VSCROLL | WS_HSCROLL);
    if (v && !v->isHidden())
        style |= WS_VSCROLL;
    if (h && !h->isHidden())
        style |= WS_HSCROLL;
}

} // namespace

BOOL CWnd::SetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, BOOL)
{
    // The redraw argument is not used; the Qt bar repaints itself.
    if (!lpScrollInfo || !m_hWnd)
        return FALSE;
    WndScrollBar* bar = BarOf(this, nBar, true);
    if (!bar)
        return FALSE;
    const SCROLLINFO& in = *lpScrollInfo;
    SCROLLINFO& info = bar->info;
    if (in.fMask & SIF_RANGE) {
        info.nMin = in.nMin;
        info.nMax = in.nMax;
    }
    if (in.fMask & SIF_PAGE)
        info.nPage = std::min<UINT>(in.nPage, static_cast<UINT>(std::max(info.nMax - info.nMin + 1, 0)));
    if (in.fMask & SIF_POS)
        info.nPos = in.nPos;
    // Clamps even without SIF_POS, so shrinking the range or growing the page pulls the position
    // in. With range 0..99, page 10 and position 95, the position becomes 90.
    info.nPos = std::clamp(info.nPos, info.nMin, bar->Limit());
    // Only range or page requests make the bar wanted; a position alone never shows it. Each such
    // call resets disableNoScroll from its own mask.
    if (in.fMask & (SIF_RANGE | SIF_PAGE)) {
        bar->wanted = true;
        bar->disableNoScroll = (in.fMask & SIF_DISABLENOSCROLL) != 0;
    }
    // The client area changed only when a bar appeared or went; then the style bits and a WM_SIZE
    // follow.
    if (bar->Sync()) {
        UpdateStyleBits(m_dwStyle, m_pWidget);
        ClientChanged(this);
    }
    return TRUE;
}

BOOL CWnd::GetScrollInfo(int nBar, LPSCROLLINFO lpScrollInfo, UINT nMask) const
{
    WndScrollBar* bar = BarOf(this, nBar, false);
    if (!lpScrollInfo || !bar)
        return FALSE;
    // A nonzero nMask overrides the structure's own fMask. FALSE means the window never had a bar
    // of that kind.
    const UINT mask = nMask ? nMask : lpScrollInfo->fMask;
    const SCROLLINFO& info = bar->info;
    if (mask & SIF_RANGE) {
        lpScrollInfo->nMin = info.nMin;
        lpScrollInfo->nMax = info.nMax;
    }
    if (mask & SIF_PAGE)
        lpScrollInfo->nPage = info.nPage;
    if (mask & SIF_POS)
        lpScrollInfo->nPos = info.nPos;
    // The thumb's drag position, or the settled position when no drag is under way.
    if (mask & SIF_TRACKPOS)
        lpScrollInfo->nTrackPos = bar->isSliderDown() ? info.nTrackPos : info.nPos;
    return TRUE;
}

int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw)
{
    WndScrollBar* bar = BarOf(this, nBar, true);
    if (!bar)
        return 0;
    // Goes through SetScrollInfo, so the stored position is clamped to the limit; the previous
    // position is returned. It may create the bar but does not show it.
    const int old = bar->info.nPos;
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_POS, 0, 0, 0, nPos, 0};
    SetScrollInfo(nBar, &si, bRedraw);
    return old;
}

int CWnd::GetScrollPos(int nBar) const
{
    const WndScrollBar* bar = BarOf(this, nBar, false);
    return bar ? bar->info.nPos : 0;
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    // The page is kept, and the position is clamped again to the new range.
    SCROLLINFO si{sizeof(SCROLLINFO), SIF_RANGE, nMinPos, nMaxPos, 0, 0, 0};
    SetScrollInfo(nBar, &si, bRedraw);
}

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    const WndScrollBar* bar = BarOf(this, nBar, false);
    // Both report 0 when the window has no such bar.
    if (lpMinPos)
        *lpMinPos = bar ? bar->info.nMin : 0;
    if (lpMaxPos)
        *lpMaxPos = bar ? bar->info.nMax : 0;
}

int CWnd::GetScrollLimit(int nBar) const
{
    const WndScrollBar* bar = BarOf(this, nBar, false);
    return bar ? bar->Limit() : 0;
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow)
{
    bool changed = false;
    for (int b : {SB_HORZ, SB_VERT}) {
        if (nBar != SB_BOTH && static_cast<int>(nBar) != b)
            continue;
        // Hiding never creates a bar; SB_BOTH handles both.
        WndScrollBar* bar = BarOf(this, b, bShow != FALSE);
        if (!bar)
            continue;
        bar->wanted = bShow != FALSE;
        // Shown on request even with nothing to scroll.
        const bool before = !bar->isHidden();
        // Sync may hide a wanted bar that has nothing to scroll; show() then forces it visible.
        // changed compares against the state before Sync, so a bar that was hidden and shown again
        // in the same call counts as unchanged.
        bar->Sync();
        if (bar->wanted && bar->isHidden())
            bar->show();
        changed |= before != !bar->isHidden();
    }
    if (changed) {
        UpdateStyleBits(m_dwStyle, m_pWidget);
        ClientChanged(this);
    }
}

void CWnd::ScrollWindow(int xAmount, int yAmount, LPCRECT lpRect, LPCRECT lpClipRect)
{
    QWidget* w = m_pWidget;
    if (!w)
        return;
    // The scrolled area is the client area without the window's bars, cut down by the clip
    // rectangle when one is given.
    const QSize room = WndScrollBar::Room(w);
    QRect area(0, 0, w->width() - room.width(), w->height() - room.height());
    if (lpClipRect)
        area &= QRect(lpClipRect->left, lpClipRect->top, lpClipRect->right - lpClipRect->left, lpClipRect->bottom - lpClipRect->top);
    if (lpRect) {
        // Only the drawing inside the rectangle moves; children stay.
        area &= QRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top);
        w->scroll(xAmount, yAmount, area);
        return;
    }
    // Here the area and clip rectangle play no part.
    w->scroll(xAmount, yAmount);   // moves the children too, the bars among them
    WndScrollBar::PlaceAll(w);
}

void CWnd::InitScrollBars()
{
    // A window made with WS_VSCROLL / WS_HSCROLL starts with that bar
    // shown, range 0 to 100.
    for (int b : {SB_HORZ, SB_VERT}) {
        // Only bars whose style bit is set are created. With range 0..100 and no page the limit is
        // 100, so Sync shows the bar.
        if (!(m_dwStyle & (b == SB_VERT ? WS_VSCROLL : WS_HSCROLL)))
            continue;
        if (WndScrollBar* bar = BarOf(this, b, true)) {
            bar->info.nMax = 100;
            bar->wanted = true;
            bar->Sync();
        }
    }
    if (m_pWidget)
        WndScrollBar::PlaceAll(m_pWidget);
}
