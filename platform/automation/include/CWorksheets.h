// CWorksheets - the Worksheets collection of a workbook of the spreadsheet
// stand-in.  GetItem takes a sheet name (compared without regard to ASCII
// case) or a number counted from 1; an unknown sheet raises
// CAutomationError.  A handle: it keeps its workbook alive.
#pragma once

#include "CWorksheet.h"

#include <memory>
#include <string>

namespace automation {

class CWorkbookModel;

class CWorksheets {
public:
    explicit CWorksheets(std::shared_ptr<CWorkbookModel> book) : m_book(std::move(book)) {}

    int GetCount() const;
    CWorksheet GetItem(const std::string& name) const;
    CWorksheet GetItem(int index) const;

private:
    std::shared_ptr<CWorkbookModel> m_book;
};

} // namespace automation
