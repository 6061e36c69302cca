/*
 * Keeps the custody sign-up and cancellation logic apart from any window. Check walks the sign-up
 * entries in a fixed order and returns the first failure with the entry to focus. Request and
 * SignedAccount build the sign-up request values and the account a successful sign-up adds, and
 * CheckRemark, ConfirmText and CancelRequest do the same work for a cancellation. Values the
 * customer does not type come from the SessionInfo passed in. Most typed texts are trimmed before
 * they go into a request, but the fund password and the cancellation's shown accounts go as they
 * are.
 */
#include "CGSignUpForm.h"

#include "SessionValues.h"
#include "Validators.h"

namespace CGSignUpForm {

namespace {

// Copies exactly GetLength bytes of the CString into a std::string.
std::string Bytes(const CString& text)
{
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

// Trims a copy, so the caller's text is left untouched.
std::string Trimmed(const CString& text)
{
    CString copy = text;
    copy.Trim();
    return Bytes(copy);
}

std::string Trimmed(const std::string& text)
{
    // Goes through CString so both overloads trim by the same rule.
    return Trimmed(CString(text));
}

ManageForms::CheckFailure Fail(const CString& message, int id)
{
    return ManageForms::CheckFailure{message, id};
}

} // namespace

std::optional<ManageForms::CheckFailure> Check(const Entries& e, const std::vector<DepositeMagPkt::tagFirm>& firms,
                                               const std::vector<CustodyAccount>& signedAccounts)
{
    // A selection outside the list, -1 included, counts as no firm and is caught before the list
    // is indexed.
    if (e.firmSel < 0 || e.firmSel >= static_cast<int>(firms.size()))
        return Fail("券商名称选择不能为空", kFirmId);
    const DepositeMagPkt::tagFirm& firm = firms[static_cast<std::size_t>(e.firmSel)];
    // A firm is already bound when any signed account carries its code; the firm's name only goes
    // into the message.
    for (const CustodyAccount& a : signedAccounts)
        if (a.FirmCode == firm.code)
            return Fail(CString("该券商【") + CString(firm.name) + "】已经绑定，请重新选择券商!", kFirmId);
    // Required entries come first, then lengths, then formats, so an entry that would fail two
    // checks reports the earlier one: a 10-byte mobile fails the length check at 1244 before any
    // format test runs.
    if (e.bankAccountShown.IsEmpty())
        return Fail("银行账号不能为空", kBankAccountId);
    if (e.fundAccount.IsEmpty())
        return Fail("证券资金台账号不能为空", kFundAccountId);
    if (e.fundPassword.IsEmpty())
        return Fail("证券资金密码不能为空", kFundPasswordId);
    if (e.managerNo.IsEmpty())
        return Fail("客户经理号不能为空", kManagerId);
    if (e.fundAccount.GetLength() > 22)
        return Fail("证券资金台账号不能大于22个字符！", kFundAccountId);
    if (e.fundPassword.GetLength() > 16)
        return Fail("证券资金密码不能大于16个字符！", kFundPasswordId);
    if (e.fax.GetLength() > 16)
        return Fail("传真不能大于16个字符！", kFaxId);
    if (e.zip.GetLength() > 6)
        return Fail("邮政编码不能大于6个字符！", kZipId);
    // The mobile may be empty; otherwise it must be exactly 11 bytes long.
    if (!e.mobile.IsEmpty() && e.mobile.GetLength() != 11)
        return Fail("手机号码必须为11个数字或空！", kMobileId);
    if (e.phone.GetLength() > 16)
        return Fail("联系电话不能大于16个字符！", kPhoneId);
    if (e.email.GetLength() > 60)
        return Fail("邮箱不能大于60个字符！", kEmailId);
    if (e.address.GetLength() > 128)
        return Fail("联系地址不能大于128个字符！", kAddressId);
    if (e.remark.GetLength() > 40)
        return Fail("备注不能大于40个字符！", kRemarkId);
    if (!IsNumeric(e.fundAccount))
        return Fail("证券资金台账号格式错误", kFundAccountId);
    if (!IsPhone(e.fax))
        return Fail("传真格式错误", kFaxId);
    if (!IsNumeric(e.zip))
        return Fail("邮政编码格式错误", kZipId);
    if (!IsNumeric(e.mobile))
        return Fail("移动电话必须是数字", kMobileId);
    if (!IsMobileNo(e.mobile))
        return Fail("移动电话格式错误", kMobileId);
    if (!IsPhone(e.phone))
        return Fail("联系电话格式错误", kPhoneId);
    if (!IsEmail(e.email))
        return Fail("邮箱格式错误", kEmailId);
    return std::nullopt;
}

DepositeMagPkt::tagSignUp1001 Request(const Entries& e, const std::string& firmCode, const SessionInfo& s)
{
    DepositeMagPkt::tagSignUp1001 v;
    // The bank account comes from the session, not from the shown entry, which Check only requires
    // to be non-empty.
    v.bankAccount = Trimmed(s.bankAccount);
    v.customerName = s.customerName;
    v.certType = s.certType;
    v.certNo = s.certNo;
    v.zip = Trimmed(e.zip);
    v.address = Trimmed(e.address);
    v.email = Trimmed(e.email);
    v.phone = Trimmed(e.phone);
    v.mobile = Trimmed(e.mobile);
    v.fax = Trimmed(e.fax);
    v.firmCode = firmCode;
    v.fundAccount = Trimmed(e.fundAccount);
    // The fund password is sent as typed, so spaces around it count as part of it.
    v.fundPassword = Bytes(e.fundPassword);
    v.customerType = s.customerType;
    v.loginCode = SessionValues::LoginCode(s);
    v.remark = Trimmed(e.remark);
    v.managerNo = Trimmed(e.managerNo);
    return v;
}

CustodyAccount SignedAccount(const SessionInfo& s, const Entries& e, const DepositeMagPkt::tagFirm& firm,
                             const std::string& branchCode)
{
    CustodyAccount a;
    a.BankAccount = Trimmed(s.bankAccount);
    // A new custody account always gets RMB as its currency and the given branch code as its head
    // code.
    a.LinkCurrency = "RMB";
    a.HeadCode = branchCode;
    a.FirmCode = firm.code;
    a.FirmName = firm.name;
    a.FundAccount = Trimmed(e.fundAccount);
    return a;
}

CString SuccessText(const CString& firmName, const CString& maskedAccount, const CString& fundAccount)
{
    return CString("签约成功！\n") + "券商名称：" + firmName + "\n" + "银行账号：" + maskedAccount + "\n" +
           "证券资金台账号：" + fundAccount + "\n";
}

// Uses the same 40-byte limit and the same entry to focus as the sign-up remark.
std::optional<ManageForms::CheckFailure> CheckRemark(const CString& remark)
{
    if (remark.GetLength() > 40)
        return Fail("备注不能大于40个字符！", kRemarkId);
    return std::nullopt;
}

CString ConfirmText(const CString& firmName, const CString& bankAccount, const CString& fundAccount)
{
    return CString("券商名称：") + firmName + "\n" + "银行账号：" + bankAccount + "\n" + "证券资金台账号：" +
           fundAccount + "\n" + "确定解约？\n";
}

DepositeMagPkt::tagCancel1002 CancelRequest(const CustodyAccount& account, const CString& shownFund,
                                            const CString& shownBank, const CString& remark, const SessionInfo& s)
{
    DepositeMagPkt::tagCancel1002 v;
    v.firmCode = account.FirmCode;
    // The fund and bank accounts are sent as the page shows them, untrimmed; the firm code and
    // currency come from the selected account.
    v.fundAccount = Bytes(shownFund);
    v.customerName = s.customerName;
    v.certType = s.certType;
    v.certNo = s.certNo;
    v.bankAccount = Bytes(shownBank);
    v.currency = account.LinkCurrency;
    v.remark = Trimmed(remark);
    return v;
}

} // namespace CGSignUpForm
