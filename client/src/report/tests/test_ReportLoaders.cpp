// Filling a report from the statement and delivery-slip answers, and the
// statement as the spreadsheet export receives it.
#include "CReportView.h"
#include "ReportFixtures.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// Each case gives the branch name's length in bytes and the three expected customer column widths.
// Every row sums to 100: 4 and 24 bytes keep 33/33/34, 30 bytes give 33/21/46, and at 60 bytes the
// middle column stops at 0 while the last takes 67.
TEST(ReportLoaders, CustomerColumnsWidenForLongBranchNamesWithoutGoingNegative)
{
    struct Case {
        int branchBytes;
        int widths[3];
    };
    const Case cases[] = {{4, {33, 33, 34}}, {24, {33, 33, 34}}, {30, {33, 21, 46}}, {40, {33, 1, 66}}, {60, {33, 0, 67}}};
    for (const Case& c : cases) {
        CReportBase report(ReportLayout::Print());
        LoadCustomerInfo(report, Statement(0, 0, 0, 0, 0, std::string(c.branchBytes, 'x')));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(report.m_customerWidths[k], c.widths[k]) << c.branchBytes << " bytes, column " << k;
    }
}

// The same answer loads differently by report kind. The daily and monthly kinds choose different
// fund labels and a different surplus-grid header.
TEST(ReportLoaders, CustomerFundAndDetailValues)
{
    CReportBase daily(ReportLayout::Print());
    tagRsp6007 answer = Statement();
    LoadStatement(daily, answer);
    ASSERT_EQ(daily.m_customerLines.size(), 6u);
    EXPECT_STREQ(daily.m_customerLines[4].value, "0.00");  // empty risk_index
    EXPECT_STREQ(daily.m_customerLines[5].value, "1,234.50");
    EXPECT_TRUE(daily.m_customerLines[0].valueLeft);
    // The fifteenth fund line has an empty label, and it is included in the count of 15.
    ASSERT_EQ(daily.m_fundLines.size(), 15u);
    EXPECT_STREQ(daily.m_fundLines[1].label, "交易保证金");
    EXPECT_STREQ(daily.m_fundLines[1].value, "2,000.00");
    EXPECT_STREQ(daily.m_fundLines[14].label, "");
    ASSERT_EQ(daily.m_detailLines.size(), 21u);
    EXPECT_STREQ(daily.m_detailLines[2].value, "");  // not sent: empty, not zero
    EXPECT_STREQ(daily.m_netAmount, "80.50");        // 100.5 - 20, summed as sent
    EXPECT_STREQ(daily.m_grids[CReportBase::kSurplus].Cell(0, 1), "本期结算价");

    CReportBase monthly(ReportLayout::Print());
    // The kind must be set before LoadStatement, because the loader picks the fund labels from it.
    monthly.m_kind = CReportBase::kMonthly;
    LoadStatement(monthly, answer);
    EXPECT_STREQ(monthly.m_fundLines[1].label, "本期余额");
    EXPECT_STREQ(monthly.m_fundLines[1].value, "98,000.50");  // curr_bal
    EXPECT_STREQ(monthly.m_fundLines[12].label, "提货保证金");
    EXPECT_STREQ(monthly.m_grids[CReportBase::kSurplus].Cell(0, 1), "期末结算价");

    // An empty customer value stays empty, not zero.
    tagRsp6007 noNeed;
    // Only acct_no is present, so every value the customer lines read is absent from this row.
    Row(noNeed.AcctSettleRisk, {{"acct_no", "1"}});
    CReportBase blank(ReportLayout::Print());
    LoadCustomerInfo(blank, noNeed);
    EXPECT_STREQ(blank.m_customerLines[5].value, "");
}

