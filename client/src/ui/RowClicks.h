// Which clicks look a grid row up.  A page looks the row up on every
// selection change (Selected) and on every click on a row (LookUpOnClick
// true), except the click whose own selection change has just done so: one
// click never gives two lookups (or two error prompts), and a click on the
// row already selected looks it up again, so a failed lookup can be retried.
#pragma once

namespace ui {

class RowClicks {
public:
    // LVN_ITEMCHANGED: the row became selected (and is looked up now).
    void Selected(int row) { m_selectedRow = row; }
    // The selection went (no row selected) or the rows were replaced.
    void Reset() { m_selectedRow = -1; }
    // NM_CLICK on a row (>= 0): whether the click looks the row up.
    bool LookUpOnClick(int row)
    {
        const bool selectedByThisClick = row == m_selectedRow;
        m_selectedRow = -1;
        return !selectedByThisClick;
    }

private:
    int m_selectedRow = -1;   // selected by a change no click has followed yet
};

} // namespace ui
