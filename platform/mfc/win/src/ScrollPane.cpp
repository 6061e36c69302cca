#include "ScrollPane.h"

#include "CWnd.h"

#include <QScrollArea>
#include <QScrollBar>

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
        m_area = new QScrollArea(parent);
        m_area->setFrameStyle(QFrame::NoFrame);
        m_area->setLineWidth(0);
        m_area->setContentsMargins(0, 0, 0, 0);
        m_area->setWidgetResizable(true);
        m_area->setFocusPolicy(Qt::NoFocus);
        m_area->setAutoFillBackground(false);
        m_area->viewport()->setAutoFillBackground(false);
        m_area->setGeometry(w->geometry());
    }
    if (m_area->widget() == w)
        return;
    if (QWidget* old = m_area->takeWidget()) {
        old->hide();
        old->setParent(m_area->parentWidget());
    }
    const bool shown = !w->isHidden();
    w->setMinimumSize(w->size());
    m_area->setWidget(w);
    w->setVisible(shown);
    m_area->horizontalScrollBar()->setValue(0);
    m_area->verticalScrollBar()->setValue(0);
    m_area->show();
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
