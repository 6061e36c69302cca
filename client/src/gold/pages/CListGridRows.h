// CListGridRows - a page's report list seen as grid rows (IGridRows of
// GoldOrderRows.h): the order and match rules run on the list itself, which
// stays the page's record of them.
//
// The texts of the first two columns (the keys the rules look rows up by)
// are mirrored beside the list, newest last, so a look-up compares plain
// strings instead of asking the list for every cell; every change must go
// through this object for the mirror to stay true (the pages make none
// elsewhere).
//
// Threading: user-interface thread only.
#pragma once

#include "GoldOrderRows.h"

#include <array>

class CListCtrl;

class CListGridRows : public goldorders::IGridRows {
public:
    explicit CListGridRows(CListCtrl& list) : m_list(list) {}

    int Count() const override;
    std::string Cell(int row, int column) const override;
    void InsertTop(const std::vector<std::string>& cells) override;
    void SetCell(int row, int column, const std::string& text) override;
    void Delete(int row) override;
    void Clear() override;
    int FindRow(int column, const std::string& text) const override;

private:
    std::size_t Mirror(int row) const { return m_keys.size() - 1 - static_cast<std::size_t>(row); }

    CListCtrl& m_list;
    std::vector<std::array<std::string, 2>> m_keys;   // row 0 is the last entry
};
