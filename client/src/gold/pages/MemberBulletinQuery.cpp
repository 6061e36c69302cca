/*
 * Runs the member bulletin query. MakeRequest fills the "8031" request from the user's conditions,
 * Query sends it, and ReadAnswer turns the reply into a QueryAnswer with every row copied as text.
 * Prompt maps the outcomes to the text the page shows, and ListCells turns one row into the four
 * list cells. Query does not check the dates itself; CheckDateRange is a separate step.
 */
#include "MemberBulletinQuery.h"

#include "BulletinText.h"
#include "GoldRecords.h"
#include "RefusalLog.h"
#include "ReqHead.h"
#include "TranHandler.h"

#include "ArrayListMsg.h"

namespace hjbulletin {

using hjnotice::EOutcome;

// An empty start date always passes, and an empty end date fails against any non-empty start,
// because "" orders before every other string.
std::string CheckDateRange(const std::string& startDate, const std::string& endDate)
{
    // Both texts are "%Y%m%d": as equal-length digit strings they order as
    // the dates do.
    if (startDate > endDate)
        return "查询的开始日期不能大于结束日期";
    return std::string();
}

void MakeRequest(const Conditions& conditions, tagReq8031& req)
{
    req.oper_flag = 1;
    req.bulletin_id = conditions.bulletinId;
    req.title = conditions.title;
    req.s_exch_date = conditions.startDate;
    req.e_exch_date = conditions.endDate;
}

QueryAnswer ReadAnswer(int sent, const tagRspHead& head, const tagRsp8031& rsp)
{
    QueryAnswer a;
    if (sent != 0)
        return a;
    if (GetRspReturnCode(head) != "00000000") {
        a.outcome = EOutcome::kRefused;
        a.message = RefusalText(GetRspReturnCode(head), rsp.rsp_msg);
        return a;
    }
    // A non-list entry still adds a row, an empty one, so rows[i] stays aligned with alm_result
    // entry i.
    for (int i = 0; i < rsp.alm_result.size(); ++i) {
        Row row;
        if (rsp.alm_result.IsList(i)) {
            const ArrayListMsg fields = rsp.alm_result.GetValue(i);
            for (int j = 0; j < fields.size(); ++j)
                row.push_back(fields.IsList(j) ? std::string() : fields.GetStringEx(j));
        }
        a.rows.push_back(std::move(row));
    }
    // kEmpty only when alm_result had no entries at all; a reply of plain entries gives kOk with
    // empty rows.
    a.outcome = a.rows.empty() ? EOutcome::kEmpty : EOutcome::kOk;
    return a;
}

QueryAnswer Query(CTranHandler* handler, const Conditions& conditions)
{
    tagReq8031 req;
    MakeRequest(conditions, req);
    tagRsp8031 rsp;
    tagRspHead head;
    const int sent = CTranHandler::TranRequest(head, handler, "8031", req, rsp);
    return ReadAnswer(sent, head, rsp);
}

std::string Prompt(const QueryAnswer& answer)
{
    switch (answer.outcome) {
    case EOutcome::kNotSent:
        return "连接服务器失败！";
    case EOutcome::kRefused:
        return answer.message;
    case EOutcome::kEmpty:
        return "当前查询结果为空！";
    // kOk and kNone both end here; ReadAnswer never produces kNone.
    default:
        return std::string();
    }
}

std::array<CString, kListColumns> ListCells(const Row& row)
{
    std::array<CString, kListColumns> cells;
    for (std::size_t j = 0; j < cells.size() && j < row.size(); ++j)
        cells[j] = CString(row[j].c_str());
    // Cell 2 is decoded even when the row had fewer than three fields; it is then the decoding of
    // an empty CString.
    cells[2] = DecodeBulletinText(cells[2]);
    return cells;
}

} // namespace hjbulletin
