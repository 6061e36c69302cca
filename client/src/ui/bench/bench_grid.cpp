// Filling a 10,000-row grid through CGuiGridCtrl against the toolkit's plain
// table view over a plain table model given the same rows (PlainModelFill,
// WndPlainTableFill.h), in the same run: each fill ends when the view knows
// every row and the window is painted.  Prints the ratio of the two times
// (target: at most 1.5) and the machine's cost of one log line written.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "CGuiGridCtrl.h"
#include "WndBenchSupport.h"
#include "WndPlainTableFill.h"

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 4;
constexpr int kColumnWidth = 140;

struct Rows {
    std::vector<std::vector<CString>> gbk;
    Rows()
    {
        const char* names[] = {"黄金延期", "白银现货", "铂金远期", "黄金现货"};
        for (int r = 0; r < kRows; ++r) {
            std::vector<CString> row;
            row.emplace_back(names[r % 4]);
            row.emplace_back(std::to_string(100000 + r));
            row.emplace_back(std::to_string(r * 3) + ".50");
            row.emplace_back("已成交");
            gbk.push_back(std::move(row));
        }
    }
};

const Rows& Data()
{
    static const Rows rows;
    return rows;
}

const wndtest::PlainModelFill& Baseline()
{
    static const wndtest::PlainModelFill fill(Data().gbk, kColumnWidth);
    return fill;
}

void BM_GuiGridFill(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const Rows& data = Data();
    for (auto _ : state) {
        CWnd parent;
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
        CGuiGridCtrl grid;
        grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 620, 460), &parent, 100);
        for (int c = 0; c < kCols; ++c)
            grid.InsertColumn(c, "列", LVCFMT_LEFT, kColumnWidth);
        for (int r = 0; r < kRows; ++r) {
            const int at = grid.InsertItem(r, data.gbk[size_t(r)][0]);
            for (int c = 1; c < kCols; ++c)
                grid.SetItemText(at, c, data.gbk[size_t(r)][size_t(c)]);
        }
        if (wndtest::ShowListNow(grid) != kRows)
            state.SkipWithError("rows missing");
        parent.DestroyWindow();
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_GuiGridFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PlainModelFill(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const wndtest::PlainModelFill& baseline = Baseline();
    for (auto _ : state)
        benchmark::DoNotOptimize(baseline.Run(CSize(640, 480), CRect(0, 0, 620, 460)));
}
BENCHMARK(BM_PlainModelFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    Baseline();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "CGuiGridCtrl / plain view over a plain model, 10,000 rows", "BM_GuiGridFill",
               "BM_PlainModelFill", 1.5);
    benchsupport::PrintLogWriteCost();
    benchmark::Shutdown();
    return app.Exit(0);
}
