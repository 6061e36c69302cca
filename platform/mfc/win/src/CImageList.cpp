/*
 * Keeps images as equal-sized QImage tiles cut from strips of width m_cx per image. Both Add
 * overloads convert the bitmap to ARGB32 and turn masked pixels fully transparent before AddImage
 * cuts the strip. Create must come first, since AddImage refuses to add anything until then. Draw
 * paints one tile at the cell size.
 */
#include "CImageList.h"

#include <QPixmap>

#include "CDC.h"
#include "GdiHandles.h"

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_created = true;
    m_cx = cx;
    m_cy = cy;
    m_flags = nFlags;
    m_images.clear();
    // Reserving capacity adds no images.
    m_images.reserve(size_t(std::max(nInitial, 0)));
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    const bool had = m_created;
    m_created = false;
    m_images.clear();
    return had;
}

int CImageList::AddImage(const QImage& strip)
{
    if (!m_created || strip.isNull())
        return -1;
    const int first = GetImageCount();
    // Example: a strip 48 px wide with m_cx 16 gives 3 tiles. Leftover columns narrower than m_cx
    // are dropped.
    const int n = std::max(1, strip.width() / m_cx);
    for (int i = 0; i < n; ++i)
        m_images.push_back(strip.copy(i * m_cx, 0, m_cx, m_cy));
    // Returns the index of the first image added.
    return first;
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    if (!pbmImage)
        return -1;
    QImage img = pbmImage->image().convertToFormat(QImage::Format_ARGB32);
    if (pbmMask && !pbmMask->image().isNull()) {
        // Mask bitmaps are white where the image is transparent.
        const QImage& mask = pbmMask->image();
        for (int y = 0; y < std::min(img.height(), mask.height()); ++y)
            for (int x = 0; x < std::min(img.width(), mask.width()); ++x)
                if (qGray(mask.pixel(x, y)) > 127)
                    img.setPixel(x, y, 0);
    }
    return AddImage(img);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    if (!pbmImage)
        return -1;
    QImage img = pbmImage->image().convertToFormat(QImage::Format_ARGB32);
    if (crMask != CLR_NONE) {
        // Only the RGB part is compared; alpha is ignored.
        const QRgb key = gdi::toQColor(crMask).rgb() & 0xFFFFFF;
        for (int y = 0; y < img.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if ((line[x] & 0xFFFFFF) == key)
                    line[x] = 0;
        }
    }
    return AddImage(img);
}

BOOL CImageList::Remove(int nImage)
{
    // An index of -1 removes every image.
    if (nImage == -1) {
        m_images.clear();
        return TRUE;
    }
    if (nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    m_images.erase(m_images.begin() + nImage);
    return TRUE;
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT)
{
    if (!pDC || nImage < 0 || nImage >= GetImageCount())
        return FALSE;
    pDC->DrawImage(QRect(pt.x, pt.y, m_cx, m_cy), m_images[size_t(nImage)]);
    return TRUE;
}

BOOL CImageList::GetImageSize(int* cx, int* cy) const
{
    if (!m_created)
        return FALSE;
    if (cx)
        *cx = m_cx;
    if (cy)
        *cy = m_cy;
    return TRUE;
}

const QImage& CImageList::image(int index) const
{
    static const QImage empty;
    // An index out of range gives a shared null image.
    return index >= 0 && index < GetImageCount() ? m_images[size_t(index)] : empty;
}

QIcon CImageList::icon(int index) const
{
    const QImage& img = image(index);
    return img.isNull() ? QIcon() : QIcon(QPixmap::fromImage(img));
}
