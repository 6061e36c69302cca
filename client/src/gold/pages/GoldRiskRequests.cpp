/*
 * Sends the gold risk, statement, delivery, trial and base-table requests and turns each reply
 * into an Answer. Read holds the shared rules: a failed send returns a default Answer, a
 * non-success code gives kRefused with the refusal text, and anything else gives kOk. Callers then
 * set kEmpty when the rows they need are missing. The 5101 builders reset the request first so no
 * field from an earlier operation carries over.
 */
#include "GoldRiskRequests.h"

#include "GoldBaseRecords.h"
#include "GoldBaseTables.h"
#include "GoldReqHead.h"
#include "GoldRiskForms.h"
#include "RefusalLog.h"
#include "ReqHead.h"

#include "AppFolder.h"
#include "CCommHandler.h"
#include "TranHandler.h"

namespace goldrisk {

namespace {

const char* const kSuccess = "00000000";

template <class Rsp>
Answer Read(int sent, const tagRspHead& head, const Rsp& rsp)
{
    Answer a;
    // When the send failed, the Answer is returned as default-constructed, with no message.
    if (sent != 0)
        return a;
    if (GetRspReturnCode(head) != kSuccess) {
        a.outcome = EOutcome::kRefused;
        a.message = RefusalText(GetRspReturnCode(head), rsp.rsp_msg);
        return a;
    }
    a.outcome = EOutcome::kOk;
    return a;
}

} // namespace

const char* const kDailyReportId = "RptAcctSettleCollectTrader";
const char* const kMonthlyReportId = "RptAcctSettleCollectMonthTrader";

Answer QueryForcedOrders(CTranHandler* handler, const std::string& userId, const std::string& instid,
                         const std::string& begin, const std::string& end, tagRsp3069& rsp)
{
    tagReq3069 req;
    req.oper_flag = 1;
    req.acct_no = userId;
    req.instid = instid;
    req.gene_type = "";
    req.begin_date = begin;
    req.end_date = end;
    tagRspHead head;
    // The head field is set to "12" only around this request and set back to "21" afterwards, even
    // when the send fails, so later requests go out with "21".
    SetReqHeadField27("12");
    const int sent = CTranHandler::TranRequest(head, handler, "3069", req, rsp);
    SetReqHeadField27("21");
    Answer a = Read(sent, head, rsp);
    // An accepted answer with no result rows becomes kEmpty, so the page shows the no-rows prompt
    // instead of an empty grid.
    if (a.outcome == EOutcome::kOk && rsp.alm_result.size() < 1)
        a.outcome = EOutcome::kEmpty;
    return a;
}

Answer QueryStatement(CTranHandler* handler, bool daily, const std::string& date, tagRsp6007& rsp)
{
    tagReq6005 layoutReq;
    layoutReq.oper_flag = 1;
    layoutReq.report_id = daily ? kDailyReportId : kMonthlyReportId;
    layoutReq.c_rdlc_ver = "";
    tagRsp6005 layout;
    tagRspHead head;
    // The layout request supplies the data-source list that the statement request needs. If it
    // cannot be sent, a default Answer is returned and 6007 is never tried.
    if (CTranHandler::TranRequest(head, handler, "6005", layoutReq, layout) != 0)
        return Answer();
    // A refused layout shows nothing and the statement is still asked for
    // (with whatever data sources came back); the refusal is only logged.
    if (GetRspReturnCode(head) != kSuccess)
        LogRefusal(GetRspReturnCode(head), layout.rsp_msg);
    tagReq6007 req;
    req.oper_flag = 1;
    req.exch_date = date;
    req.alm_ds_list = layout.alm_data_source;
    tagRspHead head2;
    const int sent = CTranHandler::TranRequest(head2, handler, "6007", req, rsp);
    return Read(sent, head2, rsp);
}

void Build5101Query(tagReq5101& req, const std::string& userId, const std::string& start, const std::string& end)
{
    req = tagReq5101();
    req.oper_flag = 1;
    req.cust_id = userId;
    req.start_date = start;
    req.end_date = end;
}

void Build5101Apply(tagReq5101& req, const DeliveryApplication& app)
{
    req = tagReq5101();
    req.oper_flag = 2;
    req.acct_no = app.userId;
    req.cust_id = app.userId;
    req.variety_id = app.varietyId;
    req.app_amount = app.weight;
    req.city_code = app.cityCode;
    req.stor_id = app.storId;
    req.take_man = app.takeMan;
    req.cert_type_id = app.certTypeId;
    req.cert_num = app.certNum;
    req.app_pwd = app.password;
    req.app_record = app.userId;
}

void Build5101Cancel(tagReq5101& req, const std::string& userId, const std::string& localSheetNo,
                     const std::string& takeMan)
{
    req = tagReq5101();
    req.oper_flag = 3;
    req.local_sheet_no = localSheetNo;
    req.acct_no = userId;
    req.take_man = takeMan;
}

Answer SendDelivery(CTranHandler* handler, tagReq5101& req, tagRsp5101& rsp)
{
    tagRspHead head;
    const int sent = CTranHandler::TranRequest(head, handler, "5101", req, rsp);
    Answer a = Read(sent, head, rsp);
    // Only the query (oper_flag 1) treats an empty sheet table as kEmpty; apply and cancel succeed
    // without rows.
    if (a.outcome == EOutcome::kOk && req.oper_flag == 1 && rsp.htm_take_sheet_detail.size() < 1)
        a.outcome = EOutcome::kEmpty;
    return a;
}

Answer QuerySlip(CTranHandler* handler, const std::string& sheetNo, tagRsp5103& rsp)
{
    tagReq5103 req;
    req.oper_flag = 1;
    req.sheet_no = sheetNo;
    tagRspHead head;
    const int sent = CTranHandler::TranRequest(head, handler, "5103", req, rsp);
    return Read(sent, head, rsp);
}

Answer RunTrial(CTranHandler* handler, const std::string& userId, const std::string& contract, int sideIndex,
                const std::string& price, const std::string& quantity, tagRsp4071& rsp)
{
    tagReq4071 req;
    req.oper_flag = 1;
    req.acct_no = userId;
    req.prod_code = contract;
    req.cov_bs = CoverSide(sideIndex);
    req.cov_price = price;
    // The quantity has already passed CheckTrial's rules, and WholeQuantity clamps anything above
    // INT_MAX instead of wrapping.
    req.cov_amount = WholeQuantity(quantity);
    tagRspHead head;
    const int sent = CTranHandler::TranRequest(head, handler, "4071", req, rsp);
    return Read(sent, head, rsp);
}

Answer LoadBaseTable(CTranHandler* handler, const std::string& folder, bool cities, HashtableMsg& table)
{
    const char* key = cities ? "city_code" : "store_code";
    const gold::CGoldDataFile file(folder);
    table.clear();
    Answer a;
    const std::string text = file.Read(key);
    // A non-empty cached entry is used without asking the server. An entry that fails to parse
    // gives kBadFile at once, and no request is sent.
    if (!text.empty()) {
        if (table.Parse(text) != 0) {
            a.outcome = EOutcome::kBadFile;
            a.message = cities ? "解析配置文件中城市信息错误" : "解析配置文件中仓库信息错误";
            return a;
        }
        a.outcome = EOutcome::kOk;
        return a;
    }
    tagRspHead head;
    if (cities) {
        tagReq1007 req;
        req.oper_flag = 1;
        tagRsp1007 rsp;
        a = Read(CTranHandler::TranRequest(head, handler, "1007", req, rsp), head, rsp);
        table = rsp.htm_code_list;
    } else {
        tagReq1006 req;
        req.oper_flag = 1;
        tagRsp1006 rsp;
        a = Read(CTranHandler::TranRequest(head, handler, "1006", req, rsp), head, rsp);
        table = rsp.htm_stor_info;
    }
    // On any failure the table is cleared and nothing is written, so a failed answer is never
    // cached.
    if (a.outcome != EOutcome::kOk) {
        table.clear();
        return a;
    }
    // A successful table is saved under the same key, so the next call reads the file instead of
    // sending.
    file.Write(key, table.ToString());
    return a;
}

std::string HandlerFolder(CTranHandler* handler)
{
    CommHandler::CCommHandler* comm = handler ? handler->GetCommHandler() : nullptr;
    if (comm && !comm->AppFolder().empty()) {
        std::string folder = comm->AppFolder();
        // A trailing slash is added so file names can be appended. The local application folder is
        // used when there is no handler, no communication handler, or an empty folder.
        if (folder.back() != '/')
            folder += '/';
        return folder;
    }
    return mfc::GetAppFolderLocal();
}

} // namespace goldrisk
