// Order returns applied to an orders grid that holds 5,000 open orders
// (each return finds its row by the local order number and lowers the
// remaining amount, as a partial match does) against inserting the same
// number of rows into an empty grid, in the same run; both end with the
// window painted.  Prints the ratio of
// the throughputs, returns per second over inserts per second (target: at
// least 0.5).
#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include "CGuiGridCtrl.h"
#include "CListGridRows.h"
#include "WndBenchSupport.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace goldorders;

namespace {

constexpr int kOrders = 5000;
constexpr int kReturns = 1000;

OrderReturn Order(int i, int remain)
{
    OrderReturn o;
    char buf[32];
    std::snprintf(buf, sizeof buf, "2026%05d01", i);
    o.localOrderNo = buf;
    std::snprintf(buf, sizeof buf, "E%06d", i);
    o.orderNo = buf;
    o.instID = "Au(T+D)";
    o.exchCode = "4041";
    o.price = "388.50";
    o.amount = 10;
    o.remainAmount = remain;
    o.status = remain == 10 ? "o" : "p";
    o.applyTime = "093000";
    o.rspMsg = "已报入";
    return o;
}

struct Grid {
    CWnd parent;
    CGuiGridCtrl grid;
    Grid()
    {
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 480), nullptr, 0);
        grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 880, 460), &parent, 100);
        for (int c = 0; c < kOrderColumns; ++c)
            grid.InsertColumn(c, "列", LVCFMT_LEFT, 80);
    }
    ~Grid() { parent.DestroyWindow(); }
};

// Returns spread over the whole grid, each a later state of its order.
std::vector<OrderReturn> Returns()
{
    std::vector<OrderReturn> r;
    for (int i = 0; i < kReturns; ++i)
        r.push_back(Order((i * 4999) % kOrders, 9 - i % 5));
    return r;
}

void BM_ReturnsOnFullPanel(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const std::vector<OrderReturn> returns = Returns();
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<Grid>();
        CListGridRows rows(grid->grid);
        for (int i = 0; i < kOrders; ++i)
            ApplyOrderReturn(rows, Order(i, 10));
        wndtest::PaintNow(grid->parent);
        state.ResumeTiming();
        for (const OrderReturn& r : returns)
            ApplyOrderReturn(rows, r);
        if (wndtest::ShowListNow(grid->grid) != kOrders)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        grid.reset();
        wndtest::DeleteDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReturnsOnFullPanel)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_InsertIntoEmptyGrid(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    std::vector<std::vector<std::string>> cells;
    for (const OrderReturn& r : Returns())
        cells.push_back(OrderCells(r));
    for (auto _ : state) {
        state.PauseTiming();
        auto grid = std::make_unique<Grid>();
        wndtest::PaintNow(grid->parent);
        state.ResumeTiming();
        for (const auto& row : cells) {
            const int at = grid->grid.InsertItem(0, row[0].c_str());
            for (std::size_t c = 1; c < row.size(); ++c)
                grid->grid.SetItemText(at, static_cast<int>(c), row[c].c_str());
        }
        if (wndtest::ShowListNow(grid->grid) != kReturns)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        grid.reset();
        wndtest::DeleteDestroyed();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertIntoEmptyGrid)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string what = std::to_string(kReturns) + " returns on a " + std::to_string(kOrders) +
                             "-order panel / as many inserts into an empty grid, per second";
    PrintRatio(reporter, what.c_str(), "BM_InsertIntoEmptyGrid", "BM_ReturnsOnFullPanel", 0.5, RatioGoal::AtLeast);
    benchmark::Shutdown();
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
