// SkinPainter - draws one picture of the manifest in one scheme's colours.
//
// Paint() returns an image of exactly the entry's size.  Skin pictures come
// back as QImage::Format_RGB32 (no alpha: written as 24-bit BMP); the
// program icon keeps its alpha channel.  `backdrop` is the part of the
// entry's backdrop picture that lies under it (null: white); it is the
// background of blended pictures and the matte of keyed ones.
//
// Captions are drawn with "WenQuanYi Micro Hei"; a QGuiApplication must
// exist.  Not thread-safe (QPainter text on the GUI thread only).
#pragma once

#include "SkinManifest.h"
#include "SkinPalette.h"

#include <QImage>

namespace skingen {

class SkinPainter {
public:
    explicit SkinPainter(const QString& scheme);

    QImage Paint(const SkinEntry& e, const QImage& backdrop) const;

    const SkinPalette& palette() const { return m_pal; }

private:
    QImage PaintBackground(const SkinEntry& e) const;
    QImage PaintButton(const SkinEntry& e, const QImage& base) const;
    QImage PaintOnBackdrop(const SkinEntry& e, const QImage& base) const;
    QImage PaintLogo(const SkinEntry& e, const QImage& base) const;
    QImage PaintWelcome(const SkinEntry& e) const;
    QImage PaintLogin(const SkinEntry& e) const;
    QImage PaintAppIcon(const SkinEntry& e) const;

    SkinPalette m_pal;
};

}  // namespace skingen
