// JJTranHandler::CJJTranHandler - the fund business's transaction handler:
// the routes of "A001" to "A016" (all on B6C) and the shared fund queries,
// with the lists they keep for the pages.
//
// Every service: builds its request (FundsPkt.h) with the session's customer
// block, sends it with CTranHandler::TranRequest on this handler; not sent:
// ShowCommError(key) and the failure path; a paged service takes "YY0053"
// (no more rows) as success after stepping its position back, silently;
// any other code goes through CheckRspCode with the message shown
// ("YY4945" ends the program); refused: the failure path.
//
//   QueryProducts(list, kind, page, totalPages, company, code, type)   A012
//     failure: page 0, total 0, list emptied, 0.  "YY0053": page - 1.
//     success: list = the answer's complete rows, total = its total pages, 1.
//   QueryProductDetail(code, kind[, answered])                         A012
//     page 1, blank type and company; the first product row, or nothing
//     (not sent, refused or no complete row).  *answered tells whether an
//     answer was accepted, so that a caller can tell "no row" (nothing
//     shown yet) from a failure (its message shown).
//   QueryHoldings(paging, forward)  A011 / QueryPlans(paging, forward) A013
//   QueryOrders(list, paging, forward)                                 A009
//     "YY0053": start - page size.  Success with n rows: atFirst = start
//     <= 1, atLast = n < page size; n > 0: page +1 (forward) or -1 and the
//     list replaced; n = 0: list and page stay.  Failure: start 1, page 0,
//     both flags set, list emptied.  Holdings and plans are kept here
//     (Holdings(), Plans()); orders go to the caller's list.
//   QueryHistory(begin, end, page, lastPage)                            A010
//     "YY0053": page - 1.  Success with n rows: the history list replaced,
//     lastPage = 0 when n > 9, else page.  Failure: page 0, lastPage 0,
//     list emptied.
//   CheckRiskMatch(code, flag)                                          A015
//     not sent / refused: 0.  Success: the five trimmed texts are kept
//     (RiskResult()), flag = the match flag, then FundChecks::DecideRisk:
//     "0" asks "您的风险等级低于当前产品的风险等级，要强制购买吗？" (warning,
//     OK and Cancel; OK: flag "1", 1; else 0); "2" for an individual shows
//     "无风险评估信息，请先进行风险评估！" (error, OK only), 0; else 1.
//
// theJJTranHandler is the program's one instance (ShellBusinesses
// handlers[kFund]).
//
// Threading: user-interface thread only; every request blocks it.
#pragma once

#include "FundsPkt.h"
#include "TranHandler.h"

#include <memory>
#include <string>
#include <vector>

namespace JJTranHandler {

// The paging position of the lists read by start index.
struct IndexPaging {
    int start = 1;
    int pageSize = 10;
    int pageNo = 0;
    bool atFirst = true;
    bool atLast = false;
    void Reset() { *this = IndexPaging(); }
};

struct RiskResult {
    std::string customerLevel;
    std::string customerLevelText;
    std::string fundLevel;
    std::string fundLevelText;
    std::string matchFlag;
};

class CJJTranHandler : public CTranHandler {
public:
    void Init(CommHandler::CCommHandler* commHandler) override;

    int QueryProducts(std::vector<FundsPkt::tagProductRow>& list, int kind, int& pageNo, int& totalPages,
                      const std::string& company, const std::string& code, const std::string& type);
    std::unique_ptr<FundsPkt::tagProductRow> QueryProductDetail(const std::string& code, int kind,
                                                                bool* answered = nullptr);
    int QueryHoldings(IndexPaging& paging, bool forward);
    int QueryPlans(IndexPaging& paging, bool forward);
    int QueryOrders(std::vector<FundsPkt::tagOrderRow>& list, IndexPaging& paging, bool forward);
    int QueryHistory(const std::string& begin, const std::string& end, int& pageNo, int& lastPage);
    int CheckRiskMatch(const std::string& code, std::string& flag);

    const std::vector<FundsPkt::tagHoldingRow>& Holdings() const { return m_holdings; }
    const std::vector<FundsPkt::tagPlanRow>& Plans() const { return m_plans; }
    const std::vector<FundsPkt::tagHistoryRow>& History() const { return m_history; }
    const RiskResult& GetRiskResult() const { return m_risk; }
    void ClearHistory() { m_history.clear(); }
    // Empties every kept list and the risk texts (a new session in tests).
    void ClearKept();

    // Outcome of one request of a service.
    enum class ESent { Accepted, NoMoreRows, Failed };
    ESent Send(const char* key, tagReq& req, ManagePkt::tagBankRsp& rsp, bool paged);

private:
    template <class Row, class Rsp, class Req>
    int QueryByIndex(const char* key, std::vector<Row>& list, IndexPaging& paging, bool forward);

    std::vector<FundsPkt::tagHoldingRow> m_holdings;
    std::vector<FundsPkt::tagPlanRow> m_plans;
    std::vector<FundsPkt::tagHistoryRow> m_history;
    RiskResult m_risk;
};

} // namespace JJTranHandler

extern JJTranHandler::CJJTranHandler theJJTranHandler;
