// SessionValues - the one reader of the session values (SessionInfo.h) by
// their meaning.  Every business reads the login's values and the sign-up
// accounts through these names, so that no two businesses can take a value
// from different fields.  Each reader takes the session (the process-wide
// `sessionInfo` when none is given) and returns the value as stored.
//
// Values of the login answer:
//   LoginCode        the 8-character login code (custField2): fund and custody
//                    sign-ups, wealth-management settlement-account change
//   ManagerNo        the customer-manager number (custField3): sign-up pages
//   WealthSignUpValue the eight-character value that the wealth-management
//                    sign-up sends unchanged (custField4)
//   CustomerValue1   the one-character value that the fund and
//                    wealth-management sign-ups send unchanged (custField1)
//   Fax              the fax of the sign-up list (custField5)
//   PartnerBankNo    the partner-bank institution number that receipts print
//                    under "合作行机构号:" (branchCode, from the answer head)
//   BranchNo         the 14-character branch number (mgmtAccount), which is
//                    also the account of management bank heads
//
// Sign-up accounts (field 1 of a business's sign-up record; a sign-up in this
// run sets it to the customer's bank account):
//   FundAccount           the fund account that fund requests carry
//   WealthSettleAccount   the wealth-management settlement account (replaced
//                         by a settlement-account change)
//   WealthAccount         the wealth-management account (field 10 of its
//                         sign-up record); requests carry its first 10 bytes
//   GoldAccount           the gold account
//
// Bank-head accounts: item 3 of the sign-up record's "|"-separated list
// (field 7, SignUpRecord::Account()); only the heads carry it.
//   HeadAccount(key)      the account that the bank head of a request with
//                         this command key carries: "A" fund, "B" wealth
//                         management, "C" custody (the first signed firm's),
//                         "D" management, "E" gold; false when the head keeps
//                         the account it has: a key without a bank head, and
//                         a custody key while no firm is signed (the head
//                         then carries the account of the request before).
//
// Threading: user-interface thread (where the session values live).
#pragma once

#include "SessionInfo.h"

#include <string>

namespace SessionValues {

inline const std::string& LoginCode(const SessionInfo& s = sessionInfo) { return s.custField2; }
inline const std::string& ManagerNo(const SessionInfo& s = sessionInfo) { return s.custField3; }
inline const std::string& WealthSignUpValue(const SessionInfo& s = sessionInfo) { return s.custField4; }
inline const std::string& CustomerValue1(const SessionInfo& s = sessionInfo) { return s.custField1; }
inline const std::string& Fax(const SessionInfo& s = sessionInfo) { return s.custField5; }
inline const std::string& PartnerBankNo(const SessionInfo& s = sessionInfo) { return s.branchCode; }
inline const std::string& BranchNo(const SessionInfo& s = sessionInfo) { return s.mgmtAccount; }

inline const std::string& FundAccount(const SessionInfo& s = sessionInfo) { return s.fundSignUp.fields[0]; }
inline const std::string& WealthSettleAccount(const SessionInfo& s = sessionInfo) { return s.wealthSignUp.fields[0]; }
inline void SetWealthSettleAccount(const std::string& account, SessionInfo& s = sessionInfo)
{
    s.wealthSignUp.fields[0] = account;
}
inline const std::string& WealthAccount(const SessionInfo& s = sessionInfo) { return s.wealthField10; }
inline const std::string& GoldAccount(const SessionInfo& s = sessionInfo) { return s.goldSignUp.fields[0]; }

inline bool HeadAccount(char keyLetter, std::string& account, const SessionInfo& s = sessionInfo)
{
    switch (keyLetter) {
    case 'A': account = s.fundSignUp.Account(); return true;
    case 'B': account = s.wealthSignUp.Account(); return true;
    case 'C':
        if (s.custodyAccounts.empty())
            return false;
        account = s.custodyAccounts.front().HeadCode;
        return true;
    case 'D': account = s.mgmtAccount; return true;
    case 'E': account = s.goldSignUp.Account(); return true;
    default: return false;
    }
}

} // namespace SessionValues
