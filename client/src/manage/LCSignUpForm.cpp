/*
 * Turns the wealth-management sign-up page's entries into a check result and a B001 request, and
 * after acceptance into session updates and receipt rows. Check runs first, Request reads the same
 * Entries plus the session, and ApplySignUp and ReceiptLines then take values from the bank's
 * answer.
 */
#include "LCSignUpForm.h"

#include "FixedWidth.h"
#include "SessionValues.h"
#include "SignUpForms.h"
#include "TextFormat.h"
#include "Validators.h"

namespace LCSignUpForm {

namespace {

// Copies the CString's bytes as they stand, without trimming, so GBK text keeps its byte length.
std::string Bytes(const CString& text)
{
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

// Trims a copy, so the caller's entry is left untouched.
std::string Trimmed(const CString& text)
{
    CString copy = text;
    copy.Trim();
    return Bytes(copy);
}

ManageForms::CheckFailure Fail(const char* message, int id)
{
    return ManageForms::CheckFailure{message, id};
}

} // namespace

// The order decides which message shows. An empty zip reports emptiness before length, while a
// 7-byte zip such as 1234567 passes the empty check and then fails the length check; both focus
// kZipId.
std::optional<ManageForms::CheckFailure> Check(const Entries& e)
{
    if (e.kindSel < 0)
        return Fail("定制类别必须选中一项", kKindId);
    if (e.zip.IsEmpty())
        return Fail("邮编不能为空", kZipId);
    if (e.managerNo.IsEmpty())
        return Fail("客户经理号不能为空", kManagerId);
    if (e.zip.GetLength() > 6)
        return Fail("对账单邮编不能大于6个字符！", kZipId);
    // An empty mobile passes this rule; only a non-empty one must have exactly 11 bytes.
    if (!e.mobile.IsEmpty() && e.mobile.GetLength() != 11)
        return Fail("手机号码必须为11个字符！", kMobileId);
    if (e.phone.GetLength() > 16)
        return Fail("联系电话不能大于16个字符！", kPhoneId);
    if (e.fax.GetLength() > 16)
        return Fail("传真不能大于16个字符！", kFaxId);
    if (e.email.GetLength() > 60)
        return Fail("电子邮箱不能大于60个字符！", kEmailId);
    if (e.address.GetLength() > 200)
        return Fail("对账单地址不能大于200个字符！", kAddressId);
    if (!IsNumeric(e.zip))
        return Fail("对账单邮编格式错误", kZipId);
    if (!IsNumeric(e.mobile))
        return Fail("手机号码格必须是数字", kMobileId);
    if (!IsMobileNo(e.mobile))
        return Fail("手机号码格式错误", kMobileId);
    if (!IsPhone(e.phone))
        return Fail("联系电话格式错误", kPhoneId);
    if (!IsPhone(e.fax))
        return Fail("传真格式错误", kFaxId);
    if (!IsEmail(e.email))
        return Fail("电子邮箱格式错误", kEmailId);
    return std::nullopt;
}

// Selection 0 and -1 (nothing chosen) both give a blank code, because only 1 and 2 are mapped.
std::string DeliveryWay(int selection)
{
    if (selection == 1)
        return "PE";
    if (selection == 2)
        return "EM";
    return std::string();
}

FinanceMagPkt::tagSignUp1001 Request(const Entries& e, const SessionInfo& s)
{
    FinanceMagPkt::tagSignUp1001 v;
    v.customerNo = s.customerNo;
    v.certType = s.certType;
    v.certNo = s.certNo;
    v.customerName = s.customerName;
    v.custValue1 = SessionValues::CustomerValue1(s);
    v.custValue8 = SessionValues::WealthSignUpValue(s);
    v.zip = Trimmed(e.zip);
    v.address = Trimmed(e.address);
    v.deliveryWay = DeliveryWay(e.deliverySel);
    v.phone = Trimmed(e.phone);
    // The mobile goes out untrimmed; Check has already limited it to empty or 11 bytes.
    v.mobile = Bytes(e.mobile);
    v.email = Trimmed(e.email);
    v.fax = Trimmed(e.fax);
    v.partnerBankNo = SessionValues::PartnerBankNo(s);
    v.customerType = s.customerType;
    v.managerNo = Trimmed(e.managerNo);
    v.bankAccount = s.bankAccount;
    return v;
}

void ApplySignUp(SessionInfo& s, const std::string& wealthNo, const std::string& branchCode)
{
    // The branch code is written after MarkSigned, so it replaces whatever that call left in
    // fields[6].
    SignUpForms::MarkSigned(s.wealthSignUp, s.bankAccount);   // the settlement account, no currency
    // A wealthNo longer than 10 bytes is cut to 10.
    s.wealthField10 = FixedWidth::CutText(wealthNo, 10);
    s.wealthSignUp.fields[6] = branchCode;   // item 3 of the list: the head account
}

std::vector<ReportLine> ReceiptLines(const SessionInfo& s, const ReceiptValues& v)
{
    // Formatted once and shown twice, as the trade date and as the sign-up date.
    const CString date = FormatDateTime(v.date, false);
    return {
        {"交易名称:", "理财签约"},
        {"交易日期:", date},
        {"交易时间:", FormatTime(v.time)},
        {"用户名称:", CString(s.customerName.c_str())},
        {"合作行机构号:", CString(SessionValues::PartnerBankNo(s).c_str())},
        {"客户编号:", v.wealthNo},
        {"证件类型:", v.certTypeName},
        {"证件号码:", v.certNo},
        {"银行账号:", v.maskedAccount},
        {"签约日期:", date},
    };
}

} // namespace LCSignUpForm
