// Helpers of the window tests: the fixture script, pumping Qt events, and
// synthetic key and input-method events.
#pragma once

#include "CResourceScript.h"
#include "CWnd.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

#include <filesystem>
#include <string>

namespace wintest {

// A file beside this header.  The compiler may name this header relative
// to the build folder (the parent of the folder of the test programs).
inline std::string FixturePath(const char* name)
{
    const std::filesystem::path here = std::filesystem::path(__FILE__).parent_path() / name;
    if (here.is_absolute() || std::filesystem::exists(here))
        return here.string();
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    return ec ? here.string() : (exe.parent_path().parent_path() / here).lexically_normal().string();
}

// Loads fixture.rc into the program's resources once.
inline void LoadFixture()
{
    static bool loaded = [] {
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(FixturePath("fixture.rc"), &error);
        if (!ok)
            fprintf(stderr, "fixture.rc: %s\n", error.c_str());
        return ok;
    }();
    (void)loaded;
}

// Three turns of the event loop, and more while posted messages wait for a
// later batch (a batch stops after 10 ms, which a slow build reaches sooner),
// so what was posted before the call is delivered however slow the machine.
inline void Pump()
{
    for (int i = 0; i < 3 || (::PostedMessagesWaiting() && i < 200); ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// A key typed into a window: press (with text) and release.
inline void Type(CWnd* wnd, int key, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* w = wnd->GetQWidget();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    if (!::IsWindow(wnd->GetSafeHwnd()))
        return;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

inline void TypeText(CWnd* wnd, const QString& text)
{
    for (QChar c : text)
        Type(wnd, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_A, QString(c));
}

// Text committed by an input method.
inline void Commit(CWnd* wnd, const QString& text)
{
    QInputMethodEvent ev;
    ev.setCommitString(text);
    QApplication::sendEvent(wnd->GetQWidget(), &ev);
}

} // namespace wintest
