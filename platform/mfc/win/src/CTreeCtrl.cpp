/*
 * Implements the tree control on a single-column QTreeWidget, where each HTREEITEM is the
 * QTreeWidgetItem pointer itself. m_items holds every live item, so Item() checks a handle against
 * it before use, and Forget and DeleteAllItems drop items as they are destroyed. Each item stores
 * its raw text bytes, item data and both image indices in custom data roles, while the shown text
 * is converted from GBK. Qt's current-item and expand/collapse signals become TVN_SELCHANGED and
 * TVN_ITEMEXPANDING/TVN_ITEMEXPANDED WM_NOTIFY messages to the parent; m_quiet silences them
 * during deletion and m_programExpand silences expand notices for programmatic changes.
 */
#include "CTreeCtrl.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QTreeWidget>

#include "CImageList.h"
#include "GdiHandles.h"
#include "WndHost.h"

namespace {
// Roles start at Qt::UserRole so they never clash with Qt's display or decoration roles. TextRole
// keeps the caller's bytes unchanged for GetItemText and sorted inserts.
enum Role { DataRole = Qt::UserRole, ImageRole, SelectedImageRole, TextRole };

class TreeHost : public CWndHost<QTreeWidget> {
public:
    using CWndHost<QTreeWidget>::CWndHost;

protected:
    bool viewportEvent(QEvent* e) override
    {
        // Viewport events go through HostForeignEvent, with QTreeWidget's own viewportEvent passed
        // as the default handler.
        return HostForeignEvent(this, e, [this](QEvent* ev) { return QTreeWidget::viewportEvent(ev); });
    }
};
}  // namespace

