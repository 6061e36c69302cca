/*
 * Implements the wealth-management transaction handler. Init routes the B keys to the
 * communication handler's B6C route. The query methods send B017, B012 and B011 through this
 * handler, keeping B017 rows and the B012 answer as members. Each failed query shows an error and
 * returns 0; the paged queries also zero the caller's page and pages.
 */
#include "LCTranHandler.h"

#include "CCommHandler.h"
#include "CPromptDlg.h"
#include "RspCheck.h"
#include "SessionInfo.h"

LCTranHandler::CLCTranHandler lcTranHandler;

namespace LCTranHandler {

void CLCTranHandler::Init(CommHandler::CCommHandler* commHandler)
{
    CTranHandler::Init(commHandler);
    // With a null communication handler, only the base Init runs and no keys get routes.
    if (!commHandler)
        return;
    // Every number from 1 to 17 is routed, B002 and B016 included; "B%03d" gives "B001" to "B017",
    // which fit the 8-byte key.
    for (int i = 1; i <= 17; ++i) {
        char key[8];
        std::snprintf(key, sizeof key, "B%03d", i);
        SetRoute(key, commHandler->GetB6C());
    }
}

int CLCTranHandler::QueryRealtimeBalances(int& page, int& pages)
{
    FinanceMagPkt::tagReq1017 req(page, sessionInfo.certType, sessionInfo.certNo);
    FinanceMagPkt::tagRsp1017 rsp;
    tagRspHead head;
    if (TranRequest(head, this, "B017", req, rsp) != 0) {
        ShowCommError("B017");
        page = pages = 0;
        m_realtime.clear();
        return 0;
    }
    // This code is not handled as a refusal: the page steps back by one (5 becomes 4) and the
    // answer's rows and page total are still taken.
    if (rsp.ReturnCode() == "YY0053") {
        --page;
    } else if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true)) {
        page = pages = 0;
        m_realtime.clear();
        return 0;
    }
    m_realtime = rsp.rows;
    pages = rsp.TotalPages();
    return 1;
}

int CLCTranHandler::QueryProductDetail(const std::string& code)
{
    if (code.empty()) {
        ShowPrompt("产品编号为空，无法查询产品明细！", 2, true, false);
        return 0;
    }
    FinanceMagPkt::tagReq1012 req(code, sessionInfo.customerType);
    tagRspHead head;
    // Reset before sending, so a failed request leaves an empty answer rather than the previous
    // product's detail.
    m_detail = FinanceMagPkt::tagRsp1012();
    if (TranRequest(head, this, "B012", req, m_detail) != 0) {
        ShowCommError("B012");
        return 0;
    }
    return CheckRspCode(RspMessage(m_detail.ReturnMessage()), RspCode(m_detail.ReturnCode()), "", true) ? 1 : 0;
}

int CLCTranHandler::QueryProductsOnSale(int& page, int& pages, std::vector<std::string>& list)
{
    // Emptied first, so every failure path returns the caller's list empty.
    list.clear();
    FinanceMagPkt::tagReq1011 req(page, sessionInfo.customerType);
    FinanceMagPkt::tagRsp1011 rsp;
    tagRspHead head;
    if (TranRequest(head, this, "B011", req, rsp) != 0) {
        ShowCommError("B011");
        page = pages = 0;
        return 0;
    }
    if (rsp.ReturnCode() == "YY0053") {
        --page;
    } else if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true)) {
        page = pages = 0;
        return 0;
    }
    list = rsp.rows;
    pages = rsp.TotalPages();
    return 1;
}

int CLCTranHandler::ReloadProductsOnSale(int page, int& pages, std::vector<std::string>& list)
{
    // The copy keeps the caller's page unchanged even when the answer steps it back. The result is
    // ignored, so success shows only through pages and list.
    int copy = page;
    QueryProductsOnSale(copy, pages, list);
    return 1;
}

} // namespace LCTranHandler
