/*
 * Turns a scheme name into its seven colours and blends two colours per channel. The palette
 * fields are filled in declaration order, so each list must keep the order deep, mid, light, pale,
 * line, accent, ink.
 */
#include "SkinPalette.h"

namespace skingen {

SkinPalette SkinPalette::ForScheme(const QString& scheme)
{
    if (scheme == QStringLiteral("yellow")) {
        return SkinPalette{
            QColor(160, 74, 8),     // deep amber
            QColor(226, 134, 28),   // gold
            QColor(252, 219, 168),  // page background
            QColor(255, 247, 234),
            QColor(236, 196, 140),
            QColor(234, 85, 3),     // title colour
            QColor(96, 52, 8),
        };
    }
    return SkinPalette{
        QColor(10, 79, 150),        // deep blue
        QColor(44, 127, 208),
        QColor(123, 194, 250),      // page background
        QColor(236, 245, 253),
        QColor(156, 198, 236),
        QColor(4, 113, 180),        // title colour
        QColor(24, 58, 98),
    };
}

QColor Mix(const QColor& a, const QColor& b, double t)
{
    // Rounds half up: mixing 0 and 255 at t 0.5 gives 127.5 + 0.5, which truncates to 128. Alpha
    // is not mixed, so the result is always opaque.
    auto ch = [t](int x, int y) { return int(x + (y - x) * t + 0.5); };
    return QColor(ch(a.red(), b.red()), ch(a.green(), b.green()), ch(a.blue(), b.blue()));
}

}  // namespace skingen
