// GoldPasswordChange - the checks and the request "2022" of the gold
// password-change pages, without a window.
//
//   ValidatePasswords(old, new, confirm)
//       "密码不能小于6位" when any of the three is shorter than 6 bytes;
//       "两次输入的密码不一致" when the confirmation differs from the new
//       password (exact comparison); nothing when they pass
//   MakePasswordRequest(req, userId, login, old, new)
//       oper_flag 1, acct_no, acct_type blank; the MD5 digests (32
//       lower-case hexadecimal characters of the bytes as typed) of the old
//       and new password in old_exch_pwd / exch_pwd for the login password,
//       in old_fund_pwd / fund_pwd for the fund password; the other pair
//       blank
//   ChangePassword(handler, req)
//       sends "2022"; "连接服务器失败！" when not sent, the answer's rsp_msg
//       for a code other than "00000000" (both error icon, OK only),
//       "修改密码成功" (success icon) on success; the digests in the request
//       are overwritten afterwards in every case
//
// No password or digest is logged or kept.
// Threading: user-interface thread (the request blocks it).
#pragma once

#include "GoldRecords.h"

#include "CString.h"

#include <optional>
#include <string>

class CTranHandler;

namespace goldpassword {

enum class EOutcome { kOk, kNotSent, kRefused };

std::optional<const char*> ValidatePasswords(const CString& oldPwd, const CString& newPwd, const CString& confirm);
void MakePasswordRequest(tagReq2022& req, const std::string& userId, bool login, const CString& oldPwd,
                         const CString& newPwd);
EOutcome ChangePassword(CTranHandler* handler, tagReq2022& req);

} // namespace goldpassword
