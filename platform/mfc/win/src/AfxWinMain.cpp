/*
 * Starts the program. It returns 1 when no display variable is set or there is no application
 * object. Otherwise it sets the memory and locale policy, builds the QApplication and the window
 * services, runs InitInstance, and exits with what ExitInstance returns.
 */
#include "AfxWinMain.h"

#include "CWinApp.h"
#include "HeapPolicy.h"
#include "ProgramLocale.h"
#include "WndInternal.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

bool AfxHasDisplay()
{
    // A variable counts only when it is present and non-empty, so an exported but empty DISPLAY is
    // the same as a missing one.
    const auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v != nullptr && *v != '\0';
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

int AfxWinMain(int argc, char** argv)
{
    if (!AfxHasDisplay()) {
        std::fprintf(stderr,
                     "%s: no display to show windows on (DISPLAY is not set).\n"
                     "Run it under a virtual display, for instance:  xvfb-run -a %s\n",
                     argc > 0 ? argv[0] : "program", argc > 0 ? argv[0] : "program");
        return 1;
    }
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "no application object\n");
        return 1;
    }
    mfc::KeepFreedWindowMemory();
    QApplication qapp(argc, argv);
    // Closing the last window does not quit the QApplication, so the program's lifetime is set by
    // InitInstance and ExitInstance alone.
    QApplication::setQuitOnLastWindowClosed(false);
    mfc::UseChineseLocale();
    // A message box of start-up, before the first window, is a window too
    // (not a line on standard error).
    mfc_win::EnsureServices();
    app->InitInstance();
    return app->ExitInstance();
}
