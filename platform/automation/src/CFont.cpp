/*
 * Applies one font property per call to every cell of a rectangle of one sheet, through the
 * sheet's style change.
 */
#include "CFont.h"

#include "AutomationError.h"
#include "CSheetModel.h"

namespace automation {

void CFont::SetBold(bool bold)
{
    m_sheet->ChangeStyle(m_rect, [bold](CCellStyle& s) { s.bold = bold; });
}

void CFont::SetSize(double points)
{
    // Written as a negation so that NaN fails the check too.
    if (!(points >= 1 && points <= 409))
        throw CAutomationError("字号无效");
    m_sheet->ChangeStyle(m_rect, [points](CCellStyle& s) { s.fontSize = points; });
}

void CFont::SetColor(std::int32_t colour)
{
    // Only the low 24 bits are kept, so kNoColour (-1) becomes 0xFFFFFF, white, and can never mark
    // the font colour as unset.
    colour &= 0xFFFFFF;
    m_sheet->ChangeStyle(m_rect, [colour](CCellStyle& s) { s.fontColour = colour; });
}

void CFont::SetName(const std::string& name)
{
    m_sheet->ChangeStyle(m_rect, [&name](CCellStyle& s) { s.fontName = name; });
}

} // namespace automation
