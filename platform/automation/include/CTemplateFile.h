// CTemplateFile - reads a template workbook of the spreadsheet stand-in.
//
// The stand-in writes .xlsx files but reads none; a template is a text file
// of our own (GBK, like every file the program reads) that lists the preset
// sheets, cells and formats as the same member calls the program makes:
//
//   # a comment; blank lines are ignored
//   [sheet1]                          starts a sheet with that name
//   B2 Value 日结单                   the rest of the line is the cell text
//   A1:C1 Merge
//   A1:C1 HorizontalAlignment 3       2 left, 3 centre, 4 right
//   A1:C1 Font.Bold
//   A1:C1 Font.Size 24
//   A1:C1 Font.Color #FF0000          colours as #RRGGBB
//   A1:C1 Font.Name 宋体
//   A1:C1 ColumnWidth 15              every column of the range
//   A1:C1 RowHeight 20.25             every row of the range
//   A1:C1 Interior.Color #C0C0C0
//   A1:C1 BorderAround 1 3 #000000    line style (1 continuous), weight
//                                     (1 hair, 2 thin, 3 medium, 4 thick), colour
//
// Ranges are one cell ("A1") or a rectangle ("A1:C3"); whole columns or
// rows are not written.  Lines are applied in order.  A template without a sheet gets one named
// "Sheet1".  Any line that does not parse, or a file that cannot be read,
// raises CAutomationError naming the file and the line number.
//
// Threading: any thread (no shared state).
#pragma once

#include <string>

namespace automation {

class CWorkbookModel;

class CTemplateFile {
public:
    CTemplateFile() = delete;

    // Reads the file at localPath (UTF-8, Linux form) into an empty workbook.
    static void Load(const std::string& localPath, CWorkbookModel& workbook);
    // Applies template text (GBK); name is used in error texts only.
    static void Apply(const std::string& text, const std::string& name, CWorkbookModel& workbook);
};

} // namespace automation
