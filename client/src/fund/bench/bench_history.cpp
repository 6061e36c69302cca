// A 1,000-row history answer (A010) decoded into the history grid -- the
// answer read into its rows, every cell formatted, the grid filled and its
// window painted -- against filling the toolkit's plain item table
// with the same ready texts, in the same run.  Prints the ratio of the two
// times, each the median of five repetitions run interleaved (target: at
// most 1.5, decoding included).
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "CGuiGridCtrl.h"
#include "FundPageSupport.h"
#include "FundsPkt.h"
#include "WndBenchSupport.h"
#include "WndPlainTableFill.h"

namespace {

// The row count the answer declares and builds; a timed pass whose grid shows any other count is
// marked as an error.
constexpr int kRows = 1000;
// Each of the seven columns gets this width in both the grid and the plain table, so the two fills
// lay out the same area.
constexpr int kColumnWidth = 120;

// replace with a count of text.size() swaps exactly that many bytes, so the buffer keeps its
// length whenever the text ends inside it and each field lands at a fixed offset.
void Put(std::string& buf, std::size_t offset, const std::string& text)
{
    buf.replace(offset, text.size(), text);
}

// The raw answer: head, page prefix, 1,000 rows of 435 bytes.
const std::string& Answer()
{
    // Built once on first use: a 200-byte blank head with "000000" at offset 6, then the page
    // prefix "1   0   1000", whose 12 bytes already bring the body to 212 before resize, then the
    // rows.
    static const std::string body = [] {
        std::string b(200, ' ');
        Put(b, 6, "000000");
        b += "1   0   " + std::to_string(kRows);
        b.resize(212, ' ');
        for (int r = 0; r < kRows; ++r) {
            std::string row(FundsPkt::tagHistoryRow::kSize, ' ');
            // Adding the row number to 100000 keeps each row's leading text distinct and of the
            // same length for all 1,000 rows.
            Put(row, 0, "JJ20261214" + std::to_string(100000 + r));
            Put(row, 73, "990001");
            Put(row, 79, "澄屿成长混合");
            Put(row, 144, std::to_string(r * 7));
            Put(row, 159, std::to_string(100000 + r));
            Put(row, 204, "成功");
            Put(row, 224, "20261101");
            Put(row, 240, "申购");
            b += row;
        }
        return b;
    }();
    return body;
}

// Decodes the same answer and lets FillHistoryGrid fill a hidden grid, then reads every cell back,
// so the plain table is given exactly the texts the real grid shows; built once and outside any
// timed loop.
const wndtest::PlainTableFill& Baseline()
{
    static const wndtest::PlainTableFill fill = [] {
        FundsPkt::tagRsp1010 rsp;
        rsp.SetBody(Answer());
        CWnd parent;
        parent.CreateEx(0, nullptr, "texts", WS_POPUP, CRect(0, 0, 640, 480), nullptr, 0);
        CGuiGridCtrl grid;
        grid.Create(LVS_REPORT, CRect(0, 0, 620, 460), &parent, 100);
        for (int c = 0; c < 7; ++c)
            grid.InsertColumn(c, "列", LVCFMT_CENTER, kColumnWidth);
        FillHistoryGrid(grid, rsp.rows);
        std::vector<std::vector<CString>> texts;
        for (int r = 0; r < grid.GetItemCount(); ++r) {
            std::vector<CString> row;
            for (int c = 0; c < 7; ++c)
                row.push_back(grid.GetItemText(r, c));
            texts.push_back(std::move(row));
        }
        parent.DestroyWindow();
        return wndtest::PlainTableFill(texts, kColumnWidth);
    }();
    return fill;
}

void BM_HistoryDecodeAndFill(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    for (auto _ : state) {
        CWnd parent;
        // Window, grid, columns and decoding are all inside the loop, so each timed pass pays for
        // decoding as well as filling and painting.
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0);
        CGuiGridCtrl grid;
        grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 620, 460), &parent, 100);
        for (int c = 0; c < 7; ++c)
            grid.InsertColumn(c, "列", LVCFMT_CENTER, kColumnWidth);
        FundsPkt::tagRsp1010 rsp;
        rsp.SetBody(Answer());
        FillHistoryGrid(grid, rsp.rows);
        if (wndtest::ShowListNow(grid) != kRows)
            state.SkipWithError("rows missing");
        parent.DestroyWindow();
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_HistoryDecodeAndFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_PlainTableFill(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    // Fetched before the loop so the baseline's one-time construction is never timed.
    const wndtest::PlainTableFill& baseline = Baseline();
    for (auto _ : state)
        benchmark::DoNotOptimize(baseline.Run(CSize(640, 480), CRect(0, 0, 620, 460)));
}
BENCHMARK(BM_PlainTableFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    // Initialize takes the count by pointer and may lower it as it consumes its own flags.
    benchmark::Initialize(&count, args.data());
    // Building the baseline here keeps its construction out of both benchmarks' first runs.
    Baseline();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "history answer decoded into the grid / plain table fill of 1,000 rows",
               "BM_HistoryDecodeAndFill", "BM_PlainTableFill", 1.5);
    benchmark::Shutdown();
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
