/*
 * Validates and builds the bank-side margin requests "911003", "911009" and "911010" and the
 * customer query "1020", sends them on a given handler, and turns their answers into panel texts
 * and grid rows. Each exchange shows its own failure prompt and reports an EOutcome. Bank answers
 * are judged by the bank head inside the answer, the "1020" answer by the response head's return
 * code. BranchName reads the branch table from the HJDATA cache in the folder that GoldDataFolder
 * gives, and asks the server only when the cache entry is empty.
 */
#include "GoldMarginRequests.h"

#include "AppFolder.h"
#include "BankHead.h"
#include "CCommHandler.h"
#include "CPromptDlg.h"
#include "GoldBaseTables.h"
#include "GoldUiFunctions.h"
#include "HJSessionInfo.h"
#include "HashtableMsg.h"
#include "MoneyFormat.h"
#include "RefusalLog.h"
#include "ReqHead.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "TextFormat.h"
#include "Validators.h"

#include <cstdlib>

namespace goldmargin {

const char* const kFlowHeadings[7] = {"银行帐号", "交易日期", "发生金额", "银行流水号",
                                      "资金方向", "出入金状态", "处理状态"};

namespace {

// Control ids that take the focus after a refusal: the direction choice and the amount box.
constexpr int kDirectionId = 1463;
constexpr int kAmountId = 1464;

// Cuts field i from a flow row at a fixed byte offset and width, then trims it; width also serves
// as the trim length.
std::string Trimmed(const GoldFlowRows& rows, int i, std::size_t offset, std::size_t width)
{
    return CStringToStd(TrimmedString(rows.Field(i, offset, width), static_cast<int>(width)));
}

void ShowError(const CString& text)
{
    ShowPrompt(text, CPromptDlg::kIconError, 1, 0);
}

bool BankAccepted(const BankHead& head)
{
    // The bank message and code are trimmed to 100 and 6 bytes before CheckRspCode judges them.
    return CheckRspCode(RspMessage(TrimmedString(BankHead::GetReturnMessage(head), 100)),
                        RspCode(TrimmedString(BankHead::GetReturnCode(head), 6)), CString(), true);
}

// Sends a bank-side request and checks its bank head.
template <class Req, class Rsp>
EOutcome BankExchange(CTranHandler* handler, const char* key, Req& req, Rsp& rsp, const BankHead& head)
{
    tagRspHead rspHead;
    if (CTranHandler::TranRequest(rspHead, handler, key, req, rsp) != 0) {
        ShowError("连接服务器失败！");
        return EOutcome::kNotSent;
    }
    // head is a reference into rsp, so it is read only after TranRequest has filled the answer; a
    // failed send skips the bank check entirely.
    return BankAccepted(head) ? EOutcome::kOk : EOutcome::kRefused;
}

} // namespace

std::string SettlementAccount()
{
    return SessionValues::GoldAccount();
}

std::optional<Refusal> ValidateTransfer(int position, const CString& amount)
{
    // Checks run in order and the first failure wins: direction, emptiness, format and length,
    // then size. E.g. "0.001" fails the two-decimal format, while "0.00" passes the format but is
    // below 0.009.
    if (position < 0)
        return Refusal{"请选择转账方向", kDirectionId};
    if (amount.IsEmpty())
        return Refusal{"发生金额不能为空", kAmountId};
    // A longer text would be cut to the 15 bytes of the request's field and
    // move another amount than the one typed.
    if (!IsValidDecimal(amount, 2) || ToFixed2(amount, true).GetLength() > 15)
        return Refusal{"发生金额格式错误", kAmountId};
    if (std::atof(amount.GetString()) < 0.009)
        return Refusal{"转账金额不能为0！", kAmountId};
    return std::nullopt;
}

void MakeTransferRequest(tagReq911003& req, const std::string& account, const CString& amount, int position)
{
    req.SetAccount(account);
    req.SetAmount(CStringToStd(ToFixed2(amount, true)));
    // Position 1 sends "2"; any other position, 0 included, sends "1", so negative positions must
    // have been rejected by ValidateTransfer first.
    req.SetDirection(position == 1 ? "2" : "1");
}

void MakeTodayFlowRequest(tagReq911009& req, const std::string& account)
{
    req.SetAccount(account);
}

void MakeHistoryRequest(tagReq911010& req, const std::string& account, const std::string& date, int position)
{
    req.SetAccount(account);
    req.SetStartDate(date);
    req.SetEndDate(date);
    req.SetDirection(position == 1 ? "1" : position == 2 ? "2" : " ");
    req.SetReserved("");
}

void MakeMarginCustomerRequest(tagReq1020& req, const std::string& userId)
{
    // Same oper_flag and account as the full customer query, but only customer data and funds are
    // asked for; storage, forward, deferred and surplus are "0".
    req.oper_flag = 1;
    req.acct_no = userId;
    req.qry_cust_info = "1";
    req.qry_fund = "1";
    req.qry_storage = "0";
    req.qry_forward = "0";
    req.qry_defer = "0";
    req.qry_surplus = "0";
    req.is_check_stat = "1";
}

std::vector<Row> FlowRows(const GoldFlowRows& rows)
{
    std::vector<Row> out;
    for (int i = 0; i < rows.RowCount(); ++i) {
        // Fixed row layout by byte offset (width): account 0 (32), date 92 (8), amount 100 (15),
        // serial 115 (16), direction 131 (20), in/out state 151 (10), processing state 181 (20).
        // Bytes 161-180 are not shown, and an empty amount stays empty instead of being formatted.
        const CString amount(Trimmed(rows, i, 100, 15).c_str());
        out.push_back({CStringToStd(MaskAccountNo(CString(Trimmed(rows, i, 0, 32).c_str()))),
                       CStringToStd(FormatDate8(CString(Trimmed(rows, i, 92, 8).c_str()))),
                       amount.IsEmpty() ? std::string() : CStringToStd(FormatMoney(FormatScaled(amount, 2, 0), false)),
                       Trimmed(rows, i, 115, 16), Trimmed(rows, i, 131, 20), Trimmed(rows, i, 151, 10),
                       Trimmed(rows, i, 181, 20)});
    }
    return out;
}

CustomerTexts CustomerFrom(const tagRsp1020& rsp)
{
    // Balances go through FormatMoney. The account number is masked, the status code becomes its
    // name, and the other fields are copied.
    auto money = [](const std::string& s) { return CStringToStd(FormatMoney(s.c_str(), false)); };
    CustomerTexts t;
    t.acctNo = rsp.c_acct_no;
    t.accountNo = CStringToStd(MaskAccountNo(rsp.c_account_no.c_str()));
    t.custAbbr = rsp.c_cust_abbr;
    t.acctStat = CStringToStd(AcctStatName(rsp.c_acct_stat.c_str()));
    t.branchId = rsp.c_branch_id;
    t.currBal = money(rsp.f_curr_bal);
    t.canGetBal = money(rsp.f_can_get_bal);
    t.canUseBal = money(rsp.f_can_use_bal);
    return t;
}

std::string FindBranch(const HashtableMsg& table, const std::string& id)
{
    // The first matching row wins; with no match the id itself is returned, so the panel still
    // shows something.
    for (int r = 0; r < table.size(); ++r)
        if (table.GetString(r, "branch_id") == id)
            return table.GetString(r, "branch_name");
    return id;
}

EOutcome SendTransfer(CTranHandler* handler, tagReq911003& req, tagRsp911003& rsp)
{
    return BankExchange(handler, "E013", req, rsp, rsp.body.head);
}

EOutcome QueryTodayFlow(CTranHandler* handler, tagRsp911009& rsp)
{
    tagReq911009 req;
    MakeTodayFlowRequest(req, SettlementAccount());
    return BankExchange(handler, "E009", req, rsp, rsp.head);
}

EOutcome QueryHistoryFlow(CTranHandler* handler, tagReq911010& req, tagRsp911010& rsp)
{
    return BankExchange(handler, "E014", req, rsp, rsp.head);
}

EOutcome QueryMarginCustomer(CTranHandler* handler, tagRsp1020& rsp)
{
    // Same clearing as the full query, so a reused rsp holds no stale tables.
    rsp.hlm_stor_info.clear();
    rsp.htm_t5_info.clear();
    rsp.htm_td_info.clear();
    tagReq1020 req;
    MakeMarginCustomerRequest(req, hjSessionInfo.UserId());
    tagRspHead head;
    if (CTranHandler::TranRequest(head, handler, "1020", req, rsp) != 0) {
        ShowError("连接服务器失败！");
        return EOutcome::kNotSent;
    }
    if (GetRspReturnCode(head) != "00000000") {
        ShowError(RefusalText(GetRspReturnCode(head), rsp.rsp_msg).c_str());
        return EOutcome::kRefused;
    }
    return EOutcome::kOk;
}

std::string GoldDataFolder(CTranHandler* handler)
{
    // A null handler, or one with an empty application folder, falls back to the program's local
    // folder.
    CommHandler::CCommHandler* comm = handler ? handler->GetCommHandler() : nullptr;
    if (comm && !comm->AppFolder().empty()) {
        std::string folder = comm->AppFolder();
        // Makes the result end in '/', e.g. "D:/gold" becomes "D:/gold/", so a file name can be
        // appended directly.
        if (folder.back() != '/')
            folder += '/';
        return folder;
    }
    return mfc::GetAppFolderLocal();
}

std::string BranchName(CTranHandler* handler, const std::string& id, const std::string& folder)
{
    const gold::CGoldDataFile data(folder);
    HashtableMsg table;
    // An empty cache entry means the table was never stored. A non-empty one is used without
    // asking the server.
    const std::string cached = data.Read("Branch");
    if (!cached.empty()) {
        // A cache that does not parse is not fetched again; the error is shown and the id
        // returned.
        if (table.Parse(cached) != 0) {
            ShowError("解析配置文件中代理机构信息错误");
            return id;
        }
        return FindBranch(table, id);
    }
    tagReq9010 req;
    req.oper_flag = 1;
    tagRsp9010 rsp;
    tagRspHead head;
    if (CTranHandler::TranRequest(head, handler, "9010", req, rsp) != 0) {
        ShowError("连接服务器失败！");
        return id;
    }
    if (GetRspReturnCode(head) != "00000000") {
        ShowError(RefusalText(GetRspReturnCode(head), rsp.rsp_msg).c_str());
        return id;
    }
    // The table is stored as text before the lookup, so later calls answer from the cache.
    data.Write("Branch", rsp.htm_branch_info.ToString());
    return FindBranch(rsp.htm_branch_info, id);
}

} // namespace goldmargin
