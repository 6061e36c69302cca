// Private: the table model and the view behind CListCtrl.
#pragma once

#include <QAbstractTableModel>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTableView>

#include <vector>

#include "CListCtrl.h"
#include "WndHost.h"

struct ListColumn {
    CString title;
    int fmt = LVCFMT_LEFT;
    LPARAM headerData = 0;   // the header item's HDI_LPARAM value
};

struct ListRow {
    std::vector<CString> texts;  // one per column; shorter vectors mean empty texts
    DWORD_PTR data = 0;
    int image = -1;
};

class ListModel : public QAbstractTableModel {
public:
    ListModel() = default;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Rows the program has (the view may know fewer until Flush).
    int Count() const { return int(m_rows.size()); }
    /// Announces appended rows to the view.
    void Flush();
    int Append(ListRow row);
    int Insert(int at, ListRow row);
    bool Remove(int at);
    void Clear();
    void InsertColumn(int at, ListColumn col);
    bool RemoveColumn(int at);
    /// A cell's text; the view hears of changed texts at the next turn of
    /// the event loop, one notice over all of them, and at most once a
    /// repaint interval (kRepaintIntervalMs); an unchanged text is not a
    /// change.  Rows and columns change only after the view has heard.
    void SetText(int row, int col, const char* text);
    void ChangedRow(int row);

    std::vector<ListRow>& Rows() { return m_rows; }
    const std::vector<ListRow>& Rows() const { return m_rows; }
    std::vector<ListColumn>& Columns() { return m_cols; }
    const std::vector<ListColumn>& Columns() const { return m_cols; }
    void ColumnChanged(int col) { emit headerDataChanged(Qt::Horizontal, col, col); }

private:
    void ScheduleFlush();
    void NoteChanged(int row, int col);
    /// Tells the view of the texts changed since it last heard.
    void FlushChanged();

    std::vector<ListRow> m_rows;
    std::vector<ListColumn> m_cols;
    int m_announced = 0;
    bool m_flushQueued = false;
    // Cells changed since the view last heard: their bounding range.
    int m_changedTop = -1;
    int m_changedBottom = -1;
    int m_changedLeft = -1;
    int m_changedRight = -1;
    bool m_changedQueued = false;
    QElapsedTimer m_lastChanged;   // since the view last heard of changed texts
    static constexpr qint64 kRepaintIntervalMs = 16;   // about a screen's refresh
};

// The list's column header.  A section the user resizes by dragging its
// edge is reported to the list (the header window's parent) when the drag
// ends: WM_NOTIFY with HDN_ENDTRACK, iItem the column, pitem its new width
// (HDI_WIDTH); the program's own width changes send nothing.
class ListHeaderHost : public CWndHost<QHeaderView> {
public:
    explicit ListHeaderHost(QWidget* parent);
    QSize sizeHint() const override;
    int NaturalHeight() const { return QHeaderView::sizeHint().height(); }

protected:
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void EndTracking();

    bool m_inMouseMove = false;
    std::vector<int> m_tracked;   // sections resized by the current drag
};

class ListViewHost : public CWndHost<QTableView> {
public:
    explicit ListViewHost(QWidget* parent) : CWndHost<QTableView>(parent) {}
    CListCtrl* List() const;
    using QTableView::updateGeometries;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    bool m_rightPressed = false;
};
