// RspCheck - the two standard reports of a request's outcome.
//
// CheckRspCode(message, code, pageText, show): the answer check of the
// bank-side requests.  The return message and return code come from the
// answer's bank head; they have distinct types (RspMessage, RspCode, made
// explicitly) so that a call with the two swapped does not compile.
//   "000000"  true
//   any other code is first logged with the command key, the code and the
//   message (LogRefusal, RefusalLog.h), shown or not
//   "YY4945"  the prompt "当前账号已在其他地方登录，您将被强制退出！" (warning,
//             OK only), then the process ends with exit code 0 through the
//             services (global objects are destroyed as at any program end);
//             false when the exit returns (a test double)
//   other     false; with show set, first the prompt of the message followed
//             by the page text (error icon, OK only)
// Paged queries test "YY0053" (no more rows) themselves before the check.
//
// ShowCommError(commandKey): the prompt "<key> : 连接服务器失败！" (error,
// OK only), shown when a request could not be sent.
//
// Threading: user-interface thread only.
#pragma once

#include "CString.h"

#include <string>

class RspMessage {
public:
    explicit RspMessage(const char* text) : m_text(text) {}
    explicit RspMessage(const CString& text) : m_text(text) {}
    explicit RspMessage(const std::string& text) : m_text(text) {}
    const CString& Text() const { return m_text; }

private:
    CString m_text;
};

class RspCode {
public:
    explicit RspCode(const char* code) : m_code(code) {}
    explicit RspCode(const CString& code) : m_code(code) {}
    explicit RspCode(const std::string& code) : m_code(code) {}
    const CString& Code() const { return m_code; }

private:
    CString m_code;
};

bool CheckRspCode(const RspMessage& message, const RspCode& code, const CString& pageText, bool show);
void ShowCommError(const CString& commandKey);
