// A pen for lines, frames of Rectangle and Ellipse: style (PS_SOLID,
// PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL), width in pixels
// (0 and 1 both draw one pixel) and colour.
#pragma once

#include <QPen>

#include "CGdiObject.h"

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    bool CreatePen(int style, int width, COLORREF color);
    operator HPEN() const;

    /// Qt pen of a handle: Qt::NoPen for null and PS_NULL pens.
    static QPen QPenOf(HPEN h);
};
