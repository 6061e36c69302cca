// The skin generator: every picture of the manifest is written where the
// client looks for it, at its size, as a 24-bit BMP; keyed pictures carry
// their key outside the shape; pictures cut from a band meet it without a
// seam; the checked-in resource images are what the generator draws now.
#include "SkinGenerator.h"
#include "SkinPalette.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace skingen;

namespace {

struct BmpHeader {
    bool ok = false;
    int width = 0, height = 0, bits = 0, compression = -1;
    qint64 dataOffset = 0, fileSize = 0;
};

quint32 Le32(const QByteArray& b, int at)
{
    return quint8(b[at]) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
           | quint32(quint8(b[at + 3])) << 24;
}

BmpHeader ReadBmpHeader(const QString& path)
{
    BmpHeader h;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return h;
    const QByteArray b = f.read(54);
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return h;
    h.fileSize = f.size();
    h.dataOffset = Le32(b, 10);
    h.width = int(Le32(b, 18));
    h.height = int(Le32(b, 22));
    h.bits = quint8(b[28]) | quint8(b[29]) << 8;
    h.compression = int(Le32(b, 30));
    h.ok = true;
    return h;
}

bool Near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Renders and writes the skins once per process, for the tests that look at them.
class SkinGen : public ::testing::Test {
protected:
    static void Render()
    {
        if (s_dir)
            return;
        s_dir = new QTemporaryDir();
        s_pictures = new std::vector<Picture>(SkinGenerator::RenderSkins());
        QStringList errors;
        s_written = SkinGenerator::Write(*s_pictures, s_dir->path(), &errors);
        ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
    }
    static void TearDownTestSuite()
    {
        delete s_pictures;
        delete s_dir;
        s_pictures = nullptr;
        s_dir = nullptr;
    }

    static QString PathOf(const QString& rel) { return QDir(s_dir->path()).filePath(rel); }
    static QImage Load(const QString& rel) { return QImage(PathOf(rel)).convertToFormat(QImage::Format_RGB32); }

    static QTemporaryDir* s_dir;
    static std::vector<Picture>* s_pictures;
    static int s_written;
};

QTemporaryDir* SkinGen::s_dir = nullptr;
std::vector<Picture>* SkinGen::s_pictures = nullptr;
int SkinGen::s_written = 0;

}  // namespace

TEST_F(SkinGen, EveryManifestEntryIsWrittenAtItsSizeAsA24BitBmp)
{
    Render();
    std::set<QString> expected;
    for (const SkinEntry& e : Manifest()) {
        if (IsResource(e))
            continue;
        const bool perScheme = Text(e.folder).contains(QStringLiteral("{scheme}"));
        for (const QString& scheme : perScheme ? Schemes() : std::vector<QString>{QString()}) {
            const QString rel = FolderFor(e, scheme) + '/' + Text(e.file);
            expected.insert(rel);
            SCOPED_TRACE(rel.toStdString());
            const BmpHeader h = ReadBmpHeader(PathOf(rel));
            ASSERT_TRUE(h.ok);
            EXPECT_EQ(h.width, e.width);
            EXPECT_EQ(h.height, e.height);  // positive: bottom-up rows
            EXPECT_EQ(h.bits, 24);
            EXPECT_EQ(h.compression, 0);
            const qint64 stride = (qint64(e.width) * 3 + 3) / 4 * 4;
            EXPECT_GE(h.fileSize, h.dataOffset + stride * e.height);
            const QImage img = Load(rel);
            EXPECT_EQ(img.size(), QSize(e.width, e.height));
        }
    }
    // Nothing else lands in the application folder.
    std::set<QString> found;
    QDirIterator it(s_dir->path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found.insert(QDir(s_dir->path()).relativeFilePath(it.next()));
    EXPECT_EQ(found, expected);
    EXPECT_EQ(s_written, int(expected.size()));
    // The folders the program derives from the application folder.
    for (const char* folder : {"skin/blue", "skin/yellow", "skin", "skin/logo"})
        EXPECT_TRUE(QDir(PathOf(QString::fromLatin1(folder))).exists()) << folder;
}

TEST_F(SkinGen, ChineseFileNamesAreUtf8OnDisk)
{
    Render();
    // "标题背景.bmp" and "右下角弹出对话框背景.bmp" spelt as bytes, independent of the
    // compiler's idea of the source and execution character sets.
    const QByteArray title = QByteArray::fromHex("e6a087e9a298e8838ce699af") + ".bmp";
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("skin/blue/") + QString::fromUtf8(title))));
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("skin/yellow/") + QString::fromUtf8(title))));
    EXPECT_TRUE(QFile::exists(PathOf(QStringLiteral("skin/blue/") + QString::fromUtf8("\xe5\x8f\xb3\xe4\xb8\x8b"
        "\xe8\xa7\x92\xe5\xbc\xb9\xe5\x87\xba\xe5\xaf\xb9\xe8\xaf\x9d\xe6\xa1\x86\xe8\x83\x8c\xe6\x99\xaf.bmp"))));
}

