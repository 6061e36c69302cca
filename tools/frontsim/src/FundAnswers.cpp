/*
 * Simulates a fund account service for the short route. FundState builds products and accounts
 * from the fund.* sections of the demo data. It answers each registered request key by reading
 * fixed-width fields of the request body and writing fixed-width fields after a 200-byte head
 * copied from the request. Purchases, redemptions, cancellations, plans and dividend choices
 * change the accounts in memory until Reset rebuilds them from the data. Per-key refusals,
 * overcounts and cuts let a test force an error code, a wrong record count or a truncated body.
 * One mutex guards the Impl, which Reset swaps whole.
 */
#include "frontsim/FundAnswers.h"
#include "frontsim/FixedFields.h"
#include "frontsim/DemoDays.h"

#include "frontsim/ShortExchange.h"

#include "GbkText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace frontsim {

namespace {

// The answer head is the first 200 bytes; business fields start after it.
constexpr std::size_t kHead = 200;
// Rows per page for the queries that page by page number (A010 and A012).
constexpr int kPage = 10;

void PutNum(std::string& buf, std::size_t offset, std::size_t width, long long v)
{
    Put(buf, offset, width, std::to_string(v));
}

long long Num(const std::string& s)
{
    // atoll gives 0 for empty or non-numeric text, so a missing data value counts as zero.
    return std::atoll(s.c_str());
}

// A product of the catalogue: its section of the data set, read where it
// lies (the catalogue never changes while the front end runs).
struct Product {
    const DemoData* data = nullptr;
    std::string section;
    // The pointer borrows the DemoData held by FundState's m_data, which lives as long as the
    // FundState that owns the Impl.
    std::string Get(const std::string& k) const { return data->Get(section, k); }
};

struct Holding {
    std::string code;
    long long available = 0;
    long long frozen = 0;
    std::string dividend = "1";
};

struct Order {
    std::string serial, code, state = "已受理", kind;
    long long amount = 0, shares = 0;
    // A purchase carries an amount and a redemption carries shares; this flag decides which one a
    // cancellation gives back.
    bool purchase = true;
};

struct Plan {
    std::string agreement, code, method = "1", firstDate, termKind = "0", termValue, flagPos = "0", marker = "1";
    std::string state = "正常";
    long long first = 0, next = 0, cumulative = 0;
    int debits = 0, failures = 0, consecutive = 0;
};

struct History {
    std::string serial, code, state, date, name;
    long long shares = 0, amount = 0;
};

struct Account {
    std::string account, customer;
    long long cash = 0, remit = 0;
    std::vector<Holding> holdings;
    std::vector<Order> orders;
    std::vector<Plan> plans;
    std::vector<History> history;
};

struct Refusal {
    std::string code, message;
};

} // namespace

struct FundState::Impl {
    std::vector<Product> products;
    std::vector<Account> accounts;
    // The refusals, overcounts and cuts are keyed by request key, for example "A003", and
    // ClearKnobs empties all three.
    std::map<std::string, Refusal> refusals;
    std::map<std::string, int> overcount;
    std::map<std::string, std::size_t> cut;
    // Counts the serials handed out; it starts at zero again whenever Reset builds a new Impl.
    int serial = 0;

    const Product* FindProduct(const std::string& code) const
    {
        for (const Product& p : products)
            if (p.Get("code") == code)
                return &p;
        return nullptr;
    }
    Account* FindAccount(const std::string& acct)
    {
        for (Account& a : accounts)
            if (a.account == acct)
                return &a;
        return nullptr;
    }
    std::string NextSerial(const std::string& date)
    {
        char s[32];
        // The date comes from the request, so the third serial on 20240105 is "JJ20240105000003".
        std::snprintf(s, sizeof s, "JJ%s%06d", date.c_str(), ++serial);
        return s;
    }
};

FundState::FundState(std::shared_ptr<const DemoData> data) : m_data(std::move(data))
{
    Reset();
}

