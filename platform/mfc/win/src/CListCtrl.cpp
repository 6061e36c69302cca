/*
 * Emulates a Win32 list-view control on a Qt QTableView whose rows and columns live in a ListModel
 * owned by this object. CreateQWidget builds the view and its header and routes their selection
 * and header-click signals into WM_NOTIFY messages sent to the parent. OnWidgetAttached then wraps
 * the header as a CHeaderCtrl, applies the style bits and sets the row height. Item text, data and
 * images are kept in the model, while selection and focus are read from and written to the view's
 * selection model, usually after m_model->Flush(). The selection mark and hot item are plain
 * indices that item insertion and deletion keep adjusting.
 */
#include "CListCtrl.h"

#include <algorithm>
#include <cstring>

#include <QItemSelectionModel>
#include <QPainter>
#include <QScrollBar>

#include "CDC.h"
#include "GdiHandles.h"
#include "ListModel.h"

// The model is created together with the object, so columns and items can be added before the
// widget exists; only view-dependent calls need Create first.
CListCtrl::CListCtrl() : m_model(std::make_unique<ListModel>()) {}

CListCtrl::~CListCtrl()
{
    // The widget may outlive this object (Qt deletes it later): cut its
    // links to this object before the model goes.
    for (QMetaObject::Connection& c : m_connections)
        QObject::disconnect(c);
    // A view that lives on (also one already let go of by its window and
    // waiting for Qt to delete it) keeps its model until Qt deletes it: a
    // view or header left with a deleted model complains when it resets.
    if (QTableView* v = m_modelView.data(); v && v->model() == m_model.get())
        m_model.release()->setParent(v);
}

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // WS_CHILD is always added, so the control is created as a child of pParentWnd whatever style
    // the caller passes.
    return CWnd::Create("SysListView32", nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

QTableView* CListCtrl::View() const
{
    // Returns null until the widget is created, or if the widget is not a table view. Every caller
    // treats null as "nothing to do" and returns a neutral value.
    return dynamic_cast<QTableView*>(m_pWidget);
}

QWidget* CListCtrl::CreateQWidget(QWidget* parent, const CREATESTRUCT&)
{
    auto* v = new ListViewHost(parent);
    auto* header = new ListHeaderHost(v);
    v->setHorizontalHeader(header);
    v->setModel(m_model.get());
    // Kept so the destructor can find a view that still shows this model and hand the model to it.
    m_modelView = v;
    // The vertical header is hidden, but its fixed default section size is what MeasureRows sets
    // as every row's height. A minimum of 1 lets very small measured heights take effect.
    v->verticalHeader()->hide();
    v->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    v->verticalHeader()->setMinimumSectionSize(1);
    v->setSelectionBehavior(QAbstractItemView::SelectRows);
    v->setShowGrid(false);
    v->setWordWrap(false);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    v->setCornerButtonEnabled(false);
    header->setHighlightSections(false);
    // With stretching off, columns keep exactly the widths given through InsertColumn and
    // SetColumnWidth. A minimum of 0 lets a width of 0 hide a column.
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setSectionsClickable(true);
    // The view is the context object, so Qt drops the connection if the view dies first. The
    // stored handle lets the destructor cut it if this object dies first.
    m_connections.push_back(QObject::connect(
        v->selectionModel(), &QItemSelectionModel::selectionChanged, v,
        [this](const QItemSelection& s, const QItemSelection& d) { OnSelectionChanged(s, d); }));
    m_connections.push_back(
        QObject::connect(header, &QHeaderView::sectionClicked, v, [this](int col) { NotifyColumnClick(col); }));
    return v;
}

void CListCtrl::OnWidgetAttached()
{
    QTableView* v = View();
    if (!v)
        return;
    // The header is wrapped so callers can reach it as a CHeaderCtrl; m_hHeader is what
    // GetHeaderCtrl looks it up by.
    auto* header = new CHeaderCtrl;
    header->AttachWidget(v->horizontalHeader(), 0, WS_CHILD | WS_VISIBLE, 0, "SysHeader32");
    header->SetAutoDelete(true);
    m_header = header;
    m_hHeader = header->m_hWnd;
    // Style bits set before the widget existed take effect only here.
    ApplyStyles();
    MeasureRows();
}

void CListCtrl::OnStyleChanged(DWORD oldStyle, DWORD newStyle)
{
    CWnd::OnStyleChanged(oldStyle, newStyle);
    ApplyStyles();
    // Row height depends on the owner-draw flag, so rows are re-measured only when that bit
    // flipped.
    if ((oldStyle ^ newStyle) & LVS_OWNERDRAWFIXED)
        MeasureRows();
}

void CListCtrl::ApplyStyles()
{
    QTableView* v = View();
    if (!v)
        return;
    v->setSelectionMode(m_dwStyle & LVS_SINGLESEL ? QAbstractItemView::SingleSelection
                                                  : QAbstractItemView::ExtendedSelection);
    v->horizontalHeader()->setVisible(!(m_dwStyle & LVS_NOCOLUMNHEADER));
    v->setShowGrid((m_exStyle & LVS_EX_GRIDLINES) != 0);
    v->viewport()->update();
}

LRESULT CListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The handle is saved first because the message may destroy this window. IsWindow then stops
    // the follow-up work on a dead control.
    const HWND self = m_hWnd;
    const LRESULT r = CWnd::WindowProc(message, wParam, lParam);
    // Both a font change and a move or resize can alter row height or layout, so rows are
    // re-measured and the view's geometry is refreshed.
    if (::IsWindow(self) && (message == WM_SETFONT || message == WM_WINDOWPOSCHANGED)) {
        MeasureRows();
        if (auto* v = dynamic_cast<ListViewHost*>(m_pWidget))
            v->updateGeometries();
    }
    return r;
}

