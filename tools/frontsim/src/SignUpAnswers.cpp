/*
 * Answers five sign-up businesses (D021, E010, E011, E012, A001) against the demo data held in a
 * shared ManageState. Each handler reads the current DemoData snapshot and pulls fixed-width
 * fields from the request body at offsets past the 200-byte head. It refuses with a specific code
 * when a lookup fails and otherwise builds the answer from AnswerBody plus Put at fixed offsets.
 * E010 and A001 also write new sign-up sections back through ManageState::Set, and SignedFor
 * checks those sections so a later request sees the sign-up as existing.
 */
#include "frontsim/SignUpAnswers.h"
#include "frontsim/AnswerBody.h"
#include "frontsim/FixedFields.h"

#include "frontsim/ManageAnswers.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace frontsim {

namespace {

// Answer head length passed to AnswerBody when refusing. The business fields in requests and
// answers start at this offset.
constexpr std::size_t kHead = 200;

void Answer(ShortAnswer& a, const std::string& body, const std::string& code)
{
    // The body is set before the return code, so the code lands in the header of the packet that
    // carries this body.
    a.SetBody(body);
    a.SetReturnCode(code);
}

void Refuse(const ShortRequest& rq, ShortAnswer& a, const std::string& code, const std::string& message)
{
    Answer(a, AnswerBody(rq, kHead, code, message), code);
}

std::string SerialNo()
{
    static std::atomic<int> next{1};
    std::string n = std::to_string(next++);
    // The counter is zero-padded to 14 digits after "SU", so call 7 gives "SU00000000000007" (16
    // characters). The atomic makes concurrent calls on different connections get distinct
    // numbers.
    return "SU" + std::string(14 - std::min<std::size_t>(14, n.size()), '0') + n;
}

// The manager section of a manager number, or "".
std::string FindManager(const DemoData& d, const std::string& managerNo)
{
    if (managerNo.empty())
        return std::string();
    // Linear scan over all manager sections. The first one whose manager_no matches wins, and an
    // empty number never matches.
    for (const std::string& s : d.SectionsWithPrefix("signup.manager."))
        if (d.Get(s, "manager_no") == managerNo)
            return s;
    return std::string();
}

bool KnownBranch(const DemoData& d, const std::string& branch)
{
    if (branch.empty())
        return false;
    // A branch is known only if at least one manager section names it.
    for (const std::string& s : d.SectionsWithPrefix("signup.manager."))
        if (d.Get(s, "branch_code") == branch)
            return true;
    return false;
}

std::string FindCustomer(const DemoData& d, const std::string& certType, const std::string& certNo)
{
    if (certNo.empty())
        return std::string();
    for (const std::string& s : d.SectionsWithPrefix("customer.")) {
        // Skips nested sections such as sign-up records under a customer, which share the
        // "customer." prefix. Only top-level customer sections are matched.
        if (s.find('.', std::string("customer.").size()) != std::string::npos)
            continue;
        if (d.Get(s, "cert_type") == certType && d.Get(s, "cert_no") == certNo)
            return s;
    }
    return std::string();
}

bool Overridden(const DemoData& d, const std::string& customer, const ShortRequest& rq, ShortAnswer& a)
{
    // A per-customer entry keyed by the business key forces a refusal. "CODE|message" splits at
    // the first bar, and a value with no bar becomes the code with an empty message.
    const std::string v = d.Get(customer, "answer." + rq.CommandKey());
    if (v.empty())
        return false;
    const std::size_t bar = v.find('|');
    Refuse(rq, a, v.substr(0, bar), bar == std::string::npos ? std::string() : v.substr(bar + 1));
    return true;
}

bool SignedFor(const DemoData& d, const std::string& customer, const std::string& business)
{
    for (const std::string& s : d.SectionsWithPrefix(customer + ".signup."))
        if (d.Get(s, "business") == business)
            return true;
    return false;
}

void AnswerD021(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    // Takes the snapshot once and uses it for every lookup in this request.
    const std::string m = FindManager(*d, Field(rq.packet.GetBody(), 200, 8));
    if (m.empty())
        return Refuse(rq, a, "YY2101", "客户经理不存在");
    std::string out = AnswerBody(rq, 242, "000000", "查询成功");
    Put(out, 200, 8, d->Get(m, "manager_no"));
    Put(out, 208, 14, d->Get(m, "branch_code"));
    Put(out, 222, 20, d->Get(m, "name"));
    Answer(a, out, "000000");
}

void AnswerE012(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    if (!KnownBranch(*d, Field(rq.packet.GetBody(), 200, 14)))
        return Refuse(rq, a, "YY2102", "网点不存在");
    std::vector<std::string> rows;
    // levels holds items such as "1|text;2|text". An item that does not split into exactly two
    // parts is skipped and does not count toward the total.
    for (const std::string& item : Split(d->Get("signup.gold", "levels"), ';')) {
        const std::vector<std::string> parts = Split(item, '|');
        if (parts.size() != 2)
            continue;
        // Each row is 31 characters: a 1-character level code followed by 30 characters of text.
        std::string row(31, ' ');
        Put(row, 0, 1, parts[0]);
        Put(row, 1, 30, parts[1]);
        rows.push_back(row);
    }
    std::string out = AnswerBody(rq, 204, "000000", "查询成功");
    // The row count goes at offset 200, and the rows are appended after the 204-byte prefix.
    Put(out, 200, 4, std::to_string(rows.size()));
    for (const std::string& row : rows)
        out += row;
    Answer(a, out, "000000");
}

void AnswerE011(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    if (!KnownBranch(*d, Field(body, 200, 14)))
        return Refuse(rq, a, "YY2102", "网点不存在");
    // The fee is looked up by the single level character at offset 214. An unknown level has no
    // fee key and is refused.
    const std::string fee = d->Get("signup.gold", "fee." + Field(body, 214, 1));
    if (fee.empty())
        return Refuse(rq, a, "YY2103", "客户级别不存在");
    std::string out = AnswerBody(rq, 215, "000000", "查询成功");
    Put(out, 200, 15, fee);
    Answer(a, out, "000000");
}

// Adds a sign-up record section to the customer.
void AddSignUp(ManageState& state, const std::string& customer, const std::string& business,
               const std::vector<std::pair<const char*, std::string>>& values)
{
    // One section per business under the customer, which SignedFor later finds by its business
    // value.
    const std::string section = customer + ".signup." + business;
    state.Set(section, "business", business);
    for (const auto& [key, value] : values)
        state.Set(section, key, value);
}

void AnswerE010(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    const std::string c = FindCustomer(*d, Field(body, 345, 2), Field(body, 347, 32));
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(*d, c, rq, a))
        return;
    // A customer already signed for 1101 is refused before any state is changed.
    if (SignedFor(*d, c, "1101"))
        return Refuse(rq, a, "YY2104", "客户已签约黄金业务");
    const std::string account = Field(body, 200, 32);
    std::string code = Field(body, 264, 10);
    // Without a code in the request, "HJ" plus the last 8 characters of the account is used, or
    // the whole account when it has 8 or fewer. Account "ABCDEFGHIJKL" gives "HJEFGHIJKL".
    if (code.empty())
        code = "HJ" + account.substr(account.size() > 8 ? account.size() - 8 : 0);
    const std::string today = state.Clock().Today();
    AddSignUp(state, c, "1101",
              {{"account", account}, {"currency", "RMB"}, {"list", "0|HJ|1|" + code + "|"}, {"extra", code}});
    std::string out = AnswerBody(rq, 234, "000000", "签约成功");
    Put(out, 200, 16, SerialNo());
    Put(out, 216, 10, code);
    Put(out, 226, 8, today);
    Answer(a, out, "000000");
}

