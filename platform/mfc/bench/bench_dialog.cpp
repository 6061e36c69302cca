// Opening a dialog from the resource script against the same dialog built
// in code as a plain QDialog, in one run; prints the ratio of the medians of
// five repetitions run interleaved (target: at most 2).  The script is read
// once, as the program does at start-up; each iteration builds the window
// and its seven controls, shows and paints it, then destroys it.
#include "CDialog.h"
#include "CResourceScript.h"
#include "WndBenchSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const UINT kLogin = 216;   // IDD_LOGIN of the fixture script

void BM_DialogFromScript(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    for (auto _ : state) {
        CDialog dlg(kLogin);
        if (!dlg.Create(kLogin)) {
            state.SkipWithError("template missing");
            break;
        }
        dlg.ShowWindow(SW_SHOW);
        wndtest::PaintNow(dlg);
        dlg.DestroyWindow();
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_DialogFromScript);

void BM_QDialogInCode(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    for (auto _ : state) {
        auto* dlg = new QDialog;
        dlg->setWindowTitle(QString::fromUtf8("登录窗口"));
        QFont font = dlg->font();
        font.setPixelSize(12);
        dlg->setFont(font);
        dlg->resize(300, 180);
        auto* label = new QLabel(QString::fromUtf8("用户名："), dlg);
        label->setGeometry(15, 18, 75, 12);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        auto* user = new QLineEdit(dlg);
        user->setGeometry(98, 15, 120, 21);
        auto* password = new QLineEdit(dlg);
        password->setGeometry(98, 45, 120, 21);
        password->setEchoMode(QLineEdit::Password);
        auto* remember = new QCheckBox(QString::fromUtf8("记住我"), dlg);
        remember->setGeometry(98, 75, 90, 15);
        auto* kind = new QComboBox(dlg);
        kind->setGeometry(98, 96, 120, 24);
        auto* login = new QPushButton(QString::fromUtf8("登  录"), dlg);
        login->setGeometry(60, 143, 75, 21);
        login->setDefault(true);
        auto* quit = new QPushButton(QString::fromUtf8("退  出"), dlg);
        quit->setGeometry(165, 143, 75, 21);
        QObject::connect(login, &QPushButton::clicked, dlg, &QDialog::accept);
        QObject::connect(quit, &QPushButton::clicked, dlg, &QDialog::reject);
        dlg->show();
        wndtest::PaintNow(dlg);
        delete dlg;
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_QDialogInCode);

} // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    std::string error;
    if (!mfc::CResourceScript::Global().LoadFile(QUORIN_BENCH_FIXTURE_RC, &error)) {
        std::fprintf(stderr, "%s: %s\n", QUORIN_BENCH_FIXTURE_RC, error.c_str());
        return 1;
    }
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio(reporter, "dialog from script / QDialog in code", "BM_DialogFromScript", "BM_QDialogInCode", 2.0);
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
