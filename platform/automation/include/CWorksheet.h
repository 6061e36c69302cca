// CWorksheet - a Worksheet object of the spreadsheet stand-in: its name
// (SetName follows the server's naming rules, see CWorkbookModel), its
// Cells (the range of the whole sheet) and its Range by one address
// ("A1", "A1:C3") or by two corner cells ("a1", "C3").  A handle: it keeps
// its workbook alive.
#pragma once

#include "CRange.h"

#include <memory>
#include <string>
#include <string_view>

namespace automation {

class CSheetModel;
class CWorkbookModel;

class CWorksheet {
public:
    CWorksheet(std::shared_ptr<CWorkbookModel> book, CSheetModel* sheet) : m_book(std::move(book)), m_sheet(sheet) {}

    std::string GetName() const;
    void SetName(const std::string& name);
    CRange GetCells() const;
    CRange GetRange(std::string_view address) const;
    CRange GetRange(std::string_view firstCell, std::string_view lastCell) const;

    // The sheet's contents (tests).
    const CSheetModel& Model() const { return *m_sheet; }

private:
    std::shared_ptr<CWorkbookModel> m_book;
    CSheetModel* m_sheet;
};

} // namespace automation
