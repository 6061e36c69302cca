// WealthChecks - the form checks of the wealth-management order pages, in
// the order each page runs them; the first failing check gives its message
// and whether the focus goes to the amount edit.  An empty message means
// every check passed.
//
// CheckPurchase (new purchase):
//   no chosen product            请选择一个要买入的产品
//   amount empty                 买入金额不能为空 (focus)
//   amount "0"                   买入金额不能为0！ (focus)
//   more than two decimals       买入金额最多只能有两位小数 (focus)
//   above the balance of the     买入金额不能大于账户当前余额 (focus); the
//   chosen side                  side is "C" cash, "R" remittance, any other
//                                code a balance of 0
//   below the lower limit        买入金额不能小于认购下限
//   above the upper limit        买入金额不能大于认购上限 (an upper limit of 0
//                                means no limit)
//   not a multiple of the step   买入金额不是递增金额的整数倍 (a step of 0 or
//                                empty means no multiple rule)
// CheckAdditional (additional purchase): no holding 请选择一个要追加买入的产品;
//   empty 买入金额不能为空; "0" 买入金额不能为0; decimals as above; above the
//   balance 买入金额不能大于银行账户当前余额; step 买入金额必须为递增金额的整数倍.
// CheckRedeem (redemption, after the repeat guard): no holding
//   请选择一个要赎回的产品; empty 赎回金额不能为空; "0" 赎回金额不能为0！;
//   decimals 赎回金额最多只能有两位小数; above the current balance
//   赎回金额不能大于当前余额; unit 赎回金额必须为单位金额的整数倍.
// Amounts, balances and limits are compared in whole units (WholeUnits).
//
// Threading: plain functions; any thread.
#pragma once

#include "CString.h"

namespace wealth {

struct CheckResult {
    CString message;
    bool focusAmount = false;
    bool Passed() const { return message.IsEmpty(); }
};

struct PurchaseForm {
    bool chosen = false;
    CString amount;
    CString cashRemitCode;     // "C" or "R"
    CString cashBalance;       // two-decimal texts
    CString remitBalance;
    CString lowerLimit;        // two-decimal whole units
    CString upperLimit;
    CString increment;
};

struct AdditionalForm {
    bool chosen = false;
    CString amount;
    CString balance;
    CString increment;
};

struct RedeemForm {
    bool chosen = false;
    CString amount;
    CString balance;
    CString unit;
};

CheckResult CheckPurchase(const PurchaseForm& form);
CheckResult CheckAdditional(const AdditionalForm& form);
CheckResult CheckRedeem(const RedeemForm& form);
// True when the product's risk level is above the customer's (as numbers).
bool RiskAboveCustomer(const CString& productLevel, const CString& customerLevel);

} // namespace wealth

namespace wealth {
// The history query's date range (yyyymmdd texts compared as numbers), in
// order: first date not before today 历史交易查询开始日期必须早于今天; last
// date not before today 历史交易查询结束日期必须早于今天; first after last
// 开始日期不能大于结束日期.  Empty when the range may be sent.
CString CheckHistoryRange(const CString& from, const CString& to, const CString& today);
} // namespace wealth
