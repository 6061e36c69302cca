/*
 * Simulates answers to the custody requests C001 to C010, which carry fixed-width bodies.
 * CustodyState holds the trading day, one-shot refusals and, per signed-up fund account, balances
 * and the day's transfers. These are built from the demo data on first lookup and kept until
 * Attach or Reset. RegisterCustodyAnswers attaches the data and installs one CustodyAnswerer for
 * all ten keys. Each request is answered under the state's lock: first a queued refusal, then the
 * account lookup, then a per-customer canned answer, then the key's own handling, which may change
 * the cached balances.
 */
#include "frontsim/CustodyAnswers.h"
#include "frontsim/AnswerBody.h"
#include "frontsim/FixedFields.h"

#include "GbkText.h"

#include <algorithm>
#include <ctime>

namespace frontsim {

namespace {

// Length passed to AnswerBody for every refusal.
constexpr std::size_t kHead = 200;

// Parses an unsigned field: trims it, then accepts only 1 to 15 digits, so the value always fits.
// "0042" gives 42, while "", "-5", "1.5" or 16 digits give -1.
long long Number(const std::string& text)
{
    const std::string t = Trimmed(text);
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos || t.size() > 15)
        return -1;
    return std::stoll(t);
}

void Send(ShortAnswer& a, const std::string& body, const std::string& code)
{
    a.SetBody(body);
    a.SetReturnCode(code);
}

void Refuse(const ShortRequest& rq, ShortAnswer& a, const std::string& code, const std::string& message)
{
    Send(a, AnswerBody(rq, kHead, code, message), code);
}

std::string DateBefore(const std::string& yyyymmdd, int days)
{
    // tm_mday may drop to zero or below, and mktime normalises it into an earlier month or year:
    // the 1st minus one day becomes the last day of the month before. Noon keeps a daylight-saving
    // shift from moving the date.
    std::tm t{};
    t.tm_year = std::stoi(yyyymmdd.substr(0, 4)) - 1900;
    t.tm_mon = std::stoi(yyyymmdd.substr(4, 2)) - 1;
    t.tm_mday = std::stoi(yyyymmdd.substr(6, 2)) - days;
    t.tm_hour = 12;
    std::mktime(&t);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &t);
    return buf;
}

// Order matches CustodyFirmState::securities: available, withdrawable and managed for each
// currency. Transfers change indexes 0 and 1.
const char* const kBalanceKeys[9] = {"rmb_available", "rmb_withdrawable", "rmb_managed",
                                     "usd_available", "usd_withdrawable", "usd_managed",
                                     "hkd_available", "hkd_withdrawable", "hkd_managed"};

} // namespace

void CustodyState::SetToday(const std::string& yyyymmdd)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_today = yyyymmdd;
}

// The caller holds m_lock. When no day is set, the local date is computed at each call.
std::string CustodyState::TodayLocked() const
{
    if (!m_today.empty())
        return m_today;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y%m%d", &local);
    return buf;
}

std::string CustodyState::Today() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return TodayLocked();
}

// Queues one refusal per command key, and a second call for the same key replaces the first. The
// answerer uses it up on the next request with that key.
void CustodyState::RefuseNext(const std::string& key, const std::string& code, const std::string& message)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_refuse[key] = {code, message};
}

// Keeps the attached data, so balances are rebuilt from it on the next lookup.
void CustodyState::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_today.clear();
    m_firms.clear();
    m_refuse.clear();
}

// Dropping the cache makes balances come afresh from the new data.
void CustodyState::Attach(std::shared_ptr<const DemoData> data)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_data = std::move(data);
    m_firms.clear();
}

CustodyFirmState* CustodyState::Find(const std::string& firmCode, const std::string& fundAccount,
                                     std::string* section)
{
    // The caller holds m_lock. Matches signup sections of business 0802 by firm_code and the
    // trimmed first 22 bytes of extra. Balances come from a values section: customer.a.signup.b
    // reads custody.customer.a.firm.b. Missing or unparsable balances count as 0.
    if (!m_data || firmCode.empty())
        return nullptr;
    for (const std::string& s : m_data->SectionsWithPrefix("customer.")) {
        if (s.find(".signup.") == std::string::npos || m_data->Get(s, "business") != "0802")
            continue;
        if (m_data->Get(s, "firm_code") != firmCode || Trimmed(m_data->Get(s, "extra").substr(0, 22)) != fundAccount)
            continue;
        if (section)
            *section = s;
        auto it = m_firms.find(s);
        if (it == m_firms.end()) {
            const std::string values = "custody." + s.substr(0, s.find(".signup.")) + ".firm." +
                                       s.substr(s.find(".signup.") + 8);
            CustodyFirmState f;
            f.bankAccount = m_data->Get(s, "account");
            f.bank = std::max(0LL, Number(m_data->Get(values, "bank_balance", "0")));
            for (int k = 0; k < 9; ++k)
                f.securities[k] = std::max(0LL, Number(m_data->Get(values, kBalanceKeys[k], "0")));
            // Later transfers change this cache entry, not the data, and the returned pointer
            // refers into it.
            it = m_firms.emplace(s, f).first;
        }
        return &it->second;
    }
    return nullptr;
}

