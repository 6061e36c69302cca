// Picture - a still of pixels for window tests outside the layer: what a
// window, a list's rows or a memory bitmap showed at one moment, read in the
// layer's terms (COLORREF, CRect) so the tests name no toolkit type.
//
//   Picture p = wndtest::Grab(&wnd);   // see WndTestInput.h
//   p.Width(), p.Height()              size in pixels (0 x 0 when null)
//   p.Pixel(x, y)                      RGB of a pixel, CLR_INVALID outside
//   p.Rect()                           CRect(0, 0, Width(), Height())
//   p.Save("a.png")                    a PNG file, for a person to look at
//   Picture::Of(bitmap)                a copy of a memory bitmap's pixels
//
// Pictures are values: copies share pixels until one is changed, and a
// picture keeps its pixels when the window or bitmap paints again.  The
// searches over pictures (Ink, InkNot, InkRows) are in WndTestPictures.h.
//
// Threading: the user-interface thread of the test.
#pragma once

#include "CBitmap.h"
#include "CRect.h"
#include "WinTypes.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <string>
#include <utility>

#ifndef CLR_INVALID
#define CLR_INVALID 0xFFFFFFFF
#endif

namespace wndtest {

class Picture {
public:
    Picture() = default;
    explicit Picture(QImage image) : m_image(std::move(image)) {}

    /// The bitmap's pixels as they are now (later drawing does not show).
    static Picture Of(const CBitmap& bitmap) { return Picture(bitmap.image().copy()); }

    bool IsNull() const { return m_image.isNull(); }
    int Width() const { return m_image.width(); }
    int Height() const { return m_image.height(); }
    CRect Rect() const { return CRect(0, 0, Width(), Height()); }
    bool Contains(int x, int y) const { return m_image.valid(x, y); }

    COLORREF Pixel(int x, int y) const
    {
        if (!m_image.valid(x, y))
            return CLR_INVALID;
        const QColor c = m_image.pixelColor(x, y);
        return RGB(c.red(), c.green(), c.blue());
    }

    bool Save(const std::string& path) const
    {
        return !m_image.isNull() && m_image.save(QString::fromStdString(path), "PNG");
    }

    /// The pixels themselves, for the layer's own helpers.
    const QImage& Image() const { return m_image; }

private:
    QImage m_image;
};

} // namespace wndtest
