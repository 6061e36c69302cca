// StatementExport - the statement export: a daily or monthly statement
// into a new workbook based on the statement template ("结算数据.xls" of
// the template folder), shown in the spreadsheet program.
//
// The statement arrives as CStatementSheet, the report's content in the
// form the export needs (the report view fills it from its report):
//   kind              0 daily ("日结单"), any other value monthly ("月结单")
//   title             B2
//   customer          six label/value lines: values to E7 U7 AM7 E8 U8 AM8
//   fund              lines 0-13: row 11 + i / 3, label to C, Q or AH and
//                     value to H, Y or AQ for i mod 3 = 0, 1, 2
//   detail            lines 0-20: values to row 18 + i / 3, column G, X or AO;
//                     net amount to G25
//   five grids        storage, deferred positions, surplus, match flow, fund
//                     flow: each a header row and data rows of texts
// From row 26 on, each grid with data rows follows a 10-point spacer row:
// its title row (B:V merged with the title, W:AX merged, right-aligned, with
// the unit text; 20 points high), its header row (silver, bold, centred,
// 28.25 points) and its data rows (9 points, the grid's alignments, 20.25
// points), every cell a merged range from the column's letters to the
// column before the next one's, framed by a thin-medium black line.
// An empty customer block clears the template from row 9, an empty fund or
// detail block from row 16 (rows to 25, columns A to AU; the borders of A to
// AZ become white), and nothing further is written.
// Lines and grid columns the template has no place for are left out.
//
// Failures: "创建Excel服务失败！" in the prompt box when the spreadsheet
// server cannot start; any error raised during the export ends it with
// "导出Excel失败：" and the server's text in the prompt box (error icon, OK
// only).  No half-written file is left behind.
//
// Threading: user-interface thread; blocks it until the workbook is shown.
#pragma once

#include "CString.h"

#include <vector>

struct CStatementLine {
    CString label;
    CString value;
};

struct CStatementGrid {
    int columns = 0;
    std::vector<CString> cells;  // the header row, then the data rows, row by row

    int DataRows() const { return columns > 0 ? static_cast<int>(cells.size()) / columns - 1 : 0; }
    CString Cell(int row, int column) const;  // row 0 is the header; empty outside the cells
};

struct CStatementSheet {
    int kind = 0;
    CString title;
    std::vector<CStatementLine> customer;
    std::vector<CStatementLine> fund;
    std::vector<CStatementLine> detail;
    CString net;
    CStatementGrid storage, deferPositions, surplus, matchFlow, fundFlow;
};

BOOL ExportStatementToExcel(const CStatementSheet& sheet);
