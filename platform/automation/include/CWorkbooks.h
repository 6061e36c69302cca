// CWorkbooks - the Workbooks collection of the spreadsheet stand-in.
//
// Add(templateFile) opens a new workbook based on a template workbook (see
// CTemplateFile for the file's form): the file name is in the program's form
// (GBK, Windows separators) and is turned into a local path by
// mfc::ToLocalPath.  The new workbook's file, once shown, is named after the
// template's name without its extension.  Add("") gives an empty workbook
// with one sheet "Sheet1", named "Book".  A template that cannot be read or
// parsed raises CAutomationError and adds nothing.
#pragma once

#include "CWorkbook.h"

#include <memory>
#include <string>
#include <vector>

namespace automation {

class CWorkbookModel;

class CWorkbooks {
public:
    using List = std::vector<std::shared_ptr<CWorkbookModel>>;
    explicit CWorkbooks(std::shared_ptr<List> books) : m_books(std::move(books)) {}

    CWorkbook Add(const std::string& templateFile);
    int GetCount() const { return static_cast<int>(m_books->size()); }
    CWorkbook GetItem(int index) const;  // counted from 1

private:
    std::shared_ptr<List> m_books;
};

} // namespace automation