void CListCtrl::MeasureRows()
{
    QTableView* v = View();
    if (!v)
        return;
    MEASUREITEMSTRUCT mis{};
    mis.CtlType = ODT_LISTVIEW;
    mis.CtlID = m_nID;
    // The default height is the font height plus 4, e.g. 13 + 4 = 17. With LVS_OWNERDRAWFIXED, the
    // parent's WM_MEASUREITEM handler may overwrite it; with no parent, the virtual MeasureItem
    // may.
    mis.itemHeight = UINT(QFontMetrics(v->font()).height() + 4);
    if (m_dwStyle & LVS_OWNERDRAWFIXED) {
        if (CWnd* parent = GetParent())
            parent->SendMessage(WM_MEASUREITEM, m_nID, reinterpret_cast<LPARAM>(&mis));
        else
            MeasureItem(&mis);
    }
    // Clamped so a handler that returns 0 cannot collapse rows to nothing.
    v->verticalHeader()->setDefaultSectionSize(std::max(1, int(mis.itemHeight)));
}

void CListCtrl::PaintOwnerDrawn(QPainter& painter, const QRect& area)
{
    QTableView* v = View();
    // The whole area is filled first, so an empty list or missing view still paints the background
    // colour.
    painter.fillRect(area, gdi::toQColor(m_bkColor));
    const int rows = m_model->rowCount();
    if (!v || rows == 0)
        return;
    // rowAt gives -1 outside the rows. A top above every row starts at row 0, and a bottom past
    // the last row ends at rows - 1; with 5 rows and space below them, rows 0 to 4 are drawn.
    int first = v->rowAt(area.top());
    if (first < 0)
        first = 0;
    int last = v->rowAt(area.bottom());
    if (last < 0)
        last = rows - 1;
    // The item rectangle follows horizontal scrolling and spans all columns at once, as
    // owner-drawn list rows do.
    const int x = -v->horizontalHeader()->offset();
    const int width = v->horizontalHeader()->length();
    const QModelIndex current = v->currentIndex();
    const bool focused = v->hasFocus();
    QItemSelectionModel* sel = v->selectionModel();
    CWnd* parent = GetParent();
    const HWND self = m_hWnd;
    // A WM_DRAWITEM handler may destroy the control, so the loop stops as soon as the saved handle
    // is no longer a window.
    for (int row = first; row <= last && ::IsWindow(self); ++row) {
        const int y = v->rowViewportPosition(row);
        const int h = v->rowHeight(row);
        if (y > area.bottom())
            break;
        // Each row gets a fresh CDC over the same painter, so a handler's device-context changes
        // stay with that row's CDC.
        CDC dc;
        dc.UsePainter(&painter);
        DRAWITEMSTRUCT dis{};
        dis.CtlType = ODT_LISTVIEW;
        dis.CtlID = m_nID;
        dis.itemID = UINT(row);
        dis.itemAction = ODA_DRAWENTIRE;
        if (sel && sel->isRowSelected(row, QModelIndex()))
            dis.itemState |= ODS_SELECTED;
        if (focused && current.isValid() && current.row() == row)
            dis.itemState |= ODS_FOCUS;
        dis.hwndItem = m_hWnd;
        dis.hDC = dc.GetSafeHdc();
        dis.rcItem = RECT{x, y, x + width, y + h};
        dis.itemData = m_model->Rows()[size_t(row)].data;
        // Without a parent, the virtual DrawItem gets the same DRAWITEMSTRUCT instead.
        if (parent)
            parent->SendMessage(WM_DRAWITEM, m_nID, reinterpret_cast<LPARAM>(&dis));
        else
            DrawItem(&dis);
    }
}

