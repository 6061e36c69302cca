// The bodies of the wealth-management answers (rows and fixed answers at the
// places the client reads), and the state changes of the orders.
#include "frontsim/WealthAnswers.h"
#include "frontsim/FixedFields.h"

#include "GbkText.h"

#include <algorithm>

namespace frontsim {

namespace {

constexpr std::size_t kHead = 200;
constexpr int kPageRows = 10;

std::string F(const std::string& req, std::size_t offset, std::size_t width)
{
    // Offsets are relative to the body after the 200-byte head. The field is cut to width, trimmed
    // of spaces at both ends, and empty when it lies past the end or is all spaces. For example, "
    // AB " becomes "AB".
    offset += kHead;
    if (offset >= req.size())
        return std::string();
    std::string s = req.substr(offset, width);
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

std::string CashRemitOf(const std::string& currency, const std::string& side)
{
    // RMB products always use "C". Other currencies use the request's side value.
    return currency == "RMB" ? std::string("C") : side;
}

long long Num(const std::string& s)
{
    try {
        // Empty or non-numeric text counts as 0. stoll stops at the first non-digit, so "12x"
        // reads as 12.
        return s.empty() ? 0 : std::stoll(s);
    } catch (...) {
        return 0;
    }
}

// One page of rows with the paged prefix; "YY0053" past the last page.
std::string Paged(const std::vector<std::string>& rows, int page, std::string& code)
{
    // The page count rounds up: 23 rows make 3 pages, page 3 holds rows 20–22, and its count field
    // reads 3.
    const int total = static_cast<int>((rows.size() + kPageRows - 1) / kPageRows);
    std::string body(12, ' ');
    Put(body, 0, 4, std::to_string(total));
    Put(body, 4, 4, "0");
    // With no rows the total is 0, so every page number, including 1, is refused with YY0053 and a
    // zero row count.
    if (page < 1 || page > total) {
        code = "YY0053";
        Put(body, 8, 4, "0");
        return body;
    }
    const std::size_t first = static_cast<std::size_t>(page - 1) * kPageRows;
    const std::size_t last = std::min(rows.size(), first + kPageRows);
    Put(body, 8, 4, std::to_string(last - first));
    for (std::size_t i = first; i < last; ++i)
        body += rows[i];
    return body;
}

std::string Fixed(std::size_t size, std::initializer_list<std::pair<std::size_t, std::string>> puts,
                  std::size_t width = 14)
{
    std::string b(size, ' ');
    // Every text gets the same width, 14 by default.
    for (const auto& [off, text] : puts)
        Put(b, off, width, text);
    return b;
}

} // namespace

std::string WealthAnswers::Answer(const std::string& key, const std::string& req, std::string& code)
{
    // The page number comes from the first 4 body characters. A missing or non-numeric value
    // becomes 0, which Paged refuses for paged keys.
    const int page = static_cast<int>(Num(F(req, 0, 4)));
    auto refuse = [&code](const char* c) {
        code = c;
        return std::string();
    };
    auto product = [this](const std::string& c) -> const Product* { return FindProduct(c); };
    auto name = [&product](const std::string& c) {
        const Product* p = product(c);
        return p ? p->name : std::string();
    };

    if (key == "B011") {
        std::vector<std::string> rows;
        // Lists every product regardless of quota or dates.
        for (const Product& p : m_products) {
            std::string r(669, ' ');
            Put(r, 0, 10, p.code);
            Put(r, 17, 3, p.currency);
            Put(r, 20, 70, p.shortName);
            Put(r, 90, 200, p.name);
            Put(r, 296, 8, p.start);
            Put(r, 304, 8, p.end);
            Put(r, 378, 8, p.yield);
            Put(r, 431, 15, p.lower);
            Put(r, 452, 200, p.note);
            Put(r, 654, 15, std::to_string(p.quota));
            rows.push_back(r);
        }
        return Paged(rows, page, code);
    }
    if (key == "B012") {
        const Product* p = product(F(req, 0, 10));
        if (!p)
            return refuse("YY2001");
        std::string b(888, ' ');
        Put(b, 0, 10, p->code);
        Put(b, 13, 3, p->currency);
        Put(b, 16, 70, p->shortName);
        Put(b, 86, 200, p->name);
        Put(b, 296, 1, p->dividend);
        Put(b, 298, 1, p->maturity);
        Put(b, 300, 8, p->start);
        Put(b, 324, 8, p->start);
        Put(b, 332, 8, p->end);
        Put(b, 372, 1, p->risk);
        Put(b, 495, 8, p->yield);
        // The upper and lower limits and the increment are written twice, in two identical blocks
        // at 548 and 618.
        for (std::size_t base : {548u, 618u}) {
            Put(b, base, 15, p->upper);
            Put(b, base + 15, 15, p->lower);
            Put(b, base + 30, 6, p->increment);
        }
        Put(b, 688, 200, p->note);
        return b;
    }
    if (key == "B009" || key == "B010" || key == "B017") {
        const bool redeemable = F(req, 139, 6) == "446500";
        std::vector<std::string> rows;
        for (const Holding& h : m_holdings) {
            // Empty holdings are dropped from B010 and B017 and from a B009 request whose field at
            // 139 equals "446500". A B009 request without that value still lists them.
            if (h.amount <= 0 && (key != "B009" || redeemable))
                continue;
            const Product* p = product(h.product);
            const std::string start = p ? p->start : "", end = p ? p->end : "", yield = p ? p->yield : "",
                              note = p ? p->note : "";
            if (key == "B009") {
                std::string r(646, ' ');
                Put(r, 0, 14, h.account);
                Put(r, 14, 4, h.orderNo);
                Put(r, 19, 10, h.product);
                Put(r, 29, 200, name(h.product));
                Put(r, 229, 15, std::to_string(h.amount));
                Put(r, 244, 3, h.currency);
                Put(r, 247, 1, h.side);
                Put(r, 280, 8, start);
                Put(r, 296, 8, end);
                Put(r, 418, 20, h.field);
                Put(r, 438, 8, yield);
                Put(r, 446, 200, note);
                rows.push_back(r);
            } else if (key == "B010") {
                std::string r(786, ' ');
                Put(r, 23, 10, h.product);
                Put(r, 33, 200, name(h.product));
                Put(r, 233, 15, std::to_string(h.amount));
                Put(r, 248, 15, std::to_string(h.amount));
                Put(r, 314, 32, m_settle);
                Put(r, 382, 8, start);
                Put(r, 398, 8, end);
                Put(r, 578, 8, yield);
                Put(r, 586, 200, note);
                rows.push_back(r);
            } else {
                // B017 lists holdings only when the request's certificate number matches the
                // customer's.
                if (F(req, 16, 18) != m_certNo)
                    continue;
                std::string r(290, ' ');
                Put(r, 14, 4, h.orderNo);
                Put(r, 18, 32, m_settle);
                Put(r, 50, 15, std::to_string(h.amount));
                Put(r, 65, 10, h.product);
                Put(r, 75, 15, "0");
                Put(r, 90, 200, name(h.product));
                rows.push_back(r);
            }
        }
        return Paged(rows, page, code);
    }
    if (key == "B014" || key == "B015") {
        std::vector<std::string> rows;
        const Product* p = nullptr;
        // p is reassigned for every order, so each row uses its own product's dates. An unknown
        // product leaves the name and dates blank.
        for (const Order& o : key == "B014" ? m_purchases : m_redemptions) {
            p = product(o.product);
            const std::string start = p ? p->start : "", end = p ? p->end : "";
            if (key == "B014") {
                std::string r(677, ' ');
                Put(r, 0, 14, o.serial);
                Put(r, 14, 2, o.kind);
                Put(r, 138, 10, o.product);
                Put(r, 148, 200, name(o.product));
                Put(r, 348, 15, std::to_string(o.amount));
                Put(r, 394, 8, end);
                Put(r, 422, 8, start);
                rows.push_back(r);
            } else {
                std::string r(607, ' ');
                Put(r, 0, 14, o.serial);
                Put(r, 14, 2, o.kind);
                Put(r, 76, 15, std::to_string(o.amount));
                Put(r, 140, 10, o.product);
                Put(r, 150, 200, name(o.product));
                Put(r, 358, 8, end);
                Put(r, 426, 8, start);
                rows.push_back(r);
            }
        }
        return Paged(rows, page, code);
    }
    if (key == "B008") {
        const std::string from = F(req, 14, 8), to = F(req, 22, 8);
        std::vector<std::pair<std::string, const Transaction*>> picked;
        for (const Transaction& t : m_transactions) {
            const std::string when = DateTimeOf(t), day = when.substr(0, 8);
            // Plain string comparison on 8-character days, inclusive at both ends. An empty bound
            // therefore lets through nothing or everything.
            if (day >= from && day <= to)
                picked.emplace_back(when, &t);
        }
        // Newest first. The stable sort keeps the stored order for transactions with equal
        // timestamps.
        std::stable_sort(picked.begin(), picked.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<std::string> rows;
        for (const auto& [when, t] : picked) {
            std::string r(788, ' ');
            Put(r, 14, 6, t->type);
            Put(r, 74, 32, m_settle);
            Put(r, 156, 15, std::to_string(t->amount));
            Put(r, 175, 15, std::to_string(t->balance));
            Put(r, 230, 200, name(t->product));
            Put(r, 522, 14, when);
            Put(r, 670, 2, t->channel);
            Put(r, 782, 6, t->status);
            rows.push_back(r);
        }
        return Paged(rows, page, code);
    }
    // The time is read at absolute offset 120, which lies inside the head, not the body. It is
    // empty when the request is shorter than 126 bytes.
    const std::string time = req.size() >= 126 ? req.substr(120, 6) : std::string();
    if (key == "B003") {
        const Product* p = product(F(req, 0, 10));
        if (!p)
            return refuse("YY2001");
        const long long amount = Num(F(req, 88, 15));
        const std::string side = F(req, 103, 1);
        // The checks run in order: quota, then available balance in the product currency and side,
        // then risk. A product riskier than the customer passes only when the field at 106 is
        // "01".
        if (amount > p->quota)
            return refuse("YY2002");
        if (amount > Available(p->currency, side))
            return refuse("YY2003");
        if (std::atoi(p->risk.c_str()) > std::atoi(m_risk.c_str()) && F(req, 106, 2) != "01")
            return refuse("YY2004");
        MoveBalance(p->currency, side, -amount);
        const_cast<Product*>(p)->quota -= amount;
        const std::string serial = NextSerial();
        // orderNo starts as 1000 plus the current serial counter and keeps its last 4 characters,
        // so a counter of 23 gives "1023".
        Holding h{"H" + serial.substr(1), std::to_string(1000 + m_serial), p->code, p->currency,
                  CashRemitOf(p->currency, side), "F" + serial, amount};
        h.orderNo = h.orderNo.substr(h.orderNo.size() - 4);
        m_holdings.push_back(h);
        // The purchase order records the holding's account and order number, which B006 later uses
        // to find and reduce the holding.
        m_purchases.push_back({serial, "01", p->code, h.account, h.orderNo, p->currency, h.side, amount});
        AddTransaction("MR0000", p->code, amount, time);
        return Fixed(55, {{0, serial}, {14, "AG" + serial.substr(2)}});
    }
    if (key == "B004") {
        Holding* h = FindHolding(F(req, 0, 14), F(req, 14, 4));
        // Both the holding (account and order number) and the product code named in the request
        // must agree.
        if (!h || h->product != F(req, 53, 10))
            return refuse("YY2006");
        const long long amount = Num(F(req, 18, 15));
        if (amount > Available(h->currency, h->side))
            return refuse("YY2003");
        MoveBalance(h->currency, h->side, -amount);
        h->amount += amount;
        const std::string serial = NextSerial();
        AddTransaction("MR0000", h->product, amount, time);
        return Fixed(53, {{0, serial}, {14, "AG" + serial.substr(2)}});
    }
    if (key == "B005") {
        Holding* h = FindHolding(F(req, 10, 14), F(req, 254, 4));
        if (!h || h->product != F(req, 0, 10))
            return refuse("YY2006");
        const long long amount = Num(F(req, 239, 15));
        // A redemption must be between 1 and the current holding amount. It lowers the holding and
        // adds a redemption order, but moves no balance here.
        if (amount <= 0 || amount > h->amount)
            return refuse("YY2005");
        h->amount -= amount;
        const std::string serial = NextSerial();
        m_redemptions.push_back({serial, "02", h->product, h->account, h->orderNo, h->currency, h->side, amount});
        AddTransaction("SH0000", h->product, amount, time);
        return Fixed(68, {{0, serial}});
    }
    if (key == "B006" || key == "B007") {
        std::vector<Order>& list = key == "B006" ? m_purchases : m_redemptions;
        const std::string serial = F(req, 0, 14), kind = F(req, 14, 2);
        // An order matches only when both serial and kind match.
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const Order& o) { return o.serial == serial && o.kind == kind; });
        if (it == list.end())
            return refuse("YY2007");
        Holding* h = FindHolding(it->holdingAccount, it->orderNo);
        if (key == "B006") {
            // Cancelling a purchase refunds the balance and takes the amount off its holding, if
            // the holding still exists.
            MoveBalance(it->currency, it->side, it->amount);
            if (h)
                h->amount -= it->amount;
            // Every holding at or below zero is removed here, not only the one just reduced.
            m_holdings.erase(std::remove_if(m_holdings.begin(), m_holdings.end(),
                                            [](const Holding& x) { return x.amount <= 0; }),
                             m_holdings.end());
            AddTransaction("JD0000", it->product, it->amount, time);
        } else if (h) {
            // Cancelling a redemption puts the amount back on the holding.
            h->amount += it->amount;
        }
        // Erased last because the branches above still read through it.
        list.erase(it);
        return std::string(key == "B006" ? 22 : 36, ' ');
    }
    if (key == "B013") {
        const std::string oldAccount = F(req, 0, 32), newAccount = F(req, 32, 32);
        // The old account must equal the current settlement account, and the new one must be
        // non-empty.
        if (oldAccount != m_settle || newAccount.empty())
            return refuse("YY2008");
        // The balance entry moves to the new account key, and an existing entry under that key is
        // replaced.
        auto moved = std::move(m_balances[oldAccount]);
        m_balances.erase(oldAccount);
        m_balances[newAccount] = std::move(moved);
        m_settle = newAccount;
        return std::string(10, ' ');
    }
    // Any key not handled above is refused with YY9999.
    return refuse("YY9999");
}

} // namespace frontsim
