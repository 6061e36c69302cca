// CWorkbook - a Workbook object of the spreadsheet stand-in: its Worksheets.
// A handle: it keeps the workbook alive.
#pragma once

#include "CWorksheets.h"

#include <memory>

namespace automation {

class CWorkbookModel;

class CWorkbook {
public:
    explicit CWorkbook(std::shared_ptr<CWorkbookModel> book) : m_book(std::move(book)) {}

    CWorksheets GetWorksheets() const { return CWorksheets(m_book); }
    const CWorkbookModel& Model() const { return *m_book; }

private:
    std::shared_ptr<CWorkbookModel> m_book;
};

} // namespace automation
