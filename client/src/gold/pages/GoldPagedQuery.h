// GoldPagedQuery - the paged gold query "6002" without a window: the request
// with its fixed keys and the page's condition pairs, the answer's rows with
// every value converted by its field name, the page-size list and the
// paging moves.  The query pages (CHJBaseQueryDlg) drive it.
//
// Request (tagReq6002, then the conditions as further key=value pairs of
// the same packet, in the page's order):
//   oper_flag 1; login_branch_id the 12 places of the request header's
//   branchId (trailing blanks kept); login_teller_id the gold session's
//   user_id; paginal_num; curr_page (from 1); query_id; alm_view_field.
// The answer's return code is not looked at: an error answer has no rows.
//
// Answer: page_count below 1 (or missing) counts as 1 and at most
// kMaxPages pages are offered; curr_page is kept within 1..page_count.
// Each row of alm_result gives one grid row of the view fields' size: cell n
// is the row's item n converted by field n (ConvertValue); a short row is
// filled with empty cells, extra items are ignored.
//
// ConvertValue(field, value):
//   exch_date bk_plat_date stor_date          yyyy-mm-dd (FormatGoldDate)
//   accept_time e_exch_time c_exch_time exch_time   hh:mm:ss (FormatGoldTime)
//   market_id exch_code offset_flag deli_flag bs entr_stat cancel_flag
//   access_way check_stat1/2 in_account_flag long_short e_/c_/o_term_type
//   term_type                                  their code-table names
//   a money field (IsMoneyField)               FormatMoney, "" stays ""
//   anything else                              as received
//
// PageSizeAt(position): atoi of the code_id of the paginal_num row at that
// position of the table (the first row for a position outside it; 0 for an
// empty table).  PageSizeTexts(): the code_desc of every row, in order.
//
// StepPage(move, current, count): the page (1-based) a paging button asks
// for, or the refusal "已经是首页" / "已经是末页" when already there.
//
// Threading: user-interface thread (the request blocks it).
#pragma once

#include "ArrayListMsg.h"
#include "CString.h"
#include "GoldCacheTypes.h"
#include "TranHandler.h"

#include <string>
#include <vector>

struct tagReq6002;
struct tagRsp6002;

namespace goldquery {

constexpr int kMaxPages = 10000;

struct Request {
    int pageSize = 0;
    int page = 1;
    std::string queryId;
    ArrayListMsg viewFields;
    std::vector<StringPair> conditions;
};

struct Answer {
    bool sent = false;
    int pageCount = 1;
    int currPage = 1;
    std::vector<std::vector<CString>> rows;
};

void BuildRequest(const Request& in, tagReq6002& req, CTranHandler::ExtraPairs& extras);
Answer ReadAnswer(const tagRsp6002& rsp, const std::vector<CString>& fields);
// Sends the request on the gold handler's routes (theHJTranHandler); sent
// is false (and the answer page 1 of 1 without rows) when the exchange failed.
Answer Send(const Request& in, const std::vector<CString>& fields);

CString ConvertValue(const CString& field, const CString& value);

int PageSizeAt(int position);
std::vector<CString> PageSizeTexts();

enum class EPageMove { First, Prev, Next, Last };
struct PageStep {
    int page = 0;               // the page to ask for; 0 with a refusal
    const char* refusal = nullptr;
};
PageStep StepPage(EPageMove move, int current, int count);

} // namespace goldquery
