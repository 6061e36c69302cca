/*
 * Gives a list box a check box on each item, on top of a QListWidget, and maps Qt check states to
 * BST_ values and back. Items are made checkable both when created through MakeItem and, for items
 * already present, when the window is subclassed. Any item change is reported to the parent as
 * CLBN_CHKCHANGE.
 */
#include "CCheckListBox.h"

#include <QListWidget>

namespace {

constexpr Qt::ItemFlags kCheckable = Qt::ItemIsUserCheckable;

void MakeCheckable(QListWidgetItem* item)
{
    item->setFlags(item->flags() | kCheckable);
    // An existing check state is kept; only items that have none start unchecked.
    if (!item->data(Qt::CheckStateRole).isValid())
        item->setCheckState(Qt::Unchecked);
}

} // namespace

QListWidgetItem* CCheckListBox::MakeItem(const CString& text) const
{
    QListWidgetItem* item = CListBox::MakeItem(text);
    MakeCheckable(item);
    return item;
}

void CCheckListBox::PreSubclassWindow()
{
    CListBox::PreSubclassWindow();
    QListWidget* list = List();
    if (!list)
        return;
    // The flag is raised around changes made by code and then put back to its previous value
    // rather than cleared, so nested calls keep the outer setting.
    const bool old = m_bProgramChange;
    m_bProgramChange = true;
    for (int i = 0; i < list->count(); ++i)
        MakeCheckable(list->item(i));
    m_bProgramChange = old;
}

void CCheckListBox::SetCheck(int nIndex, int nCheck)
{
    QListWidget* list = List();
    if (!list || nIndex < 0 || nIndex >= list->count())
        return;
    // Any value other than BST_CHECKED or BST_INDETERMINATE unchecks the item; indices out of
    // range are ignored.
    const Qt::CheckState state = nCheck == BST_CHECKED         ? Qt::Checked
                                 : nCheck == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                               : Qt::Unchecked;
    const bool old = m_bProgramChange;
    m_bProgramChange = true;
    QListWidgetItem* item = list->item(nIndex);
    MakeCheckable(item);
    item->setCheckState(state);
    m_bProgramChange = old;
}

int CCheckListBox::GetCheck(int nIndex) const
{
    QListWidget* list = List();
    // An index out of range, or a missing list, reads as unchecked.
    if (!list || nIndex < 0 || nIndex >= list->count())
        return BST_UNCHECKED;
    switch (list->item(nIndex)->checkState()) {
    case Qt::Checked: return BST_CHECKED;
    case Qt::PartiallyChecked: return BST_INDETERMINATE;
    default: return BST_UNCHECKED;
    }
}

void CCheckListBox::OnItemChanged(QListWidgetItem*)
{
    NotifyParent(CLBN_CHKCHANGE);
}
