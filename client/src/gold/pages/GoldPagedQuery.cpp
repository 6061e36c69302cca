/*
 * Sends the paged gold query "6002" and turns its answer into grid rows. BuildRequest fills the
 * fixed keys from the request header and gold session and passes the page's conditions as extra
 * key=value pairs. Send routes the request through the gold handler and hands the answer to
 * ReadAnswer, which clamps the page numbers and converts each cell by its view field name through
 * ConvertValue. PageSizeAt and PageSizeTexts read the paginal_num code table, and StepPage maps a
 * paging button to the page to ask for.
 */
#include "GoldPagedQuery.h"

#include "CHJTranHandler.h"
#include "GoldRecords.h"
#include "GoldTextFunctions.h"
#include "GoldUiFunctions.h"
#include "HJSessionInfo.h"
#include "ReqHead.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace goldquery {

namespace {

bool OneOf(const CString& field, std::initializer_list<const char*> names)
{
    for (const char* n : names)
        if (field == n)
            return true;
    return false;
}

// strnlen stops at the first NUL or at 12 bytes, so the branch id is read correctly even when the
// header field has no terminator.
std::string BranchIdField()
{
    return std::string(reqHead.branchId, strnlen(reqHead.branchId, 12));
}

} // namespace

void BuildRequest(const Request& in, tagReq6002& req, CTranHandler::ExtraPairs& extras)
{
    req.oper_flag = 1;
    req.login_branch_id = BranchIdField();
    req.login_teller_id = hjSessionInfo.UserId();
    req.paginal_num = in.pageSize;
    req.curr_page = in.page;
    req.query_id = in.queryId;
    req.alm_view_field = in.viewFields;
    // Cleared first so a reused container does not carry the previous query's pairs; the
    // conditions keep the page's order.
    extras.clear();
    for (const StringPair& p : in.conditions)
        extras.emplace_back(p.first, p.second);
}

Answer ReadAnswer(const tagRsp6002& rsp, const std::vector<CString>& fields)
{
    Answer a;
    a.sent = true;
    // pageCount is clamped first and is at least 1, so the range for currPage is always valid:
    // page_count 0 becomes 1, and curr_page 5 with 3 pages becomes 3.
    a.pageCount = std::clamp(rsp.page_count, 1, kMaxPages);
    a.currPage = std::clamp(rsp.curr_page, 1, a.pageCount);
    for (int r = 0; r < rsp.alm_result.size(); ++r) {
        const ArrayListMsg row = rsp.alm_result.GetValue(r);
        std::vector<CString> cells;
        cells.reserve(fields.size());
        for (std::size_t n = 0; n < fields.size(); ++n) {
            const int i = static_cast<int>(n);
            // An item is read only when the row has it and it is not a nested list; otherwise the
            // cell starts empty and is still passed through ConvertValue.
            const CString value = i < row.size() && !row.IsList(i) ? CString(row.GetStringEx(i).c_str()) : CString();
            cells.push_back(ConvertValue(fields[n], value));
        }
        a.rows.push_back(std::move(cells));
    }
    return a;
}

Answer Send(const Request& in, const std::vector<CString>& fields)
{
    tagReq6002 req;
    tagRsp6002 rsp;
    CTranHandler::ExtraPairs extras;
    BuildRequest(in, req, extras);
    tagRspHead head;
    // The paged query travels on the gold handler's routes.
    CTranHandler::SetExHandler(&theHJTranHandler);
    // A failed exchange returns the default Answer: sent false, page 1 of 1 and no rows.
    if (CTranHandler::TranRequestEx(head, "6002", req, rsp, extras) != 0)
        return Answer();
    return ReadAnswer(rsp, fields);
}

CString ConvertValue(const CString& field, const CString& value)
{
    // The first matching name wins; the money check comes last, so none of the named code fields
    // is formatted as money.
    if (OneOf(field, {"exch_date", "bk_plat_date", "stor_date"}))
        return FormatGoldDate(value);
    if (OneOf(field, {"accept_time", "e_exch_time", "c_exch_time", "exch_time"}))
        return FormatGoldTime(value);
    if (field == "market_id")
        return MarketIdName(value);
    if (field == "exch_code")
        return ExchCodeName(value);
    if (field == "offset_flag")
        return OffsetFlagName(value);
    if (field == "deli_flag")
        return DeliFlagName(value);
    if (field == "bs")
        return BsName(value);
    if (field == "entr_stat")
        return EntrStatName(value);
    if (field == "cancel_flag")
        return CancelFlagName(value);
    if (field == "access_way")
        return AccessWayName(value);
    if (OneOf(field, {"check_stat1", "check_stat2"}))
        return CheckStatName(value);
    if (field == "in_account_flag")
        return YesName(value);
    if (field == "long_short")
        return LongOrShortName(value);
    if (OneOf(field, {"e_term_type", "c_term_type", "term_type", "o_term_type"}))
        return TermTypeName(value);
    if (IsMoneyField(field))
        return FormatMoney(value, false);
    return value;
}

int PageSizeAt(int position)
{
    const std::vector<CodeItem> rows = theHJTranHandler.GetCodeTable(kCodePaginalNum);
    if (rows.empty())
        return 0;
    // A position outside the table falls back to the first row: position 5 with 3 rows reads row
    // 0.
    const std::size_t at = position >= 0 && static_cast<std::size_t>(position) < rows.size()
                               ? static_cast<std::size_t>(position) : 0;
    return std::atoi(rows[at].code_id.c_str());
}

std::vector<CString> PageSizeTexts()
{
    std::vector<CString> out;
    for (const CodeItem& row : theHJTranHandler.GetCodeTable(kCodePaginalNum))
        out.push_back(CString(row.code_desc.c_str()));
    return out;
}

PageStep StepPage(EPageMove move, int current, int count)
{
    // With count 0 and current 1 both flags are true, so every move is refused.
    const bool atFirst = current <= 1;
    const bool atLast = current >= count;
    switch (move) {
    case EPageMove::First: return atFirst ? PageStep{0, "已经是首页"} : PageStep{1, nullptr};
    case EPageMove::Prev: return atFirst ? PageStep{0, "已经是首页"} : PageStep{current - 1, nullptr};
    // Example: current 3 of 3 refuses Next with "已经是末页", while Prev asks for page 2.
    case EPageMove::Next: return atLast ? PageStep{0, "已经是末页"} : PageStep{current + 1, nullptr};
    case EPageMove::Last: return atLast ? PageStep{0, "已经是末页"} : PageStep{count, nullptr};
    }
    // Reached only for a value outside the four moves, giving page 0 with no refusal text.
    return PageStep{};
}

} // namespace goldquery
