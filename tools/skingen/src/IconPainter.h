// IconPainter - the small motifs drawn into buttons, bands and logos.
//
// Each motif is designed on a 16 x 16 grid and scaled into the rectangle it
// is given; the painter must have antialiasing on.  `ink` is the line and
// glyph colour chosen by the caller (white on primary buttons, the scheme's
// dark colour on light ones); motifs with a colour of their own (the prompt
// icons, the scheme swatches, the gold emblem) ignore it.
#pragma once

#include "SkinManifest.h"

#include <QColor>
#include <QRectF>

class QPainter;

namespace skingen {

class IconPainter {
public:
    static void Draw(QPainter& p, Icon icon, const QRectF& rect, const QColor& ink);
};

}  // namespace skingen