void FundState::Reset()
{
    // A new Impl is built without the lock and swapped in at the end, so a request answered
    // meanwhile sees either the old state or the new one whole.
    auto impl = std::make_shared<Impl>();
    if (m_data) {
        const DemoData& d = *m_data;
        std::vector<std::string> sections = d.SectionsWithPrefix("fund.product.");
        impl->products.reserve(sections.size());
        for (std::string& s : sections)
            impl->products.push_back(Product{&d, std::move(s)});
        for (const std::string& s : d.SectionsWithPrefix("fund.account.")) {
            // Only fund.account.X is an account; its sub-sections are read below as holdings,
            // orders and plans.
            if (s.find('.', std::string("fund.account.").size()) != std::string::npos)
                continue;
            Account a;
            a.account = d.Get(s, "account");
            a.customer = d.Get(s, "customer");
            a.cash = Num(d.Get(s, "cash"));
            a.remit = Num(d.Get(s, "remit"));
            for (const std::string& h : d.SectionsWithPrefix(s + ".holding.")) {
                Holding x;
                x.code = d.Get(h, "code");
                x.available = Num(d.Get(h, "available"));
                x.frozen = Num(d.Get(h, "frozen"));
                x.dividend = d.Get(h, "dividend", "1");
                a.holdings.push_back(x);
            }
            for (const std::string& o : d.SectionsWithPrefix(s + ".order.")) {
                Order x;
                x.serial = d.Get(o, "serial");
                x.code = d.Get(o, "code");
                x.amount = Num(d.Get(o, "amount"));
                x.shares = Num(d.Get(o, "shares"));
                x.state = d.Get(o, "state");
                x.kind = d.Get(o, "kind");
                // An order with a positive amount is a purchase; any other order is treated as a
                // redemption.
                x.purchase = x.amount > 0;
                a.orders.push_back(x);
            }
            for (const std::string& pl : d.SectionsWithPrefix(s + ".plan.")) {
                Plan x;
                x.agreement = d.Get(pl, "agreement");
                x.code = d.Get(pl, "code");
                x.method = d.Get(pl, "method", "1");
                x.first = Num(d.Get(pl, "first"));
                x.next = Num(d.Get(pl, "next"));
                x.firstDate = d.Get(pl, "first_date");
                x.termKind = d.Get(pl, "term_kind", "0");
                x.termValue = d.Get(pl, "term_value");
                x.flagPos = d.Get(pl, "flag_pos", "0");
                x.marker = d.Get(pl, "marker", "1");
                x.state = d.Get(pl, "state", "正常");
                x.debits = static_cast<int>(Num(d.Get(pl, "debits")));
                x.failures = static_cast<int>(Num(d.Get(pl, "failures")));
                x.cumulative = Num(d.Get(pl, "cumulative"));
                x.consecutive = static_cast<int>(Num(d.Get(pl, "consecutive")));
                a.plans.push_back(x);
            }
            // The history is generated, not read. It makes count entries, step_days apart from
            // first_date, each on the next holding in turn, with amounts 100000, 101000 and so on.
            // Every third entry (i = 2, 5, …) is a redemption. For example, count 3, step 2 and
            // first date 20240101 give dates 20240101, 20240103 and 20240105.
            const std::string hs = s + ".history";
            const int count = static_cast<int>(Num(d.Get(hs, "count")));
            const int step = std::max(1, static_cast<int>(Num(d.Get(hs, "step_days", "1"))));
            std::string date = d.Get(hs, "first_date");
            // The loop stops early when there are no holdings, or when DaysFrom fails and returns
            // an empty date.
            for (int i = 0; i < count && !a.holdings.empty() && date.size() == 8; ++i) {
                const Holding& h = a.holdings[static_cast<std::size_t>(i) % a.holdings.size()];
                History x;
                char serial[32];
                std::snprintf(serial, sizeof serial, "H%s%04d", date.c_str(), i + 1);
                x.serial = serial;
                x.code = h.code;
                x.amount = 100000 + 1000 * i;
                x.shares = 0;
                x.state = "成功";
                x.date = date;
                x.name = i % 3 == 2 ? "赎回" : "申购";
                a.history.push_back(x);
                date = DaysFrom(date, step);
            }
            impl->accounts.push_back(a);
        }
    }
    std::lock_guard<std::mutex> g(m_lock);
    m_impl = impl;
}

