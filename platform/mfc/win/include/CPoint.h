// A point in pixels (window messages and geometry).  Qt-free, header only.
#pragma once

#include "WinTypes.h"

// Derives from POINT, so a CPoint passes wherever a POINT or a POINT pointer is taken.
class CPoint : public POINT {
public:
    CPoint() : POINT{0, 0} {}
    CPoint(int x0, int y0) : POINT{x0, y0} {}
    // Not explicit, so any plain POINT converts where a CPoint is expected.
    CPoint(POINT p) : POINT(p) {}
    void Offset(int dx, int dy) { x += dx; y += dy; }
    void SetPoint(int x0, int y0) { x = x0; y = y0; }
    bool operator==(const POINT& o) const { return x == o.x && y == o.y; }
    bool operator!=(const POINT& o) const { return !(*this == o); }
    CPoint operator+(const POINT& o) const { return CPoint(x + o.x, y + o.y); }
    CPoint operator-(const POINT& o) const { return CPoint(x - o.x, y - o.y); }
    CPoint& operator+=(const POINT& o) { x += o.x; y += o.y; return *this; }
    CPoint& operator-=(const POINT& o) { x -= o.x; y -= o.y; return *this; }
    // Only on non-const objects, so a call taking LPPOINT can change this point in place.
    operator LPPOINT() { return this; }
};
