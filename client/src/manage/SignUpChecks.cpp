/*
 * Entry checks, fee texts, receipt rows, ID-type lookups and the fund sign-up request for the gold
 * and fund sign-up pages. Every check builds a list of Rule values and hands it to First, which
 * reports the first failing rule in list order. The gold fee is read from an E011 answer by
 * FeeValue and shown through FeeShown or TradeCodeFee. GoldReceipt combines an E010 answer with
 * the session and the page's shown texts.
 */
#include "SignUpChecks.h"

#include "MoneyFormat.h"
#include "SessionValues.h"
#include "SignUpForms.h"
#include "TextFormat.h"
#include "Validators.h"

namespace SignUpChecks {

namespace {

// One line of a check list: the condition, already evaluated, then the message and the control to
// focus (0 for none).
struct Rule {
    int failed;   // non-zero: the rule fails
    const char* message;
    int controlId;
};

// Every condition is evaluated when the list is built, before First runs, so IsPhone and the other
// validators run even when an earlier rule fails. Only the first non-zero rule is reported.
std::optional<CheckFailure> First(std::initializer_list<Rule> rules)
{
    for (const Rule& r : rules)
        if (r.failed)
            return CheckFailure{r.message, r.controlId};
    return std::nullopt;
}

constexpr int kManagerNo = 1401;
constexpr int kBankAccount = 1207;
constexpr int kTradeCode = 1238;
constexpr int kMobile = 1244;
constexpr int kPhone = 1093;
constexpr int kEmail = 1264;
constexpr int kZip = 1239;
constexpr int kAddress = 1231;
constexpr int kFax = 1228;
constexpr int kRemark = 1046;
constexpr int kLegalName = 1345;
constexpr int kLegalType = 1347;
constexpr int kLegalNo = 1349;
constexpr int kAgentName = 1351;
constexpr int kAgentType = 1353;
constexpr int kAgentNo = 1355;

} // namespace

// Empty checks come before length and format checks, so an empty mobile reports 手机号码不能为空 rather
// than the 11-byte rule. A missing level focuses the manager-number entry, and a missing fee
// focuses nothing.
std::optional<CheckFailure> CheckGold(const GoldEntries& e)
{
    return First({
        {e.managerNo.IsEmpty(), "客户经理号不能为空", kManagerNo},
        {e.bankAccountShown.IsEmpty(), "银行账号不能为空", kBankAccount},
        {e.levelShown.IsEmpty(), "客户级别不能为空，请填入正确的客户经理号！", kManagerNo},
        {e.feeShown.IsEmpty(), "开户手续费不能为空", 0},
        {e.mobile.IsEmpty(), "手机号码不能为空", kMobile},
        {e.zipCode.IsEmpty(), "邮政编码不能为空", kZip},
        {e.address.IsEmpty(), "地址不能为空", kAddress},
        {e.phone.IsEmpty(), "电话号码不能为空", kPhone},
        {e.tradeCode.GetLength() > 10, "黄金交易编码不能大于10个字符！", kTradeCode},
        {e.phone.GetLength() > 20, "联系电话不能大于20个字符！", kPhone},
        {e.mobile.GetLength() != 11, "手机号码必须为11个字符！", kMobile},
        {e.email.GetLength() > 30, "电子邮箱不能大于30个字符！", kEmail},
        {e.zipCode.GetLength() > 6, "邮政编码不能大于6个字符！", kZip},
        {e.address.GetLength() > 60, "地址不能大于60个字符！", kAddress},
        {!IsPhone(e.phone), "联系电话格式错误", kPhone},
        {!IsNumeric(e.mobile), "手机号码必须是数字", kMobile},
        {!IsMobileNo(e.mobile), "手机号码格式错误", kMobile},
        {!IsEmail(e.email), "电子邮箱格式错误", kEmail},
        {!IsNumeric(e.zipCode), "邮政编码格式错误", kZip},
    });
}

CString FeeShown(const CString& feeValue)
{
    return feeValue + " 元";
}

// Spaces are trimmed first, so a code made only of spaces counts as empty and shows the fee. Any
// other code shows 0.00 元.
CString TradeCodeFee(const CString& tradeCode, const CString& feeValue)
{
    CString code = tradeCode;
    code.Trim(" ");
    return code.IsEmpty() ? FeeShown(feeValue) : CString("0.00 元");
}

CString FeeValue(const GoldSignUpPkt::tagRsp1011& answer)
{
    // The answer's 15-byte hundredths field is scaled to two decimals, the same way BalanceRows
    // formats balances.
    return FormatScaled(CString(answer.Fee().c_str()), 2, 0);
}

CString FeeHundredths(const CString& feeValue)
{
    return ToFixed2(feeValue, true);
}

std::vector<ReportLine> GoldReceipt(const GoldSignUpPkt::tagRsp1010& answer, const SessionInfo& session,
                                    const GoldReceiptValues& page)
{
    // Fourteen rows. The trade date and time come from the answer head (112-127) and the opening
    // date from the body. Branch, certificate type, account, level and fee come from the page's
    // shown texts.
    std::vector<ReportLine> lines;
    lines.emplace_back("交易名称:", "黄金签约");
    lines.emplace_back("交易流水号:", CString(answer.SerialNo().c_str()));
    lines.emplace_back("交易日期:", FormatDateTime(CString(answer.Date().c_str()), false));
    lines.emplace_back("交易时间:", FormatTime(CString(answer.Time().c_str())));
    lines.emplace_back("用户名称:", CString(session.customerName.c_str()));
    lines.emplace_back("合作行机构号:", CString(SessionValues::PartnerBankNo(session).c_str()));
    lines.emplace_back("开户网点号:", page.branchCode);
    lines.emplace_back("证件类型:", page.certTypeName);
    lines.emplace_back("证件号码:", CString(session.certNo.c_str()));
    lines.emplace_back("黄金交易编码:", CString(answer.TradingCode().c_str()));
    lines.emplace_back("银行账号:", page.bankAccountShown);
    lines.emplace_back("客户级别:", page.levelShown);
    lines.emplace_back("开户手续费:", page.feeShown);
    lines.emplace_back("开户日期:", FormatDateTime(CString(answer.OpenDate().c_str()), false));
    return lines;
}

std::optional<CheckFailure> CheckFund(const FundEntries& e, const std::string& customerType)
{
    std::optional<CheckFailure> failure = First({
        {e.email.GetLength() > 30, "电子邮箱不能大于30个字符！", kEmail},
        {e.zipCode.GetLength() > 6, "邮政编码不能大于6个字符！", kZip},
        {e.phone.GetLength() > 15, "联系电话不能大于15个字符！", kPhone},
        {e.mobile.GetLength() != 11, "手机号码必须为11个字符！", kMobile},
        {e.fax.GetLength() > 15, "传真不能大于15个字符！", kFax},
        {e.address.GetLength() > 42, "地址不能大于42个字符！", kAddress},
        {e.remark.GetLength() > 30, "备注不能大于30个字符！", kRemark},
        {e.managerNo.IsEmpty(), "客户经理号不能为空", kManagerNo},
        {!IsEmail(e.email), "电子邮箱格式错误", kEmail},
        {!IsNumeric(e.zipCode), "邮政编码格式错误", kZip},
        {!IsPhone(e.phone), "联系电话格式错误", kPhone},
        {!IsNumeric(e.mobile), "移动电话必须是数字", kMobile},
        {!IsMobileNo(e.mobile), "移动电话格式错误", kMobile},
        {!IsPhone(e.fax), "传真号码格式错误", kFax},
    });
    // The legal-representative and agent rules run only when the common rules pass and the
    // customer type is exactly 00.
    if (failure || customerType != "00")
        return failure;
    // Length rules come before emptiness rules, so an over-long name reports its length before any
    // missing field listed after it.
    return First({
        {e.legalName.GetLength() > 20, "法人代表姓名不能大于20个字符！", kLegalName},
        {e.legalIdNo.GetLength() > 18, "法人代表证件号码不能大于18个字符！", kLegalNo},
        {e.agentName.GetLength() > 20, "经办（代理）人姓名不能大于20个字符！", kAgentName},
        {e.agentIdNo.GetLength() > 30, "经办（代理）人证件号码不能大于30个字符！", kAgentNo},
        {e.legalName.IsEmpty(), "法人代表姓名不能为空", kLegalName},
        {e.legalIdType < 0, "法人代表证件类型选择不能为空", kLegalType},
        {e.legalIdNo.IsEmpty(), "法人代表证件号码不能为空", kLegalNo},
        {e.agentName.IsEmpty(), "经办（代理）人姓名不能为空！", kAgentName},
        {e.agentIdType < 0, "经办（代理）人证件类型选择不能为空！", kAgentType},
        {e.agentIdNo.IsEmpty(), "经办（代理）人证件号码不能为空！", kAgentNo},
    });
}

// Position matters: IdTypeIndexOfCode returns indexes into this table, and FundRequest maps
// selection indexes back through it.
const IdType kIdTypes[17] = {
    {"居民身份证", "10"},
    {"港澳通行证", "11"},
    {"户口簿", "12"},
    {"军人身份证件", "13"},
    {"武装警察身份证件", "14"},
    {"护照", "15"},
    {"台湾居民往来大陆通行证或其他有效旅行证件", "16"},
    {"法人代码证（对应营业执照）", "51"},
    {"政府批文", "52"},
    {"登记证书", "53"},
    {"开户证明", "54"},
    {"主管部门批文", "55"},
    {"借款合同", "56"},
    {"主管部门证明", "57"},
    {"财政部门证明", "58"},
    {"法规、规章", "59"},
    {"政府部门文件", "60"},
};

CString IdTypeCodeOfName(const CString& name)
{
    for (const IdType& t : kIdTypes)
        if (name == t.name)
            return t.code;
    // An unknown or empty name falls back to 10, the first entry's code.
    return "10";
}

int IdTypeIndexOfCode(const std::string& code)
{
    for (int i = 0; i < 17; ++i)
        if (code == kIdTypes[i].code)
            return i;
    // An unknown code falls back to index 0, the same first entry.
    return 0;
}

std::vector<CString> MailPeriodValues(int selection)
{
    // Selection 1 gives "1" to "5", selection 2 gives "1" to "28", and any other selection gives
    // an empty list.
    const int count = selection == 1 ? 5 : selection == 2 ? 28 : 0;
    std::vector<CString> values;
    for (int i = 1; i <= count; ++i) {
        CString v;
        v.Format("%d", i);
        values.push_back(v);
    }
    return values;
}

FundsPkt::tagReq1001::SignUp FundRequest(const FundEntries& e, const SessionInfo& session,
                                          const std::string& loginCode, const std::string& customerValue)
{
    using SignUpForms::Bytes;
    FundsPkt::tagReq1001::SignUp s;
    s.idType = session.certType;
    s.idNo = session.certNo;
    // Only 01 is kept; any other type, blank included, is sent as 00.
    s.customerType = session.customerType == "01" ? "01" : "00";
    s.bankAccount = session.bankAccount;
    s.managerNo = Bytes(e.managerNo);
    s.customerName = session.customerName;
    s.phone = Bytes(e.phone);
    s.mobile = Bytes(e.mobile);
    s.fax = Bytes(e.fax);
    s.zipCode = Bytes(e.zipCode);
    s.address = Bytes(e.address);
    s.email = Bytes(e.email);
    // The legal and agent fields are filled only for type 00; for other types they stay as SignUp
    // leaves them.
    if (session.customerType == "00") {
        // An index outside 0..16, such as -1 for no selection, yields an empty name, which
        // IdTypeCodeOfName maps to 10. A valid index yields that entry's own code.
        auto codeOf = [](int index) {
            return Bytes(IdTypeCodeOfName(index >= 0 && index < 17 ? CString(kIdTypes[index].name) : CString()));
        };
        s.legalName = Bytes(e.legalName);
        s.legalIdType = codeOf(e.legalIdType);
        s.legalIdNo = Bytes(e.legalIdNo);
        s.agentName = Bytes(e.agentName);
        s.agentIdType = codeOf(e.agentIdType);
        s.agentIdNo = Bytes(e.agentIdNo);
    }
    // customerValue and loginCode are passed through exactly as the caller gives them.
    s.customerValue = customerValue;
    s.loginCode = loginCode;
    s.remark = Bytes(e.remark);
    return s;
}

} // namespace SignUpChecks