void AnswerA001(ManageState& state, const ShortRequest& rq, ShortAnswer& a)
{
    const std::shared_ptr<const DemoData> d = state.Current();
    const std::string body = rq.packet.GetBody();
    const std::string c = FindCustomer(*d, Field(body, 200, 2), Field(body, 202, 30));
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(*d, c, rq, a))
        return;
    if (SignedFor(*d, c, "1201"))
        return Refuse(rq, a, "YY2105", "客户已签约基金业务");
    const std::string m = FindManager(*d, Field(body, 298, 10));
    // The manager check comes after the customer and sign-up checks, so a missing customer is
    // reported first.
    if (m.empty())
        return Refuse(rq, a, "YY2101", "客户经理不存在");
    AddSignUp(state, c, "1201",
              {{"account", Field(body, 234, 32)},
               {"currency", "RMB"},
               {"list", "0|JJ|1|" + d->Get(m, "branch_code") + "|"},
               {"agent_name", Field(body, 553, 20)},
               {"agent_id_type", Field(body, 573, 2)},
               {"agent_id_no", Field(body, 575, 30)}});
    std::string out = AnswerBody(rq, 241, "000000", "签约成功");
    Put(out, 200, 16, SerialNo());
    Answer(a, out, "000000");
}

} // namespace

void RegisterSignUpAnswers(HandlerTable& table, std::shared_ptr<ManageState> state)
{
    using Fn = void (*)(ManageState&, const ShortRequest&, ShortAnswer&);
    const std::pair<const char*, Fn> answers[] = {{"D021", AnswerD021}, {"E010", AnswerE010}, {"E011", AnswerE011},
                                                  {"E012", AnswerE012}, {"A001", AnswerA001}};
    for (const auto& [key, fn] : answers) {
        // fn is re-captured by an init-capture because a structured binding cannot be captured by
        // a lambda in C++17. The shared_ptr capture keeps the state alive as long as the handler,
        // and a null state leaves the answer as the server prepared it.
        table.SetBusiness(key, [state, fn = fn](const ShortRequest& rq, ShortAnswer& a) {
            if (state)
                fn(*state, rq, a);
        });
    }
}

} // namespace frontsim
