// Filling a 10,000-row, 8-column report list (CListCtrl: InsertItem plus
// SetItemText per cell, then the event loop turn that shows the rows)
// against filling a plain QTableWidget with the same texts in the same run.
// Prints the ratio of the two mean times; the layer's target is at most 1.5.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableWidget>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "CListCtrl.h"
#include "GbkText.h"
#include "WndBenchSupport.h"

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 8;

struct Texts {
    std::vector<std::string> gbk;  // row-major, kRows * kCols
    std::vector<QString> qt;
    Texts()
    {
        gbk.reserve(kRows * kCols);
        qt.reserve(kRows * kCols);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c) {
                // Literals are GBK (the execution character set); Qt gets UTF-8.
                const std::string text = c == 1 ? "黄金延期" + std::to_string(r) : "Au" + std::to_string(r * 10 + c);
                gbk.push_back(text);
                qt.push_back(QString::fromStdString(mfc::GbkToUtf8(text)));
            }
    }
};

const Texts& texts()
{
    static const Texts t;
    return t;
}

struct Totals {
    double seconds = 0;
    long long runs = 0;
    double mean() const { return runs ? seconds / double(runs) : 0; }
};
Totals g_list, g_table;

class Parent : public CWnd {};

void BM_CListCtrlFill(benchmark::State& state)
{
    const Texts& t = texts();
    for (auto _ : state) {
        Parent parent;
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        CListCtrl list;
        list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 800, 600), &parent, 1);
        for (int c = 0; c < kCols; ++c)
            list.InsertColumn(c, "列", LVCFMT_LEFT, 90);
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        for (int r = 0; r < kRows; ++r) {
            const std::string* row = &t.gbk[size_t(r) * kCols];
            const int at = list.InsertItem(r, row[0].c_str());
            for (int c = 1; c < kCols; ++c)
                list.SetItemText(at, c, row[c].c_str());
        }
        QApplication::processEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        g_list.seconds += took.count();
        ++g_list.runs;
        parent.DestroyWindow();
        wndtest::DeleteDestroyed();
    }
}

void BM_QTableWidgetFill(benchmark::State& state)
{
    const Texts& t = texts();
    for (auto _ : state) {
        QTableWidget table;
        table.resize(800, 600);
        table.setColumnCount(kCols);
        table.show();
        QApplication::processEvents();
        const auto start = std::chrono::steady_clock::now();
        table.setRowCount(kRows);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                table.setItem(r, c, new QTableWidgetItem(t.qt[size_t(r) * kCols + size_t(c)]));
        QApplication::processEvents();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        g_table.seconds += took.count();
        ++g_table.runs;
    }
}

BENCHMARK(BM_CListCtrlFill)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_QTableWidgetFill)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    texts();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_list.runs && g_table.runs)
        std::printf("CListCtrl fill / QTableWidget fill = %.2f (target <= 1.5)\n", g_list.mean() / g_table.mean());
    return 0;
}
