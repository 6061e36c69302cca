// InitGridSkin - gives a page's grid (CGuiGridCtrl) the skin: full-row
// selection, the header picture "表头背景.bmp" of the skin folder (replacing
// an earlier one; without the file the header is filled with the selection
// colour, so its black titles stay readable), the header and
// row heights, and the colours:
//   odd rows  RGB(244, 244, 244)      even rows  white
//   selection yellow RGB(252, 219, 168) / blue RGB(139, 207, 240)
//   row line and header border  yellow RGB(205, 205, 205) / blue RGB(220, 220, 220)
// (row 0 is an even row).  Most pages use header height 21 and row height 25.
//
// Threading: user-interface thread only.
#pragma once

class CGuiGridCtrl;

void InitGridSkin(CGuiGridCtrl& grid, int headerHeight, int rowHeight);
