// LCTranHandler::CLCTranHandler - the transaction handler of the
// wealth-management business, with the three query services that several
// pages share.  One process-wide instance, `lcTranHandler`.
//
// Init(comm): the base's Init, then "B001" to "B017" on the request route
// B6C.
//
// QueryRealtimeBalances(page, pages)  B017 with page, the session's ID type
//     and number.  Not sent: ShowCommError("B017"), page = pages = 0, list
//     emptied, 0.  "YY0053": page steps back by one, no message, the answer
//     is taken over.  Another refused code: CheckRspCode (shown), page =
//     pages = 0, list emptied, 0.  Otherwise the list holds the answer's
//     rows, pages its total pages, 1.
// QueryProductDetail(code)  an empty code shows "产品编号为空，无法查询产品明细！"
//     and gives 0; B012 with the code and the session's customer type into
//     the kept detail; not sent: ShowCommError("B012"), 0; then the
//     CheckRspCode verdict (shown), 1 or 0.
// QueryProductsOnSale(page, pages, list)  as QueryRealtimeBalances with B011
//     (customer type, "446000") into the caller's list, emptied on every exit.
// ReloadProductsOnSale(page, pages, list)  takes the page by value: runs
//     QueryProductsOnSale on a copy, so the caller's page never changes;
//     always 1.
//
// Kept data: RealtimeBalances() (copies of 290-byte B017 rows) and
// ProductDetail() (the last B012 answer) until the next query.
//
// Threading: user-interface thread only; every query blocks it.
#pragma once

#include "FinanceMagPkt.h"
#include "TranHandler.h"

#include <string>
#include <vector>

namespace LCTranHandler {

class CLCTranHandler : public CTranHandler {
public:
    void Init(CommHandler::CCommHandler* commHandler) override;

    int QueryRealtimeBalances(int& page, int& pages);
    int QueryProductDetail(const std::string& code);
    int QueryProductsOnSale(int& page, int& pages, std::vector<std::string>& list);
    int ReloadProductsOnSale(int page, int& pages, std::vector<std::string>& list);

    const std::vector<std::string>& RealtimeBalances() const { return m_realtime; }
    const FinanceMagPkt::tagRsp1012& ProductDetail() const { return m_detail; }

private:
    std::vector<std::string> m_realtime;
    FinanceMagPkt::tagRsp1012 m_detail;
};

} // namespace LCTranHandler

extern LCTranHandler::CLCTranHandler lcTranHandler;
