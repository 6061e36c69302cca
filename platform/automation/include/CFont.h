// CFont - the Font object of a range of the spreadsheet stand-in: bold,
// size (points), colour (0x00BBGGRR) and font name (GBK) of every cell of
// the range.  A handle: copies refer to the same cells; it keeps its
// workbook alive.
#pragma once

#include "CellRect.h"

#include <cstdint>
#include <memory>
#include <string>

namespace automation {

class CSheetModel;
class CWorkbookModel;

class CFont {
public:
    CFont(std::shared_ptr<CWorkbookModel> book, CSheetModel* sheet, CCellRect rect)
        : m_book(std::move(book)), m_sheet(sheet), m_rect(rect) {}

    void SetBold(bool bold);
    void SetSize(double points);       // 1 ... 409
    void SetColor(std::int32_t colour);
    void SetName(const std::string& name);

private:
    std::shared_ptr<CWorkbookModel> m_book;
    CSheetModel* m_sheet;
    CCellRect m_rect;
};

} // namespace automation
