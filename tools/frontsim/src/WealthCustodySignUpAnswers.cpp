/*
 * Answers four bank-side sign-up requests against a ManageState's demo data. C009 lists firms from
 * one section, and B001 adds a "0601" sign-up for a customer found by number. C001 adds a "0802"
 * sign-up naming a firm, and C002 ends a matching one. Each handler reads one snapshot through
 * Current() for all its checks and writes through state.Set. A per-section "answer.<key>" knob can
 * force a refusal before any change is made.
 */
#include "frontsim/WealthCustodySignUpAnswers.h"
#include "frontsim/AnswerBody.h"
#include "frontsim/FixedFields.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

namespace frontsim {

namespace {

constexpr std::size_t kHead = 200;
constexpr const char* kFirmSection = "custody.signup.firms";

// The body and return code are always set together.
void Send(ShortAnswer& a, const std::string& body, const std::string& code)
{
    a.SetBody(body);
    a.SetReturnCode(code);
}

void Refuse(const ShortRequest& rq, ShortAnswer& a, const std::string& code, const std::string& message)
{
    Send(a, AnswerBody(rq, kHead, code, message), code);
}

// A "<code>|<message>" knob of `section`; true when it refused.
bool Knob(const DemoData& d, const std::string& section, const ShortRequest& rq, ShortAnswer& a)
{
    // For a value like "YY9|text", the code is the part before the first bar and the message the
    // rest; without a bar the message is empty.
    const std::string v = d.Get(section, "answer." + rq.CommandKey());
    if (v.empty())
        return false;
    const std::size_t bar = v.find('|');
    Refuse(rq, a, v.substr(0, bar), bar == std::string::npos ? std::string() : v.substr(bar + 1));
    return true;
}

bool IsCustomerSection(const std::string& name)
{
    // Looks for a dot after the "customer." prefix, so "customer.7" passes while
    // "customer.7.signup.w1" is skipped.
    return name.find('.', std::string("customer.").size()) == std::string::npos;
}

// Gives the first customer section where every pair matches. An empty request value never matches,
// so blank fields cannot select a customer.
std::string FindCustomer(const DemoData& d, std::initializer_list<std::pair<const char*, std::string>> match)
{
    for (const std::string& s : d.SectionsWithPrefix("customer.")) {
        if (!IsCustomerSection(s))
            continue;
        bool all = true;
        for (const auto& [key, value] : match)
            all = all && !value.empty() && d.Get(s, key) == value;
        if (all)
            return s;
    }
    return std::string();
}

struct Firm {
    std::string code;
    std::string name;
};

std::vector<Firm> Firms(const DemoData& d)
{
    std::vector<Firm> firms;
    for (const std::string& key : d.Keys(kFirmSection)) {
        // Keys starting with "answer." are knobs, not firms.
        if (key.rfind("answer.", 0) == 0)
            continue;
        const std::string row = d.Get(kFirmSection, key);
        const std::size_t bar = row.find('|');
        // A row is "code|name"; without a bar the name is empty.
        firms.push_back({row.substr(0, bar), bar == std::string::npos ? std::string() : row.substr(bar + 1)});
    }
    return firms;
}

// The customer's live sign-up sections of `business`.
std::vector<std::string> SignUps(const DemoData& d, const std::string& customer, const std::string& business)
{
    std::vector<std::string> out;
    for (const std::string& s : d.SectionsWithPrefix(customer + ".signup."))
        if (d.Get(s, "business") == business)
            out.push_back(s);
    return out;
}

// A new sign-up section name of the customer: "<customer>.signup.<tag><n>".
std::string NewSignUpSection(const DemoData& d, const std::string& customer, const char* tag)
{
    // Counts every sign-up section, ended ones included, so numbers keep rising: with w1 and c2
    // present, the next "c" section is c3.
    const std::size_t taken = d.SectionsWithPrefix(customer + ".signup.").size();
    return customer + ".signup." + tag + std::to_string(taken + 1);
}

void AnswerC009(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    if (Knob(*d, kFirmSection, rq, a))
        return;
    const std::vector<Firm> firms = Firms(*d);
    // The head plus a 4-byte firm count at 200, then 128-byte rows holding an 8-byte code and a
    // 120-byte name.
    std::string out = AnswerBody(rq, kHead + 4, "000000", "交易成功");
    Put(out, 200, 4, std::to_string(firms.size()));
    for (const Firm& f : firms) {
        std::string row(128, ' ');
        Put(row, 0, 8, f.code);
        Put(row, 8, 120, f.name);
        out += row;
    }
    Send(a, out, "000000");
}

void AnswerB001(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    // The customer number is the 10 bytes at 200.
    const std::string c = FindCustomer(*d, {{"customer_no", Field(body, 200, 10)}});
    if (c.empty())
        return Refuse(rq, a, "YY1002", "客户不存在");
    if (Knob(*d, c, rq, a))
        return;
    // At most one live "0601" sign-up per customer.
    if (!SignUps(*d, c, "0601").empty())
        return Refuse(rq, a, "YY3001", "理财已经签约");
    char number[16];
    // Built from the snapshot's total section count, e.g. 57 sections give "LC00000057".
    std::snprintf(number, sizeof number, "LC%08zu", d->Sections().size());
    const std::string section = NewSignUpSection(*d, c, "w");
    state.Set(section, "business", "0601");
    state.Set(section, "account", Field(body, 966, 32));
    state.Set(section, "list", std::string("0|LC|1|") + number + "|");
    state.Set(section, "extra", number);
    // 210 bytes: the head plus the 10-byte number at 200.
    std::string out = AnswerBody(rq, 210, "000000", "签约成功");
    Put(out, 200, 10, number);
    Send(a, out, "000000");
}

void AnswerC001(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    const std::string c = FindCustomer(*d, {{"cert_type", Field(body, 302, 2)}, {"cert_no", Field(body, 304, 32)}});
    if (c.empty())
        return Refuse(rq, a, "YY1002", "客户不存在");
    if (Knob(*d, c, rq, a))
        return;
    // Checks run in order: customer, knob, firm, duplicate firm, fund account. The first failure
    // refuses before anything is written.
    const std::string firmCode = Field(body, 573, 8);
    const std::vector<Firm> firms = Firms(*d);
    const auto firm = std::find_if(firms.begin(), firms.end(), [&](const Firm& f) { return f.code == firmCode; });
    if (firm == firms.end())
        return Refuse(rq, a, "YY2007", "券商不存在");
    for (const std::string& s : SignUps(*d, c, "0802"))
        if (d->Get(s, "firm_code") == firmCode)
            return Refuse(rq, a, "YY2008", "该券商已签约");
    const std::string fund = Field(body, 581, 22);
    // The fund account must be non-empty and all digits.
    if (fund.empty() || fund.find_first_not_of("0123456789") != std::string::npos)
        return Refuse(rq, a, "YY2009", "证券资金台账号错误");
    const std::string section = NewSignUpSection(*d, c, "c");
    state.Set(section, "business", "0802");
    state.Set(section, "account", Field(body, 200, 32));
    state.Set(section, "currency", "RMB");
    state.Set(section, "list", "0|CG|1|" + Field(body, 674, 8) + "|");
    state.Set(section, "firm_code", firm->code);
    state.Set(section, "firm_name", firm->name);
    state.Set(section, "extra", fund);
    Send(a, AnswerBody(rq, 521, "000000", "签约成功"), "000000");
}

void AnswerC002(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    const std::string c = FindCustomer(*d, {{"cert_type", Field(body, 300, 2)}, {"cert_no", Field(body, 302, 32)}});
    if (c.empty())
        return Refuse(rq, a, "YY1002", "客户不存在");
    if (Knob(*d, c, rq, a))
        return;
    for (const std::string& s : SignUps(*d, c, "0802")) {
        // Both the firm code and the fund account must match. Blanking the business keeps the
        // section, so NewSignUpSection still counts it.
        if (d->Get(s, "firm_code") == Field(body, 200, 8) && d->Get(s, "extra") == Field(body, 208, 22)) {
            state.Set(s, "business", "");
            return Send(a, AnswerBody(rq, 240, "000000", "解约成功"), "000000");
        }
    }
    Refuse(rq, a, "YY2006", "该券商未签约");
}

} // namespace

void RegisterWealthCustodySignUpAnswers(HandlerTable& table, std::shared_ptr<ManageState> state)
{
    using Fn = void (*)(ManageState&, const ShortRequest&, ShortAnswer&);
    const std::pair<const char*, Fn> answers[] = {
        {"B001", AnswerB001}, {"C001", AnswerC001}, {"C002", AnswerC002}, {"C009", AnswerC009}};
    // Each lambda holds a copy of the shared state pointer, so the state lives as long as the
    // handlers.
    for (const auto& [key, fn] : answers)
        table.SetBusiness(key, [state, fn = fn](const ShortRequest& rq, ShortAnswer& a) { fn(*state, rq, a); });
}

} // namespace frontsim
