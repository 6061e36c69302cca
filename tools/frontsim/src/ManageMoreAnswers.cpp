/*
 * Answers four management business requests (D002, D004, D006, D020) from a demo data set, and
 * keeps the state they read and change. ManageState holds the loaded data and a current snapshot
 * built as a layer over it. Each handler takes a snapshot with Current and finds a top-level
 * customer section. That customer's scripted "answer.<KEY>" value may refuse the request first;
 * otherwise changes go through Set, which publishes a new snapshot on each call. Balances live in
 * "manage.balance.*" sections as ';'-separated "currency|amount|side" records; Balance reads them
 * and MoveBalance rewrites them.
 */
#include "frontsim/ManageMoreAnswers.h"
#include "frontsim/AnswerBody.h"
#include "frontsim/FixedFields.h"

#include "frontsim/ManageAnswers.h"

#include "GbkText.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace frontsim {

namespace {

// Length handed to AnswerBody for every refusal and scripted answer that Refuse builds.
constexpr std::size_t kHead = 200;

void Answer(ShortAnswer& a, const std::string& body, const std::string& code)
{
    a.SetBody(body);
    a.SetReturnCode(code);
}

void Refuse(const ShortRequest& rq, ShortAnswer& a, const std::string& code, const std::string& message)
{
    Answer(a, AnswerBody(rq, kHead, code, message), code);
}

// A name is top-level when no dot follows the "customer." prefix: "customer.7" qualifies and
// "customer.7.x" does not.
bool IsTopCustomer(const std::string& name)
{
    return name.find('.', std::string("customer.").size()) == std::string::npos;
}

std::string FindCustomer(const DemoData& d, const char* key, const std::string& value)
{
    // An empty value never matches, so a blank request field cannot select a section whose key is
    // also empty.
    if (value.empty())
        return std::string();
    // The first matching top-level section, in the order SectionsWithPrefix returns them, wins.
    for (const std::string& s : d.SectionsWithPrefix("customer.")) {
        if (IsTopCustomer(s) && d.Get(s, key) == value)
            return s;
    }
    return std::string();
}

// A customer's scripted refusal of a key ("answer.<KEY>" = "<code>|<message>").
bool Overridden(const DemoData& d, const std::string& customer, const ShortRequest& rq, ShortAnswer& a)
{
    const std::string v = d.Get(customer, "answer." + rq.CommandKey());
    if (v.empty())
        return false;
    // Only the first '|' splits: "E1|busy|x" gives code "E1" and message "busy|x". With no '|' the
    // whole value is the code and the message is empty.
    const std::size_t bar = v.find('|');
    Refuse(rq, a, v.substr(0, bar), bar == std::string::npos ? std::string() : v.substr(bar + 1));
    return true;
}

// The same day a year on ("YYYYMMDD"; 29 February becomes the 28th).
std::string YearOn(const std::string& day)
{
    // Any other length is returned as given, unchanged.
    if (day.size() != 8)
        return day;
    const std::string monthDay = day.substr(4) == "0229" ? "0228" : day.substr(4);
    return std::to_string(std::atoi(day.substr(0, 4).c_str()) + 1) + monthDay;
}

// Answers with the balance records of the account at body offset 200 (32 wide) held with the firm
// at offset 232 (8 wide).
void AnswerD002(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    const std::string account = Field(body, 200, 32);
    const std::string firm = Field(body, 232, 8);
    std::vector<std::string> records;
    // Only the first section whose account and firm both match is used. The break below ends the
    // search there even when that section yields no valid records.
    for (const std::string& s : d->SectionsWithPrefix("manage.balance.")) {
        if (d->Get(s, "account") != account)
            continue;
        if (d->Get(s, "firm_code") != firm)   // custody queries name the firm
            continue;
        for (const std::string& item : Split(d->Get(s, "records"), ';')) {
            const std::vector<std::string> parts = Split(item, '|');
            // Items that do not split into exactly three parts are skipped and not counted.
            if (parts.size() != 3)
                continue;
            // Each record is 19 bytes: currency at 0 (3 wide), amount at 3 (15 wide), side at 18
            // (1 wide). For example, "A|100|S" puts "A", "100" and "S" into those slots.
            std::string rec(19, ' ');
            Put(rec, 0, 3, parts[0]);
            Put(rec, 3, 15, parts[1]);
            Put(rec, 18, 1, parts[2]);
            records.push_back(rec);
        }
        break;
    }
    std::string out = AnswerBody(rq, 236, "000000", "查询成功");
    Put(out, 200, 32, account);
    // The count is written as decimal text in 4 columns, and the records follow the 236-byte body
    // in the order they were found.
    Put(out, 232, 4, std::to_string(records.size()));
    for (const std::string& rec : records)
        out += rec;
    Answer(a, out, "000000");
}

// Updates the contact fields of the customer named by certificate type (offset 200, 2 wide) and
// number (offset 202, 32 wide).
void AnswerD004(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    std::string c;
    // The loop does not break, so if several top-level customers share the certificate, the last
    // one listed is updated.
    for (const std::string& s : d->SectionsWithPrefix("customer.")) {
        if (IsTopCustomer(s) && d->Get(s, "cert_type") == Field(body, 200, 2) &&
            d->Get(s, "cert_no") == Field(body, 202, 32))
            c = s;
    }
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(*d, c, rq, a))
        return;
    // Each Set publishes its own snapshot, so a reader calling Current between these calls can see
    // only some of the five fields changed.
    state.Set(c, "address", Field(body, 234, 60));
    state.Set(c, "postcode", Field(body, 294, 6));
    state.Set(c, "phone", Field(body, 300, 20));
    state.Set(c, "mobile", Field(body, 320, 11));
    state.Set(c, "email", Field(body, 331, 30));
    Answer(a, AnswerBody(rq, 230, "000000", "修改成功"), "000000");
}

