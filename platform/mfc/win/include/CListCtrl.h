// CListCtrl - the report list: a QTableView over a table model of GBK
// texts, with the list-view calls, item states and notifications of the
// Windows report view.
//
// Rows and columns: InsertColumn/DeleteColumn, InsertItem/SetItemText/
// GetItemText/SetItemData/GetItemData/DeleteItem/DeleteAllItems.  Rows
// appended at the end are announced to the view in one batch when control
// returns to the event loop (or at once when anything needs the view:
// selection, geometry, painting), so filling a list costs little more than
// storing its texts.
//
// Selection: LVIS_SELECTED and LVIS_FOCUSED live in the view's selection
// model (rows; LVS_SINGLESEL allows one); the selection mark and the hot item
// are plain numbers the program sets (the mark also follows clicks).
//
// Owner drawing (LVS_OWNERDRAWFIXED): the view paints nothing itself; for
// every row that intersects the area being painted, in row order, the list
// sends WM_DRAWITEM to its parent (reflected to this control's DrawItem) with
// CtlType ODT_LISTVIEW, itemID the row, itemAction ODA_DRAWENTIRE, itemState
// ODS_SELECTED / ODS_FOCUS, rcItem the whole row in client coordinates,
// itemData the row's data and hDC a DC over the view's painter.  Row height
// comes from WM_MEASUREITEM (reflected to MeasureItem), asked at creation,
// on WM_SETFONT and on WM_WINDOWPOSCHANGED.
//
// Notifications to the parent (WM_NOTIFY): NM_CLICK, NM_DBLCLK, NM_RCLICK
// (NMITEMACTIVATE; iItem -1 outside any row), LVN_ITEMCHANGED (NMLISTVIEW,
// uChanged LVIF_STATE, for every row whose selection changed), and
// LVN_COLUMNCLICK.
//
// User-interface thread only.
#pragma once

#include <QMetaObject>
#include <QPointer>
#include <vector>

#include "CHeaderCtrl.h"
#include "CWnd.h"
#include "CommCtrl.h"

class CImageList;
class ListModel;
class QTableView;
class QPainter;
class QRect;
class QItemSelection;

class CListCtrl : public CWnd {
public:
    CListCtrl();
    ~CListCtrl() override;

    using CWnd::Create;
    /// A child list control (WS_CHILD is added).
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Columns.
    int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int InsertColumn(int nCol, const LVCOLUMN* pColumn);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMN* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMN* pColumn);
    int GetColumnWidth(int nCol) const;
    BOOL SetColumnWidth(int nCol, int cx);
    int GetColumnCount() const;
    CHeaderCtrl* GetHeaderCtrl() const;

    // Items.
    int InsertItem(int nItem, LPCTSTR lpszItem);
    int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    int InsertItem(const LVITEM* pItem);
    BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL GetItem(LVITEM* pItem) const;
    BOOL SetItem(const LVITEM* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    BOOL SetItemCount(int nItems);

    // States and selection.
    UINT GetItemState(int nItem, UINT nMask) const;
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    int GetNextItem(int nItem, int nFlags) const;
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& pos) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    int GetHotItem() const;
    int SetHotItem(int iIndex);

    // Geometry (client coordinates of the list's item area).
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo) const;
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;

    // Look.
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    COLORREF GetTextColor() const { return m_textColor; }
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const { return m_textBkColor; }
    BOOL SetTextBkColor(COLORREF cr);
    COLORREF GetBkColor() const { return m_bkColor; }
    BOOL SetBkColor(COLORREF cr);
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    CImageList* GetImageList(int nImageListType) const;

    // Window side.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    const char* GetWidgetKind() const override { return "ListView"; }
    bool IsWidgetBoundToObject() const override { return true; }

    // Layer internals (the view and model call these).
    QTableView* View() const;
    ListModel* Model() const { return m_model.get(); }
    void PaintOwnerDrawn(QPainter& painter, const QRect& area);
    void NotifyMouse(UINT code, int row, int col, CPoint pt);
    void NotifyColumnClick(int col);
    void MeasureRows();

protected:
    QWidget* CreateQWidget(QWidget* parent, const CREATESTRUCT& cs) override;
    void OnWidgetAttached() override;
    void OnStyleChanged(DWORD oldStyle, DWORD newStyle) override;
    LRESULT Notify(NMHDR& hdr) const;

private:
    void ApplyStyles();
    void OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    bool ValidRow(int nItem) const;

    std::unique_ptr<ListModel> m_model;
    QPointer<QTableView> m_modelView;   // the view showing the model, while it lives
    CHeaderCtrl* m_header = nullptr;  // stock header object (owned by its window)
    HWND m_hHeader = nullptr;
    DWORD m_exStyle = 0;
    int m_selectionMark = -1;
    int m_hotItem = -1;
    COLORREF m_textColor = 0;
    COLORREF m_textBkColor = 0xFFFFFF;
    COLORREF m_bkColor = 0xFFFFFF;
    CImageList* m_imageLists[3] = {nullptr, nullptr, nullptr};
    std::vector<QMetaObject::Connection> m_connections;
};
