/*
 * Holds a CListCtrl's rows and columns as GBK text and tells the Qt view of changes in batches.
 * Appended rows stay unseen, because rowCount reports m_announced, until a queued Flush announces
 * them all in one insert. Changed cell texts collect into one bounding rectangle, which is emitted
 * at most once per repaint interval. Insert, Remove, Clear and the column edits first send what is
 * pending, so the view's indices match the rows before the structure changes. The header host
 * reports the user's column drags to the list as HDN_ENDTRACK, and the view host turns clicks into
 * the list's NM_ notifications.
 */
#include "ListModel.h"

#include <algorithm>

#include <QMouseEvent>
#include <QTimer>
#include <QPainter>

#include "GdiHandles.h"

namespace {
// Only the justify bits of fmt count, and anything other than right or centre is treated as left;
// every alignment is vertically centred.
Qt::Alignment alignOf(int fmt)
{
    switch (fmt & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return Qt::AlignRight | Qt::AlignVCenter;
    case LVCFMT_CENTER: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
}  // namespace

int ListModel::rowCount(const QModelIndex& parent) const
{
    // The view sees only announced rows; rows appended since the last Flush stay hidden from it
    // until then.
    return parent.isValid() ? 0 : m_announced;
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_cols.size());
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= int(m_rows.size()))
        return QVariant();
    if (role == Qt::DisplayRole) {
        const ListRow& r = m_rows[size_t(index.row())];
        // A row whose texts vector is shorter than the column count shows empty text in the
        // missing cells.
        if (size_t(index.column()) >= r.texts.size())
            return QString();
        const CString& t = r.texts[size_t(index.column())];
        return gdi::fromGbk(t.GetString(), t.GetLength());
    }
    if (role == Qt::TextAlignmentRole && size_t(index.column()) < m_cols.size())
        return int(alignOf(m_cols[size_t(index.column())].fmt));
    return QVariant();
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || size_t(section) >= m_cols.size())
        return QVariant();
    if (role == Qt::DisplayRole) {
        const CString& t = m_cols[size_t(section)].title;
        return gdi::fromGbk(t.GetString(), t.GetLength());
    }
    if (role == Qt::TextAlignmentRole)
        return int(alignOf(m_cols[size_t(section)].fmt));
    return QVariant();
}

void ListModel::ScheduleFlush()
{
    // At most one flush is queued at a time, so 1000 Appends in one turn of the event loop become
    // one beginInsertRows(m_announced, m_announced + 999).
    if (m_flushQueued)
        return;
    m_flushQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_flushQueued = false;
            Flush();
        },
        Qt::QueuedConnection);
}

void ListModel::NoteChanged(int row, int col)
{
    // The range only grows: notes at (2,1) and (5,3) give rows 2..5 and columns 1..3, which also
    // covers the unchanged cells between them.
    if (m_changedTop < 0) {
        m_changedTop = m_changedBottom = row;
        m_changedLeft = m_changedRight = col;
    } else {
        m_changedTop = std::min(m_changedTop, row);
        m_changedBottom = std::max(m_changedBottom, row);
        m_changedLeft = std::min(m_changedLeft, col);
        m_changedRight = std::max(m_changedRight, col);
    }
    if (m_changedQueued)
        return;
    m_changedQueued = true;
    // The next turn of the event loop, or once the last notice is a repaint
    // interval old: texts rewritten many times a second (the quotation
    // board) repaint the view about as often as a screen shows it.
    const qint64 since = m_lastChanged.isValid() ? m_lastChanged.elapsed() : kRepaintIntervalMs;
    // Example: if the last notice went out 10 ms ago the delay is 6 ms; if none has gone out yet,
    // since counts as 16, so the delay is 0.
    QTimer::singleShot(since >= kRepaintIntervalMs ? 0 : int(kRepaintIntervalMs - since), this, [this] {
        m_changedQueued = false;
        FlushChanged();
    });
}

void ListModel::FlushChanged()
{
    if (m_changedTop < 0)
        return;
    // Rows or columns removed after a note are clamped out; if nothing is left, the range is still
    // reset but no signal is sent.
    const int bottom = std::min(m_changedBottom, m_announced - 1);
    const int right = std::min(m_changedRight, int(m_cols.size()) - 1);
    const int top = m_changedTop, left = m_changedLeft;
    m_changedTop = m_changedBottom = m_changedLeft = m_changedRight = -1;
    if (top <= bottom && left <= right) {
        // The interval restarts only when a notice is actually sent.
        m_lastChanged.start();
        emit dataChanged(index(top, left), index(bottom, right));
    }
}