// Scores a questionnaire sent as comma-separated letters at offset 302 (100 wide) and stores the
// resulting risk level for the customer.
void AnswerD006(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    const std::string c = FindCustomer(*d, "customer_no", Field(body, 200, 10));
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(*d, c, rq, a))
        return;
    const std::vector<std::string> letters = Split(Field(body, 302, 100), ',');
    int points = 0;
    // Exactly ten answers are required, each a single letter from A to E. Once valid turns false
    // it stays false, and points stop growing.
    bool valid = letters.size() == 10;
    for (const std::string& l : letters) {
        valid = valid && l.size() == 1 && l[0] >= 'A' && l[0] <= 'E';
        if (valid)
            points += l[0] - 'A' + 1;
    }
    if (!valid)
        return Refuse(rq, a, "YY0061", "问卷答案格式错误");
    static const char* const ratings[] = {"安稳型", "保守型", "稳健型", "积极型", "激进型"};
    // Letters score A=1 to E=5, so points run from 10 to 50. For example, ten 'C' answers give 30,
    // which is above 28 but not above 36, so the level is 4 and the rating is ratings[3].
    const int level = points <= 15 ? 1 : points <= 20 ? 2 : points <= 28 ? 3 : points <= 36 ? 4 : 5;
    state.Set(c, "risk_level", std::to_string(level));
    state.Set(c, "risk_rating", ratings[level - 1]);
    state.Set(c, "risk_text", std::string("根据问卷评估，您的风险承受能力为") + ratings[level - 1] + "。");
    // risk_time joins today's date with the time of day, and risk_expiry is the same date a year
    // on.
    const std::string today = state.Clock().Today();
    state.Set(c, "risk_time", today + state.Clock().TimeOfDay());
    state.Set(c, "risk_expiry", YearOn(today));
    std::string out = AnswerBody(rq, 860, "000000", "评估成功");
    // The level goes back as one digit at offset 302 of an 860-byte body.
    Put(out, 302, 1, std::to_string(level));
    Answer(a, out, "000000");
}

// Changes the login password (kind "0") or the trading password (kind "1") by MD5 hash. The old
// hash is at offset 211 and the new one at 243, each 32 wide.
void AnswerD020(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    const std::string c = FindCustomer(*d, "customer_no", Field(body, 200, 10));
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(*d, c, rq, a))
        return;
    const std::string kind = Field(body, 210, 1);
    if (kind != "0" && kind != "1")
        return Refuse(rq, a, "YY1004", "密码类型错误");
    const std::string key = kind == "0" ? "password" : "trading_password";
    // The old hash is compared with "<key>_md5", and the MD5 of the plain "<key>" value is passed
    // to Get as its fallback.
    if (Field(body, 211, 32) != d->Get(c, key + "_md5", Md5Hex(d->Get(c, key))))
        return kind == "0" ? Refuse(rq, a, kWrongPassword, "原密码错误")
                           : Refuse(rq, a, kWrongTradingPassword, "原交易密码错误");
    // Only the "_md5" key is written; the plain value is left as it was.
    state.Set(c, key + "_md5", Field(body, 243, 32));
    // Success reuses Refuse, which only builds a body carrying the given code and message.
    Refuse(rq, a, "000000", "修改成功");
}

} // namespace

// m_current is built from m_loaded in the initializer list, which works only if m_loaded is
// declared before m_current. With no data set both stay null: Set and MoveBalance do nothing, and
// Balance and CustomerByNumber return empty.
ManageState::ManageState(std::shared_ptr<const DemoData> data)
    : m_loaded(std::move(data)), m_current(m_loaded ? Overlaid(m_loaded) : nullptr)
{
}

std::shared_ptr<const DemoData> ManageState::Overlaid(const std::shared_ptr<const DemoData>& data)
{
    // A layer over the loaded data set: what changes is kept in the layer,
    // and the data set is never copied.
    auto layer = DemoData::Over(data);
    // Each "manage.customer.X" section is copied into "customer.X" of the layer, so
    // "manage.customer.7" lands on "customer.7" and the loaded set is not altered.
    for (const std::string& s : data->SectionsWithPrefix("manage.customer.")) {
        const std::string target = s.substr(std::string("manage.").size());
        for (const std::string& key : data->Keys(s))
            layer->Set(target, key, data->Get(s, key));
    }
    return layer;
}

