/*
 * Defines the program's one custody transaction handler, whose Init runs the base Init and then,
 * given a non-null handler, routes the ten keys C001 to C010 to that handler's B6C route.
 */
#include "CGTranHandler.h"

#include "CCommHandler.h"

CGTranHandler::CCGTranHandler cgTranHandler;

namespace CGTranHandler {

void CCGTranHandler::Init(CommHandler::CCommHandler* commHandler)
{
    CTranHandler::Init(commHandler);
    if (!commHandler)
        return;
    for (const char* key : {"C001", "C002", "C003", "C004", "C005", "C006", "C007", "C008", "C009", "C010"})
        SetRoute(key, commHandler->GetB6C());
}

} // namespace CGTranHandler