void ListModel::Flush()
{
    // Pending text changes go out first, with the indices they were noted under.
    FlushChanged();
    const int n = int(m_rows.size());
    if (m_announced >= n)
        return;
    beginInsertRows(QModelIndex(), m_announced, n - 1);
    m_announced = n;
    endInsertRows();
}

int ListModel::Append(ListRow row)
{
    m_rows.push_back(std::move(row));
    ScheduleFlush();
    return int(m_rows.size()) - 1;
}

int ListModel::Insert(int at, ListRow row)
{
    // An index out of range, including one equal to the count, becomes a lazily announced append
    // instead of an immediate insert.
    if (at < 0 || at >= int(m_rows.size()))
        return Append(std::move(row));
    // After the flush m_announced equals m_rows.size(), so the view knows every row before row at
    // moves; the ++ below keeps the two equal.
    Flush();
    beginInsertRows(QModelIndex(), at, at);
    m_rows.insert(m_rows.begin() + at, std::move(row));
    ++m_announced;
    endInsertRows();
    return at;
}

bool ListModel::Remove(int at)
{
    if (at < 0 || at >= int(m_rows.size()))
        return false;
    // The flush sends pending cell changes before later rows shift down, so those notices never
    // point at the wrong rows.
    Flush();
    beginRemoveRows(QModelIndex(), at, at);
    m_rows.erase(m_rows.begin() + at);
    --m_announced;
    endRemoveRows();
    return true;
}

void ListModel::Clear()
{
    // Clear empties everything, so a flush still queued afterwards finds nothing to announce.
    FlushChanged();
    beginResetModel();
    m_rows.clear();
    m_announced = 0;
    endResetModel();
}

void ListModel::InsertColumn(int at, ListColumn col)
{
    // Example: with 3 columns, -5 becomes 0 (prepend) and 99 becomes 3 (append).
    at = std::clamp(at, 0, int(m_cols.size()));
    FlushChanged();
    beginInsertColumns(QModelIndex(), at, at);
    m_cols.insert(m_cols.begin() + at, std::move(col));
    // Only rows with a text at or beyond the new index get a blank inserted; shorter rows already
    // read the new cell as empty.
    for (ListRow& r : m_rows)
        if (size_t(at) < r.texts.size())
            r.texts.insert(r.texts.begin() + at, CString());
    endInsertColumns();
}

bool ListModel::RemoveColumn(int at)
{
    if (at < 0 || at >= int(m_cols.size()))
        return false;
    FlushChanged();
    beginRemoveColumns(QModelIndex(), at, at);
    m_cols.erase(m_cols.begin() + at);
    for (ListRow& r : m_rows)
        if (size_t(at) < r.texts.size())
            r.texts.erase(r.texts.begin() + at);
    endRemoveColumns();
    return true;
}

void ListModel::SetText(int row, int col, const char* text)
{
    // row must be an existing index into m_rows.
    ListRow& r = m_rows[size_t(row)];
    if (r.texts.size() <= size_t(col))
        r.texts.resize(std::max(size_t(col) + 1, m_cols.size()));
    CString& cell = r.texts[size_t(col)];
    if (row >= m_announced) {   // the view will hear of the row as a whole
        cell = text;
        return;
    }
    // Rewriting the same text sends no notice.
    if (cell == text)
        return;
    cell = text;
    NoteChanged(row, col);
}

void ListModel::ChangedRow(int row)
{
    // Unlike SetText, this notice goes out at once and covers the whole row, but only for
    // announced rows when there are columns.
    if (row < m_announced && !m_cols.empty())
        emit dataChanged(index(row, 0), index(row, int(m_cols.size()) - 1));
}

// ---- header -------------------------------------------------------------------

ListHeaderHost::ListHeaderHost(QWidget* parent) : CWndHost<QHeaderView>(Qt::Horizontal, parent)
{
    // A section resized while the header handles a mouse move is the user's
    // drag of its edge.
    QObject::connect(this, &QHeaderView::sectionResized, this, [this](int section, int, int) {
        // Each section is recorded once per drag, however many moves resize it.
        if (m_inMouseMove && std::find(m_tracked.begin(), m_tracked.end(), section) == m_tracked.end())
            m_tracked.push_back(section);
    });
}

void ListHeaderHost::mousePressEvent(QMouseEvent* e)
{
    // A press starts a new drag with an empty list of resized sections.
    m_tracked.clear();
    QHeaderView::mousePressEvent(e);
}

void ListHeaderHost::mouseMoveEvent(QMouseEvent* e)
{
    // Only resizes that happen inside the base mouse-move handling count as user drags; widths the
    // program sets are not recorded.
    m_inMouseMove = true;
    QHeaderView::mouseMoveEvent(e);
    m_inMouseMove = false;
}

