// The wealth-management rules that the pages run without windows: the order
// pages' check order (zero limit, zero increment, decimals), the code
// tables, the grids' texts, the paging bar, the history date range and the
// redemption guard across the wrap of the tick counter.
#include "FinanceMagPkt.h"
#include "FixedWidth.h"
#include "LCCommon.h"
#include "RedeemGuard.h"
#include "WealthAmounts.h"
#include "WealthChecks.h"
#include "WealthGrids.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace wealth;

// Builds a space-filled row of the given size and writes each (offset, width, text) into it with
// PutField. The offsets match the ones the grid readers cut.
std::string Row(std::size_t size, std::initializer_list<std::tuple<std::size_t, std::size_t, std::string>> puts)
{
    std::string r(size, ' ');
    for (const auto& [off, width, text] : puts)
        FixedWidth::PutField(r, off, width, text);
    return r;
}

// Every check passes here: 60000 is below the cash balance of 500000, between the limits of 50000
// and 1000000, and a multiple of 1000. Each case below breaks one rule from this baseline.
PurchaseForm GoodPurchase()
{
    PurchaseForm f;
    f.chosen = true;
    f.amount = "60000";
    f.cashRemitCode = "C";
    f.cashBalance = "500000.00";
    f.remitBalance = "0.00";
    f.lowerLimit = "50000.00";
    f.upperLimit = "1000000.00";
    f.increment = "1000.00";
    return f;
}

TEST(WealthChecks, PurchaseStopsAtTheFirstFailingCheck)
{
    struct Case {
        const char* name;
        std::function<void(PurchaseForm&)> change;
        const char* message;
        bool focus;
    };
    // The cases go in check order, so each one shows which message wins when an earlier check
    // would also fail.
    const Case cases[] = {
        {"passes", [](PurchaseForm&) {}, "", false},
        {"nothing chosen beats an empty amount", [](PurchaseForm& f) { f.chosen = false; f.amount = ""; },
         "请选择一个要买入的产品", false},
        {"empty", [](PurchaseForm& f) { f.amount = "  "; }, "买入金额不能为空", true},
        {"zero text", [](PurchaseForm& f) { f.amount = "0"; }, "买入金额不能为0！", true},
        {"0.00 passes the zero text and fails the lower limit", [](PurchaseForm& f) { f.amount = "0.00"; },
         "买入金额不能小于认购下限", false},
        {"three decimals are refused, never sent ten times too small",
         [](PurchaseForm& f) { f.amount = "60000.125"; }, "买入金额最多只能有两位小数", true},
        {"above the cash balance", [](PurchaseForm& f) { f.cashBalance = "59999.99"; },
         "买入金额不能大于账户当前余额", true},
        {"whole units: 60000.50 against 60000.00", [](PurchaseForm& f) { f.amount = "60000.50"; f.cashBalance = "60000.00"; },
         "", false},
        {"remittance side uses the remittance balance", [](PurchaseForm& f) { f.cashRemitCode = "R"; },
         "买入金额不能大于账户当前余额", true},
        {"unknown side counts as 0", [](PurchaseForm& f) { f.cashRemitCode = "X"; }, "买入金额不能大于账户当前余额", true},
        {"below lower", [](PurchaseForm& f) { f.amount = "49000"; }, "买入金额不能小于认购下限", false},
        {"above upper", [](PurchaseForm& f) { f.upperLimit = "55000.00"; }, "买入金额不能大于认购上限", false},
        {"upper limit 0 means no limit", [](PurchaseForm& f) { f.upperLimit = "0.00"; f.amount = "400000"; }, "", false},
        {"not a multiple", [](PurchaseForm& f) { f.amount = "60500"; }, "买入金额不是递增金额的整数倍", false},
        {"increment 0 means no multiple rule", [](PurchaseForm& f) { f.increment = "0.00"; f.amount = "60500"; },
         "", false},
        {"empty increment too", [](PurchaseForm& f) { f.increment = ""; f.amount = "60501"; }, "", false},
    };
    // A fresh baseline form for each case keeps one case's change from leaking into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PurchaseForm f = GoodPurchase();
        c.change(f);
        const CheckResult r = CheckPurchase(f);
        EXPECT_STREQ(r.message, c.message);
        EXPECT_EQ(r.focusAmount, c.focus);
    }
}