// Fills in the sender fields that every notification needs. Returns the parent's reply, or 0 when
// there is no parent.
LRESULT CListCtrl::Notify(NMHDR& hdr) const
{
    hdr.hwndFrom = m_hWnd;
    hdr.idFrom = m_nID;
    CWnd* parent = GetParent();
    return parent ? parent->SendMessage(WM_NOTIFY, m_nID, reinterpret_cast<LPARAM>(&hdr)) : 0;
}

void CListCtrl::NotifyMouse(UINT code, int row, int col, CPoint pt)
{
    NMITEMACTIVATE nm{};
    nm.hdr.code = code;
    nm.iItem = row;
    // A miss on rows reports subitem 0, and a column of -1 is clamped to 0.
    nm.iSubItem = row >= 0 ? std::max(col, 0) : 0;
    nm.ptAction = pt;
    Notify(nm.hdr);
}

void CListCtrl::NotifyColumnClick(int col)
{
    NMLISTVIEW nm{};
    nm.hdr.code = LVN_COLUMNCLICK;
    nm.iItem = -1;
    nm.iSubItem = col;
    Notify(nm.hdr);
}

void CListCtrl::OnSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    // A row can appear in several ranges, so rows are collected, sorted and de-duplicated to send
    // one LVN_ITEMCHANGED per row, in ascending order. Rows at or past the current item count are
    // skipped.
    auto send = [this](const QItemSelection& s, UINT oldState, UINT newState) {
        std::vector<int> rows;
        for (const QItemSelectionRange& r : s)
            for (int row = r.top(); row <= r.bottom(); ++row)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        for (int row : rows) {
            if (row >= GetItemCount())
                continue;
            NMLISTVIEW nm{};
            nm.hdr.code = LVN_ITEMCHANGED;
            nm.iItem = row;
            nm.uOldState = oldState;
            nm.uNewState = newState;
            nm.uChanged = LVIF_STATE;
            nm.lParam = LPARAM(m_model->Rows()[size_t(row)].data);
            Notify(nm.hdr);
        }
    };
    // Deselections go out first. Moving the selection from row 2 to row 5 notifies row 2 with old
    // LVIS_SELECTED and new 0, then row 5 with old 0 and new LVIS_SELECTED.
    send(deselected, LVIS_SELECTED, 0);
    send(selected, 0, LVIS_SELECTED);
}

// ---- columns ------------------------------------------------------------------

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int)
{
    // A negative index fails. A too-large index appends instead, e.g. nCol 10 with 3 columns
    // inserts at 3. A negative width becomes 100.
    if (nCol < 0)
        return -1;
    nCol = std::min(nCol, GetColumnCount());
    m_model->InsertColumn(nCol, ListColumn{CString(lpszColumnHeading), nFormat});
    if (QTableView* v = View())
        v->horizontalHeader()->resizeSection(nCol, nWidth >= 0 ? nWidth : 100);
    return nCol;
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* pColumn)
{
    if (!pColumn)
        return -1;
    // Each LVCOLUMN field is used only when its mask bit is set. Otherwise the text is empty, the
    // format is left-aligned and the width is -1, which becomes the default.
    return InsertColumn(nCol, (pColumn->mask & LVCF_TEXT) ? pColumn->pszText : "",
                        (pColumn->mask & LVCF_FMT) ? pColumn->fmt : LVCFMT_LEFT,
                        (pColumn->mask & LVCF_WIDTH) ? pColumn->cx : -1);
}