void FundState::ClearKnobs()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_impl->refusals.clear();
    m_impl->overcount.clear();
    m_impl->cut.clear();
}

void FundState::Refuse(const std::string& key, const std::string& code, const std::string& message)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_impl->refusals[key] = Refusal{code, message};
}

void FundState::Overcount(const std::string& key, int extra)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_impl->overcount[key] = extra;
}

void FundState::CutAnswer(const std::string& key, std::size_t bytes)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_impl->cut[key] = bytes;
}

long long FundState::Cash(const std::string& account) const
{
    std::lock_guard<std::mutex> g(m_lock);
    for (const Account& a : m_impl->accounts)
        if (a.account == account)
            return a.cash;
    return -1;
}

bool FundState::HasAccount(const std::string& account) const
{
    return Cash(account) >= 0;
}

namespace {

// Builds an answer body of at least 200 spaces and copies up to 200 bytes of the request head into
// it. It then writes the return code at offset 6 (6 wide) and the message at offset 12 (100 wide).
// A size below 200 is raised to 200.
std::string Body(const ShortRequest& rq, std::size_t size, const std::string& code, const std::string& message)
{
    std::string body(std::max(size, kHead), ' ');
    const std::string request = rq.packet.GetBody();
    body.replace(0, std::min(kHead, request.size()), request, 0, std::min(kHead, request.size()));
    Put(body, 6, 6, code);
    Put(body, 12, 100, message);
    return body;
}

std::string ProductRow(const Product& p)
{
    // A product row is 378 fixed bytes. The nine limits sit 15 bytes apart, from offset 197 up to
    // 332, where redeem_max begins.
    std::string r(378, ' ');
    Put(r, 8, 6, p.Get("code"));
    Put(r, 14, 40, p.Get("name"));
    Put(r, 54, 7, p.Get("nav"));
    Put(r, 61, 7, p.Get("total_nav"));
    Put(r, 68, 4, p.Get("risk"));
    Put(r, 104, 20, p.Get("state"));
    Put(r, 147, 30, p.Get("charge"));
    Put(r, 177, 20, p.Get("type"));
    static const char* const keys[] = {"plan_min",    "min_first",   "min_first_org",   "min_add",
                                       "min_add_org", "issue_first", "issue_first_org", "issue_add",
                                       "issue_add_org"};
    std::size_t off = 197;
    for (const char* k : keys) {
        Put(r, off, 15, p.Get(k));
        off += 15;
    }
    Put(r, 332, 16, p.Get("redeem_max"));
    Put(r, 348, 15, p.Get("min_holding"));
    Put(r, 363, 15, p.Get("redeem_min"));
    return r;
}

} // namespace

