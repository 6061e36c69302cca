#include "WndActivation.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace mfc_win {

namespace {

class ActivationFilter;

// The guard of one window: a child object of its widget, so it goes with
// the widget.  It remembers the window to hand the activation back to.
class ActivationGuard : public QObject {
public:
    ActivationGuard(QWidget* w, QWidget* back);
    ~ActivationGuard() override;

    static ActivationGuard* Of(const QWidget* w)
    {
        if (!w)
            return nullptr;
        for (QObject* child : w->children())
            if (auto* guard = dynamic_cast<ActivationGuard*>(child))
                return guard;
        return nullptr;
    }

    QPointer<QWidget> back;
};

// Watches the application's events while some window is guarded: the
// activation of a guarded window, a press in one, and the deactivation
// that Qt still sends to the window the activation went back to.
class ActivationFilter : public QObject {
public:
    static ActivationFilter& Instance()
    {
        static ActivationFilter* filter = new ActivationFilter;   // lives as long as the program
        return *filter;
    }

    void Add()
    {
        if (m_guards++ == 0 && qApp)
            qApp->installEventFilter(this);
    }
    void Remove()
    {
        if (m_guards > 0 && --m_guards == 0 && qApp)
            qApp->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (obj->isWidgetType()) {
                QWidget* top = static_cast<QWidget*>(obj)->window();
                if (ActivationGuard* guard = ActivationGuard::Of(top)) {
                    delete guard;   // the user chose the window
                    top->activateWindow();
                }
            }
            break;
        case QEvent::WindowActivate:
            if (obj->isWidgetType())
                return Refuse(static_cast<QWidget*>(obj));
            break;
        case QEvent::WindowDeactivate:
            // Qt goes on with the activation that was refused and tells the
            // window that has the activation again that it lost it.
            if (obj == m_handedBack && obj == QApplication::activeWindow()) {
                m_handedBack = nullptr;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool Refuse(QWidget* w)
    {
        ActivationGuard* guard = ActivationGuard::Of(w);
        if (!guard)
            return false;
        QWidget* back = guard->back;
        if (!back || back == w || !back->isVisible()) {
            delete guard;   // nobody to give it back to: it keeps it
            return false;
        }
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        // At once, so the focus widget of the window the user is in keeps
        // its focus throughout (no focus-out, no focus-in).
        m_handedBack = back;
        QApplication::setActiveWindow(back);
#endif
        if (QWindow* handle = back->windowHandle())
            handle->requestActivate();   // and the window system's focus
        return true;
    }

    int m_guards = 0;
    QPointer<QWidget> m_handedBack;
};

ActivationGuard::ActivationGuard(QWidget* w, QWidget* previous) : QObject(w), back(previous)
{
    ActivationFilter::Instance().Add();
}

ActivationGuard::~ActivationGuard()
{
    ActivationFilter::Instance().Remove();
}

} // namespace

void WndActivation::ShowInactive(QWidget* w)
{
    QWidget* active = QApplication::activeWindow();
    if (active != w && !w->isVisible()) {
        delete ActivationGuard::Of(w);
        new ActivationGuard(w, active);
    }
    const bool hadAttribute = w->testAttribute(Qt::WA_ShowWithoutActivating);
    w->setAttribute(Qt::WA_ShowWithoutActivating, true);
    QWindow* handle = w->windowHandle();
    const QVariant hadProperty = handle ? handle->property("_q_showWithoutActivating") : QVariant();
    if (handle)
        handle->setProperty("_q_showWithoutActivating", true);
    w->show();
    if (handle)
        handle->setProperty("_q_showWithoutActivating", hadProperty);
    else if (QWindow* made = w->windowHandle())
        made->setProperty("_q_showWithoutActivating", QVariant());
    w->setAttribute(Qt::WA_ShowWithoutActivating, hadAttribute);
}

void WndActivation::Allow(QWidget* w)
{
    delete ActivationGuard::Of(w);
}

void WndActivation::HandBackTo(QWidget* w, QWidget* back)
{
    if (ActivationGuard* guard = ActivationGuard::Of(w); guard && back && back != w)
        guard->back = back;
}

bool WndActivation::IsGuarded(const QWidget* w)
{
    return ActivationGuard::Of(w) != nullptr;
}

} // namespace mfc_win
