/*
 * Checks the fund order pages' input before any request is built. Each function walks its rules in
 * a fixed order and returns the first refusal, with a message and a focus control id, or nullopt
 * when the input may go on. Amounts are compared as FundMoney integer hundredths, and dates and
 * times as plain numbers read by atoll.
 */
#include "FundChecks.h"

#include "FundMoney.h"

#include <cstdlib>
#include <string>

namespace FundChecks {

namespace {

constexpr int kAmountEdit = 1187;

CString Trimmed(const CString& text)
{
    CString t = text;
    t.Trim(' ');
    return t;
}

// atoll gives 0 for empty or non-numeric text, so an empty date compares as 0.
long long Number(const CString& text)
{
    return std::atoll(text.GetString());
}

// Only "0" itself counts here; "0.00" passes this test and is caught, where needed, by a later
// parse.
bool EmptyOrZeroText(const CString& text)
{
    const CString t = Trimmed(text);
    return t.IsEmpty() || t == "0";
}

std::optional<Refusal> Refuse(const char* message, int focus = 0)
{
    return Refusal{message, focus};
}

} // namespace

std::optional<Refusal> CheckPurchase(const CString& amount, const CString& balance)
{
    const CString a = Trimmed(amount);
    if (a.IsEmpty())
        return Refuse("买入金额不能为空", kAmountEdit);
    long long value = 0;
    if (!FundMoney::ParseHundredths(a, value))
        return Refuse("买入金额格式错误", kAmountEdit);
    // Zero is tested after the format, so "0.00" gets the zero message, not the format one.
    if (value == 0)
        return Refuse("买入金额不能为0！", kAmountEdit);
    if (FundMoney::HundredthsOrZero(balance) < value)
        return Refuse("买入金额不能大于账户当前余额", kAmountEdit);
    return std::nullopt;
}

std::optional<Refusal> CheckRedemption(const CString& shares, const CString& available)
{
    const CString s = Trimmed(shares);
    if (s.IsEmpty())
        return Refuse("赎回份额不能为空", kAmountEdit);
    // Zero comes first here, but IsZeroText also parses, so "0.000" skips this refusal and gets
    // the format refusal instead.
    if (FundMoney::IsZeroText(s))
        return Refuse("赎回份额不能为0！", kAmountEdit);
    long long value = 0;
    if (!FundMoney::ParseHundredths(s, value))
        return Refuse("赎回份额格式错误");
    if (FundMoney::HundredthsOrZero(available) < value)
        return Refuse("赎回份额不能大于当前可用份额", kAmountEdit);
    return std::nullopt;
}

bool RemainderBelowMinimum(const CString& available, const CString& shares, const CString& minHolding)
{
    // Example: available "100" (10000) less shares "95" (9500) leaves 500; a minimum of "10"
    // (1000) is above that, so the result is true.
    const long long remainder = FundMoney::HundredthsOrZero(available) - FundMoney::HundredthsOrZero(shares);
    return FundMoney::HundredthsOrZero(minHolding) > remainder;
}

std::optional<Refusal> CheckHistoryDates(const CString& begin, const CString& end, const CString& today)
{
    if (Number(end) < Number(begin))
        return Refuse("历史交易查询结束时间必须晚于起始时间");
    if (Number(begin) >= Number(today))
        return Refuse("历史交易查询起始时间必须早于今天");
    return std::nullopt;
}

std::optional<Refusal> CheckPlan(const PlanForm& f, const CString& today, const CString& now)
{
    const CString& first = f.firstDate;
    // The day is the last two characters read as a number; text shorter than two characters gives
    // 0 and is refused.
    const int day = first.GetLength() >= 2 ? std::atoi(first.Mid(first.GetLength() - 2).GetString()) : 0;
    if (day < 1 || day > 28)
        return Refuse("首次扣款日期必须在1-28号之间！");
    // now is hhmmss read as a number, so after 15:00:00 the first date must exceed today's number
    // plus one.
    if (Number(now) > 150000) {
        if (Number(first) <= Number(today) + 1)
            return Refuse("下午3点后，首次扣款日期必须晚于下一交易日！");
    } else if (Number(first) <= Number(today)) {
        return Refuse("首次扣款日期必须晚于当前交易日");
    }
    long long firstAmount = 0;
    if (EmptyOrZeroText(f.firstAmount) || !FundMoney::ParseHundredths(f.firstAmount, firstAmount) || firstAmount == 0)
        return Refuse("首次扣款金额不能为空或0！");
    if (EmptyOrZeroText(f.nextAmount))
        return Refuse("后续扣款不能为空或0！");
    long long next = 0;
    // With methodPos -1, next is not parsed and stays 0, and neither method rule below applies.
    if (f.methodPos >= 0 && !FundMoney::ParseHundredths(f.nextAmount, next))
        return Refuse("后续扣款金额格式错误");
    if (f.methodPos == 0 && next <= 0)
        return Refuse("后续递增金额必须大于0！");
    if (f.methodPos == 1 && (!f.haveMinimum || next < f.minimum))
        return Refuse("后续扣款金额不能低于最低值");
    if ((f.periodModePos == 1 || f.periodModePos == 2) && EmptyOrZeroText(f.periodValue))
        return Refuse("后续扣款周期值不能为空或0！");
    if (f.termPos == 0) {
        if (Number(f.endDate) <= Number(first))
            return Refuse("结束日期必须晚于首次扣款日期");
        if (Number(f.endDate) <= Number(today))
            return Refuse("结束日期必须晚于当前交易日");
    }
    if (f.planFlagPos == 0 && f.termPos == 1 && EmptyOrZeroText(f.debitCount))
        return Refuse("扣款期数不能为空或0！");
    if (f.planFlagPos == 0 && f.termPos == 2 && EmptyOrZeroText(f.cumulativeAmount))
        return Refuse("累计扣款金额不能为空或0！");
    if (f.planFlagPos == 2 && EmptyOrZeroText(f.keepBalance))
        return Refuse("保留余额不能为空或0！");
    return std::nullopt;
}

RiskDecision DecideRisk(const CString& flag, const CString& customerType)
{
    if (flag == "0")
        return {RiskStep::Question, flag};
    // For flag "2", only customer type "01" is stopped; every other type goes on with the flag
    // rewritten to "1".
    if (flag == "2") {
        if (customerType == "01")
            return {RiskStep::NoAssessment, flag};
        return {RiskStep::GoOn, "1"};
    }
    return {RiskStep::GoOn, flag};
}

} // namespace FundChecks
