/*
 * Simulates the bank side of gold-account business. Install routes transfers (E013), today's and
 * historical flow queries (E009, E014), branch lists (9010), password changes (2022) and customer
 * queries (1020) to the matching methods, with 1020 wrapping whatever handler was installed before
 * it. Reset loads flow rows, the settlement balance and password digests from the demo data.
 * Transfers then move the settlement balance (kept locally, or in the ManageState when one is set)
 * and a per-customer margin delta that the 1020 answer adds to the reported balances. Every
 * request is first recorded and checked against scripted refusals and failures.
 */
#include "frontsim/GoldAccountAnswers.h"

#include "frontsim/Amounts.h"
#include "frontsim/FixedFields.h"
#include "frontsim/ManageAnswers.h"

#include "HashtableMsg.h"

#include <cstdio>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace frontsim {

namespace {

// Width of the bank header: BankBody copies at most this many leading bytes of the request body
// into the answer.
constexpr std::size_t kHead = 200;
// Fixed width of one flow row built by Row; E009 and E014 answers append these rows back to back
// after the header.
constexpr std::size_t kRowSize = 261;
const char* const kSuccess = "00000000";
const char* const kBankSuccess = "000000";

// Splits on every '|' and keeps empty pieces, so "a||b" gives {"a", "", "b"} and an empty text
// gives one empty piece; the result is never empty.
std::vector<std::string> SplitBar(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        out.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            return out;
        start = bar + 1;
    }
}

// The body is at least kHead wide and starts with the request's own header, so echoed fields
// survive; Put writes the code at offset 6 (width 6) and the message at offset 12 (width 100).
// Larger sizes leave blank room for fields written later.
std::string BankBody(const ShortRequest& rq, std::size_t size, const std::string& code, const std::string& msg)
{
    std::string body(std::max(size, kHead), ' ');
    const std::string request = rq.packet.GetBody();
    body.replace(0, std::min(kHead, request.size()), request, 0, std::min(kHead, request.size()));
    Put(body, 6, 6, code);
    Put(body, 12, 100, msg);
    return body;
}

// Sets the return code as well as the body, so callers answer with a single call.
void BankAnswer(const ShortRequest& rq, ShortAnswer& a, const std::string& code, const std::string& msg,
                std::size_t size = kHead)
{
    a.SetBody(BankBody(rq, size, code, msg));
    a.SetReturnCode(code);
}

std::string Param(const ShortRequest& rq, const char* key)
{
    std::string v;
    rq.packet.GetParameterVal(key, v);
    return v;
}

std::string Money(long long hundredths)
{
    return ScaledText(hundredths, 2);
}

// Rounds to the nearest hundredth, so "12.34" gives 1234; text atof cannot read gives 0.
long long ParseHundredths(const std::string& text)
{
    return std::llround(std::atof(text.c_str()) * 100.0);
}

// Parameters copied into the recorded request text for non-bank keys; 9010 and any other non-E key
// use the last list.
const char* const kRecorded2022[] = {"oper_flag", "acct_no", "acct_type", "old_exch_pwd",
                                     "exch_pwd", "old_fund_pwd", "fund_pwd"};
const char* const kRecorded1020[] = {"oper_flag",   "acct_no",   "qry_cust_info", "qry_fund",     "qry_storage",
                                     "qry_forward", "qry_defer", "qry_surplus",   "is_check_stat"};
const char* const kRecorded9010[] = {"oper_flag", "branch_id", "is_contain_self", "bank_no"};

// The account of the gold sign-up of the customer with that user id, or "".
std::string GoldSignUpAccount(const DemoData& d, const std::string& userId)
{
    if (userId.empty())
        return std::string();
    for (const std::string& s : d.SectionsWithPrefix("customer.")) {
        // Skips sections of other users and nested sections such as "customer.x.signup.y", so only
        // top-level customer sections are searched.
        if (d.Get(s, "user_id") != userId || s.find('.', std::string("customer.").size()) != std::string::npos)
            continue;
        for (const std::string& signUp : d.SectionsWithPrefix(s + ".signup."))
            if (d.Get(signUp, "business") == "1101")
                return d.Get(signUp, "account");
    }
    return std::string();
}

} // namespace

// Reset runs here so the flow rows, balance and digests are loaded before the handlers are
// installed.
GoldAccountAnswers::GoldAccountAnswers(std::shared_ptr<const DemoData> data)
    : m_data(std::move(data)), m_clock(&PaceClock::Real())
{
    Reset();
}

