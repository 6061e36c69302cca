// Opening a business page of 40 controls of mixed classes from the resource
// script (bench.rc) against the same widgets built in Qt code, in one run;
// prints the ratio of the medians of five repetitions run interleaved
// (target: at most 1.5).  Each iteration builds the page as a child of a
// shown window that lives for the whole run, shows and paints it, then
// destroys it and lets Qt delete the widgets.
#include "CDialog.h"
#include "CResourceScript.h"
#include "WndBenchSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

const UINT kPage = 700;   // IDD_BENCH_PAGE of bench.rc

// Built by the lambda on the first call and never deleted, so both benchmarks place every page
// inside the same shown 900 x 600 popup.
CWnd* Host()
{
    static CWnd* host = [] {
        auto* w = new CWnd;
        w->CreateEx(0, "Host", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 600), nullptr, 0);
        return w;
    }();
    return host;
}

// Each timed iteration creates the page from the kPage template under Host(), shows and paints it,
// then destroys it. The next iteration therefore always starts with no page under the host.
void BM_PageFromScript(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    for (auto _ : state) {
        CDialog page;
        // Create fails when the loaded script holds no template with this id. SkipWithError marks
        // the run, and break stops it instead of repeating the same failure.
        if (!page.Create(kPage, Host())) {
            state.SkipWithError("template missing");
            break;
        }
        page.ShowWindow(SW_SHOW);
        wndtest::PaintNow(page);
        // Destroying here, inside the timed loop, puts teardown in the measured cost, just as
        // deleting the page does in BM_PageInCode.
        page.DestroyWindow();
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_PageFromScript);

// Dialog units to pixels, as the resource reader converts them.
QRect R(int x, int y, int cx, int cy)
{
    // Rounds 1.5 units per dialog unit half up: px(1) = (6+2)/4 = 2, px(10) = 62/4 = 15. py gives
    // the same, py(14) = 172/8 = 21.
    auto px = [](int v) { return (v * 6 + 2) / 4; };
    auto py = [](int v) { return (v * 12 + 4) / 8; };
    // Size goes through the same per-axis formula as position, so R(10, 10, 60, 10) is the
    // rectangle (15, 15, 90 x 15).
    return QRect(px(x), py(y), px(cx), py(cy));
}

QLabel* Label(QWidget* page, const char* text, QRect r, Qt::Alignment align)
{
    // Plain-text format keeps the text from being read as markup. Top alignment is added to
    // whatever horizontal alignment the caller passes.
    auto* label = new QLabel(QString::fromUtf8(text), page);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align | Qt::AlignTop);
    label->setWordWrap(true);
    label->setGeometry(r);
    return label;
}

QLineEdit* Line(QWidget* page, QRect r)
{
    auto* edit = new QLineEdit(page);
    edit->setGeometry(r);
    return edit;
}

QComboBox* Combo(QWidget* page, QRect r, bool editable)
{
    auto* combo = new QComboBox(page);
    combo->setEditable(editable);
    // NoInsert keeps an editable combo from appending what the user types on Enter.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // Only the width of r is used. The height comes from the widget's size hint, so the 80 passed
    // by the callers below is ignored.
    combo->setGeometry(r.x(), r.y(), r.width(), combo->sizeHint().height());
    return combo;
}

QDateTimeEdit* Date(QWidget* page, QRect r)
{
    auto* date = new QDateTimeEdit(QDateTime::currentDateTime(), page);
    date->setDisplayFormat("yyyy-MM-dd");
    date->setCalendarPopup(true);
    date->setGeometry(r);
    return date;
}

QPushButton* Push(QWidget* page, const char* text, QRect r)
{
    auto* button = new QPushButton(QString::fromUtf8(text), page);
    // Turned off so that only the button given setDefault(true) below acts as the default button.
    button->setAutoDefault(false);
    button->setGeometry(r);
    return button;
}

QTableWidget* Table(QWidget* page, QRect r, bool single)
{
    auto* table = new QTableWidget(page);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // single picks one-row selection; otherwise rows are selected with the extended (shift/ctrl)
    // mode. Whole rows are selected either way and cells are never edited.
    table->setSelectionMode(single ? QAbstractItemView::SingleSelection : QAbstractItemView::ExtendedSelection);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setGeometry(r);
    return table;
}

QListWidget* List(QWidget* page, QRect r)
{
    auto* list = new QListWidget(page);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    list->setGeometry(r);
    return list;
}

