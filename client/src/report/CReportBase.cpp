/*
 * Lays out and draws a report on any device context, with every position in layout units scaled
 * through X and Y. Plan walks the content into pages of placed pieces. ComputeHeight and
 * RenderPage both call it, so the page count set before printing and the pieces drawn on each page
 * come from the same walk. RenderPage then draws by kind: the delivery slip and the line list from
 * their own fields, statements piece by piece through DrawStatementPiece, which picks a pair
 * block, the net row or a grid part. The scale must be set before planning, because every position
 * in the plan is in scaled device units.
 */
#include "CReportBase.h"

#include "CDC.h"
#include "CFont.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace {

// For each grid, the number of leading columns drawn left-aligned; the remaining columns are
// right-aligned (the deferred positions grid keeps columns 0 and 1 on the left).
const int kLeftColumns[CReportBase::kGridCount] = {1, 2, 1, 1, 1};
// For each grid, true gives every column tableWidth / columns; false uses each column's
// widthPercent.
const bool kEqualWidths[CReportBase::kGridCount] = {true, false, true, false, false};

// Labels in drawing order, matched by index with m_slip and placed two to a row.
const char* const kSlipLabels[CReportBase::kSlipValues] = {
    "提货单编号", "申请日期", "会员编号", "会员名称", "客户代码", "客户名称", "仓库代码", "仓库名称", "仓库地址",
    "联系人", "联系电话", "提货人姓名", "证件类型", "证件号", "提货开始日期", "提货截止日期", "申请状态"};

// Statement blocks of a plan.
enum { kCustomer = 0, kFund = 1, kDetail = 2, kFirstGrid = 3 };

}  // namespace

ReportLayout ReportLayout::Print()
{
    // Values follow ReportLayout's member order by aggregate initialization, so reordering the
    // struct's fields shifts every value.
    return ReportLayout{1,    160,  114, 4570, 80,  4650, 50,   513, 2500, 6650, 300, 100, 300, 3,   220,
                        400,  2,    640, 5,    500, 7,    11,   10,  3,    8,    6,   30,  25,  80,  800,
                        300,  100,  100, 220,  600, 1200, 50,   100, 1700, 220,  40,  50,  300, 1700,
                        530,  160,  900, 1400, 900, 50};
}

ReportLayout ReportLayout::Screen()
{
    // Same order as Print; paged is 0, so PageLimit is INT_MAX and statements plan as one page.
    return ReportLayout{0,   20, 18, 718, 20, 738, 8,   82, 0,   0,  48, 16, 48, 3,  35, 64, 2,  102, 5,
                        80,  7,  11, 10,  3,  8,   6,   5,  4,   13, 128, 48, 16, 16, 35, 96, 192, 8,
                        16,  272, 35, 6,  8,  48,  272, 64, 20, 150, 250, 150, 10};
}

CString ReportGrid::Cell(int row, int column) const
{
    // Cells are stored row-major, Columns() to a row, header row first. Example: with 3 columns,
    // row 2, column 1 reads cells[7]. A negative row or column, a column past the last, or an
    // index past the stored cells gives an empty string.
    const int n = Columns();
    if (row < 0 || column < 0 || column >= n)
        return CString();
    // Computed in size_t so a large row times the column count cannot overflow int.
    const size_t i = static_cast<size_t>(row) * static_cast<size_t>(n) + static_cast<size_t>(column);
    return i < cells.size() ? cells[i] : CString();
}

CReportBase::CReportBase(const ReportLayout& layout) : m_layout(layout) {}

const char* CReportBase::GridTitle(int grid)
{
    static const char* const titles[kGridCount] = {"库存信息", "延期持仓信息", "本期盈亏信息", "成交流水", "出入金流水"};
    return grid >= 0 && grid < kGridCount ? titles[grid] : "";
}

const char* CReportBase::GridUnit(int grid)
{
    static const char* const units[kGridCount] = {"单位:克", "数量:手  单位:元", "单位:元", "数量:手  单位:元", ""};
    return grid >= 0 && grid < kGridCount ? units[grid] : "";
}

