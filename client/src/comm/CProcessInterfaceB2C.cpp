/*
 * Reads the route's 3DES key, IV and session id from its node after the base initialisation. A
 * null node keeps the built-in values set by the constructor.
 */
#include "CProcessInterfaceB2C.h"

#include "Config.h"

CProcessInterfaceB2C::CProcessInterfaceB2C() : CProcessInterfaceShort(ShortFrame::ERoute::B2C, "CProcessInterfaceB2C")
{
}

int CProcessInterfaceB2C::Init(CConfig* node)
{
    CTcpShortProcess::Init(node);
    if (node) {
        node->GetProperty("3DesKey", m_key);
        node->GetProperty("3DesIV", m_iv);
        node->GetProperty("SessionID", m_sessionId);
    }
    return 0;
}
