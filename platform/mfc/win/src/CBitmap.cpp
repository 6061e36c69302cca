/*
 * Bitmap handles are HBITMAP__ records around a QImage. Every loader and Create call makes or
 * reads an image, wraps it with MakeHandle and gives it to the CBitmap through TakeRecord. ImageOf
 * and image() read the image back through the gdi record look-up, and an unknown handle yields an
 * empty image. Resource ids go through a settable resolver, and fall back to the global resource
 * script.
 */
#include "CBitmap.h"

#include <mutex>

#include "CDC.h"
#include "CResourceScript.h"
#include "GdiHandles.h"
#include "PictureCache.h"

namespace {
// The resolver is a function-local static, so it exists on first use whatever the static
// initialisation order. It stays empty until SetResourceResolver runs.
CBitmap::ResourceResolver& resolver()
{
    static CBitmap::ResourceResolver r;
    return r;
}

QImage readPicture(const QString& file)
{
    return gdi::CachedPicture(file);
}
}  // namespace

HANDLE LoadImage(HINSTANCE, LPCTSTR name, UINT type, int cx, int cy, UINT fuLoad)
{
    // Only file bitmaps are loaded. Other image types, a missing LR_LOADFROMFILE flag, a null name
    // or an unreadable file all give nullptr.
    if (type != IMAGE_BITMAP || !(fuLoad & LR_LOADFROMFILE) || !name)
        return nullptr;
    QImage img = readPicture(gdi::localPath(name));
    if (img.isNull())
        return nullptr;
    // A size of zero or less keeps that side and the aspect ratio is not preserved. For example,
    // cx 64 and cy 0 on a 100x50 picture gives 64x50.
    if (cx > 0 || cy > 0)
        img = img.scaled(cx > 0 ? cx : img.width(), cy > 0 ? cy : img.height());
    return CBitmap::MakeHandle(img);
}

HBITMAP CBitmap::MakeHandle(const QImage& image)
{
    auto* h = new HBITMAP__;
    h->image = image;
    return h;
}

CBitmap::operator HBITMAP() const
{
    return dynamic_cast<HBITMAP__*>(record());
}

bool CBitmap::Attach(HBITMAP handle)
{
    HBITMAP__* h = gdi::recordOf<HBITMAP__>(handle);
    if (!h)
        return false;
    TakeRecord(h);
    return true;
}

HBITMAP CBitmap::Detach()
{
    HBITMAP h = *this;
    ReleaseRecord();
    return h;
}

bool CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    if (width <= 0 || height <= 0)
        return false;
    // The CDC argument is ignored, and the new bitmap starts all black.
    QImage img(width, height, QImage::Format_RGB32);
    if (img.isNull())  // more than the memory or the image size allows
        return false;
    img.fill(Qt::black);
    TakeRecord(MakeHandle(img));
    return true;
}

bool CBitmap::CreateBitmap(int width, int height, unsigned, unsigned bitsPerPixel, const void* bits)
{
    if (width <= 0 || height <= 0)
        return false;
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::black);
    // Source bits are copied only at 32 bits per pixel, with rows packed at width*4 bytes; a width
    // of 3 puts the rows 12 bytes apart. Any other depth leaves the image black.
    if (bits && bitsPerPixel == 32) {
        const auto* src = static_cast<const uchar*>(bits);
        for (int y = 0; y < height; ++y)
            std::memcpy(img.scanLine(y), src + std::size_t(y) * width * 4, std::size_t(width) * 4);
    }
    TakeRecord(MakeHandle(img));
    return true;
}

void CBitmap::SetResourceResolver(ResourceResolver r)
{
    resolver() = std::move(r);
}

bool CBitmap::LoadBitmap(unsigned resourceId)
{
    // A custom resolver gets the whole id, but the resource script sees only the low 16 bits, so
    // 0x10065 looks up 0x65.
    const std::string file =
        resolver() ? resolver()(resourceId) : mfc::CResourceScript::Global().BitmapFile(resourceId & 0xFFFF);
    QImage img = readPicture(QString::fromStdString(file));
    if (img.isNull())
        return false;
    TakeRecord(MakeHandle(img));
    return true;
}

bool CBitmap::LoadFromFile(const char* path)
{
    QImage img = path ? readPicture(gdi::localPath(path)) : QImage();
    if (img.isNull())
        return false;
    TakeRecord(MakeHandle(img));
    return true;
}

bool CBitmap::GetBitmap(BITMAP* bm) const
{
    // The output is cleared before the null check, so a failed call leaves it zeroed. bmBitsPixel
    // is always 32 because every image made here is RGB32.
    if (!bm)
        return false;
    *bm = BITMAP{};
    if (IsNull())
        return false;
    const QImage& img = image();
    bm->bmWidth = img.width();
    bm->bmHeight = img.height();
    bm->bmWidthBytes = int(img.bytesPerLine());
    bm->bmPlanes = 1;
    bm->bmBitsPixel = 32;
    return true;
}

int CBitmap::GetWidth() const { return image().width(); }
int CBitmap::GetHeight() const { return image().height(); }

const QImage& CBitmap::ImageOf(HBITMAP handle)
{
    static const QImage empty;
    HBITMAP__* h = gdi::recordOf<HBITMAP__>(handle);
    return h ? h->image : empty;
}

const QImage& CBitmap::image() const
{
    return ImageOf(*this);
}

void CBitmap::SetImage(const QImage& img)
{
    auto* h = dynamic_cast<HBITMAP__*>(record());
    // A fresh record is made when there is none or when the current one is selected into a DC, so
    // that DC keeps drawing on the old image. Otherwise the image is replaced in place, and every
    // holder of the handle sees the change.
    if (!h || h->selectedInto) {
        TakeRecord(MakeHandle(img.convertToFormat(QImage::Format_RGB32)));
        return;
    }
    h->image = img.convertToFormat(QImage::Format_RGB32);
}