// ---- the plan ---------------------------------------------------------------

int CReportBase::PageLimit() const
{
    // The body ends 100 units above the footer: 6550 device units in print at scale 1.0.
    return m_layout.paged ? Y(m_layout.footerY - 100) : INT_MAX;
}

int CReportBase::BlockHeight(int block, int rows) const
{
    // Frame height only; the heading drawn titleOffset above the frame is not counted. The detail
    // block adds a row for its net row, and a grid part is its header band plus the given rows.
    const ReportLayout& L = m_layout;
    switch (block) {
    case kCustomer: return Y(L.customerRows * L.rowHeight);
    case kFund: return Y(L.fundRows * L.rowHeight);
    case kDetail: return Y(L.detailRows * L.rowHeight) + Y(L.rowHeight);
    default: return Y(L.headerHeight) + Y(rows * L.rowHeight);
    }
}

std::vector<CReportBase::Page> CReportBase::Plan() const
{
    const ReportLayout& L = m_layout;
    // Starts with one empty page, so a delivery slip still yields exactly one page.
    std::vector<Page> pages(1);

    if (m_kind == kDeliverySlip)
        return pages;

    if (m_kind == kLineList) {
        const int n = static_cast<int>(m_listLines.size());
        int rowsPerPage = 0;
        if (!L.paged) {
            // Unpaged: a row count large enough to keep any list on one page, halved so that twice
            // it still fits in int.
            rowsPerPage = INT_MAX / 2;
        } else {
            // Counts the rows whose bottom stays at or above footerY: in print at scale 1.0, 530 +
            // 38 x 160 = 6610 fits, while a 39th row would end at 6770.
            while (Y(L.listTop) + Y(L.listRowHeight) * (rowsPerPage + 1) <= Y(L.footerY))
                ++rowsPerPage;
            // At least one row per page, so the page loop always advances.
            rowsPerPage = std::max(rowsPerPage, 1);
        }
        // Two lines to a row; because perPage is even, every page starts at an even line index,
        // which keeps DrawLineList's left/right choice in step with its row count.
        const long long perPage = 2LL * rowsPerPage;
        pages.clear();
        int first = 0;
        // A do-while, so an empty list still gets one page of zero lines, which ComputeHeight
        // reads through pages.back().front(). Example: 100 lines give pages of 76 and 24.
        do {
            Piece p;
            p.firstRow = first;
            p.rows = static_cast<int>(std::min<long long>(perPage, n - first));
            p.top = Y(L.listTop);
            p.title = true;
            pages.push_back({p});
            first += p.rows;
        } while (first < n);
        return pages;
    }

    // Statements: the blocks in drawing order.
    std::vector<int> blocks{kCustomer};
    // The customer block is always placed. Fund and detail blocks are placed only when they have
    // lines, and a grid only when it has both data rows and columns, in Grid order.
    if (!m_fundLines.empty())
        blocks.push_back(kFund);
    if (!m_detailLines.empty())
        blocks.push_back(kDetail);
    for (int g = 0; g < kGridCount; ++g)
        if (m_grids[g].rows > 0 && m_grids[g].Columns() > 0)
            blocks.push_back(kFirstGrid + g);

    const int limit = PageLimit();
    int top = Y(L.firstTableTop);
    // Later pages begin at secondPageTop instead of firstTableTop, since only page 1 carries the
    // title.
    auto newPage = [&] {
        pages.emplace_back();
        top = Y(L.secondPageTop);
    };
    for (int block : blocks) {
        if (block < kFirstGrid) {
            const int h = BlockHeight(block, 0);
            // A fixed block that would cross the limit moves to a new page. On a page that is
            // still empty it stays even when too tall, so it is never pushed from one fresh page
            // to the next.
            if (top + h > limit && !pages.back().empty())
                newPage();
            Piece p;
            p.block = block;
            p.top = top;
            pages.back().push_back(p);
            const int rows = block == kCustomer ? L.customerRows : block == kFund ? L.fundRows : L.detailRows;
            // The advance covers the frame, sectionGap, and the titleOffset the next heading needs
            // above its frame. At scale 1.0 the customer block at 513 moves top to 997, fund to
            // 1961, and detail (plus its net row) to 3405.
            top += Y(L.rowHeight * rows + L.sectionGap + L.titleOffset);
            if (block == kDetail)
                top += Y(L.rowHeight);
            continue;
        }
        const int total = m_grids[block - kFirstGrid].rows;
        int done = 0;
        while (done < total) {
            int fit = 0;
            // Counts the data rows that fit below the header band. From top 3405: 3405 + 220 + 18
            // x 160 = 6505 fits, but 19 rows would reach 6665, so the part holds 18 rows.
            while (done + fit < total && top + Y(L.headerHeight) + Y((fit + 1) * L.rowHeight) <= limit)
                ++fit;
            // If no row fits on a page that already holds pieces, a new page is started and the
            // count retried; on an empty page the part takes one row anyway, so the loop always
            // progresses.
            if (fit == 0 && !pages.back().empty()) {
                newPage();
                continue;
            }
            fit = std::max(fit, 1);
            Piece p;
            p.block = block;
            p.firstRow = done;
            p.rows = fit;
            p.top = top;
            pages.back().push_back(p);
            done += fit;
            // Same advance as the fixed blocks plus the header band. Example: a 22-row part placed
            // at 300 moves top to 300 + 114 + 3520 + 50 + 220 = 4204.
            top += Y(L.titleOffset) + Y(fit * L.rowHeight) + Y(L.sectionGap) + Y(L.headerHeight);
            // Rows that remain continue on a fresh page, where DrawGridPart repeats the heading
            // and header row.
            if (done < total)
                newPage();
        }
    }
    return pages;
}

