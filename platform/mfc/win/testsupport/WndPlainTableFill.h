// PlainTableFill - the baseline of list benchmarks: the same rows filled
// into a plain item table of the toolkit, without the layer, ending the way
// a layer list's fill ends in a benchmark (one event loop turn, then the
// window painted; see PaintNow in WndBenchSupport.h).
//
//   const wndtest::PlainTableFill fill(rows, 140);   // texts converted once
//   fill.Run(CSize(640, 480), CRect(0, 0, 620, 460)); // one timed fill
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

#include <QApplication>
#include <QHeaderView>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <cstddef>
#include <string_view>
#include <vector>

namespace wndtest {

/// A shown parent window with a plain item table in it, painted once.
class PlainTable {
public:
    PlainTable(CSize parentSize, const CRect& tableRect, int columns, int columnWidth) : m_table(&m_parent)
    {
        m_parent.resize(parentSize.cx, parentSize.cy);
        m_table.setGeometry(tableRect.left, tableRect.top, tableRect.Width(), tableRect.Height());
        m_table.setColumnCount(columns);
        m_table.verticalHeader()->hide();
        for (int c = 0; c < columns; ++c)
            m_table.setColumnWidth(c, columnWidth);
        m_parent.show();
        PaintNow(&m_parent);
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

class PlainTableFill {
public:
    /// rows: GBK texts, every row as many cells as the first; columns are
    /// columnWidth pixels wide.
    PlainTableFill(const std::vector<std::vector<CString>>& rows, int columnWidth) : m_columnWidth(columnWidth)
    {
        m_columns = rows.empty() ? 0 : int(rows.front().size());
        m_texts.reserve(rows.size());
        for (const std::vector<CString>& row : rows) {
            std::vector<QString> texts;
            texts.reserve(row.size());
            for (const CString& cell : row)
                texts.push_back(QString::fromStdU16String(mfc::GbkToUtf16(cell.View())));
            m_texts.push_back(std::move(texts));
        }
    }

    int Columns() const { return m_columns; }
    int ColumnWidth() const { return m_columnWidth; }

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

private:
    std::vector<std::vector<QString>> m_texts;
    int m_columns = 0;
    int m_columnWidth = 0;
};

/// The baseline's timed loop: each iteration fills a new shown 800 x 600
/// table (made and destroyed outside the timing) and paints it.
inline void RunPlainTableFill(benchmark::State& state, const PlainTableFill& fill)
{
    const PaintingCheck painting(state);
    for (auto _ : state) {
        state.PauseTiming();
        {
            PlainTable shown(CSize(800, 600), CRect(0, 0, 800, 600), fill.Columns(), fill.ColumnWidth());
            state.ResumeTiming();
            benchmark::DoNotOptimize(fill.Fill(shown));
            state.PauseTiming();
        }
        DeleteDestroyed();
        state.ResumeTiming();
    }
}

} // namespace wndtest
