// Filling a 10,000-row grid through CGuiGridCtrl against filling a plain
// QTableWidget with the same rows, in the same run: each fill ends when the
// view knows every row and has painted its first screen.  Prints the ratio
// of the two times (target: at most 1.5).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CGuiGridCtrl.h"
#include "GbkText.h"

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 4;

struct Rows {
    std::vector<std::vector<CString>> gbk;
    std::vector<std::vector<QString>> utf16;
    Rows()
    {
        const char* names[] = {"黄金延期", "白银现货", "铂金远期", "黄金现货"};
        for (int r = 0; r < kRows; ++r) {
            std::vector<CString> row;
            row.emplace_back(names[r % 4]);
            row.emplace_back(std::to_string(100000 + r));
            row.emplace_back(std::to_string(r * 3) + ".50");
            row.emplace_back("已成交");
            std::vector<QString> q;
            for (const CString& s : row)
                q.push_back(QString::fromStdU16String(mfc::GbkToUtf16(s.View())));
            gbk.push_back(std::move(row));
            utf16.push_back(std::move(q));
        }
    }
};

const Rows& Data()
{
    static const Rows rows;
    return rows;
}

void BM_GuiGridFill(benchmark::State& state)
{
    const Rows& data = Data();
    for (auto _ : state) {
        CWnd parent;
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
        CGuiGridCtrl grid;
        grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 620, 460), &parent, 100);
        for (int c = 0; c < kCols; ++c)
            grid.InsertColumn(c, "列", LVCFMT_LEFT, 140);
        for (int r = 0; r < kRows; ++r) {
            const int at = grid.InsertItem(r, data.gbk[size_t(r)][0]);
            for (int c = 1; c < kCols; ++c)
                grid.SetItemText(at, c, data.gbk[size_t(r)][size_t(c)]);
        }
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(grid.View()->viewport()->grab());
        parent.DestroyWindow();
    }
}
BENCHMARK(BM_GuiGridFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_QTableWidgetFill(benchmark::State& state)
{
    const Rows& data = Data();
    for (auto _ : state) {
        QWidget parent;
        parent.resize(640, 480);
        QTableWidget table(&parent);
        table.setGeometry(0, 0, 620, 460);
        table.setColumnCount(kCols);
        table.verticalHeader()->hide();
        for (int c = 0; c < kCols; ++c)
            table.setColumnWidth(c, 140);
        parent.show();
        table.setRowCount(kRows);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                table.setItem(r, c, new QTableWidgetItem(data.utf16[size_t(r)][size_t(c)]));
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(table.viewport()->grab());
    }
}
BENCHMARK(BM_QTableWidgetFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Keeps the mean real time of each benchmark so main can print the ratio.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> times;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Data();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto grid = reporter.times.find("BM_GuiGridFill");
    const auto table = reporter.times.find("BM_QTableWidgetFill");
    if (grid != reporter.times.end() && table != reporter.times.end() && table->second > 0) {
        const double ratio = grid->second / table->second;
        std::printf("CGuiGridCtrl / QTableWidget fill of %d rows: %.2f (target <= 1.50) %s\n", kRows, ratio,
                    ratio <= 1.5 ? "ok" : "ABOVE TARGET");
    }
    benchmark::Shutdown();
    return 0;
}
