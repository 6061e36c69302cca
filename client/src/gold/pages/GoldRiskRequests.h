// GoldRiskRequests - the requests of the forced-liquidation query, the
// statements, the delivery application and the close-out trial calculation,
// sent on a gold transaction handler, and what each answer means.  The pages
// show the prompts: kNotSent "连接服务器失败！", kRefused the answer's
// rsp_msg (message), kEmpty "当前查询结果为空！", kBadFile the message given.
//
//   QueryForcedOrders  "3069" (route B4C): oper_flag 1, acct_no, instid,
//                      gene_type "", begin_date, end_date, an empty
//                      order_status_set.  The request header's two-character
//                      field reads "12" for the call and "21" after it, also
//                      when the call fails.  No row in alm_result: kEmpty.
//   QueryStatement     "6005" (oper_flag 1, report_id, c_rdlc_ver "") and
//                      then "6007" (oper_flag 1, exch_date, the 6005 answer's
//                      alm_data_source as alm_ds_list).  The 6005 answer's
//                      code does not stop the statement and shows nothing
//                      (a refusal is logged, LogRefusal); the 6007
//                      answer's code is examined.
//   Build5101Query / Build5101Apply / Build5101Cancel fill "5101" with
//   operation flag 1, 2 or 3 (see DeliveryApplication); every key is sent,
//   unset ones blank.  SendDelivery sends it; kEmpty only for a query
//   without rows in htm_take_sheet_detail.
//   QuerySlip          "5103": oper_flag 1 and sheet_no.
//   RunTrial           "4071": oper_flag 1, acct_no, prod_code, cov_bs,
//                      cov_price as entered, cov_amount.
//   LoadBaseTable      the cities ("city_code", "1007", htm_code_list) or
//                      stores ("store_code", "1006", htm_stor_info) from
//                      HJDATA.ini in folder, or from the server when the file
//                      has no text (the table's text is then written to the
//                      file).  A text that does not parse: kBadFile with
//                      "解析配置文件中城市信息错误" / "解析配置文件中仓库信息错误".
//   HandlerFolder      the application folder of a handler's connections
//                      (the program's folder when it has none), ending in '/'.
//
// Threading: user-interface thread (the requests block it).
#pragma once

#include "GoldRecords.h"

#include "HashtableMsg.h"

#include <string>

class CTranHandler;

namespace goldrisk {

enum class EOutcome { kNotSent, kRefused, kEmpty, kBadFile, kOk };

struct Answer {
    EOutcome outcome = EOutcome::kNotSent;
    std::string message;
};

extern const char* const kDailyReportId;
extern const char* const kMonthlyReportId;

Answer QueryForcedOrders(CTranHandler* handler, const std::string& userId, const std::string& instid,
                         const std::string& begin, const std::string& end, tagRsp3069& rsp);
Answer QueryStatement(CTranHandler* handler, bool daily, const std::string& date, tagRsp6007& rsp);

struct DeliveryApplication {
    std::string userId;
    std::string varietyId, weight, cityCode, storId, takeMan, certTypeId, certNum, password;
};
void Build5101Query(tagReq5101& req, const std::string& userId, const std::string& start, const std::string& end);
void Build5101Apply(tagReq5101& req, const DeliveryApplication& app);
void Build5101Cancel(tagReq5101& req, const std::string& userId, const std::string& localSheetNo,
                     const std::string& takeMan);
Answer SendDelivery(CTranHandler* handler, tagReq5101& req, tagRsp5101& rsp);
Answer QuerySlip(CTranHandler* handler, const std::string& sheetNo, tagRsp5103& rsp);
Answer RunTrial(CTranHandler* handler, const std::string& userId, const std::string& contract, int sideIndex,
                const std::string& price, const std::string& quantity, tagRsp4071& rsp);

Answer LoadBaseTable(CTranHandler* handler, const std::string& folder, bool cities, HashtableMsg& table);
std::string HandlerFolder(CTranHandler* handler);

} // namespace goldrisk
