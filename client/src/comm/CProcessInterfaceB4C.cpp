/*
 * As in B2C, loads the key, IV and session id from the node after the base initialisation. A null
 * node leaves the built-in values in place.
 */
#include "CProcessInterfaceB4C.h"

#include "Config.h"

CProcessInterfaceB4C::CProcessInterfaceB4C() : CProcessInterfaceShort(ShortFrame::ERoute::B4C, "CProcessInterfaceB4C")
{
}

int CProcessInterfaceB4C::Init(CConfig* node)
{
    CTcpShortProcess::Init(node);
    if (node) {
        node->GetProperty("3DesKey", m_key);
        node->GetProperty("3DesIV", m_iv);
        node->GetProperty("SessionID", m_sessionId);
    }
    return 0;
}
