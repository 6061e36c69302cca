// CustodyAccounts - the securities firms that the logged-in customer's bank
// account is signed to, kept in login order among the session values
// (SessionInfo::custodyAccounts; CustodyAccount is declared there).  No
// window is involved: the login, the sign-up pages and the custody pages
// all go through these functions.
//
//   FromSignUpRecord(raw)   one CustodyAccount from a 267-byte sign-up record
//                           of business "0802" (a shorter record reads as
//                           blanks where it ends): BankAccount [4,36),
//                           LinkCurrency [36,39), FirmCode [39,47), FirmName
//                           [47,117), FundAccount [117,149), AgentName
//                           [149,169), AgentIdType [169,171), AgentIdNo
//                           [171,203), ExtraList [203,267) and HeadCode its
//                           item 3 ("|"-separated, counted from 0; empty when
//                           the list is shorter).  Every field trimmed.
//   LoadFromSignUpRecords   empties the list and appends one account for
//                           every record whose business code [0,4) is "0802",
//                           in record order
//   Count / At(position)    the list; At gives null outside it
//   Append                  a new sign-up, at the end
//   Erase(position)         a cancelled sign-up; false outside the list
//   ChangeBankAccount       a changed signed bank account; false outside
//   HeadCodeForRequests     what every custody request carries in its bank
//                           head: the first 8 bytes of the FIRST account's
//                           HeadCode, whichever firm the request is for;
//                           empty with an empty list
//
// Threading: user-interface thread, like the session values.
#pragma once

#include "SessionInfo.h"

#include <string>
#include <vector>

namespace CustodyAccounts {

constexpr const char* kBusinessCode = "0802";

CustodyAccount FromSignUpRecord(const std::string& raw);
void LoadFromSignUpRecords(const std::vector<std::string>& records);

int Count();
const CustodyAccount* At(int position);
void Append(const CustodyAccount& account);
bool Erase(int position);
bool ChangeBankAccount(int position, const std::string& bankAccount);
std::string HeadCodeForRequests();

} // namespace CustodyAccounts
