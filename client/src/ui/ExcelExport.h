// ExcelExport - the list export: a report list's header and rows into a new
// workbook based on the list template ("报表.xls" of the template folder),
// shown in the spreadsheet program.
//
// ExportListToExcel(list, template file, sheet name, title, alignments,
// template sheet name), with c header items, r rows and X the letters of
// column c:
//   - the template's sheet (template sheet name) is renamed to the sheet name
//   - row 1: A1:X1 merged, the title in A1, centred, 24 points, bold
//   - row 2: A2:X2 15 characters wide and centred, the header texts
//   - rows 3 ... r + 2: column j aligned by alignments[j] (1 left, 2 centre,
//     3 right; a missing or other code: left), the list's texts
//   - the workbook is shown (written to a file and opened)
// Every cell is text.  Returns TRUE when the workbook was shown.
//
// Failures: when the spreadsheet server cannot start, "创建Excel服务失败！"
// in the system message box; any error raised during the export (a missing
// or broken template, a sheet name the server refuses, a file that cannot
// be written) ends the export and shows "导出Excel失败：" with the server's
// text in the prompt box (error icon, OK only).  No half-written file is
// left behind.  A workbook saved but not opened (no spreadsheet program on
// the desktop) is no failure: ReportWorkbookNotOpened says where it was
// saved, with the information icon, and the export returns TRUE.
//
// Threading: user-interface thread; blocks it until the workbook is shown.
#pragma once

#include "CString.h"

#include <vector>

class CListCtrl;
namespace automation {
class CWorkbookNotOpened;
}

BOOL ExportListToExcel(CListCtrl* pList, const CString& strTemplateFile, const CString& strSheetName,
                       const CString& strTitle, const std::vector<int>& aligns, const CString& strTemplateSheet);

// "工作簿已保存为：<file>" and that no program here opens it, in the system
// message box with the information icon.
void ReportWorkbookNotOpened(const automation::CWorkbookNotOpened& saved);
