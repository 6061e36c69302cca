// Quotation board benchmark, against a baseline measured in the same run:
//
//   BM_BroadcastsToShownBoard   40 plain quotation broadcasts (one per
//                               contract of a 40-contract board) from their
//                               bytes: decoded, dispatched by the gold
//                               handler, posted to the board on a shown page,
//                               written into the board's cells when the
//                               posted messages are delivered in one turn of
//                               the event loop, and the page painted
//   BM_BroadcastsToShownTable   baseline: the same broadcasts decoded and
//                               their texts set into the same number of
//                               cells of a shown plain item table, then its
//                               window painted
//   BM_BroadcastsToIdleWindow   for information: decoding and dispatch alone
//                               (the work of the receiving thread), to a
//                               window that does nothing
//
// Then the sustained rate: a receiving thread decodes and dispatches
// broadcasts while the user-interface thread runs its event loop as in the
// program (the board's cells written, its repaints at the toolkit's update
// requests).  First as fast as the receiving thread can: how many quotations
// a second the board absorbs and how busy each thread is (the one at 100 %
// limits); then at a steady 20,000 quotations a second: the queue of
// quotations not yet on the board at the end must stay under 50 ms of input.
//
// Prints the ratio board / table (target at most 1.5) and the rates.
#include "CHJTranHandler.h"
#include "CHJUpDlg.h"
#include "CHJNotifyTarget.h"

#include "AppFolder.h"
#include "CBroadcastPacket.h"
#include "CResourceScript.h"
#include "CWnd.h"
#include "NotifyWndList.h"
#include "WndBenchSupport.h"
#include "WndPlainTableFill.h"
#include "WndTestInput.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kContracts = 40;

// Counts the quotations delivered to it (on the user-interface thread).
class IdleWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HJ_QUOTATION) {
            handled.fetch_add(1, std::memory_order_relaxed);
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::atomic<long> handled{0};
};

CNotifyWndList* QuotationWindows()
{
    return CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyDeferQuotation);
}

std::string Code(int i)
{
    char code[16];
    std::snprintf(code, sizeof(code), "Au%02d(T+D)", i);
    return code;
}

// One plain broadcast a contract, as bytes, with every field set.
std::vector<std::string> Broadcasts(int step)
{
    std::vector<std::string> out;
    for (int i = 0; i < kContracts; ++i) {
        CBroadcastPacket p("onRecvDeferQuotation");
        tagQuotation q;
        q.instID = Code(i);
        q.name = "黄金延期";
        int f = 0;
        for (const auto& field : tagQuotation::Fields()) {
            std::string& text = q.*(field.text);
            if (text.empty())
                text = std::to_string(400 + i) + "." + std::to_string((step + f++) % 100);
        }
        q.quoteDate = "20261214";
        for (const auto& field : tagQuotation::Fields())
            p.AddParameter(field.key, q.*(field.text));
        unsigned int n = 0;
        const char* d = p.Encode(n);
        out.emplace_back(d, n);
    }
    return out;
}

void Dispatch(const std::vector<std::string>& bytes)
{
    for (const std::string& b : bytes) {
        CBroadcastPacket p;
        p.Decode(b.data(), static_cast<unsigned int>(b.size()));
        theHJTranHandler.OnRecvPacket(p);
    }
}

// The application folder: Config.ini with the 40 contracts and the shipped
// QueryConfig\Quotation.ini.
void MakeAppFolder()
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorin-bench-board";
    std::filesystem::create_directories(dir / "QueryConfig");
    std::filesystem::copy_file(std::filesystem::path(QUORIN_CLIENT_APP_DIR) / "QueryConfig" / "Quotation.ini",
                               dir / "QueryConfig" / "Quotation.ini",
                               std::filesystem::copy_options::overwrite_existing);
    std::string list;
    for (int i = 0; i < kContracts; ++i)
        list += Code(i) + "｜1∧";
    std::ofstream(dir / "Config.ini", std::ios::binary) << "[Info]\r\nHJ.user_quotation=" << list << "\r\n";
    mfc::SetAppFolder(dir.string());
}

void PrepareHandler()
{
    theHJTranHandler.InitNotifyLists();
    theHJTranHandler.ClearCaches();
    for (int id = 29; id <= 35; ++id)
        for (HWND w : CTranHandler::GetNotifyWnds(&theHJTranHandler, id)->Snapshot())
            UnregisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, id), w);
}

// The board on a shown page, loaded, painted once.
struct ShownBoard {
    CWnd page;
    CHJUpDlg* board = new CHJUpDlg;   // deletes itself with its window
    ShownBoard()
    {
        PrepareHandler();
        page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 220), nullptr, 0);
        board->Create(CHJUpDlg::IDD, &page);
        board->MoveWindow(0, 0, 1200, 220);
        board->ShowWindow(SW_SHOW);
        board->LoadBoard();
        wndtest::PaintNow(page);
    }
    ~ShownBoard()
    {
        page.DestroyWindow();
        wndtest::Pump();
    }
    CGuiGridCtrl& Grid() { return board->QuotationGrid(); }
};

