/*
 * Simulates a bank's wealth-management front end. The constructor loads one customer, balances,
 * products, holdings, orders and transactions from the demo data, and Register binds a set of
 * business keys to Handle. Handle builds each answer as a 200-byte head copied from the request,
 * followed by a body from Answer. Tests can inject per-key faults, fix the day, and attach a
 * shared ManageState whose balances, when it reports one, take precedence over the local map.
 * Available, MoveBalance, NextSerial and AddTransaction take no lock themselves, so they need
 * m_lock held, as Handle holds it around Answer.
 */
#include "frontsim/WealthAnswers.h"
#include "frontsim/FixedFields.h"

#include "GbkText.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <sstream>

namespace frontsim {

namespace {

// Every request and answer starts with a 200-byte bank head; request fields below are addressed
// relative to its end.
constexpr std::size_t kHead = 200;

// A request field after the bank head.
std::string RequestField(const std::string& req, std::size_t offset, std::size_t width)
{
    // Offset 0 here means byte 200 of the body. A request no longer than the head gives an empty
    // field, and a field running past the end is cut short by substr before trimming.
    offset += kHead;
    if (offset >= req.size())
        return std::string();
    return Trimmed(req.substr(offset, width));
}

// Parses a whole number, mapping empty text and anything stoll throws on (no digits, out of range)
// to 0; stoll stops at the first non-digit, so "12ab" gives 12.
long long Number(const std::string& text)
{
    try {
        return text.empty() ? 0 : std::stoll(text);
    } catch (...) {
        return 0;
    }
}

// Bounds-checked access, so a row with fewer '|' columns leaves its trailing fields empty.
std::string Item(const std::vector<std::string>& v, std::size_t i) { return i < v.size() ? v[i] : std::string(); }

// mktime normalises an out-of-range day, so 20240301 shifted by -1 sets tm_mday to 0 and prints
// 20240229. The noon hour keeps a one-hour clock change from moving the date, and the moduli only
// hold each printed field to its width.
std::string DateShift(const std::string& yyyymmdd, int days)
{
    std::tm t{};
    t.tm_year = std::atoi(yyyymmdd.substr(0, 4).c_str()) - 1900;
    t.tm_mon = std::atoi(yyyymmdd.substr(4, 2).c_str()) - 1;
    t.tm_mday = std::atoi(yyyymmdd.substr(6, 2).c_str()) + days;
    t.tm_hour = 12;
    std::mktime(&t);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", (t.tm_year + 1900) % 10000, (t.tm_mon + 1) % 100, t.tm_mday % 100);
    return buf;
}

// RMB always uses side "C"; other currencies keep the requested side, giving balance keys such as
// "RMB.C" or "USD.R".
std::string CashRemitOf(const std::string& currency, const std::string& side)
{
    return currency == "RMB" ? std::string("C") : side;
}

// Guards Registry and the keep-alive list in RegisterWealthAnswers.
std::mutex g_registryLock;
// Built on first use; weak pointers mean a lookup never keeps an instance alive by itself.
std::map<const HandlerTable*, std::weak_ptr<WealthAnswers>>& Registry()
{
    static std::map<const HandlerTable*, std::weak_ptr<WealthAnswers>> r;
    return r;
}

} // namespace

WealthAnswers::WealthAnswers(const DemoData& d)
{
    const std::string c = "wealth.customer";
    m_fmAccount = d.Get(c, "fm_account");
    m_certNo = d.Get(c, "cert_no");
    m_settle = d.Get(c, "settle_account");
    m_risk = d.Get(c, "risk_level", "3");
    // All configured balances belong to the settlement account, keyed exactly as in the section,
    // so keys must take the "<currency>.<side>" form that Balance and Available build.
    for (const std::string& key : d.Keys("wealth.balances")) {
        m_balances[m_settle][key] = Number(d.Get("wealth.balances", key));
    }
    for (const std::string& key : d.Keys("wealth.products")) {
        // Product rows have fifteen '|'-separated columns; only the quota is parsed as a number.
        const auto v = Split(d.Get("wealth.products", key), '|');
        Product p;
        p.code = Item(v, 0);
        p.name = Item(v, 1);
        p.shortName = Item(v, 2);
        p.currency = Item(v, 3);
        p.risk = Item(v, 4);
        p.yield = Item(v, 5);
        p.lower = Item(v, 6);
        p.upper = Item(v, 7);
        p.increment = Item(v, 8);
        p.quota = Number(Item(v, 9));
        p.start = Item(v, 10);
        p.end = Item(v, 11);
        p.dividend = Item(v, 12);
        p.maturity = Item(v, 13);
        p.note = Item(v, 14);
        m_products.push_back(p);
    }
    for (const std::string& key : d.Keys("wealth.holdings")) {
        const auto v = Split(d.Get("wealth.holdings", key), '|');
        // Column 3 is the amount yet goes last, after columns 0-2 and 4-6, following Holding's
        // member order.
        m_holdings.push_back({Item(v, 0), Item(v, 1), Item(v, 2), Item(v, 4), Item(v, 5), Item(v, 6), Number(Item(v, 3))});
    }
    for (const char* section : {"wealth.purchases", "wealth.redemptions"}) {
        for (const std::string& key : d.Keys(section)) {
            const auto v = Split(d.Get(section, key), '|');
            // Purchases and redemptions share one row layout; only the section name picks the
            // list.
            Order o{Item(v, 0), Item(v, 1), Item(v, 2), Item(v, 3), Item(v, 4), Item(v, 5), Item(v, 6),
                    Number(Item(v, 7))};
            (std::string(section) == "wealth.purchases" ? m_purchases : m_redemptions).push_back(o);
        }
    }
    for (const std::string& key : d.Keys("wealth.transactions")) {
        const auto v = Split(d.Get("wealth.transactions", key), '|');
        Transaction t;
        // Stored as a day count so DateTimeOf dates the record against whatever Today() is, fixed
        // or real.
        t.daysAgo = std::atoi(Item(v, 0).c_str());
        t.time = Item(v, 1);
        t.type = Item(v, 2);
        t.product = Item(v, 3);
        t.amount = Number(Item(v, 4));
        t.balance = Number(Item(v, 5));
        t.channel = Item(v, 6);
        t.status = Item(v, 7);
        m_transactions.push_back(t);
    }
}

void WealthAnswers::Register(HandlerTable& table)
{
    // Each lambda captures the raw this, so the instance must outlive the table;
    // RegisterWealthAnswers keeps it alive for that.
    for (const char* key : {"B003", "B004", "B005", "B006", "B007", "B008", "B009", "B010", "B011", "B012", "B013",
                            "B014", "B015", "B017"})
        table.SetBusiness(key, [this](const ShortRequest& rq, ShortAnswer& a) { Handle(rq, a); });
}

// Replaces any earlier fault for the same key; it applies from the next Handle call.
void WealthAnswers::SetFault(const std::string& key, const Fault& fault)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_faults[key] = fault;
}