int CReportBase::ComputeHeight(CPrintInfo* info)
{
    const ReportLayout& L = m_layout;
    const std::vector<Page> pages = Plan();
    // DrawPageFooter prints this count as the total.
    m_pageCount = static_cast<int>(pages.size());
    if (info)
        info->SetMaxPage(static_cast<UINT>(m_pageCount));

    int height = 0;
    if (m_kind == kLineList) {
        // Line list: the last page's lines rounded up to rows of two. Example: 24 lines make 12
        // rows, giving 530 + 12 x 160 = 2450 at scale 1.0.
        const int rows = (pages.back().front().rows + 1) / 2;
        height = Y(L.listTop) + rows * Y(L.listRowHeight);
    } else if (m_kind == kDeliverySlip) {
        // Nine label rows (17 values, two to a row), the same walk DrawDeliverySlip takes. After
        // them come the gap, one row step, three table rows, the footer gap and one more row step
        // for the footer line.
        const int lastFieldY = Y(L.slipTitleY) + Y(L.slipTop) + 9 * Y(L.slipRowStep);
        height = lastFieldY + Y(L.slipTableGap) + Y(L.slipRowStep) + 3 * Y(L.slipCellHeight) + Y(L.slipFooterGap) +
                 Y(L.slipRowStep);
    } else {
        // Statement: the lowest frame bottom on the last page.
        for (const Piece& p : pages.back())
            height = std::max(height, p.top + BlockHeight(p.block, p.rows));
        // The fund and fund detail blocks count in the height of a one-page
        // statement also when they are left out for want of lines, so the
        // content height never falls short of a statement with all three
        // label/value blocks.
        if (pages.size() == 1) {
            if (m_fundLines.empty())
                height += Y(L.rowHeight * L.fundRows + L.sectionGap + L.titleOffset);
            if (m_detailLines.empty())
                height += Y(L.rowHeight * L.detailRows + L.sectionGap + L.titleOffset) + Y(L.rowHeight);
        }
    }
    return height;
}

// ---- drawing ----------------------------------------------------------------

