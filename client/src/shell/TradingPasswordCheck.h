// TradingPasswordCheck - the verification behind the trading-password
// window: request D009 on the management handler with the MD5 digest of the
// entered password and the password kind "1".
//
// VerifyTradingPassword(handler, password) shows its own prompts (error
// icon, OK only) and tells the window what happened:
//   Empty         "交易密码不能为空"; nothing sent
//   BadLength     the length is not 6 to 10 bytes: "密码长度在6-10之间！";
//                 nothing sent
//   CommError     the exchange failed: "D009 : 连接服务器失败！"
//   OtherChannel  "YY4940": "你已通过其他渠道登录并进行过资金类交易，\n如要通过
//                 客户端进行资金类交易，请退出后重新登录，\n查询类可继续进行。"
//                 (the refusal is logged, LogRefusal)
//   Refused       any other code but "000000": the server's message
//                 (CheckRspCode; "YY4945" ends the program)
//   Accepted      "000000": the window ends with OK
// Only Accepted lets the window close with OK.  The password is digested
// where it lies; no copy of it is made, and it is neither logged nor
// stored.
//
// Threading: user-interface thread; the exchange blocks it.
#pragma once

#include <string>

class CTranHandler;

enum class ETradingPasswordResult { Accepted, Empty, BadLength, CommError, OtherChannel, Refused };

ETradingPasswordResult VerifyTradingPassword(CTranHandler* handler, const std::string& password);