void ListHeaderHost::mouseReleaseEvent(QMouseEvent* e)
{
    // The base release runs first so the final width is in place before it is reported.
    QHeaderView::mouseReleaseEvent(e);
    EndTracking();
}

void ListHeaderHost::EndTracking()
{
    std::vector<int> sections;
    // The swap empties m_tracked before any message is sent, so a handler that re-enters the
    // header starts from an empty list.
    sections.swap(m_tracked);
    CWnd* header = Owner();
    const HWND self = header ? header->m_hWnd : nullptr;
    for (int section : sections) {
        // This is checked on every pass because a WM_NOTIFY handler may destroy the header or
        // remove columns.
        if (!::IsWindow(self) || section < 0 || section >= count())
            return;
        CWnd* list = header->GetParent();
        if (!list)
            return;
        HDITEM item{};
        item.mask = HDI_WIDTH;
        item.cxy = sectionSize(section);
        NMHEADER nm{};
        nm.hdr.hwndFrom = self;
        nm.hdr.idFrom = UINT_PTR(header->GetDlgCtrlID());
        nm.hdr.code = HDN_ENDTRACK;
        nm.iItem = section;
        nm.pitem = &item;
        // item and nm live on this stack frame and are only valid during the SendMessage.
        list->SendMessage(WM_NOTIFY, WPARAM(nm.hdr.idFrom), reinterpret_cast<LPARAM>(&nm));
    }
}

QSize ListHeaderHost::sizeHint() const
{
    QSize s = QHeaderView::sizeHint();
    CWnd* owner = Owner();
    if (!owner || !owner->m_hWnd)
        return s;
    // The owner lays out a band as wide as the header and 32767 high; only a positive wp.cy
    // replaces Qt's own height.
    RECT rc{0, 0, width(), 32767};
    WINDOWPOS wp{};
    HDLAYOUT layout{&rc, &wp};
    owner->SendMessage(HDM_LAYOUT, 0, reinterpret_cast<LPARAM>(&layout));
    if (wp.cy > 0)
        s.setHeight(wp.cy);
    return s;
}

bool ListHeaderHost::viewportEvent(QEvent* e)
{
    return HostForeignEvent(this, e, [this](QEvent* ev) { return QHeaderView::viewportEvent(ev); });
}

// ---- view ---------------------------------------------------------------------

CListCtrl* ListViewHost::List() const
{
    return dynamic_cast<CListCtrl*>(Owner());
}

void ListViewHost::paintEvent(QPaintEvent* e)
{
    CListCtrl* list = List();
    // Only a list with LVS_OWNERDRAWFIXED paints its own rows; any other list, or one already
    // gone, uses the table's painting.
    if (!list || !(list->GetStyle() & LVS_OWNERDRAWFIXED)) {
        QTableView::paintEvent(e);
        return;
    }
    QPainter p(viewport());
    list->PaintOwnerDrawn(p, e->rect());
}

bool ListViewHost::viewportEvent(QEvent* e)
{
    return HostForeignEvent(this, e, [this](QEvent* ev) { return QTableView::viewportEvent(ev); });
}

void ListViewHost::mousePressEvent(QMouseEvent* e)
{
    QTableView::mousePressEvent(e);
    // The flag is set only by a press in this view, so a release with no matching press here sends
    // no NM_RCLICK.
    if (e->button() == Qt::RightButton)
        m_rightPressed = true;
}

void ListViewHost::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    CListCtrl* list = List();
    if (!list)
        return;
    const QPoint pos = e->position().toPoint();
    const int col = columnAt(pos.x());
    const int row = col < 0 ? -1 : rowAt(pos.y());  // right of the last column: no row
    const CPoint pt(pos.x(), pos.y());
    if (e->button() == Qt::LeftButton) {
        // A click on empty space still sends NM_CLICK, with row -1, but leaves the selection mark
        // as it is.
        if (row >= 0)
            list->SetSelectionMark(row);
        list->NotifyMouse(NM_CLICK, row, col, pt);
    } else if (e->button() == Qt::RightButton && m_rightPressed) {
        m_rightPressed = false;
        list->NotifyMouse(NM_RCLICK, row, col, pt);
    }
}

void ListViewHost::mouseDoubleClickEvent(QMouseEvent* e)
{
    QTableView::mouseDoubleClickEvent(e);
    CListCtrl* list = List();
    // Only a left double click is reported; col and row are -1 away from any cell, as in a
    // release.
    if (!list || e->button() != Qt::LeftButton)
        return;
    const QPoint pos = e->position().toPoint();
    const int col = columnAt(pos.x());
    list->NotifyMouse(NM_DBLCLK, col < 0 ? -1 : rowAt(pos.y()), col, CPoint(pos.x(), pos.y()));
}