bool CustodyState::Firm(const std::string& firmCode, const std::string& fundAccount, CustodyFirmState& out)
{
    std::lock_guard<std::mutex> g(m_lock);
    CustodyFirmState* f = Find(firmCode, fundAccount, nullptr);
    if (!f)
        return false;
    // The copy is taken under the lock, so the caller gets one consistent snapshot.
    out = *f;
    return true;
}

// The handlers, with the state's lock held for each answer.
struct CustodyAnswerer {
    std::shared_ptr<CustodyState> state;

    void operator()(const ShortRequest& rq, ShortAnswer& a) const
    {
        std::lock_guard<std::mutex> g(state->m_lock);
        const std::string key = rq.CommandKey();
        auto refusal = state->m_refuse.find(key);
        if (refusal != state->m_refuse.end()) {
            // A queued refusal wins over everything else, even for an account the lookup would not
            // find, and is used only once.
            const auto [code, message] = refusal->second;
            state->m_refuse.erase(refusal);
            return Refuse(rq, a, code, message);
        }
        const std::string body = rq.packet.GetBody();
        // These four succeed whatever the body holds, with a body of refusal length.
        if (key == "C001" || key == "C002" || key == "C009" || key == "C010")
            return Refuse(rq, a, "000000", "交易成功");

        // firm code and fund account of the request
        std::size_t firmAt = 0, fundAt = 0;
        // C004, C005 and C007 carry the bank account first, 32 bytes at 200, which moves firm code
        // and fund account to 232 and 240.
        if (key == "C004" || key == "C005" || key == "C007")
            firmAt = 232, fundAt = 240;
        else
            firmAt = 200, fundAt = 208;
        std::string section;
        CustodyFirmState* f = state->Find(Field(body, firmAt, 8), Field(body, fundAt, 22), &section);
        if (!f)
            return Refuse(rq, a, "YY2003", "券商资金账号不存在");
        const DemoData& d = *state->m_data;
        const std::string customer = section.substr(0, section.find(".signup."));
        // A customer key answer.<command> of the form code|message answers every such request with
        // that code; without '|' the message is empty. It is checked after the lookup, so unknown
        // accounts still get YY2003.
        const std::string override = d.Get(customer, "answer." + key);
        if (!override.empty()) {
            const std::size_t bar = override.find('|');
            return Refuse(rq, a, override.substr(0, bar),
                          bar == std::string::npos ? std::string() : override.substr(bar + 1));
        }
        const std::string values = "custody." + customer + ".firm." + section.substr(section.find(".signup.") + 8);
        const std::string fundPassword = d.Get(values, "fund_password");
        // Compares 16 bytes at the given offset with fund_password from the values section.
        auto passwordAt = [&](std::size_t at) { return Field(body, at, 16) == fundPassword; };

        if (key == "C006") {
            if (!passwordAt(230))
                return Refuse(rq, a, kWrongFundPassword, "证券资金密码错误");
            // 475 bytes: the head, then the day, bank account, name, echoed firm code and fund
            // account, and nine 15-byte balances from 340 (340 + 9 × 15 = 475).
            std::string out = AnswerBody(rq, 475, "000000", "查询成功");
            Put(out, 200, 8, state->TodayLocked());
            Put(out, 208, 32, f->bankAccount);
            Put(out, 240, 70, d.Get(customer, "name"));
            Put(out, 310, 8, Field(body, 200, 8));
            Put(out, 318, 22, Field(body, 208, 22));
            for (int k = 0; k < 9; ++k)
                Put(out, 340 + 15 * static_cast<std::size_t>(k), 15, std::to_string(f->securities[k]));
            return Send(a, out, "000000");
        }
        if (key == "C007") {
            if (Field(body, 200, 32) != f->bankAccount)
                return Refuse(rq, a, "YY2004", "银行账号与签约账号不符");
            std::string out = AnswerBody(rq, 347, "000000", "查询成功");
            Put(out, 200, 32, f->bankAccount);
            Put(out, 232, 70, d.Get(customer, "name"));
            Put(out, 302, 8, Field(body, 232, 8));
            Put(out, 310, 22, Field(body, 240, 22));
            Put(out, 332, 15, std::to_string(f->bank));
            return Send(a, out, "000000");
        }
        if (key == "C004" || key == "C005") {
            const bool toSecurities = key == "C004";
            if (Field(body, 200, 32) != f->bankAccount)
                return Refuse(rq, a, "YY2004", "银行账号与签约账号不符");
            if (!toSecurities && !passwordAt(262))
                return Refuse(rq, a, kWrongFundPassword, "证券资金密码错误");
            // The amount sits at 267 for C004 and at 283 for C005, after its password. The check
            // against index 1 lets only withdrawable funds leave.
            const long long amount = Number(Field(body, toSecurities ? 267 : 283, 15));
            if (amount <= 0)
                return Refuse(rq, a, "YY2005", "转账金额错误");
            if (toSecurities ? f->bank < amount : f->securities[1] < amount)
                return Refuse(rq, a, kInsufficientFunds, "可用余额不足");
            const long long sign = toSecurities ? 1 : -1;
            // Example: with bank 1000, C004 for 300 leaves bank 700 and adds 300 to both available
            // and withdrawable; C005 does the reverse.
            f->bank -= sign * amount;
            f->securities[0] += sign * amount;
            f->securities[1] += sign * amount;
            // Appended oldest first; C008 lists these ahead of the generated history.
            f->today.push_back({state->TodayLocked(), toSecurities ? "银行转证券" : "证券转银行", amount,
                                Field(body, toSecurities ? 264 : 280, 3), f->bankAccount});
            return Send(a, AnswerBody(rq, 440, "000000", "转账成功"), "000000");
        }
        if (key == "C003") {
            // The password is at 230, the old account at 350 and the new one at 382. Only the
            // cached account changes, and C004, C005 and C007 then compare against it.
            if (!passwordAt(230))
                return Refuse(rq, a, kWrongFundPassword, "证券资金密码错误");
            if (Field(body, 350, 32) != f->bankAccount)
                return Refuse(rq, a, "YY2004", "旧银行账号与签约账号不符");
            const std::string newAccount = Field(body, 382, 32);
            if (newAccount.empty())
                return Refuse(rq, a, "YY2006", "新银行账号不能为空");
            f->bankAccount = newAccount;
            return Send(a, AnswerBody(rq, 364, "000000", "变更成功"), "000000");
        }
        if (key == "C008") {
            // Dates compare as yyyymmdd strings, whose order is that of the dates. A page index
            // that is blank or not all digits is refused.
            const std::string start = Field(body, 230, 8), end = Field(body, 238, 8);
            const long long index = Number(Field(body, 246, 2));
            if (start.size() != 8 || end.size() != 8 || index < 0)
                return Refuse(rq, a, "YY2007", "查询条件错误");
            const std::string today = state->TodayLocked();
            // Today's transfers come newest first. After them come `history` generated ones, one
            // day apart going back from today, alternating type, for 100000 + 1000 × i in RMB to
            // the signup section's account. For example, i = 2 is two days back, for 102000.
            std::vector<CustodyTransfer> all(f->today.rbegin(), f->today.rend());
            const long long history = std::max(0LL, Number(d.Get(values, "history_transfers", "0")));
            for (int i = 1; i <= history; ++i)
                all.push_back({DateBefore(today, i), i % 2 ? "银行转证券" : "证券转银行", 100000 + 1000LL * i, "RMB",
                               d.Get(section, "account")});
            std::vector<const CustodyTransfer*> hits;
            for (const CustodyTransfer& t : all)
                if (t.date >= start && t.date <= end)
                    hits.push_back(&t);
            // The page index counts kPageRows at a time, and a page starting past the last hit is
            // refused. The flag is Y on the last page, and the row count is written as two digits.
            const std::size_t first = static_cast<std::size_t>(index) * kPageRows;
            if (first >= hits.size())
                return Refuse(rq, a, kNoDetails, "没有符合条件的记录");
            const std::size_t n = std::min<std::size_t>(kPageRows, hits.size() - first);
            std::string out = AnswerBody(rq, 303, "000000", "查询成功");
            Put(out, 300, 1, first + n >= hits.size() ? "Y" : "N");
            Put(out, 301, 2, (n < 10 ? "0" : "") + std::to_string(n));
            for (std::size_t i = 0; i < n; ++i) {
                const CustodyTransfer& t = *hits[first + i];
                // Each row is 98 bytes, appended after the 303-byte head.
                std::string row(98, ' ');
                Put(row, 0, 32, t.bankAccount);
                Put(row, 32, 3, t.currency);
                Put(row, 35, 15, std::to_string(t.amount));
                Put(row, 50, 8, t.date);
                Put(row, 58, 20, t.type);
                out += row;
            }
            return Send(a, out, "000000");
        }
        Refuse(rq, a, "YY9999", "未知交易");
    }
};

void RegisterCustodyAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data,
                            std::shared_ptr<CustodyState> state)
{
    state->Attach(std::move(data));
    // All ten keys share the same state through the copied shared_ptr.
    for (const char* key : {"C001", "C002", "C003", "C004", "C005", "C006", "C007", "C008", "C009", "C010"})
        table.SetBusiness(key, CustodyAnswerer{state});
}

} // namespace frontsim
