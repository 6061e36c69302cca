/*
 * Sends the risk-degree, pending-risk-notice and bulletin-detail transactions through
 * CTranHandler::TranRequest and turns each reply into an answer struct whose outcome starts as
 * kNotSent, so a failed send returns that default untouched. Each query fills a request struct,
 * sends it under its transaction code, and checks the reply head's return code against kSuccess
 * before reading alm_result. Rows are ArrayListMsg lists read by position through Field. The two
 * bulletin queries share ReadBulletin, which differs only in whether the date is read. Nothing is
 * kept between calls.
 */
#include "HJNoticeRequests.h"

#include "GoldRecords.h"
#include "GoldTextFunctions.h"
#include "RefusalLog.h"
#include "ReqHead.h"

#include "ArrayListMsg.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hjnotice {

namespace {

// Return code of an accepted reply; any other code is handled as a refusal.
const char* const kSuccess = "00000000";

// Because an index outside 0 .. size-1 or a field that is a nested list yields "", callers can map
// fixed positions without checking the row's length first: on a 3-field row, Field(row, 3) is "".
std::string Field(const ArrayListMsg& row, int index)
{
    if (index < 0 || index >= row.size() || row.IsList(index))
        return std::string();
    return row.GetStringEx(index);
}

// Rsp must have rsp_msg and alm_result. A nonzero sent means there was no reply, so the default
// kNotSent answer is returned.
template <class Rsp>
BulletinAnswer ReadBulletin(int sent, const tagRspHead& head, const Rsp& rsp, bool withDate)
{
    BulletinAnswer a;
    if (sent != 0)
        return a;
    // The return code is checked before alm_result, so a refused reply never has its rows read.
    if (GetRspReturnCode(head) != kSuccess) {
        a.outcome = EOutcome::kRefused;
        a.message = RefusalText(GetRspReturnCode(head), rsp.rsp_msg);
        return a;
    }
    // No entry, or a first entry that is a plain value rather than a row, gives kEmpty, not a
    // failure; entries after the first are never read.
    if (rsp.alm_result.size() < 1 || !rsp.alm_result.IsList(0)) {
        a.outcome = EOutcome::kEmpty;
        return a;
    }
    const ArrayListMsg row = rsp.alm_result.GetValue(0);
    a.outcome = EOutcome::kOk;
    a.title = Field(row, 1);
    a.content = Field(row, 2);
    if (withDate)
        a.date = Field(row, 3);
    return a;
}

} // namespace

// Any nonzero TranRequest result leaves outcome kNotSent with degree and message empty.
RiskDegreeAnswer QueryRiskDegree(CTranHandler* handler)
{
    tagReq3099 req;
    req.oper_flag = 0;
    tagRsp3099 rsp;
    tagRspHead head;
    RiskDegreeAnswer a;
    if (CTranHandler::TranRequest(head, handler, "3099", req, rsp) != 0)
        return a;
    if (GetRspReturnCode(head) != kSuccess) {
        a.outcome = EOutcome::kRefused;
        a.message = RefusalText(GetRspReturnCode(head), rsp.rsp_msg);
        return a;
    }
    a.outcome = EOutcome::kOk;
    // The degree is kept as raw text; RiskDegreeCaption does the number formatting.
    a.degree = rsp.risk_degree;
    return a;
}

CString RiskDegreeCaption(const std::string& degree)
{
    const CString amount = FormatMoney(CString(degree.c_str()), true);
    // strtod stops at the first character it cannot parse, so "1,234.00" reads as 1 and gives
    // "100%". A text with no leading number reads as 0 and gives "0%".
    const float percent = static_cast<float>(std::strtod(amount.GetString(), nullptr)) * 100.0f;
    CString caption;
    caption.Format("     风险度： %.0f%%", static_cast<double>(percent));
    return caption;
}

std::string RequestHeadAccount()
{
    // strnlen bounds the scan by the field's size, so an id that fills the whole field without a
    // terminator is read without running past it.
    const std::size_t n = strnlen(reqHead.userIdField, sizeof(reqHead.userIdField));
    std::string id(reqHead.userIdField, n);
    // Only trailing blanks go: "A1  " becomes "A1", while leading blanks stay.
    while (!id.empty() && id.back() == ' ')
        id.pop_back();
    return id;
}

void RiskNoticeFromRow(const ArrayListMsg& row, tagTRiskNotity& out)
{
    // Resetting out first means fields not mapped here are default values rather than leftovers of
    // an earlier notice.
    out = tagTRiskNotity();
    out.acct_no = Field(row, 3);
    out.exch_date = Field(row, 0);
    out.notify_content = Field(row, 11);
    out.notify_title = Field(row, 10);
    out.risk_idx2 = Field(row, 8);
    out.call_margin = Field(row, 9);
}

RiskNoticeAnswer QueryPendingRiskNotice(CTranHandler* handler, const std::string& acctNo)
{
    tagReq3064 req;
    req.oper_flag = 2;
    req.acct_no = acctNo;
    tagRsp3064 rsp;
    tagRspHead head;
    RiskNoticeAnswer a;
    if (CTranHandler::TranRequest(head, handler, "3064", req, rsp) != 0)
        return a;
    // After a reply, the outcome becomes kNone, so every reply other than exactly one row ends as
    // kNone.
    a.outcome = EOutcome::kNone;
    if (GetRspReturnCode(head) != kSuccess) {
        // A refusal is only logged, and the answer carries no message.
        LogRefusal(GetRspReturnCode(head), rsp.rsp_msg);
        return a;
    }
    // Two or more rows also give kNone rather than picking one of them.
    if (rsp.alm_result.size() != 1 || !rsp.alm_result.IsList(0))
        return a;
    RiskNoticeFromRow(rsp.alm_result.GetValue(0), a.notice);
    a.outcome = EOutcome::kOk;
    return a;
}

BulletinAnswer QueryBourseBulletin(CTranHandler* handler, const std::string& seqNo)
{
    tagReq8030 req;
    req.oper_flag = 1;
    req.seq_no = seqNo;
    tagRsp8030 rsp;
    tagRspHead head;
    const int sent = CTranHandler::TranRequest(head, handler, "8030", req, rsp);
    // With withDate false, the answer's date stays empty.
    return ReadBulletin(sent, head, rsp, false);
}

BulletinAnswer QueryMemberBulletin(CTranHandler* handler, const std::string& bulletinId)
{
    tagReq8031 req;
    req.oper_flag = 1;
    req.bulletin_id = bulletinId;
    tagRsp8031 rsp;
    tagRspHead head;
    const int sent = CTranHandler::TranRequest(head, handler, "8031", req, rsp);
    // With withDate true, field 3 of the first row becomes the date.
    return ReadBulletin(sent, head, rsp, true);
}

} // namespace hjnotice