// Grid rows count data lines only. Cell row 0 holds the headers, so the third match line, "M2", is
// at Cell row 3.
TEST(ReportLoaders, GridsKeepTheirRowsColumnsAndFormats)
{
    CReportBase report(ReportLayout::Print());
    LoadStatement(report, Statement(2, 1, 0, 3, 0));
    const ReportGrid& match = report.m_grids[CReportBase::kMatchFlow];
    EXPECT_EQ(match.rows, 3);
    ASSERT_EQ(match.Columns(), 8);
    EXPECT_STREQ(match.Cell(0, 0), "成交编号");
    EXPECT_STREQ(match.Cell(3, 0), "M2");
    EXPECT_STREQ(match.Cell(1, 3), "4041");         // codes as sent
    EXPECT_STREQ(match.Cell(1, 4), "410.00");       // money column
    EXPECT_STREQ(match.Cell(1, 5), "1");            // quantity as sent
    // Column 5 has a wrapped header, split at position 4.
    EXPECT_TRUE(match.columns[5].wrapHeader);
    EXPECT_EQ(match.columns[5].splitAt, 4);
    EXPECT_EQ(report.m_grids[CReportBase::kStorage].rows, 2);
    // A grid with no data rows also reports no columns.
    EXPECT_EQ(report.m_grids[CReportBase::kSurplus].rows, 0);
    EXPECT_EQ(report.m_grids[CReportBase::kSurplus].Columns(), 0);
    EXPECT_EQ(report.m_grids[CReportBase::kDefer].columns[0].widthPercent, 12);
}

TEST(ReportLoaders, AnEmptyAnswerLeavesEverythingOutButTheCustomerFrame)
{
    PrintedReport p(600);
    LoadStatement(p.report, tagRsp6007{});
    EXPECT_TRUE(p.report.m_customerLines.empty());
    EXPECT_TRUE(p.report.m_fundLines.empty());
    // With nothing loaded the report still prints one page, holding only the customer section
    // heading.
    EXPECT_EQ(p.Pages(), 1);
    const CDrawRecorder rec = p.Page(1);
    EXPECT_NE(rec.FindText("客户信息"), nullptr);
    EXPECT_EQ(rec.FindText("资金信息"), nullptr);
    EXPECT_EQ(rec.FindText("库存信息"), nullptr);
}

// Slip slots are filled by field position, not in field order: slot 1 holds f22 and slot 2 holds
// f5.
TEST(ReportLoaders, DeliverySlipTakesItsFieldsByPosition)
{
    CReportBase report(ReportLayout::Print());
    LoadDeliverySlip(report, Slip());
    EXPECT_STREQ(report.m_slip[0], "f1");
    EXPECT_STREQ(report.m_slip[1], "f22");
    EXPECT_STREQ(report.m_slip[2], "f5");
    EXPECT_STREQ(report.m_slip[16], "f25");
    EXPECT_STREQ(report.m_slipVariety, "Au99.99");
    EXPECT_STREQ(report.m_slipWeight, "3.00");
    EXPECT_STREQ(report.m_slipPreparer, "f3");

    CReportBase empty(ReportLayout::Print());
    // An empty answer leaves the text slots empty, but the weight is still formatted as "0.00".
    LoadDeliverySlip(empty, tagRsp5103{});
    EXPECT_STREQ(empty.m_slip[0], "");
    EXPECT_STREQ(empty.m_slipWeight, "0.00");
}

// ToStatementSheet hands over the loaded statement with its kind, title, lines and grids.
TEST(ReportLoaders, TheViewHandsTheStatementToTheExportAsLoaded)
{
    CReportView view;
    view.m_kind = CReportBase::kMonthly;
    view.m_title = "客户月结单2026年11月";
    LoadStatement(view, Statement(2, 0, 1, 0, 0));
    const CStatementSheet sheet = view.ToStatementSheet();
    // The monthly kind reaches the sheet as 1.
    EXPECT_EQ(sheet.kind, 1);
    EXPECT_STREQ(sheet.title, "客户月结单2026年11月");
    ASSERT_EQ(sheet.customer.size(), 6u);
    EXPECT_STREQ(sheet.customer[0].value, "1020003001");
    EXPECT_STREQ(sheet.fund[1].label, "本期余额");
    EXPECT_EQ(sheet.detail.size(), 21u);
    EXPECT_STREQ(sheet.net, "80.50");
    // Storage and surplus data rows follow the first and third counts given to Statement. Sheet
    // Cell row 0 is the header, so the first storage line is row 1.
    EXPECT_EQ(sheet.storage.DataRows(), 2);
    EXPECT_STREQ(sheet.storage.Cell(1, 0), "Au99.99");
    EXPECT_EQ(sheet.surplus.DataRows(), 1);
    EXPECT_EQ(sheet.deferPositions.DataRows(), 0);
}

}  // namespace
