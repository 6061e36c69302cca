// Opening the risk questionnaire page (template 201 of the resource script:
// 42 radio buttons in ten groups, their captions, the header labels and the
// submit button) against a plain page of the same controls with the same
// texts and places built in toolkit code (platform/mfc/bench), in one run; prints the ratio of the medians of five
// repetitions run interleaved (target: at most 1.5).  Each iteration builds
// the page as a child of a shown window that lives for the whole run, shows
// and paints it, then destroys it.
#include "AppFolder.h"
#include "CGLFXPGDlg.h"
#include "CResourceScript.h"
#include "QuestionnaireBaseline.h"
#include "WndTestInput.h"
#include "WndBenchSupport.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

CWnd* Host()
{
    static CWnd* host = [] {
        auto* w = new CWnd;
        w->CreateEx(0, "Host", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 900), nullptr, 0);
        return w;
    }();
    return host;
}

void BM_QuestionnaireFromScript(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    for (auto _ : state) {
        auto* page = new CGLFXPGDlg();   // deletes itself with its window
        if (!page->Create(CGLFXPGDlg::IDD, Host())) {
            delete page;
            state.SkipWithError("template missing");
            break;
        }
        page->ShowWindow(SW_SHOW);
        wndtest::PaintNow(*page);
        page->DestroyWindow();
        wndtest::Pump();
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_QuestionnaireFromScript)->Unit(benchmark::kMillisecond);

void BM_QuestionnaireInCode(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    for (auto _ : state)
        benchbase::OpenQuestionnaireInCode(Host());
}
BENCHMARK(BM_QuestionnaireInCode)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    mfc::SetAppFolder(QUORIN_APP_DIR);
    std::string error;
    const std::string rc = std::string(QUORIN_CLIENT_RES_DIR) + "/QuorinClient.rc";
    if (!mfc::CResourceScript::Global().LoadFile(rc, &error)) {
        std::fprintf(stderr, "%s: %s\n", rc.c_str(), error.c_str());
        return 1;
    }
    if (!benchbase::PrepareQuestionnaire(CGLFXPGDlg::IDD)) {
        std::fprintf(stderr, "%s: no questionnaire template\n", rc.c_str());
        return 1;
    }
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio(reporter, "questionnaire page from script / same controls in code", "BM_QuestionnaireFromScript",
               "BM_QuestionnaireInCode", 1.5);
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
