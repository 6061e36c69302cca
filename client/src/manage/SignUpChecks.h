// SignUpChecks - the entry checks, request values and texts of the gold and
// fund sign-up pages, as plain functions the pages call and tests drive
// without a window.  Texts are GBK; lengths count GBK bytes.  Each check
// gives the first failure (message, control to focus; 0 leaves the focus
// where it is) or nothing.
//
// Gold (CheckGold), in this order:
//   manager number empty (1401), bank account shown empty (1207), level
//   shown empty ("客户级别不能为空，请填入正确的客户经理号！", 1401), fee shown
//   empty (0), mobile (1244), zip code (1239), address (1231), phone (1093)
//   empty; trading code > 10 (1238), phone > 20, mobile not 11, e-mail > 30
//   (1264), zip code > 6, address > 60; phone not IsPhone, mobile not
//   IsNumeric ("手机号码必须是数字"), not IsMobileNo, e-mail not IsEmail, zip
//   code not IsNumeric.
// Fund (CheckFund), in this order:
//   e-mail > 30, zip code > 6, phone > 15, mobile not 11 bytes (empty too),
//   fax > 15 (1228), address > 42, remark > 30 (1046), manager number empty;
//   e-mail not IsEmail, zip code not IsNumeric, phone not IsPhone, mobile
//   not IsNumeric ("移动电话必须是数字") and not IsMobileNo, fax not IsPhone;
//   then for customer type "00" only: legal representative's name > 20
//   (1345), its ID number > 18 (1349), agent's name > 20 (1351), agent's ID
//   number > 30 (1355), the name empty, no ID type chosen (1347), its
//   number empty, agent's name empty, no agent ID type (1353), agent's
//   number empty.
//
// Gold texts: FeeShown(value) "<value> 元" ("0.00 元" for a typed trading
//   code, TradeCodeFee); FeeValue(answer) the E011 fee in hundredths as
//   two-decimal text; FeeHundredths(value) the two-decimal text without the
//   point; GoldReceipt(...) the receipt rows of an accepted E010.
// Fund: the ID type list (kIdTypes: 17 names and codes in list order);
//   IdTypeCodeOfName(name) the code, "10" for any other text;
//   IdTypeIndexOfCode(code) the index, 0 when no entry has it;
//   MailPeriodValues(selection) "1".."5" for 1, "1".."28" for 2, else none;
//   FundRequest(entries, session values) the A001 values: "01" at the
//   customer type for an individual, else "00", and the legal
//   representative's and agent's fields only for customer type "00".
//
// Threading: plain functions; user-interface thread (they read sessionInfo
// only where they take it as an argument).
#pragma once

#include "CString.h"
#include "FundsPkt.h"
#include "GoldSignUpPkt.h"
#include "ManageForms.h"
#include "ReportLine.h"
#include "SessionInfo.h"

#include <optional>
#include <vector>

namespace SignUpChecks {

using ManageForms::CheckFailure;

struct GoldEntries {
    CString managerNo;
    CString bankAccountShown;
    CString levelShown;
    CString feeShown;
    CString mobile;
    CString zipCode;
    CString address;
    CString phone;
    CString tradeCode;
    CString email;
};

std::optional<CheckFailure> CheckGold(const GoldEntries& e);

CString FeeShown(const CString& feeValue);
CString TradeCodeFee(const CString& tradeCode, const CString& feeValue);
CString FeeValue(const GoldSignUpPkt::tagRsp1011& answer);
CString FeeHundredths(const CString& feeValue);

struct GoldReceiptValues {
    CString branchCode;      // of the manager check
    CString certTypeName;    // as the page shows it
    CString bankAccountShown;
    CString levelShown;
    CString feeShown;
};
std::vector<ReportLine> GoldReceipt(const GoldSignUpPkt::tagRsp1010& answer, const SessionInfo& session,
                                    const GoldReceiptValues& page);

struct FundEntries {
    CString email;
    CString zipCode;
    CString phone;
    CString mobile;
    CString fax;
    CString address;
    CString remark;
    CString managerNo;
    CString legalName;
    int legalIdType = -1;   // list index, -1: none chosen
    CString legalIdNo;
    CString agentName;
    int agentIdType = -1;
    CString agentIdNo;
};

std::optional<CheckFailure> CheckFund(const FundEntries& e, const std::string& customerType);

struct IdType {
    const char* name;
    const char* code;
};
extern const IdType kIdTypes[17];

CString IdTypeCodeOfName(const CString& name);
int IdTypeIndexOfCode(const std::string& code);
std::vector<CString> MailPeriodValues(int selection);

// The A001 values; loginCode, customerValue and fax come from the session
// (SignUpForms), the rest from the page and the session's identity.
FundsPkt::tagReq1001::SignUp FundRequest(const FundEntries& e, const SessionInfo& session,
                                          const std::string& loginCode, const std::string& customerValue);

} // namespace SignUpChecks
