// A brush: solid colour, hollow (paints nothing), or pattern (a bitmap
// tiled from the device origin).  The pattern is copied when the brush is
// made, so the bitmap may be deleted afterwards.
#pragma once

#include <QBrush>

#include "CGdiObject.h"

class CBitmap;

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    explicit CBrush(CBitmap* pattern) { CreatePatternBrush(pattern); }

    bool CreateSolidBrush(COLORREF color);
    /// False (and no brush) when the bitmap is null or empty.
    bool CreatePatternBrush(CBitmap* bitmap);
    /// A hollow brush.
    bool CreateHollowBrush() { return CreateStockObject(NULL_BRUSH); }

    operator HBRUSH() const;

    /// Qt brush of a handle: Qt::NoBrush for null and hollow brushes.
    static QBrush QBrushOf(HBRUSH h);
    static bool IsHollow(HBRUSH h);
    /// Colour of a solid brush (CLR_NONE for other kinds).
    static COLORREF ColorOf(HBRUSH h);
    QBrush qbrush() const { return QBrushOf(*this); }
};
