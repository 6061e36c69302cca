// Benchmark support for window benchmarks: the application object on the
// offscreen platform and painting that counts on both sides of a
// comparison.  WndPlainTableFill.h adds a plain toolkit item table as the
// baseline a layer list is measured against.
//
//   int main(int argc, char** argv) {
//       wndtest::BenchApplication app(argc, argv);   // before any window
//                                                      // (sets the program's
//                                                      // heap policy)
//       ...
//       return app.Exit(0);   // 1 when Qt printed a painter warning
//   }
//   wndtest::PaintNow(wnd)          one turn of the event loop (posted
//   wndtest::PaintNow(widget)       messages, layout), then the whole top
//                                   window the window is in painted at once,
//                                   as the user sees it.  A window shown
//                                   into an already shown one is otherwise
//                                   painted only at a later update request,
//                                   which a benchmark loop never reaches.
//   wndtest::ShowListNow(list)      PaintNow for the window holding a list;
//                                   gives the list's row count
//   const wndtest::PaintingCheck painting(state);
//                                   first in a benchmark: its run is marked
//                                   as failed when PaintNow met a window that
//                                   was not shown, or Qt printed a painter
//                                   warning while it ran (a painter on a
//                                   device that gives no paint engine draws
//                                   nothing, so the time would leave the
//                                   painting out)
//   wndtest::RunEventLoopUntil(done, ceiling)
//                                   the application's event loop runs as in
//                                   the program (timers, update requests,
//                                   posted messages from other threads) until
//                                   done() holds, asked every millisecond;
//                                   false when the ceiling came first
//   wndtest::DeleteDestroyed()      the widgets of windows destroyed since
//                                   the last call deleted now.  A destroyed
//                                   window's widget goes at the next turn of
//                                   a running event loop; a benchmark runs
//                                   none, so without this every iteration's
//                                   windows would stay in memory to the end.
//                                   Call it after DestroyWindow, inside the
//                                   timed loop (the baseline pays for its
//                                   widgets' deletion too).
//
// Threading: the user-interface thread of the benchmark.
#pragma once

#include "CListCtrl.h"
#include "CWnd.h"
#include "HeapPolicy.h"
#include "QtPainterWarning.h"

#include <QApplication>
#include <QEventLoop>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace wndtest {

namespace benchdetail {

// Qt's painter warnings seen so far, and the first of them.
struct PainterWarnings {
    std::mutex lock;
    long count = 0;
    std::string first;
    QtMessageHandler previous = nullptr;
    long hidden = 0;   // PaintNow calls on a window that was not shown
};

inline PainterWarnings& Warnings()
{
    static PainterWarnings w;
    return w;
}

inline void OnMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    PainterWarnings& w = Warnings();
    if (IsQtPainterWarning(type, text)) {
        std::lock_guard<std::mutex> g(w.lock);
        if (w.count++ == 0)
            w.first = text.toStdString();
    }
    if (w.previous)
        w.previous(type, context, text);
}

} // namespace benchdetail

/// The application object; the offscreen platform unless QT_QPA_PLATFORM
/// names another, and the program's heap policy (HeapPolicy.h), as
/// AfxWinMain sets it.  Qt's painter warnings are counted from here on.
class BenchApplication {
public:
    BenchApplication(int& argc, char** argv)
    {
        mfc::KeepFreedWindowMemory();
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        benchdetail::Warnings().previous = qInstallMessageHandler(&benchdetail::OnMessage);
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    BenchApplication(const BenchApplication&) = delete;
    BenchApplication& operator=(const BenchApplication&) = delete;

    /// The program's exit code: `code`, or 1 (with the count and the first
    /// warning on standard error) when Qt printed a painter warning.
    int Exit(int code) const
    {
        benchdetail::PainterWarnings& w = benchdetail::Warnings();
        std::lock_guard<std::mutex> g(w.lock);
        if (w.count == 0)
            return code;
        std::fprintf(stderr, "FAILED: Qt printed %ld painter warning(s); the first: %s\n", w.count, w.first.c_str());
        return 1;
    }

private:
    std::unique_ptr<QApplication> m_app;
};

/// Marks the benchmark's run as failed, when it ends, if PaintNow met a
/// window that was not shown or Qt printed a painter warning while it ran.
class PaintingCheck {
public:
    explicit PaintingCheck(benchmark::State& state) : m_state(state)
    {
        std::lock_guard<std::mutex> g(benchdetail::Warnings().lock);
        m_warnings = benchdetail::Warnings().count;
        m_hidden = benchdetail::Warnings().hidden;
    }
    PaintingCheck(const PaintingCheck&) = delete;
    PaintingCheck& operator=(const PaintingCheck&) = delete;
    ~PaintingCheck()
    {
        benchdetail::PainterWarnings& w = benchdetail::Warnings();
        std::lock_guard<std::mutex> g(w.lock);
        if (w.hidden != m_hidden)
            m_state.SkipWithError("a window was painted while not shown");
        else if (w.count != m_warnings)
            m_state.SkipWithError(("Qt printed a painter warning: " + w.first).c_str());
    }

private:
    benchmark::State& m_state;
    long m_warnings = 0;
    long m_hidden = 0;
};

/// One turn of the event loop, then the top window `widget` is in painted.
inline void PaintNow(QWidget* widget)
{
    QCoreApplication::processEvents();
    QWidget* top = widget ? widget->window() : nullptr;
    if (top && top->isVisible()) {
        top->repaint();
    } else {
        std::lock_guard<std::mutex> g(benchdetail::Warnings().lock);
        ++benchdetail::Warnings().hidden;
    }
}

inline void PaintNow(CWnd& wnd)
{
    PaintNow(wnd.GetQWidget());
}

/// PaintNow for the window the list is in; the list's row count.
inline int ShowListNow(CListCtrl& list)
{
    PaintNow(list);
    return list.GetItemCount();
}

/// Runs the event loop until done() holds or the ceiling passes.
inline bool RunEventLoopUntil(const std::function<bool()>& done, std::chrono::milliseconds ceiling)
{
    const auto deadline = std::chrono::steady_clock::now() + ceiling;
    QEventLoop loop;
    QTimer check;
    bool met = false;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        met = done();
        if (met || std::chrono::steady_clock::now() >= deadline)
            loop.quit();
    });
    check.start(1);
    loop.exec();
    return met;
}

/// Deletes the widgets of windows destroyed since the last call.
inline void DeleteDestroyed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace wndtest