BOOL CListCtrl::DeleteColumn(int nCol)
{
    return m_model->RemoveColumn(nCol);
}

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* pColumn) const
{
    if (!pColumn || nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    const ListColumn& c = m_model->Columns()[size_t(nCol)];
    if (pColumn->mask & LVCF_FMT)
        pColumn->fmt = c.fmt;
    // The width comes from the view's header, so it is 0 before the widget exists.
    if (pColumn->mask & LVCF_WIDTH)
        pColumn->cx = GetColumnWidth(nCol);
    if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText && pColumn->cchTextMax > 0) {
        // The title is truncated to cchTextMax - 1 characters and terminated, e.g. "Name" with
        // cchTextMax 3 yields "Na".
        const int n = std::min(c.title.GetLength(), pColumn->cchTextMax - 1);
        std::memcpy(pColumn->pszText, c.title.GetString(), size_t(n));
        pColumn->pszText[n] = 0;
    }
    if (pColumn->mask & LVCF_SUBITEM)
        pColumn->iSubItem = nCol;
    return TRUE;
}

BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* pColumn)
{
    if (!pColumn || nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    ListColumn& c = m_model->Columns()[size_t(nCol)];
    if (pColumn->mask & LVCF_FMT)
        c.fmt = pColumn->fmt;
    if ((pColumn->mask & LVCF_TEXT) && pColumn->pszText)
        c.title = pColumn->pszText;
    if (pColumn->mask & LVCF_WIDTH)
        SetColumnWidth(nCol, pColumn->cx);
    // The model is told the column changed so the header shows the new title or format.
    m_model->ColumnChanged(nCol);
    if (QTableView* v = View())
        v->viewport()->update();
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    QTableView* v = View();
    return v && nCol >= 0 && nCol < GetColumnCount() ? v->horizontalHeader()->sectionSize(nCol) : 0;
}

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    QTableView* v = View();
    if (!v || nCol < 0 || nCol >= GetColumnCount())
        return FALSE;
    // Negative widths are stored as 0.
    v->horizontalHeader()->resizeSection(nCol, std::max(cx, 0));
    return TRUE;
}

int CListCtrl::GetColumnCount() const
{
    return int(m_model->Columns().size());
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    // Null until OnWidgetAttached has set m_hHeader, or if the handle does not map to a
    // CHeaderCtrl.
    return dynamic_cast<CHeaderCtrl*>(CWnd::FromHandle(m_hHeader));
}

// ---- items --------------------------------------------------------------------

bool CListCtrl::ValidRow(int nItem) const
{
    return nItem >= 0 && nItem < m_model->Count();
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
    return InsertItem(nItem, lpszItem, -1);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    if (nItem < 0)
        return -1;
    // A new row holds only the item text. Subitem texts are added later through SetItemText.
    ListRow row;
    row.texts.reserve(m_model->Columns().size());
    row.texts.emplace_back(lpszItem);
    row.image = nImage;
    // The model reports where the row actually went, and that position is returned and used from
    // here on.
    const int at = m_model->Insert(nItem, std::move(row));
    // The selection mark moves down when a row lands at or before it, e.g. mark 2 with an insert
    // at 1 becomes 3. An insert that becomes the last row leaves the mark alone.
    if (at <= m_selectionMark && at < m_model->Count() - 1)
        ++m_selectionMark;
    return at;
}

