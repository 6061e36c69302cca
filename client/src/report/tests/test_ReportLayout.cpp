// The report's layout on a recording device at printer resolutions: where
// texts, lines and frames go, and how reports split into pages.
#include "ReportFixtures.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// One expected text: its anchor point and its horizontal alignment.
struct TextAt {
    const char* text;
    int x, y;
    unsigned align;  // TA_LEFT or TA_RIGHT
};

// An ASSERT failure returns from this helper only, so the remaining cases are skipped while the
// calling test goes on.
void ExpectTexts(const CDrawRecorder& rec, const std::vector<TextAt>& cases, int dpi)
{
    for (const TextAt& c : cases) {
        const CDrawOp* op = rec.FindText(c.text);
        ASSERT_NE(op, nullptr) << c.text << " at " << dpi << " dpi";
        EXPECT_EQ(op->x, c.x) << c.text << " at " << dpi << " dpi";
        EXPECT_EQ(op->y, c.y) << c.text << " at " << dpi << " dpi";
        // Only the horizontal alignment bits are compared, so vertical flags set on the text do
        // not affect the check.
        EXPECT_EQ(op->align & (TA_LEFT | TA_RIGHT | TA_CENTER), c.align) << c.text << " at " << dpi << " dpi";
    }
}

// True only for a frame with exactly these four coordinates.
bool HasFrame(const CDrawRecorder& rec, int l, int t, int r, int b)
{
    for (const CDrawOp& op : rec.ops)
        if (op.kind == CDrawOp::Frame && op.x == l && op.y == t && op.x2 == r && op.y2 == b)
            return true;
    return false;
}

// Counts text operations whose text is exactly equal, adding each comparison's bool as 0 or 1.
int CountTexts(const CDrawRecorder& rec, const std::string& text)
{
    int n = 0;
    for (const CDrawOp& op : rec.ops)
        n += op.kind == CDrawOp::Text && op.text == text;
    return n;
}

TEST(ReportLayout, LineListPlacesLabelsRightAlignedAndValuesAfterThemInTwoColumns)
{
    struct Case {
        int dpi;
        std::vector<TextAt> texts;
        CRect title;
        int titleFont;
        int bodyFont;
    };
    // At 600 dpi labels end at 900 and values start 50 later at 950; the second column is at 3200
    // / 3250; rows are 160 apart (530, 690). At 300 dpi every figure is halved. Lines fill the
    // left column, then the right, so "值3" sits on row 2 on the right.
    const Case cases[] = {
        {600,
         {{"项目0:", 900, 530, TA_RIGHT}, {"值0", 950, 530, TA_LEFT}, {"项目1:", 3200, 530, TA_RIGHT},
          {"值1", 3250, 530, TA_LEFT}, {"项目2:", 900, 690, TA_RIGHT}, {"值3", 3250, 690, TA_LEFT}},
         CRect(80, 100, 4650, 300), 167, 83},
        {300,
         {{"项目0:", 450, 265, TA_RIGHT}, {"值0", 475, 265, TA_LEFT}, {"项目1:", 1600, 265, TA_RIGHT},
          {"值1", 1625, 265, TA_LEFT}, {"项目2:", 450, 345, TA_RIGHT}, {"值3", 1625, 345, TA_LEFT}},
         CRect(40, 50, 2325, 150), 83, 42},
    };
    for (const Case& c : cases) {
        PrintedReport p(c.dpi);
        p.report.m_kind = CReportBase::kLineList;
        p.report.m_title = "基金买入成功";
        p.report.m_listLines = Lines(4);
        const CDrawRecorder rec = p.Page(1);
        ExpectTexts(rec, c.texts, c.dpi);
        const CDrawOp* title = rec.FindText("基金买入成功");
        ASSERT_NE(title, nullptr);
        EXPECT_TRUE(title->drawText);
        EXPECT_EQ(CRect(title->x, title->y, title->x2, title->y2), c.title) << c.dpi;
        EXPECT_TRUE(title->format & DT_CENTER);
        EXPECT_EQ(title->fontHeight, c.titleFont) << c.dpi;
        EXPECT_EQ(rec.FindText("值0")->fontHeight, c.bodyFont) << c.dpi;
    }
}

