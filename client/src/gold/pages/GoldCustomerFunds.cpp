/*
 * Builds the customer query "1020" with every section requested, sends it on the gold handler, and
 * turns its answer into string rows for the funds, storage and position grids. QueryCustomerInfo
 * fills a tagRsp1020 that FundsRow, StorageRows and PositionRows then only read. Each row's column
 * order matches the heading array of the same grid. Money amounts go through FormatMoney, and
 * other fields are copied as received.
 */
#include "GoldCustomerFunds.h"

#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "GoldUiFunctions.h"
#include "HJSessionInfo.h"
#include "RefusalLog.h"
#include "ReqHead.h"

namespace goldfunds {

// Column order matches FundsRow: the first heading belongs to r_surplus, the rest to the f_ fund
// fields in the same order.
const char* const kFundsHeadings[11] = {"浮动盈亏",   "当前余额",   "可用金额",     "可提金额",
                                        "交易冻结资金", "持仓保证金", "开户保证金",   "提货保证金",
                                        "仓储费保证金", "铂金冻结资金", "白银贷款资金"};
const char* const kStorageHeadings[9] = {"合约代码", "当前库存", "可用库存", "可提库存", "当日入库",
                                         "当日出库", "交易冻结", "提货冻结", "库存成本"};
// The 22 headings are the 15 plain deferred fields of kTdPlain followed by the 7 money fields of
// kTdMoney.
const char* const kPositionHeadings[22] = {
    "合约代码",       "当前多仓",       "当前空仓",         "可用多仓",         "可用空仓",
    "当日开多仓",     "当日开空仓",     "当日平多仓",       "当日平空仓",       "当日交割多仓",
    "当日交割空仓",   "当日平多仓冻结", "当日平空仓冻结",   "当日交割多仓冻结", "当日交割空仓冻结",
    "多头开仓均价",   "空头开仓均价",   "多头持仓均价",     "空头持仓均价",     "多头持仓保证金",
    "空头持仓保证金", "上日结算价"};

namespace {

// Calls FormatMoney with false and converts the result back to std::string; the text is not
// checked to be a number first.
std::string Money(const std::string& text)
{
    return CStringToStd(FormatMoney(text.c_str(), false));
}

// Keys read in this order for columns 0-14 of a deferred position row.
const char* const kTdPlain[] = {"td_prod_code",         "td_long_amt",           "td_short_amt",
                                "td_can_use_long",      "td_can_use_short",      "td_day_open_long",
                                "td_day_open_short",    "td_day_cov_long",       "td_day_cov_short",
                                "td_day_deli_long",     "td_day_deli_short",     "td_day_cov_long_froz",
                                "td_day_cov_short_froz", "td_day_deli_long_forz", "td_day_deli_short_forz"};
const char* const kTdMoney[] = {"td_long_open_avg_price", "td_short_open_avg_price", "td_long_posi_avg_price",
                                "td_short_posi_avg_price", "td_long_margin",          "td_short_margin",
                                "td_last_settle_price"};
// Only 7 forward-position fields are read, so forward rows fill columns 0-6 and are padded
// afterwards.
const char* const kT5[] = {"t5_prod_code",     "t5_long_amt",      "t5_short_amt",     "t5_can_use_long",
                           "t5_can_use_short", "t5_day_open_long", "t5_day_open_short"};

} // namespace

void MakeCustomerRequest(tagReq1020& req, const std::string& userId)
{
    req.oper_flag = 1;
    req.acct_no = userId;
    req.qry_cust_info = "1";
    req.qry_fund = "1";
    req.qry_storage = "1";
    req.qry_forward = "1";
    req.qry_defer = "1";
    req.qry_surplus = "1";
    req.is_check_stat = "1";
}

int QueryCustomerInfo(tagRsp1020& rsp, bool show)
{
    // The three tables are emptied first, so a reused rsp does not start with the rows of an
    // earlier answer.
    rsp.hlm_stor_info.clear();
    rsp.htm_t5_info.clear();
    rsp.htm_td_info.clear();
    tagReq1020 req;
    MakeCustomerRequest(req, hjSessionInfo.UserId());
    tagRspHead head;
    // A non-zero result from TranRequest means no answer came back; the return code is then not
    // read at all.
    if (CTranHandler::TranRequest(head, &theHJTranHandler, "1020", req, rsp) != 0) {
        if (show)
            ShowPrompt("连接服务器失败！", CPromptDlg::kIconError, 1, 0);
        return kNotSent;
    }
    // Any return code other than "00000000" is a refusal. Its text comes from RefusalText with the
    // code and the answer's rsp_msg.
    if (GetRspReturnCode(head) != "00000000") {
        const std::string text = RefusalText(GetRspReturnCode(head), rsp.rsp_msg);
        if (show)
            ShowPrompt(text.c_str(), CPromptDlg::kIconError, 1, 0);
        return kRefused;
    }
    return kSent;
}

Row FundsRow(const tagRsp1020& r)
{
    return {Money(r.r_surplus),      Money(r.f_curr_bal),     Money(r.f_can_use_bal), Money(r.f_can_get_bal),
            Money(r.f_exch_froz_bal), Money(r.f_posi_margin),  Money(r.f_base_margin), Money(r.f_take_margin),
            Money(r.f_stor_margin),  Money(r.f_pt_reserve),   Money(r.f_ag_margin)};
}

std::vector<Row> StorageRows(const tagRsp1020& r)
{
    std::vector<Row> rows;
    const HashtableMsg& t = r.hlm_stor_info;
    for (int i = 0; i < t.size(); ++i) {
        // The variety column goes through VarietyName, so an unknown variety shows its id. Only
        // the unit cost, the last of nine columns, is formatted as money.
        rows.push_back({CStringToStd(VarietyName(t.GetString(i, "s_variety_id").c_str())),
                        t.GetString(i, "s_curr_amt"), t.GetString(i, "s_can_use_amt"),
                        t.GetString(i, "s_can_get_amt"), t.GetString(i, "s_day_deposit"),
                        t.GetString(i, "s_day_draw"), t.GetString(i, "s_entr_sell_amt"),
                        t.GetString(i, "s_app_froz_amt"), Money(t.GetString(i, "s_unit_cost"))});
    }
    return rows;
}

std::vector<Row> PositionRows(const tagRsp1020& r)
{
    std::vector<Row> rows;
    const HashtableMsg& td = r.htm_td_info;
    for (int i = 0; i < td.size(); ++i) {
        Row row;
        for (const char* k : kTdPlain)
            row.push_back(td.GetString(i, k));
        for (const char* k : kTdMoney)
            row.push_back(Money(td.GetString(i, k)));
        rows.push_back(std::move(row));
    }
    const HashtableMsg& t5 = r.htm_t5_info;
    for (int i = 0; i < t5.size(); ++i) {
        Row row;
        for (const char* k : kT5)
            row.push_back(t5.GetString(i, k));
        // Pads the 7 forward columns to 22 with "--"; e.g. a forward row shows its code and six
        // counts, then fifteen "--".
        row.resize(22, "--");
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace goldfunds
