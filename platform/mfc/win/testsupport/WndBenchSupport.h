// Benchmark support for programs outside the layer: the application object
// on the offscreen platform, the event loop turn that ends a timed step, and
// (WndPlainTableFill.h) a plain toolkit item table as the baseline a layer
// list is measured against.
//
//   int main(int argc, char** argv) {
//       wndtest::BenchApplication app(argc, argv);   // before any window
//       ...
//   }
//   wndtest::ShowListNow(list)      one turn of the event loop, then the
//                                   list's rows painted (returned, so the
//                                   work cannot be optimised away)
//   wndtest::DeleteDestroyed()       the widgets of windows destroyed since
//                                   the last call deleted now.  A destroyed
//                                   window's widget goes at the next turn of
//                                   a running event loop; a benchmark runs
//                                   none, so without this every iteration's
//                                   windows would stay in memory to the end.
//                                   Call it after DestroyWindow, inside the
//                                   timed loop (the baseline pays for its
//                                   widgets' deletion too).
//   wndtest::PlainTableFill fill(rows, 140);   // texts converted once
//   fill.Run(CSize(640, 480), CRect(0, 0, 620, 460));
//                                   one timed fill of the plain table:
//                                   a shown parent, the columns, every row's
//                                   items, one event loop turn and a picture
//                                   of its rows (the same ending as
//                                   ShowListNow)
//
// Threading: the user-interface thread of the benchmark.
#pragma once

#include "CListCtrl.h"
#include "WndPlainTableFill.h"
#include "WndTestPicture.h"

#include <QApplication>
#include <QTableView>

#include <memory>

namespace wndtest {

/// The application object; the offscreen platform unless QT_QPA_PLATFORM
/// names another.
class BenchApplication {
public:
    BenchApplication(int& argc, char** argv)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    BenchApplication(const BenchApplication&) = delete;
    BenchApplication& operator=(const BenchApplication&) = delete;

private:
    std::unique_ptr<QApplication> m_app;
};

/// One turn of the event loop (rows announced, layout done), then the
/// list's rows painted.
inline Picture ShowListNow(CListCtrl& list)
{
    QCoreApplication::processEvents();
    QTableView* view = list.View();
    return view ? Picture(view->viewport()->grab().toImage()) : Picture();
}

/// Deletes the widgets of windows destroyed since the last call.
inline void DeleteDestroyed()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace wndtest
