// skingen - draws the client's skin pictures and resource images.
//
//   skingen --skins DIR       the skin folders below DIR (the application
//                             folder): DIR/skin/blue, DIR/skin/yellow,
//                             DIR/skin and DIR/skin/logo
//   skingen --resources DIR   the program icon and tree images below DIR
//                             (the resource folder): DIR/icons, DIR/bitmaps
//   skingen --list            the manifest, one picture a line
//   skingen --stamp FILE      after a successful run, touch FILE
// Exit code 0 when every picture was written, 1 otherwise, 2 on bad usage.
#include "SkinGenerator.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cerrno>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: skingen [--skins DIR] [--resources DIR] [--list] [--stamp FILE]\n");
    return 2;
}

// Readable names for the kinds, used only in the --list output.
const char* KindName(skingen::Kind k)
{
    using skingen::Kind;
    switch (k) {
    case Kind::PopupBack: return "popup background";
    case Kind::LoginBack: return "login background";
    case Kind::Band: return "band";
    case Kind::HeadingBand: return "heading band";
    case Kind::PanelBand: return "panel band";
    case Kind::HeaderTile: return "list header tile";
    case Kind::ColumnTitle: return "column title";
    case Kind::InfoPanel: return "instruction panel";
    case Kind::NavBand: return "navigation band";
    case Kind::TabStrip: return "tab strip";
    case Kind::HeadBand: return "window header";
    case Kind::Button: return "button";
    case Kind::IconButton: return "button with icon";
    case Kind::CaptionButton: return "button with caption";
    case Kind::BusinessButton: return "business button";
    case Kind::TabButton: return "tab button";
    case Kind::SmallIcon: return "icon";
    case Kind::Separator: return "separator";
    case Kind::LabelBack: return "label field";
    case Kind::PromptIcon: return "prompt icon";
    case Kind::AppLogo: return "product logo";
    case Kind::BankLogo: return "bank logo";
    case Kind::Welcome: return "welcome picture";
    case Kind::CalendarBack: return "month picker background";
    case Kind::TreeImage: return "tree image";
    case Kind::AppIcon: return "program icon";
    }
    // Reached only for a value outside the listed enumerators, because every case returns.
    return "?";
}

}  // namespace

int main(int argc, char** argv)
{
    // Without a platform override, the offscreen plugin lets the QGuiApplication start where no
    // display exists. The painter needs that application for caption text. A platform already set
    // by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        // a private runtime folder keeps Qt quiet in build environments
        const QByteArray dir = QFile::encodeName(QDir::tempPath()) + "/skingen-runtime-" + QByteArray::number(getuid());
        // A folder that already exists (EEXIST) is accepted, so repeated runs by the same user
        // reuse it. If mkdir fails for any other reason, the variable stays unset.
        if (::mkdir(dir.constData(), 0700) == 0 || errno == EEXIST)
            qputenv("XDG_RUNTIME_DIR", dir);
    }
    QGuiApplication app(argc, argv);

    QString skins, resources, stamp;
    bool list = false;
    const QStringList args = QGuiApplication::arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        // A value option given as the last argument has no value and falls through to Usage. So
        // "--skins" alone exits with 2, as any unknown argument does.
        const bool hasValue = i + 1 < args.size();
        if (a == QStringLiteral("--skins") && hasValue)
            skins = args[++i];
        else if (a == QStringLiteral("--resources") && hasValue)
            resources = args[++i];
        else if (a == QStringLiteral("--stamp") && hasValue)
            stamp = args[++i];
        else if (a == QStringLiteral("--list"))
            list = true;
        else
            return Usage();
    }
    // At least one action must be asked for, so --stamp alone is bad usage.
    if (skins.isEmpty() && resources.isEmpty() && !list)
        return Usage();

    // Listing happens before any rendering and can be combined with --skins or --resources in the
    // same run.
    if (list) {
        for (const skingen::SkinEntry& e : skingen::Manifest())
            std::printf("%s/%s\t%dx%d\t%s\n", skingen::Text(e.folder).toUtf8().constData(),
                        skingen::Text(e.file).toUtf8().constData(), e.width, e.height, KindName(e.kind));
    }

    QStringList errors;
    int written = 0;
    // Write returns the count of pictures saved and appends failures to errors. Both trees are
    // attempted even if the first one fails, and all messages are printed together.
    if (!skins.isEmpty())
        written += skingen::SkinGenerator::Write(skingen::SkinGenerator::RenderSkins(), skins, &errors);
    if (!resources.isEmpty())
        written += skingen::SkinGenerator::Write(skingen::SkinGenerator::RenderResources(), resources, &errors);
    for (const QString& e : errors)
        std::fprintf(stderr, "skingen: %s\n", e.toUtf8().constData());
    // Any error exits with 1 before the stamp is touched, so the stamp only appears after a run
    // without errors.
    if (!errors.isEmpty())
        return 1;
    // A --list-only run prints no count.
    if (!skins.isEmpty() || !resources.isEmpty())
        std::printf("skingen: %d pictures written\n", written);

    if (!stamp.isEmpty()) {
        QFile f(stamp);
        // The stamp is truncated and rewritten with three bytes. An open failure or a short write
        // counts as failure and gives exit code 1.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write("ok\n") != 3) {
            std::fprintf(stderr, "skingen: cannot write %s\n", stamp.toUtf8().constData());
            return 1;
        }
    }
    return 0;
}
