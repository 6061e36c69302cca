// SkinPalette - the colours of one scheme.
//
// Blue: deep blue to light blue, the page background 123,194,250 and the
// title colour 4,113,180 of the program.  Yellow: amber and gold, the page
// background 252,219,168 and the title colour 234,85,3.  The program draws
// these colours itself too; the pictures use the same ones so that the
// pictures and the program's own painting meet without seams.
#pragma once

#include <QColor>
#include <QString>

namespace skingen {

struct SkinPalette {
    QColor deep;    // darkest tone (borders of primary buttons, header top)
    QColor mid;     // main tone (primary buttons, accents)
    QColor light;   // page background of the business pages
    QColor pale;    // very light tint (bands, panels)
    QColor line;    // band and panel borders
    QColor accent;  // title text colour of the pages
    QColor ink;     // dark text and icon colour on light tints

    // "yellow" gives the yellow scheme; anything else the blue one.
    static SkinPalette ForScheme(const QString& scheme);
};

// a + (b - a) * t per channel.
QColor Mix(const QColor& a, const QColor& b, double t);

}  // namespace skingen
