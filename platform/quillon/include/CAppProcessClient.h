// CAppProcessClient: an application process on the client side: OnRecvPacket
// passes a received packet up to the bound connection object, which hands it
// to its connection point (CProtocolCommImp::OnRecvPacket).  -1 when unbound.
#pragma once

#include "CAppProcess.h"

class CAppProcessClient : public CAppProcess {
public:
    virtual int OnRecvPacket(CPacket& packet);
};
