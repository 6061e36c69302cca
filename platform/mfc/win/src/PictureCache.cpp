/*
 * Caches decoded pictures per path for the whole process under one mutex. Each call stats the
 * file; a kept entry is returned only if its size and modification time still match. Otherwise the
 * file is read and decoded outside the lock, converted to RGB32, and stored. The budget is kept by
 * dropping every entry whenever a new one would not fit.
 */
#include "PictureCache.h"

#include <QFile>
#include <QHash>

#include <sys/stat.h>

#include <mutex>

namespace gdi {
namespace {

// The budget counts bytes of decoded pixels, not file sizes.
constexpr qint64 kBudgetBytes = 64LL * 1024 * 1024;

struct Entry {
    qint64 size = 0;
    qint64 modifiedNs = 0;   // modification time, nanoseconds since the epoch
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
    // One stat for the freshness check: it runs for every picture a page
    // loads, most of them kept.
    struct stat st {};
    // A directory or other non-regular file counts as unreadable, like a missing one.
    if (file.isEmpty() || ::stat(QFile::encodeName(file).constData(), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error)
            *error = PictureError::Unreadable;
        return QImage();
    }
    const qint64 size = st.st_size;
    // Example: 5 s and 20 ns gives 5000000020.
    const qint64 modifiedNs = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    Cache& cache = TheCache();
    {
        // The lock covers only the lookup; reading and decoding run without it, so two threads may
        // decode the same file, and the later insert replaces the earlier one.
        std::lock_guard<std::mutex> g(cache.lock);
        const auto it = cache.entries.constFind(file);
        if (it != cache.entries.constEnd() && it->size == size && it->modifiedNs == modifiedNs)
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
    // Every source format comes back as RGB32, both from the cache and freshly decoded.
    image = image.convertToFormat(QImage::Format_RGB32);

    std::lock_guard<std::mutex> g(cache.lock);
    const auto old = cache.entries.constFind(file);
    if (old != cache.entries.constEnd())
        cache.bytes -= old->image.sizeInBytes();
    const qint64 bytes = image.sizeInBytes();
    if (bytes <= kBudgetBytes) {
        // No single entry is evicted: with 60 MB held and 8 MB more, the whole cache is dropped
        // and only the new 8 MB is kept.
        if (cache.bytes + bytes > kBudgetBytes) {
            cache.entries.clear();
            cache.bytes = 0;
        }
        cache.entries.insert(file, Entry{size, modifiedNs, image});
        cache.bytes += bytes;
    } else {
        // A picture over the budget is returned but never kept, and any stale entry for the path
        // goes too.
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
