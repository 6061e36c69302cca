#include "WndZoom.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace mfc_win {

namespace {

// A minimised window goes back to the state it had, maximised or not.
void Unminimise(QWidget* w)
{
    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
    w->show();
}

// The zoom state of one top-level window: a child object of its widget, made
// at its first maximise, so it goes with the widget.  It watches the widget
// (moves and resizes) and its native window (exposure, and the states that
// the window system reports).
class ZoomState : public QObject {
public:
    explicit ZoomState(QWidget* w) : QObject(w), m_widget(w) { w->installEventFilter(this); }

    static ZoomState* Of(const QWidget* w)
    {
        for (QObject* child : w->children())
            if (auto* state = dynamic_cast<ZoomState*>(child))
                return state;
        return nullptr;
    }

    static ZoomState& For(QWidget* w)
    {
        ZoomState* state = Of(w);
        return state ? *state : *new ZoomState(w);
    }

    bool Own() const { return m_own; }

    void Maximise()
    {
        {
            Busy busy(*this);
            m_widget->showMaximized();
        }
        if (m_window && m_window->isExposed())
            QMetaObject::invokeMethod(this, [this] { Check(); }, Qt::QueuedConnection);
        else
            m_awaitExpose = true;
    }

    void Restore()
    {
        Busy busy(*this);
        if (m_widget->isMinimized()) {
            Unminimise(m_widget);
            return;
        }
        const bool putBack = m_own;
        m_own = false;
        m_widget->showNormal();
        if (putBack)
            m_widget->setGeometry(m_normal);
    }

    void Minimise()
    {
        Busy busy(*this);
        m_widget->showMinimized();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == m_window) {
            if (e->type() == QEvent::Expose && m_awaitExpose && m_window->isExposed()) {
                m_awaitExpose = false;
                Check();
            } else if (e->type() == QEvent::WindowStateChange && m_busy == 0 && m_window->windowStates() != m_asked) {
                m_own = false;   // not the echo of the layer's request: the window system's word
            }
            return false;
        }
        switch (e->type()) {
        case QEvent::Show: Watch(); break;   // a new native window comes with a new show
        case QEvent::Move:
        case QEvent::Resize:
            if (m_busy == 0 && m_widget->geometry() != m_area)
                m_own = false;
            break;
        default: break;
        }
        return false;
    }

private:
    // The layer's own changes of state and geometry, which are not the window
    // system's; afterwards the state of the native window is the one asked for.
    struct Busy {
        explicit Busy(ZoomState& s) : state(s) { ++state.m_busy; }
        ~Busy()
        {
            state.Watch();
            if (state.m_window)
                state.m_asked = state.m_window->windowStates();
            --state.m_busy;
        }
        ZoomState& state;
    };

    void Watch()
    {
        QWindow* now = m_widget->windowHandle();
        if (now == m_window)
            return;
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = now;
        if (now)
            now->installEventFilter(this);
    }

    // The area a maximised window's client part covers.
    QRect WorkArea() const
    {
        QScreen* screen = m_widget->screen();
        if (!screen)
            return QRect();
        const QMargins frame = m_window ? m_window->frameMargins() : QMargins();
        return screen->availableGeometry().marginsRemoved(frame);
    }

    // Once the window shows maximised: what no window manager did, the
    // layer does.
    void Check()
    {
        if (!m_widget->isMaximized())
            return;   // restored or minimised meanwhile
        const QRect area = WorkArea();
        if (!area.isValid() || m_widget->geometry() == area)
            return;
        Busy busy(*this);
        if (!m_own)
            m_normal = m_widget->geometry();
        m_own = true;
        m_area = area;
        m_widget->setGeometry(area);
    }

    QWidget* m_widget;
    QPointer<QWindow> m_window;    // the widget's native window, watched
    Qt::WindowStates m_asked;      // its state after the layer's last change
    int m_busy = 0;
    bool m_awaitExpose = false;    // maximised before it was exposed
    bool m_own = false;            // maximised by the layer
    QRect m_normal;                // where SW_RESTORE puts the window back
    QRect m_area;                  // what the layer gave it
};

} // namespace

void WndZoom::Maximise(QWidget* w)
{
    if (w->isWindow())
        ZoomState::For(w).Maximise();
    else
        w->showMaximized();
}

void WndZoom::Restore(QWidget* w)
{
    if (ZoomState* state = w->isWindow() ? ZoomState::Of(w) : nullptr)
        state->Restore();
    else if (w->isMinimized())
        Unminimise(w);
    else
        w->showNormal();
}

void WndZoom::Minimise(QWidget* w)
{
    if (ZoomState* state = w->isWindow() ? ZoomState::Of(w) : nullptr)
        state->Minimise();
    else
        w->showMinimized();
}

bool WndZoom::IsZoomed(const QWidget* w)
{
    if (w->isMinimized())
        return false;
    if (w->isMaximized())
        return true;
    if (!w->isWindow())
        return false;
    const ZoomState* state = ZoomState::Of(w);
    return state && state->Own();
}

} // namespace mfc_win
