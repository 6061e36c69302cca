/*
 * Exports a CStatementSheet into a new workbook made from the statement template through the
 * automation wrappers. ExportStatementToExcel starts the spreadsheet server and passes it to
 * Export, which fills the sheet from the top down: the title, then the customer, fund and detail
 * blocks, then the five grids from row 26, each laid out by WriteGrid from a GridLayout. When the
 * customer, fund or detail block is empty, ClearFrom blanks the rest of the upper template and the
 * export stops there. Exceptions derived from std::exception, and CWorkbookNotOpened, are caught
 * at the top level.
 */
#include "StatementExport.h"

#include "AppPaths.h"
#include "CPromptDlg.h"
#include "Excel.h"
#include "ExcelCells.h"
#include "ExcelExport.h"

#include <exception>

namespace {

constexpr std::int32_t kWhite = 0xFFFFFF;
constexpr std::int32_t kSilver = 0xC0C0C0;

// letters holds the first column of each grid column's merged span and end the last column of the
// final span; aligns is indexed like letters, title goes to B and unit to W of the title row.
struct GridLayout {
    std::vector<const char*> letters;
    const char* end;
    std::vector<int> aligns;
    const char* title;
    const char* unit;
};

// letters and aligns must have the same size, since WriteGrid reads aligns by the letter's index.
const GridLayout kStorage{{"B", "D", "J", "N", "S", "W", "AA", "AD", "AJ", "AN", "AR"}, "AY",
                          {2, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, "库存信息", "单位：克"};
const GridLayout kDefer{{"B", "F", "K", "R", "V", "Z", "AC", "AI", "AP", "AT"}, "BA",
                        {2, 2, 4, 4, 4, 4, 4, 4, 4, 4}, "延期持仓信息", "数量:手  单位:元"};
// Three spans: B:K, L:AJ and AK:AZ, each ending at the column before the next letter, the last at
// end.
const GridLayout kSurplus{{"B", "L", "AK"}, "AZ", {2, 4, 4}, "本期盈亏信息", "单位:元"};
const GridLayout kMatchFlow{{"B", "I", "M", "T", "AB", "AF", "AL", "AS"}, "AX",
                            {2, 2, 2, 2, 4, 4, 4, 4}, "成交流水", "数量:手  单位:元"};
const GridLayout kFundFlow{{"B", "G", "N", "U", "AA", "AJ"}, "AP", {2, 2, 2, 4, 2, 4}, "出入金流水", ""};

CString Ref(const char* letters, int row)
{
    return ExcelCellRef(letters, row);
}

automation::CRange Range(automation::CWorksheet& sheet, const CString& first, const CString& last)
{
    return sheet.GetRange(first.View(), last.View());
}

// Clears the template's upper part from row s and shows the workbook.
void ClearFrom(automation::CApplication& app, automation::CWorksheet& sheet, int s)
{
    // The clear covers A to AU, but the border loop below runs over columns 1 to 52 (A to AZ) one
    // cell at a time: 17 × 52 = 884 calls from row 9, 10 × 52 = 520 from row 16.
    automation::CRange area = Range(sheet, Ref("A", s), "AU25");
    area.Clear();
    area.GetInterior().SetColor(kWhite);
    for (int row = s; row <= 25; ++row)
        for (int column = 1; column <= 52; ++column) {
            CString cell = Ref(ExcelColumnLetters(column), row);
            Range(sheet, cell, cell).BorderAround(1, 3, 2, kWhite);
        }
    // The workbook is shown even though the export stops early.
    app.SetVisible(true);
}

void WriteGrid(automation::CWorksheet& sheet, automation::CRange& cells, const CStatementGrid& grid,
               const GridLayout& layout, int r0)
{
    automation::CRange titleLeft = Range(sheet, Ref("b", r0), Ref("v", r0));
    titleLeft.Merge(false);
    titleLeft.SetRowHeight(20);
    automation::CRange titleRight = Range(sheet, Ref("w", r0), Ref("AX", r0));
    titleRight.Merge(false);
    titleRight.SetHorizontalAlignment(4);
    titleRight.SetRowHeight(20);

    // columns takes the smaller of the grid's and the layout's counts, so extra grid columns are
    // dropped and aligns is never indexed past letters.
    const int n = grid.DataRows();
    const int columns = std::min(grid.columns, static_cast<int>(layout.letters.size()));
    // The first pass is the header row (r0 + 1); the data rows follow up to r0 + 1 + n.
    for (int row = r0 + 1; row <= r0 + 1 + n; ++row) {
        const bool header = row == r0 + 1;
        for (int j = 0; j < columns; ++j) {
            const std::size_t uj = static_cast<std::size_t>(j);
            // For kFundFlow, column 0 spans B:F (the column before G) and the last column, AJ,
            // spans AJ:AP.
            CString to = uj + 1 < layout.letters.size() ? ExcelPrevColumn(layout.letters[uj + 1]) : CString(layout.end);
            automation::CRange range = Range(sheet, Ref(layout.letters[uj], row), Ref(to, row));
            range.Merge(false);
            range.SetHorizontalAlignment(header ? 3 : layout.aligns[uj]);
            automation::CFont font = range.GetFont();
            if (header)
                font.SetBold(true);
            else
                font.SetSize(9);
            if (header)
                range.GetInterior().SetColor(kSilver);
            range.BorderAround(1, 3, 1, 0);
        }
        // Row height applies to the whole row, so one cell in B is enough.
        Range(sheet, Ref("b", row), Ref("b", row)).SetRowHeight(header ? 28.25 : 20.25);
    }

    // The texts are written after formatting: the title at column 2 (B) and the unit at 23 (W),
    // the top-left cells of the two merged halves.
    ExcelRangeInvoke(cells, r0, 2, layout.title);
    ExcelRangeInvoke(cells, r0, 23, layout.unit);
    for (int j = 0; j < columns; ++j) {
        // A merged range shows the value of its top-left cell, so each text goes to the span's
        // first column.
        int column = ExcelColumnIndex(layout.letters[static_cast<std::size_t>(j)]);
        // Missing cells come back empty from Cell, so a short cells vector writes blanks.
        ExcelRangeInvoke(cells, r0 + 1, column, grid.Cell(0, j));
        for (int k = 0; k < n; ++k)
            ExcelRangeInvoke(cells, r0 + 2 + k, column, grid.Cell(k + 1, j));
    }
}

void Export(automation::CApplication& app, const CStatementSheet& st)
{
    automation::CWorksheet sheet = app.GetWorkbooks()
                                       .Add((TemplateFolder() + "结算数据.xls").GetString())
                                       .GetWorksheets()
                                       .GetItem("sheet1");
    sheet.SetName(st.kind == 0 ? "日结单" : "月结单");
    automation::CRange cells = sheet.GetCells();

    ExcelRangeInvoke(cells, 2, 2, st.title);

    if (st.customer.empty()) {
        ClearFrom(app, sheet, 9);
        return;
    }
    static const int kCustomerCells[6][2] = {{7, 5}, {7, 21}, {7, 39}, {8, 5}, {8, 21}, {8, 39}};  // E U AM
    for (std::size_t i = 0; i < st.customer.size() && i < 6; ++i)
        ExcelRangeInvoke(cells, kCustomerCells[i][0], kCustomerCells[i][1], st.customer[i].value);

    if (st.fund.empty()) {
        ClearFrom(app, sheet, 16);
        return;
    }
    static const int kFundValue[3] = {8, 25, 43};   // H Y AQ
    static const int kFundLabel[3] = {3, 17, 34};   // C Q AH
    for (std::size_t i = 0; i < st.fund.size() && i < 14; ++i) {
        int row = 11 + static_cast<int>(i) / 3;
        ExcelRangeInvoke(cells, row, kFundValue[i % 3], st.fund[i].value);
        ExcelRangeInvoke(cells, row, kFundLabel[i % 3], st.fund[i].label);
    }

    // Clearing from 16 keeps the fund lines of rows 11 to 15.
    if (st.detail.empty()) {
        ClearFrom(app, sheet, 16);
        return;
    }
    static const int kDetailValue[3] = {7, 24, 41};  // G X AO
    // 21 lines fill rows 18 to 24; row 25, column 7 (G) takes the net amount.
    for (std::size_t i = 0; i < st.detail.size() && i < 21; ++i)
        ExcelRangeInvoke(cells, 18 + static_cast<int>(i) / 3, kDetailValue[i % 3], st.detail[i].value);
    ExcelRangeInvoke(cells, 25, 7, st.net);

    // Cursor for the grids: a spacer at row, the title one below, then the header and the data,
    // and row += 2 + n lands just after the last data row. With three data rows: spacer 26, title
    // 27, header 28, data 29-31, next spacer 32.
    int row = 26;
    const std::pair<const CStatementGrid*, const GridLayout*> grids[] = {
        {&st.storage, &kStorage}, {&st.deferPositions, &kDefer}, {&st.surplus, &kSurplus},
        {&st.matchFlow, &kMatchFlow}, {&st.fundFlow, &kFundFlow}};
    for (const auto& [grid, layout] : grids) {
        // A grid with only a header, or with zero columns, is skipped together with its spacer.
        if (grid->DataRows() <= 0)
            continue;
        Range(sheet, Ref("b", row), Ref("b", row)).SetRowHeight(10);
        ++row;
        WriteGrid(sheet, cells, *grid, *layout, row);
        row += 2 + grid->DataRows();
    }
    app.SetVisible(true);
}

} // namespace

// Row-major lookup: with 4 columns, Cell(2, 1) reads index 9.
CString CStatementGrid::Cell(int row, int column) const
{
    if (column < 0 || column >= columns || row < 0)
        return CString();
    std::size_t index = static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column);
    return index < cells.size() ? cells[index] : CString();
}

BOOL ExportStatementToExcel(const CStatementSheet& sheet)
{
    // A null result means the spreadsheet server could not be started.
    std::unique_ptr<automation::CApplication> app = automation::CApplication::Create();
    if (!app) {
        ShowPrompt("创建Excel服务失败！", CPromptDlg::kIconError, 1, 0);
        return FALSE;
    }
    try {
        Export(*app, sheet);
        return TRUE;
    } catch (const automation::CWorkbookNotOpened& saved) {
        ReportWorkbookNotOpened(saved);
        return TRUE;
    } catch (const std::exception& e) {
        // The exception's text follows the failure message.
        ShowPrompt(CString("导出Excel失败：") + e.what(), CPromptDlg::kIconError, 1, 0);
        return FALSE;
    }
}