CTreeCtrl::~CTreeCtrl()
{
    // The signal lambdas capture this with the widget as context object, so they are cut here in
    // case the widget outlives this object.
    for (QMetaObject::Connection& c : m_connections)
        QObject::disconnect(c);
}

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("SysTreeView32", nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QTreeWidget* CTreeCtrl::Tree() const
{
    return dynamic_cast<QTreeWidget*>(m_pWidget);
}

QWidget* CTreeCtrl::CreateQWidget(QWidget* parent, const CREATESTRUCT&)
{
    auto* t = new TreeHost(parent);
    t->setColumnCount(1);
    t->setHeaderHidden(true);
    // One selected item at most, matching the single caret item that GetSelectedItem and
    // TVN_SELCHANGED report, and no in-place editing.
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setExpandsOnDoubleClick(true);
    // Each connection is kept so the destructor can disconnect it.
    m_connections.push_back(QObject::connect(t, &QTreeWidget::currentItemChanged, t,
                                             [this](QTreeWidgetItem* now, QTreeWidgetItem* before) {
                                                 OnCurrentChanged(now, before);
                                             }));
    m_connections.push_back(QObject::connect(t, &QTreeWidget::itemExpanded, t,
                                             [this](QTreeWidgetItem* i) { OnExpandChanged(i, true); }));
    m_connections.push_back(QObject::connect(t, &QTreeWidget::itemCollapsed, t,
                                             [this](QTreeWidgetItem* i) { OnExpandChanged(i, false); }));
    return t;
}

void CTreeCtrl::OnWidgetAttached()
{
    ApplyStyles();
}

void CTreeCtrl::OnStyleChanged(DWORD oldStyle, DWORD newStyle)
{
    CWnd::OnStyleChanged(oldStyle, newStyle);
    ApplyStyles();
}

void CTreeCtrl::ApplyStyles()
{
    if (QTreeWidget* t = Tree())
        t->setRootIsDecorated((m_dwStyle & (TVS_LINESATROOT | TVS_HASBUTTONS)) != 0);
}

QTreeWidgetItem* CTreeCtrl::Item(HTREEITEM h) const
{
    auto* item = reinterpret_cast<QTreeWidgetItem*>(h);
    // A stale or foreign handle is never dereferenced; it yields nullptr unless the pointer is
    // still in m_items.
    return m_items.count(item) ? item : nullptr;
}

HTREEITEM CTreeCtrl::Handle(QTreeWidgetItem* item)
{
    return reinterpret_cast<HTREEITEM>(item);
}

void CTreeCtrl::Forget(QTreeWidgetItem* item)
{
    // Descendants are removed first and recursively, which must happen before delete, since
    // deleting the item also frees its children.
    for (int i = 0; i < item->childCount(); ++i)
        Forget(item->child(i));
    m_items.erase(item);
}

void CTreeCtrl::UpdateIcon(QTreeWidgetItem* item, bool selected) const
{
    // Without an image list the icon is left as it is.
    if (!item || !m_imageList)
        return;
    // Picks the selected or normal index from the item's roles and takes that icon from the image
    // list.
    const int image = item->data(0, selected ? SelectedImageRole : ImageRole).toInt();
    item->setIcon(0, m_imageList->icon(image));
}

// ---- items --------------------------------------------------------------------

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    // Text only: both image indices, state and item data become 0.
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0,
                      hParent, hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT s)
{
    // A null insert struct yields a null handle.
    if (!s)
        return nullptr;
    return InsertItem(s->item.mask, s->item.pszText, s->item.iImage, s->item.iSelectedImage, s->item.state,
                      s->item.stateMask, s->item.lParam, s->hParent, s->hInsertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    QTreeWidget* t = Tree();
    if (!t)
        return nullptr;
    QTreeWidgetItem* parent = nullptr;
    // Null or TVI_ROOT means top level; an unknown parent handle fails instead of falling back to
    // the root.
    if (hParent && hParent != TVI_ROOT) {
        parent = Item(hParent);
        if (!parent)
            return nullptr;
    }
    // Appending at the end is the default, used for TVI_LAST, a null handle and unknown
    // insert-after handles.
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    int at = count;
    if (hInsertAfter == TVI_FIRST) {
        at = 0;
    } else if (hInsertAfter == TVI_SORT) {
        const CString text(lpszItem);
        at = 0;
        while (at < count) {
            QTreeWidgetItem* sib = parent ? parent->child(at) : t->topLevelItem(at);
            if (sib->data(0, TextRole).toByteArray() > QByteArray(text.GetString()))
                break;
            ++at;
        }
    } else if (hInsertAfter && hInsertAfter != TVI_LAST) {
        // If the insert-after item is not a child of the chosen parent, indexOf returns -1 and the
        // item is appended.
        if (QTreeWidgetItem* after = Item(hInsertAfter)) {
            const int idx = parent ? parent->indexOfChild(after) : t->indexOfTopLevelItem(after);
            if (idx >= 0)
                at = idx + 1;
        }
    }
    auto* item = new QTreeWidgetItem;
    // Text is taken only when TVIF_TEXT is set and the pointer is non-null; otherwise it is empty.
    const QByteArray text((nMask & TVIF_TEXT) && lpszItem ? lpszItem : "");
    item->setData(0, TextRole, text);
    item->setText(0, gdi::fromGbk(text.constData(), int(text.size())));
    // Each field not named in the mask is stored as 0.
    item->setData(0, DataRole, QVariant::fromValue<qulonglong>((nMask & TVIF_PARAM) ? qulonglong(lParam) : 0));
    item->setData(0, ImageRole, (nMask & TVIF_IMAGE) ? nImage : 0);
    item->setData(0, SelectedImageRole, (nMask & TVIF_SELECTEDIMAGE) ? nSelectedImage : 0);
    // From here on the handle passes Item(), so every other member accepts it.
    m_items.insert(item);
    if (parent)
        parent->insertChild(at, item);
    else
        t->insertTopLevelItem(at, item);
    // A new item is not current, so it gets its normal image.
    UpdateIcon(item, false);
    // Expansion needs TVIS_EXPANDED in the mask, the state mask and the state together; other
    // state bits are not applied.
    if ((nMask & TVIF_STATE) && (nStateMask & TVIS_EXPANDED) && (nState & TVIS_EXPANDED))
        item->setExpanded(true);
    return Handle(item);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem)
{
    // TVI_ROOT deletes the whole tree.
    if (hItem == TVI_ROOT)
        return DeleteAllItems();
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return FALSE;
    // m_quiet stops the selection change caused by the removal from sending TVN_SELCHANGED.
    // Forgetting first also makes OnCurrentChanged skip the departing item, since it is no longer
    // in m_items.
    m_quiet = true;
    Forget(item);
    delete item;
    m_quiet = false;
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    QTreeWidget* t = Tree();
    if (!t)
        return FALSE;
    m_quiet = true;
    // m_items is emptied before clear(), so a current-item change during clear() treats the old
    // items as gone.
    m_items.clear();
    t->clear();
    m_quiet = false;
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = Item(hItem);
    // Read from TextRole, so the exact bytes given to InsertItem or SetItemText come back without
    // a round trip through Unicode.
    return item ? CString(item->data(0, TextRole).toByteArray().constData()) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return FALSE;
    // A null text is stored as empty.
    const QByteArray text(lpszItem ? lpszItem : "");
    item->setData(0, TextRole, text);
    item->setText(0, gdi::fromGbk(text.constData(), int(text.size())));
    return TRUE;
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = Item(hItem);
    // An unknown handle reads as 0.
    return item ? DWORD_PTR(item->data(0, DataRole).toULongLong()) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return FALSE;
    item->setData(0, DataRole, QVariant::fromValue<qulonglong>(dwData));
    return TRUE;
}

BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return FALSE;
    nImage = item->data(0, ImageRole).toInt();
    nSelectedImage = item->data(0, SelectedImageRole).toInt();
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return FALSE;
    item->setData(0, ImageRole, nImage);
    item->setData(0, SelectedImageRole, nSelectedImage);
    // The current item gets its selected image right away; any other item gets its normal one.
    UpdateIcon(item, Tree() && Tree()->currentItem() == item);
    return TRUE;
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return 0;
    UINT state = 0;
    // Only TVIS_EXPANDED and TVIS_SELECTED are reported, each only when asked for in nStateMask;
    // selected means the tree's current item.
    if ((nStateMask & TVIS_EXPANDED) && item->isExpanded())
        state |= TVIS_EXPANDED;
    if ((nStateMask & TVIS_SELECTED) && Tree()->currentItem() == item)
        state |= TVIS_SELECTED;
    return state;
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = Item(hItem);
    return item && item->childCount() > 0;
}