TEST(WealthChecks, AdditionalPurchaseAndRedemptionKeepTheirOwnOrderAndTexts)
{
    // Braced forms fill chosen, amount, balance, then increment (or unit), in declaration order.
    EXPECT_STREQ(CheckAdditional({false, "100", "1000", "100"}).message, "请选择一个要追加买入的产品");
    EXPECT_STREQ(CheckAdditional({true, "0", "1000", "100"}).message, "买入金额不能为0");
    // A balance of 1000.99 counts as 1000 whole units, so 1001 is above it.
    EXPECT_STREQ(CheckAdditional({true, "1001", "1000.99", "1"}).message, "买入金额不能大于银行账户当前余额");
    EXPECT_STREQ(CheckAdditional({true, "150", "1000", "100"}).message, "买入金额必须为递增金额的整数倍");
    // An increment of "0.00" reads as 0 whole units, so the amount of 150 skips the multiple rule
    // and passes.
    EXPECT_TRUE(CheckAdditional({true, "150", "1000", "0.00"}).Passed());
    // An empty balance reads as 0, so any positive amount is above it.
    EXPECT_TRUE(CheckAdditional({true, "150", "", "100"}).message == CString("买入金额不能大于银行账户当前余额"));

    EXPECT_STREQ(CheckRedeem({false, "", "", ""}).message, "请选择一个要赎回的产品");
    EXPECT_STREQ(CheckRedeem({true, "", "100.00", "1"}).message, "赎回金额不能为空");
    EXPECT_STREQ(CheckRedeem({true, "0", "100.00", "1"}).message, "赎回金额不能为0！");
    // 100.50 against 100.00 compares 100 with 100, so the extra fifty hundredths pass.
    EXPECT_TRUE(CheckRedeem({true, "100.50", "100.00", "1"}).Passed());   // whole-number parts compared
    EXPECT_STREQ(CheckRedeem({true, "101", "100.00", "1"}).message, "赎回金额不能大于当前余额");
    EXPECT_STREQ(CheckRedeem({true, "15", "100.00", "10"}).message, "赎回金额必须为单位金额的整数倍");
    EXPECT_TRUE(CheckRedeem({true, "15", "100.00", ""}).Passed());   // no unit: no multiple rule
    // With no unit, the only failing rule is the three decimals, caught before any compare.
    EXPECT_STREQ(CheckRedeem({true, "1.001", "100.00", ""}).message, "赎回金额最多只能有两位小数");
}

