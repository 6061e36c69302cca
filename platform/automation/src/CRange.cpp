/*
 * Turns range members into changes to the sheet model over the range's rectangle; most checks on
 * size and value are left to the sheet model.
 */
#include "CRange.h"

#include "AutomationError.h"
#include "CSheetModel.h"

namespace automation {

// Row and column count from the range's top-left cell: for range B3, (2, 1) is row 4, column 2.
// The sums are done in long long, so huge arguments fail the check instead of overflowing.
void CRange::SetItem(int row, int column, std::string_view text)
{
    long long r = static_cast<long long>(m_rect.top) + row - 1;
    long long c = static_cast<long long>(m_rect.left) + column - 1;
    if (r < 1 || r > kMaxRows || c < 1 || c > kMaxColumns)
        throw CAutomationError("单元格位置超出工作表：第" + std::to_string(r) + "行第" + std::to_string(c) + "列");
    m_sheet->SetText(static_cast<int>(r), static_cast<int>(c), text);
}

void CRange::SetValue(std::string_view text)
{
    m_sheet->SetTextAll(m_rect, text);
}

void CRange::Merge(bool across)
{
    if (!across) {
        m_sheet->Merge(m_rect);
        return;
    }
    // Each row is merged on its own; for a one-column range this only removes the merges it
    // touches.
    for (int r = m_rect.top; r <= m_rect.bottom; ++r)
        m_sheet->Merge({r, m_rect.left, r, m_rect.right});
}

void CRange::SetHorizontalAlignment(int alignment)
{
    if (alignment < kAlignGeneral || alignment > kAlignRight)
        throw CAutomationError("对齐方式无效：" + std::to_string(alignment));
    m_sheet->ChangeStyle(m_rect, [alignment](CCellStyle& s) { s.hAlign = alignment; });
}

void CRange::SetColumnWidth(double width)
{
    m_sheet->SetColumnWidth(m_rect, width);
}

void CRange::SetRowHeight(double height)
{
    m_sheet->SetRowHeight(m_rect, height);
}

void CRange::BorderAround(int lineStyle, int weight, int colourIndex, std::int32_t colour)
{
    CBorderLine line;
    // -4142 clears the border and 1 draws a line. A weight of -4138 is taken as medium, and any
    // other weight must be 1 to 4. A non-negative colour wins over colourIndex 1 (black) and 2
    // (white); anything else leaves the colour automatic.
    if (lineStyle == -4142) {
        line.weight = kBorderNone;
    } else if (lineStyle == 1) {
        line.weight = weight == -4138 ? kBorderMedium : weight;
        if (line.weight < kBorderHairline || line.weight > kBorderThick)
            throw CAutomationError("边框粗细无效：" + std::to_string(weight));
        if (colour >= 0)
            line.colour = colour & 0xFFFFFF;
        else if (colourIndex == 1)
            line.colour = 0x000000;
        else if (colourIndex == 2)
            line.colour = 0xFFFFFF;
    } else {
        throw CAutomationError("边框线型无效：" + std::to_string(lineStyle));
    }
    m_sheet->BorderAround(m_rect, line);
}

void CRange::Clear()
{
    m_sheet->Clear(m_rect);
}

} // namespace automation
