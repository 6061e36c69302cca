// PlainTableFill - the baseline of list benchmarks: the same rows filled
// into a plain item table of the toolkit, without the layer, ending the way
// a layer list's fill ends in a benchmark (one event loop turn, then its
// rows painted; see ShowListNow in WndBenchSupport.h).
//
//   const wndtest::PlainTableFill fill(rows, 140);   // texts converted once
//   fill.Run(CSize(640, 480), CRect(0, 0, 620, 460)); // one timed fill
//
// Threading: the user-interface thread of the benchmark.
#pragma once

#include "CRect.h"
#include "CSize.h"
#include "CString.h"
#include "GbkText.h"
#include "WndTestPicture.h"

#include <QApplication>
#include <QHeaderView>
#include <QString>
#include <QTableWidget>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace wndtest {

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

    /// One fill from nothing to its first painted screen; returns that
    /// screen.
    Picture Run(CSize parentSize, const CRect& tableRect) const
    {
        QWidget parent;
        parent.resize(parentSize.cx, parentSize.cy);
        QTableWidget table(&parent);
        table.setGeometry(tableRect.left, tableRect.top, tableRect.Width(), tableRect.Height());
        table.setColumnCount(m_columns);
        table.verticalHeader()->hide();
        for (int c = 0; c < m_columns; ++c)
            table.setColumnWidth(c, m_columnWidth);
        parent.show();
        table.setRowCount(int(m_texts.size()));
        for (std::size_t r = 0; r < m_texts.size(); ++r)
            for (int c = 0; c < m_columns && c < int(m_texts[r].size()); ++c)
                table.setItem(int(r), c, new QTableWidgetItem(m_texts[r][std::size_t(c)]));
        QCoreApplication::processEvents();
        return Picture(table.viewport()->grab().toImage());
    }

private:
    std::vector<std::vector<QString>> m_texts;
    int m_columns = 0;
    int m_columnWidth = 0;
};

} // namespace wndtest
