// main() for GoogleTest suites that need Qt widgets: runs headless on the
// offscreen platform unless the caller chose another, in the program's
// Chinese locale (ProgramLocale.h) as the program itself runs.
//
// A painter warning of Qt ("QPainter::begin: Paint device returned engine ==
// 0", "QWidget::paintEngine: Should no longer be called", or any other
// "QPainter::" message) means that something drew outside a paint event, and
// that drawing is lost on screen; a selection model's warning means a view was
// left with a model that is gone.  The test that was running when Qt printed
// one fails.  One printed while no test runs (set-up of a global environment,
// the tests' tear-down, the QApplication's own tear-down at the end) fails
// the whole program: it exits with 1.
#include "ProgramLocale.h"
#include "bench/QtPainterWarning.h"

#include <QApplication>
#include <QString>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>

namespace {

QtMessageHandler g_previous = nullptr;
std::atomic<int> g_outsideTests{0};

void FailOnPainterWarning(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (IsQtPainterWarning(type, text)) {
        if (::testing::UnitTest::GetInstance()->current_test_info() != nullptr)
            ADD_FAILURE() << "Qt warning: " << text.toStdString();
        else
            ++g_outsideTests;
    }
    if (g_previous)
        g_previous(type, context, text);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    g_previous = qInstallMessageHandler(FailOnPainterWarning);
    int result = 0;
    {
        QApplication app(argc, argv);
        mfc::UseChineseLocale();
        result = RUN_ALL_TESTS();
    }   // windows left over and the application go here, and may still warn
    if (g_outsideTests > 0) {
        std::fprintf(stderr, "%d Qt warning(s) of lost drawing or lost models outside the tests\n", g_outsideTests.load());
        return 1;
    }
    return result;
}
