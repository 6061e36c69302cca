// CInterior - the Interior object of a range of the spreadsheet stand-in:
// the fill colour (0x00BBGGRR) of every cell of the range.  A handle: copies
// refer to the same cells; it keeps its workbook alive.
#pragma once

#include "CellRect.h"

#include <cstdint>
#include <memory>

namespace automation {

class CSheetModel;
class CWorkbookModel;

class CInterior {
public:
    CInterior(std::shared_ptr<CWorkbookModel> book, CSheetModel* sheet, CCellRect rect)
        : m_book(std::move(book)), m_sheet(sheet), m_rect(rect) {}

    void SetColor(std::int32_t colour);

private:
    std::shared_ptr<CWorkbookModel> m_book;
    CSheetModel* m_sheet;
    CCellRect m_rect;
};

} // namespace automation
