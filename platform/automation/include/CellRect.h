// CellRect.h - a rectangle of cells of one sheet, rows and columns counted
// from 1, both corners included; and the parsing of cell addresses.
//
// Addresses are column letters followed by a row number ("a1", "AU25"),
// letters in either case, at most three letters (up to XFD) and rows
// 1 ... 1048576.  FromCorners puts the corners in order, so ("C3", "A1")
// is A1:C3.  Anything else raises CAutomationError.
#pragma once

#include <string>
#include <string_view>

namespace automation {

constexpr int kMaxRows = 1048576;
constexpr int kMaxColumns = 16384;

struct CCellRect {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    long long CellCount() const { return static_cast<long long>(bottom - top + 1) * (right - left + 1); }
    bool Intersects(const CCellRect& o) const
    {
        return top <= o.bottom && o.top <= bottom && left <= o.right && o.left <= right;
    }
    bool Contains(int row, int column) const
    {
        return row >= top && row <= bottom && column >= left && column <= right;
    }
    bool operator==(const CCellRect&) const = default;

    // One cell; raises CAutomationError outside the sheet.
    static CCellRect Cell(int row, int column);
    static CCellRect FromCorners(std::string_view first, std::string_view last);
    // "A1" or "A1:C3".
    static CCellRect FromAddress(std::string_view address);
    // "A1" for one cell, else "A1:C3".
    std::string Address() const;
};

// Column letters of a column number ("A" for 1, "AA" for 27, "XFD" for 16384).
std::string ColumnName(int column);

} // namespace automation
