// A 1,000-row transaction answer decoded into the history grid -- the rows
// read from the answer body, their texts made (type names, masked cards,
// date-times, amounts) and inserted into CGuiGridCtrl -- against filling the
// toolkit's plain item table with the same texts ready-made (the windowing
// layer's baseline), in the same run.  Each fill ends when the view knows
// every row and has painted its first screen; both parent windows are
// shown, so both pay for the window's first paint as well as the list's.
// BM_DecodeOnly shows the share of the decoding.
// Prints the ratio of the two times (target: at most 1.5).
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <string>
#include <vector>

#include "CGuiGridCtrl.h"
#include "FinanceMagPkt.h"
#include "FixedWidth.h"
#include "WealthGrids.h"
#include "WndBenchSupport.h"
#include "WndPlainTableFill.h"

namespace {

constexpr int kRows = 1000;
constexpr int kCols = 9;
constexpr int kColumnWidth = 100;

// The answer body as the front end sends it.
std::string Answer()
{
    std::string body(200, ' ');
    body.replace(0, 6, "906008");
    body.replace(6, 6, "000000");
    std::string prefix(12, ' ');
    FixedWidth::PutField(prefix, 0, 4, "1");
    FixedWidth::PutField(prefix, 8, 4, std::to_string(kRows));
    body += prefix;
    const char* types[] = {"MR0000", "SH0000", "XJFH00", "ZCJZFH"};
    for (int r = 0; r < kRows; ++r) {
        std::string row(FinanceMagPkt::tagRsp1008::kRow, ' ');
        FixedWidth::PutField(row, 14, 6, types[r % 4]);
        FixedWidth::PutField(row, 74, 32, "6222020200" + std::to_string(112233445 + r));
        FixedWidth::PutField(row, 156, 15, std::to_string(100000 + r * 37));
        FixedWidth::PutField(row, 175, 15, std::to_string(50000000 - r * 37));
        FixedWidth::PutField(row, 230, 200, "稳健增利一号人民币理财产品");
        FixedWidth::PutField(row, 522, 14, "20251201" + std::to_string(100000 + r % 80000));
        FixedWidth::PutField(row, 670, 2, std::to_string(r % 9));
        FixedWidth::PutField(row, 782, 6, r % 7 ? "000000" : "990001");
        body += row;
    }
    return body;
}

const std::string& Body()
{
    static const std::string body = Answer();
    return body;
}

const wndtest::PlainTableFill& Baseline()
{
    static const wndtest::PlainTableFill fill = [] {
        FinanceMagPkt::tagRsp1008 rsp;
        rsp.SetBody(Body());
        std::vector<std::vector<CString>> texts;
        for (std::size_t i = 0; i < rsp.rows.size(); ++i)
            texts.push_back(wealth::TransactionTexts(rsp.rows[i], 1, static_cast<int>(i)));
        return wndtest::PlainTableFill(texts, kColumnWidth);
    }();
    return fill;
}

void BM_HistoryGridDecodeAndFill(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    for (auto _ : state) {
        CWnd parent;
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 960, 480), nullptr, 0);
        CGuiGridCtrl grid;
        grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 940, 460), &parent, 100);
        for (int c = 0; c < kCols; ++c)
            grid.InsertColumn(c, "列", LVCFMT_CENTER, kColumnWidth);
        FinanceMagPkt::tagRsp1008 rsp;
        rsp.SetBody(Body());
        for (std::size_t r = 0; r < rsp.rows.size(); ++r) {
            const wealth::RowTexts texts = wealth::TransactionTexts(rsp.rows[r], 1, static_cast<int>(r));
            const int at = grid.InsertItem(static_cast<int>(r), texts[0]);
            for (int c = 1; c < kCols; ++c)
                grid.SetItemText(at, c, texts[static_cast<std::size_t>(c)]);
        }
        if (wndtest::ShowListNow(grid) != int(rsp.rows.size()))
            state.SkipWithError("rows missing");
        parent.DestroyWindow();
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_HistoryGridDecodeAndFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_DecodeOnly(benchmark::State& state)
{
    for (auto _ : state) {
        FinanceMagPkt::tagRsp1008 rsp;
        rsp.SetBody(Body());
        std::size_t n = 0;
        for (std::size_t r = 0; r < rsp.rows.size(); ++r)
            n += wealth::TransactionTexts(rsp.rows[r], 1, static_cast<int>(r)).size();
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_DecodeOnly)->Unit(benchmark::kMillisecond);

void BM_PlainTableFill(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const wndtest::PlainTableFill& baseline = Baseline();
    for (auto _ : state)
        benchmark::DoNotOptimize(baseline.Run(CSize(960, 480), CRect(0, 0, 940, 460)));
}
BENCHMARK(BM_PlainTableFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
    PrintRatio(reporter, "wealth history answer decoded into the grid / plain table fill",
               "BM_HistoryGridDecodeAndFill", "BM_PlainTableFill", 1.5);
    benchmark::Shutdown();
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
