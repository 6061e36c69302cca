// CGSignUpForm - the custody sign-up and its cancellation without a window:
// the checks, the C001 and C002 requests, the signed account a sign-up adds
// and the texts the pages show.  Texts are GBK; lengths count bytes.
//
//   Check(entries, firms, signed)
//       the first failing check of the sign-up (message, entry to focus):
//       no firm selected (1062), the selected firm's code already signed in
//       `signed` (1062, the firm's name in the message), bank account
//       display empty (1207), fund account (1059), fund password (1047),
//       manager number (1401) empty, then the lengths: fund account > 22,
//       password > 16, fax > 16 (1228), zip > 6 (1239), mobile neither empty
//       nor 11 bytes (1244), phone > 16 (1242), e-mail > 60 (1264), address
//       > 128 (1231), remark > 40 (1046), then the formats: fund account
//       IsNumeric, fax IsPhone, zip IsNumeric, mobile IsNumeric and
//       IsMobileNo, phone IsPhone, e-mail IsEmail.  A selection outside the
//       firm list counts as none.
//   Request(entries, firmCode, session)
//       the C001 values: bank account (trimmed), name, ID type and number,
//       customer type and login code from the session; the entries trimmed
//       except the fund password, which goes as typed
//   SignedAccount(session, entries, firm, branchCode)
//       the account a sign-up appends: the session's bank account, "RMB",
//       the manager's branch code as head code, the firm, the trimmed fund
//       account
//   SuccessText(firmName, maskedAccount, fundAccount)   the success prompt
//   CheckRemark(remark)        the cancellation's only check: > 40 bytes
//   ConfirmText(firm, bank, fund)                       its question
//   CancelRequest(account, shownFund, shownBank, remark, session)
//       the C002 values of the account at the selection: its firm code and
//       currency, the fund and bank accounts as the page shows them, the
//       session's name, ID type and number, the trimmed remark
//
// Threading: plain functions; user-interface thread (they take the session
// values as an argument).
#pragma once

#include "CString.h"
#include "DepositeMagPkt.h"
#include "ManageForms.h"
#include "SessionInfo.h"

#include <optional>
#include <string>
#include <vector>

namespace CGSignUpForm {

enum : int {
    kFirmId = 1062, kBankAccountId = 1207, kFundAccountId = 1059, kFundPasswordId = 1047,
    kManagerId = 1401, kFaxId = 1228, kZipId = 1239, kMobileId = 1244, kPhoneId = 1242,
    kEmailId = 1264, kAddressId = 1231, kRemarkId = 1046,
};

struct Entries {
    int firmSel = -1;
    CString bankAccountShown;
    CString fundAccount;
    CString fundPassword;
    CString managerNo;
    CString fax;
    CString zip;
    CString mobile;
    CString phone;
    CString email;
    CString address;
    CString remark;
};

std::optional<ManageForms::CheckFailure> Check(const Entries& entries, const std::vector<DepositeMagPkt::tagFirm>& firms,
                                               const std::vector<CustodyAccount>& signedAccounts);
DepositeMagPkt::tagSignUp1001 Request(const Entries& entries, const std::string& firmCode,
                                      const SessionInfo& session);
CustodyAccount SignedAccount(const SessionInfo& session, const Entries& entries, const DepositeMagPkt::tagFirm& firm,
                             const std::string& branchCode);
CString SuccessText(const CString& firmName, const CString& maskedAccount, const CString& fundAccount);

std::optional<ManageForms::CheckFailure> CheckRemark(const CString& remark);
CString ConfirmText(const CString& firmName, const CString& bankAccount, const CString& fundAccount);
DepositeMagPkt::tagCancel1002 CancelRequest(const CustodyAccount& account, const CString& shownFund,
                                            const CString& shownBank, const CString& remark,
                                            const SessionInfo& session);

} // namespace CGSignUpForm
