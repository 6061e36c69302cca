/*
 * Exports a list control into a workbook created from a template through the automation wrappers.
 * It starts the server, writes a merged title row and the header texts in row 2, aligns and fills
 * the data rows from row 3, then shows the application. A workbook saved but not opened counts as
 * success; any other std::exception thrown inside the try block is reported in the prompt box and
 * returns FALSE.
 */
#include "ExcelExport.h"

#include "CListCtrl.h"
#include "CPromptDlg.h"
#include "CWinApp.h"
#include "Excel.h"
#include "ExcelCells.h"

#include <exception>

namespace {

// The server's alignment for a list alignment code.
int RangeAlignment(int code)
{
    // Code 2 maps to 3, code 3 to 4, and every other code, including 1 and any unknown value, to
    // 2.
    switch (code) {
    case 2: return 3;
    case 3: return 4;
    default: return 2;
    }
}

void ReportExportError(const char* text)
{
    ShowPrompt(CString("导出Excel失败：") + text, CPromptDlg::kIconError, 1, 0);
}

} // namespace

void ReportWorkbookNotOpened(const automation::CWorkbookNotOpened& saved)
{
    const CString text = CString("工作簿已保存为：") + saved.Path().c_str() + "\n本机没有可以打开它的程序，请用电子表格程序打开。";
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

BOOL ExportListToExcel(CListCtrl* pList, const CString& strTemplateFile, const CString& strSheetName,
                       const CString& strTitle, const std::vector<int>& aligns, const CString& strTemplateSheet)
{
    std::unique_ptr<automation::CApplication> app = automation::CApplication::Create();
    // When the server cannot be created, the function returns before the try block, so nothing is
    // written.
    if (!app) {
        AfxMessageBox("创建Excel服务失败！", MB_OK);
        return FALSE;
    }
    try {
        CHeaderCtrl* pHeader = pList->GetHeaderCtrl();
        // A list without a header control gives zero columns, so the column loops below write no
        // header or data cells.
        const int nColumns = pHeader != nullptr ? pHeader->GetItemCount() : 0;
        const int nRows = pList->GetItemCount();
        // Example: five columns give "E", so the title and header ranges are A1:E1 and A2:E2.
        const CString strLast = ExcelColumnLetters(nColumns);

        automation::CWorksheet sheet = app->GetWorkbooks()
                                           .Add(strTemplateFile.GetString())
                                           .GetWorksheets()
                                           .GetItem(std::string(strTemplateSheet.GetString()));
        // The sheet is found by its template name in the newly added workbook, and only then
        // renamed.
        sheet.SetName(strSheetName.GetString());
        automation::CRange cells = sheet.GetCells();

        automation::CRange title = sheet.GetRange("a1", (strLast + "1").View());
        title.Merge(false);
        ExcelRangeInvoke(cells, 1, 1, strTitle);
        title.SetHorizontalAlignment(3);
        automation::CFont font = title.GetFont();
        font.SetSize(24);
        font.SetBold(true);

        automation::CRange header = sheet.GetRange("a2", (strLast + "2").View());
        header.SetColumnWidth(15);
        header.SetHorizontalAlignment(3);
        for (int i = 0; i < nColumns; ++i) {
            // The buffer is filled by the header control with at most 256 characters, terminator
            // included.
            char text[256] = {0};
            HDITEM item{};
            item.mask = HDI_TEXT;
            item.pszText = text;
            item.cchTextMax = sizeof text;
            pHeader->GetItem(i, &item);
            ExcelRangeInvoke(cells, 2, i + 1, text);
        }

        // An empty list has no data rows to align (rows 3 ... 2 would reach
        // back into the header row).
        for (int j = 0; j < nColumns && nRows > 0; ++j) {
            CString letters = ExcelColumnLetters(j + 1);
            // Columns beyond the alignments given use code 1, which RangeAlignment maps to 2.
            int code = j < static_cast<int>(aligns.size()) ? aligns[static_cast<std::size_t>(j)] : 1;
            // Example: ten rows in column B align B3:B12.
            sheet.GetRange(ExcelCellRef(letters, 3).View(), ExcelCellRef(letters, nRows + 2).View())
                .SetHorizontalAlignment(RangeAlignment(code));
        }

        for (int k = 0; k < nRows; ++k)
            for (int j = 0; j < nColumns; ++j)
                ExcelRangeInvoke(cells, k + 3, j + 1, pList->GetItemText(k, j));

        app->SetVisible(true);
        return TRUE;
    } catch (const automation::CWorkbookNotOpened& saved) {
        ReportWorkbookNotOpened(saved);
        return TRUE;
    } catch (const std::exception& e) {
        // Exceptions not derived from std::exception are not caught here and leave the function.
        ReportExportError(e.what());
        return FALSE;
    }
}
