// A 10,000-row, 10-column list exported to an .xlsx file through the
// spreadsheet stand-in (the member calls of the list export: title merged
// and enlarged, header row, one alignment range per column, every cell
// text), against libxlsxwriter writing the same cells with the same formats
// directly.  Prints the ratio of the two.
#include "Excel.h"
#include "GbkText.h"
#include "TestServices.h"

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include <xlsxwriter.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// Both benchmarks write the same 10,000 by 10 cells, so their times can be compared directly.
constexpr int kRows = 10000;
constexpr int kColumns = 10;
// Code 2 becomes centre, 3 becomes right and any other code becomes left, in both benchmarks (see
// 175 and 224).
const int kAligns[kColumns] = {2, 1, 1, 3, 3, 3, 2, 1, 3, 3};  // list alignment codes

std::vector<std::string> g_header;             // GBK
std::vector<std::vector<std::string>> g_rows;  // GBK
std::string g_folder;

void Data()
{
    for (int j = 0; j < kColumns; ++j)
        g_header.push_back("列" + std::to_string(j + 1));
    char text[64];
    for (int k = 0; k < kRows; ++k) {
        std::vector<std::string> row;
        // Because kRows is 10,000, k % 10000 is just k, so each row's first text is unique.
        std::snprintf(text, sizeof text, "2026%04d%06d", k % 10000, k);
        row.push_back(text);
        row.push_back(k % 2 ? "买入" : "卖出");
        row.push_back("Au(T+D)");
        for (int j = 3; j < kColumns; ++j) {
            // For example, k = 5 and j = 3 give "5,038.08": (35 + 3) % 1000 is 38 and (5 + 3) %
            // 100 is 8.
            std::snprintf(text, sizeof text, "%d,%03d.%02d", k % 997, (k * 7 + j) % 1000, (k + j) % 100);
            row.push_back(text);
        }
        g_rows.push_back(std::move(row));
    }
    char tmpl[] = "/tmp/quorin-bench-xlsx-XXXXXX";
    // mkdtemp fills tmpl in place with the new folder's name; if it fails, the files go to /tmp.
    g_folder = ::mkdtemp(tmpl) != nullptr ? tmpl : "/tmp";
}

std::string Letters(int n)
{
    return automation::ColumnName(n);
}

