// ExcelCells - the cell helpers of the spreadsheet exports: column letters
// and numbers, cell references, the column before a column, and writing one
// cell's text through a sheet's Cells.
//
//   ExcelColumnLetters(n)    "A" ... "Z", "AA" ... "ZZ" for 1 ... 702; an
//                            empty text for any other number (no such
//                            column name of at most two letters)
//   ExcelColumnIndex(text)   1 for "A", 26 for "Z", 27 for "AA" ... 702 for
//                            "ZZ" (letters in either case); any other text
//                            (more than two letters, none, or not letters)
//                            shows "暂时不支持，如果需要，则改进算法！" in the
//                            system message box and gives -1
//   ExcelCellRef(l, row)     "%s%d": ("B", 7) gives "B7"
//   ExcelPrevColumn(text)    the column before: "AX" for "AY", "Z" for "AA",
//                            "AZ" for "BA", an empty text for "A"
//   ExcelRangeInvoke(cells, row, column, text)
//                            the text of the cell at row, column of a Cells
//                            range, always as text
//
// Threading: user-interface thread (the message box).
#pragma once

#include "CString.h"
#include "CRange.h"

CString ExcelColumnLetters(int n);
int ExcelColumnIndex(const CString& letters);
CString ExcelCellRef(const CString& letters, int row);
CString ExcelPrevColumn(const CString& letters);
void ExcelRangeInvoke(automation::CRange& cells, int row, int column, const CString& text);
