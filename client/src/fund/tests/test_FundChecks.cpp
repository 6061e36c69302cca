// The order checks of the fund pages, exact money, the risk decision and the
// code tables.
#include "FundChecks.h"
#include "FundMoney.h"
#include "JJCodeTables.h"

#include <gtest/gtest.h>

using namespace FundChecks;

namespace {

// An empty optional maps to "ok", so each table can list a success and every refusal message in
// one text column.
std::string MessageOf(const std::optional<Refusal>& r) { return r ? std::string(r->message.GetString()) : "ok"; }

} // namespace

TEST(FundMoney, ParsesAtMostTwoDecimalsExactly)
{
    const struct {
        const char* text;
        bool ok;
        long long value;
    } cases[] = {
        {"100", true, 10000}, {"12.5", true, 1250},   {" 0.05 ", true, 5},  {"12.", true, 1200},
        {".5", true, 50},     {"0.10", true, 10},     {"1.005", false, 0},  {"", false, 0},
        {".", false, 0},      {"-1", false, 0},       {"1e3", false, 0},    {"1.2.3", false, 0},
        {"12a", false, 0},    {"1234567890123456", false, 0},
    };
    // v starts at -7 so a rejected text is seen to leave the output untouched; accepted texts come
    // back in hundredths, e.g. "12.5" gives 1250 and " 0.05 " gives 5, while "1.005", a sign, an
    // exponent or 16 digits are refused.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        long long v = -7;
        EXPECT_EQ(FundMoney::ParseHundredths(k.text, v), k.ok);
        EXPECT_EQ(v, k.ok ? k.value : -7);
    }
    // Answer integers are read as whole hundredths after trimming; text with a non-digit yields 0
    // rather than a failure.
    EXPECT_EQ(FundMoney::AnswerHundredths(" 12345 "), 12345);
    EXPECT_EQ(FundMoney::AnswerHundredths("12x"), 0);
}

TEST(FundChecksPurchase, RefusesInThePagesOrder)
{
    const struct {
        const char* amount;
        const char* balance;
        const char* expected;
    } cases[] = {
        {"", "100.00", "买入金额不能为空"},
        {"  ", "100.00", "买入金额不能为空"},
        {"0", "100.00", "买入金额不能为0！"},
        {"0.00", "100.00", "买入金额不能为0！"},
        {"10.005", "100.00", "买入金额格式错误"},
        {"100.00", "100.00", "ok"},
        {"100.01", "100.00", "买入金额不能大于账户当前余额"},
        {"0.01", "", "买入金额不能大于账户当前余额"},
        // 0.1 + 0.2 style sums would misjudge in floating point; hundredths do not
        {"0.30", "0.30", "ok"},
    };
    // The table fixes the order of refusals: empty or blank first, then zero, then format, then
    // the balance, whose empty text counts as nothing available, so even 0.01 is refused.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.amount);
        EXPECT_EQ(MessageOf(CheckPurchase(k.amount, k.balance)), k.expected);
    }
    EXPECT_EQ(CheckPurchase("0", "1")->focusId, 1187);
}

TEST(FundChecksRedemption, RefusesInThePagesOrderAndOffersFullRedemption)
{
    const struct {
        const char* shares;
        const char* available;
        const char* expected;
    } cases[] = {
        {"", "100.00", "赎回份额不能为空"},   {"0", "100.00", "赎回份额不能为0！"},
        {"0.0", "100.00", "赎回份额不能为0！"}, {"12a", "100.00", "赎回份额格式错误"},
        {"1.001", "100.00", "赎回份额格式错误"}, {"100.01", "100.00", "赎回份额不能大于当前可用份额"},
        {"100.00", "100.00", "ok"},
    };
    // The same order holds for shares, and exactly the available shares pass while one hundredth
    // more is refused.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.shares);
        EXPECT_EQ(MessageOf(CheckRedemption(k.shares, k.available)), k.expected);
    }
    // With 100.00 available, taking 60.00 leaves 40.00, below 50.00; leaving exactly 50.00 is not
    // below; a full redemption leaving 0 is below 0.01; an empty minimum never reports.
    EXPECT_TRUE(RemainderBelowMinimum("100.00", "60.00", "50.00"));
    EXPECT_FALSE(RemainderBelowMinimum("100.00", "50.00", "50.00"));
    EXPECT_TRUE(RemainderBelowMinimum("100.00", "100.00", "0.01"));
    EXPECT_FALSE(RemainderBelowMinimum("100.00", "100.00", ""));
}

