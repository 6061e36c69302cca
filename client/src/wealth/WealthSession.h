// WealthSession - the session values that the wealth-management requests
// carry (SessionInfo.h):
//   SettleAccount()   the wealth-management settlement account (field 1 of
//                     the wealth-management sign-up; replaced by a
//                     settlement-account change)
//   FmAccount()       the wealth-management account: the first 10 bytes of
//                     the sign-up's business account (field 10)
//   LoginCode()       the 8-character login-answer code
//   PartnerBankNo()   the partner-bank institution number of the receipts
//
// Threading: user-interface thread (where the session values live).
#pragma once

#include "FixedWidth.h"
#include "SessionInfo.h"

#include <string>

namespace wealth {

inline const std::string& SettleAccount() { return sessionInfo.wealthSignUp.fields[0]; }
inline void SetSettleAccount(const std::string& account) { sessionInfo.wealthSignUp.fields[0] = account; }
inline std::string FmAccount() { return FixedWidth::CutText(sessionInfo.wealthField10, 10); }
inline const std::string& LoginCode() { return sessionInfo.custField3; }
inline const std::string& PartnerBankNo() { return sessionInfo.custField4; }

} // namespace wealth