int CListCtrl::InsertItem(const LVITEM* pItem)
{
    if (!pItem)
        return -1;
    const int at = InsertItem(pItem->iItem, (pItem->mask & LVIF_TEXT) ? pItem->pszText : "",
                              (pItem->mask & LVIF_IMAGE) ? pItem->iImage : -1);
    // Param and state are applied only when the insert succeeded, using the position the row
    // actually took.
    if (at >= 0 && (pItem->mask & LVIF_PARAM))
        m_model->Rows()[size_t(at)].data = DWORD_PTR(pItem->lParam);
    if (at >= 0 && (pItem->mask & LVIF_STATE))
        SetItemState(at, pItem->state, pItem->stateMask);
    return at;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    // The limit is at least 1, so item text can be set even while the control has no columns.
    if (!ValidRow(nItem) || nSubItem < 0 || nSubItem >= std::max(GetColumnCount(), 1))
        return FALSE;
    m_model->SetText(nItem, nSubItem, lpszText ? lpszText : "");
    return TRUE;
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    if (!ValidRow(nItem) || nSubItem < 0)
        return CString();
    const ListRow& r = m_model->Rows()[size_t(nItem)];
    // A subitem that was never set reads as an empty string.
    return size_t(nSubItem) < r.texts.size() ? r.texts[size_t(nSubItem)] : CString();
}

int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    // Returns the number of characters copied, without the terminator, truncated to nLen - 1.
    if (!lpszText || nLen <= 0)
        return 0;
    const CString t = GetItemText(nItem, nSubItem);
    const int n = std::min(t.GetLength(), nLen - 1);
    std::memcpy(lpszText, t.GetString(), size_t(n));
    lpszText[n] = 0;
    return n;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    if (!ValidRow(nItem))
        return FALSE;
    m_model->Rows()[size_t(nItem)].data = dwData;
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    return ValidRow(nItem) ? m_model->Rows()[size_t(nItem)].data : 0;
}

BOOL CListCtrl::GetItem(LVITEM* pItem) const
{
    if (!pItem || !ValidRow(pItem->iItem))
        return FALSE;
    const ListRow& r = m_model->Rows()[size_t(pItem->iItem)];
    if ((pItem->mask & LVIF_TEXT) && pItem->pszText)
        GetItemText(pItem->iItem, pItem->iSubItem, pItem->pszText, pItem->cchTextMax);
    if (pItem->mask & LVIF_PARAM)
        pItem->lParam = LPARAM(r.data);
    if (pItem->mask & LVIF_IMAGE)
        pItem->iImage = r.image;
    if (pItem->mask & LVIF_STATE)
        pItem->state = GetItemState(pItem->iItem, pItem->stateMask);
    return TRUE;
}

BOOL CListCtrl::SetItem(const LVITEM* pItem)
{
    if (!pItem || !ValidRow(pItem->iItem))
        return FALSE;
    ListRow& r = m_model->Rows()[size_t(pItem->iItem)];
    if (pItem->mask & LVIF_TEXT)
        SetItemText(pItem->iItem, pItem->iSubItem, pItem->pszText);
    if (pItem->mask & LVIF_PARAM)
        r.data = DWORD_PTR(pItem->lParam);
    if (pItem->mask & LVIF_IMAGE)
        r.image = pItem->iImage;
    if (pItem->mask & LVIF_STATE)
        SetItemState(pItem->iItem, pItem->state, pItem->stateMask);
    return TRUE;
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    // The model rejects invalid indices. The selection mark follows the removal, e.g. mark 4 with
    // row 1 deleted becomes 3, and mark 1 becomes -1. The hot item is only reset when it was the
    // deleted row.
    if (!m_model->Remove(nItem))
        return FALSE;
    if (m_selectionMark == nItem)
        m_selectionMark = -1;
    else if (m_selectionMark > nItem)
        --m_selectionMark;
    if (m_hotItem == nItem)
        m_hotItem = -1;
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    m_model->Clear();
    m_selectionMark = -1;
    m_hotItem = -1;
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    return m_model->Count();
}

BOOL CListCtrl::SetItemCount(int nItems)
{
    if (nItems < 0)
        return FALSE;
    // Only reserves capacity; no rows are created and GetItemCount is unchanged.
    m_model->Rows().reserve(size_t(nItems));
    return TRUE;
}