void CReportBase::RenderPage(CDC* dc, CPrintInfo* info)
{
    if (!dc)
        return;
    // A null info is replaced by a local CPrintInfo.
    CPrintInfo page1;
    if (!info)
        info = &page1;
    CFont font;
    font.CreatePointFont(100, "宋体", dc);
    CFont* oldFont = dc->SelectObject(&font);
    // A hollow brush lets Rectangle draw frames without covering text, and transparent mode keeps
    // text from painting a background box.
    CGdiObject* oldBrush = dc->SelectStockObject(NULL_BRUSH);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const unsigned oldAlign = dc->SetTextAlign(TA_LEFT | TA_TOP);

    // The plan is rebuilt for each page, so the content must not change between ComputeHeight and
    // printing, or the drawn pages would disagree with the page count.
    const std::vector<Page> pages = Plan();
    // A current page below 1 is treated as page 1.
    const size_t index = info->m_nCurPage >= 1 ? info->m_nCurPage - 1 : 0;
    // A page number beyond the plan draws only the footer.
    if (index < pages.size()) {
        if (m_kind == kDeliverySlip) {
            DrawDeliverySlip(dc);
        } else if (m_kind == kLineList) {
            DrawTitle(dc);
            const Piece& p = pages[index].front();
            DrawLineList(dc, p.firstRow, p.rows);
        } else {
            // The statement title appears on page 1 only, matching the secondPageTop start of
            // later pages.
            if (index == 0)
                DrawTitle(dc);
            for (const Piece& p : pages[index])
                DrawStatementPiece(dc, p);
        }
    }
    DrawPageFooter(dc, info);

    dc->SetTextAlign(oldAlign);
    dc->SetBkMode(oldMode);
    // The old brush is put back only when it is a CBrush; the font is restored last, reversing the
    // order of selection.
    if (auto* brush = dynamic_cast<CBrush*>(oldBrush))
        dc->SelectObject(brush);
    dc->SelectObject(oldFont);
}

void CReportBase::DrawPageFooter(CDC*, CPrintInfo*) {}

