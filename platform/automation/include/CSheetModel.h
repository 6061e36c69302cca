// CSheetModel - one worksheet of the spreadsheet stand-in, kept in memory:
// cell texts, cell formats, merged areas, column widths and row heights.
//
// Every value is text (GBK): nothing is ever read as a number or a formula,
// so a text starting with "=" stays that text.  Formats are interned: each
// distinct CCellStyle is stored once and cells refer to it by index (0 is
// the default format), so formatting 10,000 cells alike costs one style.
//
// Rules that follow the server:
//   Merge          the area keeps the text of its top-left cell only; merged
//                  areas that the new one touches are unmerged first; a
//                  one-cell area is not merged
//   formats        a formatted empty cell exists (it carries its format)
//   BorderAround   sets the outer edges of the rectangle only
//   Clear          removes texts, formats and merged areas in the rectangle
//                  (areas that reach into it); widths and heights stay
//   widths/heights per column / row, in characters / points
// Formatting or filling more than kMaxFormatCells cells in one call raises
// CAutomationError instead of running for minutes.
//
// Threading: one thread at a time.
#pragma once

#include "CellRect.h"
#include "CellStyle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace automation {

class CSheetModel {
public:
    struct Cell {
        std::string text;         // GBK
        std::uint32_t style = 0;
        bool present = false;     // has been written or formatted
    };
    static constexpr long long kMaxFormatCells = 4'000'000;

    explicit CSheetModel(std::string name) : m_name(std::move(name)) { m_styles.emplace_back(); m_styleIndex[m_styles[0]] = 0; }
    CSheetModel(const CSheetModel&) = delete;
    CSheetModel& operator=(const CSheetModel&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Values.
    void SetText(int row, int column, std::string_view text);
    void SetTextAll(const CCellRect& rect, std::string_view text);
    // nullptr when the cell does not exist.
    const Cell* CellAt(int row, int column) const;

    // Formats.
    void ChangeStyle(const CCellRect& rect, const std::function<void(CCellStyle&)>& change);
    void BorderAround(const CCellRect& rect, const CBorderLine& line);
    void Merge(const CCellRect& rect);
    void Clear(const CCellRect& rect);
    void SetColumnWidth(const CCellRect& rect, double width);
    void SetRowHeight(const CCellRect& rect, double height);

    // Reading (the file writer, tests).
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    const std::vector<Cell>& Row(int row) const { return m_rows[static_cast<std::size_t>(row - 1)]; }
    const CCellStyle& Style(std::uint32_t index) const { return m_styles[index]; }
    std::size_t StyleCount() const { return m_styles.size(); }
    const std::vector<CCellRect>& Merges() const { return m_merges; }
    const std::map<int, double>& ColumnWidths() const { return m_columnWidths; }
    const std::map<int, double>& RowHeights() const { return m_rowHeights; }

private:
    Cell& At(int row, int column);
    std::uint32_t Intern(const CCellStyle& style);
    static void CheckSize(const CCellRect& rect);

    std::string m_name;
    std::vector<std::vector<Cell>> m_rows;
    std::vector<CCellStyle> m_styles;
    std::map<CCellStyle, std::uint32_t> m_styleIndex;
    std::vector<CCellRect> m_merges;
    std::map<int, double> m_columnWidths;
    std::map<int, double> m_rowHeights;
};

} // namespace automation
