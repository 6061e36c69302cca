#include "ScrollPane.h"

#include "CWnd.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>


// The pane's scroll area: fits its child again whenever it changes size.
class ScrollPaneArea : public QScrollArea {
public:
    explicit ScrollPaneArea(QWidget* parent) : QScrollArea(parent) {}

    QSize natural;   // the child's size when it was put in

    // Lays the child out at the pane's size, but never smaller than its
    // natural size: where the pane is smaller, the child keeps that size
    // and the pane scrolls, so no control is squeezed over another.  A
    // child just put in is laid out even when its size stays (it has not
    // been laid out at any size yet).
    void Fit(bool newChild = false)
    {
        QWidget* w = widget();
        if (!w || m_fitting)
            return;
        m_fitting = true;
        const QSize before = w->size();
        w->setMinimumSize(natural);
        setWidgetResizable(true);   // the scroll area sizes the child again
        const bool pending = w->testAttribute(Qt::WA_PendingResizeEvent);   // hidden: not told yet
        if (pending || (newChild && w->size() == before)) {
            w->setAttribute(Qt::WA_PendingResizeEvent, false);
            QResizeEvent ev(w->size(), before);
            QCoreApplication::sendEvent(w, &ev);
        }
        m_fitting = false;
    }

protected:
    void resizeEvent(QResizeEvent* e) override
    {
        QScrollArea::resizeEvent(e);
        Fit();
    }

private:
    bool m_fitting = false;
};

ScrollPane::~ScrollPane()
{
    if (m_area) {
        if (QWidget* child = m_area->takeWidget()) {
            child->hide();
            child->setParent(m_area->parentWidget());   // goes with its own window, not with the pane
        }
        delete m_area;
    }
}

void ScrollPane::SetChild(CWnd* child)
{
    QWidget* w = child ? child->GetQWidget() : nullptr;
    QWidget* parent = w ? w->parentWidget() : nullptr;
    if (!w || !parent)
        return;
    if (!m_area) {
        auto* area = new ScrollPaneArea(parent);
        area->setFrameStyle(QFrame::NoFrame);
        area->setLineWidth(0);
        area->setContentsMargins(0, 0, 0, 0);
        area->setWidgetResizable(true);
        area->setFocusPolicy(Qt::NoFocus);
        area->setAutoFillBackground(false);
        area->viewport()->setAutoFillBackground(false);
        area->setGeometry(w->geometry());
        m_area = area;
    }
    if (m_area->widget() == w)
        return;
    if (QWidget* old = m_area->takeWidget()) {
        old->hide();
        old->setParent(m_area->parentWidget());
    }
    auto* area = static_cast<ScrollPaneArea*>(m_area.data());
    const bool shown = !w->isHidden();
    area->natural = w->size();
    m_area->setWidget(w);
    w->setVisible(shown);
    m_area->horizontalScrollBar()->setValue(0);
    m_area->verticalScrollBar()->setValue(0);
    m_area->show();
    area->Fit(true);
}

void ScrollPane::Move(const CRect& rect)
{
    if (m_area)
        m_area->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
}

CRect ScrollPane::VisibleRect() const
{
    if (!m_area || !m_area->widget())
        return CRect();
    const QRect shown = m_area->viewport()->rect().translated(m_area->horizontalScrollBar()->value(),
                                                              m_area->verticalScrollBar()->value());
    const QRect r = shown.intersected(m_area->widget()->rect());
    return CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}

bool ScrollPane::Scrolls() const
{
    return m_area && (m_area->horizontalScrollBar()->isVisible() || m_area->verticalScrollBar()->isVisible());
}

void ScrollPane::ScrollTo(int x, int y)
{
    if (!m_area)
        return;
    m_area->horizontalScrollBar()->setValue(x);
    m_area->verticalScrollBar()->setValue(y);
}