void CReportBase::DrawTitle(CDC* dc)
{
    const ReportLayout& L = m_layout;
    CFont font;
    // A 20-point title centred between the left and right edges, with a rule along titleBottom.
    font.CreatePointFont(200, "宋体", dc);
    CFont* old = dc->SelectObject(&font);
    CRect r(X(L.left), Y(L.titleTop), X(L.right), Y(L.titleBottom));
    dc->DrawText(m_title, &r, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
    dc->MoveTo(X(L.left), Y(L.titleBottom));
    dc->LineTo(X(L.right), Y(L.titleBottom));
    dc->SelectObject(old);
}

void CReportBase::DrawHeading(CDC* dc, int top, const char* title, const char* unit)
{
    const ReportLayout& L = m_layout;
    // The heading sits titleOffset above the frame top, which is why Plan's advances include
    // titleOffset; the unit text is right-aligned to the right edge.
    const int y = top - Y(L.titleOffset);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(X(L.left + L.cellPadX), y, title);
    if (unit && *unit) {
        dc->SetTextAlign(TA_RIGHT | TA_TOP);
        dc->TextOut(X(L.right - L.cellPadX), y, unit);
    }
    dc->SetTextAlign(TA_LEFT | TA_TOP);
}

int CReportBase::DrawPairBlock(CDC* dc, int top, const std::vector<ReportLine>& lines, int labelWidth, int rows,
                               const int* valuePercent, const char* title)
{
    const ReportLayout& L = m_layout;
    // At least one pair column, so the modulo and division below never see zero.
    const int c = std::max(L.infoColumns, 1);
    const int left = X(L.left), right = X(L.right);
    const int lw = X(labelWidth);
    const int bottom = top + Y(rows * L.rowHeight);

    DrawHeading(dc, top, title, "单位:元");
    dc->Rectangle(left, top, right, bottom);
    for (int r = 1; r < rows; ++r) {
        dc->MoveTo(left, top + Y(r * L.rowHeight));
        dc->LineTo(right, top + Y(r * L.rowHeight));
    }

    // Pair starts and widths.
    std::vector<int> pairX(c), pairW(c);
    const int P = X(L.tableWidth) / c;
    int x = left;
    for (int k = 0; k < c; ++k) {
        pairX[k] = x;
        // With percentages, each pair gets its label width plus its share of what the labels
        // leave. In print, 4570 - 3 x 400 = 3370 is left, giving pairs of 1512, 1512 and 1545.
        // Without percentages each pair is 4570 / 3 = 1523.
        if (valuePercent)
            pairW[k] = lw + std::max(0, valuePercent[k]) * std::max(0, X(L.tableWidth) - c * lw) / 100;
        else
            pairW[k] = P;
        x += pairW[k];
    }
    // A line follows each label cell, and one separates neighbouring pairs; after the last pair
    // the frame's right side serves.
    for (int k = 0; k < c; ++k) {
        dc->MoveTo(pairX[k] + lw, top);
        dc->LineTo(pairX[k] + lw, bottom);
        if (k + 1 < c) {
            dc->MoveTo(pairX[k] + pairW[k], top);
            dc->LineTo(pairX[k] + pairW[k], bottom);
        }
    }

    // Lines fill the rows left to right, c to a row; lines beyond rows x c are not drawn.
    const int cells = std::min(static_cast<int>(lines.size()), rows * c);
    for (int i = 0; i < cells; ++i) {
        const int k = i % c;
        const int y = top + Y((i / c) * L.rowHeight) + Y(L.cellPadY);
        dc->SetTextAlign(TA_LEFT | TA_TOP);
        dc->TextOut(pairX[k] + X(L.cellPadX), y, lines[i].label);
        // A left-aligned value starts right after its label cell; any other value is right-aligned
        // to its pair's right edge.
        if (lines[i].valueLeft) {
            dc->TextOut(pairX[k] + lw + X(L.cellPadX), y, lines[i].value);
        } else {
            dc->SetTextAlign(TA_RIGHT | TA_TOP);
            dc->TextOut(pairX[k] + pairW[k] - X(L.cellPadX), y, lines[i].value);
            dc->SetTextAlign(TA_LEFT | TA_TOP);
        }
    }
    // The same advance Plan uses, giving the top for the next block.
    return top + Y(L.rowHeight * rows + L.sectionGap + L.titleOffset);
}

void CReportBase::DrawNetRow(CDC* dc, int b)
{
    const ReportLayout& L = m_layout;
    // The row hangs below the detail frame at b, whose bottom edge serves as its top; it has sides
    // at left and right - 1 and a divider at detailLabelWidth.
    const int h = Y(L.rowHeight);
    for (int x : {X(L.left), X(L.left) + X(L.detailLabelWidth), X(L.right) - 1}) {
        dc->MoveTo(x, b);
        dc->LineTo(x, b + h);
    }
    dc->MoveTo(X(L.left), b + h);
    dc->LineTo(X(L.right), b + h);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(X(L.left + L.cellPadX), b + Y(L.cellPadY), "轧差");
    dc->SetTextAlign(TA_RIGHT | TA_TOP);
    dc->TextOut(X(L.right - L.cellPadX), b + Y(L.cellPadY), m_netAmount);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
}

void CReportBase::DrawCentred(CDC* dc, int cellX, int cellWidth, int y, const CString& text)
{
    // The width is estimated as charW per two units of GetLength(), with charW scaled by scaleY.
    // Example at scale 1.0: a cell 1700 wide with length 8 gives x = cellX + (1700 - 320) / 2 =
    // cellX + 690.
    const int charW = static_cast<int>(static_cast<float>(m_layout.charWidth) * m_scaleY);
    dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(cellX + (cellWidth - charW * (text.GetLength() / 2)) / 2, y, text);
}

void CReportBase::DrawGridPart(CDC* dc, int top, int grid, int firstRow, int rows)
{
    const ReportLayout& L = m_layout;
    const ReportGrid& g = m_grids[grid];
    const int cols = g.Columns();
    const int left = X(L.left), right = X(L.right);
    const int headerBottom = top + Y(L.headerHeight);
    const int bottom = headerBottom + Y(rows * L.rowHeight);

    DrawHeading(dc, top, GridTitle(grid), GridUnit(grid));
    dc->Rectangle(left, top, right, bottom);
    // A rule at the top of each data row; the first separates the header band from the data, and
    // the frame's bottom closes the last row.
    for (int r = 0; r < rows; ++r) {
        const int y = headerBottom + Y(r * L.rowHeight);
        dc->MoveTo(left, y);
        dc->LineTo(right, y);
    }

    std::vector<int> cellX(cols), cellW(cols);
    const int tableW = X(L.tableWidth);
    int x = left;
    for (int j = 0; j < cols; ++j) {
        cellX[j] = x;
        // Equal widths give tableWidth / cols (4570 / 11 = 415 for storage); otherwise each column
        // takes widthPercent of tableWidth, with a negative value taken as 0. Dividers stop before
        // the last column, where the frame closes the side.
        cellW[j] = kEqualWidths[grid] ? tableW / cols : tableW * std::max(0, g.columns[j].widthPercent) / 100;
        x += cellW[j];
        if (j + 1 < cols) {
            dc->MoveTo(x, top);
            dc->LineTo(x, bottom);
        }
    }

    // Header row.
    for (int j = 0; j < cols; ++j) {
        const CString h = g.Cell(0, j);
        const ColumnDesc& d = g.columns[j];
        // A header wraps only when splitAt falls strictly inside the text; the two halves go
        // charWidth apart. Otherwise the single line is centred vertically in the header band.
        if (d.wrapHeader && d.splitAt > 0 && d.splitAt < h.GetLength()) {
            DrawCentred(dc, cellX[j], cellW[j], top + Y(L.cellPadY), h.Left(d.splitAt));
            DrawCentred(dc, cellX[j], cellW[j], top + Y(L.cellPadY + L.charWidth), h.Mid(d.splitAt));
        } else {
            DrawCentred(dc, cellX[j], cellW[j], top + Y(L.headerHeight - L.charWidth) / 2, h);
        }
    }

    // Data rows.
    for (int r = 0; r < rows; ++r) {
        const int y = headerBottom + Y(r * L.rowHeight) + Y(L.cellPadY);
        for (int j = 0; j < cols; ++j) {
            // Row 0 is the header, so data row firstRow + r is cell row firstRow + r + 1.
            const CString text = g.Cell(firstRow + r + 1, j);
            if (j < kLeftColumns[grid]) {
                dc->SetTextAlign(TA_LEFT | TA_TOP);
                dc->TextOut(cellX[j] + X(L.cellPadX), y, text);
            } else {
                dc->SetTextAlign(TA_RIGHT | TA_TOP);
                // In paged layouts the last column ends 20 device units, unscaled, inside the
                // table's right edge instead of cellPadX.
                const int xr = (L.paged && j == cols - 1) ? X(L.right) - 20 : cellX[j] + cellW[j] - X(L.cellPadX);
                dc->TextOut(xr, y, text);
            }
        }
    }
    dc->SetTextAlign(TA_LEFT | TA_TOP);
}

void CReportBase::DrawStatementPiece(CDC* dc, const Piece& p)
{
    const ReportLayout& L = m_layout;
    switch (p.block) {
    case kCustomer:
        DrawPairBlock(dc, p.top, m_customerLines, L.customerLabelWidth, L.customerRows, m_customerWidths, "客户信息");
        break;
    case kFund: DrawPairBlock(dc, p.top, m_fundLines, L.fundLabelWidth, L.fundRows, nullptr, "资金信息"); break;
    case kDetail: {
        DrawPairBlock(dc, p.top, m_detailLines, L.detailLabelWidth, L.detailRows, nullptr, "资金发生明细");
        // The net row sits at the bottom of the detail frame, which is why BlockHeight and Plan
        // reserve an extra row.
        DrawNetRow(dc, p.top + Y(L.detailRows * L.rowHeight));
        break;
    }
    default: DrawGridPart(dc, p.top, p.block - kFirstGrid, p.firstRow, p.rows); break;
    }
}

void CReportBase::DrawDeliverySlip(CDC* dc)
{
    const ReportLayout& L = m_layout;
    {
        CFont big;
        big.CreatePointFont(200, "宋体", dc);
        CFont* old = dc->SelectObject(&big);
        dc->TextOut(X(L.slipTitleX), Y(L.slipTitleY), "Ternholm提货单");
        dc->SelectObject(old);
    }
    int x = X(L.slipLeft);
    int y = Y(L.slipTitleY) + Y(L.slipTop);
    // An even value starts a new row at slipLeft. An odd value steps right from the even value's
    // position, so its label lands at slipLeft + slipValueOffset + slipColumnStep (1900 in print).
    // The 17 values make nine rows, the last holding a single value.
    for (int i = 0; i < kSlipValues; ++i) {
        if (i % 2 == 0) {
            x = X(L.slipLeft);
            y += Y(L.slipRowStep);
        } else {
            x += X(L.slipColumnStep);
        }
        dc->TextOut(x, y, kSlipLabels[i]);
        x += X(L.slipValueOffset);
        dc->TextOut(x, y, m_slip[i]);
    }

    // A table three rows deep and two cells wide, each cell slipCellWidth by slipCellHeight: four
    // horizontal lines and three vertical.
    const int top = y + Y(L.slipTableGap) + Y(L.slipRowStep);
    const int tl = X(L.slipTableLeft), cw = X(L.slipCellWidth), ch = Y(L.slipCellHeight);
    for (int k = 0; k <= 3; ++k) {
        dc->MoveTo(tl, top + k * ch);
        dc->LineTo(tl + 2 * cw, top + k * ch);
    }
    for (int k = 0; k <= 2; ++k) {
        dc->MoveTo(tl + k * cw, top);
        dc->LineTo(tl + k * cw, top + 3 * ch);
    }
    // Cells fill left to right, then top to bottom: the header row, then variety and weight, then
    // a total row that repeats the weight.
    const CString cells[6] = {"交割品种", "标准提货重量(kg)", m_slipVariety, m_slipWeight, "合计", m_slipWeight};
    for (int i = 0; i < 6; ++i)
        DrawCentred(dc, tl + (i % 2) * cw, cw, top + (i / 2) * ch + Y(L.slipCellPadY), cells[i]);

    const int fy = top + 3 * ch + Y(L.slipFooterGap);
    // The preparer's label and value come first; the approval label follows with nothing after it.
    dc->TextOut(X(L.slipLeft), fy, "制单:");
    dc->TextOut(X(L.slipLeft) + X(L.slipFooterValueOffset), fy, m_slipPreparer);
    dc->TextOut(X(L.slipLeft) + X(L.slipFooterValueOffset) + X(L.slipFooterStep), fy, "审批:");
}

void CReportBase::DrawLineList(CDC* dc, int first, int count)
{
    const ReportLayout& L = m_layout;
    const int leftEdge = X(L.listLabelRight);
    const int rightEdge = X(L.listLabelRight + L.listColumnWidth + L.listRightOffset);
    // Stops at the list's end, so a count larger than the lines that remain is harmless.
    const int end = std::min(first + count, static_cast<int>(m_listLines.size()));
    for (int i = first, k = 0; i < end; ++i, ++k) {
        // Even lines go in the left column and odd lines in the right (edge 900 + 1400 + 900 =
        // 3200 in print). k / 2 is the row within this page; each label is right-aligned to its
        // edge, and its value starts listValueGap after it.
        const int edge = (i % 2 == 0) ? leftEdge : rightEdge;
        const int y = Y(L.listTop) + Y(L.listRowHeight) * (k / 2);
        dc->SetTextAlign(TA_RIGHT | TA_TOP);
        dc->TextOut(edge, y, m_listLines[i].label);
        dc->SetTextAlign(TA_LEFT | TA_TOP);
        dc->TextOut(edge + X(L.listValueGap), y, m_listLines[i].value);
    }
}