void GoldAccountAnswers::SetManage(std::shared_ptr<ManageState> manage)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_manage = std::move(manage);
}

void GoldAccountAnswers::SetClock(PaceClock& clock)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_clock = &clock;
}

// Accepts the demo data's own gold account, or, when both a ManageState and a customer source are
// set, the account of that customer's 1101 sign-up in the current managed data.
bool GoldAccountAnswers::IsSettlementAccount(const std::string& account) const
{
    if (account.empty())
        return false;
    if (m_data && account == m_data->Get("gold.account", "account"))
        return true;
    if (!m_manage || !m_customer)
        return false;
    const std::shared_ptr<const DemoData> d = m_manage->Current();
    return d && GoldSignUpAccount(*d, m_customer().id) == account;
}

// Without a ManageState there is one local balance shared by every account; with one, the
// account's RMB balance of kind "C", and 0 when none is held.
long long GoldAccountAnswers::Settlement(const std::string& account) const
{
    if (!m_manage)
        return m_settle;
    return m_manage->Balance(account, "RMB", "C").value_or(0);
}

// Mirrors Settlement: moves either the local balance or the managed one, so both always read back
// what was moved.
void GoldAccountAnswers::MoveSettlement(const std::string& account, long long by)
{
    if (!m_manage) {
        m_settle += by;
        return;
    }
    m_manage->MoveBalance(account, "RMB", "C", by);
}

// Clears scripted refusals, recorded requests, margin deltas and the serial counter too, so a
// reset returns every answer to the demo data's starting state.
void GoldAccountAnswers::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_today.clear();
    m_history.clear();
    m_refusals.clear();
    m_failing.clear();
    m_requests.clear();
    m_deltas.clear();
    m_serial = 0;
    if (!m_data)
        return;
    // Today rows need six bar fields (a date that is dropped, amount, serial, direction text,
    // in/out text, state); history rows need seven, with the direction code after the date.
    // Shorter entries are skipped and extra fields ignored.
    auto rows = [this](const char* section, bool history) {
        std::vector<FlowRow> out;
        for (const std::string& k : m_data->Keys(section)) {
            const std::vector<std::string> p = SplitBar(m_data->Get(section, k));
            const std::size_t need = history ? 7 : 6;
            if (p.size() < need)
                continue;
            std::size_t i = 0;
            FlowRow r;
            r.account = m_data->Get("gold.account", "account");
            r.date = p[i++];
            if (!history)
                r.date.clear();   // today's, whatever day that is
            if (history)
                r.direction = p[i++];
            r.amount = p[i++];
            r.serial = p[i++];
            r.dirText = p[i++];
            r.inOut = p[i++];
            r.state = p[i++];
            // Today rows carry no direction code: "出金" maps to "2" and anything else to "1",
            // matching the codes that Transfer writes.
            if (!history)
                r.direction = r.inOut == "出金" ? "2" : "1";
            out.push_back(r);
        }
        return out;
    };
    m_today = rows("gold.account.today", false);
    m_history = rows("gold.account.history", true);
    // Whole units of the stored text as read by atoll; Transfer compares it directly against the
    // request amount.
    m_settle = std::atoll(m_data->Get("gold.account", "settle_balance").c_str());
    m_loginDigest = Md5Hex(m_data->Get("gold.account", "login_password"));
    m_fundDigest = Md5Hex(m_data->Get("gold.account", "fund_password"));
}

// Must run after the trading side's 1020 handler is installed: that handler is captured as
// `before` and called first, and without it Customer answers from the demo data alone.
void GoldAccountAnswers::Install(HandlerTable& handlers)
{
    handlers.SetBusiness("E013", [this](const ShortRequest& rq, ShortAnswer& a) { Transfer(rq, a); });
    handlers.SetBusiness("E009", [this](const ShortRequest& rq, ShortAnswer& a) { Today(rq, a); });
    handlers.SetBusiness("E014", [this](const ShortRequest& rq, ShortAnswer& a) { History(rq, a); });
    handlers.SetBusiness("9010", [this](const ShortRequest& rq, ShortAnswer& a) {
        if (!Scripted("9010", rq, a))
            Branches(a);
    });
    handlers.SetBusiness("2022", [this](const ShortRequest& rq, ShortAnswer& a) { Password(rq, a); });
    HandlerTable::Handler before = handlers.HasBusiness("1020") ? handlers.Find("1020") : HandlerTable::Handler();
    handlers.SetBusiness("1020", [this, before](const ShortRequest& rq, ShortAnswer& a) { Customer(before, rq, a); });
}

