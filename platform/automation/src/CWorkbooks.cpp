/*
 * Creates workbooks, either empty with one "Sheet1" or filled from a template, and hands them out
 * by position counted from 1.
 */
#include "CWorkbooks.h"

#include "AutomationError.h"
#include "CTemplateFile.h"
#include "CWorkbookModel.h"
#include "LocalPath.h"

#include <filesystem>

namespace automation {

CWorkbook CWorkbooks::Add(const std::string& templateFile)
{
    std::shared_ptr<CWorkbookModel> book;
    if (templateFile.empty()) {
        book = std::make_shared<CWorkbookModel>("Book");
        book->AddSheet("Sheet1");
    } else {
        std::string local = mfc::ToLocalPath(templateFile);
        // The template's file name, without folder or extension, becomes the base of the saved
        // file's name; "Book" is used when it is empty.
        std::string stem = std::filesystem::path(local).stem().string();
        book = std::make_shared<CWorkbookModel>(stem.empty() ? "Book" : stem);
        CTemplateFile::Load(local, *book);
    }
    // Appended only after Load succeeds, so a bad template adds no workbook.
    m_books->push_back(book);
    return CWorkbook(book);
}

CWorkbook CWorkbooks::GetItem(int index) const
{
    if (index < 1 || index > GetCount())
        throw CAutomationError("找不到工作簿：" + std::to_string(index));
    return CWorkbook((*m_books)[static_cast<std::size_t>(index - 1)]);
}

} // namespace automation
