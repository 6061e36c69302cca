// LoginSettings - the Config.ini values (section "Info") that the login
// reads, with the checks the login relies on.
//
//   ScreenTimeoutSeconds()  "QUORIN.SCREENTIMEOUT": the idle seconds before
//                           the screen lock (login window, main window)
//   NetTimeoutSeconds()     "QUORIN.NETTIMEOUT": the seconds a request
//                           waits for its answer
//       A value that is empty, zero, negative or not a whole decimal number
//       (blanks around it allowed) gives the default, 300 and 60 seconds,
//       and a log line naming the key and the value.  Values above one day
//       (86400 s) are taken as one day.
//   LoginAddress()          "IFB1C.ip", blanks trimmed
//   SecondLoginAddress()    "IFB1C.ip1", blanks trimmed
//   LoginPort()             "IFB1C.port" read as a decimal number (its
//                           leading digits; 0 without any, or above 65535)
//   BankNo()                "LOGIN.bank_no", trimmed
// Each value is read with a 50-byte buffer (49 bytes at most).
//
// Threading: user-interface thread.
#pragma once

#include <string>

namespace LoginSettings {

constexpr int kDefaultScreenTimeout = 300;
constexpr int kDefaultNetTimeout = 60;
constexpr int kMaxTimeout = 86400;

int ScreenTimeoutSeconds();
int NetTimeoutSeconds();
std::string LoginAddress();
std::string SecondLoginAddress();
int LoginPort();
std::string BankNo();

// The check behind the two timeouts: the value of `text` in seconds, or
// `def` (with a log line naming `key`) when it is not a positive number.
int TimeoutOrDefault(const std::string& key, const std::string& text, int def);

} // namespace LoginSettings
