// A 2,000-line receipt printed to a PDF file at 600 dpi: the report model
// (pagination, drawing through the layer's device context, the page loop)
// against QPainter drawing the same lines at the same places straight into
// a QPdfWriter (the title and its rule, 38 rows of two label/value lines a
// page, the page footer).  Prints the ratio of the medians of five
// repetitions run interleaved (target <= 1.5).
#include "CPrintView.h"
#include "RatioReporter.h"
#include "WndBenchSupport.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kLines = 2000;

std::string TempPdf(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

std::vector<ReportLine> Lines()
{
    std::vector<ReportLine> lines;
    for (int i = 0; i < kLines; ++i)
        lines.emplace_back(CString(("Item " + std::to_string(i) + ":").c_str()),
                           CString(("Value " + std::to_string(i * 37)).c_str()));
    return lines;
}

void BM_ReportModelPdf(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    const std::vector<ReportLine> lines = Lines();
    const std::string path = TempPdf("report_bench_model.pdf");
    for (auto _ : state) {
        CPrintView view;
        view.m_kind = CReportBase::kLineList;
        view.m_title = "Receipt";
        view.m_listLines = lines;
        if (!view.PrintToPdf(path.c_str(), 600))
            state.SkipWithError("cannot write the PDF");
    }
    std::filesystem::remove(path);
}

// The print layout of a line list at 600 dpi (1/600 inch a unit): the
// title between y 100 and 300 across x 80 to 4650 with a rule under it; row
// k of a page at y 530 + 160 k, its left line's label ending at x 900 and
// the right line's at x 3200, each value 50 after its label's end; the
// footer at (2500, 6650); 38 rows a page.
void BM_QPainterPdf(benchmark::State& state)
{
    const wndtest::PaintingCheck painting(state);
    constexpr int kRowsPerPage = 38;
    constexpr int kLinesPerPage = 2 * kRowsPerPage;
    const std::vector<ReportLine> lines = Lines();
    std::vector<QString> labels, values;
    for (const ReportLine& line : lines) {
        labels.push_back(QString::fromLatin1(line.label.GetString()));
        values.push_back(QString::fromLatin1(line.value.GetString()));
    }
    const int pages = (kLines + kLinesPerPage - 1) / kLinesPerPage;
    const QString path = QString::fromStdString(TempPdf("report_bench_qt.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(600);
        QPainter painter(&writer);
        const QFont body(QStringLiteral(u"宋体"), 10);
        const QFont heading(QStringLiteral(u"宋体"), 20);
        for (int page = 0; page < pages; ++page) {
            if (page > 0)
                writer.newPage();
            painter.setFont(heading);
            painter.drawText(QRect(80, 100, 4570, 200), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Receipt"));
            painter.drawLine(80, 300, 4650, 300);
            painter.setFont(body);
            const QFontMetrics metrics = painter.fontMetrics();
            const int first = page * kLinesPerPage;
            const int end = std::min(first + kLinesPerPage, kLines);
            for (int i = first, k = 0; i < end; ++i, ++k) {
                const int edge = i % 2 == 0 ? 900 : 3200;
                const int top = 530 + 160 * (k / 2) + metrics.ascent();
                painter.drawText(edge - metrics.horizontalAdvance(labels[std::size_t(i)]), top, labels[std::size_t(i)]);
                painter.drawText(edge + 50, top, values[std::size_t(i)]);
            }
            painter.drawText(2500, 6650 + metrics.ascent(), QStringLiteral(u"第%1页   共%2页").arg(page + 1).arg(pages));
        }
        if (!painter.end())
            state.SkipWithError("cannot write the PDF");
    }
    std::filesystem::remove(path.toStdString());
}

BENCHMARK(BM_ReportModelPdf)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_QPainterPdf)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    wndtest::BenchApplication app(argc, argv);
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatio(reporter, "report model PDF / QPainter into QPdfWriter", "BM_ReportModelPdf", "BM_QPainterPdf", 1.5);
    return app.Exit(0);
}
