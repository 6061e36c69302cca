// FundChecks - the input checks of the fund order pages, without windows.
// Each check gives the first refusal in the pages' order (its message and
// the control that takes the focus, 0 for none) or nothing when the input
// may go on.  Amounts are compared in integer hundredths (FundMoney.h).
//
// CheckPurchase(amount, balance)
//   "买入金额不能为空" (empty), "买入金额格式错误" (not an amount of at most
//   two decimals), "买入金额不能为0！" (any zero value), "买入金额不能大于账户
//   当前余额" (more than the balance; an empty balance counts 0).  Focus on
//   the amount edit 1187.
// CheckRedemption(shares, available)
//   "赎回份额不能为空", "赎回份额不能为0！" (any zero value), "赎回份额格式错误"
//   (not a number of at most two decimals), "赎回份额不能大于当前可用份额".
// RemainderBelowMinimum(available, shares, minHolding)
//   the remainder after the redemption is below the minimum holding (an
//   empty minimum counts 0), so the page offers a full redemption.
// CheckHistoryDates(begin, end, today)
//   "历史交易查询结束时间必须晚于起始时间" (end before begin), then
//   "历史交易查询起始时间必须早于今天" (begin not before today).
// CheckPlan(form, today, now)
//   the plan form's checks 1-8 (the risk match, check 9, is the page's):
//   first debit day 1-28; the 15:00 rule (now above 150000: the first date
//   as a number above today's number + 1, else above today's number, so the
//   first of next month passes after 15:00 on the last day of a month);
//   first amount (empty, "0", any zero or a malformed amount: "首次扣款金额
//   不能为空或0！"); subsequent amount (empty or "0": "后续扣款不能为空或0！";
//   malformed: "后续扣款金额格式错误"); by the method: increment above 0,
//   fixed at least the plan minimum (no minimum known: refused); period
//   value for modes 1 and 2; end date after the first date and after today;
//   by plan flag and termination the number of debits, the cumulative amount
//   or the balance to keep.
// DecideRisk(flag, customerType)
//   what the risk match does with the answer's match flag: "0" ask
//   (Question; OK makes the flag "1"), "2" refuse individuals ("01") with
//   NoAssessment, else go on with "1"; any other flag goes on unchanged.
//
// Threading: plain functions; any thread.
#pragma once

#include "CString.h"

#include <optional>

namespace FundChecks {

struct Refusal {
    CString message;
    int focusId = 0;
};

std::optional<Refusal> CheckPurchase(const CString& amount, const CString& balance);
std::optional<Refusal> CheckRedemption(const CString& shares, const CString& available);
bool RemainderBelowMinimum(const CString& available, const CString& shares, const CString& minHolding);
std::optional<Refusal> CheckHistoryDates(const CString& begin, const CString& end, const CString& today);

struct PlanForm {
    CString firstDate;        // yyyymmdd
    CString endDate;          // yyyymmdd
    CString firstAmount;
    CString nextAmount;
    int methodPos = 0;        // -1 none, 0 increment, 1 fixed
    int periodModePos = 0;
    CString periodValue;
    int termPos = 0;          // 0 end date, 1 debits, 2 cumulative amount
    CString debitCount;
    CString cumulativeAmount;
    CString keepBalance;
    int planFlagPos = 0;
    bool haveMinimum = false; // the plan minimum of the chosen fund is known
    long long minimum = 0;    // hundredths
};

std::optional<Refusal> CheckPlan(const PlanForm& form, const CString& today, const CString& now);

enum class RiskStep { GoOn, Question, NoAssessment };
struct RiskDecision {
    RiskStep step = RiskStep::GoOn;
    CString flag;
};
RiskDecision DecideRisk(const CString& flag, const CString& customerType);

} // namespace FundChecks
