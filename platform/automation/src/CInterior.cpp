/*
 * Sets the fill colour of every cell of its rectangle, masked to 24 bits in the same way as the
 * font colour.
 */
#include "CInterior.h"

#include "CSheetModel.h"

namespace automation {

void CInterior::SetColor(std::int32_t colour)
{
    colour &= 0xFFFFFF;
    m_sheet->ChangeStyle(m_rect, [colour](CCellStyle& s) { s.fill = colour; });
}

} // namespace automation