void BM_StandInExport(benchmark::State& state)
{
    mfc::CTestServices services;
    mfc::CScopedServices scope(services);
    automation::CApplication::SetWorkbookFolder(g_folder + "/standin");
    for (auto _ : state) {
        // A new application each iteration holds only this iteration's workbook, so SetVisible
        // writes exactly one file.
        auto app = automation::CApplication::Create();
        // Add("") gives one sheet named "Sheet1", and GetItem compares names without regard to
        // ASCII case, so "sheet1" finds it.
        automation::CWorksheet sheet = app->GetWorkbooks().Add("").GetWorksheets().GetItem("sheet1");
        sheet.SetName("成交查询");
        automation::CRange cells = sheet.GetCells();
        std::string x = Letters(kColumns);
        // With kColumns at 10, x is the letter of column 10, so the title spans the whole first
        // row of the table.
        automation::CRange title = sheet.GetRange("a1", x + "1");
        title.Merge();
        cells.SetItem(1, 1, "成交查询");
        title.SetHorizontalAlignment(3);
        title.GetFont().SetSize(24);
        title.GetFont().SetBold(true);
        automation::CRange header = sheet.GetRange("a2", x + "2");
        // SetColumnWidth sets every column of the range, so this one call widens all ten columns.
        header.SetColumnWidth(15);
        header.SetHorizontalAlignment(3);
        for (int i = 0; i < kColumns; ++i)
            cells.SetItem(2, i + 1, g_header[static_cast<std::size_t>(i)]);
        for (int j = 0; j < kColumns; ++j) {
            std::string l = Letters(j + 1);
            int a = kAligns[j] == 2 ? 3 : kAligns[j] == 3 ? 4 : 2;
            // Each range covers the data rows of one column: row 3 down to row kRows + 2, which is
            // 10,002.
            sheet.GetRange(l + "3", l + std::to_string(kRows + 2)).SetHorizontalAlignment(a);
        }
        for (int k = 0; k < kRows; ++k)
            for (int j = 0; j < kColumns; ++j)
                cells.SetItem(k + 3, j + 1, g_rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)]);
        // Showing the workbook is what writes the .xlsx file, so the timed work includes the file
        // write, just as workbook_close does at 228.
        app->SetVisible(true);
        // Deleting the files is not timed, but it keeps the folder from filling up over the
        // iterations.
        state.PauseTiming();
        for (const auto& f : app->WrittenFiles())
            std::filesystem::remove(f);
        state.ResumeTiming();
    }
    // The empty text sets the workbook folder back to the default.
    automation::CApplication::SetWorkbookFolder("");
}
BENCHMARK(BM_StandInExport)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LibxlsxwriterDirect(benchmark::State& state)
{
    // The library takes UTF-8: the texts are converted beforehand.
    std::vector<std::string> header;
    for (const auto& h : g_header)
        header.push_back(mfc::GbkToUtf8(h));
    std::vector<std::vector<std::string>> rows;
    for (const auto& r : g_rows) {
        rows.emplace_back();
        for (const auto& t : r)
            rows.back().push_back(mfc::GbkToUtf8(t));
    }
    const std::string sheetName = mfc::GbkToUtf8("成交查询");
    const std::string path = g_folder + "/direct.xlsx";
    for (auto _ : state) {
        lxw_workbook* book = workbook_new(path.c_str());
        lxw_worksheet* ws = workbook_add_worksheet(book, sheetName.c_str());
        lxw_format* titleFormat = workbook_add_format(book);
        format_set_align(titleFormat, LXW_ALIGN_CENTER);
        format_set_font_size(titleFormat, 24);
        format_set_bold(titleFormat);
        lxw_format* center = workbook_add_format(book);
        format_set_align(center, LXW_ALIGN_CENTER);
        lxw_format* left = workbook_add_format(book);
        format_set_align(left, LXW_ALIGN_LEFT);
        lxw_format* right = workbook_add_format(book);
        format_set_align(right, LXW_ALIGN_RIGHT);
        worksheet_set_column(ws, 0, kColumns - 1, 15, nullptr);
        // The merged title gets both the title text and the title format in a single call.
        worksheet_merge_range(ws, 0, 0, 0, kColumns - 1, sheetName.c_str(), titleFormat);
        for (int i = 0; i < kColumns; ++i)
            worksheet_write_string(ws, 1, static_cast<lxw_col_t>(i), header[static_cast<std::size_t>(i)].c_str(), center);
        for (int k = 0; k < kRows; ++k)
            for (int j = 0; j < kColumns; ++j) {
                lxw_format* f = kAligns[j] == 2 ? center : kAligns[j] == 3 ? right : left;
                worksheet_write_string(ws, static_cast<lxw_row_t>(k + 2), static_cast<lxw_col_t>(j),
                                       rows[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)].c_str(), f);
            }
        // workbook_close writes the file and frees the workbook; every iteration overwrites the
        // same path.
        workbook_close(book);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_LibxlsxwriterDirect)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args = RatioArguments(argc, argv, 5);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    // The data is built after the benchmark flags are parsed and before any benchmark runs.
    Data();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatio(reporter, "stand-in / libxlsxwriter export of 10,000 rows", "BM_StandInExport",
               "BM_LibxlsxwriterDirect", 1.3);
    std::error_code ec;
    // The error_code form means a failed cleanup does not throw before Shutdown.
    std::filesystem::remove_all(g_folder, ec);
    benchmark::Shutdown();
    benchsupport::PrintLogWriteCost();
    return 0;
}
