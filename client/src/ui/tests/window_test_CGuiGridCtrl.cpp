// The striped grid and its header, checked on the pixels of grabbed images:
// row colours, selection, the line under each row, row text colours, cell
// alignment, the header's fixed height, fill, border and text inset.
#include <gtest/gtest.h>

#include "CDialog.h"
#include "CGuiGridCtrl.h"
#include "ControlTestSupport.h"
#include "GbkText.h"

namespace {

using ctltest::Ink;
using ctltest::Picture;

constexpr UINT kGridId = 300;
constexpr int kRow = 20;
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 160, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

class GridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "grid", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(grid.Create(WS_VISIBLE | LVS_LIST | LVS_SINGLESEL, CRect(0, 0, 360, 260), &parent, kGridId));
        grid.InsertColumn(0, "名称", LVCFMT_LEFT, 120);
        grid.InsertColumn(1, "数量", LVCFMT_RIGHT, 100);
        grid.InsertColumn(2, "状态", LVCFMT_CENTER, 100);
        for (int i = 0; i < 8; ++i) {
            grid.InsertItem(i, "MMMM");
            grid.SetItemText(i, 1, "MM");
            grid.SetItemText(i, 2, "MM");
        }
        grid.SetRowHeight(kRow);
        ctltest::Pump();
    }
    void TearDown() override
    {
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }
    Picture Rows() { return wndtest::GrabListRows(grid); }
    CRect Cell(int row, int col)
    {
        int x = 0;
        for (int c = 0; c < col; ++c)
            x += grid.GetColumnWidth(c);
        return CRect(x, row * kRow, x + grid.GetColumnWidth(col), row * kRow + kRow);
    }
    // A cell without the line under its row.
    CRect CellText(int row, int col)
    {
        CRect c = Cell(row, col);
        c.bottom -= 2;
        return c;
    }

    CWnd parent;
    CGuiGridCtrl grid;
};

TEST_F(GridTest, CreatedInCodeBecomesOwnerDrawnReportWithItsHeader)
{
    EXPECT_EQ(grid.GetStyle() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER),
              DWORD(LVS_REPORT | LVS_OWNERDRAWFIXED));
    EXPECT_TRUE(grid.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    EXPECT_TRUE(grid.m_bHeaderSubclassed);
    EXPECT_EQ(grid.GetHeaderCtrl(), &grid.GetGuiHeader());
    EXPECT_EQ(wndtest::ListRowHeight(grid, 0), kRow);
}

TEST_F(GridTest, BoundToATemplateListTheSameWay)
{
    ctltest::LoadFixture();
    CDialog page;
    ASSERT_TRUE(page.Create(2000));
    CGuiGridCtrl bound;
    ASSERT_TRUE(bound.SubclassDlgItem(2001, &page));
    EXPECT_EQ(bound.GetStyle() & (LVS_TYPEMASK | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER),
              DWORD(LVS_REPORT | LVS_OWNERDRAWFIXED));
    EXPECT_TRUE(bound.m_bHeaderSubclassed);
    EXPECT_EQ(bound.GetHeaderCtrl(), &bound.GetGuiHeader());
    page.DestroyWindow();
}

TEST_F(GridTest, RowsAlternateSelectionWinsAndALineRunsUnderEachRow)
{
    grid.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    const Picture img = Rows();
    for (int row = 0; row < 6; ++row) {
        const COLORREF want = row == 3 ? grid.m_crSelected : row % 2 == 0 ? grid.m_crEvenRow : grid.m_crOddRow;
        EXPECT_EQ(img.Pixel(2, row * kRow + 3), want) << "row " << row;
        EXPECT_EQ(img.Pixel(2, row * kRow + kRow - 1), grid.m_crLine) << "row " << row;
        EXPECT_NE(img.Pixel(2, row * kRow + kRow - 2), grid.m_crLine) << "row " << row;
    }
    // Skin colours assigned later are used at the next paint.
    grid.m_crOddRow = RGB(244, 244, 244);
    grid.m_crEvenRow = RGB(255, 255, 255);
    const Picture skinned = Rows();
    EXPECT_EQ(skinned.Pixel(2, 3), RGB(255, 255, 255));
    EXPECT_EQ(skinned.Pixel(2, kRow + 3), RGB(244, 244, 244));
}

TEST_F(GridTest, RowTextColoursApplyToTheirRowsOnlyAndCellsKeepTheirAlignment)
{
    grid.m_rowTextColors = {kRed, kGreen, kBlue};
    const Picture img = Rows();
    const COLORREF want[] = {kRed, kGreen, kBlue, RGB(0, 0, 0), RGB(0, 0, 0)};
    for (int row = 0; row < 5; ++row) {
        const CRect cell = Cell(row, 0);
        EXPECT_FALSE(Ink(img, want[row], cell).IsRectEmpty()) << "row " << row;
        if (row < 3) {
            EXPECT_TRUE(Ink(img, RGB(0, 0, 0), cell).IsRectEmpty()) << "row " << row;
        }
    }
    // Left column: text begins 5 pixels in; right column: ends 5 pixels
    // from the right edge; centre column: centred.
    const COLORREF bg = grid.m_crEvenRow;
    const CRect left = ctltest::InkNot(img, bg, CellText(0, 0));
    EXPECT_NEAR(left.left - Cell(0, 0).left, 5, 2);
    const CRect right = ctltest::InkNot(img, bg, CellText(0, 1));
    EXPECT_NEAR(Cell(0, 1).right - right.right, 5, 2);
    const CRect centre = ctltest::InkNot(img, bg, CellText(0, 2));
    EXPECT_NEAR(centre.left - Cell(0, 2).left, Cell(0, 2).right - centre.right, 3);
}

