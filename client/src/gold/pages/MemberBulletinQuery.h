// MemberBulletinQuery - the member bulletin query ("8031") of the bulletin
// page, without a window: the date check, the request, what the answer
// means and the cells the list shows.
//
//   CheckDateRange(start, end)
//       "查询的开始日期不能大于结束日期" when the start date is after the end
//       date (both "%Y%m%d"), else "".  Only the dates are compared: a start
//       and an end on the same day always pass, whatever the pickers' times.
//   MakeRequest(conditions, req)
//       oper_flag 1, bulletin_id, title, s_exch_date and e_exch_date as given
//       (texts as typed, dates "%Y%m%d").
//   Query(handler, conditions) / ReadAnswer(sent, head, rsp)
//       kNotSent  the request call failed (prompt "连接服务器失败！")
//       kRefused  answer code other than "00000000" (prompt: rsp_msg)
//       kEmpty    no row in alm_result (prompt "当前查询结果为空！")
//       kOk       rows = every row of alm_result, as received: field j of
//                 row i at rows[i][j]; a field that is itself a list is ""
//   Prompt(answer)  the prompt text of the three failures, "" for kOk.
//   ListCells(row)
//       the four list cells of a row: 序号, 标题, 内容 and 发布时间 from
//       fields 0 to 3, the content decoded (DecodeBulletinText); a field the
//       row lacks is "", fields past the fourth are not shown.
//
// Threading: user-interface thread (Query blocks it while "8031" runs).
#pragma once

#include "HJNoticeRequests.h"

#include "CString.h"

#include <array>
#include <string>
#include <vector>

class CTranHandler;
struct tagReq8031;
struct tagRsp8031;
struct tagRspHead;

namespace hjbulletin {

struct Conditions {
    std::string bulletinId;
    std::string title;
    std::string startDate;
    std::string endDate;
};

using Row = std::vector<std::string>;

struct QueryAnswer {
    hjnotice::EOutcome outcome = hjnotice::EOutcome::kNotSent;
    std::string message;
    std::vector<Row> rows;
};

inline constexpr int kListColumns = 4;

std::string CheckDateRange(const std::string& startDate, const std::string& endDate);
void MakeRequest(const Conditions& conditions, tagReq8031& req);
QueryAnswer Query(CTranHandler* handler, const Conditions& conditions);
QueryAnswer ReadAnswer(int sent, const tagRspHead& head, const tagRsp8031& rsp);
std::string Prompt(const QueryAnswer& answer);
std::array<CString, kListColumns> ListCells(const Row& row);

} // namespace hjbulletin
