// A rectangle in pixels: left and top inside, right and bottom just outside
// (width = right - left), as the window geometry calls give it.  Qt-free,
// header only.
#pragma once

#include <algorithm>

#include "CPoint.h"
#include "CSize.h"
#include "WinTypes.h"

class CRect : public RECT {
public:
    CRect() : RECT{0, 0, 0, 0} {}
    CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
    CRect(const RECT& r) : RECT(r) {}
    // r must point to a RECT; its four sides are copied at once.
    CRect(LPCRECT r) : RECT(*r) {}
    // A corner plus a size: point (10,20) with size 30x40 gives right 40 and bottom 60.
    CRect(POINT p, SIZE s) : RECT{p.x, p.y, p.x + s.cx, p.y + s.cy} {}
    CRect(POINT tl, POINT br) : RECT{tl.x, tl.y, br.x, br.y} {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division truncates toward zero: left 0, right 5 gives x 2, and left -5, right 0
    // gives x -2.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // True when the width or height is zero or negative, so an inverted rectangle counts as empty;
    // IsRectNull instead needs all four sides to be zero.
    bool IsRectEmpty() const { return right <= left || bottom <= top; }
    bool IsRectNull() const { return left == 0 && top == 0 && right == 0 && bottom == 0; }
    // Half-open: (0,0,10,10) holds (9,9) but not (10,5), since the right and bottom edges lie
    // outside.
    bool PtInRect(POINT p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }

    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { SetRect(0, 0, 0, 0); }
    void CopyRect(LPCRECT r) { *static_cast<RECT*>(this) = *r; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(POINT p) { OffsetRect(p.x, p.y); }
    // Width() is read before left moves, so the size is kept.
    void MoveToX(int x) { right = x + Width(); left = x; }
    void MoveToY(int y) { bottom = y + Height(); top = y; }
    void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
    // Each side moves by its amount, so (0,0,10,10) inflated by 2,3 becomes (-2,-3,12,13).
    void InflateRect(int dx, int dy) { left -= dx; top -= dy; right += dx; bottom += dy; }
    void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
    void DeflateRect(int dx, int dy) { InflateRect(-dx, -dy); }
    void DeflateRect(int l, int t, int r, int b) { InflateRect(-l, -t, -r, -b); }
    void NormalizeRect()
    {
        if (left > right) std::swap(left, right);
        if (top > bottom) std::swap(top, bottom);
    }
    bool IntersectRect(LPCRECT a, LPCRECT b)
    {
        // The overlap of a and b: (0,0,10,10) and (5,5,20,20) give (5,5,10,10); disjoint inputs
        // come out inverted, which the empty test turns into all zeros and false.
        SetRect(std::max(a->left, b->left), std::max(a->top, b->top),
                std::min(a->right, b->right), std::min(a->bottom, b->bottom));
        if (IsRectEmpty()) { SetRectEmpty(); return false; }
        return true;
    }
    bool UnionRect(LPCRECT a, LPCRECT b)
    {
        const CRect ra(a), rb(b);
        // An empty input is ignored: the result is the other rectangle, and the return says
        // whether that one is non-empty.
        if (ra.IsRectEmpty()) { *this = rb; return !IsRectEmpty(); }
        if (rb.IsRectEmpty()) { *this = ra; return true; }
        // The bounding box of both, gap included: (0,0,5,5) and (10,10,20,20) give (0,0,20,20).
        SetRect(std::min(a->left, b->left), std::min(a->top, b->top),
                std::max(a->right, b->right), std::max(a->bottom, b->bottom));
        return true;
    }

    bool operator==(const RECT& o) const
    {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
    bool operator!=(const RECT& o) const { return !(*this == o); }
    CRect& operator=(const RECT& o) { CopyRect(&o); return *this; }
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