TEST_F(SkinGen, ManifestHasNoDuplicatesAndEveryBackdropIsAnEarlierPictureThatCoversIt)
{
    std::map<QString, const SkinEntry*> seen;
    for (const SkinEntry& e : Manifest()) {
        const QString key = Text(e.folder) + '/' + Text(e.file);
        SCOPED_TRACE(key.toStdString());
        EXPECT_GT(e.width, 0);
        EXPECT_GT(e.height, 0);
        EXPECT_TRUE(seen.emplace(key, &e).second) << "listed twice";
        if (!e.backdrop.file)
            continue;
        const auto it = seen.find(Text(e.folder) + '/' + Text(e.backdrop.file));
        ASSERT_NE(it, seen.end()) << "backdrop missing or listed later";
        EXPECT_LE(e.backdrop.y + e.height, it->second->height) << "picture reaches below its backdrop";
    }
}

TEST_F(SkinGen, KeyedPicturesCarryTheKeyOutsideTheirShapeOnly)
{
    Render();
    int keyed = 0;
    for (const Picture& pic : *s_pictures) {
        if (pic.entry->key == Key::None)
            continue;
        ++keyed;
        SCOPED_TRACE(pic.path.toStdString());
        const QRgb key = pic.entry->key == Key::Red ? qRgb(255, 0, 0) : qRgb(0, 0, 0);
        const QImage img = Load(pic.path);
        const int w = img.width(), h = img.height();
        if (pic.entry->kind == Kind::SmallIcon) {  // a bare motif: some of it must show
            int shown = 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    shown += img.pixel(x, y) != key;
            EXPECT_GE(shown, 20);
            continue;
        }
        for (QPoint c : {QPoint(0, 0), QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
            EXPECT_EQ(img.pixel(c), key) << c.x() << "," << c.y();
        EXPECT_NE(img.pixel(w / 2, h * 3 / 4), key) << "the face itself must not vanish";
    }
    EXPECT_GT(keyed, 20);
}

TEST_F(SkinGen, UnkeyedButtonsHoldNeitherKeyColour)
{
    Render();
    // Btn.bmp is drawn with red as its transparent colour on the pages and
    // with black in the prompt box: neither may punch holes into it.
    int checked = 0;
    for (const Picture& pic : *s_pictures) {
        const Kind k = pic.entry->kind;
        if (pic.entry->key != Key::None
            || (k != Kind::Button && k != Kind::IconButton && k != Kind::CaptionButton && k != Kind::TabButton
                && k != Kind::BusinessButton && k != Kind::SmallIcon))
            continue;
        ++checked;
        SCOPED_TRACE(pic.path.toStdString());
        const QImage img = Load(pic.path);
        int keyPixels = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                keyPixels += (img.pixel(x, y) & 0xFFFFFF) == 0xFF0000 || (img.pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_EQ(keyPixels, 0);
    }
    EXPECT_GT(checked, 40);
}

TEST_F(SkinGen, PicturesCutFromABandMeetItWithoutASeam)
{
    Render();
    int checked = 0;
    for (const Picture& pic : *s_pictures) {
        const SkinEntry& e = *pic.entry;
        if (!e.backdrop.file || e.key != Key::None)
            continue;
        ++checked;
        SCOPED_TRACE(pic.path.toStdString());
        const QString folder = pic.path.left(pic.path.lastIndexOf('/'));
        const QImage band = Load(folder + '/' + Text(e.backdrop.file));
        const QImage img = Load(pic.path);
        // the two top corners lie outside every motif
        for (int x : {0, e.width - 1}) {
            const QRgb under = band.pixel((e.backdrop.x + x) % band.width(), e.backdrop.y);
            EXPECT_TRUE(Near(img.pixel(x, 0), under, 24))
                << "x " << x << ": " << std::hex << img.pixel(x, 0) << " on " << under;
        }
    }
    EXPECT_GT(checked, 30);
}

TEST_F(SkinGen, EachSchemeHasItsOwnColours)
{
    Render();
    struct Case { const char* scheme; bool blue; };
    for (Case c : {Case{"blue", true}, Case{"yellow", false}}) {
        for (const char* file : {"Btn.bmp", "head.bmp", "TabBtnSel.bmp"}) {
            SCOPED_TRACE(std::string(c.scheme) + "/" + file);
            const QImage img = Load(QStringLiteral("skin/%1/%2").arg(QLatin1String(c.scheme), QLatin1String(file)));
            const QRgb mid = img.pixel(img.width() / 2, img.height() / 2);
            EXPECT_EQ(qBlue(mid) > qRed(mid), c.blue);
        }
    }
    // The page background of the program's own painting is in the palette.
    EXPECT_EQ(SkinPalette::ForScheme(QStringLiteral("blue")).light, QColor(123, 194, 250));
    EXPECT_EQ(SkinPalette::ForScheme(QStringLiteral("yellow")).light, QColor(252, 219, 168));
}

TEST_F(SkinGen, CheckedInResourceImagesAreCurrent)
{
    const std::vector<Picture> resources = SkinGenerator::RenderResources();
    ASSERT_EQ(resources.size(), 4u);
    for (const Picture& pic : resources) {
        SCOPED_TRACE(pic.path.toStdString());
        const QImage onDisk(QDir(QString::fromUtf8(SKINGEN_RES_DIR)).filePath(pic.path));
        ASSERT_FALSE(onDisk.isNull()) << "missing: run the skingen_resources target";
        ASSERT_EQ(onDisk.size(), QSize(pic.entry->width, pic.entry->height));
        // premultiplied, so that fully transparent pixels compare equal
        const QImage::Format f = pic.path.endsWith(QStringLiteral(".bmp")) ? QImage::Format_RGB32
                                                                            : QImage::Format_ARGB32_Premultiplied;
        // A few levels of slack for antialiasing differences between Qt builds.
        const QImage a = onDisk.convertToFormat(f), b = pic.image.convertToFormat(f);
        int differing = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x)
                differing += !Near(a.pixel(x, y), b.pixel(x, y), 8) || std::abs(qAlpha(a.pixel(x, y)) - qAlpha(b.pixel(x, y))) > 8;
        EXPECT_EQ(differing, 0) << "stale: run the skingen_resources target";
    }
}

TEST_F(SkinGen, WriteReportsAFolderThatCannotBeCreated)
{
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("skin")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));  // a file where a folder must go
    blocker.close();
    QStringList errors;
    const std::vector<Picture> some = {
        Picture{QStringLiteral("skin/blue/a.bmp"), QImage(4, 4, QImage::Format_RGB32), &Manifest().front()},
        Picture{QStringLiteral("skin/b.bmp"), QImage(4, 4, QImage::Format_RGB32), &Manifest().front()},
        Picture{QStringLiteral("skin/logo/c.bmp"), QImage(4, 4, QImage::Format_RGB32), &Manifest().front()},
    };
    EXPECT_EQ(SkinGenerator::Write(some, dir.path(), &errors), 0);
    EXPECT_EQ(errors.size(), 3);
}