// The number of the board's columns (read from a board once).
int BoardColumns()
{
    static const int columns = [] {
        ShownBoard b;
        return b.Grid().GetColumnCount();
    }();
    return columns;
}

void BM_BroadcastsToShownBoard(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    CHJNotifyTarget::Install();
    {
        ShownBoard shown;
        const std::vector<std::string> steps[2] = {Broadcasts(0), Broadcasts(1)};
        int n = 0;
        for (auto _ : state) {
            Dispatch(steps[n++ & 1]);
            wndtest::PaintNow(shown.page);
        }
        state.SetItemsProcessed(state.iterations() * kContracts);
        if (shown.Grid().GetItemCount() != kContracts || shown.Grid().GetItemText(kContracts - 1, 4).IsEmpty())
            state.SkipWithError("the board's cells were not written");
    }
    CHJNotifyTarget::Uninstall();
}
BENCHMARK(BM_BroadcastsToShownBoard)->Unit(benchmark::kMicrosecond);

// The same broadcasts decoded and their quotation fields set, in field
// order, into the cells right of the board's four fixed columns of the
// contract's row.
void BM_BroadcastsToShownTable(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const int columns = BoardColumns();
    wndtest::PlainTable table(CSize(1200, 220), CRect(0, 0, 1200, 110), columns, 80);
    table.AddRows(kContracts);
    std::unordered_map<std::string, int> rows;
    for (int i = 0; i < kContracts; ++i) {
        rows[Code(i)] = i;
        table.SetText(i, 0, Code(i));
    }
    std::vector<const char*> keys;
    for (const auto& field : tagQuotation::Fields())
        if (std::string(field.key) != "instID" && static_cast<int>(keys.size()) < columns - 4)
            keys.push_back(field.key);
    const std::vector<std::string> steps[2] = {Broadcasts(0), Broadcasts(1)};
    int n = 0;
    std::string instID, value;
    for (auto _ : state) {
        for (const std::string& b : steps[n & 1]) {
            CBroadcastPacket p;
            p.Decode(b.data(), static_cast<unsigned int>(b.size()));
            p.GetParameterVal("instID", instID);
            const auto row = rows.find(instID);
            if (row == rows.end())
                continue;
            for (std::size_t k = 0; k < keys.size(); ++k) {
                p.GetParameterVal(keys[k], value);
                table.SetText(row->second, static_cast<int>(k) + 4, value);
            }
        }
        ++n;
        table.Paint();
    }
    state.SetItemsProcessed(state.iterations() * kContracts);
}
BENCHMARK(BM_BroadcastsToShownTable)->Unit(benchmark::kMicrosecond);