void WealthAnswers::ClearFaults()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_faults.clear();
}

void WealthAnswers::SetToday(const std::string& yyyymmdd)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_today = yyyymmdd;
}

std::string WealthAnswers::Today() const
{
    // A day set through SetToday wins; otherwise the local calendar date. m_today is read here
    // without taking m_lock.
    if (!m_today.empty())
        return m_today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &local);
    return buf;
}

std::string WealthAnswers::DateTimeOf(const Transaction& t) const
{
    // For example, today 20240305, daysAgo 3 and time "093000" give "20240302093000".
    return DateShift(Today(), -t.daysAgo) + t.time;
}

long long WealthAnswers::Balance(const std::string& account, const std::string& currency,
                                 const std::string& side) const
{
    std::lock_guard<std::mutex> g(m_lock);
    // The management state's figure wins when it has one; otherwise the local map, with 0 for an
    // unknown account or key.
    if (m_manage)
        if (const std::optional<long long> shown = m_manage->Balance(account, currency, side))
            return *shown;
    const auto a = m_balances.find(account);
    if (a == m_balances.end())
        return 0;
    const auto b = a->second.find(currency + "." + side);
    return b == a->second.end() ? 0 : b->second;
}

std::string WealthAnswers::SettleAccount() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_settle;
}

