/*
 * Stores one sheet's cells as rows that grow on demand. Each cell holds its text and an index into
 * a table of distinct styles; the sheet also keeps merges, column widths and row heights.
 * ChangeStyle copies a cell's style, changes the copy and interns the result, so equal formats
 * share one index and the writer makes one format per index. Operations that touch every cell of a
 * rectangle are limited to kMaxFormatCells cells.
 */
#include "CSheetModel.h"

#include "AutomationError.h"

#include <algorithm>
#include <unordered_map>

namespace automation {

void CSheetModel::CheckSize(const CCellRect& rect)
{
    // CellCount works in long long, so even the whole sheet, over 17 billion cells, is compared
    // without overflow.
    if (rect.CellCount() > kMaxFormatCells)
        throw CAutomationError("区域过大：" + rect.Address());
}

// Callers pass positions that are already checked; storage grows to reach them, so a write to row
// 1000 makes 1000 rows.
CSheetModel::Cell& CSheetModel::At(int row, int column)
{
    auto r = static_cast<std::size_t>(row - 1);
    if (m_rows.size() <= r)
        m_rows.resize(r + 1);
    auto& cells = m_rows[r];
    auto c = static_cast<std::size_t>(column - 1);
    if (cells.size() <= c)
        cells.resize(c + 1);
    return cells[c];
}

const CSheetModel::Cell* CSheetModel::CellAt(int row, int column) const
{
    // Read-only: returns null for a cell outside storage or never written, and never grows
    // storage.
    if (row < 1 || column < 1 || static_cast<std::size_t>(row) > m_rows.size())
        return nullptr;
    const auto& cells = m_rows[static_cast<std::size_t>(row - 1)];
    if (static_cast<std::size_t>(column) > cells.size() || !cells[static_cast<std::size_t>(column - 1)].present)
        return nullptr;
    return &cells[static_cast<std::size_t>(column - 1)];
}

void CSheetModel::SetText(int row, int column, std::string_view text)
{
    // Called only to raise CAutomationError for a position outside the sheet.
    CCellRect::Cell(row, column);
    Cell& cell = At(row, column);
    cell.text.assign(text);
    cell.present = true;
}

void CSheetModel::SetTextAll(const CCellRect& rect, std::string_view text)
{
    CheckSize(rect);
    for (int r = rect.top; r <= rect.bottom; ++r)
        for (int c = rect.left; c <= rect.right; ++c)
            SetText(r, c, text);
}

std::uint32_t CSheetModel::Intern(const CCellStyle& style)
{
    auto it = m_styleIndex.find(style);
    if (it != m_styleIndex.end())
        return it->second;
    auto index = static_cast<std::uint32_t>(m_styles.size());
    m_styles.push_back(style);
    m_styleIndex.emplace(style, index);
    return index;
}

void CSheetModel::ChangeStyle(const CCellRect& rect, const std::function<void(CCellStyle&)>& change)
{
    CheckSize(rect);
    // A range is mostly one or a few formats: change each distinct one once.
    std::unordered_map<std::uint32_t, std::uint32_t> changed;
    for (int r = rect.top; r <= rect.bottom; ++r) {
        for (int c = rect.left; c <= rect.right; ++c) {
            Cell& cell = At(r, c);
            // Maps each old style index to its new one. Styling 1000 cells that share one format
            // copies, changes and interns once, then reuses the result 999 times.
            auto it = changed.find(cell.style);
            if (it == changed.end()) {
                CCellStyle style = m_styles[cell.style];
                change(style);
                it = changed.emplace(cell.style, Intern(style)).first;
            }
            cell.style = it->second;
            cell.present = true;
        }
    }
}

void CSheetModel::BorderAround(const CCellRect& rect, const CBorderLine& line)
{
    // Checked first, so an oversized rectangle fails before any edge changes. Corner cells get two
    // sides, and a one-row rectangle gets top and bottom on the same cells.
    CheckSize(rect);
    ChangeStyle({rect.top, rect.left, rect.top, rect.right}, [&](CCellStyle& s) { s.top = line; });
    ChangeStyle({rect.bottom, rect.left, rect.bottom, rect.right}, [&](CCellStyle& s) { s.bottom = line; });
    ChangeStyle({rect.top, rect.left, rect.bottom, rect.left}, [&](CCellStyle& s) { s.left = line; });
    ChangeStyle({rect.top, rect.right, rect.bottom, rect.right}, [&](CCellStyle& s) { s.right = line; });
}

void CSheetModel::Merge(const CCellRect& rect)
{
    // Merges that overlap the new one are dropped first, so merges never overlap; a one-cell
    // rectangle only unmerges.
    std::erase_if(m_merges, [&](const CCellRect& m) { return m.Intersects(rect); });
    if (rect.CellCount() == 1)
        return;
    m_merges.push_back(rect);
    // Only the top-left text survives.
    for (int r = rect.top; r <= rect.bottom && static_cast<std::size_t>(r) <= m_rows.size(); ++r) {
        auto& cells = m_rows[static_cast<std::size_t>(r - 1)];
        for (int c = rect.left; c <= rect.right && static_cast<std::size_t>(c) <= cells.size(); ++c)
            if (r != rect.top || c != rect.left)
                cells[static_cast<std::size_t>(c - 1)].text.clear();
    }
}

void CSheetModel::Clear(const CCellRect& rect)
{
    // Cells return to Cell{}, losing text, style and presence; column widths and row heights stay.
    std::erase_if(m_merges, [&](const CCellRect& m) { return m.Intersects(rect); });
    int lastRow = std::min(rect.bottom, static_cast<int>(m_rows.size()));
    for (int r = rect.top; r <= lastRow; ++r) {
        auto& cells = m_rows[static_cast<std::size_t>(r - 1)];
        int lastColumn = std::min(rect.right, static_cast<int>(cells.size()));
        for (int c = rect.left; c <= lastColumn; ++c)
            cells[static_cast<std::size_t>(c - 1)] = Cell{};
    }
}

void CSheetModel::SetColumnWidth(const CCellRect& rect, double width)
{
    if (!(width >= 0 && width <= 255))
        throw CAutomationError("列宽无效");
    for (int c = rect.left; c <= rect.right; ++c)
        m_columnWidths[c] = width;
}

void CSheetModel::SetRowHeight(const CCellRect& rect, double height)
{
    if (!(height >= 0 && height <= 409))
        throw CAutomationError("行高无效");
    if (rect.bottom - rect.top >= kMaxFormatCells)
        throw CAutomationError("区域过大：" + rect.Address());
    for (int r = rect.top; r <= rect.bottom; ++r)
        m_rowHeights[r] = height;
}

} // namespace automation
