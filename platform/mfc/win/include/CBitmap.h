// A bitmap: a picture loaded from a file (LoadImage + Attach), a memory
// bitmap for a memory device context (CreateCompatibleBitmap) or a bitmap
// resource of the program (LoadBitmap, through the resolver that the
// resource reader installs).  Pixels are 32-bit RGB (QImage::Format_RGB32);
// a fresh compatible bitmap is black.
//
// A bitmap selected into a CDC is released from it when the bitmap is
// deleted, so a deleted bitmap is never painted on.
#pragma once

#include <functional>
#include <string>

#include <QImage>

#include "CGdiObject.h"

class CDC;

class CBitmap : public CGdiObject {
public:
    CBitmap() = default;

    /// Takes ownership of h (from LoadImage); false for null.
    bool Attach(HBITMAP h);
    HBITMAP Detach();
    bool CreateCompatibleBitmap(CDC* dc, int width, int height);
    bool CreateBitmap(int width, int height, unsigned planes, unsigned bitsPerPixel,
                      const void* bits);
    /// A bitmap resource by id: the file the resolver names, or without a
    /// resolver the BITMAP entry of the program's resource script
    /// (CResourceScript::Global); false when the id is unknown or the file
    /// cannot be read.
    bool LoadBitmap(unsigned resourceId);
    /// Reads a picture file (GBK path in the program's form).
    bool LoadFromFile(const char* path);
    /// Width and height (zero-filled record without a bitmap); false without one.
    bool GetBitmap(BITMAP* bm) const;
    int GetWidth() const;
    int GetHeight() const;

    operator HBITMAP() const;

    /// The pixels (an empty image without a bitmap).
    const QImage& image() const;
    /// Replaces the pixels; creates the bitmap when there is none.
    void SetImage(const QImage& image);

    static const QImage& ImageOf(HBITMAP h);
    /// Makes a free-standing handle from pixels (the caller owns it).
    static HBITMAP MakeHandle(const QImage& image);

    /// Maps a bitmap resource id to a picture file path (UTF-8 Linux path);
    /// an empty result means "unknown id".  nullptr: the resource script.
    using ResourceResolver = std::function<std::string(unsigned)>;
    static void SetResourceResolver(ResourceResolver resolver);
};
