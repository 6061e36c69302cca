// SignUpForms - what the business sign-up pages of account management share,
// as plain functions the pages call and tests drive without a window.  Texts
// are GBK; lengths count GBK bytes.
//
// The session values the pages read (manager number, login code, partner-bank
// number ...) come from SessionValues.h, the reader every business shares.
//
// MarkSigned(record, account): a sign-up the bank accepted: flag set, field
//   1 (the sign-up account) := account, field 2 (currency code) := empty.
//   The main window's business gates read the flag, so they pass from then
//   on.  Other fields are the page's to write.
//
// BusinessHandler(business): the transaction handler of a business
//   (CMainBaseDlg::kGold, kFund, kWealth, kCustody) as the program set it
//   up (ShellBusinesses; null before it is set); a sign-up goes on the handler of the business it
//   signs up for.
//
// The customer-manager check, RunManagerCheck(handler, managerNo, result):
//   managerNo is trimmed in place; empty: "客户经理号不能为空", more than 8
//   bytes: "客户经理号不能超过8个字符！" (both error icon, OK only, nothing
//   sent); otherwise D021 on the given (management) handler.  Not sent:
//   "D021 : 连接服务器失败！"; refused: the answer's code is checked without
//   showing its message ("YY4945" still ends the program), then
//   "客户经理号不存在，请核实！".  Accepted: result.name and
//   result.branchCode become the answer's; on any failure `result` keeps
//   what it held (so the branch code of an earlier check stays).  Returns
//   the outcome; the caller moves the focus (kEmpty, kTooLong: to 1401).
//
// SendSignUp(handler, key, req, rsp): the request with the command key on
//   the handler; not sent: "<key> : 连接服务器失败！"; refused: the server's
//   message (CheckRspCode, shown).  True only for an accepted answer.  The
//   trading-password window is the page's (SignUpPage::AskTradingPassword).
//
// Threading: user-interface thread only; the requests block it.
#pragma once

#include "CString.h"
#include "ManageRecords.h"
#include "SessionInfo.h"

#include <string>

class CTranHandler;
struct tagReq;

namespace SignUpForms {

void MarkSigned(SignUpRecord& record, const std::string& account);

CTranHandler* BusinessHandler(int business);

enum class ManagerCheck { kPassed, kEmpty, kTooLong, kNotSent, kRefused };

struct ManagerInfo {
    CString name;
    CString branchCode;
};

ManagerCheck RunManagerCheck(CTranHandler* handler, CString& managerNo, ManagerInfo& result);

bool SendSignUp(CTranHandler* handler, const char* key, tagReq& req, ManagePkt::tagBankRsp& rsp);

// The GBK text as the bytes a record field takes.
inline std::string Bytes(const CString& text)
{
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

// The text without blanks at either end.
std::string Trimmed(const CString& text);

} // namespace SignUpForms
