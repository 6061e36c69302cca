/*
 * Sends the fund requests and turns their answers into rows, paging counters and kept results.
 * Init routes every key through the communication handler's channel. Each request then goes
 * through Send, which sorts the exchange into failed, accepted or no-more-rows. The query methods
 * then adjust caller-owned page counters: on failure they reset them and clear the list, and on
 * no-more-rows they step back one page. Holdings, plans, history and the risk answer stay in
 * members until ClearKept.
 */
#include "JJTranHandler.h"

#include "CCommHandler.h"
#include "CPromptDlg.h"
#include "FundChecks.h"
#include "RspCheck.h"
#include "SessionInfo.h"

#include <cstdio>

JJTranHandler::CJJTranHandler theJJTranHandler;

namespace JJTranHandler {

using namespace FundsPkt;

void CJJTranHandler::Init(CommHandler::CCommHandler* commHandler)
{
    CTranHandler::Init(commHandler);
    // The keys "A001" to "A016" fit the 8-byte buffer. A null handler routes each key to nullptr.
    for (int i = 1; i <= 16; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "A%03d", i);
        SetRoute(key, commHandler ? commHandler->GetB6C() : nullptr);
    }
}

void CJJTranHandler::ClearKept()
{
    m_holdings.clear();
    m_plans.clear();
    m_history.clear();
    m_risk = RiskResult();
}

CJJTranHandler::ESent CJJTranHandler::Send(const char* key, tagReq& req, ManagePkt::tagBankRsp& rsp, bool paged)
{
    tagRspHead head{};
    if (CTranHandler::TranRequest(head, this, key, req, rsp) != 0) {
        ShowCommError(key);
        return ESent::Failed;
    }
    // YY0053 on a paged request is returned before CheckRspCode runs, so the end of the pages is
    // not reported as an error. On a non-paged request it goes through the check like any other
    // code.
    if (paged && rsp.ReturnCode() == "YY0053")
        return ESent::NoMoreRows;
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return ESent::Failed;
    return ESent::Accepted;
}

int CJJTranHandler::QueryProducts(std::vector<tagProductRow>& list, int kind, int& pageNo, int& totalPages,
                                  const std::string& company, const std::string& code, const std::string& type)
{
    tagReq1012 req(type, kind, company, code, pageNo);
    tagRsp1012 rsp;
    const ESent sent = Send("A012", req, rsp, true);
    if (sent == ESent::Failed) {
        pageNo = 0;
        totalPages = 0;
        list.clear();
        return 0;
    }
    // Requesting page 4 past the end leaves pageNo at 3, the last page that held rows. The list is
    // still replaced, possibly with no rows.
    if (sent == ESent::NoMoreRows)
        --pageNo;
    list = rsp.rows;
    totalPages = rsp.TotalPages();
    return 1;
}

std::unique_ptr<tagProductRow> CJJTranHandler::QueryProductDetail(const std::string& code, int kind, bool* answered)
{
    tagReq1012 req("", kind, "", code, 1);
    tagRsp1012 rsp;
    // This is sent as non-paged, so YY0053 counts as a failure here. answered is true even when
    // the answer holds no rows.
    const bool accepted = Send("A012", req, rsp, false) == ESent::Accepted;
    if (answered != nullptr)
        *answered = accepted;
    if (!accepted || rsp.rows.empty())
        return nullptr;
    return std::make_unique<tagProductRow>(rsp.rows.front());
}

template <class Row, class Rsp, class Req>
int CJJTranHandler::QueryByIndex(const char* key, std::vector<Row>& list, IndexPaging& paging, bool forward)
{
    Req req(CustomerBlock::FromSession(), paging.start, paging.pageSize);
    Rsp rsp;
    const ESent sent = Send(key, req, rsp, true);
    if (sent == ESent::Failed) {
        paging.start = 1;
        paging.pageNo = 0;
        paging.atFirst = true;
        paging.atLast = true;
        list.clear();
        return 0;
    }
    // With start 21 and page size 10, a no-more-rows answer moves start back to 11. The page
    // number and list change only when rows came back, so an empty answer keeps the previous list.
    if (sent == ESent::NoMoreRows)
        paging.start -= paging.pageSize;
    const int n = static_cast<int>(rsp.rows.size());
    paging.atFirst = paging.start <= 1;
    paging.atLast = n < paging.pageSize;
    if (n > 0) {
        paging.pageNo += forward ? 1 : -1;
        list = rsp.rows;
    }
    return 1;
}

int CJJTranHandler::QueryHoldings(IndexPaging& paging, bool forward)
{
    return QueryByIndex<tagHoldingRow, tagRsp1011, tagReq1011>("A011", m_holdings, paging, forward);
}

int CJJTranHandler::QueryPlans(IndexPaging& paging, bool forward)
{
    return QueryByIndex<tagPlanRow, tagRsp1013, tagReq1013>("A013", m_plans, paging, forward);
}

int CJJTranHandler::QueryOrders(std::vector<tagOrderRow>& list, IndexPaging& paging, bool forward)
{
    return QueryByIndex<tagOrderRow, tagRsp1009, tagReq1009>("A009", list, paging, forward);
}

int CJJTranHandler::QueryHistory(const std::string& begin, const std::string& end, int& pageNo, int& lastPage)
{
    tagReq1010 req(CustomerBlock::FromSession().fundAcct, begin, end, pageNo);
    tagRsp1010 rsp;
    const ESent sent = Send("A010", req, rsp, true);
    if (sent == ESent::Failed) {
        pageNo = 0;
        lastPage = 0;
        m_history.clear();
        return 0;
    }
    if (sent == ESent::NoMoreRows)
        --pageNo;
    m_history = rsp.rows;
    // More than 9 rows gives 0, meaning the last page is not yet known. For example, 7 rows on
    // page 3 gives lastPage 3.
    lastPage = rsp.rows.size() > 9 ? 0 : pageNo;
    return 1;
}

int CJJTranHandler::CheckRiskMatch(const std::string& code, std::string& flag)
{
    tagReq1015 req(CustomerBlock::FromSession(), code);
    tagRsp1015 rsp;
    // On failure m_risk and flag are left as they were.
    if (Send("A015", req, rsp, false) != ESent::Accepted)
        return 0;
    m_risk.customerLevel = rsp.CustomerLevel();
    m_risk.customerLevelText = rsp.CustomerLevelText();
    m_risk.fundLevel = rsp.FundLevel();
    m_risk.fundLevelText = rsp.FundLevelText();
    m_risk.matchFlag = rsp.MatchFlag();
    flag = m_risk.matchFlag;
    const FundChecks::RiskDecision d = FundChecks::DecideRisk(CString(flag), CString(sessionInfo.customerType));
    switch (d.step) {
    case FundChecks::RiskStep::Question:
        if (ShowPrompt("您的风险等级低于当前产品的风险等级，要强制购买吗？", CPromptDlg::kIconWarning, 0, 0) != IDOK)
            return 0;
        // Confirming the prompt forces the flag to "1" and returns without using the decision's
        // own flag.
        flag.assign(1, '1');
        return 1;
    case FundChecks::RiskStep::NoAssessment:
        ShowPrompt("无风险评估信息，请先进行风险评估！", CPromptDlg::kIconError, 1, 0);
        return 0;
    case FundChecks::RiskStep::GoOn:
        break;
    }
    flag = d.flag.Str();
    return 1;
}

} // namespace JJTranHandler
