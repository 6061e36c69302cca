/*
 * Wraps one sheet model together with its workbook. Renames go through the workbook so names stay
 * unique, and ranges are built from parsed addresses.
 */
#include "CWorksheet.h"

#include "CWorkbookModel.h"

namespace automation {

std::string CWorksheet::GetName() const
{
    return m_sheet->Name();
}

void CWorksheet::SetName(const std::string& name)
{
    m_book->RenameSheet(*m_sheet, name);
}

CRange CWorksheet::GetCells() const
{
    // The whole sheet, from A1 to XFD1048576.
    return CRange(m_book, m_sheet, {1, 1, kMaxRows, kMaxColumns});
}

CRange CWorksheet::GetRange(std::string_view address) const
{
    return CRange(m_book, m_sheet, CCellRect::FromAddress(address));
}

CRange CWorksheet::GetRange(std::string_view firstCell, std::string_view lastCell) const
{
    return CRange(m_book, m_sheet, CCellRect::FromCorners(firstCell, lastCell));
}

} // namespace automation
