// FundAnswers: the front end's fund business (command keys A003-A013, A015)
// and the settlement balances of fund accounts (D002), from the demo data
// set, with the state the client changes.
//
// Data set sections (DemoData.h; amounts in hundredths, net values in
// ten-thousandths):
//   [fund.product.NNN]        code, name, company, type, state, risk, nav,
//                             total_nav, charge, plan (1: open for plans),
//                             plan_min, min_first, min_add, min_first_org,
//                             min_add_org, issue_first, issue_add,
//                             issue_first_org, issue_add_org, redeem_min,
//                             redeem_max, min_holding
//   [fund.account.NNN]        account (the fund sign-up account), customer
//                             (its [customer.NNN] section), cash, remit
//   [fund.account.NNN.holding.M]  code, available, frozen, dividend
//   [fund.account.NNN.order.M]    serial, code, amount, shares, state, kind
//   [fund.account.NNN.plan.M]     agreement, code, method, first, next,
//                             first_date, term_kind, term_value, flag_pos,
//                             marker, state, debits, failures, cumulative,
//                             consecutive
//   [fund.account.NNN.history]    count, first_date (yyyymmdd), step_days:
//                             that many past orders, one every step_days
//                             days, over the account's holdings' funds
//
// Answers: lists page by the request (A009/A011/A013 start index and row
// count, A010/A012 page number, ten rows a page); a page past the end
// answers "YY0053" without rows.  Refusals: an unknown account "YY2000",
// an unknown fund "YY2001", a balance too low "YY2002", more shares than
// available "YY2003", an unknown order or plan "YY2004".  A003 lowers the
// cash balance and adds an order, a history entry and the holding; A005
// removes the order and returns the money (or the shares); A004 lowers the
// available shares; A006 adds ("0") or changes ("1") a plan; A007 sets a
// plan's state ("2" 暂停, "3" 正常, "4" 撤消); A008 sets a holding's dividend
// method.  A015 answers the customer's and the fund's levels and the match
// flag: "2" without a customer level, "0" below the fund's, else "1".
// D002 answers the cash ("C") and remittance ("R") balances of a fund
// account; other accounts go to the D002 handler registered before.
//
// Knobs (FundState): Refuse(key, code, message) refuses every later request
// of the key until ClearKnobs; Overcount(key, n) announces n rows more than
// a paged answer sends; CutAnswer(key, bytes) cuts the answer body; Reset()
// reloads the data set's state and clears the knobs.
//
// Threading: every handler and knob takes the state's lock; any thread.
#pragma once

#include "frontsim/DemoData.h"
#include "frontsim/HandlerTable.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace frontsim {

class FundState {
public:
    explicit FundState(std::shared_ptr<const DemoData> data);

    void Reset();
    void ClearKnobs();
    void Refuse(const std::string& key, const std::string& code, const std::string& message);
    void Overcount(const std::string& key, int extra);
    void CutAnswer(const std::string& key, std::size_t bytes);

    // The cash balance (hundredths) of a fund account; -1 when unknown.
    long long Cash(const std::string& account) const;

    void Answer(const std::string& key, const struct ShortRequest& rq, struct ShortAnswer& a);
    // True when the account is one of the data set's fund accounts.
    bool HasAccount(const std::string& account) const;

    struct Impl;

private:
    std::shared_ptr<const DemoData> m_data;
    mutable std::mutex m_lock;
    std::shared_ptr<Impl> m_impl;
};

std::shared_ptr<FundState> RegisterFundAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data);

} // namespace frontsim
