// GoldAccountAnswers: the gold margin account of the front end -- the
// bank-side margin transfer "E013" (911003), today's deposits and
// withdrawals "E009" (911009) and their history "E014" (911010), the branch
// table "9010", the password change "2022", and the margin balances of the
// customer answer "1020".
//
// Data (demo.ini):
//   [gold.account]          account (the gold settlement account),
//                           acct_stat, branch_id, account_no (the bank
//                           account the customer answer shows),
//                           settle_balance (hundredths: what "存入" may
//                           take), login_password, fund_password (clear,
//                           compared by their MD5 digests)
//   [gold.account.today]    the day's rows: date|amount (hundredths)|
//                           serial|direction text|in/out state|state
//   [gold.account.history]  date|direction ("1" in, "2" out)|amount|serial|
//                           direction text|in/out state|state
//   [gold.account.branches] branch_id|branch_name
//   the margin balances come from [gold.trade.customer] (f_curr_bal,
//   f_can_use_bal, f_can_get_bal), like the trading side's answer.
//
// Each customer (the customer source's id; the source names the customer
// who sent the request) has a margin of its own: a transfer moves that
// customer's margin balances and no other's.
//
// Transfers: an account other than a settlement account is refused
// ("HJ0001", "账号不存在"); the settlement accounts are the data set's and,
// with SetManage, the account of the gold sign-up ("1101") of the customer
// who logged in (the customer source's id is the user id).  An amount of 0
// or not a number is refused ("HJ0002", "金额错误"); "存入" above the
// settlement balance or "取出" above the margin's cash available ("HJ0003",
// "可用余额不足").  An accepted transfer answers "000000", moves the amount
// between the two balances and adds a row to today's flow under a bank
// serial of its own ("B", the month and day, a four-digit number of the
// day's transfers: nine characters, as much as the flow grid's column
// shows), so the next "1020" and "E009" show it.
//
// The settlement balance: with SetManage, the balance that the settlement
// balance query "D002" answers (the cash "C" record in RMB of the account's
// "[manage.balance.N]" without a firm; ManageMoreAnswers.h), so a transfer
// moves what the margin page shows as 结算账户余额; without it, settle_balance
// of [gold.account] for the data set's account.
//
// Dates come from the clock (SetClock; the real one by default): a transfer
// is dated today, and the data set's rows of [gold.account.today] are today's
// whatever their written date.
//
// "E009" lists today's rows of the account asked (at 200) and the request's
// direction (at 232: "1" in, "2" out, blank both; a data row's direction
// follows its in/out state).
// "1020": the handler installed before (the trading side) answers first and
// the account's keys (c_account_no, c_acct_stat, c_branch_id) and the
// balances moved by the transfers are written over its answer; without one,
// the answer is built here from [gold.trade.customer].
// "2022": the old password's digest must match the kept one of its kind
// (exch for the login password, fund for the fund password), else
// ("HJ2022", "原密码错误"); accepted, the new digest is kept.
//
// Knobs: Refuse(key, code, msg) answers that key with that code (bank
// codes for the "E" keys); Fail(key) closes the connection instead of
// answering; Reset returns to the data as loaded.  Requests(key) gives the
// bodies (bank keys) or parameter texts ("k=v" joined by "\n") received.
//
// Threading: every operation is safe on any thread.
#pragma once

#include "frontsim/CustomerNames.h"
#include "frontsim/DemoData.h"
#include "frontsim/HandlerTable.h"
#include "frontsim/ManageMoreAnswers.h"
#include "frontsim/Pacer.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace frontsim {

class GoldAccountAnswers {
public:
    explicit GoldAccountAnswers(std::shared_ptr<const DemoData> data);

    void Install(HandlerTable& handlers);
    // "1020" names this customer (c_cust_abbr) and shows its bank account
    // (c_account_no); the data set's values when it gives nothing.
    void SetCustomer(CustomerSource source);
    void SetManage(std::shared_ptr<ManageState> manage);
    void SetClock(PaceClock& clock);
    void Reset();

    void Refuse(const std::string& key, const std::string& code, const std::string& msg);
    void Fail(const std::string& key);

    std::vector<std::string> Requests(const std::string& key) const;
    // Margin balance moved so far by the customer the source names now (the
    // last login outside a request), in hundredths (deposits positive).
    long long MarginDelta() const;
    int TodayRows() const;

private:
    struct FlowRow {
        std::string account, date, amount, serial, dirText, inOut, state;
        std::string direction;   // "1" in, "2" out
    };

    bool Scripted(const std::string& key, const ShortRequest& rq, ShortAnswer& a);
    void Record(const std::string& key, const ShortRequest& rq);
    void Transfer(const ShortRequest& rq, ShortAnswer& a);
    void Today(const ShortRequest& rq, ShortAnswer& a);
    void History(const ShortRequest& rq, ShortAnswer& a);
    void Branches(ShortAnswer& a);
    void Password(const ShortRequest& rq, ShortAnswer& a);
    void Customer(const HandlerTable::Handler& before, const ShortRequest& rq, ShortAnswer& a);
    std::string Row(const FlowRow& r) const;
    long long Hundredths(const std::string& key) const;
    bool IsSettlementAccount(const std::string& account) const;
    std::string CustomerId() const;
    long long Settlement(const std::string& account) const;
    void MoveSettlement(const std::string& account, long long by);

    std::shared_ptr<const DemoData> m_data;
    mutable std::mutex m_lock;
    std::vector<FlowRow> m_today;
    std::vector<FlowRow> m_history;
    long long m_settle = 0;   // the data set's account, without a management state
    std::map<std::string, long long> m_deltas;   // user id of the customer -> margin moved
    int m_serial = 0;
    std::shared_ptr<ManageState> m_manage;
    PaceClock* m_clock;
    std::string m_loginDigest;
    std::string m_fundDigest;
    std::map<std::string, std::pair<std::string, std::string>> m_refusals;
    std::set<std::string> m_failing;
    CustomerSource m_customer;
    std::map<std::string, std::vector<std::string>> m_requests;
};

} // namespace frontsim