TEST(ReportLayout, PageCountsFollowTheRowsThatFitAndNeverEndWithAnEmptyPage)
{
    struct Case {
        int lines;
        int pages;
    };
    // 38 rows of two lines fit between listTop and the footer.
    const Case cases[] = {{0, 1}, {1, 1}, {75, 1}, {76, 1}, {77, 2}, {152, 2}, {153, 3}, {200, 3}};
    for (int dpi : {600, 300}) {
        for (const Case& c : cases) {
            PrintedReport p(dpi);
            p.report.m_kind = CReportBase::kLineList;
            p.report.m_listLines = Lines(c.lines);
            EXPECT_EQ(p.Pages(), c.pages) << c.lines << " lines at " << dpi << " dpi";
            // Every line is drawn exactly once over all pages, the last page too.
            int drawn = 0;
            for (int page = 1; page <= c.pages; ++page) {
                const CDrawRecorder rec = p.Page(page);
                int values = 0;
                for (const CDrawOp* op : rec.Texts())
                    values += op->text.rfind("值", 0) == 0;
                EXPECT_TRUE(values > 0 || c.lines == 0) << "page " << page << " of " << c.lines;
                drawn += values;
            }
            EXPECT_EQ(drawn, c.lines);
        }
    }
}

TEST(ReportLayout, LaterListPagesStartAtTheFirstRowAgainWithTheTitle)
{
    PrintedReport p(600);
    p.report.m_kind = CReportBase::kLineList;
    p.report.m_title = "明细";
    p.report.m_listLines = Lines(80);
    ASSERT_EQ(p.Pages(), 2);
    const CDrawRecorder page1 = p.Page(1);
    EXPECT_NE(page1.FindText("值75"), nullptr);
    EXPECT_EQ(page1.FindText("值76"), nullptr);
    EXPECT_EQ(page1.FindText("值74")->y, 530 + 37 * 160);
    const CDrawRecorder page2 = p.Page(2);
    ExpectTexts(page2, {{"项目76:", 900, 530, TA_RIGHT}, {"值79", 3250, 690, TA_LEFT}}, 600);
    EXPECT_NE(page2.FindText("明细"), nullptr);
}

TEST(ReportLayout, StatementBlocksAndGridsAtBothResolutions)
{
    struct Case {
        int dpi;
        std::vector<TextAt> texts;
        CRect customerFrame;
    };
    // Only the storage grid has rows, so the statement fits on one page. Header text is centred by
    // its width: four glyphs of 80 in a column of 415 give x = 80 + (415 - 320) / 2 = 127. Block
    // titles sit 114 above their block top; 4620 is the right edge 4650 less 30.
    const Case cases[] = {
        {600,
         {
             {"客户信息", 110, 399, TA_LEFT},
             {"交易编码", 110, 538, TA_LEFT},
             {"1020003001", 80 + 400 + 30, 538, TA_LEFT},
             {"客户名称", 80 + 1512 + 30, 538, TA_LEFT},  // value cells 33 % of 4570 - 3 x 400
             {"张三", 80 + 1512 + 400 + 30, 538, TA_LEFT},
             {"资金信息", 110, 997 - 114, TA_LEFT},
             {"交易保证金", 80 + 1523 + 30, 997 + 25, TA_LEFT},
             {"2,000.00", 80 + 2 * 1523 - 30, 997 + 25, TA_RIGHT},
             {"资金发生明细", 110, 1961 - 114, TA_LEFT},
             {"轧差", 110, 1961 + 1120 + 25, TA_LEFT},
             {"80.50", 4620, 1961 + 1120 + 25, TA_RIGHT},
             {"库存信息", 110, 3405 - 114, TA_LEFT},
             {"单位:克", 4620, 3405 - 114, TA_RIGHT},
             {"交割品种", 80 + (415 - 80 * 4) / 2, 3405 + 70, TA_LEFT},
             {"Au99.99", 110, 3405 + 220 + 25, TA_LEFT},
         },
         CRect(80, 513, 4650, 833)},
        {300,
         {
             {"客户信息", 55, 199, TA_LEFT},
             {"交易编码", 55, 268, TA_LEFT},
             {"客户名称", 40 + 756 + 15, 268, TA_LEFT},
             {"资金信息", 55, 498 - 57, TA_LEFT},
             {"2,000.00", 40 + 2 * 761 - 15, 498 + 12, TA_RIGHT},
             {"轧差", 55, 980 + 560 + 12, TA_LEFT},
             {"80.50", 2310, 980 + 560 + 12, TA_RIGHT},
         },
         CRect(40, 256, 2325, 416)},
    };
    for (const Case& c : cases) {
        PrintedReport p(c.dpi);
        p.report.m_kind = CReportBase::kDaily;
        p.report.m_title = "客户日结单2026年12月14日";
        LoadStatement(p.report, Statement(2, 0, 0, 0, 0));
        ASSERT_EQ(p.Pages(), 1) << c.dpi;
        const CDrawRecorder rec = p.Page(1);
        ExpectTexts(rec, c.texts, c.dpi);
        EXPECT_TRUE(HasFrame(rec, c.customerFrame.left, c.customerFrame.top, c.customerFrame.right,
                             c.customerFrame.bottom))
            << c.dpi;
    }
}

