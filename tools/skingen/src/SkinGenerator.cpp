#include "SkinGenerator.h"

#include "SkinPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <cstdio>
#include <map>

namespace skingen {

namespace {

bool IsSchemeFolder(const SkinEntry& e)
{
    return Text(e.folder).contains(QStringLiteral("{scheme}"));
}

// The part of a band under a picture at (x, y).  Bands are uniform from left
// to right, so a picture wider than its band takes the band repeated.
QImage Cut(const QImage& band, int x, int y, int w, int h)
{
    QImage out(w, h, QImage::Format_RGB32);
    out.fill(Qt::white);
    QPainter p(&out);
    for (int tx = -(x % band.width()); tx < w; tx += band.width())
        p.drawImage(tx, -y, band);
    return out;
}

// Renders the entries selected by `want` for one scheme, resolving each
// backdrop from the pictures of the same folder already drawn.
template <typename Want>
void RenderPass(const QString& scheme, Want want, std::vector<Picture>* out)
{
    const SkinPainter painter(scheme);
    std::map<QString, QImage> drawn;  // folder/file -> picture
    for (const SkinEntry& e : Manifest()) {
        if (!want(e))
            continue;
        const QString folder = FolderFor(e, scheme);
        QImage backdrop;
        if (e.backdrop.file) {
            const auto it = drawn.find(folder + QLatin1Char('/') + Text(e.backdrop.file));
            if (it != drawn.end())
                backdrop = Cut(it->second, e.backdrop.x, e.backdrop.y, e.width, e.height);
        }
        QImage img = painter.Paint(e, backdrop);
        const QString path = folder + QLatin1Char('/') + Text(e.file);
        drawn[path] = img;
        out->push_back(Picture{path, std::move(img), &e});
    }
}

}  // namespace

std::vector<Picture> SkinGenerator::RenderSkins()
{
    std::vector<Picture> out;
    for (const QString& scheme : Schemes())
        RenderPass(scheme, [](const SkinEntry& e) { return IsSchemeFolder(e); }, &out);
    RenderPass(QStringLiteral("blue"), [](const SkinEntry& e) { return !IsSchemeFolder(e) && !IsResource(e); },
               &out);
    return out;
}

std::vector<Picture> SkinGenerator::RenderResources()
{
    std::vector<Picture> out;
    RenderPass(QStringLiteral("blue"), [](const SkinEntry& e) { return IsResource(e); }, &out);
    return out;
}

int SkinGenerator::Write(const std::vector<Picture>& pictures, const QString& root, QStringList* errors)
{
    int written = 0;
    for (const Picture& pic : pictures) {
        const QString path = QDir(root).filePath(pic.path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            errors->append(QStringLiteral("cannot create the folder of %1").arg(path));
            continue;
        }
        const QString suffix = QFileInfo(path).suffix().toLower();
        QImage img = pic.image;
        QByteArray format = "PNG";
        if (suffix == QStringLiteral("bmp")) {
            // 32-bit RGB is written by Qt as a 24-bit uncompressed DIB.
            img = img.convertToFormat(QImage::Format_RGB32);
            format = "BMP";
        } else if (suffix == QStringLiteral("ico")) {
            format = "ICO";
        }
        // Write a temporary file and rename it over the picture, so that a
        // running program never reads half a picture.
        const QString part = path + QStringLiteral(".part");
        QFile file(part);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            errors->append(QStringLiteral("cannot write %1: %2").arg(part, file.errorString()));
            continue;
        }
        QImageWriter writer(&file, format);
        const bool ok = writer.write(img);
        file.close();
        if (!ok || file.error() != QFileDevice::NoError
            || std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
            errors->append(QStringLiteral("cannot write %1: %2").arg(path, ok ? file.errorString() : writer.errorString()));
            QFile::remove(part);
            continue;
        }
        ++written;
    }
    return written;
}

}  // namespace skingen