TEST(FundChecksHistory, EndBeforeBeginIsRefusedFirst)
{
    // Here the begin date is also today, yet the end-before-begin message comes first.
    EXPECT_EQ(MessageOf(CheckHistoryDates("20261215", "20261214", "20261214")), "历史交易查询结束时间必须晚于起始时间");
    // A begin equal to today is refused; the next case shows a begin one day earlier passing.
    EXPECT_EQ(MessageOf(CheckHistoryDates("20261214", "20261214", "20261214")), "历史交易查询起始时间必须早于今天");
    EXPECT_EQ(MessageOf(CheckHistoryDates("20261213", "20261214", "20261214")), "ok");
}

TEST(FundChecksPlan, ChecksOnTheTestClock)
{
    // The base form passes; its minimum of 10000 hundredths is 100.00, the boundary the
    // fixed-amount cases below test with "100.00" and "99.99".
    PlanForm base;
    base.firstDate = "20261220";
    base.endDate = "20271220";
    base.firstAmount = "100";
    base.nextAmount = "200";
    base.methodPos = 0;
    base.periodValue = "1";
    base.haveMinimum = true;
    base.minimum = 10000;
    // The clock arguments are today as eight digits and the time as six; for a first debit on the
    // next day, 150000 still passes and 150001 is refused, so the cutoff itself is allowed.
    const struct {
        const char* name;
        void (*change)(PlanForm&);
        const char* today;
        const char* now;
        const char* expected;
    } cases[] = {
        {"valid", [](PlanForm&) {}, "20261214", "100000", "ok"},
        {"day 29", [](PlanForm& f) { f.firstDate = "20261229"; }, "20261214", "100000", "首次扣款日期必须在1-28号之间！"},
        {"tomorrow before 15:00", [](PlanForm& f) { f.firstDate = "20261215"; }, "20261214", "150000", "ok"},
        {"tomorrow after 15:00", [](PlanForm& f) { f.firstDate = "20261215"; }, "20261214", "150001",
         "下午3点后，首次扣款日期必须晚于下一交易日！"},
        {"today", [](PlanForm& f) { f.firstDate = "20261214"; }, "20261214", "090000", "首次扣款日期必须晚于当前交易日"},
        {"month end after 15:00", [](PlanForm& f) { f.firstDate = "20270101"; }, "20261231", "160000", "ok"},
        {"first amount 0.00", [](PlanForm& f) { f.firstAmount = "0.00"; }, "20261214", "100000", "首次扣款金额不能为空或0！"},
        {"next amount empty", [](PlanForm& f) { f.nextAmount = ""; }, "20261214", "100000", "后续扣款不能为空或0！"},
        {"increment 0.00", [](PlanForm& f) { f.nextAmount = "0.00"; }, "20261214", "100000", "后续递增金额必须大于0！"},
        {"three decimals", [](PlanForm& f) { f.nextAmount = "1.001"; }, "20261214", "100000", "后续扣款金额格式错误"},
        {"fixed at the minimum", [](PlanForm& f) { f.methodPos = 1, f.nextAmount = "100.00"; }, "20261214", "100000", "ok"},
        {"fixed a cent below", [](PlanForm& f) { f.methodPos = 1, f.nextAmount = "99.99"; }, "20261214", "100000",
         "后续扣款金额不能低于最低值"},
        {"fixed, minimum unknown", [](PlanForm& f) { f.methodPos = 1, f.haveMinimum = false; }, "20261214", "100000",
         "后续扣款金额不能低于最低值"},
        {"weekly period empty", [](PlanForm& f) { f.periodModePos = 1, f.periodValue = ""; }, "20261214", "100000",
         "后续扣款周期值不能为空或0！"},
        {"end equals first", [](PlanForm& f) { f.endDate = "20261220"; }, "20261214", "100000",
         "结束日期必须晚于首次扣款日期"},
        {"debits empty", [](PlanForm& f) { f.termPos = 1; }, "20261214", "100000", "扣款期数不能为空或0！"},
        {"cumulative 0", [](PlanForm& f) { f.termPos = 2, f.cumulativeAmount = "0"; }, "20261214", "100000",
         "累计扣款金额不能为空或0！"},
        {"balance to keep", [](PlanForm& f) { f.planFlagPos = 2; }, "20261214", "100000", "保留余额不能为空或0！"},
    };
    // Each case copies the base and applies only its own change; the comma inside a lambda sets
    // both fields of a fixed-method case.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        PlanForm f = base;
        k.change(f);
        EXPECT_EQ(MessageOf(CheckPlan(f, k.today, k.now)), k.expected);
    }
}

