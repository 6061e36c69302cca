/*
 * Runs the order pages' form checks and the history date check, each in a fixed order that returns
 * at the first failure. The amount is trimmed once, and whether a product is chosen is checked
 * before the amount, so nothing chosen wins even when the amount is empty. The zero check compares
 * the text with "0" only, so "0.00" goes on to the later checks. Decimals are checked before any
 * whole-unit compare, so an amount with three decimals is refused rather than truncated. An empty
 * CheckResult message means every check passed.
 */
#include "WealthChecks.h"

#include "WealthAmounts.h"

#include <cstdlib>

namespace wealth {

namespace {

CheckResult Fail(const char* message, bool focus) { return CheckResult{message, focus}; }

CString Trimmed(const CString& text)
{
    CString t = text;
    t.Trim();
    return t;
}

} // namespace

CheckResult CheckPurchase(const PurchaseForm& f)
{
    const CString amount = Trimmed(f.amount);
    if (!f.chosen)
        return Fail("请选择一个要买入的产品", false);
    if (amount.IsEmpty())
        return Fail("买入金额不能为空", true);
    if (amount == "0")
        return Fail("买入金额不能为0！", true);
    if (!HasAtMostTwoDecimals(amount))
        return Fail("买入金额最多只能有两位小数", true);
    const long long units = WholeUnits(amount);
    // Any code other than "C" or "R" picks an empty balance, and WholeUnits of empty text is 0, so
    // any positive amount then fails here.
    const CString balance = f.cashRemitCode == "C" ? f.cashBalance : f.cashRemitCode == "R" ? f.remitBalance : CString();
    // Both sides are truncated to whole units, so 60000.50 against a balance of 60000.00 compares
    // 60000 with 60000 and passes.
    if (units > WholeUnits(balance))
        return Fail("买入金额不能大于账户当前余额", true);
    // The lower limit has no zero exception; an empty lower limit reads as 0, so every amount
    // passes it.
    if (units < WholeUnits(f.lowerLimit))
        return Fail("买入金额不能小于认购下限", false);
    // IsUnlimited is tested first, so an upper limit of 0 never rejects an amount.
    if (!IsUnlimited(f.upperLimit) && units > WholeUnits(f.upperLimit))
        return Fail("买入金额不能大于认购上限", false);
    if (!IsMultipleOf(units, f.increment))
        return Fail("买入金额不是递增金额的整数倍", false);
    return CheckResult{};
}

CheckResult CheckAdditional(const AdditionalForm& f)
{
    const CString amount = Trimmed(f.amount);
    if (!f.chosen)
        return Fail("请选择一个要追加买入的产品", false);
    if (amount.IsEmpty())
        return Fail("买入金额不能为空", true);
    if (amount == "0")
        return Fail("买入金额不能为0", true);
    if (!HasAtMostTwoDecimals(amount))
        return Fail("买入金额最多只能有两位小数", true);
    const long long units = WholeUnits(amount);
    if (units > WholeUnits(f.balance))
        return Fail("买入金额不能大于银行账户当前余额", true);
    if (!IsMultipleOf(units, f.increment))
        return Fail("买入金额必须为递增金额的整数倍", false);
    return CheckResult{};
}

CheckResult CheckRedeem(const RedeemForm& f)
{
    const CString amount = Trimmed(f.amount);
    if (!f.chosen)
        return Fail("请选择一个要赎回的产品", false);
    if (amount.IsEmpty())
        return Fail("赎回金额不能为空", true);
    if (amount == "0")
        return Fail("赎回金额不能为0！", true);
    if (!HasAtMostTwoDecimals(amount))
        return Fail("赎回金额最多只能有两位小数", true);
    const long long units = WholeUnits(amount);
    if (units > WholeUnits(f.balance))
        return Fail("赎回金额不能大于当前余额", true);
    if (!IsMultipleOf(units, f.unit))
        return Fail("赎回金额必须为单位金额的整数倍", false);
    return CheckResult{};
}

bool RiskAboveCustomer(const CString& productLevel, const CString& customerLevel)
{
    // Both levels go through atoi, so text that does not start with digits reads as 0; equal
    // levels give false.
    return std::atoi(productLevel) > std::atoi(customerLevel);
}

} // namespace wealth

namespace wealth {
CString CheckHistoryRange(const CString& from, const CString& to, const CString& today)
{
    // The yyyymmdd texts are compared as integers, so a first or last date equal to today is
    // refused, while a first date equal to the last date passes.
    const long f = std::atol(from), t = std::atol(to), now = std::atol(today);
    if (f >= now)
        return "历史交易查询开始日期必须早于今天";
    if (t >= now)
        return "历史交易查询结束日期必须早于今天";
    if (f > t)
        return "开始日期不能大于结束日期";
    return CString();
}
} // namespace wealth