// On screen the three label/value blocks always count in the content
// height, whether or not the fund blocks had lines to draw.
TEST(ReportLayout, ScreenHeightCountsTheThreeLabelValueBlocksAlways)
{
    struct Case {
        const char* name;
        bool fund, detail;
    };
    const Case cases[] = {
        {"all blocks", true, true},
        {"no fund lines", false, true},
        {"no detail lines", true, false},
        {"neither", false, false},
    };
    // (15 rows x 20 + 82) + 2 x 8 + 2 x 18, then the storage grid of two
    // rows: 2 x 20 + 35 + 18 + 8.
    const int expected = 300 + 82 + 16 + 36 + 101;
    // Loading then clearing the fund or detail lines must leave the height at 300 + 82 + 16 + 36 +
    // 101 = 535 in each case.
    for (const Case& c : cases) {
        CReportBase report(ReportLayout::Screen());
        report.m_kind = CReportBase::kDaily;
        LoadStatement(report, Statement(2, 0, 0, 0, 0));
        if (!c.fund)
            report.m_fundLines.clear();
        if (!c.detail)
            report.m_detailLines.clear();
        EXPECT_EQ(report.ComputeHeight(), expected) << c.name;
    }
}

TEST(ReportLayout, GridDataRightAlignedWithTheLastPrintedColumnAtTheRightEdge)
{
    PrintedReport p(600);
    // Only the deferred-position table has a row, so that grid takes the top 3405. Column widths:
    // 12 % of 4570 is 548, 9 % is 411, 13 % is 594.
    LoadStatement(p.report, Statement(0, 1, 0, 0, 0));
    const CDrawRecorder rec = p.Page(1);
    // Deferred positions: top 3405; widths 12, 9 ... 13, 13 percent of 4570.
    const int rowY = 3405 + 220 + 25;
    ExpectTexts(rec,
                {{"Au(T+D)", 110, rowY, TA_LEFT},
                 {"b", 80 + 548 + 30, rowY, TA_LEFT},
                 {"410.50", 80 + 548 + 7 * 411 + 594 - 30, rowY, TA_RIGHT},
                 {"411.00", 4630, rowY, TA_RIGHT}},
                600);
    // "中立仓建仓" breaks after eight bytes into two centred lines.
    const CDrawOp* upper = rec.FindText("中立仓建");
    const CDrawOp* lower = rec.FindText("仓");
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // The upper header line starts 25 below the grid top and the lower one a line height of 80
    // further down.
    EXPECT_EQ(upper->y, 3405 + 25);
    EXPECT_EQ(lower->y, 3405 + 25 + 80);
    EXPECT_EQ(rec.FindText("中立仓建仓"), nullptr);
}

