// LCSignUpForm - the wealth-management sign-up without a window: the checks
// of its entries, the B001 request, the session values a successful sign-up
// writes and the lines of its receipt.  Texts are GBK; lengths count bytes.
//
//   Check(entries)   the first failing check (message, entry to focus), in
//                    this order: no subscription kind selected (1337), zip
//                    code empty (1239), manager number empty (1401), zip
//                    code > 6 (1239), mobile neither empty nor 11 bytes
//                    (1244), phone > 16 (1093), fax > 16 (1228), e-mail > 60
//                    (1264), address > 200 (1231), zip not IsNumeric, mobile
//                    not IsNumeric, mobile without a mobile prefix, phone and
//                    fax not IsPhone, e-mail not IsEmail
//   DeliveryWay(i)   the statement delivery code of drop-down entry i: 1
//                    "PE" (post), 2 "EM" (e-mail), anything else blank
//   Request(entries, session)
//                    the B001 values: identity, the two customer values,
//                    partner bank and bank account from the session (where
//                    SignUpForms.h says they are kept); zip,
//                    address, phone, e-mail, fax and manager number trimmed;
//                    the mobile number as typed
//   ApplySignUp(session, wealthNo, branchCode)
//                    the session after an accepted sign-up: flag set, the
//                    wealth-management account (business account) the 10
//                    bytes the answer gave, the settlement account the
//                    customer's bank account, no currency, the head account
//                    (item 3 of the list) the manager's branch code
//   ReceiptLines(...) the ten receipt rows (the sign-up date is the answer
//                    date again)
//
// Threading: plain functions; user-interface thread (they take the session
// values as an argument).
#pragma once

#include "CString.h"
#include "FinanceMagPkt.h"
#include "ManageForms.h"
#include "ReportLine.h"
#include "SessionInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace LCSignUpForm {

enum : int {
    kKindId = 1337, kZipId = 1239, kManagerId = 1401, kMobileId = 1244,
    kPhoneId = 1093, kFaxId = 1228, kEmailId = 1264, kAddressId = 1231,
};

struct Entries {
    int kindSel = 0;       // -1 when nothing is selected
    int deliverySel = 0;   // -1 when nothing is selected
    CString zip;
    CString managerNo;
    CString mobile;
    CString phone;
    CString fax;
    CString email;
    CString address;
};

std::optional<ManageForms::CheckFailure> Check(const Entries& entries);
std::string DeliveryWay(int selection);
FinanceMagPkt::tagSignUp1001 Request(const Entries& entries, const SessionInfo& session);
void ApplySignUp(SessionInfo& session, const std::string& wealthNo, const std::string& branchCode);

struct ReceiptValues {
    CString date;           // answer head [112,120)
    CString time;           // answer head [120,128)
    CString wealthNo;       // answer [0,10)
    CString certTypeName;   // as shown on the page
    CString certNo;
    CString maskedAccount;
};
std::vector<ReportLine> ReceiptLines(const SessionInfo& session, const ReceiptValues& v);

} // namespace LCSignUpForm
