/*
 * Runs a list box on a QListWidget hosted by ListBoxHost. Each item's data value is stored as an
 * unsigned 64-bit number in kDataRole. Selection changes made by the user become LBN_SELCHANGE
 * when LBS_NOTIFY is set. Every change made by the program runs inside a ProgramChange guard,
 * which makes the notification slots stay silent. IsMultiSelect decides which selection calls
 * work: SetCurSel for single selection, SetSel and the counts for multiple selection.
 * DefWindowProc maps the LB_ messages onto these methods.
 */
#include "CListBox.h"

#include "WndHost.h"
#include "WndInternal.h"

#include <QListWidget>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace mfc_win;

namespace {

// The item role that holds each item's data value.
constexpr int kDataRole = Qt::UserRole;

// Mouse and paint events of the list arrive on its viewport: they go to the
// window's message map first, like the host's own events.
class ListBoxHost : public CWndHost<QListWidget> {
public:
    using CWndHost<QListWidget>::CWndHost;

protected:
    bool viewportEvent(QEvent* e) override
    {
        return HostForeignEvent(this, e, [this](QEvent* ev) { return QListWidget::viewportEvent(ev); });
    }
};

// Gives null when the widget has no host or its owner is not a CListBox.
CListBox* OwnerOf(QListWidget* list)
{
    WndHostBase* host = WndHostBase::Of(list);
    return host ? dynamic_cast<CListBox*>(host->Owner()) : nullptr;
}

// Program changes of items and selection send no notifications.
class ProgramChange {
public:
    // The previous value is saved and restored on destruction, so nested guards keep the flag set
    // until the outermost one ends.
    explicit ProgramChange(bool& flag) : m_flag(flag), m_old(flag) { flag = true; }
    ~ProgramChange() { m_flag = m_old; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

} // namespace

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "ListBox", "", dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QListWidget* CListBox::List() const { return qobject_cast<QListWidget*>(m_pWidget); }

QWidget* CListBox::CreateQWidget(QWidget* parent, const CREATESTRUCT&)
{
    auto* list = new ListBoxHost(parent);
    // Items cannot be edited in place.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    return list;
}

void CListBox::OnWidgetAttached()
{
    ApplyTabStop();
    QListWidget* list = List();
    if (!list)
        return;
    // The slots find the window's object through the widget, so that another
    // object binding the window (DDX_Control) gets them.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [list] {
        if (CListBox* self = OwnerOf(list))
            self->OnUserSelection();
    });
    QObject::connect(list, &QListWidget::itemDoubleClicked, list, [list](QListWidgetItem*) {
        CListBox* self = OwnerOf(list);
        // Double-clicks are reported only with LBS_NOTIFY.
        if (self && (self->m_dwStyle & LBS_NOTIFY))
            self->Notify(LBN_DBLCLK);
    });
    QObject::connect(list, &QListWidget::itemChanged, list, [list](QListWidgetItem* item) {
        CListBox* self = OwnerOf(list);
        // itemChanged fired by the program's own edits, such as SetItemData, does not reach
        // OnItemChanged.
        if (self && !self->m_bProgramChange)
            self->OnItemChanged(item);
    });
    OnStyleChanged(m_dwStyle, m_dwStyle);
}