long long WealthAnswers::HoldingAmount(const std::string& account, const std::string& orderNo) const
{
    std::lock_guard<std::mutex> g(m_lock);
    for (const Holding& h : m_holdings)
        if (h.account == account && h.orderNo == orderNo)
            return h.amount;
    // -1 tells an unknown holding apart from a holding whose amount is 0.
    return -1;
}

std::size_t WealthAnswers::CancellablePurchases() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_purchases.size();
}

std::size_t WealthAnswers::CancellableRedemptions() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_redemptions.size();
}

// The pointer points into m_products and holds only while that vector is not changed.
const WealthAnswers::Product* WealthAnswers::FindProduct(const std::string& code) const
{
    for (const Product& p : m_products)
        if (p.code == code)
            return &p;
    return nullptr;
}

WealthAnswers::Holding* WealthAnswers::FindHolding(const std::string& account, const std::string& orderNo)
{
    for (Holding& h : m_holdings)
        if (h.account == account && h.orderNo == orderNo)
            return &h;
    return nullptr;
}

// Unlike Balance this takes no lock, and operator[] creates a zero entry for a missing account or
// key.
long long WealthAnswers::Available(const std::string& currency, const std::string& side)
{
    const std::string cashRemit = CashRemitOf(currency, side);
    if (m_manage)
        if (const std::optional<long long> shown = m_manage->Balance(m_settle, currency, cashRemit))
            return *shown;
    return m_balances[m_settle][currency + "." + cashRemit];
}

void WealthAnswers::MoveBalance(const std::string& currency, const std::string& side, long long by)
{
    const std::string cashRemit = CashRemitOf(currency, side);
    // The change goes where Available would read it from: the management state if it knows this
    // balance, else the local map, where a missing key starts at zero.
    if (m_manage && m_manage->Balance(m_settle, currency, cashRemit)) {
        m_manage->MoveBalance(m_settle, currency, cashRemit, by);
        return;
    }
    m_balances[m_settle][currency + "." + cashRemit] += by;
}

void WealthAnswers::SetManage(std::shared_ptr<ManageState> manage)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_manage = std::move(manage);
}

std::string WealthAnswers::NextSerial()
{
    char buf[32];
    // The day's eight digits plus a per-instance counter that wraps at 1000000, e.g. the 42nd call
    // on 20240305 gives "20240305000042".
    std::snprintf(buf, sizeof buf, "%.8s%06d", Today().c_str(), ++m_serial % 1000000);
    return buf;
}

void WealthAnswers::AddTransaction(const std::string& type, const std::string& product, long long amount,
                                   const std::string& time)
{
    Transaction t;
    // Only a six-character time is kept; anything else becomes noon.
    t.time = time.size() == 6 ? time : std::string("120000");
    t.type = type;
    t.product = product;
    t.amount = amount;
    t.channel = "1";
    t.status = "000000";
    m_transactions.push_back(t);
}

void WealthAnswers::Handle(const ShortRequest& rq, ShortAnswer& a)
{
    const std::string key = rq.CommandKey();
    const std::string req = rq.packet.GetBody();
    std::string code = "000000";
    std::string body;
    Fault fault;
    {
        // The fault lookup and Answer run under one lock, so a concurrent SetFault cannot switch
        // outcomes midway; with a fault, Answer never runs and no state changes.
        std::lock_guard<std::mutex> g(m_lock);
        const auto f = m_faults.find(key);
        if (f != m_faults.end())
            fault = f->second;
        if (fault.code.empty())
            body = Answer(key, req, code);
    }
    if (!fault.code.empty()) {
        code = fault.code;
        body.clear();
    }
    // The head of the request with the answer's code and message.
    std::string head(kHead, ' ');
    // Copies up to 200 bytes of the request's head; a shorter request leaves the rest blank.
    head.replace(0, std::min(kHead, req.size()), req, 0, std::min(kHead, req.size()));
    // The answer code fills bytes 6-11 and the message fills 100 bytes from 12, both over the
    // copied head.
    Put(head, 6, 6, code);
    std::string message = fault.message;
    // A fault's own message wins; otherwise known failure codes get fixed text, unknown ones a
    // generic text, and success carries no message.
    if (message.empty() && code != "000000") {
        static const std::map<std::string, std::string> texts = {
            {"YY0053", "没有更多记录"},         {"YY2001", "产品不存在"},
            {"YY2002", "超过产品剩余额度"},     {"YY2003", "账户余额不足"},
            {"YY2004", "客户风险等级低于产品风险等级"}, {"YY2005", "赎回份额超过持有份额"},
            {"YY2006", "持有产品不存在"},       {"YY2007", "委托不存在或已撤销"},
            {"YY2008", "原结算账户不符"}};
        const auto t = texts.find(code);
        message = t == texts.end() ? std::string("交易失败") : t->second;
    }
    Put(head, 12, 100, message);
    // Announces more records than the body holds: a count of "2" at body bytes 8-11 with
    // extraCount 3 becomes 5. Bodies under 12 bytes are left alone.
    if (fault.extraCount > 0 && body.size() >= 12) {
        const int announced = std::atoi(body.substr(8, 4).c_str()) + fault.extraCount;
        Put(body, 8, 4, std::to_string(announced));
    }
    std::string whole = head + body;
    // Cuts the whole answer, head included; a negative cutTo or one beyond the length leaves it
    // whole.
    if (fault.cutTo >= 0 && static_cast<std::size_t>(fault.cutTo) < whole.size())
        whole.resize(static_cast<std::size_t>(fault.cutTo));
    a.SetBody(whole);
    a.SetReturnCode(code);
}

