// The transfer details at 1,000 rows: C008 answer bodies decoded (the row
// count field carries at most 99 rows, so 1,000 rows come as eleven pages
// of up to 99) and the rows shown in the details page's grid, then one
// event-loop turn; against filling the plain table of the baseline with the
// same five texts a row.  Prints the ratio of the two times, each the
// median of five repetitions run interleaved (RatioReporter); the target is
// at most 1.5.
#include <benchmark/benchmark.h>

#include "CCGJYMXCHXDlg.h"
#include "CDetailPaging.h"
#include "DepositeMagPkt.h"
#include "RatioReporter.h"
#include "WndBenchSupport.h"
#include "WndPlainTableFill.h"

#include "AppFolder.h"
#include "CResourceScript.h"
#include "CWnd.h"
#include "GbkText.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 1000;

std::string Pad(const std::string& s, std::size_t n)
{
    return s.substr(0, n) + std::string(n > s.size() ? n - s.size() : 0, ' ');
}

struct Answers {
    std::vector<std::string> bodies;
    std::vector<std::vector<CString>> texts;   // the grid's texts
    Answers()
    {
        int row = 0;
        while (row < kRows) {
            const int n = std::min(99, kRows - row);
            std::string body = Pad("908008000000", 200) + std::string(100, ' ') + (row + n == kRows ? "Y" : "N") +
                               (n < 10 ? "0" : "") + std::to_string(n);
            for (int i = 0; i < n; ++i, ++row)
                body += Pad("6222020200112233445", 32) + "RMB" + Pad(std::to_string(100000 + row * 37), 15) +
                        "20261201" + Pad(row % 2 ? "银行转证券" : "证券转银行", 20) + std::string(20, ' ');
            bodies.push_back(body);
        }
        for (const std::string& b : bodies) {
            DepositeMagPkt::tagRsp1008 rsp;
            rsp.SetBody(b);
            for (const auto& r : rsp.rows) {
                std::vector<CString> row;
                for (const std::string& t : CDetailPaging::RowTexts(r))
                    row.emplace_back(t.c_str());
                texts.push_back(std::move(row));
            }
        }
    }
};

const Answers& answers()
{
    static const Answers a;
    return a;
}

class Parent : public CWnd {};

void BM_CustodyDetailsShow(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const Answers& a = answers();
    for (auto _ : state) {
        state.PauseTiming();
        Parent parent;
        parent.CreateEx(0, nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0);
        auto* page = new CCGJYMXCHXDlg(1);
        page->Create(CCGJYMXCHXDlg::IDD_TODAY, &parent);
        page->ShowWindow(SW_SHOW);
        page->MoveWindow(0, 0, 800, 600);
        wndtest::PaintNow(parent);
        state.ResumeTiming();
        std::vector<DepositeMagPkt::tagDetailRow> rows;
        rows.reserve(kRows);
        for (const std::string& body : a.bodies) {
            DepositeMagPkt::tagRsp1008 rsp;
            rsp.SetBody(body);
            rows.insert(rows.end(), std::make_move_iterator(rsp.rows.begin()), std::make_move_iterator(rsp.rows.end()));
        }
        page->ShowRows(rows);
        if (wndtest::ShowListNow(page->Grid()) != kRows)
            state.SkipWithError("rows missing");
        state.PauseTiming();
        parent.DestroyWindow();
        wndtest::DeleteDestroyed();
        state.ResumeTiming();
    }
}

void BM_PlainTableFill(benchmark::State& state)
{
    static const wndtest::PlainTableFill fill(answers().texts, 120);
    wndtest::RunPlainTableFill(state, fill);
}

BENCHMARK(BM_CustodyDetailsShow)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_PlainTableFill)->Unit(benchmark::kMillisecond)->MinTime(1.0);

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
    // an application folder whose skin folder is the generated one, so the
    // page finds its pictures as the program does
    std::string folder = (std::filesystem::temp_directory_path() / "quorinbench-XXXXXX").string();
    if (::mkdtemp(folder.data()) == nullptr)
        return 1;
    std::error_code ec;
    std::filesystem::create_directory_symlink(QUORIN_SKIN_DIR, std::filesystem::path(folder) / "skin", ec);
    mfc::SetAppFolder(folder);
    answers();
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio(reporter, "custody details shown / plain table fill", "BM_CustodyDetailsShow", "BM_PlainTableFill",
               1.5);
    mfc::SetAppFolder("");
    std::filesystem::remove_all(folder, ec);
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