TEST(FundChecksRisk, FlagByCustomerType)
{
    const struct {
        const char* flag;
        const char* type;
        RiskStep step;
        const char* sent;
    } cases[] = {
        {"0", "01", RiskStep::Question, "0"}, {"0", "00", RiskStep::Question, "0"},
        {"2", "01", RiskStep::NoAssessment, "2"}, {"2", "00", RiskStep::GoOn, "1"},
        {"1", "01", RiskStep::GoOn, "1"},   {"", "01", RiskStep::GoOn, ""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.flag) + "/" + k.type);
        // Flag "2" depends on the customer type: with "01" it stops at NoAssessment, with "00" it
        // goes on and the flag to send becomes "1"; flag "0" asks for either type, and an empty
        // flag goes on unchanged.
        const RiskDecision d = DecideRisk(k.flag, k.type);
        EXPECT_EQ(d.step, k.step);
        EXPECT_EQ(std::string(d.flag.GetString()), k.sent);
    }
}

TEST(FundCodeTables, TextsAndCodes)
{
    // An unknown status code gets a fixed text while an unknown fund type gets an empty one.
    EXPECT_EQ(JJFundStatusText("b"), "未定义代码");
    EXPECT_EQ(JJFundStatusText("c"), "发行前");
    EXPECT_EQ(JJFundTypeText("7"), "");
    EXPECT_EQ(JJFundTypeText("9"), "集合理财");
    // Position 1 gives code "0" and position 7 code "6"; position 0 and the out-of-range 8 and -1
    // give an empty code.
    EXPECT_EQ(JJFundTypeCodeAt(0), "");
    EXPECT_EQ(JJFundTypeCodeAt(1), "0");
    EXPECT_EQ(JJFundTypeCodeAt(7), "6");
    EXPECT_EQ(JJFundTypeCodeAt(8), "");
    EXPECT_EQ(JJFundTypeCodeAt(-1), "");
    // Text to code and back returns the original code "1"; code "2" has no dividend text.
    EXPECT_EQ(JJDividendCode(JJDividendText("1")), "1");
    EXPECT_EQ(JJDividendText("2"), "");
    EXPECT_EQ(JJDeductionMethodText("2"), "按固定金额");
    EXPECT_EQ(JJChargeModeText("3"), "货币基金");
    EXPECT_EQ(JJTerminationText("1"), "扣款期数");
    EXPECT_EQ(JJPlanOperationText("4"), "撤销");
}

TEST(FundMoney, ScalesAnswerIntegersByMovingThePoint)
{
    const struct {
        const char* text;
        int decimals;
        const char* out;
    } cases[] = {
        {"12345", 2, "123.45"}, {" 5 ", 2, "0.05"},     {"0", 2, "0.00"},      {"000100", 2, "1.00"},
        {"-5", 2, "-0.05"},     {"-0", 2, "0.00"},      {"12345", 4, "1.2345"}, {"100000", 2, "1000.00"},
    };
    // The decimals count moves the point: "12345" with 2 gives "123.45" and with 4 "1.2345"; short
    // values gain leading zeros (" 5 " gives "0.05"), leading zeros are dropped ("000100" gives
    // "1.00"), and "-0" loses its sign.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        CString out;
        ASSERT_TRUE(FundMoney::ScaleInteger(k.text, k.decimals, out));
        EXPECT_EQ(std::string(out.GetString()), k.out);
    }
    CString out;
    // Empty text, a decimal point or a lone sign fail rather than producing a value.
    EXPECT_FALSE(FundMoney::ScaleInteger("", 2, out));
    EXPECT_FALSE(FundMoney::ScaleInteger("12.5", 2, out));
    EXPECT_FALSE(FundMoney::ScaleInteger("-", 2, out));
}
