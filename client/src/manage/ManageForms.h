// ManageForms - the checks, request fields and answer texts of the
// account-management pages, as plain functions the pages call and tests
// drive without a window.  Texts are GBK; lengths count GBK bytes.
//
// Checks give the first failure (message, control to focus; 0 for none) or
// nothing:
//   CheckContact     the customer-information entries, in the order address
//                    (1231: > 60 bytes, empty), zip code (1239: > 6, empty,
//                    not IsNumeric), phone (1093: > 20, not IsPhone), for a
//                    customer with gold sign-up the mobile (1244: not 11
//                    bytes, not IsNumeric, no mobile prefix), e-mail (1264:
//                    > 30, not IsEmail)
//   CheckPasswords   old (1040) and new (1041) of 6 to 10 bytes, the
//                    confirmation equal to the new one, the new one differing
//                    from the old one
//
// Questionnaire
//   kQuestionGroups  first and last radio-button id of the ten questions
//   AnswerLetter     0..4 -> "A".."E", else ""
//   CollectAnswers   asks `checked(first, last)` for each group in order (the
//                    checked id, or 0); stops at the first group without one
//                    (false); otherwise the ten letters joined by commas
//   Scrolling        NextScrollPos: the new position for a scroll code (line
//                    -/+2, page -/+10, thumb, top 0, bottom 100; positions
//                    clamped to 0..100; other codes keep the old position);
//                    WheelScrollPos for a wheel delta; ScrollDelta: the pixels
//                    the content moves, height * (old - new) / 100 (integer
//                    division towards zero)
//
// Risk result (D008): ResultTexts gives the three label texts, and whether
// the expiry prompt is due (today "%Y%m%d" greater than the expiry, compared
// as text: a blank expiry is earlier than any day).
//
// Settlement balances
//   BalanceBusinesses  the business entries of the session: gold, fund and
//                      wealth management when signed (settlement account and
//                      currency of their sign-up records), custody when the
//                      custody list is not empty
//   CustodyFirmField   the 30 characters [32,62) of a custody query: the firm
//                      code padded to 8, then the fund account (22); a code
//                      or account that would lose characters gives false and
//                      the refusal message, instead of spilling into the
//                      neighbouring field
//   BalanceRows        the grid rows of a D002 answer: balance (hundredths
//                      shown with 2 decimals), currency name, cash/remit name
//
// Threading: plain functions; user-interface thread (they read sessionInfo
// only where they take it as an argument).
#pragma once

#include "CString.h"
#include "ManageRecords.h"
#include "SessionInfo.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ManageForms {

struct CheckFailure {
    CString message;
    int controlId = 0;
};

struct ContactEntries {
    CString address;
    CString zipCode;
    CString phone;
    CString mobile;
    CString email;
};

std::optional<CheckFailure> CheckContact(const ContactEntries& entries, bool goldSigned);
std::optional<CheckFailure> CheckPasswords(const CString& oldPassword, const CString& newPassword,
                                           const CString& confirmation);

struct QuestionGroup {
    int first;
    int last;
};
inline constexpr QuestionGroup kQuestionGroups[10] = {
    {1278, 1281}, {1283, 1287}, {1289, 1292}, {1295, 1298}, {1300, 1304},
    {1306, 1309}, {1312, 1315}, {1317, 1320}, {1323, 1325}, {1328, 1332},
};

CString AnswerLetter(int index);
bool CollectAnswers(const std::function<int(int first, int last)>& checked, CString& answers);

inline constexpr int kScrollMax = 100;
int NextScrollPos(int code, int oldPos, int thumbPos);
int WheelScrollPos(int delta, int oldPos);
int ScrollDelta(int clientHeight, int oldPos, int newPos);

struct RiskResult {
    CString rating;
    CString dates;
    CString explanation;
    bool expired = false;
};
RiskResult ResultTexts(const ManagePkt::tagRsp1008& answer, const CString& today);

struct BalanceBusiness {
    CString name;       // 黄金, 基金, 理财, 三方存管
    CString account;    // empty for custody (the firm's)
    CString currency;   // currency code
};
std::vector<BalanceBusiness> BalanceBusinesses(const SessionInfo& session);
bool CustodyFirmField(const CustodyAccount& firm, std::string& field, CString& refusal);

struct BalanceRow {
    CString balance;
    CString currency;
    CString cashRemit;
};
std::vector<BalanceRow> BalanceRows(const ManagePkt::tagRsp1002& answer);

} // namespace ManageForms
