/*
 * Simulates four management answers (D001, D003, D008, D009) against demo customer data. Each one
 * reads fields at fixed positions in the request body and looks up a matching customer section. It
 * then applies any per-customer refusal override, checks passwords against stored or computed MD5
 * hex digests, and writes fixed-width fields into the answer body. RegisterManageAnswers installs
 * them as business handlers that ask a source for the data on every request, so the data can
 * change between calls.
 */
#include "frontsim/ManageAnswers.h"
#include "frontsim/AnswerBody.h"
#include "frontsim/FixedFields.h"

#include "GbkText.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace frontsim {

namespace {

// Body length for refusals, which carry only the head, the code and the message.
constexpr std::size_t kHead = 200;

// An answer body of `size` blanks that starts with the request's bank head
// and carries the code and message.
void Answer(ShortAnswer& a, const std::string& body, const std::string& code)
{
    a.SetBody(body);
    a.SetReturnCode(code);
}

void Refuse(const ShortRequest& rq, ShortAnswer& a, const std::string& code, const std::string& message)
{
    // The return code set on the answer is the same code written into the body.
    Answer(a, AnswerBody(rq, kHead, code, message), code);
}

bool IsCustomerSection(const std::string& name)
{
    // Looks for a dot after the "customer." prefix: customer.c1 passes, while customer.c1.signup.x
    // does not.
    return name.find('.', std::string("customer.").size()) == std::string::npos;
}

// The customer section whose `key` equals `value` (all pairs), or "".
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

// Applies a customer's "answer.<KEY>" refusal; true when it did.
bool Overridden(const DemoData& d, const std::string& customer, const ShortRequest& rq, ShortAnswer& a)
{
    const std::string v = d.Get(customer, "answer." + rq.CommandKey());
    if (v.empty())
        return false;
    // The value has the form "CODE|message", e.g. "YY0025|text" refuses with code YY0025; without
    // a bar the whole value is the code and the message is empty.
    const std::size_t bar = v.find('|');
    Refuse(rq, a, v.substr(0, bar), bar == std::string::npos ? std::string() : v.substr(bar + 1));
    return true;
}

void AnswerD001(const DemoData& d, const ShortRequest& rq, ShortAnswer& a)
{
    const std::string body = rq.packet.GetBody();
    // The user id is the 12 bytes at offset 200 of the request body.
    const std::string c = FindCustomer(d, {{"user_id", Field(body, 200, 12)}});
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "用户不存在");
    if (Overridden(d, c, rq, a))
        return;
    // A stored password_md5 is used when present; otherwise the MD5 of the plain password is
    // compared with the 32-byte field at 212.
    if (Field(body, 212, 32) != d.Get(c, "password_md5", Md5Hex(d.Get(c, "password"))))
        return Refuse(rq, a, kWrongPassword, "登录密码错误");

    // The success message is the bank's session text placed after a bar; bank number and branch go
    // at 156 and 160, and customer fields follow at fixed offsets.
    std::string out = AnswerBody(rq, 527, "000000", "登录成功|" + d.Get("bank", "session_text"));
    Put(out, 156, 4, d.Get("bank", "bank_no"));
    Put(out, 160, 8, d.Get("bank", "branch_code"));
    const std::tuple<std::size_t, std::size_t, const char*> places[] = {
        {200, 2, "cert_type"},      {202, 32, "cert_no"},       {234, 12, "user_id"},
        {246, 20, "name"},          {266, 1, "cust_field1"},    {267, 13, "phone"},
        {280, 8, "cust_field2"},    {288, 10, "customer_no"},   {298, 2, "customer_type"},
        {300, 32, "bank_account"},  {332, 80, "address"},       {412, 6, "postcode"},
        {426, 11, "mobile"},        {437, 8, "cust_field3"},    {445, 14, "mgmt_account"},
        {459, 60, "enabled_businesses"}, {519, 8, "cust_field4"},
    };
    for (const auto& [off, width, key] : places)
        Put(out, off, width, d.Get(c, key));
    Answer(a, out, "000000");
}

