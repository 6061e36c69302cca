// CProtocolConnectPoint: the long connection's point.  It makes its
// connection object (CreateComm, by the derived class), binds it to itself,
// and passes every packet the connection delivers to its manager
// (Forward(packet, key)); packets it is given go out through the connection.
//
// Init(node): -1 for a null node or when no connection object can be made or
// it refuses the node; 0.  Start/Stop: forwarded (-1 / nothing without a
// connection).  Finish: finishes and destroys the connection object.
// OnRecvPacket: -1 without a manager, else the manager's Forward result.
// SendPacket: -1 without a connection.  Bind(manager, key): keeps the
// manager as a CProtocolCpMgr (logs "cast null" when it is not one).
// Counters of packets received and sent may be read from any thread.
// Threading: Init, Start, Stop and Finish on the owner's thread; OnRecvPacket
// on the connection's selector thread.
#pragma once

#include "CConnectPointAsyn.h"

#include <atomic>

class CConfig;
class CProtocolCommImp;
class CProtocolCpMgr;

class CProtocolConnectPoint : public CConnectPointAsyn {
public:
    CProtocolConnectPoint() = default;
    ~CProtocolConnectPoint() override;

    int Init(CConfig* node) override;
    int Start() override;
    void Stop() override;
    void Finish() override;
    int OnRecvPacket(CPacket& packet) override;
    int SendPacket(CPacket& packet) override;
    void Bind(CConnectPointManager* manager, const unsigned& key) override;

    virtual CProtocolCommImp* CreateComm() = 0;
    virtual void DestroyComm(CProtocolCommImp* comm) = 0;

    CProtocolCommImp* GetComm() const { return m_comm; }
    unsigned long Received() const { return m_received.load(); }
    unsigned long Sent() const { return m_sent.load(); }

private:
    CProtocolCpMgr* m_manager = nullptr;
    unsigned m_key = 0;
    CConfig* m_node = nullptr;
    CProtocolCommImp* m_comm = nullptr;
    std::atomic<unsigned long> m_received{0};
    std::atomic<unsigned long> m_sent{0};
};
