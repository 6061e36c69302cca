// ManageAnswers: the front end's answers to the management requests of the
// login and the trading-password check, from the demo data set (DemoData.h,
// sections "[bank]", "[customer.NNN]" and "[customer.NNN.signup.M]").
//
// RegisterManageAnswers installs business handlers for:
//   D001  login: the customer whose user_id is the request's user id
//         (200-211); the MD5 digest at 212-243 must be its password_md5,
//         or when it has none the digest of its password.
//         Answer: 527 bytes with code "000000", message "登录成功|" and the
//         bank's session_text, the bank number and branch code in the bank
//         head and the customer's values at the login answer's places.
//   D003  sign-up list: the customer of the certificate type and number
//         (232-233, 234-265); "YY0181" when it has no sign-up section, else
//         the contact values, the count and one 267-byte record a sign-up.
//   D008  risk level: the customer of the customer number (200-209);
//         "YY0025" when it has no risk_level, else the level at 302,
//         risk_expiry at 404-411, risk_time at 440-453, risk_rating at
//         454-473 and risk_text at 474-973 of a 974-byte answer.
//   D009  trading password: the customer of the customer number; the
//         digest at 210-241 must be its trading_password_md5, or the digest
//         of its trading_password.
// Refusals: an unknown customer "YY1002" (kUnknownUser), a wrong password
// "YY1001" (kWrongPassword), a wrong trading password "YY1003"; a
// customer's "answer.<KEY>" value "<code>|<message>" refuses that key with
// its code and message once the customer is found (e.g. "YY4945" on D001,
// "YY4940" on D009).  Every answer starts with the request's bank head.
//
// Threading: the handlers read the shared data set only; any thread.
#pragma once

#include "frontsim/DemoData.h"
#include "frontsim/HandlerTable.h"

#include <functional>
#include <memory>
#include <string>

namespace frontsim {

constexpr const char* kWrongPassword = "YY1001";
constexpr const char* kUnknownUser = "YY1002";
constexpr const char* kWrongTradingPassword = "YY1003";

void RegisterManageAnswers(HandlerTable& table, std::shared_ptr<const DemoData> data);
// The same, reading the data set that `source` gives at each request (the
// management state's current copy, ManageMoreAnswers.h).
void RegisterManageAnswers(HandlerTable& table, std::function<std::shared_ptr<const DemoData>()> source);

// The MD5 digest of a text as 32 lower-case hexadecimal characters.
std::string Md5Hex(const std::string& text);

} // namespace frontsim
