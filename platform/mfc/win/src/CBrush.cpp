/*
 * Brush handles are HBRUSH__ records of a solid, pattern or hollow kind. The static readers turn
 * any handle into a QBrush, a colour or a hollow test, and treat a null or unknown handle as
 * hollow.
 */
#include "CBrush.h"

#include "CBitmap.h"
#include "GdiHandles.h"

bool CBrush::CreateSolidBrush(COLORREF color)
{
    auto* h = new HBRUSH__;
    // The top byte is dropped, so 0xFF112233 is stored as 0x112233.
    h->color = color & 0xFFFFFF;
    TakeRecord(h);
    return true;
}

bool CBrush::CreatePatternBrush(CBitmap* bitmap)
{
    if (!bitmap || bitmap->image().isNull())
        return false;
    auto* h = new HBRUSH__;
    h->kind = HBRUSH__::Pattern;
    // The image is deep-copied, so later changes to the bitmap do not alter the brush.
    h->pattern = bitmap->image().copy();
    TakeRecord(h);
    return true;
}

CBrush::operator HBRUSH() const
{
    return dynamic_cast<HBRUSH__*>(record());
}

QBrush CBrush::QBrushOf(HBRUSH handle)
{
    HBRUSH__* h = gdi::recordOf<HBRUSH__>(handle);
    if (!h || h->kind == HBRUSH__::Hollow)
        return Qt::NoBrush;
    if (h->kind == HBRUSH__::Pattern)
        return QBrush(h->pattern);
    return QBrush(gdi::toQColor(h->color));
}

bool CBrush::IsHollow(HBRUSH handle)
{
    HBRUSH__* h = gdi::recordOf<HBRUSH__>(handle);
    return !h || h->kind == HBRUSH__::Hollow;
}

COLORREF CBrush::ColorOf(HBRUSH handle)
{
    HBRUSH__* h = gdi::recordOf<HBRUSH__>(handle);
    return h && h->kind == HBRUSH__::Solid ? h->color : CLR_NONE;
}