void FundState::Answer(const std::string& key, const ShortRequest& rq, ShortAnswer& a)
{
    // The lock is held for the whole answer, so requests are handled one at a time and each change
    // to an account is seen whole.
    std::lock_guard<std::mutex> g(m_lock);
    Impl& s = *m_impl;
    const std::string req = rq.packet.GetBody();
    // The business date at offset 112 stamps the serials and the history entries made below.
    const std::string date = Field(req, 112, 8);
    std::string code = "000000";
    std::string message = "交易成功";
    std::string body;
    // refuse replaces any body built so far with a bare head carrying the code and message.
    auto refuse = [&](const char* c, const char* m) {
        code = c;
        message = m;
        body = Body(rq, kHead, code, message);
    };
    // Sends up to take rows starting at from. With 23 rows, page 3 gives from 20 and n 3. Past the
    // end with from above zero, the answer is YY0053 with no rows, but an empty first page is
    // still a success. Prefix 212 writes the total pages, a zero and the count; prefix 202 writes
    // the count in 2 bytes. An overcount raises the announced count without adding rows.
    auto paged = [&](std::size_t prefix, const std::vector<std::string>& rows, int from, int take, int total) {
        const int n = std::max(0, std::min(take, static_cast<int>(rows.size()) - from));
        if (n == 0 && from > 0) {
            code = "YY0053";
            message = "没有更多记录";
        }
        body = Body(rq, prefix, code, message);
        const int announced = n + (s.overcount.count(key) ? s.overcount[key] : 0);
        if (prefix == 212) {
            PutNum(body, 200, 4, total);
            PutNum(body, 204, 4, 0);
            PutNum(body, 208, 4, announced);
        } else {
            PutNum(body, 200, 2, announced);
        }
        for (int i = 0; i < n; ++i)
            body += rows[static_cast<std::size_t>(from + i)];
    };

    auto refusal = s.refusals.find(key);
    // A010, A015 and D002 read the account at offset 200, and the other keys at offset 232.
    const std::string acctAt = (key == "A010" || key == "A015" || key == "D002") ? Field(req, 200, 32) : Field(req, 232, 32);
    // A012 lists the catalogue and needs no account.
    Account* acct = key == "A012" ? nullptr : s.FindAccount(acctAt);
    // A refusal set for the key comes first, before the account check and before any change to an
    // account.
    if (refusal != s.refusals.end()) {
        refuse(refusal->second.code.c_str(), refusal->second.message.c_str());
    } else if (key != "A012" && acct == nullptr) {
        refuse("YY2000", "基金账户不存在");
    } else if (key == "A012") {
        // A012 filters by type (offset 200), company substring (208) and code (228). Kind 1 keeps
        // only plan products, and kind 3 with no match is refused instead of getting an empty
        // page.
        const int kind = static_cast<int>(Num(Field(req, 201, 1)));
        const std::string type = Field(req, 200, 1), company = Field(req, 208, 20), fcode = Field(req, 228, 6);
        std::vector<std::string> rows;
        for (const Product& p : s.products) {
            if (!type.empty() && p.Get("type") != type)
                continue;
            if (!company.empty() && p.Get("company").find(company) == std::string::npos)
                continue;
            if (!fcode.empty() && p.Get("code") != fcode)
                continue;
            if (kind == 1 && p.Get("plan") != "1")
                continue;
            rows.push_back(ProductRow(p));
        }
        if (kind == 3 && rows.empty()) {
            refuse("YY2001", "基金产品不存在");
        } else {
            const int page = std::max(1, static_cast<int>(Num(Field(req, 234, 4))));
            // The page count rounds up: 23 rows make 3 pages.
            const int total = (static_cast<int>(rows.size()) + kPage - 1) / kPage;
            paged(212, rows, (page - 1) * kPage, kPage, total);
        }
    } else if (key == "A015") {
        const Product* p = s.FindProduct(Field(req, 232, 6));
        if (p == nullptr) {
            refuse("YY2001", "基金产品不存在");
        } else {
            // The level comes from the customer section named by the account. The names are
            // indexed 1 to 5. The last field is "2" when the customer has no level, "0" when the
            // product's risk is above it, and "1" otherwise: customer 2 with product 3 gives "0".
            const std::string level = m_data ? m_data->Get(acct->customer, "risk_level") : std::string();
            static const char* const names[] = {"", "安稳型", "保守型", "稳健型", "积极型", "激进型"};
            const long long cl = Num(level), fl = Num(p->Get("risk"));
            body = Body(rq, 276, code, message);
            Put(body, 200, 4, level);
            Put(body, 204, 32, cl >= 1 && cl <= 5 ? names[cl] : "");
            Put(body, 236, 4, p->Get("risk"));
            Put(body, 240, 32, fl >= 1 && fl <= 5 ? names[fl] : "");
            Put(body, 272, 4, level.empty() ? "2" : (cl < fl ? "0" : "1"));
        }
    } else if (key == "A003") {
        const Product* p = s.FindProduct(Field(req, 264, 6));
        const long long amount = Num(Field(req, 270, 15));
        if (p == nullptr) {
            refuse("YY2001", "基金产品不存在");
        } else if (amount <= 0 || amount > acct->cash) {
            refuse("YY2002", "账户余额不足");
        } else {
            acct->cash -= amount;
            Order o;
            o.serial = s.NextSerial(date);
            o.code = p->Get("code");
            o.amount = amount;
            o.kind = "申购";
            acct->orders.push_back(o);
            acct->history.push_back(History{o.serial, o.code, "已受理", date, "申购", 0, amount});
            // The shares credited are amount * 10000 / nav: 100000 at nav 12500 gives 80000. A nav
            // below 1 counts as 1, so there is no division by zero.
            const long long nav = std::max(1LL, Num(p->Get("nav")));
            auto h = std::find_if(acct->holdings.begin(), acct->holdings.end(),
                                  [&](const Holding& x) { return x.code == o.code; });
            if (h == acct->holdings.end()) {
                // The first purchase of a fund opens a holding for it, with dividend "1".
                acct->holdings.push_back(Holding{o.code, 0, 0, "1"});
                h = acct->holdings.end() - 1;
            }
            h->available += amount * 10000 / nav;
            body = Body(rq, 389, code, message);
            Put(body, 200, 24, o.serial);
            Put(body, 236, 1, p->Get("charge"));
            Put(body, 252, 6, o.code);
            Put(body, 258, 30, p->Get("name"));
            PutNum(body, 288, 15, amount);
        }
    } else if (key == "A004") {
        const std::string fcode = Field(req, 264, 6);
        const long long shares = Num(Field(req, 270, 15));
        auto h = std::find_if(acct->holdings.begin(), acct->holdings.end(),
                              [&](const Holding& x) { return x.code == fcode; });
        if (h == acct->holdings.end()) {
            refuse("YY2001", "未持有该基金");
        } else if (shares <= 0 || shares > h->available) {
            refuse("YY2003", "可用份额不足");
        } else {
            h->available -= shares;
            Order o;
            o.serial = s.NextSerial(date);
            o.code = fcode;
            o.shares = shares;
            o.kind = "赎回";
            o.purchase = false;
            acct->orders.push_back(o);
            acct->history.push_back(History{o.serial, o.code, "已受理", date, "赎回", shares, 0});
            body = Body(rq, 232, code, message);
            Put(body, 200, 24, o.serial);
        }
    } else if (key == "A005") {
        // The serial of the order to cancel is at offset 376.
        const std::string serial = Field(req, 376, 24);
        auto o = std::find_if(acct->orders.begin(), acct->orders.end(),
                              [&](const Order& x) { return x.serial == serial; });
        if (o == acct->orders.end()) {
            refuse("YY2004", "委托不存在");
        } else {
            auto h = std::find_if(acct->holdings.begin(), acct->holdings.end(),
                                  [&](const Holding& x) { return x.code == o->code; });
            // Cancelling a purchase refunds its amount and takes back the shares it credited, at
            // the current nav and never below zero. Cancelling a redemption returns its shares.
            // The history entry stays.
            if (o->purchase) {
                acct->cash += o->amount;
                const Product* p = s.FindProduct(o->code);
                if (h != acct->holdings.end() && p != nullptr)
                    h->available = std::max(0LL, h->available - o->amount * 10000 / std::max(1LL, Num(p->Get("nav"))));
            } else if (h != acct->holdings.end()) {
                h->available += o->shares;
            }
            acct->orders.erase(o);
            body = Body(rq, 224, code, message);
            // The answer carries a new serial, not the cancelled order's serial.
            Put(body, 200, 24, s.NextSerial(date));
        }
    } else if (key == "A006") {
        // Op "1" changes the plan named at offset 270 but keeps its agreement, state and flag. Any
        // other op adds a plan whose agreement is "AG" plus the serial without its "JJ":
        // JJ20240105000004 gives AG20240105000004.
        const std::string op = Field(req, 535, 1);
        Plan x;
        x.code = Field(req, 264, 6);
        x.method = Field(req, 294, 1);
        x.first = Num(Field(req, 295, 15));
        x.next = Num(Field(req, 310, 15));
        x.firstDate = Field(req, 346, 8);
        x.termKind = Field(req, 354, 1);
        x.termValue = Field(req, 355, 20);
        x.marker = Field(req, 376, 5);
        if (s.FindProduct(x.code) == nullptr) {
            refuse("YY2001", "基金产品不存在");
        } else if (op == "1") {
            const std::string agreement = Field(req, 270, 24);
            auto p = std::find_if(acct->plans.begin(), acct->plans.end(),
                                  [&](const Plan& y) { return y.agreement == agreement; });
            if (p == acct->plans.end()) {
                refuse("YY2004", "定投协议不存在");
            } else {
                x.agreement = p->agreement;
                x.state = p->state;
                x.flagPos = p->flagPos;
                *p = x;
            }
        } else {
            x.agreement = "AG" + s.NextSerial(date).substr(2);
            acct->plans.push_back(x);
        }
        // The body is only built when nothing refused. Its serial is a further NextSerial, so a
        // new plan's answer serial is one above its agreement number.
        if (code == "000000") {
            body = Body(rq, 260, code, message);
            Put(body, 200, 24, s.NextSerial(date));
        }
    } else if (key == "A007") {
        const std::string agreement = Field(req, 264, 24), op = Field(req, 288, 1);
        auto p = std::find_if(acct->plans.begin(), acct->plans.end(),
                              [&](const Plan& y) { return y.agreement == agreement; });
        if (p == acct->plans.end()) {
            refuse("YY2004", "定投协议不存在");
        } else {
            // Op 2 suspends the plan, op 3 makes it normal again, and any other op cancels it; the
            // plan stays in the A013 list.
            p->state = op == "2" ? "暂停" : op == "3" ? "正常" : "撤消";
            body = Body(rq, 248, code, message);
            Put(body, 200, 24, s.NextSerial(date));
        }
    } else if (key == "A008") {
        const std::string fcode = Field(req, 264, 6);
        auto h = std::find_if(acct->holdings.begin(), acct->holdings.end(),
                              [&](const Holding& x) { return x.code == fcode; });
        if (h == acct->holdings.end()) {
            refuse("YY2001", "未持有该基金");
        } else {
            h->dividend = Field(req, 270, 1);
            body = Body(rq, 262, code, message);
            Put(body, 200, 24, s.NextSerial(date));
        }
    } else if (key == "A009" || key == "A011" || key == "A013") {
        // A009 lists orders, A011 holdings and A013 plans. The 1-based start record and the count
        // are read at offsets 407 and 415 for A013, and at 376 and 384 for the others. A start of
        // 0 counts as 1.
        const int start = std::max(1, static_cast<int>(Num(Field(req, key == "A013" ? 407 : 376, 8))));
        const int take = std::max(0, static_cast<int>(Num(Field(req, key == "A013" ? 415 : 384, 4))));
        std::vector<std::string> rows;
        if (key == "A009") {
            for (const Order& o : acct->orders) {
                std::string r(529, ' ');
                const Product* p = s.FindProduct(o.code);
                Put(r, 141, 24, o.serial);
                Put(r, 165, 6, o.code);
                Put(r, 171, 40, p ? p->Get("name") : "");
                PutNum(r, 283, 15, o.amount);
                PutNum(r, 298, 15, o.shares);
                Put(r, 353, 20, o.state);
                Put(r, 373, 30, o.kind);
                rows.push_back(r);
            }
        } else if (key == "A011") {
            for (const Holding& h : acct->holdings) {
                std::string r(416, ' ');
                const Product* p = s.FindProduct(h.code);
                const long long nav = p ? Num(p->Get("nav")) : 10000;
                Put(r, 156, 40, p ? p->Get("name") : "");
                PutNum(r, 262, 15, h.available);
                PutNum(r, 277, 15, h.frozen);
                Put(r, 292, 10, h.dividend);
                PutNum(r, 302, 7, nav);
                // The value is (available + frozen) * nav / 10000: 80000 shares at nav 12500 give
                // 100000.
                PutNum(r, 324, 15, (h.available + h.frozen) * nav / 10000);
                Put(r, 339, 6, h.code);
                Put(r, 375, 20, p ? p->Get("state") : "0");
                // total_nav is divided by 100; an unknown product shows 100.
                PutNum(r, 395, 15, p ? Num(p->Get("total_nav")) / 100 : 100);
                rows.push_back(r);
            }
        } else {
            for (const Plan& x : acct->plans) {
                std::string r(253, ' ');
                const Product* p = s.FindProduct(x.code);
                Put(r, 0, 24, x.agreement);
                Put(r, 24, 6, x.code);
                Put(r, 30, 40, p ? p->Get("name") : "");
                Put(r, 85, 1, x.method);
                PutNum(r, 86, 15, x.first);
                PutNum(r, 101, 15, x.next);
                Put(r, 122, 8, x.firstDate);
                Put(r, 130, 1, x.termKind);
                Put(r, 131, 20, x.termValue);
                Put(r, 151, 1, x.flagPos);
                Put(r, 152, 5, x.marker);
                Put(r, 157, 1, "0");
                Put(r, 158, 5, "1");
                Put(r, 163, 30, x.state);
                PutNum(r, 208, 10, x.debits);
                PutNum(r, 218, 10, x.failures);
                PutNum(r, 228, 15, x.cumulative);
                PutNum(r, 243, 10, x.consecutive);
                rows.push_back(r);
            }
        }
        paged(202, rows, start - 1, take, 0);
    } else if (key == "A010") {
        const std::string begin = Field(req, 232, 8), end = Field(req, 240, 8);
        const int page = std::max(1, static_cast<int>(Num(Field(req, 248, 4))));
        std::vector<std::string> rows;
        // The newest entries come first. The date limits compare as strings, which orders YYYYMMDD
        // days correctly.
        for (auto it = acct->history.rbegin(); it != acct->history.rend(); ++it) {
            if (it->date < begin || it->date > end)
                continue;
            std::string r(435, ' ');
            const Product* p = s.FindProduct(it->code);
            Put(r, 0, 24, it->serial);
            Put(r, 73, 6, it->code);
            Put(r, 79, 40, p ? p->Get("name") : "");
            PutNum(r, 144, 15, it->shares);
            PutNum(r, 159, 15, it->amount);
            Put(r, 204, 20, it->state);
            Put(r, 224, 8, it->date);
            Put(r, 240, 30, it->name);
            rows.push_back(r);
        }
        const int total = (static_cast<int>(rows.size()) + kPage - 1) / kPage;
        paged(212, rows, (page - 1) * kPage, kPage, total);
    } else if (key == "D002") {
        body = Body(rq, 236, code, message);
        Put(body, 200, 32, acct ? acct->account : "");
        PutNum(body, 232, 4, 2);
        char rec[64];
        // Two currency records follow the account count of 2: cash, then remit, each amount
        // left-aligned in 15 bytes.
        std::snprintf(rec, sizeof rec, "RMB%-15lldCRMB%-15lldR", acct->cash, acct->remit);
        body += rec;
    }
    // A cut is applied after the body is built, to refusals as well as successes; a cut at or
    // beyond the body's size leaves it whole.
    auto cut = s.cut.find(key);
    if (cut != s.cut.end() && cut->second < body.size())
        body.resize(cut->second);
    a.SetBody(body);
    a.SetReturnCode(code);
}

// One shared FundState serves every key, and each handler passes its own key so Answer can pick
// the branch.
std::shared_ptr<FundState> RegisterFundAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data)
{
    auto state = std::make_shared<FundState>(std::move(data));
    for (const char* key : {"A003", "A004", "A005", "A006", "A007", "A008", "A009", "A010", "A011", "A012", "A013",
                            "A015"})
        table.SetBusiness(key, [state, k = std::string(key)](const ShortRequest& rq, ShortAnswer& a) {
            state->Answer(k, rq, a);
        });
    // D002 is shared with other answers. The fund state answers when the account at offset 200 is
    // a fund account, or when no handler was there before; otherwise the earlier handler answers.
    HandlerTable::Handler before = table.Find("D002");
    table.SetBusiness("D002", [state, before](const ShortRequest& rq, ShortAnswer& a) {
        const std::string body = rq.packet.GetBody();
        if (state->HasAccount(Field(body, 200, 32)) || !before)
            state->Answer("D002", rq, a);
        else
            before(rq, a);
    });
    return state;
}

} // namespace frontsim
