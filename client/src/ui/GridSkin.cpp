/*
 * Applies the skin to a grid: full-row selection, a header background picture with a plain-colour
 * fallback, header and row heights, and the row, selection and line colours of either the yellow
 * palette or the other one, chosen by IsYellowSkin.
 */
#include "GridSkin.h"

#include "AppPaths.h"
#include "CGuiGridCtrl.h"
#include "CGuiGridHeaderCtrl.h"

void InitGridSkin(CGuiGridCtrl& grid, int headerHeight, int rowHeight)
{
    const bool yellow = IsYellowSkin();
    // The style and the repaint apply only once the window exists, so a call before creation still
    // sets the colours and heights.
    if (::IsWindow(grid.GetSafeHwnd()))
        grid.SetExtendedStyle(grid.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    CGuiGridHeaderCtrl& header = grid.GetGuiHeader();
    // The old picture is removed first, so a picture that fails to load leaves the plain
    // background colour.
    header.RemoveBkPicture();
    if (!header.SetBkPicture(SkinFolder() + "表头背景.bmp"))
        header.m_crBk = yellow ? RGB(252, 219, 168) : RGB(139, 207, 240);   // keeps black titles readable
    header.SetHeight(headerHeight);
    grid.SetRowHeight(rowHeight);
    grid.m_crOddRow = RGB(244, 244, 244);
    grid.m_crEvenRow = RGB(255, 255, 255);
    grid.m_crSelected = yellow ? RGB(252, 219, 168) : RGB(139, 207, 240);
    grid.m_crLine = yellow ? RGB(205, 205, 205) : RGB(220, 220, 220);
    // The header border takes the grid's line colour, so both follow the same palette.
    header.m_crBorder = grid.m_crLine;
    if (::IsWindow(grid.GetSafeHwnd()))
        grid.Invalidate();
}
