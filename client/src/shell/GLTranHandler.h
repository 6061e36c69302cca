// GLTranHandler::CGLTranHandler - the transaction handler of the management
// business; it performs the bank-side login.
//
// Routes (Init, after the base Init): "D001" on the login route B1C; "D002"
// to "D009", "D020" and "D021" on B6C.
//
// Login(address, userId, password, port, showFailure) digests the password
// and overwrites it (PasswordText.h), then runs LoginWithDigest:
//   1. a handler that already logged in returns 0 at once, sending nothing;
//   2. B1C is opened on address and port; when that fails: -2, and with
//      showFailure the prompt "连接服务器失败！" (error icon, OK only);
//   3. request D001 (ManagePkt::tagReq1001) with the user id and digest; the
//      header gets "D001", the serial counter is seeded with a random 8-digit
//      hexadecimal number below f0000000, the built-in key is proposed as the
//      session key (characters 1-12 in branchId, 13-22 in ext1, 23-24 at the
//      start of ext2; the three fields blanked first), the next serial
//      number and the user id (userIdField blanked first, cut to its width);
//   4. one exchange on B1C with the request time-out; a failure: -2, and
//      with showFailure "连接服务器失败！";
//   5. answer header "HJER02": "前置机连接服务器失败！", -1;
//   6. the business code through CheckRspCode with the message shown; a
//      refusal: -1 ("YY4945" ends the program there);
//   7. the digest and the answer's fields go into the session values;
//   8. an answer bank number other than sessionInfo.bankNo:
//      "登录用户非法,请与银行联系!", -1;
//   9. the bank-head template: bank number, branch code, and item 1 of the
//      answer's message split at "|" (blank when it has no "|");
//  10. loginAddress = address; B6C is opened on it (failure: -1);
//  11. QuerySignUps (false: -1);
//  12. the handler keeps the built-in session id and key, the digest and the
//      user id; Config.ini "QUORIN.UserID" takes sessionInfo.userId;
//  13. riskLevel = QueryRiskLevel(); 0.
// A failed login leaves the session values filled so far; a later attempt
// overwrites them.
//
// QuerySignUps: request D003; a failed exchange shows "D003 : 连接服务器失败！"
// (ShowCommError) and gives false; "YY0181" (no sign-up) gives true with
// nothing stored; another refusal is shown (CheckRspCode) and gives false.
// Otherwise postcode, address, email, mobile and custField5 replace the
// session's, the sign-ups are reset and each record sets its business:
// "1101" gold (fields 1-7, gold user id = field 10), "1201" fund (1-7),
// "0601" wealth management (1-7, wealthField10 = field 10), "0802" appends a
// CustodyAccount (fields 1 to 10 in order); other codes are ignored.
//
// QueryRiskLevel: request D008; a failed exchange shows "D008 : 连接服务器失败！"
// and gives ""; "YY0025" (no assessment) gives ""; another refusal is shown
// and gives ""; an expiry date earlier than today (TodayString, "%Y%m%d",
// compared as text) gives ""; otherwise the one-character level.
//
// Threading: user-interface thread; every exchange blocks it.
#pragma once

#include "TranHandler.h"

#include <string>

namespace GLTranHandler {

class CGLTranHandler : public CTranHandler {
public:
    void Init(CommHandler::CCommHandler* commHandler) override;

    int Login(const std::string& address, const std::string& userId, std::string& password,
              const std::string& port, bool showFailure);
    int LoginWithDigest(const std::string& address, const std::string& userId, const std::string& passwordDigest,
                        const std::string& port, bool showFailure);
    bool QuerySignUps();
    std::string QueryRiskLevel();

    // True once a login has succeeded (the handler holds the session copies).
    bool IsLoggedIn() const { return !m_sessionIdCopy.empty() && !m_keyCopy.empty(); }
    const std::string& LoginUserId() const { return m_userId; }

private:
    static void PrepareLoginHeader(const std::string& userId);

    std::string m_userId;
    std::string m_passwordDigest;
    std::string m_sessionIdCopy;
    std::string m_keyCopy;
};

} // namespace GLTranHandler

// The one management handler of the program.
extern GLTranHandler::CGLTranHandler glTranHandler;
