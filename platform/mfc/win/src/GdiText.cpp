// Text and path conversion at the drawing layer's edge, over the base's
// GBK and path functions.
#include <cstring>
#include <string_view>

#include "GbkText.h"
#include "GdiHandles.h"
#include "LocalPath.h"

namespace gdi {

QString fromGbk(const char* text, int count)
{
    if (!text)
        return QString();
    const std::size_t n = count < 0 ? std::strlen(text) : std::size_t(count);
    return QString::fromStdU16String(mfc::GbkToUtf16(std::string_view(text, n)));
}

QByteArray toGbk(const QString& text)
{
    return QByteArray::fromStdString(mfc::Utf16ToGbk(text.toStdU16String()));
}

QString localPath(const char* path)
{
    return path ? QString::fromStdString(mfc::ToLocalPath(path)) : QString();
}

}  // namespace gdi
