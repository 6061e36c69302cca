// CCheckListBox - a list box whose items carry check marks.
//
// Every item has a check box in front of its text: BST_UNCHECKED (0),
// BST_CHECKED (1) or BST_INDETERMINATE (2).  A new item is unchecked.  A
// click on the box or the space bar toggles the current item between
// unchecked and checked and sends CLBN_CHKCHANGE (WM_COMMAND) to the
// parent; SetCheck changes the mark silently.  The mark belongs to its item:
// inserting, deleting or moving items (delete and insert again) leaves the
// other items' marks and item data as they were.  GetCheck of an index that
// is not there is 0 (unchecked).
//
// Bound to a list box of a dialog template (DDX_Control / SubclassDlgItem),
// it gives the items already there check boxes.  Everything else is
// CListBox.
//
// Threading: user-interface thread only.
#pragma once

#include "CListBox.h"

#define CLBN_CHKCHANGE 40
#define ON_CLBN_CHKCHANGE(id, memberFxn) ON_CONTROL(CLBN_CHKCHANGE, id, memberFxn)

class CCheckListBox : public CListBox {
public:
    CCheckListBox() = default;

    void SetCheck(int nIndex, int nCheck);
    int GetCheck(int nIndex) const;

protected:
    QListWidgetItem* MakeItem(const CString& text) const override;
    void OnItemChanged(QListWidgetItem* item) override;
    void PreSubclassWindow() override;
};
