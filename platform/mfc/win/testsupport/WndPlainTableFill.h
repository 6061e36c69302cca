// PlainTableFill - baselines of list benchmarks: the same rows filled into
// a plain table of the toolkit, without the layer, ending the way a layer
// list's fill ends in a benchmark (one event loop turn, then the window
// painted; see PaintNow in WndBenchSupport.h).  Two kinds:
//
//   PlainModelFill   a QTableView over a plain table model that holds the
//                    rows' texts (made before the clock) and announces the
//                    appended rows at once -- what the layer's own list is
//                    (a view over a model of texts), so the baseline of a
//                    list fill:
//
//   const wndtest::PlainModelFill fill(rows, 140);   // texts converted once
//   fill.Run(CSize(640, 480), CRect(0, 0, 620, 460)); // one timed fill
//   wndtest::RunPlainModelFill(state, fill);          // or the whole loop,
//                                                     // window made untimed
//
//   PlainTableFill   a QTableWidget filled item by item (an item object per
//                    cell), the baseline of the businesses' answer grids:
//
//   const wndtest::PlainTableFill fill(rows, 140);
//   fill.Run(CSize(640, 480), CRect(0, 0, 620, 460));
//
//   // or, where the measured side's window is shown before its clock starts:
//   wndtest::PlainTable table(CSize(800, 600), CRect(...), columns, 140);
//   fill.Fill(table);                                  // the timed part
//
// PlainTable is also the baseline of a window whose cells change: a shown
// table of empty items whose texts are then set cell by cell.
//
//   wndtest::PlainTable table(CSize(1200, 220), CRect(...), 12, 80);
//   table.AddRows(40);
//   table.SetText(row, column, gbk);   // item's text replaced
//   table.Paint();                     // PaintNow
//
// Threading: the user-interface thread of the benchmark.
#pragma once

#include "CRect.h"
#include "CSize.h"
#include "CString.h"
#include "GbkText.h"
#include "WndBenchSupport.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QString>
#include <QTableView>
#include <QTableWidget>
#include <QWidget>

#include <cstddef>
#include <string_view>
#include <vector>

namespace wndtest {

/// Places the table (its columns made) in its parent, every column
/// columnWidth pixels wide and no row header, then shows and paints the
/// parent.
inline void ShowTable(QWidget& parent, QTableView& table, CSize parentSize, const CRect& tableRect, int columnWidth)
{
    parent.resize(parentSize.cx, parentSize.cy);
    table.setGeometry(tableRect.left, tableRect.top, tableRect.Width(), tableRect.Height());
    table.verticalHeader()->hide();
    for (int c = 0; c < table.model()->columnCount(); ++c)
        table.setColumnWidth(c, columnWidth);
    parent.show();
    PaintNow(&parent);
}

/// A shown parent window with a plain item table in it, painted once.
class PlainTable {
public:
    PlainTable(CSize parentSize, const CRect& tableRect, int columns, int columnWidth) : m_table(&m_parent)
    {
        m_table.setColumnCount(columns);
        ShowTable(m_parent, m_table, parentSize, tableRect, columnWidth);
    }
    PlainTable(const PlainTable&) = delete;
    PlainTable& operator=(const PlainTable&) = delete;

    QTableWidget& Table() { return m_table; }

    /// `rows` rows of empty items at the end.
    void AddRows(int rows)
    {
        const int first = m_table.rowCount();
        m_table.setRowCount(first + rows);
        for (int r = first; r < first + rows; ++r)
            for (int c = 0; c < m_table.columnCount(); ++c)
                m_table.setItem(r, c, new QTableWidgetItem);
    }

    /// The text of an item made by AddRows (GBK).
    void SetText(int row, int column, std::string_view gbk)
    {
        if (QTableWidgetItem* item = m_table.item(row, column))
            item->setText(QString::fromStdU16String(mfc::GbkToUtf16(gbk)));
    }

    /// PaintNow for the table's window; gives the row count.
    int Paint()
    {
        PaintNow(&m_table);
        return m_table.rowCount();
    }

private:
    QWidget m_parent;
    QTableWidget m_table;
};

/// GBK rows as the toolkit's texts.
inline std::vector<std::vector<QString>> ToolkitTexts(const std::vector<std::vector<CString>>& rows)
{
    std::vector<std::vector<QString>> out;
    out.reserve(rows.size());
    for (const std::vector<CString>& row : rows) {
        std::vector<QString> texts;
        texts.reserve(row.size());
        for (const CString& cell : row)
            texts.push_back(QString::fromStdU16String(mfc::GbkToUtf16(cell.View())));
        out.push_back(std::move(texts));
    }
    return out;
}

/// A table model of texts, rows appended at the end.
class PlainModel : public QAbstractTableModel {
public:
    explicit PlainModel(int columns) : m_columns(columns) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex& parent = QModelIndex()) const override { return parent.isValid() ? 0 : m_columns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        const std::vector<QString>& row = m_rows[std::size_t(index.row())];
        return std::size_t(index.column()) < row.size() ? row[std::size_t(index.column())] : QString();
    }

