/*
 * Keeps one process-wide QApplication in g_app and times how long a shown QTableWidget takes to
 * receive a grid of texts. StartApplication must run before FillTable or ProcessEvents. It sets
 * the offscreen platform only when QT_QPA_PLATFORM is unset or empty, and a second call keeps the
 * existing application. FillTable converts every text to QString before the clock starts, so the
 * conversion is not part of the measured time.
 */
#include "QtTableBaseline.h"

#include <QApplication>
#include <QTableWidget>

#include <chrono>
#include <memory>

namespace qtbaseline {

namespace {
std::unique_ptr<QApplication> g_app;
}

void StartApplication(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!g_app)
        g_app = std::make_unique<QApplication>(argc, argv);
}

void StopApplication()
{
    g_app.reset();
}

void ProcessEvents()
{
    QApplication::processEvents();
}

double FillTable(const std::vector<std::string>& utf8Texts, int rows, int cols)
{
    std::vector<QString> texts;
    texts.reserve(utf8Texts.size());
    for (const std::string& t : utf8Texts)
        texts.push_back(QString::fromStdString(t));
    QTableWidget table;
    table.resize(800, 600);
    table.setColumnCount(cols);
    table.show();
    // The two event-loop turns let the show and the first paint finish before timing begins.
    QApplication::processEvents();   // showing, then its first paint
    QApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    table.setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            table.setItem(r, c, new QTableWidgetItem(texts[std::size_t(r) * std::size_t(cols) + std::size_t(c)]));
    QApplication::processEvents();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    return took.count();
}

} // namespace qtbaseline
