/*
 * Implements the custody checks and request builders. Each check returns its first failing rule as
 * a Refusal holding the text and control, or an empty Refusal that passes, so the order of the
 * tests decides which prompt the user sees. Builders write each value at a fixed offset and width
 * in the request record, and amounts are sent as the text AmountToHundredths gives.
 */
#include "CustodyForms.h"

#include "CustodyText.h"

#include <cstdlib>

namespace CustodyForms {

using CustodyText::AmountToHundredths;
using CustodyText::IsZeroAmount;

namespace {

bool IsAmountText(const std::string& text)
{
    // A text counts as an amount exactly when AmountToHundredths can convert it, so that function
    // alone decides the format.
    return !AmountToHundredths(text).empty();
}

long long DateNumber(const std::string& yyyymmdd)
{
    // atoll stops at the first non-digit, so an empty or non-numeric date reads as 0 and compares
    // earlier than any real yyyymmdd number.
    return std::atoll(yyyymmdd.c_str());
}

} // namespace

Refusal CheckQueryPassword(const std::string& password)
{
    if (password.empty())
        return {"密码不能为空", kPasswordEdit};
    if (password.size() > 16)
        return {"密码不能大于16个字符！", kPasswordEdit};
    return {};
}

Refusal CheckBankToSecurities(const std::string& amount)
{
    if (amount.empty())
        return {"转账金额不能为空", kAmountEdit};
    if (amount.size() > 16)
        return {"转账金额不能大于16个字符！", kAmountEdit};
    if (!IsAmountText(amount))
        return {"转账金额格式错误", kAmountEdit};
    if (IsZeroAmount(amount))
        return {"转账金额不能为", kAmountEdit};
    return {};
}

Refusal CheckSecuritiesToBank(const SecuritiesToBankForm& f)
{
    // Both emptiness tests come before any length test, so an empty password is reported even when
    // the amount is also too long.
    if (f.amount.empty())
        return {"转账金额不能为空", kAmountEdit};
    if (f.password.empty())
        return {"密码不能为空", kPasswordEdit};
    if (f.amount.size() > 16)
        return {"金额不能大于16个字符！", kAmountEdit};
    if (f.password.size() > 16)
        return {"密码不能大于16个字符！", kPasswordEdit};
    if (f.appointment.size() > 12)
        return {"预约号不能大于12个字符！", kAppointmentEdit};
    if (!IsAmountText(f.amount))
        return {"金额格式错误", kAmountEdit};
    if (IsZeroAmount(f.amount))
        return {"转账金额不能为0！", kAmountEdit};
    return {};
}

Refusal CheckAccountChange(const AccountChangeForm& f)
{
    if (f.password.empty())
        return {"证券资金密码不能为空", kChangePasswordEdit};
    if (f.newBankAccount.empty())
        return {"新银行账号不能为空", kNewBankAccountEdit};
    if (f.remark.size() > 40)
        return {"备注不能大于40个字符（注：一个中文等于2个字符）！", kRemarkEdit};
    return {};
}

Refusal CheckHistoryDates(const std::string& start, const std::string& end, const std::string& today)
{
    const long long s = DateNumber(start), e = DateNumber(end), t = DateNumber(today);
    // The three tests run in order: a start later than the end is reported before either date is
    // compared with today.
    if (s > e)
        return {"开始日期不能晚于结束日期", 0};
    if (s >= t)
        return {"开始日期必须早于今天", 0};
    if (e >= t)
        return {"结束日期必须早于今天", 0};
    return {};
}

std::string PageIndexText(int page)
{
    // Page 1 gives "0" and page 100 gives "99", the largest index that fits the 2-byte field; page
    // 0 or page 101 gives the empty text.
    if (page < 1 || page > kLastPage)
        return std::string();
    return std::to_string(page - 1);
}

void BuildSecuritiesBalance(DepositeMagPkt::tagReq1006& req, const CustodyAccount& a, const std::string& password,
                            const SessionInfo& session)
{
    // The fields run back to back: 0+8=8, 8+22=30 and 30+16=46, and the 2-byte customer type ends
    // the body at byte 48.
    req.Set(0, 8, a.FirmCode);
    req.Set(8, 22, a.FundAccount);
    req.Set(30, 16, password);
    req.Set(46, 2, session.customerType);
}

void BuildBankBalance(DepositeMagPkt::tagReq1007& req, const CustodyAccount& a)
{
    req.Set(0, 32, a.BankAccount);
    req.Set(32, 8, a.FirmCode);
    req.Set(40, 22, a.FundAccount);
}

void BuildDetails(DepositeMagPkt::tagReq1008& req, const CustodyAccount& a, const std::string& start,
                  const std::string& end, int page)
{
    req.Set(0, 8, a.FirmCode);
    req.Set(8, 22, a.FundAccount);
    req.Set(30, 8, start);
    req.Set(38, 8, end);
    req.Set(46, 2, PageIndexText(page));
}

void BuildBankToSecurities(DepositeMagPkt::tagReq1004& req, const CustodyAccount& a, const std::string& amount,
                           const SessionInfo& session)
{
    // The bank account, firm code and fund account use the same 32/8/22 layout as C007, and the
    // customer type, currency and 15-byte amount follow at 62, 64 and 67, ending at 82.
    req.Set(0, 32, a.BankAccount);
    req.Set(32, 8, a.FirmCode);
    req.Set(40, 22, a.FundAccount);
    req.Set(62, 2, session.customerType);
    req.Set(64, 3, a.LinkCurrency);
    req.Set(67, 15, AmountToHundredths(amount));
}

void BuildSecuritiesToBank(DepositeMagPkt::tagReq1005& req, const CustodyAccount& a, const SecuritiesToBankForm& f,
                           const SessionInfo& session)
{
    req.Set(0, 32, a.BankAccount);
    req.Set(32, 8, a.FirmCode);
    req.Set(40, 22, a.FundAccount);
    req.Set(62, 16, f.password);
    req.Set(78, 2, session.customerType);
    req.Set(80, 3, a.LinkCurrency);
    req.Set(83, 15, AmountToHundredths(f.amount));
    // The appointment goes as typed, up to 12 bytes at 98, so the body ends at 110.
    req.Set(98, 12, f.appointment);
}

void BuildAccountChange(DepositeMagPkt::tagReq1003& req, const CustodyAccount& a, const AccountChangeForm& f,
                        const SessionInfo& session)
{
    req.Set(0, 8, a.FirmCode);
    req.Set(8, 22, a.FundAccount);
    req.Set(30, 16, f.password);
    // The customer name and the certificate come from the session rather than the account; the
    // remark fills 40 bytes at 219, so the body ends at 259.
    req.Set(46, 70, session.customerName);
    req.Set(116, 2, session.certType);
    req.Set(118, 32, session.certNo);
    req.Set(150, 32, a.BankAccount);
    req.Set(182, 32, f.newBankAccount);
    req.Set(214, 3, a.LinkCurrency);
    req.Set(217, 2, session.customerType);
    req.Set(219, 40, f.remark);
}

} // namespace CustodyForms
