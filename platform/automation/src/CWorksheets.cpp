/*
 * Finds a workbook's sheets by name, ignoring the case of ASCII letters, or by position counted
 * from 1, and raises CAutomationError when none matches.
 */
#include "CWorksheets.h"

#include "AutomationError.h"
#include "CWorkbookModel.h"

namespace automation {

int CWorksheets::GetCount() const
{
    return m_book->SheetCount();
}

CWorksheet CWorksheets::GetItem(const std::string& name) const
{
    CSheetModel* sheet = m_book->FindSheet(name);
    if (sheet == nullptr)
        throw CAutomationError("找不到工作表：" + name.substr(0, 64));
    return CWorksheet(m_book, sheet);
}

CWorksheet CWorksheets::GetItem(int index) const
{
    if (index < 1 || index > m_book->SheetCount())
        throw CAutomationError("找不到工作表：" + std::to_string(index));
    // Position 1 maps to Sheet(0).
    return CWorksheet(m_book, &m_book->Sheet(index - 1));
}

} // namespace automation
