// Quotation board benchmark, against a baseline measured in the same run:
//
//   BM_BroadcastsToBoardCells   40 plain quotation broadcasts (one per
//                               contract of a 40-contract board) from their
//                               bytes: decoded, dispatched by the gold
//                               handler, posted to the board, and written
//                               into the board's cells when the posted
//                               messages are delivered
//   BM_BroadcastsToIdleWindow   baseline: the same broadcasts decoded and
//                               dispatched to a window that does nothing
//   BM_BroadcastsToShownBoard   for information: the board on a shown page,
//                               so every step also repaints the grids
//
// The board is measured on a page that is not shown: the path ends in the
// cells, and the painting (one repaint of the changed grid per event-loop
// turn, however many broadcasts came in) is the toolkit's, shown separately.
//
// Printed at the end: broadcasts per second into the board's cells and the
// speed ratio (baseline time / board time), target at least 0.5.
#include "CHJTranHandler.h"
#include "CHJUpDlg.h"

#include "AppFolder.h"
#include "CBroadcastPacket.h"
#include "CResourceScript.h"
#include "CWnd.h"
#include "NotifyWndList.h"
#include "WndBenchSupport.h"
#include "WndTestInput.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kContracts = 40;

class WndTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::SendMessage(wnd, message, wParam, lParam);
    }
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::PostMessage(wnd, message, wParam, lParam) != FALSE;
    }
};

class IdleWindow : public CWnd {
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_HJ_QUOTATION) {
            ++handled;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    long handled = 0;
};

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

void RunBoard(benchmark::State& state, bool shown)
{
    WndTarget target;
    CNotifyTarget::Set(&target);
    PrepareHandler();
    CWnd page;
    page.CreateEx(0, nullptr, "page", WS_POPUP | (shown ? WS_VISIBLE : 0), CRect(0, 0, 1200, 220), nullptr, 0);
    auto* board = new CHJUpDlg;
    board->Create(CHJUpDlg::IDD, &page);
    board->MoveWindow(0, 0, 1200, 220);
    board->ShowWindow(SW_SHOW);
    board->LoadBoard();
    wndtest::Pump();
    const std::vector<std::string> steps[2] = {Broadcasts(0), Broadcasts(1)};
    int n = 0;
    for (auto _ : state) {
        Dispatch(steps[n++ & 1]);
        wndtest::Pump();
    }
    state.SetItemsProcessed(state.iterations() * kContracts);
    if (board->QuotationGrid().GetItemCount() != kContracts ||
        board->QuotationGrid().GetItemText(kContracts - 1, 4).IsEmpty())
        state.SkipWithError("the board's cells were not written");
    page.DestroyWindow();
    wndtest::Pump();
    CNotifyTarget::Set(nullptr);
}

void BM_BroadcastsToBoardCells(benchmark::State& state)
{
    RunBoard(state, false);
}
BENCHMARK(BM_BroadcastsToBoardCells)->Unit(benchmark::kMicrosecond);

void BM_BroadcastsToShownBoard(benchmark::State& state)
{
    RunBoard(state, true);
}
BENCHMARK(BM_BroadcastsToShownBoard)->Unit(benchmark::kMicrosecond);

void BM_BroadcastsToIdleWindow(benchmark::State& state)
{
    WndTarget target;
    CNotifyTarget::Set(&target);
    PrepareHandler();
    for (int i = 0; i < kContracts; ++i) {
        tagQuotation q;
        q.instID = Code(i);
        theHJTranHandler.AddQuotation(q);
    }
    IdleWindow wnd;
    wnd.CreateEx(0, nullptr, "idle", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyDeferQuotation),
                      wnd.GetSafeHwnd());
    const std::vector<std::string> steps[2] = {Broadcasts(0), Broadcasts(1)};
    int n = 0;
    for (auto _ : state) {
        Dispatch(steps[n++ & 1]);
        wndtest::Pump();
    }
    state.SetItemsProcessed(state.iterations() * kContracts);
    if (wnd.handled != static_cast<long>(state.iterations()) * kContracts)
        state.SkipWithError("not every quotation reached the window");
    UnregisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyDeferQuotation),
                        wnd.GetSafeHwnd());
    wnd.DestroyWindow();
    CNotifyTarget::Set(nullptr);
}
BENCHMARK(BM_BroadcastsToIdleWindow)->Unit(benchmark::kMicrosecond);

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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto board = reporter.times.find("BM_BroadcastsToBoardCells");
    const auto idle = reporter.times.find("BM_BroadcastsToIdleWindow");
    if (board != reporter.times.end() && idle != reporter.times.end() && board->second > 0) {
        const double ratio = idle->second / board->second;
        std::printf("quotation broadcasts into a %d-contract board: %.0f a second; "
                    "speed against dispatch to an idle window: %.2f (target >= 0.50) %s\n",
                    kContracts, kContracts * 1e6 / board->second, ratio, ratio >= 0.5 ? "ok" : "BELOW TARGET");
    }
    benchmark::Shutdown();
    return 0;
}
