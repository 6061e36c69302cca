// A test program on the Qt test main, for cmake_test_qt_test_main.  Its one
// test draws on an image that has no pixels (Qt prints "QPainter::begin:
// Paint device returned engine == 0") when QUORIN_PROBE says so:
//   in-test     during the test
//   tear-down   while the QApplication is torn down
// and does nothing otherwise.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

void DrawOnNothing()
{
    QImage none;
    QPainter painter(&none);
}

TEST(Probe, DrawsWhereItIsTold)
{
    const char* mode = std::getenv("QUORIN_PROBE");
    const std::string where = mode ? mode : "";
    if (where == "in-test")
        DrawOnNothing();
    else if (where == "tear-down")
        qAddPostRoutine(DrawOnNothing);
}

} // namespace
