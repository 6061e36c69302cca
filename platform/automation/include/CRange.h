// CRange - a Range object of the spreadsheet stand-in: a rectangle of cells
// of one sheet (a sheet's Cells is the range of the whole sheet).  A handle:
// copies refer to the same cells; it keeps its workbook alive.
//
// Members (raising CAutomationError where the server refuses):
//   SetItem(row, column, text)  the text of the cell at row, column counted
//                               from the range's top-left cell (1, 1);
//                               always stored as text, never as a formula
//   SetValue(text)              the text of every cell of the range
//   Merge(across)               one merged area, or one per row when across
//   SetHorizontalAlignment(a)   1 general, 2 left, 3 centre, 4 right
//   GetFont, GetInterior        the range's Font and Interior objects
//   SetColumnWidth(w)           every column of the range (characters, 0-255)
//   SetRowHeight(h)             every row of the range (points, 0-409)
//   BorderAround(style, weight, colourIndex, colour)
//                               a line around the range: style 1 continuous
//                               or -4142 none; weight 1 hairline, 2 thin,
//                               3 or -4138 medium, 4 thick; the colour
//                               (0x00BBGGRR) when it is 0 or more, else the
//                               colour index (1 black, 2 white, any other
//                               automatic)
//   Clear()                     texts, formats and merged areas of the range
#pragma once

#include "CFont.h"
#include "CInterior.h"
#include "CellRect.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace automation {

class CSheetModel;
class CWorkbookModel;

class CRange {
public:
    CRange(std::shared_ptr<CWorkbookModel> book, CSheetModel* sheet, CCellRect rect)
        : m_book(std::move(book)), m_sheet(sheet), m_rect(rect) {}

    void SetItem(int row, int column, std::string_view text);
    void SetValue(std::string_view text);
    void Merge(bool across = false);
    void SetHorizontalAlignment(int alignment);
    CFont GetFont() const { return CFont(m_book, m_sheet, m_rect); }
    CInterior GetInterior() const { return CInterior(m_book, m_sheet, m_rect); }
    void SetColumnWidth(double width);
    void SetRowHeight(double height);
    void BorderAround(int lineStyle, int weight, int colourIndex, std::int32_t colour);
    void Clear();

    const CCellRect& Rect() const { return m_rect; }
    std::string GetAddress() const { return m_rect.Address(); }

private:
    std::shared_ptr<CWorkbookModel> m_book;
    CSheetModel* m_sheet;
    CCellRect m_rect;
};

} // namespace automation
