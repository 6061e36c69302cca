#include "RetainedDrawing.h"

#include <QPainter>
#include <QWidget>

RetainedDrawing::RetainedDrawing(QWidget* widget) : QObject(widget) {}

RetainedDrawing* RetainedDrawing::Of(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    for (QObject* child : widget->children()) {
        if (auto* r = dynamic_cast<RetainedDrawing*>(child))
            return r;
    }
    return nullptr;
}

QImage* RetainedDrawing::Begin(QWidget* widget)
{
    if (!widget)
        return nullptr;
    RetainedDrawing* r = Of(widget);
    if (!r)
        r = new RetainedDrawing(widget);
    const QSize want = widget->size().expandedTo(r->m_image.size()).expandedTo(QSize(1, 1));
    if (r->m_drawing == 0 && r->m_image.size() != want) {
        // Grows with the widget; what was drawn stays where it was.
        QImage grown(want, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!r->m_image.isNull()) {
            QPainter p(&grown);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, r->m_image);
        }
        r->m_image = grown;
    }
    ++r->m_drawing;
    return &r->m_image;
}

void RetainedDrawing::End(QWidget* widget)
{
    RetainedDrawing* r = Of(widget);
    if (!r)
        return;
    if (r->m_drawing > 0)
        --r->m_drawing;
    // Drawn from a parent's paint handler: the widget is painted later in
    // that same pass (Qt paints a region's children after their parent), and
    // asking again would repaint the parent, and so on without end.
    for (const QWidget* p = widget->parentWidget(); p; p = p->parentWidget()) {
        if (p->testAttribute(Qt::WA_WState_InPaintEvent))
            return;
    }
    widget->update();
}

void RetainedDrawing::PaintOver(QWidget* widget)
{
    RetainedDrawing* r = Of(widget);
    if (!r || r->m_image.isNull() || !widget->testAttribute(Qt::WA_WState_InPaintEvent))
        return;
    QPainter p(widget);
    p.drawImage(0, 0, r->m_image);
}

void RetainedDrawing::Clear(QWidget* widget, const QRect* rect)
{
    RetainedDrawing* r = Of(widget);
    if (!r || r->m_image.isNull() || r->m_drawing > 0)
        return;
    if (!rect) {
        r->m_image.fill(Qt::transparent);
        return;
    }
    QPainter p(&r->m_image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(*rect, Qt::transparent);
}
