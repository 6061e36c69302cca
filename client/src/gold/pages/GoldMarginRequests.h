// GoldMarginRequests - what the margin-transfer page and the history
// deposit and withdrawal page send and read, without a window.
//
// Requests (the gold settlement account is field 1 of the gold sign-up,
// SettlementAccount()):
//   MakeTransferRequest(req, account, amount, position)
//       "911003": account, the amount in hundredths without a point
//       (ToFixed2), direction "1" for position 0 ("存入"), "2" for 1 ("取出")
//   MakeTodayFlowRequest(req, account)        "911009": account, one blank
//   MakeHistoryRequest(req, account, date, position)
//       "911010": account, the day as start and end date, direction "1"
//       for position 1, "2" for 2, a blank otherwise, four blanks
//   MakeMarginCustomerRequest(req, userId)
//       "1020": oper_flag 1, customer data and funds only
//
// Checks: ValidateTransfer(position, amount) gives the first refusal with
// the control that takes the focus, or nothing:
//   no direction (position < 0)             "请选择转账方向"      1463
//   empty amount                            "发生金额不能为空"    1464
//   not a decimal with at most 2 decimals,
//   or more than 15 digits in hundredths    "发生金额格式错误"    1464
//   below 0.009                             "转账金额不能为0！"   1464
//
// Answers:
//   FlowRows(rows)  one row per answer row: the bank account masked, the
//                   date as yyyy-mm-dd, the amount (hundredths) as money,
//                   serial number, direction, in/out state and processing
//                   state, every field trimmed of blanks
//   CustomerFrom(rsp)  the texts of the customer and balance panels
//   FindBranch(table, id)  the branch_name of the first row with that
//                   branch_id; the id itself when no row has it
//
// Exchanges (on the gold handler, each shows its own failures with the
// error icon, OK only):
//   SendTransfer / QueryTodayFlow / QueryHistoryFlow: "连接服务器失败！"
//       when not sent; a bank-head code other than "000000" through
//       CheckRspCode (its message shown)
//   QueryMarginCustomer: "连接服务器失败！"; a code other than "00000000"
//       the answer's rsp_msg
//   BranchName(handler, id, folder): the branch table cached in
//       <folder>HJDATA.ini [Info] "Branch"; an empty key sends "9010" and
//       writes its table there; an unreadable cache shows
//       "解析配置文件中代理机构信息错误"; every failure gives the id
//
// Threading: user-interface thread (the requests block it).
#pragma once

#include "GoldBankRecords.h"
#include "GoldRecords.h"

#include "CString.h"

#include <optional>
#include <string>
#include <vector>

class CTranHandler;
class HashtableMsg;

namespace goldmargin {

using Row = std::vector<std::string>;

enum class EOutcome { kOk, kNotSent, kRefused };

struct Refusal {
    const char* text;
    int focusId;
};

struct CustomerTexts {
    std::string acctNo;
    std::string accountNo;   // masked
    std::string custAbbr;
    std::string acctStat;    // the status name
    std::string branchId;
    std::string currBal;
    std::string canGetBal;
    std::string canUseBal;
};

extern const char* const kFlowHeadings[7];

std::string SettlementAccount();

std::optional<Refusal> ValidateTransfer(int position, const CString& amount);
void MakeTransferRequest(tagReq911003& req, const std::string& account, const CString& amount, int position);
void MakeTodayFlowRequest(tagReq911009& req, const std::string& account);
void MakeHistoryRequest(tagReq911010& req, const std::string& account, const std::string& date, int position);
void MakeMarginCustomerRequest(tagReq1020& req, const std::string& userId);

std::vector<Row> FlowRows(const GoldFlowRows& rows);
CustomerTexts CustomerFrom(const tagRsp1020& rsp);
std::string FindBranch(const HashtableMsg& table, const std::string& id);

EOutcome SendTransfer(CTranHandler* handler, tagReq911003& req, tagRsp911003& rsp);
EOutcome QueryTodayFlow(CTranHandler* handler, tagRsp911009& rsp);
EOutcome QueryHistoryFlow(CTranHandler* handler, tagReq911010& req, tagRsp911010& rsp);
EOutcome QueryMarginCustomer(CTranHandler* handler, tagRsp1020& rsp);
std::string BranchName(CTranHandler* handler, const std::string& id, const std::string& folder);
// The folder of HJDATA.ini: the handler's application folder, else the
// program's.
std::string GoldDataFolder(CTranHandler* handler);

} // namespace goldmargin