// Scrolled sideways, a row draws the cells in view where the scroll puts
// them (cells wholly out of view are left out).
TEST_F(GridTest, ScrolledSidewaysDrawsTheCellsInViewInPlace)
{
    // The last column lies wholly right of the 360-pixel grid until scrolled.
    grid.SetColumnWidth(2, 200);
    grid.InsertColumn(3, "备注", LVCFMT_RIGHT, 200);
    for (int i = 0; i < 8; ++i)
        grid.SetItemText(i, 3, "MMMM");
    ctltest::Pump();
    const int offset = wndtest::ScrollListToRightEnd(grid);
    ASSERT_GE(offset, grid.GetColumnWidth(0));   // the first column is out of view
    const Picture img = Rows();
    CRect last = CellText(0, 3);
    last.OffsetRect(-offset, 0);
    ASSERT_LE(last.right, img.Width());
    const CRect ink = ctltest::InkNot(img, grid.m_crEvenRow, last);
    ASSERT_FALSE(ink.IsRectEmpty());
    EXPECT_NEAR(last.right - ink.right, 5, 2);
    CRect middle = CellText(0, 2);
    middle.OffsetRect(-offset, 0);
    EXPECT_FALSE(ctltest::InkNot(img, grid.m_crEvenRow, middle).IsRectEmpty());
}

// Columns widen to their texts, but never over a width the user dragged nor
// out of hiding.  Each step paints the grid and its header (where texts and
// titles are measured) and lets the event loop deliver the widening.
class GridColumnsTest : public GridTest {
protected:
    void PaintAndSettle()
    {
        Rows();
        wndtest::Grab(&grid.GetGuiHeader());
        ctltest::Pump();
        Rows();
        ctltest::Pump();
    }
    void SetColumnTexts(int col, const char* text)
    {
        for (int i = 0; i < grid.GetItemCount(); ++i)
            grid.SetItemText(i, col, text);
        ctltest::Pump();
    }
    static constexpr const char* kLong = "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM";
};

TEST_F(GridColumnsTest, AColumnTheUserDraggedNarrowerKeepsItsWidth)
{
    PaintAndSettle();
    const int before = grid.GetColumnWidth(0);
    wndtest::DragColumnEdge(grid, 0, -before + 20);   // narrower than "MMMM"
    const int dragged = grid.GetColumnWidth(0);
    ASSERT_LT(dragged, before);
    PaintAndSettle();
    EXPECT_EQ(grid.GetColumnWidth(0), dragged);
    SetColumnTexts(0, kLong);
    PaintAndSettle();
    EXPECT_EQ(grid.GetColumnWidth(0), dragged);
    // Widening it again by dragging is the user's too.
    wndtest::DragColumnEdge(grid, 0, 30);
    EXPECT_EQ(grid.GetColumnWidth(0), dragged + 30);

    // A column left alone still widens to texts that change.
    const int untouched = grid.GetColumnWidth(1);
    SetColumnTexts(1, kLong);
    PaintAndSettle();
    EXPECT_GT(grid.GetColumnWidth(1), untouched);
    EXPECT_EQ(grid.GetColumnWidth(0), dragged + 30);
}

TEST_F(GridColumnsTest, AColumnOfWidthZeroStaysHidden)
{
    grid.SetColumnWidth(1, 0);
    PaintAndSettle();
    EXPECT_EQ(grid.GetColumnWidth(1), 0);
    SetColumnTexts(1, kLong);
    PaintAndSettle();
    EXPECT_EQ(grid.GetColumnWidth(1), 0);
    // The columns beside it still fit their texts.
    const int third = grid.GetColumnWidth(2);
    SetColumnTexts(2, kLong);
    PaintAndSettle();
    EXPECT_GT(grid.GetColumnWidth(2), third);
    EXPECT_EQ(grid.GetColumnWidth(1), 0);
}

TEST_F(GridColumnsTest, LoadedColumnsWidenToTitlesAndLaterRows)
{
    grid.InsertColumn(3, "一个很长很长很长的栏目标题", LVCFMT_LEFT, 20);
    PaintAndSettle();
    const int titled = grid.GetColumnWidth(3);
    EXPECT_GT(titled, 20);
    // Rows added after the columns fitted still widen them.
    const int at = grid.InsertItem(grid.GetItemCount(), "M");
    grid.SetItemText(at, 3, kLong);
    ctltest::Pump();
    PaintAndSettle();
    EXPECT_GT(grid.GetColumnWidth(3), titled);
}

