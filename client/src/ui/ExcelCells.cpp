/*
 * Converts between spreadsheet column numbers and one- or two-letter column names, builds cell
 * references, steps a column name back by one, and writes text into a Cells range.
 */
#include "ExcelCells.h"

#include "CWinApp.h"

CString ExcelColumnLetters(int n)
{
    if (n < 1 || n > 702)
        return CString();
    // Example: n = 28 gives a = 1 and c = 1, so the letters are 64 + 1 = 'A' and 65 + 1 = 'B',
    // "AB"; n = 702 gives a = 26 and c = 25, "ZZ".
    int a = (n - 1) / 26;
    int c = (n - 1) % 26;
    CString letters;
    if (a == 0)
        letters.Format("%c", 65 + c);
    else
        letters.Format("%c%c", 64 + a, 65 + c);
    return letters;
}

int ExcelColumnIndex(const CString& letters)
{
    CString upper = letters;
    upper.MakeUpper();
    int length = upper.GetLength();
    bool lettersOnly = length > 0;
    for (int i = 0; i < length; ++i)
        lettersOnly = lettersOnly && upper[i] >= 'A' && upper[i] <= 'Z';
    if (!lettersOnly || length > 2) {
        AfxMessageBox("暂时不支持，如果需要，则改进算法！");
        return -1;
    }
    if (length == 1)
        return upper[0] - 64;
    // Example: "AB" gives 1 * 26 + 2 = 28.
    return (upper[0] - 64) * 26 + (upper[1] - 64);
}

CString ExcelCellRef(const CString& letters, int row)
{
    CString ref;
    ref.Format("%s%d", (LPCTSTR)letters, row);
    return ref;
}

CString ExcelPrevColumn(const CString& letters)
{
    std::string text(letters.GetString());
    // Works from the right like a borrow: the rightmost letter that is not 'A' steps back by one,
    // and each 'A' passed becomes 'Z'. "BA" gives "AZ", while "AA" turns its last letter to 'Z'
    // and drops the leading 'A', giving "Z".
    for (int i = static_cast<int>(text.size()) - 1; i >= 0; --i) {
        if (text[static_cast<std::size_t>(i)] != 'A') {
            --text[static_cast<std::size_t>(i)];
            break;
        }
        if (i == 0) {
            // The leading letter steps back from "A": it goes.
            text.erase(0, 1);
            break;
        }
        text[static_cast<std::size_t>(i)] = 'Z';
    }
    return CString(text);
}

void ExcelRangeInvoke(automation::CRange& cells, int row, int column, const CString& text)
{
    cells.SetItem(row, column, text.View());
}
