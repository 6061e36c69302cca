// GoldCustomerFunds - the customer's funds, storage and positions of the
// customer answer "1020", as request and as grid rows.
//
//   MakeCustomerRequest(req, user)  oper_flag 1, acct_no, and the seven
//                                   flags qry_cust_info, qry_fund,
//                                   qry_storage, qry_forward, qry_defer,
//                                   qry_surplus, is_check_stat all "1"
//   QueryCustomerInfo(rsp, show)    empties the answer's three tables and
//                                   sends "1020" on the gold handler into
//                                   rsp: kSent, kNotSent ("连接服务器失败！")
//                                   or kRefused (the answer's rsp_msg); with
//                                   show the failure is prompted (error
//                                   icon, OK only)
//   FundsRow(rsp)      the eleven amounts, each through FormatMoney
//   StorageRows(rsp)   one row per storage row: variety name, six amounts,
//                      the cost through FormatMoney
//   PositionRows(rsp)  22 columns; the deferred rows (in order) above the
//                      forward rows, which show "--" in columns 7 to 21;
//                      the five deferred prices and two margins through
//                      FormatMoney
//
// Threading: user-interface thread (the request blocks it).
#pragma once

#include "GoldRecords.h"

#include <string>
#include <vector>

namespace goldfunds {

using Row = std::vector<std::string>;

enum EQueryResult { kSent = 0, kNotSent = 1, kRefused = 2 };

extern const char* const kFundsHeadings[11];
extern const char* const kStorageHeadings[9];
extern const char* const kPositionHeadings[22];

void MakeCustomerRequest(tagReq1020& req, const std::string& userId);
int QueryCustomerInfo(tagRsp1020& rsp, bool show);

Row FundsRow(const tagRsp1020& rsp);
std::vector<Row> StorageRows(const tagRsp1020& rsp);
std::vector<Row> PositionRows(const tagRsp1020& rsp);

} // namespace goldfunds