void AnswerD003(const DemoData& d, const ShortRequest& rq, ShortAnswer& a)
{
    const std::string body = rq.packet.GetBody();
    // Both the certificate type and the certificate number must match.
    const std::string c = FindCustomer(d, {{"cert_type", Field(body, 232, 2)}, {"cert_no", Field(body, 234, 32)}});
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(d, c, rq, a))
        return;
    // Sign-ups are the customer.X.signup.* subsections; a customer with none is refused.
    const std::vector<std::string> signUps = d.SectionsWithPrefix(c + ".signup.");
    if (signUps.empty())
        return Refuse(rq, a, "YY0181", "客户未签约任何业务");

    std::string out = AnswerBody(rq, 398, "000000", "查询成功");
    Put(out, 254, 6, d.Get(c, "postcode"));
    Put(out, 260, 80, d.Get(c, "address"));
    Put(out, 340, 15, d.Get(c, "email"));
    Put(out, 368, 11, d.Get(c, "mobile"));
    Put(out, 379, 13, d.Get(c, "cust_field5"));
    // The count is followed by one 267-byte record per sign-up appended to the body, so two
    // sign-ups add 534 bytes.
    Put(out, 394, 4, std::to_string(signUps.size()));
    for (const std::string& s : signUps) {
        std::string rec(267, ' ');
        const std::tuple<std::size_t, std::size_t, const char*> places[] = {
            {0, 4, "business"},   {4, 32, "account"},      {36, 3, "currency"},     {39, 8, "firm_code"},
            {47, 70, "firm_name"}, {117, 32, "extra"},     {149, 20, "agent_name"}, {169, 2, "agent_id_type"},
            {171, 32, "agent_id_no"}, {203, 64, "list"},
        };
        for (const auto& [off, width, key] : places)
            Put(rec, off, width, d.Get(s, key));
        out += rec;
    }
    Answer(a, out, "000000");
}

void AnswerD008(const DemoData& d, const ShortRequest& rq, ShortAnswer& a)
{
    const std::string c = FindCustomer(d, {{"customer_no", Field(rq.packet.GetBody(), 200, 10)}});
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(d, c, rq, a))
        return;
    // A customer with no risk_level is refused instead of getting blank risk fields.
    if (d.Get(c, "risk_level").empty())
        return Refuse(rq, a, "YY0025", "客户未做风险评估");
    std::string out = AnswerBody(rq, 974, "000000", "查询成功");
    Put(out, 302, 1, d.Get(c, "risk_level"));
    Put(out, 404, 8, d.Get(c, "risk_expiry"));
    Put(out, 440, 14, d.Get(c, "risk_time"));
    Put(out, 454, 20, d.Get(c, "risk_rating"));
    Put(out, 474, 500, d.Get(c, "risk_text"));
    Answer(a, out, "000000");
}

void AnswerD009(const DemoData& d, const ShortRequest& rq, ShortAnswer& a)
{
    const std::string body = rq.packet.GetBody();
    const std::string c = FindCustomer(d, {{"customer_no", Field(body, 200, 10)}});
    if (c.empty())
        return Refuse(rq, a, kUnknownUser, "客户不存在");
    if (Overridden(d, c, rq, a))
        return;
    // Same digest rule as the login password, applied to the 32 bytes at offset 210.
    if (Field(body, 210, 32) != d.Get(c, "trading_password_md5", Md5Hex(d.Get(c, "trading_password"))))
        return Refuse(rq, a, kWrongTradingPassword, "交易密码错误");
    // Success also goes through Refuse, which gives a short head-only body with code 000000.
    Refuse(rq, a, "000000", "验证成功");
}

} // namespace

// Returns the lowercase hex MD5 of text, two digits per digest byte, or an empty string if hashing
// fails.
std::string Md5Hex(const std::string& text)
{
    unsigned char md[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    if (EVP_Digest(text.data(), text.size(), md, &n, EVP_md5(), nullptr) != 1)
        return std::string();
    std::string out;
    char hex[3];
    for (unsigned int i = 0; i < n; ++i) {
        // Each byte becomes two hex digits; hex holds both plus the terminator.
        std::snprintf(hex, sizeof hex, "%02x", md[i]);
        out += hex;
    }
    return out;
}

void RegisterManageAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data)
{
    // A null data pointer registers nothing.
    if (!data)
        return;
    // Wraps the fixed data in a source that always returns it.
    RegisterManageAnswers(table, [data] { return data; });
}

void RegisterManageAnswers(HandlerTable& table, std::function<std::shared_ptr<const DemoData>()> source)
{
    using Fn = void (*)(const DemoData&, const ShortRequest&, ShortAnswer&);
    const std::pair<const char*, Fn> answers[] = {
        {"D001", AnswerD001}, {"D003", AnswerD003}, {"D008", AnswerD008}, {"D009", AnswerD009}};
    for (const auto& [key, fn] : answers) {
        // fn is captured through an init-capture because structured bindings cannot be captured
        // directly before C++20.
        table.SetBusiness(key, [source, fn = fn](const ShortRequest& rq, ShortAnswer& a) {
            // When the source returns null, the handler leaves the answer untouched.
            if (const std::shared_ptr<const DemoData> d = source())
                fn(*d, rq, a);
        });
    }
}

} // namespace frontsim
