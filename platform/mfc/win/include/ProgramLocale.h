// ProgramLocale - the language of everything Qt formats or draws by itself:
// Simplified Chinese (China), whatever the machine's locale.
//
// UseChineseLocale() makes QLocale(Chinese, China) the default locale, so
// calendars, month and day names and every other locale-dependent text of
// Qt's widgets read Chinese, and loads Qt's own Chinese translations
// (qtbase_zh_CN from Qt's translations folder) for its standard texts
// (buttons of standard dialogs, context menus); without that file the
// standard texts stay English.  Returns whether the translations were
// loaded.  Call it once, after the application object is made; the
// translator belongs to the application object.
//
// Numbers the program writes to files or the wire are never formatted
// through QLocale, so they do not change with it.
//
// Threading: user-interface thread.
#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace mfc {

inline bool UseChineseLocale()
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(chinese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace mfc