TEST_F(GridTest, HeaderKeepsItsHeightFillsItemsAndInsetsTitles)
{
    CGuiGridHeaderCtrl& header = grid.GetGuiHeader();
    header.m_crBk = kBlue;
    header.m_crText = kRed;
    header.m_crBorder = kGreen;
    header.SetHeight(30);
    ctltest::Pump();
    const Picture img = wndtest::Grab(&header);
    EXPECT_EQ(img.Height(), 30);

    CRect item1;
    ASSERT_TRUE(header.GetItemRect(1, &item1));
    EXPECT_EQ(img.Pixel(item1.left + 2, 15), kBlue);                   // fill
    EXPECT_EQ(img.Pixel(item1.right - 1, 15), kGreen);                 // border at the right
    const CRect title = ctltest::InkNot(img, kBlue, CRect(item1.left + 1, item1.top + 1, item1.right - 2,
                                                          item1.bottom - 1));
    ASSERT_FALSE(title.IsRectEmpty());
    EXPECT_NEAR(item1.right - title.right, 5, 2);                      // right-aligned, inset 5

    CRect item0;
    ASSERT_TRUE(header.GetItemRect(0, &item0));
    const CRect title0 = ctltest::InkNot(img, kBlue, CRect(item0.left + 1, 1, item0.right - 2, 29));
    ASSERT_FALSE(title0.IsRectEmpty());
    EXPECT_NEAR(title0.left - item0.left, 5, 2);                       // left-aligned, inset 5
    // Right of the last column the header is white.
    EXPECT_EQ(img.Pixel(img.Width() - 3, 15), RGB(255, 255, 255));
}

TEST_F(GridTest, HeaderPictureIsTiledOverEachItem)
{
    const ctltest::TempFolder dir;
    ASSERT_TRUE(dir.IsValid());
    // 2 x 2: red at the top left, blue beside and below it.
    const std::string path = dir / "head.bmp";
    ASSERT_TRUE(wndtest::WriteBitmapFile(path, 2, 2, kRed, kBlue));
    CGuiGridHeaderCtrl& header = grid.GetGuiHeader();
    ASSERT_TRUE(header.SetBkPicture(path.c_str()));
    header.m_crText = RGB(0, 255, 0);
    const Picture img = wndtest::Grab(&header);
    CRect item;
    ASSERT_TRUE(header.GetItemRect(2, &item));
    // Away from the title, neighbouring pixels alternate as the picture does.
    const int y = 2;
    for (int x = item.left + 2; x < item.left + 6; ++x) {
        const COLORREF a = img.Pixel(x, y), b = img.Pixel(x + 1, y);
        EXPECT_TRUE(a == kRed || a == kBlue) << x;
        EXPECT_NE(a, b) << x;
    }
    EXPECT_FALSE(header.SetBkPicture("/nonexistent/head.bmp"));
    EXPECT_FALSE(header.HasBkPicture());
}

// The first column's cut: whole characters, "..." at the end, never wider
// than the room, never "..." before the start of the text.
struct FitCase {
    const char* text;
    const char* roomOf;   // the room is the width of this text (nullptr: 1 pixel)
    bool cut;
};

class FitTextTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitTextTest, CutsToWholeCharactersWithDots)
{
    ctltest::Canvas c(10, 10);
    CFont font;
    font.CreatePointFont(90, "宋体");
    c.dc.SelectObject(&font);
    const FitCase& fc = GetParam();
    const CString text(fc.text);
    const int room = fc.roomOf ? c.dc.GetTextExtent(fc.roomOf).cx : 1;
    const CString got = CGuiGridCtrl::FitText(&c.dc, text, room);
    if (!fc.cut) {
        EXPECT_EQ(got, text);
        return;
    }
    EXPECT_LE(c.dc.GetTextExtent(got, got.GetLength()).cx, room);
    CString body = got;
    if (body.GetLength() >= 3 && body.Right(3) == "...")
        body = body.Left(body.GetLength() - 3);
    EXPECT_EQ(text.Left(body.GetLength()), body);                       // a start of the text
    EXPECT_TRUE(mfc::IsCharBoundary(text.View(), std::size_t(body.GetLength())));
    EXPECT_LT(got.GetLength(), text.GetLength() + 3);
}

INSTANTIATE_TEST_SUITE_P(Cases, FitTextTest,
                         ::testing::Values(FitCase{"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNOP", false},
                                           FitCase{"ABCDEFGHIJKLMNOP", "ABCDEFG", true},
                                           FitCase{"中文字符测试文本", "中文字符", true},
                                           FitCase{"中a文b字c符d", "中a文", true},
                                           FitCase{"ABCDEFGH", "..", true},
                                           FitCase{"中文字符", nullptr, true}));

TEST(FitText, TooNarrowForDotsCutsWithoutThem)
{
    ctltest::Canvas c(10, 10);
    EXPECT_EQ(CGuiGridCtrl::FitText(&c.dc, "ABCDEF", 1), CString());
    EXPECT_EQ(CGuiGridCtrl::FitText(&c.dc, "中文", 1), CString());
}

} // namespace
