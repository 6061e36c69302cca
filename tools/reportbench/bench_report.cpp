// A 2,000-line receipt printed to a PDF file at 600 dpi: the report model
// (pagination, drawing through the layer's device context, the page loop)
// against QTextDocument printing the same lines as a two-column table.
// Prints the ratio (target <= 1.5).
#include "CPrintView.h"
#include "RatioReporter.h"

#include <QApplication>
#include <QPrinter>
#include <QTextDocument>

#include <benchmark/benchmark.h>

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

void BM_QTextDocumentPdf(benchmark::State& state)
{
    const std::vector<ReportLine> lines = Lines();
    const QString path = QString::fromStdString(TempPdf("report_bench_qt.pdf"));
    for (auto _ : state) {
        QString html = QStringLiteral("<h2 align=center>Receipt</h2><table width=100%>");
        for (int i = 0; i < kLines; i += 2) {
            html += QStringLiteral("<tr><td align=right>%1</td><td>%2</td>")
                        .arg(QString::fromLatin1(lines[i].label.GetString()), QString::fromLatin1(lines[i].value.GetString()));
            if (i + 1 < kLines)
                html += QStringLiteral("<td align=right>%1</td><td>%2</td>")
                            .arg(QString::fromLatin1(lines[i + 1].label.GetString()), QString::fromLatin1(lines[i + 1].value.GetString()));
            html += QStringLiteral("</tr>");
        }
        html += QStringLiteral("</table>");
        QTextDocument doc;
        doc.setHtml(html);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setResolution(600);
        doc.print(&printer);
    }
    std::filesystem::remove(path.toStdString());
}

BENCHMARK(BM_ReportModelPdf)->Unit(benchmark::kMillisecond)->MinTime(1.0);
BENCHMARK(BM_QTextDocumentPdf)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double model = reporter.times["BM_ReportModelPdf"];
    const double qt = reporter.times["BM_QTextDocumentPdf"];
    if (model > 0 && qt > 0)
        std::printf("report model PDF / QTextDocument PDF = %.2f (target <= 1.5)\n", model / qt);
    return 0;
}