    /// The rows' texts copied in, then announced to the view at once.
    void Append(const std::vector<std::vector<QString>>& rows)
    {
        if (rows.empty())
            return;
        const int first = int(m_rows.size());
        beginInsertRows(QModelIndex(), first, first + int(rows.size()) - 1);
        for (const std::vector<QString>& row : rows)
            m_rows.push_back(row);
        endInsertRows();
    }

private:
    int m_columns;
    std::vector<std::vector<QString>> m_rows;
};

/// A shown parent window with a QTableView over an empty PlainModel in it,
/// painted once.
class PlainModelTable {
public:
    PlainModelTable(CSize parentSize, const CRect& tableRect, int columns, int columnWidth)
        : m_model(columns), m_view(&m_parent)
    {
        m_view.setModel(&m_model);
        ShowTable(m_parent, m_view, parentSize, tableRect, columnWidth);
    }
    PlainModelTable(const PlainModelTable&) = delete;
    PlainModelTable& operator=(const PlainModelTable&) = delete;

    PlainModel& Model() { return m_model; }

    /// PaintNow for the view's window; gives the view's row count.
    int Paint()
    {
        PaintNow(&m_view);
        return m_view.model()->rowCount();
    }

private:
    QWidget m_parent;
    PlainModel m_model;
    QTableView m_view;
};

/// What both baselines fill: the rows' texts, converted once.
class PlainFillTexts {
public:
    /// rows: GBK texts, every row as many cells as the first; columns are
    /// columnWidth pixels wide.
    PlainFillTexts(const std::vector<std::vector<CString>>& rows, int columnWidth)
        : m_texts(ToolkitTexts(rows)), m_columns(rows.empty() ? 0 : int(rows.front().size())),
          m_columnWidth(columnWidth)
    {
    }

    int Columns() const { return m_columns; }
    int ColumnWidth() const { return m_columnWidth; }

protected:
    std::vector<std::vector<QString>> m_texts;
    int m_columns = 0;
    int m_columnWidth = 0;
};

class PlainModelFill : public PlainFillTexts {
public:
    using PlainFillTexts::PlainFillTexts;

    /// Every row into the shown view's model, then the window painted;
    /// gives the view's row count.
    int Fill(PlainModelTable& shown) const
    {
        shown.Model().Append(m_texts);
        return shown.Paint();
    }

    /// One fill from nothing to its painted window; gives the row count.
    int Run(CSize parentSize, const CRect& tableRect) const
    {
        PlainModelTable shown(parentSize, tableRect, m_columns, m_columnWidth);
        return Fill(shown);
    }
};

class PlainTableFill : public PlainFillTexts {
public:
    using PlainFillTexts::PlainFillTexts;

    /// Every row's items into the shown table (made with Columns()
    /// columns), then the window painted; gives the table's row count.
    int Fill(PlainTable& shown) const
    {
        QTableWidget& table = shown.Table();
        table.setRowCount(int(m_texts.size()));
        for (std::size_t r = 0; r < m_texts.size(); ++r)
            for (int c = 0; c < m_columns && c < int(m_texts[r].size()); ++c)
                table.setItem(int(r), c, new QTableWidgetItem(m_texts[r][std::size_t(c)]));
        return shown.Paint();
    }

    /// One fill from nothing to its painted window; gives the table's row
    /// count.
    int Run(CSize parentSize, const CRect& tableRect) const
    {
        PlainTable shown(parentSize, tableRect, m_columns, m_columnWidth);
        return Fill(shown);
    }
};

namespace benchdetail {

// Each iteration fills a new shown 800 x 600 table (made and destroyed
// outside the timing) and paints it.
template <class Shown, class Fill>
void RunFills(benchmark::State& state, const Fill& fill)
{
    const PaintingCheck painting(state);
    for (auto _ : state) {
        state.PauseTiming();
        {
            Shown shown(CSize(800, 600), CRect(0, 0, 800, 600), fill.Columns(), fill.ColumnWidth());
            state.ResumeTiming();
            benchmark::DoNotOptimize(fill.Fill(shown));
            state.PauseTiming();
        }
        DeleteDestroyed();
        state.ResumeTiming();
    }
}

} // namespace benchdetail

/// The baselines' timed loops, the window made outside the timing.
inline void RunPlainModelFill(benchmark::State& state, const PlainModelFill& fill)
{
    benchdetail::RunFills<PlainModelTable>(state, fill);
}

inline void RunPlainTableFill(benchmark::State& state, const PlainTableFill& fill)
{
    benchdetail::RunFills<PlainTable>(state, fill);
}

} // namespace wndtest
