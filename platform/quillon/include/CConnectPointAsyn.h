// CConnectPointAsyn: base of the asynchronous (long) connection points.  A
// point makes and owns its connection object (CProtocolCommImp), binds it to
// itself, and receives its packets in OnRecvPacket on the selector thread;
// SendPacket goes out through the connection.  Bind keeps the manager and the
// point's key.  The base implements nothing: operations fail (-1) or do
// nothing.
#pragma once

class CConfig;
class CConnectPointManager;
class CPacket;

class CConnectPointAsyn {
public:
    CConnectPointAsyn() = default;
    CConnectPointAsyn(const CConnectPointAsyn&) = delete;
    CConnectPointAsyn& operator=(const CConnectPointAsyn&) = delete;
    virtual ~CConnectPointAsyn() = default;

    virtual int Init(CConfig*) { return -1; }
    virtual int Start() { return -1; }
    virtual void Stop() {}
    virtual void Finish() {}
    virtual int OnRecvPacket(CPacket&) { return -1; }
    virtual int SendPacket(CPacket&) { return -1; }
    virtual void Bind(CConnectPointManager*, const unsigned&) {}
};
