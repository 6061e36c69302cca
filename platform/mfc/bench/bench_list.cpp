// Filling a 10,000-row, 8-column report list (CListCtrl: InsertItem plus
// SetItemText per cell, then the event-loop turn and the window painted)
// against a QTableView over a plain table model given the same texts, in the
// same run (PlainModelFill, WndPlainTableFill.h): the layer's list is such a
// view over a model of texts, so the ratio is the layer's own cost.  Each
// side's window is made, shown and painted before its clock starts.  Prints
// the ratio of the medians of five repetitions run interleaved (the layer's
// target is at most 1.5) and the machine's cost of one log line written.
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <string>
#include <vector>

#include "CListCtrl.h"
#include "WndBenchSupport.h"
#include "WndPlainTableFill.h"

namespace {

constexpr int kRows = 10000;
constexpr int kCols = 8;
constexpr int kColumnWidth = 90;

// GBK texts (the execution character set), kRows rows of kCols.
const std::vector<std::vector<CString>>& Texts()
{
    static const std::vector<std::vector<CString>> texts = [] {
        std::vector<std::vector<CString>> rows;
        rows.reserve(kRows);
        for (int r = 0; r < kRows; ++r) {
            std::vector<CString> row;
            for (int c = 0; c < kCols; ++c)
                row.emplace_back((c == 1 ? "黄金延期" + std::to_string(r) : "Au" + std::to_string(r * 10 + c)).c_str());
            rows.push_back(std::move(row));
        }
        return rows;
    }();
    return texts;
}

class Parent : public CWnd {};

void BM_CListCtrlFill(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const std::vector<std::vector<CString>>& t = Texts();
    for (auto _ : state) {
        state.PauseTiming();
        Parent parent;
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        CListCtrl list;
        list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 800, 600), &parent, 1);
        for (int c = 0; c < kCols; ++c)
            list.InsertColumn(c, "列", LVCFMT_LEFT, kColumnWidth);
        wndtest::PaintNow(parent);
        state.ResumeTiming();
        for (int r = 0; r < kRows; ++r) {
            const std::vector<CString>& row = t[std::size_t(r)];
            const int at = list.InsertItem(r, row[0]);
            for (int c = 1; c < kCols; ++c)
                list.SetItemText(at, c, row[std::size_t(c)]);
        }
        if (wndtest::ShowListNow(list) != kRows)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        parent.DestroyWindow();
        wndtest::DeleteDestroyed();
        state.ResumeTiming();
    }
}

void BM_PlainModelFill(benchmark::State& state)
{
    static const wndtest::PlainModelFill fill(Texts(), kColumnWidth);
    wndtest::RunPlainModelFill(state, fill);
}

BENCHMARK(BM_CListCtrlFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PlainModelFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    Texts();
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio(reporter, "CListCtrl fill / QTableView over a plain model", "BM_CListCtrlFill", "BM_PlainModelFill",
               1.5);
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
