// LoginFlow - the login steps that the login window runs once its entries
// have passed their check, without the window.
//
// SubmitLogin(handler, userId, password):
//   1. reads Config.ini (LoginSettings.h): both login addresses and the port
//      (trimmed), the bank number into sessionInfo.bankNo and the request
//      time-out into sessionInfo.requestTimeout (60 s when missing or bad);
//   2. trims the user id, digests the password and overwrites it (the
//      caller's string is left empty);
//   3. logs in on the first address without showing a connection failure;
//      on -2 once more on the second address, now showing it.
//   The result is the last Login result: 0 logged in, -1 refused (a prompt
//   has been shown), -2 no answer on either address ("连接服务器失败！" shown
//   once, by the second attempt).
//
// ReadLockPeriod(): sessionInfo.lockPeriod from "QUORIN.SCREENTIMEOUT"
//   (300 s when missing or bad), in milliseconds; the login window calls it
//   when it opens.
//
// Threading: user-interface thread.
#pragma once

#include <string>

namespace GLTranHandler {
class CGLTranHandler;
}

namespace LoginFlow {

int SubmitLogin(GLTranHandler::CGLTranHandler& handler, const std::string& userId, std::string& password);
void ReadLockPeriod();

} // namespace LoginFlow