void BM_BroadcastsToIdleWindow(benchmark::State& state)
{
    CHJNotifyTarget::Install();
    PrepareHandler();
    for (int i = 0; i < kContracts; ++i) {
        tagQuotation q;
        q.instID = Code(i);
        theHJTranHandler.AddQuotation(q);
    }
    IdleWindow wnd;
    wnd.CreateEx(0, nullptr, "idle", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    RegisterNotifyWnd(QuotationWindows(), wnd.GetSafeHwnd());
    const std::vector<std::string> steps[2] = {Broadcasts(0), Broadcasts(1)};
    int n = 0;
    for (auto _ : state) {
        Dispatch(steps[n++ & 1]);
        wndtest::Pump();
    }
    state.SetItemsProcessed(state.iterations() * kContracts);
    if (wnd.handled != static_cast<long>(state.iterations()) * kContracts)
        state.SkipWithError("not every quotation reached the window");
    UnregisterNotifyWnd(QuotationWindows(), wnd.GetSafeHwnd());
    wnd.DestroyWindow();
    CHJNotifyTarget::Uninstall();
}
BENCHMARK(BM_BroadcastsToIdleWindow)->Unit(benchmark::kMicrosecond);

double ThreadCpuSeconds()
{
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct RateRun {
    long sent = 0;
    double seconds = 0;          // from the first broadcast until the board had them all
    double receiverCpu = 0;      // CPU seconds of the receiving thread
    double interfaceCpu = 0;     // CPU seconds of the user-interface thread
    long backlogAtEnd = 0;       // quotations not yet on the board as the last one was sent
    long maxBacklog = 0;
    bool drained = false;
    double Absorbed() const { return seconds > 0 ? static_cast<double>(sent) / seconds : 0; }
    // The most quotations a second each thread could take with a core of
    // its own: quotations over its CPU seconds.
    double ReceiverCapacity() const { return receiverCpu > 0 ? static_cast<double>(sent) / receiverCpu : 0; }
    double InterfaceCapacity() const { return interfaceCpu > 0 ? static_cast<double>(sent) / interfaceCpu : 0; }
};

// `total` quotations from a receiving thread, at `rate` a second (0: as fast
// as it can), onto a shown board; an idle window registered after the board
// tells how far the user-interface thread has got (posts arrive in order).
RateRun RunRate(double rate, long total)
{
    RateRun run;
    CHJNotifyTarget::Install();
    {
        ShownBoard shown;
        IdleWindow counter;
        counter.CreateEx(0, nullptr, "counter", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        RegisterNotifyWnd(QuotationWindows(), counter.GetSafeHwnd());
        const std::vector<std::string> steps[2] = {Broadcasts(0), Broadcasts(1)};
        std::atomic<bool> done{false};
        std::atomic<long> sent{0};
        double receiverCpu = 0;
        long backlogAtEnd = 0, maxBacklog = 0;
        const auto start = std::chrono::steady_clock::now();
        const double interfaceCpu0 = ThreadCpuSeconds();
        std::thread receiver([&] {
            const double cpu0 = ThreadCpuSeconds();
            long n = 0;
            while (n < total) {
                Dispatch(steps[(n / kContracts) & 1]);
                n += kContracts;
                sent.store(n, std::memory_order_relaxed);
                maxBacklog = std::max(maxBacklog, n - counter.handled.load(std::memory_order_relaxed));
                if (rate > 0)
                    std::this_thread::sleep_until(start + std::chrono::duration<double>(static_cast<double>(n) / rate));
            }
            backlogAtEnd = n - counter.handled.load(std::memory_order_relaxed);
            receiverCpu = ThreadCpuSeconds() - cpu0;
            done = true;
        });
        run.drained = wndtest::RunEventLoopUntil(
            [&] { return done && counter.handled.load() >= sent.load(); }, std::chrono::seconds(120));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        run.interfaceCpu = ThreadCpuSeconds() - interfaceCpu0;
        receiver.join();
        run.sent = sent;
        run.seconds = wall;
        run.receiverCpu = receiverCpu;
        run.backlogAtEnd = backlogAtEnd;
        run.maxBacklog = maxBacklog;
        UnregisterNotifyWnd(QuotationWindows(), counter.GetSafeHwnd());
        counter.DestroyWindow();
        if (shown.Grid().GetItemText(kContracts - 1, 4).IsEmpty())
            run.drained = false;
    }
    CHJNotifyTarget::Uninstall();
    return run;
}

// Prints the sustained rates; false when the board fell behind at 20,000 a
// second.
bool PrintSustainedRates()
{
    constexpr double kSteadyRate = 20000;
    const RateRun fast = RunRate(0, 400000);
    std::printf("shown board, receiving thread as fast as it can: %ld quotations absorbed at %.0f a second; "
                "CPU time a quotation: receiving thread %.1f us (at most %.0f a second), user-interface thread "
                "%.1f us (at most %.0f a second): the %s thread limits\n",
                fast.sent, fast.Absorbed(), 1e6 / fast.ReceiverCapacity(), fast.ReceiverCapacity(),
                1e6 / fast.InterfaceCapacity(), fast.InterfaceCapacity(),
                fast.InterfaceCapacity() <= fast.ReceiverCapacity() ? "user-interface" : "receiving");
    const RateRun steady = RunRate(kSteadyRate, static_cast<long>(kSteadyRate * 3));
    const long allowed = static_cast<long>(kSteadyRate * 0.05);
    const bool met = steady.drained && steady.backlogAtEnd <= allowed;
    std::printf("shown board at %.0f quotations a second for 3 s: backlog at the end %ld (largest %ld, allowed %ld); "
                "user-interface thread CPU %.0f %% of the run (target >= 20000 a second without backlog) %s\n",
                kSteadyRate, steady.backlogAtEnd, steady.maxBacklog, allowed,
                steady.seconds > 0 ? 100 * steady.interfaceCpu / steady.seconds : 0.0, met ? "ok" : "MISSED");
    return met;
}

} // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    std::string error;
    if (!mfc::CResourceScript::Global().LoadFile(
            (std::filesystem::path(QUORIN_CLIENT_RES_DIR) / "QuorinClient.rc").string(), &error)) {
        std::fprintf(stderr, "QuorinClient.rc: %s\n", error.c_str());
        return 1;
    }
    MakeAppFolder();
    BoardColumns();
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio(reporter, "40 quotations into the shown board / into a shown plain table, a turn",
               "BM_BroadcastsToShownBoard", "BM_BroadcastsToShownTable", 1.5);
    PrintSustainedRates();
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