TEST(SkinGenProgram, WritesTheSkinsAndItsStampAndRefusesBadUsage)
{
    QTemporaryDir dir;
    const QString stamp = dir.filePath(QStringLiteral("skins.stamp"));
    QProcess run;
    run.start(QString::fromUtf8(SKINGEN_EXE), {QStringLiteral("--skins"), dir.path(), QStringLiteral("--stamp"), stamp});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
    EXPECT_TRUE(QFile::exists(stamp));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("skin/yellow/prompt.bmp"))));

    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("--skins")},
                                    QStringList{QStringLiteral("--bogus")}}) {
        QProcess bad;
        bad.start(QString::fromUtf8(SKINGEN_EXE), args);
        ASSERT_TRUE(bad.waitForFinished(60000));
        EXPECT_EQ(bad.exitCode(), 2) << args.join(' ').toStdString();
    }
}

// Pages place their controls on the bodies of the panel bands, and a
// control paints its own background white: the bodies are white, so no
// control shows as a white box on a coloured band.  The body is what lies
// inside the frame below the title strip (below the accent bar's reach
// on the short criteria band, which has no strip).
TEST_F(SkinGen, PanelBandBodiesAreWhite)
{
    Render();
    struct Body {
        const char* file;
        int left, top;   // where the body starts inside the picture
    };
    for (const QString& scheme : Schemes()) {
        for (const Body& b : {Body{"TradeBK.bmp", 4, 36}, Body{"TradeBK2.bmp", 4, 36}, Body{"TradeBK3.bmp", 4, 36},
                              Body{"query_bk2.bmp", 14, 4}}) {
            const QImage img = Load("skin/" + scheme + "/" + QString::fromLatin1(b.file));
            ASSERT_FALSE(img.isNull()) << b.file;
            int coloured = 0;
            for (int y = b.top; y < img.height() - 4; ++y)
                for (int x = b.left; x < img.width() - 4; ++x)
                    coloured += img.pixel(x, y) != qRgb(255, 255, 255) ? 1 : 0;
            EXPECT_EQ(coloured, 0) << scheme.toStdString() << " " << b.file;
        }
    }
}
