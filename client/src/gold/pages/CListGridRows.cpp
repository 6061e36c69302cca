/*
 * Keeps a list control and a mirror of its first two columns in step: every insert, edit and
 * delete acts on both. Mirror turns a list row into a mirror index, counting in reverse, because
 * new rows go to the top of the list but to the back of the mirror. Cells and look-ups in columns
 * 0 and 1 use only the mirror; other columns go to the list or to IGridRows.
 */
#include "CListGridRows.h"

#include "CListCtrl.h"

int CListGridRows::Count() const
{
    return static_cast<int>(m_keys.size());
}

std::string CListGridRows::Cell(int row, int column) const
{
    if (row < 0 || row >= Count())
        return {};
    if (column == 0 || column == 1)
        return m_keys[Mirror(row)][static_cast<std::size_t>(column)];
    const CString text = m_list.GetItemText(row, column);
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

void CListGridRows::InsertTop(const std::vector<std::string>& cells)
{
    const int row = m_list.InsertItem(0, cells.empty() ? "" : cells[0].c_str());
    if (row < 0)
        return;
    for (std::size_t c = 1; c < cells.size(); ++c)
        m_list.SetItemText(row, static_cast<int>(c), cells[c].c_str());
    m_keys.push_back({cells.size() > 0 ? cells[0] : std::string(), cells.size() > 1 ? cells[1] : std::string()});
}

void CListGridRows::SetCell(int row, int column, const std::string& text)
{
    if (row < 0 || row >= Count())
        return;
    m_list.SetItemText(row, column, text.c_str());
    if (column == 0 || column == 1)
        m_keys[Mirror(row)][static_cast<std::size_t>(column)] = text;
}

void CListGridRows::Delete(int row)
{
    if (row < 0 || row >= Count())
        return;
    m_list.DeleteItem(row);
    m_keys.erase(m_keys.begin() + static_cast<std::ptrdiff_t>(Mirror(row)));
}

void CListGridRows::Clear()
{
    m_list.DeleteAllItems();
    m_keys.clear();
}

int CListGridRows::FindRow(int column, const std::string& text) const
{
    if (column != 0 && column != 1)
        return IGridRows::FindRow(column, text);
    const std::size_t c = static_cast<std::size_t>(column);
    // Scanning from the back visits row 0 first, so the topmost match is returned; i = 2 of 3
    // gives row 0.
    for (std::size_t i = m_keys.size(); i-- > 0;)
        if (m_keys[i][c] == text)
            return static_cast<int>(m_keys.size() - 1 - i);
    return -1;
}