UINT CTreeCtrl::GetCount() const
{
    // Counts items at every depth, since m_items holds all of them.
    return UINT(m_items.size());
}

// ---- navigation ---------------------------------------------------------------

HTREEITEM CTreeCtrl::GetRootItem() const
{
    QTreeWidget* t = Tree();
    return t && t->topLevelItemCount() ? Handle(t->topLevelItem(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const
{
    // Null or TVI_ROOT returns the first top-level item.
    if (hItem == TVI_ROOT || !hItem)
        return GetRootItem();
    QTreeWidgetItem* item = Item(hItem);
    return item && item->childCount() ? Handle(item->child(0)) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return nullptr;
    QTreeWidgetItem* parent = item->parent();
    QTreeWidget* t = Tree();
    // Top-level items have no parent item, so their index and count come from the tree itself.
    const int idx = parent ? parent->indexOfChild(item) : t->indexOfTopLevelItem(item);
    const int count = parent ? parent->childCount() : t->topLevelItemCount();
    // The last sibling, or an item not found among its siblings, has no next sibling.
    if (idx < 0 || idx + 1 >= count)
        return nullptr;
    return Handle(parent ? parent->child(idx + 1) : t->topLevelItem(idx + 1));
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return nullptr;
    QTreeWidgetItem* parent = item->parent();
    QTreeWidget* t = Tree();
    const int idx = parent ? parent->indexOfChild(item) : t->indexOfTopLevelItem(item);
    // Index 0 means the first sibling, which has no previous one.
    if (idx <= 0)
        return nullptr;
    return Handle(parent ? parent->child(idx - 1) : t->topLevelItem(idx - 1));
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const
{
    QTreeWidgetItem* item = Item(hItem);
    return item && item->parent() ? Handle(item->parent()) : nullptr;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const
{
    QTreeWidget* t = Tree();
    return t && t->currentItem() ? Handle(t->currentItem()) : nullptr;
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    switch (nCode) {
    case TVGN_ROOT: return GetRootItem();
    case TVGN_NEXT: return GetNextSiblingItem(hItem);
    case TVGN_PREVIOUS: return GetPrevSiblingItem(hItem);
    case TVGN_PARENT: return GetParentItem(hItem);
    case TVGN_CHILD: return GetChildItem(hItem);
    case TVGN_CARET: return GetSelectedItem();
    case TVGN_FIRSTVISIBLE: {
        QTreeWidget* t = Tree();
        // The first visible item is whatever sits at the viewport's top-left pixel, which is null
        // when the tree is empty.
        QTreeWidgetItem* i = t ? t->itemAt(0, 0) : nullptr;
        return i ? Handle(i) : nullptr;
    }
    case TVGN_NEXTVISIBLE: {
        QTreeWidget* t = Tree();
        QTreeWidgetItem* item = Item(hItem);
        // itemBelow and itemAbove walk the displayed order, so children of collapsed items are
        // skipped.
        QTreeWidgetItem* i = t && item ? t->itemBelow(item) : nullptr;
        return i ? Handle(i) : nullptr;
    }
    case TVGN_PREVIOUSVISIBLE: {
        QTreeWidget* t = Tree();
        QTreeWidgetItem* item = Item(hItem);
        QTreeWidgetItem* i = t && item ? t->itemAbove(item) : nullptr;
        return i ? Handle(i) : nullptr;
    }
    default: return nullptr;
    }
}

// ---- selection and expansion --------------------------------------------------

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem)
{
    return Select(hItem, TVGN_CARET);
}

BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    QTreeWidget* t = Tree();
    if (!t)
        return FALSE;
    if (nCode == TVGN_FIRSTVISIBLE) {
        QTreeWidgetItem* item = Item(hItem);
        if (!item)
            return FALSE;
        t->scrollToItem(item, QAbstractItemView::PositionAtTop);
        return TRUE;
    }
    // TVGN_DROPHILITE reports success without changing anything; any other unhandled code fails.
    if (nCode != TVGN_CARET)
        return nCode == TVGN_DROPHILITE;
    // A null handle clears the selection, while a non-null unknown handle fails.
    QTreeWidgetItem* item = hItem ? Item(hItem) : nullptr;
    if (hItem && !item)
        return FALSE;
    if (t->currentItem() == item)
        return TRUE;  // already selected: nothing changes, nothing is sent
    // While setCurrentItem runs, TVC_UNKNOWN makes OnCurrentChanged report a programmatic change.
    // Afterwards the value goes back to TVC_BYMOUSE, which lets user changes be told apart by
    // mouse button state. m_programExpand stays set through scrollToItem so any expansion done
    // while selecting and scrolling sends no expand notices.
    m_pendingAction = TVC_UNKNOWN;
    m_programExpand = true;
    t->setCurrentItem(item);
    m_pendingAction = TVC_BYMOUSE;
    if (item)
        t->scrollToItem(item);
    m_programExpand = false;
    return TRUE;
}

void CTreeCtrl::FillNotifyItem(TVITEM& tv, QTreeWidgetItem* item) const
{
    // The mask always claims handle, param and state; a null item gives a null handle, 0 data and
    // no state. Only TVIS_EXPANDED is filled here.
    tv.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
    tv.hItem = item ? Handle(item) : nullptr;
    tv.lParam = item ? LPARAM(item->data(0, DataRole).toULongLong()) : 0;
    tv.state = item && item->isExpanded() ? TVIS_EXPANDED : 0;
}

void CTreeCtrl::OnCurrentChanged(QTreeWidgetItem* now, QTreeWidgetItem* before)
{
    // Icons swap even when quiet, so the visible selection stays right. The previous item is
    // touched only if still registered, which skips one being deleted.
    if (before && m_items.count(before))
        UpdateIcon(before, false);
    if (now)
        UpdateIcon(now, true);
    if (m_quiet || now == before)
        return;
    NMTREEVIEW nm{};
    nm.hdr.hwndFrom = m_hWnd;
    nm.hdr.idFrom = m_nID;
    nm.hdr.code = TVN_SELCHANGED;
    // TVC_UNKNOWN while Select is running; otherwise any pressed mouse button means TVC_BYMOUSE,
    // and none means TVC_BYKEYBOARD.
    nm.action = m_pendingAction == TVC_UNKNOWN                            ? TVC_UNKNOWN
                : QGuiApplication::mouseButtons() != Qt::NoButton ? TVC_BYMOUSE
                                                                          : TVC_BYKEYBOARD;
    // An old item already forgotten is reported as null rather than as a dangling handle.
    FillNotifyItem(nm.itemOld, before && m_items.count(before) ? before : nullptr);
    FillNotifyItem(nm.itemNew, now);
    // The new item carries TVIS_SELECTED on top of its expanded bit.
    nm.itemNew.state |= TVIS_SELECTED;
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&nm));
}

void CTreeCtrl::OnExpandChanged(QTreeWidgetItem* item, bool expanded)
{
    if (m_quiet || m_programExpand)
        return;
    CWnd* parent = GetParent();
    const HWND self = m_hWnd;
    // EXPANDING then EXPANDED are both sent after Qt has already changed the state, so the parent
    // cannot stop it. Before each send the window is checked, since the parent's handler may
    // destroy this control.
    for (UINT code : {UINT(TVN_ITEMEXPANDING), UINT(TVN_ITEMEXPANDED)}) {
        if (!parent || !::IsWindow(self))
            return;
        NMTREEVIEW nm{};
        nm.hdr.hwndFrom = m_hWnd;
        nm.hdr.idFrom = m_nID;
        nm.hdr.code = code;
        nm.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
        FillNotifyItem(nm.itemNew, item);
        parent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&nm));
    }
}

BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode)
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return FALSE;
    // The low two bits pick the action and higher bits are ignored. For example, TVE_TOGGLE on a
    // collapsed item expands it, TVE_COLLAPSE collapses it, and 0 fails.
    const bool expand = (nCode & 3) == TVE_EXPAND || ((nCode & 3) == TVE_TOGGLE && !item->isExpanded());
    if ((nCode & 3) == 0)
        return FALSE;
    // Marked as programmatic so itemExpanded/itemCollapsed send no notices.
    m_programExpand = true;
    item->setExpanded(expand);
    m_programExpand = false;
    return TRUE;
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem)
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item)
        return FALSE;
    m_programExpand = true;
    // Every ancestor is opened first; an item under a collapsed parent has no place to scroll to.
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    Tree()->scrollToItem(item);
    m_programExpand = false;
    return TRUE;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL) const
{
    QTreeWidgetItem* item = Item(hItem);
    if (!item || !lpRect)
        return FALSE;
    // The rectangle is in viewport coordinates, and an item that is not laid out gives an empty
    // rect and FALSE. The text-only flag is not used.
    const QRect r = Tree()->visualItemRect(item);
    if (r.isEmpty())
        return FALSE;
    *lpRect = gdi::fromQRect(r);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    QTreeWidget* t = Tree();
    QTreeWidgetItem* item = t ? t->itemAt(pt.x, pt.y) : nullptr;
    if (pFlags)
        *pFlags = item ? TVHT_ONITEMLABEL : TVHT_NOWHERE;
    return item ? Handle(item) : nullptr;
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // Only the normal list is kept; any other type returns null and changes nothing.
    if (nImageListType != TVSIL_NORMAL)
        return nullptr;
    CImageList* old = std::exchange(m_imageList, pImageList);
    if (QTreeWidget* t = Tree()) {
        // Removing the list falls back to a 16x16 icon size.
        int cx = 16, cy = 16;
        if (pImageList)
            pImageList->GetImageSize(&cx, &cy);
        t->setIconSize(QSize(cx, cy));
        // Every item's icon is rebuilt from the new list, with the selected image for the current
        // item.
        for (const QTreeWidgetItem* i : m_items)
            UpdateIcon(const_cast<QTreeWidgetItem*>(i), t->currentItem() == i);
    }
    return old;
}

CImageList* CTreeCtrl::GetImageList(int nImageListType) const
{
    return nImageListType == TVSIL_NORMAL ? m_imageList : nullptr;
}
