// HJNoticeRequests - the requests behind the gold business page's risk
// button and the "查看" of its pop-ups, without a window: what to send and
// what the answer means.  The pages show the prompts.
//
// Risk degree ("3099", oper_flag 0; route B4C):
//   QueryRiskDegree -> kNotSent (no answer; the page says "连接风控服务器失败"
//   and asks nothing more), kRefused (code other than "00000000"; message =
//   rsp_msg), kOk (text = risk_degree).
//   RiskDegreeCaption(degree) is the caption of the risk button:
//   "     风险度： %.0f%%" of the degree formatted with two decimals, read as
//   a number up to the first character that cannot continue one (a
//   thousands separator ends it) and multiplied by 100 in single precision:
//   "0.8567" -> "     风险度： 86%".
//
// Pending risk notice ("3064": oper_flag 2, acct_no, the other keys blank):
//   QueryPendingRiskNotice -> kNotSent, kNone (another code, no row or more
//   than one row), kOk (exactly one row, mapped by RiskNoticeFromRow).  A
//   refusal (another code) shows nothing but is logged (LogRefusal).
//   RiskNoticeFromRow(row) maps fields by position: acct_no 3, exch_date 0,
//   notify_title 10, notify_content 11, risk_idx2 8, call_margin 9
//   (risk_idx1 empty); a field the row lacks, or one that is itself a list,
//   stays empty.
//   RequestHeadAccount() is the user-id field of the request header, up to
//   its terminator, trailing blanks removed.
//
// Bulletin details: QueryBourseBulletin ("8030", oper_flag 1, seq_no; it has
// no route, so it reports kNotSent) and QueryMemberBulletin ("8031",
// oper_flag 1, bulletin_id): kNotSent, kRefused (message = rsp_msg), kEmpty
// (no row) or kOk with the first row's title (field 1), content (field 2)
// and, for member bulletins, date (field 3).
//
// Threading: user-interface thread (the requests block it).
#pragma once

#include "CString.h"
#include "GoldBroadcastRecords.h"

#include <string>

class ArrayListMsg;
class CTranHandler;

namespace hjnotice {

enum class EOutcome { kNotSent, kRefused, kNone, kEmpty, kOk };

struct RiskDegreeAnswer {
    EOutcome outcome = EOutcome::kNotSent;
    std::string degree;
    std::string message;
};

struct RiskNoticeAnswer {
    EOutcome outcome = EOutcome::kNotSent;
    tagTRiskNotity notice;
};

struct BulletinAnswer {
    EOutcome outcome = EOutcome::kNotSent;
    std::string message;
    std::string title;
    std::string content;
    std::string date;
};

RiskDegreeAnswer QueryRiskDegree(CTranHandler* handler);
CString RiskDegreeCaption(const std::string& degree);

RiskNoticeAnswer QueryPendingRiskNotice(CTranHandler* handler, const std::string& acctNo);
void RiskNoticeFromRow(const ArrayListMsg& row, tagTRiskNotity& out);
std::string RequestHeadAccount();

BulletinAnswer QueryBourseBulletin(CTranHandler* handler, const std::string& seqNo);
BulletinAnswer QueryMemberBulletin(CTranHandler* handler, const std::string& bulletinId);

} // namespace hjnotice
