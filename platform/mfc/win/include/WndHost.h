// CWndHost<QBase> - the Qt widget of a window: a QBase (QWidget, QLineEdit,
// QPushButton, QTreeWidget ...) whose events first go to the owning CWnd as
// window messages (see CWnd.h).  The owner's default handling (DefWindowProc,
// Default) runs QBase's own event handling.
//
// Control classes make their widget in CreateQWidget:
//     QWidget* CMyCtrl::CreateQWidget(QWidget* parent, const CREATESTRUCT&)
//     { return new CWndHost<QTreeWidget>(parent); }
// A scroll-area widget (QAbstractScrollArea) gets its paint and mouse events
// on its viewport: forward them from an override of viewportEvent with
// HostViewportEvent, which dispatches them the same way and falls back on
// QBase::viewportEvent.
//
// The host outlives its owner harmlessly: when the owner object goes away
// first the host forgets it (events then go straight to Qt); when the widget
// is deleted first (a Qt parent deleted it) the owner's window is destroyed
// as if DestroyWindow had run.
//
// Threading: user-interface thread only.
#pragma once

#include <QWidget>

#include <functional>

class CWnd;
class QEvent;

class WndHostBase {
public:
    WndHostBase() = default;
    WndHostBase(const WndHostBase&) = delete;
    WndHostBase& operator=(const WndHostBase&) = delete;
    virtual ~WndHostBase() = default;

    CWnd* Owner() const { return m_owner; }
    void SetOwner(CWnd* owner) { m_owner = owner; }
    virtual QWidget* Widget() = 0;
    // QBase's own handling of an event.
    virtual bool DefaultEvent(QEvent* event) = 0;
    // Moves the focus to the next (or previous) widget of the tab chain.
    virtual bool FocusNext(bool next) = 0;
    // The widget kind the owner class asked for (CWnd::GetWidgetKind).
    const char* Kind() const { return m_kind; }
    void SetKind(const char* kind) { m_kind = kind ? kind : ""; }

    // The host of a widget, or nullptr when the widget is not a host.
    static WndHostBase* Of(const QWidget* widget);

protected:
    // Dispatches an event to the owner; false lets Qt handle it.
    bool Dispatch(QEvent* event);
    void Dying();

private:
    CWnd* m_owner = nullptr;
    const char* m_kind = "";
};

// Records a widget as the host it is, for WndHostBase::Of, from its
// construction to its destruction (a member of every CWndHost).
class WndHostMark {
public:
    WndHostMark(const QWidget* widget, WndHostBase* host);
    ~WndHostMark();
    WndHostMark(const WndHostMark&) = delete;
    WndHostMark& operator=(const WndHostMark&) = delete;

private:
    const QWidget* m_widget;
};

// Runs the owner's handling of an event delivered to some widget of the
// host (a viewport), with fallback as the default handling.
bool HostForeignEvent(WndHostBase* host, QEvent* event, const std::function<bool(QEvent*)>& fallback);

template <class QBase>
class CWndHost : public QBase, public WndHostBase {
public:
    using QBase::QBase;
    ~CWndHost() override { Dying(); }

    QWidget* Widget() override { return this; }
    bool DefaultEvent(QEvent* event) override { return QBase::event(event); }
    bool FocusNext(bool next) override { return QBase::focusNextPrevChild(next); }

protected:
    bool event(QEvent* event) override
    {
        if (Dispatch(event))
            return true;
        return QBase::event(event);
    }

private:
    // Constructed after the widget and gone before it is destroyed, as the
    // host part of the object is.
    WndHostMark m_mark{static_cast<const QWidget*>(this), static_cast<WndHostBase*>(this)};
};