void GoldAccountAnswers::SetCustomer(CustomerSource source)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_customer = std::move(source);
}

void GoldAccountAnswers::Refuse(const std::string& key, const std::string& code, const std::string& msg)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refusals[key] = {code, msg};
}

void GoldAccountAnswers::Fail(const std::string& key)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_failing.insert(key);
}

std::vector<std::string> GoldAccountAnswers::Requests(const std::string& key) const
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = m_requests.find(key);
    return it == m_requests.end() ? std::vector<std::string>() : it->second;
}

long long GoldAccountAnswers::MarginDelta() const
{
    std::lock_guard<std::mutex> g(m_lock);
    const auto it = m_deltas.find(CustomerId());
    return it == m_deltas.end() ? 0 : it->second;
}

std::string GoldAccountAnswers::CustomerId() const
{
    return m_customer ? m_customer().id : std::string();
}

int GoldAccountAnswers::TodayRows() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return static_cast<int>(m_today.size());
}

// Bank (E) keys record the raw request body; other keys record one "name=value" line per listed
// parameter, in list order.
void GoldAccountAnswers::Record(const std::string& key, const ShortRequest& rq)
{
    std::string text;
    if (key[0] == 'E') {
        text = rq.packet.GetBody();
    } else {
        auto add = [&](const auto& keys) {
            for (const char* k : keys)
                text += std::string(k) + "=" + Param(rq, k) + "\n";
        };
        if (key == "2022")
            add(kRecorded2022);
        else if (key == "1020")
            add(kRecorded1020);
        else
            add(kRecorded9010);
    }
    std::lock_guard<std::mutex> g(m_lock);
    m_requests[key].push_back(text);
}

// Records the request; a failing key closes the connection, a refused one
// answers with its code.  True when the answer is made.
bool GoldAccountAnswers::Scripted(const std::string& key, const ShortRequest& rq, ShortAnswer& a)
{
    Record(key, rq);
    std::pair<std::string, std::string> refusal;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // A failing key wins over a refusal for the same key; the connection is closed and no body
        // is built.
        if (m_failing.count(key)) {
            a.fault.kind = EFault::Close;
            return true;
        }
        auto it = m_refusals.find(key);
        if (it == m_refusals.end())
            return false;
        refusal = it->second;
    }
    // Bank keys answer with a fixed-layout body; the other keys answer with parameters, as their
    // normal answers do.
    if (key[0] == 'E') {
        BankAnswer(rq, a, refusal.first, refusal.second);
    } else {
        a.SetReturnCode(refusal.first);
        a.packet.AddParameter("oper_flag", 1);
        a.packet.AddParameter("rsp_msg", refusal.second);
    }
    return true;
}

std::string GoldAccountAnswers::Row(const FlowRow& r) const
{
    std::string row(kRowSize, ' ');
    Put(row, 0, 32, r.account);
    // Demo rows for today carry no date, so they print the clock's current day whenever they are
    // queried.
    Put(row, 92, 8, r.date.empty() ? m_clock->Today() : r.date);
    Put(row, 100, 15, r.amount);
    Put(row, 115, 16, r.serial);
    Put(row, 131, 20, r.dirText);
    Put(row, 151, 10, r.inOut);
    Put(row, 181, 20, r.state);
    return row;
}

long long GoldAccountAnswers::Hundredths(const std::string& key) const
{
    return m_data ? ParseHundredths(m_data->Get("gold.trade.customer", key)) : 0;
}