void BM_PageInCode(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const Qt::Alignment right = Qt::AlignRight, left = Qt::AlignLeft;
    for (auto _ : state) {
        // Each page is a child of the host's widget, so it shows inside the host. Every control
        // below names page as its parent, so deleting page deletes them all.
        auto* page = new QWidget(Host()->GetQWidget());
        QFont font = page->font();
        // Set before any child exists, so every control inherits the 12-pixel font.
        font.setPixelSize(12);
        page->setFont(font);
        // R(0, 0, 560, 376) gives an 840 x 564 pixel page: (3360+2)/4 = 840 and (4512+4)/8 = 564.
        page->setGeometry(R(0, 0, 560, 376));
        Label(page, "*产品编号：", R(10, 10, 60, 10), right);
        Line(page, R(75, 8, 90, 14));
        Label(page, "产品名称：", R(170, 10, 60, 10), right);
        Line(page, R(235, 8, 90, 14))->setReadOnly(true);
        Label(page, "币种：", R(330, 10, 40, 10), right);
        Combo(page, R(375, 8, 80, 80), false);
        Label(page, "起始日期：", R(10, 28, 60, 10), right);
        Date(page, R(75, 26, 90, 14));
        Label(page, "终止日期：", R(170, 28, 60, 10), right);
        Date(page, R(235, 26, 90, 14));
        Label(page, "交易类型：", R(330, 28, 40, 10), right);
        Combo(page, R(375, 26, 80, 80), true);
        Push(page, "查询(Q)", R(470, 8, 50, 16))->setDefault(true);
        Push(page, "重置", R(470, 26, 50, 16));
        Table(page, R(10, 48, 420, 120), true);
        auto* tree = new QTreeWidget(page);
        tree->setHeaderHidden(true);
        tree->setGeometry(R(440, 48, 110, 120));
        Push(page, "首页", R(10, 172, 40, 14));
        Push(page, "上一页", R(55, 172, 40, 14));
        Push(page, "下一页", R(100, 172, 40, 14));
        Push(page, "尾页", R(145, 172, 40, 14));
        Label(page, "第1页/共1页", R(195, 174, 80, 10), left);
        // The group box is only a sibling drawn around the controls below it. Those controls are
        // children of page and sit inside its frame by geometry alone.
        auto* group = new QGroupBox(QString::fromUtf8("交易信息输入"), page);
        group->setGeometry(R(10, 192, 420, 120));
        Label(page, "*买入金额：", R(20, 208, 60, 10), right);
        Line(page, R(85, 206, 100, 14));
        Label(page, "*交易密码：", R(200, 208, 60, 10), right);
        Line(page, R(265, 206, 100, 14))->setEchoMode(QLineEdit::Password);
        // These two radio buttons share page as parent, so Qt's auto-exclusivity makes them clear
        // each other.
        auto* cash = new QRadioButton(QString::fromUtf8("现金分红"), page);
        cash->setGeometry(R(85, 226, 60, 10));
        auto* reinvest = new QRadioButton(QString::fromUtf8("红利转投资"), page);
        reinvest->setGeometry(R(150, 226, 60, 10));
        auto* read = new QCheckBox(QString::fromUtf8("我已阅读产品说明书"), page);
        read->setGeometry(R(85, 242, 100, 10));
        Label(page, "备注：", R(20, 258, 60, 10), right);
        auto* notes = new QPlainTextEdit(page);
        notes->setTabChangesFocus(true);
        notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        notes->setGeometry(R(85, 256, 280, 40));
        List(page, R(440, 192, 110, 60));
        List(page, R(440, 256, 110, 56));
        Table(page, R(10, 316, 300, 50), false);
        Label(page, "可用余额：", R(320, 318, 50, 10), left);
        Label(page, "", R(375, 318, 80, 10), left);
        // Hidden but still created, so it counts toward the page's controls and its build cost.
        Label(page, "", R(320, 334, 130, 10), left)->hide();
        Push(page, "提交", R(470, 320, 50, 16));
        Push(page, "取消", R(470, 340, 50, 16))->setEnabled(false);
        Combo(page, R(320, 350, 130, 80), false);
        page->show();
        wndtest::PaintNow(page);
        delete page;
        wndtest::DeleteDestroyed();
    }
}
BENCHMARK(BM_PageInCode);

} // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    std::string error;
    // The script benchmark reads its template from the global script, so the file must load before
    // any benchmark runs. On failure the path and the reader's message go to standard error, and
    // nothing runs.
    if (!mfc::CResourceScript::Global().LoadFile(QUORIN_BENCH_PAGE_RC, &error)) {
        std::fprintf(stderr, "%s: %s\n", QUORIN_BENCH_PAGE_RC, error.c_str());
        return 1;
    }
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    // count is passed by pointer because Initialize removes the flags it consumes from the
    // argument list.
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // BM_PageFromScript is the numerator and BM_PageInCode the denominator, checked against the
    // 1.5 target.
    PrintRatio(reporter, "40-control page from script / same widgets in code", "BM_PageFromScript", "BM_PageInCode", 1.5);
    benchsupport::PrintLogWriteCost();
    return app.Exit(0);
}
