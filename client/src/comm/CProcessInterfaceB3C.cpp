/*
 * Replaces only the session id from the node. With a null node, the built-in session id from the
 * constructor stays.
 */
#include "CProcessInterfaceB3C.h"

#include "Config.h"

CProcessInterfaceB3C::CProcessInterfaceB3C() : CProcessInterfaceShort(ShortFrame::ERoute::B3C, "CProcessInterfaceB3C")
{
}

int CProcessInterfaceB3C::Init(CConfig* node)
{
    CTcpShortProcess::Init(node);
    if (node)
        node->GetProperty("SessionID", m_sessionId);
    return 0;
}
