/*
 * Stores a pen's style, width and colour in a GDI-style handle record, and turns such a handle
 * into a QPen when drawing.
 */
#include "CPen.h"

#include "GdiHandles.h"

bool CPen::CreatePen(int style, int width, COLORREF color)
{
    auto* h = new HPEN__;
    h->style = style;
    h->width = width;
    // The top byte of the COLORREF is dropped, so only the RGB part is kept.
    h->color = color & 0xFFFFFF;
    TakeRecord(h);
    return true;
}

CPen::operator HPEN() const
{
    return dynamic_cast<HPEN__*>(record());
}

QPen CPen::QPenOf(HPEN handle)
{
    HPEN__* h = gdi::recordOf<HPEN__>(handle);
    // Unknown handles and PS_NULL pens draw nothing.
    if (!h || h->style == PS_NULL)
        return Qt::NoPen;
    QPen pen(gdi::toQColor(h->color));
    // Widths 0 and 1 become Qt's cosmetic width 0, one device pixel under any transform; wider
    // pens keep their width.
    pen.setWidth(h->width <= 1 ? 0 : h->width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    switch (h->style) {
    case PS_DASH: pen.setStyle(Qt::DashLine); break;
    case PS_DOT: pen.setStyle(Qt::DotLine); break;
    case PS_DASHDOT: pen.setStyle(Qt::DashDotLine); break;
    case PS_DASHDOTDOT: pen.setStyle(Qt::DashDotDotLine); break;
    // Every other style, including any not listed, draws as a solid line.
    default: pen.setStyle(Qt::SolidLine); break;
    }
    return pen;
}