// ---- states -------------------------------------------------------------------

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    // Selection and focus are not stored in the model but read from the view, so the result is 0
    // before the widget exists.
    QTableView* v = View();
    if (!v || !ValidRow(nItem))
        return 0;
    m_model->Flush();
    UINT state = 0;
    if ((nMask & LVIS_SELECTED) && v->selectionModel()->isRowSelected(nItem, QModelIndex()))
        state |= LVIS_SELECTED;
    if ((nMask & LVIS_FOCUSED) && v->currentIndex().isValid() && v->currentIndex().row() == nItem)
        state |= LVIS_FOCUSED;
    return state;
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    QTableView* v = View();
    // nItem -1 means every item.
    if (!v || (nItem != -1 && !ValidRow(nItem)))
        return FALSE;
    m_model->Flush();
    QItemSelectionModel* sel = v->selectionModel();
    const int first = nItem == -1 ? 0 : nItem;
    const int last = nItem == -1 ? GetItemCount() - 1 : nItem;
    // With no rows or no columns there is no model index to select. A request for all items still
    // succeeds, while a request for one item fails.
    if (last < first || GetColumnCount() == 0)
        return nItem == -1;
    if (nMask & LVIS_SELECTED) {
        const QItemSelection range(m_model->index(first, 0), m_model->index(last, 0));
        // The range covers column 0 only; the Rows flag widens it to whole rows.
        sel->select(range, ((nState & LVIS_SELECTED) ? QItemSelectionModel::Select : QItemSelectionModel::Deselect) |
                               QItemSelectionModel::Rows);
    }
    // Focus applies only to a single item. NoUpdate moves the current index without touching the
    // selection, and focus is cleared only if it is on this item.
    if ((nMask & LVIS_FOCUSED) && nItem >= 0) {
        if (nState & LVIS_FOCUSED)
            sel->setCurrentIndex(m_model->index(nItem, 0), QItemSelectionModel::NoUpdate);
        else if (v->currentIndex().row() == nItem)
            sel->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    v->viewport()->update();
    return TRUE;
}

int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    const int count = GetItemCount();
    // The search starts after nItem, so -1 starts at 0. Both flags must match when both are given.
    for (int i = std::max(nItem + 1, 0); i < count; ++i) {
        if ((nFlags & LVNI_SELECTED) && !GetItemState(i, LVIS_SELECTED))
            continue;
        if ((nFlags & LVNI_FOCUSED) && !GetItemState(i, LVIS_FOCUSED))
            continue;
        return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    QTableView* v = View();
    if (!v)
        return 0;
    m_model->Flush();
    return UINT(v->selectionModel()->selectedRows().size());
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    const int i = GetNextItem(-1, LVNI_SELECTED);
    // A POSITION stores index + 1 so that row 0 is not mistaken for the null end marker.
    return i < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(i) + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    // Returns the row pos points at and advances pos to the next selected row, or null. E.g. with
    // rows 0 and 3 selected, pos 1 yields 0 and becomes 4.
    const int i = int(reinterpret_cast<intptr_t>(pos)) - 1;
    const int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<intptr_t>(next) + 1);
    return i;
}

int CListCtrl::GetSelectionMark() const { return m_selectionMark; }
// These setters return the previous value and accept any index without checking it.
int CListCtrl::SetSelectionMark(int iIndex) { return std::exchange(m_selectionMark, iIndex); }
int CListCtrl::GetHotItem() const { return m_hotItem; }
int CListCtrl::SetHotItem(int iIndex) { return std::exchange(m_hotItem, iIndex); }

// ---- geometry -----------------------------------------------------------------

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    CRect r;
    // An item's rectangle is its subitem 0 rectangle for the same area code.
    if (!lpRect || !GetSubItemRect(nItem, 0, int(nCode), r))
        return FALSE;
    *lpRect = r;
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
    QTableView* v = View();
    if (!v || !ValidRow(iItem) || iSubItem < 0 || iSubItem >= std::max(GetColumnCount(), 1))
        return FALSE;
    m_model->Flush();
    const int y = v->rowViewportPosition(iItem);
    const int h = v->rowHeight(iItem);
    // Bounds of subitem 0 span the full width of all columns, shifted by horizontal scrolling,
    // like a whole row.
    if (iSubItem == 0 && (nArea == LVIR_BOUNDS || nArea == LVIR_SELECTBOUNDS)) {
        const int x = -v->horizontalHeader()->offset();
        ref.SetRect(x, y, x + v->horizontalHeader()->length(), y + h);
        return TRUE;
    }
    // Other areas need an actual column to measure.
    if (GetColumnCount() == 0)
        return FALSE;
    const int x = v->columnViewportPosition(iSubItem);
    const int w = v->columnWidth(iSubItem);
    // No icons are drawn, so the icon area is a zero-width rectangle at the column's left edge.
    if (nArea == LVIR_ICON)
        ref.SetRect(x, y, x, y + h);
    else
        ref.SetRect(x, y, x + w, y + h);
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{};
    info.pt = pt;
    const int r = HitTest(&info);
    if (pFlags)
        *pFlags = info.flags;
    return r;
}

