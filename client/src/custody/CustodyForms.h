// CustodyForms - what the custody pages check and send, without windows:
// each page reads its controls into one of the form values below, asks the
// check, and lets the builder fill the request record.
//
// Checks give a Refusal: the prompt text (GBK; shown with the error icon,
// OK only) and the control that gets the focus; an empty text passes.
// Lengths count GBK bytes.
//
//   CheckQueryPassword(pw)            securities balance: empty "密码不能为空",
//                                     more than 16 "密码不能大于16个字符！" (1199)
//   CheckBankToSecurities(amount)     empty "转账金额不能为空", longer than 16
//                                     "转账金额不能大于16个字符！", not digits
//                                     with at most one point and 2 decimals
//                                     "转账金额格式错误", zero "转账金额不能为"
//                                     (all 1146)
//   CheckSecuritiesToBank(form)       amount empty "转账金额不能为空" (1146);
//                                     password empty "密码不能为空" (1199);
//                                     amount > 16 "金额不能大于16个字符！";
//                                     password > 16 "密码不能大于16个字符！";
//                                     appointment > 12 "预约号不能大于12个字符！"
//                                     (1052); format "金额格式错误"; zero
//                                     "转账金额不能为0！"
//   CheckAccountChange(form)          password empty "证券资金密码不能为空"
//                                     (1047); new account empty
//                                     "新银行账号不能为空" (1200); remark over
//                                     40 bytes "备注不能大于40个字符（注：一个中
//                                     文等于2个字符）！" (1046)
//   CheckHistoryDates(s, e, today)    yyyymmdd numbers: s > e "开始日期不能晚
//                                     于结束日期"; s >= today "开始日期必须早于
//                                     今天"; e >= today "结束日期必须早于今天"
//                                     (no control)
// A zero amount is one whose hundredths are all zeros: decided on the
// digits, not through floating point, so "0.01" passes and "0.00" does not.
//
// Builders fill the body after the bank head from the account (the firm's
// entry of the custody list), the session values and the form, as
// DepositeMagPkt.h lays them out; the amount goes as its hundredths
// (CustodyText::AmountToHundredths).  PageIndexText(page) is the "%d" text
// of page - 1 for pages 1 to kLastPage (the last page the 2-byte field can
// carry); other pages give the empty text.
//
// Threading: plain functions, any thread.
#pragma once

#include "DepositeMagPkt.h"
#include "SessionInfo.h"

#include <string>

namespace CustodyForms {

enum : int {
    kFirmCombo = 1062,
    kAmountEdit = 1146,
    kPasswordEdit = 1199,
    kAppointmentEdit = 1052,
    kChangePasswordEdit = 1047,
    kNewBankAccountEdit = 1200,
    kRemarkEdit = 1046,
};

constexpr int kLastPage = 100;
constexpr const char* kNoFirm = "当前没有选中券商或者没有可选的券商！";

struct Refusal {
    std::string text;
    int control = 0;
    explicit operator bool() const { return !text.empty(); }
};

struct SecuritiesToBankForm {
    std::string amount;
    std::string password;
    std::string appointment;
};

struct AccountChangeForm {
    std::string password;
    std::string newBankAccount;
    std::string remark;
};

Refusal CheckQueryPassword(const std::string& password);
Refusal CheckBankToSecurities(const std::string& amount);
Refusal CheckSecuritiesToBank(const SecuritiesToBankForm& form);
Refusal CheckAccountChange(const AccountChangeForm& form);
Refusal CheckHistoryDates(const std::string& start, const std::string& end, const std::string& today);

std::string PageIndexText(int page);

void BuildSecuritiesBalance(DepositeMagPkt::tagReq1006& req, const CustodyAccount& account,
                            const std::string& password, const SessionInfo& session);
void BuildBankBalance(DepositeMagPkt::tagReq1007& req, const CustodyAccount& account);
void BuildDetails(DepositeMagPkt::tagReq1008& req, const CustodyAccount& account, const std::string& start,
                  const std::string& end, int page);
void BuildBankToSecurities(DepositeMagPkt::tagReq1004& req, const CustodyAccount& account, const std::string& amount,
                           const SessionInfo& session);
void BuildSecuritiesToBank(DepositeMagPkt::tagReq1005& req, const CustodyAccount& account,
                           const SecuritiesToBankForm& form, const SessionInfo& session);
void BuildAccountChange(DepositeMagPkt::tagReq1003& req, const CustodyAccount& account,
                        const AccountChangeForm& form, const SessionInfo& session);

} // namespace CustodyForms