// Reads account (offset 200, width 32), amount (232, 15) and direction (247, 1) from the request
// body; direction "1" moves money from the settlement account to margin, "2" moves it back. Bank
// error answers and the success answer are all 216 wide.
void GoldAccountAnswers::Transfer(const ShortRequest& rq, ShortAnswer& a)
{
    if (Scripted("E013", rq, a))
        return;
    const std::string body = rq.packet.GetBody();
    const std::string account = Field(body, 200, 32);
    const std::string amountText = Field(body, 232, 15);
    const std::string direction = Field(body, 247, 1);
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_data || !IsSettlementAccount(account))
        return BankAnswer(rq, a, "HJ0001", "账号不存在", 216);
    // Only plain digits are accepted, so "-5" or "1.5" yields 0 and fails the amount check below.
    const bool digits = !amountText.empty() && amountText.find_first_not_of("0123456789") == std::string::npos &&
                        amountText.size() <= 15;
    const long long amount = digits ? std::atoll(amountText.c_str()) : 0;
    if (amount <= 0 || (direction != "1" && direction != "2"))
        return BankAnswer(rq, a, "HJ0002", "金额错误", 216);
    const bool in = direction == "1";
    // Keyed by the current customer id, which is empty when no customer source is set; operator[]
    // creates a zero entry on first use.
    long long& delta = m_deltas[CustomerId()];
    const long long margin = Hundredths("f_can_get_bal") + delta;
    // Deposits are limited by the settlement balance, withdrawals by the demo's f_can_get_bal plus
    // earlier transfers: with "1000.50" (100050) and delta 0, withdrawing 100100 is refused with
    // HJ0003.
    if ((in && amount > Settlement(account)) || (!in && amount > margin))
        return BankAnswer(rq, a, "HJ0003", "可用余额不足", 216);
    // Settlement and margin move in opposite directions by the same amount, so their sum stays
    // constant across transfers.
    MoveSettlement(account, in ? -amount : amount);
    delta += in ? amount : -amount;
    const std::string today = m_clock->Today();
    char serial[20];
    // The serial is "B", characters 4 to 7 of today's text and a four-digit counter that wraps:
    // the 10000th transfer prints "0000".
    std::snprintf(serial, sizeof serial, "B%s%04d", today.substr(4, 4).c_str(), ++m_serial % 10000);
    // The row is dated today, so an E009 query for this account lists it straight away.
    m_today.push_back({account, today, std::to_string(amount), serial, in ? "银行转保证金" : "保证金转银行",
                       in ? "入金" : "出金", "成功", direction});
    BankAnswer(rq, a, kBankSuccess, "转账成功", 216);
}

void GoldAccountAnswers::Today(const ShortRequest& rq, ShortAnswer& a)
{
    if (Scripted("E009", rq, a))
        return;
    const std::string account = Field(rq.packet.GetBody(), 200, 32);
    const std::string direction = Field(rq.packet.GetBody(), 232, 1);
    std::lock_guard<std::mutex> g(m_lock);
    const std::string today = m_clock->Today();
    std::string out = BankBody(rq, 204, kBankSuccess, "查询成功");
    std::string rows;
    int n = 0;
    // An empty direction matches both directions; rows must belong to the requested account, and
    // dated rows only count on their own day.
    for (const FlowRow& r : m_today) {
        if ((!direction.empty() && r.direction != direction) || r.account != account ||
            (!r.date.empty() && r.date != today))
            continue;
        rows += Row(r);
        ++n;
    }
    char count[16];
    // The count field holds four digits, so it stops at 9999 even though every matching row is
    // appended.
    std::snprintf(count, sizeof count, "%04d", std::min(n, 9999));
    Put(out, 200, 4, count);
    out += rows;
    a.SetBody(out);
    a.SetReturnCode(kBankSuccess);
}

// Reads start date (232, 8), end date (240, 8) and direction (248, 1); the range is inclusive and
// compared as text, which orders correctly for same-width digit dates.
void GoldAccountAnswers::History(const ShortRequest& rq, ShortAnswer& a)
{
    if (Scripted("E014", rq, a))
        return;
    const std::string body = rq.packet.GetBody();
    const std::string start = Field(body, 232, 8);
    const std::string end = Field(body, 240, 8);
    const std::string direction = Field(body, 248, 1);
    std::lock_guard<std::mutex> g(m_lock);
    std::string rows;
    int n = 0;
    for (const FlowRow& r : m_history) {
        if (r.date < start || r.date > end || (!direction.empty() && r.direction != direction))
            continue;
        rows += Row(r);
        ++n;
    }
    std::string out = BankBody(rq, 212, kBankSuccess, "查询成功");
    char count[16];
    std::snprintf(count, sizeof count, "%04d", n);
    // Every answer reports page 1 of 1 with all matching rows; there is no paging.
    Put(out, 200, 4, "0001");
    Put(out, 204, 4, "0001");
    Put(out, 208, 4, count);
    a.SetBody(out + rows);
    a.SetReturnCode(kBankSuccess);
}

