// CTreeCtrl - the navigation tree: a QTreeWidget with the tree-view calls
// of Windows.  Items are HTREEITEM handles (checked: a deleted item's
// handle is refused), each with a GBK text, item data, and an image and a
// selected image from the normal image list.
//
// Selection: the selected item is the tree's current item.  SelectItem (and
// Select with TVGN_CARET) sends TVN_SELCHANGED (action TVC_UNKNOWN) when the
// selection really changes, never for the item already selected; a click or
// key that changes it sends TVN_SELCHANGED with TVC_BYMOUSE or
// TVC_BYKEYBOARD.  NMTREEVIEW's itemOld and itemNew carry hItem, lParam and
// state.  The user expanding or collapsing an item sends TVN_ITEMEXPANDING
// and then TVN_ITEMEXPANDED (action TVE_EXPAND or TVE_COLLAPSE); the
// program's Expand, EnsureVisible and SelectItem expand silently, as the
// Windows tree does for TVM_EXPAND.  Deleting items sends no selection
// notification.
//
// User-interface thread only.
#pragma once

#include <QMetaObject>
#include <unordered_set>
#include <vector>

#include "CWnd.h"
#include "CommCtrl.h"

class CImageList;
class QTreeWidget;
class QTreeWidgetItem;

class CTreeCtrl : public CWnd {
public:
    CTreeCtrl() = default;
    ~CTreeCtrl() override;

    using CWnd::Create;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(UINT nMask, LPCTSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct);
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();

    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    UINT GetCount() const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetSelectedItem() const;

    BOOL SelectItem(HTREEITEM hItem);
    BOOL Select(HTREEITEM hItem, UINT nCode);
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;

    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;

    const char* GetWidgetKind() const override { return "TreeView"; }
    bool IsWidgetBoundToObject() const override { return true; }
    QTreeWidget* Tree() const;

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    void OnStyleChanged(DWORD oldStyle, DWORD newStyle) override;

private:
    QTreeWidgetItem* Item(HTREEITEM h) const;
    static HTREEITEM Handle(QTreeWidgetItem* item);
    void Forget(QTreeWidgetItem* item);
    void UpdateIcon(QTreeWidgetItem* item, bool selected) const;
    void OnCurrentChanged(QTreeWidgetItem* now, QTreeWidgetItem* before);
    void OnExpandChanged(QTreeWidgetItem* item, bool expanded);
    void FillNotifyItem(TVITEM& tv, QTreeWidgetItem* item) const;
    void ApplyStyles();

    std::unordered_set<const QTreeWidgetItem*> m_items;
    CImageList* m_imageList = nullptr;
    UINT m_pendingAction = TVC_BYMOUSE;
    bool m_quiet = false;
    bool m_programExpand = false;
    std::vector<QMetaObject::Connection> m_connections;
};