// Reads the account (32 bytes at 0) and currency (3 bytes at 62) after the head. Only the local
// map is consulted, never the management state, and records come in "C" then "R" order. Each
// record is 19 bytes: currency 3, amount 15, side 1.
void WealthAnswers::AnswerD002(const ShortRequest& rq, ShortAnswer& a)
{
    const std::string req = rq.packet.GetBody();
    const std::string account = RequestField(req, 0, 32), currency = RequestField(req, 62, 3);
    std::string body(36, ' ');
    std::vector<std::pair<std::string, long long>> records;
    {
        std::lock_guard<std::mutex> g(m_lock);
        const auto acc = m_balances.find(account);
        if (acc != m_balances.end())
            for (const char* side : {"C", "R"}) {
                const auto b = acc->second.find(currency + "." + side);
                if (b != acc->second.end())
                    records.emplace_back(side, b->second);
            }
    }
    Put(body, 0, 32, account);
    Put(body, 32, 4, std::to_string(records.size()));
    for (const auto& [side, amount] : records) {
        std::string r(19, ' ');
        Put(r, 0, 3, currency);
        Put(r, 3, 15, std::to_string(amount));
        Put(r, 18, 1, side);
        body += r;
    }
    std::string head(kHead, ' ');
    head.replace(0, std::min(kHead, req.size()), req, 0, std::min(kHead, req.size()));
    Put(head, 6, 6, "000000");
    a.SetBody(head + body);
    a.SetReturnCode("000000");
}

std::shared_ptr<WealthAnswers> RegisterWealthAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data,
                                                     std::shared_ptr<ManageState> manage)
{
    // Without data nothing is registered and null comes back.
    if (!data)
        return nullptr;
    auto answers = std::make_shared<WealthAnswers>(*data);
    answers->SetManage(std::move(manage));
    answers->Register(table);
    // The settlement balances: the management answers' D002 when they give
    // one, else the wealth-management side's.
    if (!table.HasBusiness("D002"))
        table.SetBusiness("D002", [a = answers.get()](const ShortRequest& rq, ShortAnswer& s) { a->AnswerD002(rq, s); });
    std::lock_guard<std::mutex> g(g_registryLock);
    // The handlers hold the answers through the table; the registry only
    // finds them again.
    static std::vector<std::shared_ptr<WealthAnswers>> keep;
    // The list only grows, so every instance lives to program end, which the raw this captured by
    // the handlers needs.
    keep.push_back(answers);
    Registry()[&table] = answers;
    return answers;
}

std::shared_ptr<WealthAnswers> WealthAnswersOf(const HandlerTable& table)
{
    std::lock_guard<std::mutex> g(g_registryLock);
    const auto it = Registry().find(&table);
    // An unknown table, or an instance already gone, gives null.
    return it == Registry().end() ? nullptr : it->second.lock();
}

} // namespace frontsim
