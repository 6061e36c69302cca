// CGTranHandler::CCGTranHandler - the transaction handler of the custody
// business: no data of its own; Init (after the base Init) routes the ten
// keys "C001" to "C010", in this order, to the communication handler's short
// route B6C.  Calling Init again replaces the routes.  "C010" is routed
// although no page sends it.
//
// The request path gives every 'C' request the first custody account's head
// code in bank head [160,168) (CTranHandler, CustodyAccounts.h).
//
// `cgTranHandler` is the program's one custody handler.
//
// Threading: as CTranHandler.
#pragma once

#include "TranHandler.h"

namespace CGTranHandler {

class CCGTranHandler : public CTranHandler {
public:
    void Init(CommHandler::CCommHandler* commHandler) override;
};

} // namespace CGTranHandler

extern CGTranHandler::CCGTranHandler cgTranHandler;
