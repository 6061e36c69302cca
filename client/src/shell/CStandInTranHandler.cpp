/*
 * Sets up a handler that adds no routes after the base Init, and logs its name once at notice
 * level.
 */
#include "CStandInTranHandler.h"

#include "Logger.h"

void CStandInTranHandler::Init(CommHandler::CCommHandler* commHandler)
{
    CTranHandler::Init(commHandler);
    CSingleton<CLogger>::Instance()->Log("CStandInTranHandler::Init", __LINE__, E_NOTICE, 0,
                                         "%s: no routes in this build", m_name.c_str());
}
