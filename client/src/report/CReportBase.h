// CReportBase - one printable report and the code that draws it on any
// device context (a window's memory bitmap, a printer, the print preview,
// a PDF file).  Four kinds:
//   kDaily / kMonthly   the gold daily or monthly statement: a customer
//                       block, a fund block, a fund detail block with its net
//                       row, then the grids storage, deferred positions,
//                       surplus, match flow and fund flow (ReportLoaders.h
//                       fills them from the statement answer "6007")
//   kDeliverySlip       the slip of a gold delivery application ("5103")
//   kLineList           label/value lines two a row (the receipts)
//
// Layout.  Every coordinate is a layout unit of ReportLayout: a horizontal
// value is multiplied by scaleX, a vertical one by scaleY and each product
// truncated toward zero.  The screen view uses ReportLayout::Screen() (pixels,
// scale 1.0, one long page); the print view uses ReportLayout::Print()
// (1/600 inch, scale = device dots per inch / 600).
//
// Pages (paged layouts only).  The drawing plan (Plan) places the blocks
// one below the other; a block whose bottom would pass the page's body limit
// ((footerY - 100) x scaleY) moves to a new page, whose first block starts at
// secondPageTop.  A grid that does not fit is split between its rows: each
// part repeats the grid's heading and header row and holds at least one data
// row.  A line list puts listTop + row x listRowHeight on every page while
// the row ends above footerY (38 rows, 76 lines, in print) and repeats the
// title on every page.  ComputeHeight and RenderPage both use the plan, so
// the page count is always the number of pages drawn; an empty report is
// one page.  On screen everything is one page.
//
// Drawing: RenderPage selects the 10-point "宋体" for the device, draws the
// page's blocks in TRANSPARENT background mode, calls DrawPageFooter (empty
// here; the print view prints "第%d页   共%d页") and restores the DC.
//
// Threading: user-interface thread only.
#pragma once

#include "CPrintInfo.h"
#include "CString.h"
#include "ReportLine.h"

#include <string>
#include <vector>

class CDC;

// The layout constants (see the class comment for units).
struct ReportLayout {
    int paged, rowHeight, titleOffset, tableWidth, left, right, sectionGap, firstTableTop, footerX, footerY,
        secondPageTop, titleTop, titleBottom, infoColumns, headerHeight, customerLabelWidth, customerRows,
        fundLabelWidth, fundRows, detailLabelWidth, detailRows, storageColumns, deferColumns, surplusColumns,
        matchColumns, flowColumns, cellPadX, cellPadY, charWidth, slipTitleX, slipTitleY, slipTop, slipLeft,
        slipRowStep, slipValueOffset, slipColumnStep, slipTableGap, slipTableLeft, slipCellWidth, slipCellHeight,
        slipCellPadY, slipFooterGap, slipFooterValueOffset, slipFooterStep;
    int listTop, listRowHeight, listLabelRight, listColumnWidth, listRightOffset, listValueGap;

    static ReportLayout Print();
    static ReportLayout Screen();
};

// One column of a grid: its share of the table width in percent (unless the
// grid uses equal widths) and whether its header may break after splitAt
// bytes into two lines.
struct ColumnDesc {
    int widthPercent = 0;
    bool wrapHeader = false;
    int splitAt = 0;
};

// A grid: the header texts followed by the data rows, row by row.
struct ReportGrid {
    std::vector<CString> cells;
    std::vector<ColumnDesc> columns;
    int rows = 0;  // data rows

    int Columns() const { return static_cast<int>(columns.size()); }
    CString Cell(int row, int column) const;  // row 0 is the header
};

class CReportBase {
public:
    enum Kind { kDaily = 0, kMonthly = 1, kDeliverySlip = 2, kLineList = 3 };
    enum Grid { kStorage, kDefer, kSurplus, kMatchFlow, kFundFlow, kGridCount };
    static constexpr int kSlipValues = 17;

    explicit CReportBase(const ReportLayout& layout);
    virtual ~CReportBase() = default;
    CReportBase(const CReportBase&) = delete;
    CReportBase& operator=(const CReportBase&) = delete;

    // ---- content ----------------------------------------------------------
    std::vector<ReportLine> m_customerLines;
    std::vector<ReportLine> m_fundLines;
    std::vector<ReportLine> m_detailLines;
    CString m_netAmount;
    ReportGrid m_grids[kGridCount];
    int m_customerWidths[3] = {33, 33, 34};  // value cells of the customer block, percent
    CString m_slip[kSlipValues];
    CString m_slipVariety, m_slipWeight, m_slipPreparer;
    std::vector<ReportLine> m_listLines;
    int m_kind = kDaily;
    CString m_title;

    // ---- layout -----------------------------------------------------------
    ReportLayout m_layout;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    int m_pageCount = 1;
    CPrintInfo m_printInfo;  // the screen draws with this one: page 1

    // The content height in device units; sets the page count and the last
    // page of info (when given).
    int ComputeHeight(CPrintInfo* info = nullptr);
    // Draws info's current page (page 1 when info is null).
    void RenderPage(CDC* dc, CPrintInfo* info);
    virtual void DrawPageFooter(CDC* dc, CPrintInfo* info);

    // One placed block of a page (see the class comment).  Statement blocks:
    // 0 customer, 1 fund, 2 fund detail with its net row, 3 + Grid the grids.
    struct Piece {
        int block = 0;
        int firstRow = 0;  // grids: data rows [firstRow, firstRow + rows)
        int rows = 0;      // list pages: lines [firstRow, firstRow + rows)
        int top = 0;
        bool title = false;
    };
    using Page = std::vector<Piece>;
    std::vector<Page> Plan() const;

    static const char* GridTitle(int grid);
    static const char* GridUnit(int grid);

protected:
    int X(int v) const { return static_cast<int>(static_cast<float>(v) * m_scaleX); }
    int Y(int v) const { return static_cast<int>(static_cast<float>(v) * m_scaleY); }

private:
    int BlockHeight(int block, int rows) const;  // frame height of a block part
    int PageLimit() const;
    void DrawTitle(CDC* dc);
    void DrawHeading(CDC* dc, int top, const char* title, const char* unit);
    int DrawPairBlock(CDC* dc, int top, const std::vector<ReportLine>& lines, int labelWidth, int rows,
                      const int* valuePercent, const char* title);
    void DrawNetRow(CDC* dc, int bottom);
    void DrawGridPart(CDC* dc, int top, int grid, int firstRow, int rows);
    void DrawCentred(CDC* dc, int cellX, int cellWidth, int y, const CString& text);
    void DrawDeliverySlip(CDC* dc);
    void DrawLineList(CDC* dc, int first, int count);
    void DrawStatementPiece(CDC* dc, const Piece& piece);
};
