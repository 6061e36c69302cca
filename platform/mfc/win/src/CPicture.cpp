#include "CPicture.h"

#include <cerrno>
#include <cstring>
#include <string>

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
    text += path ? mfc::Utf8ToGbk(gdi::localPath(path).toStdString()) : std::string("(null)");
    text += "\n";
    text += std::strerror(err ? err : ENOENT);
    mfc::GetServices().MessageBox(text.c_str(), "CPicture Error", MB_OK | MB_ICONERROR);
}

QImage readFile(const char* path, int* err)
{
    *err = 0;
    const QString file = gdi::localPath(path);
    gdi::PictureError why = gdi::PictureError::None;
    QImage img = gdi::CachedPicture(file, &why);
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
    m_image = path ? readFile(path, &err) : QImage();
    return !m_image.isNull();
}

void CPicture::UnLoad()
{
    m_image = QImage();
}

bool CPicture::Draw(CDC* dc, int x, int y, int w, int h) const
{
    if (!dc || m_image.isNull())
        return false;
    dc->DrawImage(QRect(x, y, w, h), m_image);
    return true;
}

bool CPicture::Draw(CDC* dc, const tagRECT* rect) const
{
    return rect && Draw(dc, rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top);
}

bool CPicture::Draw(CDC* dc, int x, int y) const
{
    return Draw(dc, x, y, m_image.width(), m_image.height());
}