TEST(ReportLayout, LongStatementsSplitGridsOverPagesRepeatingTheirHeader)
{
    for (int dpi : {600, 300}) {
        PrintedReport p(dpi);
        // Sixty match rows push the grids past one page at both resolutions.
        LoadStatement(p.report, Statement(2, 2, 2, 60, 2));
        const int pages = p.Pages();
        ASSERT_GE(pages, 2) << dpi;
        int matchRows = 0, headers = 0;
        for (int page = 1; page <= pages; ++page) {
            const CDrawRecorder rec = p.Page(page);
            int rowsHere = 0;
            for (const CDrawOp* op : rec.Texts())
                rowsHere += op->text.size() >= 2 && op->text[0] == 'M' && op->text != "M";
            matchRows += rowsHere;
            if (rowsHere > 0) {
                ++headers;
                // Each page holding match rows repeats the grid header and the block title once.
                EXPECT_EQ(CountTexts(rec, "成交编号"), 1) << "page " << page;
                EXPECT_EQ(CountTexts(rec, "成交流水"), 1) << "page " << page;
            }
            // Nothing reaches into the footer band.
            for (const CDrawOp& op : rec.ops)
                EXPECT_LE(std::max(op.y, op.y2), static_cast<int>((6650 - 100) * (dpi / 600.0f))) << page;
            EXPECT_FALSE(rec.Texts().empty()) << "empty page " << page;
        }
        EXPECT_EQ(matchRows, 60) << dpi;
        EXPECT_GE(headers, 2) << dpi;
        // Continuation pages start at the second-page top.
        const CDrawRecorder last = p.Page(pages);
        // A continuation page's first text is the block title, 114 above the second-page top 300,
        // both scaled separately as the report does.
        EXPECT_EQ(last.Texts().front()->y, static_cast<int>(300 * (dpi / 600.0f)) - static_cast<int>(114 * (dpi / 600.0f)));
    }
}

TEST(ReportLayout, DeliverySlipFieldsTableAndFooter)
{
    PrintedReport p(600);
    p.report.m_kind = CReportBase::kDeliverySlip;
    LoadDeliverySlip(p.report, Slip());
    ASSERT_EQ(p.Pages(), 1);
    const CDrawRecorder rec = p.Page(1);
    // y0 = 300 + 100 + 220 = 620; slip rows are 220 apart, so the eighth row down is at y0 + 1760.
    const int y0 = 300 + 100 + 220;
    ExpectTexts(rec,
                {{"Ternholm提货单", 800, 300, TA_LEFT},
                 {"提货单编号", 100, y0, TA_LEFT},
                 {"f1", 700, y0, TA_LEFT},
                 {"申请日期", 1900, y0, TA_LEFT},
                 {"f22", 2500, y0, TA_LEFT},
                 {"会员编号", 100, y0 + 220, TA_LEFT},
                 {"申请状态", 100, y0 + 8 * 220, TA_LEFT},
                 {"f25", 700, y0 + 8 * 220, TA_LEFT},
                 {"交割品种", 100 + (1700 - 80 * 4) / 2, y0 + 8 * 220 + 270 + 40, TA_LEFT},
                 {"Au99.99", 100 + (1700 - 80 * 3) / 2, y0 + 8 * 220 + 270 + 220 + 40, TA_LEFT},
                 {"制单:", 100, y0 + 8 * 220 + 270 + 660 + 50, TA_LEFT},
                 {"f3", 400, y0 + 8 * 220 + 270 + 660 + 50, TA_LEFT},
                 {"审批:", 2100, y0 + 8 * 220 + 270 + 660 + 50, TA_LEFT}},
                600);
    // The 3000 g weight appears twice as "3.00": once as the weight and once as the total.
    EXPECT_EQ(CountTexts(rec, "3.00"), 2);  // 3000 g: the weight and the total
}

}  // namespace
