/*
 * Parses A1-style addresses into rectangles and formats rectangles back into addresses. Columns
 * use bijective base 26, where A is 1, Z is 26 and AA is 27.
 */
#include "CellRect.h"

#include "AutomationError.h"

#include <algorithm>

namespace automation {
namespace {

struct CellPos {
    int row;
    int column;
};

CellPos ParseCell(std::string_view text)
{
    std::size_t i = 0;
    long long column = 0;
    // Reads up to four letters; any four-letter column exceeds kMaxColumns, so the address fails.
    // Example: "XFD" gives (24 × 26 + 6) × 26 + 4 = 16384.
    while (i < text.size() && i < 4) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        column = column * 26 + (c - 'A' + 1);
        ++i;
    }
    long long row = 0;
    std::size_t digits = 0;
    // At most eight digits are read, which keeps row in range; a ninth digit leaves i short of the
    // end, so the check fails. Leading zeros are allowed: "A01" is row 1.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && digits < 8; ++i, ++digits)
        row = row * 10 + (text[i] - '0');
    if (column < 1 || column > kMaxColumns || digits == 0 || i != text.size() || row < 1 || row > kMaxRows)
        throw CAutomationError("无效的单元格地址：" + std::string(text.substr(0, 32)));
    return {static_cast<int>(row), static_cast<int>(column)};
}

} // namespace

CCellRect CCellRect::Cell(int row, int column)
{
    if (row < 1 || row > kMaxRows || column < 1 || column > kMaxColumns)
        throw CAutomationError("单元格位置超出工作表：第" + std::to_string(row) + "行第" + std::to_string(column) + "列");
    return {row, column, row, column};
}

CCellRect CCellRect::FromCorners(std::string_view first, std::string_view last)
{
    CellPos a = ParseCell(first);
    CellPos b = ParseCell(last);
    return {std::min(a.row, b.row), std::min(a.column, b.column), std::max(a.row, b.row),
            std::max(a.column, b.column)};
}

CCellRect CCellRect::FromAddress(std::string_view address)
{
    std::size_t colon = address.find(':');
    if (colon == std::string_view::npos)
        return FromCorners(address, address);
    // Only the first colon splits, so "A1:B2:C3" fails when "B2:C3" is parsed as a single cell.
    return FromCorners(address.substr(0, colon), address.substr(colon + 1));
}

std::string CCellRect::Address() const
{
    std::string first = ColumnName(left) + std::to_string(top);
    if (top == bottom && left == right)
        return first;
    return first + ":" + ColumnName(right) + std::to_string(bottom);
}

std::string ColumnName(int column)
{
    std::string letters;
    while (column > 0) {
        // Subtracting 1 before each step makes up for the missing zero digit: 27 gives 'A' with 1
        // left over, then 'A', so the result is "AA".
        int c = (column - 1) % 26;
        letters.insert(letters.begin(), static_cast<char>('A' + c));
        column = (column - 1) / 26;
    }
    return letters;
}

} // namespace automation
