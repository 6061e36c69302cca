// SkinGenerator - renders the manifest and writes it out.
//
// RenderSkins() draws every skin picture: the "skin/{scheme}" entries once
// per scheme (blue, yellow), the common and logo entries once, in the blue
// colours.  RenderResources() draws the program's icon and tree images.
// Each picture's backdrop is rendered first (the table lists backdrops
// before the pictures cut from them) and reused from the same folder.
//
// Write() stores each picture under root/<path>: ".bmp" as a 24-bit
// uncompressed BMP, ".ico" as an icon, ".png" as PNG; folders are created.
// It returns the number of files written and appends one line per failure.
//
// Needs a QGuiApplication (fonts); GUI thread only.
#pragma once

#include "SkinManifest.h"

#include <QImage>
#include <QStringList>
#include <vector>

namespace skingen {

struct Picture {
    QString path;            // relative, "/" separated, UTF-8 file names
    QImage image;
    const SkinEntry* entry;  // the manifest row it was drawn from
};

class SkinGenerator {
public:
    static std::vector<Picture> RenderSkins();
    static std::vector<Picture> RenderResources();
    static int Write(const std::vector<Picture>& pictures, const QString& root, QStringList* errors);
};

}  // namespace skingen