TEST(WealthChecks, RiskAndHistoryDates)
{
    EXPECT_TRUE(RiskAboveCustomer("3", "2"));
    EXPECT_FALSE(RiskAboveCustomer("3", "3"));
    struct Case {
        const char* from;
        const char* to;
        const char* message;
    };
    // Today is fixed at 20260105 for every case.
    const Case cases[] = {
        {"20260104", "20260104", ""},   // yesterday to yesterday; first equal to last
        {"20260105", "20260104", "历史交易查询开始日期必须早于今天"},
        {"20251201", "20260105", "历史交易查询结束日期必须早于今天"},
        {"20260103", "20260102", "开始日期不能大于结束日期"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(CheckHistoryRange(c.from, c.to, "20260105"), c.message) << c.from << "-" << c.to;
}

TEST(WealthAmounts, HundredthsWholeUnitsAndYields)
{
    EXPECT_EQ(Hundredths("2.5"), "250");
    EXPECT_EQ(Hundredths("100"), "10000");
    EXPECT_EQ(WholeUnits("  1234.99"), 1234);
    EXPECT_EQ(WholeUnits(""), 0);
    // A yield has six implied decimals, so "04500000" is 4.5 and is shown as "4.50%".
    EXPECT_EQ(YieldText("04500000"), "4.50%");
    // 12.345678 shows as 12.35, so the yield is rounded, not cut, to two decimals.
    EXPECT_EQ(YieldText("12345678"), "12.35%");
    EXPECT_EQ(YieldText(""), "");
    // UnitsText takes whole units and only appends ".00", while ScaledText treats its input as
    // hundredths: 12345 becomes 123.45.
    EXPECT_EQ(UnitsText("50000"), "50000.00");
    EXPECT_EQ(ScaledText("12345"), "123.45");
}

TEST(WealthCodeTables, TextsAndCodes)
{
    EXPECT_EQ(DividendModeText("1"), "现金分红");
    EXPECT_EQ(MaturityModeText("1"), "现金下发并终止");
    // An unknown maturity code gives empty text, not a placeholder.
    EXPECT_EQ(MaturityModeText("3"), "");
    EXPECT_EQ(DividendModeCode("滚投"), "2");
    EXPECT_EQ(MaturityModeCode(""), "");
    EXPECT_EQ(OrderStatusText("000000"), "成功");
    EXPECT_EQ(OrderStatusText("990001"), "失败");
    // Any status other than the success code, even a short one, shows as failure.
    EXPECT_EQ(OrderStatusText("00"), "失败");
    EXPECT_EQ(LimitText("0"), "不限");
    EXPECT_EQ(LimitText("5000"), "5000");
    EXPECT_EQ(LCTransactionTypeText("HK0000"), "Pendrel换卡");
    EXPECT_EQ(LCTransactionTypeText("ZCXJFH"), "轧差现金分红");
    EXPECT_EQ(LCTransactionTypeText("XX0000"), "未定义代码");
    EXPECT_EQ(CashRemitCodeOf("钞"), "C");
    EXPECT_EQ(CashRemitCodeOf("汇"), "R");
    // A cash-or-remittance text that is neither symbol is returned unchanged.
    EXPECT_EQ(CashRemitCodeOf("X"), "X");
}

TEST(WealthGrids, QueryPagesNumberByFiveAndShowFullYields)
{
    // The row size of 788 ends exactly at the status field, 782 plus 6.
    const std::string tx = Row(788, {{14, 6, "MR0000"}, {74, 32, "6222020200112233445"}, {156, 15, "123456"},
                                     {175, 15, "1000000"}, {230, 200, "稳健增利"}, {522, 14, "20260104103000"},
                                     {670, 2, "1"}, {782, 6, "990000"}});
    const RowTexts t = TransactionTexts(tx, 2, 0);
    ASSERT_EQ(t.size(), 9u);
    // Page 2, index 0: (2 - 1) * 5 + 0 + 1 = 6.
    EXPECT_EQ(t[0], "6");   // page 2, first row
    EXPECT_EQ(t[1], "稳健增利");
    EXPECT_EQ(t[2], "2026-01-04  10:30:00");
    EXPECT_EQ(t[3], "成功");
    // The 19-digit card keeps its first four and last four digits, with the eleven between them
    // starred.
    EXPECT_EQ(t[4], "6222***********3445");
    EXPECT_EQ(t[5], "买入");
    // 123456 hundredths becomes 1234.56.
    EXPECT_EQ(t[6], "1234.56");
    EXPECT_EQ(t[7], "10000.00");

    // The row size of 786 ends at the end of the note field, 586 plus 200.
    const std::string share = Row(786, {{23, 10, "112026001"}, {33, 200, "稳健"}, {233, 15, "100"},
                                        {248, 15, "250"}, {382, 8, "20260101"}, {578, 8, "04500000"}});
    const RowTexts s = HeldShareTexts(share, 1, 3);
    EXPECT_EQ(s[0], "4");
    // 100 and 250 hundredths show as 1.00 and 2.50.
    EXPECT_EQ(s[4], "1.00");
    EXPECT_EQ(s[5], "2.50");
    EXPECT_EQ(s[6], "4.50%");
    EXPECT_EQ(s[8], "20260101");   // as stored

    // The row size of 669 ends exactly at the quota field, 654 plus 15.
    const std::string product = Row(669, {{0, 10, "112026003"}, {17, 3, "USD"}, {90, 200, "美元增强"},
                                          {296, 8, "20260105"}, {378, 8, "03150000"}, {431, 15, "5000"},
                                          {654, 15, "500000000"}});
    const RowTexts p = ProductOnSaleTexts(product);
    EXPECT_EQ(p[1], "2026-01-05");
    EXPECT_EQ(p[3], "美元");
    // The lower limit is in whole units (5000 becomes 5000.00), while the quota is in hundredths
    // (500000000 becomes 5000000.00).
    EXPECT_EQ(p[4], "5000.00");
    EXPECT_EQ(p[5], "3.15%");
    EXPECT_EQ(p[7], "5000000.00");

    FinanceMagPkt::tagRsp1012 detail;
    std::string body(1088, ' ');
    // Each field is written 200 bytes further in than the detail offset it is read from, skipping
    // the part before the detail fields.
    FixedWidth::PutField(body, 200 + 548, 15, "0");
    FixedWidth::PutField(body, 200 + 563, 15, "5000");
    FixedWidth::PutField(body, 200 + 495, 8, "04500000");
    FixedWidth::PutField(body, 200 + 296, 1, "2");
    detail.SetBody(body);
    const RowTexts d = ProductDetailTexts(detail);
    ASSERT_EQ(d.size(), 16u);
    EXPECT_EQ(d[3], "滚投");
    EXPECT_EQ(d[8], "不限");
    EXPECT_EQ(d[9], "5000");
    EXPECT_EQ(d[14], "4.50%");
}

TEST(WealthGrids, PagingBarStates)
{
    struct Case {
        int page, pages;
        bool first, prev, next, last;
    };
    // Page 0 of 3 is neither the first nor the last page, so all four buttons are on.
    const Case cases[] = {
        {0, 0, false, false, false, false}, {1, 1, false, false, false, false}, {1, 3, false, false, true, true},
        {2, 3, true, true, true, true},     {3, 3, true, true, false, false},  {0, 3, true, true, true, true},
    };
    for (const Case& c : cases) {
        const PagingButtons b = PagingButtonsFor(c.page, c.pages);
        EXPECT_EQ((std::tuple{b.first, b.prev, b.next, b.last}), (std::tuple{c.first, c.prev, c.next, c.last}))
            << c.page << "/" << c.pages;
    }
}

TEST(RedeemGuardTest, SameProductWithinTheIntervalAcrossTheWrap)
{
    RedeemGuard g;
    EXPECT_FALSE(g.Blocks(5, "P1"));   // nothing recorded yet
    // start + 120000u wraps past zero, because unsigned arithmetic is modulo 2^32, so the later
    // tick is numerically smaller than start. The guard must still measure the elapsed time as
    // 120000.
    const std::uint32_t start = std::numeric_limits<std::uint32_t>::max() - 1000;
    g.Record(start, "P1");
    EXPECT_TRUE(g.Blocks(start + 120000u, "P1"));       // wraps past 0, exactly the interval
    EXPECT_FALSE(g.Blocks(start + 120001u, "P1"));      // one millisecond later
    EXPECT_FALSE(g.Blocks(start + 10u, "P2"));          // another product
    EXPECT_FALSE(g.Blocks(start + 10u, ""));            // nothing chosen
    g.Record(0, "P1");                                  // a tick of 0 counts as none
    EXPECT_FALSE(g.Blocks(10, "P1"));
}

} // namespace
