// CProtocolComm: the interface of a long connection object: Init from a
// configuration node, Start, Stop, Finish, and SendPacket of one packet
// (0 on success, -1 on failure).
#pragma once

#include "CAction.h"

class CConfig;
class CPacket;

class CProtocolComm : public CAction {
public:
    virtual int Init(CConfig* node) = 0;
    virtual int Start() = 0;
    virtual void Stop() = 0;
    virtual void Finish() = 0;
    virtual int SendPacket(CPacket& packet) = 0;
};
