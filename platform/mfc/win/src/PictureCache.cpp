#include "PictureCache.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <mutex>

namespace gdi {
namespace {

constexpr qint64 kBudgetBytes = 64LL * 1024 * 1024;

struct Entry {
    qint64 size = 0;
    QDateTime modified;
    QImage image;
};

struct Cache {
    std::mutex lock;
    QHash<QString, Entry> entries;
    qint64 bytes = 0;
};

Cache& TheCache()
{
    static Cache cache;
    return cache;
}

}  // namespace

QImage CachedPicture(const QString& file, PictureError* error)
{
    if (error)
        *error = PictureError::None;
    const QFileInfo info(file);
    if (file.isEmpty() || !info.isFile()) {
        if (error)
            *error = PictureError::Unreadable;
        return QImage();
    }
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();
    Cache& cache = TheCache();
    {
        std::lock_guard<std::mutex> g(cache.lock);
        const auto it = cache.entries.constFind(file);
        if (it != cache.entries.constEnd() && it->size == size && it->modified == modified)
            return it->image;
    }

    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = PictureError::Unreadable;
        return QImage();
    }
    QImage image;
    if (!image.loadFromData(f.readAll())) {
        if (error)
            *error = PictureError::Undecodable;
        return QImage();
    }
    image = image.convertToFormat(QImage::Format_RGB32);

    std::lock_guard<std::mutex> g(cache.lock);
    const auto old = cache.entries.constFind(file);
    if (old != cache.entries.constEnd())
        cache.bytes -= old->image.sizeInBytes();
    const qint64 bytes = image.sizeInBytes();
    if (bytes <= kBudgetBytes) {
        if (cache.bytes + bytes > kBudgetBytes) {
            cache.entries.clear();
            cache.bytes = 0;
        }
        cache.entries.insert(file, Entry{size, modified, image});
        cache.bytes += bytes;
    } else {
        cache.entries.remove(file);
    }
    return image;
}

void ClearPictureCache()
{
    Cache& cache = TheCache();
    std::lock_guard<std::mutex> g(cache.lock);
    cache.entries.clear();
    cache.bytes = 0;
}

}  // namespace gdi