// Branches come from "id|name" entries; entries with fewer than two fields are skipped, and
// without demo data the table is sent empty.
void GoldAccountAnswers::Branches(ShortAnswer& a)
{
    HashtableMsg table;
    if (m_data) {
        for (const std::string& k : m_data->Keys("gold.account.branches")) {
            const std::vector<std::string> p = SplitBar(m_data->Get("gold.account.branches", k));
            if (p.size() < 2)
                continue;
            const int r = table.AddRow();
            table.SetString(r, "branch_id", p[0]);
            table.SetString(r, "branch_name", p[1]);
        }
    }
    a.SetReturnCode(kSuccess);
    a.packet.AddParameter("oper_flag", 1);
    a.packet.AddParameter("htm_branch_info", table);
}

void GoldAccountAnswers::Password(const ShortRequest& rq, ShortAnswer& a)
{
    if (Scripted("2022", rq, a))
        return;
    // A non-empty old login password selects the login digest; otherwise the request is treated as
    // a fund password change.
    const bool login = !Param(rq, "old_exch_pwd").empty();
    const std::string oldDigest = Param(rq, login ? "old_exch_pwd" : "old_fund_pwd");
    const std::string newDigest = Param(rq, login ? "exch_pwd" : "fund_pwd");
    std::lock_guard<std::mutex> g(m_lock);
    std::string& kept = login ? m_loginDigest : m_fundDigest;
    a.packet.AddParameter("oper_flag", 1);
    // A wrong old digest and a new value that is not 32 characters long both give the same "原密码错误"
    // answer, and the kept digest is left unchanged.
    if (oldDigest != kept || newDigest.size() != 32) {
        a.SetReturnCode("HJ002022");
        a.packet.AddParameter("rsp_msg", "原密码错误");
        return;
    }
    kept = newDigest;
    a.SetReturnCode(kSuccess);
    a.packet.AddParameter("rsp_msg", "修改成功");
}

void GoldAccountAnswers::Customer(const HandlerTable::Handler& before, const ShortRequest& rq, ShortAnswer& a)
{
    if (Scripted("1020", rq, a))
        return;
    // With a trading-side handler, its answer is kept and only extended; faults and refusals from
    // it are passed on untouched.
    if (before) {
        before(rq, a);
        if (a.fault.kind != EFault::None)
            return;
        std::string code;
        if (a.packet.GetParameterVal("c_acct_no", code) != 0)
            return;   // refused by the trading side
    } else {
        // Without one, every key of gold.trade.customer is echoed as a parameter under its own
        // name.
        a.SetReturnCode(kSuccess);
        a.packet.AddParameter("oper_flag", 1);
        if (m_data)
            for (const std::string& k : m_data->Keys("gold.trade.customer"))
                a.packet.AddParameter(k, m_data->Get("gold.trade.customer", k));
    }
    if (!m_data)
        return;
    // Adds c_account_no, c_acct_stat and c_branch_id from the demo's gold account; the customer's
    // own bank account can replace c_account_no just below.
    for (const char* k : {"account_no", "acct_stat", "branch_id"})
        a.packet.AddParameter(std::string("c_") + k, m_data->Get("gold.account", k));
    // The source is copied under the lock and called after unlocking it, so the lock is not held
    // while the customer source runs.
    std::unique_lock<std::mutex> g(m_lock);
    const CustomerSource source = m_customer;
    g.unlock();
    const CustomerNames who = source ? source() : CustomerNames();
    if (!who.name.empty())
        a.packet.AddParameter("c_cust_abbr", who.name);
    if (!who.bankAccount.empty())
        a.packet.AddParameter("c_account_no", who.bankAccount);
    g.lock();
    // The trading side's answer may already have moved the available funds:
    // the customer's transfers move what it says.
    const auto moved = m_deltas.find(who.id);
    const long long delta = moved == m_deltas.end() ? 0 : moved->second;
    // Each balance is shifted by the customer's transfers: "500.00" with a delta of 2000 becomes
    // 52000 hundredths, formatted by ScaledText with scale 2.
    for (const char* k : {"f_curr_bal", "f_can_use_bal", "f_can_get_bal"}) {
        std::string v;
        a.packet.GetParameterVal(k, v);
        a.packet.AddParameter(k, Money(ParseHundredths(v) + delta));
    }
}

} // namespace frontsim
