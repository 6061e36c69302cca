// CProcessInterfaceB5C: a route that carries nothing.  It frames nothing and
// decodes nothing; an exchange on it fails at once (-1, logged) instead of
// waiting for an answer that never comes.
#pragma once

#include "CProcessInterfaceShort.h"

class CProcessInterfaceB5C : public CProcessInterfaceShort {
public:
    CProcessInterfaceB5C();
    int SendRequest(CPacket& request) override;
    int OnRecvReply(const char* data, std::size_t len, CPacket& answer) override;
    int SendPacket(CPacket& request, CPacket& answer, unsigned int timeoutSeconds) override;
};