std::shared_ptr<const DemoData> ManageState::Current() const
{
    // The lock covers only the pointer copy. The returned snapshot stays valid after later changes
    // replace m_current.
    std::lock_guard<std::mutex> g(m_lock);
    return m_current;
}

// The caller must hold m_lock. With no data set the change is dropped.
void ManageState::SetLocked(const std::string& section, const std::string& key, const std::string& value)
{
    if (!m_current)
        return;
    // Readers keep the snapshot they took; the copy is of the changes only.
    auto copy = std::make_shared<DemoData>(*m_current);
    copy->Set(section, key, value);
    m_current = std::move(copy);
}

void ManageState::Set(const std::string& section, const std::string& key, const std::string& value)
{
    std::lock_guard<std::mutex> g(m_lock);
    SetLocked(section, key, value);
}

namespace {

// The "[manage.balance.N]" section of an account without a firm, or "".
std::string BalanceSection(const DemoData& d, const std::string& account)
{
    for (const std::string& s : d.SectionsWithPrefix("manage.balance."))
        if (d.Get(s, "account") == account && d.Get(s, "firm_code").empty())
            return s;
    return std::string();
}

bool IsRecordOf(const std::vector<std::string>& record, const std::string& currency, const std::string& side)
{
    return record.size() == 3 && record[0] == currency && record[2] == side;
}

} // namespace

// Reads the first record matching currency and side in the account's balance section that has no
// firm. An empty account, no data, no section or no matching record all give nullopt. The amount
// is parsed with atoll, so non-numeric text reads as 0.
std::optional<long long> ManageState::Balance(const std::string& account, const std::string& currency,
                                              const std::string& side) const
{
    const std::shared_ptr<const DemoData> d = Current();
    const std::string section = d && !account.empty() ? BalanceSection(*d, account) : std::string();
    if (section.empty())
        return std::nullopt;
    for (const std::string& item : Split(d->Get(section, "records"), ';'))
        if (const std::vector<std::string> record = Split(item, '|'); IsRecordOf(record, currency, side))
            return std::atoll(record[1].c_str());
    return std::nullopt;
}

// Adds by to the first matching record and keeps the order of the rest: "A|100|S" moved by -30
// becomes "A|70|S". With no matching record, "A|-30|S" is appended instead. With no firm-less
// section, "manage.balance.<account>" is created first. The whole edit runs under one lock.
void ManageState::MoveBalance(const std::string& account, const std::string& currency, const std::string& side,
                              long long by)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (!m_current || account.empty())
        return;
    std::string section = BalanceSection(*m_current, account);
    std::vector<std::string> items;
    bool moved = false;
    if (!section.empty()) {
        for (std::string item : Split(m_current->Get(section, "records"), ';')) {
            if (const std::vector<std::string> record = Split(item, '|'); IsRecordOf(record, currency, side) && !moved) {
                item = currency + "|" + std::to_string(std::atoll(record[1].c_str()) + by) + "|" + side;
                moved = true;
            }
            // Empty items, such as those left by ";;", are dropped when the list is rewritten.
            if (!item.empty())
                items.push_back(item);
        }
    } else {
        section = "manage.balance." + account;
        SetLocked(section, "account", account);
    }
    if (!moved)
        items.push_back(currency + "|" + std::to_string(by) + "|" + side);
    std::string records;
    for (const std::string& item : items)
        records += (records.empty() ? "" : ";") + item;
    SetLocked(section, "records", records);
}

// Only the address is kept, so the clock must outlive this state.
void ManageState::SetClock(PaceClock& clock)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_clock = &clock;
}

// m_clock is dereferenced unchecked, so SetClock must come before any handler that reads the
// clock.
PaceClock& ManageState::Clock() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return *m_clock;
}

// Discards every change made through Set and MoveBalance by rebuilding the layer over the loaded
// set. Snapshots already handed out keep their contents.
void ManageState::Reset()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_current = m_loaded ? Overlaid(m_loaded) : nullptr;
}

std::string ManageState::CustomerByNumber(const std::string& customerNo) const
{
    const std::shared_ptr<const DemoData> d = Current();
    return d ? FindCustomer(*d, "customer_no", customerNo) : std::string();
}

void RegisterManageMoreAnswers(HandlerTable& table, std::shared_ptr<ManageState> state)
{
    // Without a data set, none of the four keys is bound.
    if (!state || !state->Current())
        return;
    using Fn = void (*)(ManageState&, const ShortRequest&, ShortAnswer&);
    const std::pair<const char*, Fn> answers[] = {
        {"D002", AnswerD002}, {"D004", AnswerD004}, {"D006", AnswerD006}, {"D020", AnswerD020}};
    for (const auto& [key, fn] : answers)
        table.SetBusiness(key, [state, fn = fn](const ShortRequest& rq, ShortAnswer& a) { fn(*state, rq, a); });
}

} // namespace frontsim