void CListBox::OnStyleChanged(DWORD oldStyle, DWORD style)
{
    CWnd::OnStyleChanged(oldStyle, style);
    QListWidget* list = List();
    if (!list)
        return;
    QAbstractItemView::SelectionMode mode = QAbstractItemView::SingleSelection;
    // Precedence: LBS_NOSEL, then LBS_EXTENDEDSEL, then LBS_MULTIPLESEL, with single selection
    // otherwise.
    if (style & LBS_NOSEL)
        mode = QAbstractItemView::NoSelection;
    else if (style & LBS_EXTENDEDSEL)
        mode = QAbstractItemView::ExtendedSelection;
    else if (style & LBS_MULTIPLESEL)
        mode = QAbstractItemView::MultiSelection;
    list->setSelectionMode(mode);
    // Without the matching WS_ style a scroll bar is always off. With it, LBS_DISABLENOSCROLL
    // keeps the bar shown.
    const Qt::ScrollBarPolicy shown = (style & LBS_DISABLENOSCROLL) ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded;
    list->setVerticalScrollBarPolicy((style & WS_VSCROLL) ? shown : Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy((style & WS_HSCROLL) ? shown : Qt::ScrollBarAlwaysOff);
    list->setFrameShape(((style & WS_BORDER) || (m_dwExStyle & WS_EX_CLIENTEDGE)) ? QFrame::StyledPanel
                                                                                   : QFrame::NoFrame);
}

QListWidgetItem* CListBox::MakeItem(const CString& text) const
{
    auto* item = new QListWidgetItem(ToQ(text));
    // New items start with a data value of 0.
    item->setData(kDataRole, QVariant::fromValue<qulonglong>(0));
    return item;
}

// A hook for derived classes; the base class does nothing.
void CListBox::OnItemChanged(QListWidgetItem*) {}

QListWidgetItem* CListBox::Item(int nIndex) const
{
    QListWidget* list = List();
    // Gives null for an index out of range or when no widget is attached.
    return (list && nIndex >= 0 && nIndex < list->count()) ? list->item(nIndex) : nullptr;
}

void CListBox::Notify(UINT code) { NotifyParent(code); }

void CListBox::OnUserSelection()
{
    // Selection changes made inside a ProgramChange guard send nothing.
    if (!m_bProgramChange && (m_dwStyle & LBS_NOTIFY))
        Notify(LBN_SELCHANGE);
}

// ---- items -------------------------------------------------------------------

int CListBox::GetCount() const
{
    QListWidget* list = List();
    return list ? list->count() : LB_ERR;
}

int CListBox::AddString(LPCTSTR lpszItem)
{
    QListWidget* list = List();
    if (!list)
        return LB_ERR;
    const CString text(lpszItem);
    int at = list->count();
    // The item goes before the first entry that compares greater, so it lands after its equals.
    // Example: adding "b" to "a", "c" puts it at index 1.
    if (m_dwStyle & LBS_SORT) {
        for (int i = 0; i < list->count(); ++i) {
            if (FromQ(list->item(i)->text()).Compare(text) > 0) {
                at = i;
                break;
            }
        }
    }
    ProgramChange change(m_bProgramChange);
    list->insertItem(at, MakeItem(text));
    return at;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    QListWidget* list = List();
    // Any negative index appends; an index past the end fails.
    if (!list || nIndex > list->count())
        return LB_ERR;
    const int at = nIndex < 0 ? list->count() : nIndex;
    ProgramChange change(m_bProgramChange);
    list->insertItem(at, MakeItem(CString(lpszItem)));
    return at;
}

int CListBox::DeleteString(UINT nIndex)
{
    QListWidget* list = List();
    if (!list || static_cast<int>(nIndex) >= list->count())
        return LB_ERR;
    ProgramChange change(m_bProgramChange);
    // takeItem removes the item from the list and delete frees it.
    delete list->takeItem(static_cast<int>(nIndex));
    // Returns the number of items left.
    return list->count();
}

void CListBox::ResetContent()
{
    if (QListWidget* list = List()) {
        ProgramChange change(m_bProgramChange);
        list->clear();
    }
}

int CListBox::GetText(int nIndex, LPTSTR lpszBuffer) const
{
    QListWidgetItem* item = Item(nIndex);
    if (!item || !lpszBuffer)
        return LB_ERR;
    const CString text = FromQ(item->text());
    // The terminator is copied too, so the buffer must hold the length plus one byte.
    std::memcpy(lpszBuffer, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    return text.GetLength();
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    QListWidgetItem* item = Item(nIndex);
    rString = item ? FromQ(item->text()) : CString();
}

int CListBox::GetTextLen(int nIndex) const
{
    QListWidgetItem* item = Item(nIndex);
    return item ? FromQ(item->text()).GetLength() : LB_ERR;
}

DWORD_PTR CListBox::GetItemData(int nIndex) const
{
    QListWidgetItem* item = Item(nIndex);
    // An invalid index gives LB_ERR, cast to the data type.
    return item ? static_cast<DWORD_PTR>(item->data(kDataRole).toULongLong()) : static_cast<DWORD_PTR>(LB_ERR);
}

int CListBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    QListWidgetItem* item = Item(nIndex);
    if (!item)
        return LB_ERR;
    ProgramChange change(m_bProgramChange);
    item->setData(kDataRole, QVariant::fromValue<qulonglong>(dwItemData));
    return LB_OKAY;
}

void* CListBox::GetItemDataPtr(int nIndex) const
{
    const DWORD_PTR data = GetItemData(nIndex);
    // LB_ERR becomes the pointer value -1.
    return data == static_cast<DWORD_PTR>(LB_ERR) ? reinterpret_cast<void*>(-1) : reinterpret_cast<void*>(data);
}

int CListBox::SetItemDataPtr(int nIndex, void* pData)
{
    return SetItemData(nIndex, reinterpret_cast<DWORD_PTR>(pData));
}

// ---- selection ---------------------------------------------------------------

int CListBox::GetCurSel() const
{
    QListWidget* list = List();
    if (!list)
        return LB_ERR;
    if (IsMultiSelect()) {
        // In multi-select lists the current (focus) row is reported, not a selection.
        const int row = list->currentRow();
        return row >= 0 ? row : LB_ERR;
    }
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // The first entry in Qt's selected-items list.
    return selected.isEmpty() ? LB_ERR : list->row(selected.first());
}

int CListBox::SetCurSel(int nSelect)
{
    QListWidget* list = List();
    // Refused in multi-select lists.
    if (!list || IsMultiSelect())
        return LB_ERR;
    ProgramChange change(m_bProgramChange);
    QListWidgetItem* item = Item(nSelect);
    // An invalid index, -1 for instance, clears the selection and still returns LB_ERR.
    if (!item) {
        list->clearSelection();
        return LB_ERR;
    }
    // ClearAndSelect leaves only this item selected.
    list->setCurrentItem(item, QItemSelectionModel::ClearAndSelect);
    list->scrollToItem(item);
    return nSelect;
}

int CListBox::GetSel(int nIndex) const
{
    QListWidgetItem* item = Item(nIndex);
    return item ? (item->isSelected() ? 1 : 0) : LB_ERR;
}

int CListBox::SetSel(int nIndex, BOOL bSelect)
{
    QListWidget* list = List();
    // Works only in multi-select lists.
    if (!list || !IsMultiSelect())
        return LB_ERR;
    ProgramChange change(m_bProgramChange);
    // An index of -1 selects or clears every item.
    if (nIndex == -1) {
        if (bSelect)
            list->selectAll();
        else
            list->clearSelection();
        return LB_OKAY;
    }
    QListWidgetItem* item = Item(nIndex);
    if (!item)
        return LB_ERR;
    item->setSelected(bSelect != FALSE);
    return LB_OKAY;
}

int CListBox::GetSelCount() const
{
    QListWidget* list = List();
    if (!list || !IsMultiSelect())
        return LB_ERR;
    return static_cast<int>(list->selectedItems().size());
}

int CListBox::GetSelItems(int nMaxItems, int* rgIndex) const
{
    QListWidget* list = List();
    // A null buffer is allowed when nMaxItems is 0; the call then returns 0.
    if (!list || !IsMultiSelect() || nMaxItems < 0 || (nMaxItems > 0 && !rgIndex))
        return LB_ERR;
    std::vector<int> rows;
    for (QListWidgetItem* item : list->selectedItems())
        rows.push_back(list->row(item));
    // selectedItems follows the order of selection, so the rows are sorted ascending.
    std::sort(rows.begin(), rows.end());
    const int n = std::min(nMaxItems, static_cast<int>(rows.size()));
    std::copy_n(rows.begin(), n, rgIndex);
    return n;
}

int CListBox::GetTopIndex() const
{
    QListWidget* list = List();
    if (!list || list->count() == 0)
        return 0;
    // The item under viewport point (1,1) is the first visible row.
    QListWidgetItem* top = list->itemAt(1, 1);
    return top ? list->row(top) : 0;
}

int CListBox::SetTopIndex(int nIndex)
{
    QListWidgetItem* item = Item(nIndex);
    if (!item)
        return LB_ERR;
    // The list scrolls until the item is at the top, as far as scrolling allows.
    List()->scrollToItem(item, QAbstractItemView::PositionAtTop);
    return LB_OKAY;
}

// ---- searching ---------------------------------------------------------------

namespace {

int FindIn(QListWidget* list, int start, const QString& want, bool exact)
{
    if (!list || list->count() == 0)
        return LB_ERR;
    const int n = list->count();
    // A start outside the list makes the search begin at row 0.
    const int from = (start < 0 || start >= n) ? -1 : start;
    for (int k = 1; k <= n; ++k) {
        // The search wraps around and tests each row once, beginning after the start. Example:
        // with 5 items and start 3, the rows tried are 4, 0, 1, 2 and 3.
        const int i = (from + k) % n;
        const QString text = list->item(i)->text();
        // Both searches ignore case. The exact search matches whole texts, the other matches
        // prefixes.
        const bool hit = exact ? text.compare(want, Qt::CaseInsensitive) == 0
                               : text.startsWith(want, Qt::CaseInsensitive);
        if (hit)
            return i;
    }
    return LB_ERR;
}

} // namespace

int CListBox::FindString(int nStartAfter, LPCTSTR lpszItem) const
{
    return FindIn(List(), nStartAfter, ToQ(lpszItem), false);
}

int CListBox::FindStringExact(int nIndexStart, LPCTSTR lpszFind) const
{
    return FindIn(List(), nIndexStart, ToQ(lpszFind), true);
}

int CListBox::SelectString(int nStartAfter, LPCTSTR lpszItem)
{
    const int i = FindString(nStartAfter, lpszItem);
    if (i == LB_ERR)
        return LB_ERR;
    // In multi-select lists the found item is added to the selection.
    if (IsMultiSelect())
        SetSel(i, TRUE);
    else
        SetCurSel(i);
    return i;
}

// ---- messages ----------------------------------------------------------------

LRESULT CListBox::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Most messages carry the item index in wParam.
    const int index = static_cast<int>(wParam);
    switch (message) {
    case LB_ADDSTRING: return AddString(reinterpret_cast<LPCTSTR>(lParam));
    case LB_INSERTSTRING: return InsertString(index, reinterpret_cast<LPCTSTR>(lParam));
    case LB_DELETESTRING: return DeleteString(static_cast<UINT>(wParam));
    case LB_RESETCONTENT: ResetContent(); return LB_OKAY;
    case LB_GETCOUNT: return GetCount();
    case LB_GETTEXT: return GetText(index, reinterpret_cast<LPTSTR>(lParam));
    case LB_GETTEXTLEN: return GetTextLen(index);
    case LB_GETITEMDATA: return static_cast<LRESULT>(GetItemData(index));
    case LB_SETITEMDATA: return SetItemData(index, static_cast<DWORD_PTR>(lParam));
    case LB_GETCURSEL: return GetCurSel();
    case LB_SETCURSEL: return SetCurSel(index);
    case LB_GETSEL: return GetSel(index);
    // LB_SETSEL carries the flag in wParam and the index in lParam.
    case LB_SETSEL: return SetSel(static_cast<int>(lParam), static_cast<BOOL>(wParam));
    case LB_GETSELCOUNT: return GetSelCount();
    case LB_GETSELITEMS: return GetSelItems(index, reinterpret_cast<int*>(lParam));
    case LB_GETTOPINDEX: return GetTopIndex();
    case LB_SETTOPINDEX: return SetTopIndex(index);
    case LB_FINDSTRING: return FindString(index, reinterpret_cast<LPCTSTR>(lParam));
    case LB_FINDSTRINGEXACT: return FindStringExact(index, reinterpret_cast<LPCTSTR>(lParam));
    case LB_SELECTSTRING: return SelectString(index, reinterpret_cast<LPCTSTR>(lParam));
    case WM_SETFOCUS: {
        // The base handler runs first, so focus has moved before the parent is notified.
        const LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        NotifyParent(LBN_SETFOCUS);
        return r;
    }
    case WM_KILLFOCUS: {
        const LRESULT r = CWnd::DefWindowProc(message, wParam, lParam);
        NotifyParent(LBN_KILLFOCUS);
        return r;
    }
    default: break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
