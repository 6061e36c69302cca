// Whether a message of Qt is a painter warning: drawing that went nowhere
// ("QPainter::begin: Paint device returned engine == 0", "QWidget::
// paintEngine: Should no longer be called", any other "QPainter::" message,
// a recursive repaint), or a selection model's warning (a view left with a
// model that is gone).  Window tests (cmake/qt_test_main.cpp) and window
// benchmarks (WndBenchSupport.h) fail on one.
#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

inline bool IsQtPainterWarning(QtMsgType type, const QString& text)
{
    return type == QtWarningMsg &&
           (text.startsWith(QLatin1String("QPainter::")) || text.contains(QLatin1String("paintEngine")) ||
            text.startsWith(QLatin1String("QWidget::repaint: Recursive repaint")) ||
            text.startsWith(QLatin1String("QItemSelectionModel:")));
}