int CListCtrl::HitTest(LVHITTESTINFO* pInfo) const
{
    return SubItemHitTest(pInfo);
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo) const
{
    QTableView* v = View();
    if (!pInfo)
        return -1;
    // Results are reset first, so every failure leaves iItem -1, iSubItem 0 and LVHT_NOWHERE.
    pInfo->iItem = -1;
    pInfo->iSubItem = 0;
    pInfo->flags = LVHT_NOWHERE;
    if (!v)
        return -1;
    m_model->Flush();
    const int row = v->rowAt(pInfo->pt.y);
    const int col = v->columnAt(pInfo->pt.x);
    // A point left of the first column or at or past the last column's right edge misses even on a
    // row, e.g. with offset 0 and total width 300, x 300 misses.
    if (row < 0 || pInfo->pt.x < -v->horizontalHeader()->offset() ||
        pInfo->pt.x >= v->horizontalHeader()->length() - v->horizontalHeader()->offset())
        return -1;
    pInfo->iItem = row;
    pInfo->iSubItem = std::max(col, 0);
    pInfo->flags = LVHT_ONITEMLABEL;
    return row;
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    QTableView* v = View();
    if (!v || !ValidRow(nItem) || GetColumnCount() == 0)
        return FALSE;
    m_model->Flush();
    // Scrolls to column 0 of the row; the second parameter is ignored.
    v->scrollTo(m_model->index(nItem, 0));
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    QTableView* v = View();
    if (!v)
        return 0;
    m_model->Flush();
    // rowAt(0) is the first visible row, and -1 for an empty view becomes 0.
    return std::max(v->rowAt(0), 0);
}

int CListCtrl::GetCountPerPage() const
{
    QTableView* v = View();
    if (!v)
        return 0;
    // Counts whole rows of the default height, e.g. a 170-pixel viewport with 17-pixel rows gives
    // 10.
    const int h = std::max(1, v->verticalHeader()->defaultSectionSize());
    return v->viewport()->height() / h;
}

// ---- look ---------------------------------------------------------------------

DWORD CListCtrl::GetExtendedStyle() const
{
    return m_exStyle;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    const DWORD old = std::exchange(m_exStyle, dwNewStyle);
    // Reapplied at once so a gridlines change shows immediately.
    ApplyStyles();
    return old;
}

BOOL CListCtrl::SetTextColor(COLORREF cr)
{
    m_textColor = cr;
    if (QTableView* v = View()) {
        QPalette p = v->palette();
        // Text colour is applied through the view palette's Text role.
        p.setColor(QPalette::Text, gdi::toQColor(cr));
        v->setPalette(p);
    }
    return TRUE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF cr)
{
    // Only stored; nothing in this file reads it back.
    m_textBkColor = cr;
    return TRUE;
}

BOOL CListCtrl::SetBkColor(COLORREF cr)
{
    m_bkColor = cr;
    if (QTableView* v = View()) {
        QPalette p = v->palette();
        // Background goes to the palette's Base role, and PaintOwnerDrawn also fills with
        // m_bkColor.
        p.setColor(QPalette::Base, gdi::toQColor(cr));
        v->setPalette(p);
    }
    return TRUE;
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // Only slots 0 to 2 exist. Other types return null and store nothing; valid ones return the
    // list they replace.
    if (nImageListType < 0 || nImageListType > 2)
        return nullptr;
    return std::exchange(m_imageLists[nImageListType], pImageList);
}

CImageList* CListCtrl::GetImageList(int nImageListType) const
{
    return nImageListType >= 0 && nImageListType <= 2 ? m_imageLists[nImageListType] : nullptr;
}
