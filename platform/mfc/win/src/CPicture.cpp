/*
 * Loads a picture file through the shared picture cache, reporting failures in the system message
 * box (Load) or not at all (LoadQuiet), and draws it scaled to a rectangle or stretched as a band.
 * DrawBand builds an image of the target size from the picture's two halves and a repeated middle
 * line. It keeps that image until the size changes, and loading or unloading drops it.
 */
#include "CPicture.h"

#include <QPainter>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <QFile>

#include "CDC.h"
#include "GbkText.h"
#include "GdiHandles.h"
#include "PictureCache.h"
#include "Services.h"

namespace {
void reportError(const char* path, int err)
{
    // The file and the system's text for its error, in the system message box.
    std::string text = "图片无法读取：";
    // The path is shown in its local form converted to GBK; a null path shows as "(null)".
    text += path ? mfc::Utf8ToGbk(gdi::localPath(path).toStdString()) : std::string("(null)");
    text += "\n";
    // An error number of 0 is reported as ENOENT.
    text += std::strerror(err ? err : ENOENT);
    mfc::GetServices().MessageBox(text.c_str(), "CPicture Error", MB_OK | MB_ICONERROR);
}

QImage readFile(const char* path, int* err)
{
    *err = 0;
    const QString file = gdi::localPath(path);
    gdi::PictureError why = gdi::PictureError::None;
    QImage img = gdi::CachedPicture(file, &why);
    // An unreadable file becomes EACCES if it exists and ENOENT if not, an undecodable one EINVAL;
    // any other outcome leaves 0.
    if (why == gdi::PictureError::Unreadable)
        *err = QFile::exists(file) ? EACCES : ENOENT;
    else if (why == gdi::PictureError::Undecodable)
        *err = EINVAL;
    return img;
}
}  // namespace

bool CPicture::Load(const char* path)
{
    int err = 0;
    // The band is cleared so the next DrawBand rebuilds it from the new picture.
    m_band = QImage();
    m_image = path ? readFile(path, &err) : QImage();
    if (m_image.isNull()) {
        reportError(path, path ? err : ENOENT);
        return false;
    }
    return true;
}

bool CPicture::LoadQuiet(const char* path)
{
    int err = 0;
    m_band = QImage();
    m_image = path ? readFile(path, &err) : QImage();
    return !m_image.isNull();
}

void CPicture::UnLoad()
{
    m_band = QImage();
    m_image = QImage();
}

bool CPicture::Draw(CDC* dc, int x, int y, int w, int h) const
{
    if (!dc || m_image.isNull())
        return false;
    // The whole picture is scaled to fill w by h.
    dc->DrawImage(QRect(x, y, w, h), m_image);
    return true;
}

bool CPicture::Draw(CDC* dc, const tagRECT* rect) const
{
    return rect && Draw(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

namespace {
// Where the picture's parts go along one side (width or height): its first
// half, its middle line repeated, its second half; a shorter side takes the
// picture's two ends and leaves its middle out.  {source start, source
// length, target start, target length} for each part.
struct Slice {
    int from, fromLength, to, toLength;
};
// Worked example: picture 10, target 16 gives first 5 and last 5, with parts {0,5,0,5}, {5,1,5,6}
// and {5,5,11,5}. Picture 10, target 6 gives {0,3,0,3} and {7,3,3,3}, dropping the middle four
// columns. The parts always cover the target exactly, so the band needs no background fill.
std::vector<Slice> Slices(int picture, int target)
{
    const int first = std::min(picture, target) / 2;
    const int last = std::min(picture, target) - first;
    std::vector<Slice> out{{0, first, 0, first}};
    if (target > picture)
        out.push_back({first, 1, first, target - picture});
    out.push_back({picture - last, last, target - last, last});
    return out;
}
}  // namespace

bool CPicture::DrawBand(CDC* dc, const tagRECT* rect) const
{
    if (!dc || !rect || m_image.isNull())
        return false;
    const int w = rect->right - rect->left;
    const int h = rect->bottom - rect->top;
    if (w <= 0 || h <= 0)
        return false;
    // m_band is rebuilt only when the rectangle's size changes, so repeated draws at one size
    // reuse it.
    if (m_band.width() != w || m_band.height() != h) {
        m_band = QImage(w, h, m_image.format());
        QPainter p(&m_band);
        for (const Slice& across : Slices(m_image.width(), w))
            for (const Slice& down : Slices(m_image.height(), h))
                if (across.toLength > 0 && down.toLength > 0)
                    p.drawImage(QRect(across.to, down.to, across.toLength, down.toLength), m_image,
                                QRect(across.from, down.from, across.fromLength, down.fromLength));
    }
    dc->DrawImage(QRect(rect->left, rect->top, w, h), m_band);
    return true;
}

bool CPicture::Draw(CDC* dc, int x, int y) const
{
    // Draws at the picture's natural size.
    return Draw(dc, x, y, m_image.width(), m_image.height());
}
