// Private: the record behind an icon handle (HICON).
#pragma once

#include <QIcon>
#include <QImage>

#include "GdiHandles.h"
#include "WinIcon.h"

struct HICON__ : GdiRecord {
    void* handle() override { return this; }
    QIcon icon;     // every size the icon has
    QImage image;   // the 32 x 32 picture DrawIcon paints
};

namespace gdi {
/// The icon of a handle, or null for a handle that is not a live icon.
inline HICON__* iconOf(HICON h) { return recordOf<HICON__>(h); }
}  // namespace gdi
