// CProtocolCommImp: a long connection object with its process.
//
// Bind(point) names the connection point that receives the packets passed up
// by the process (OnRecvPacket -> point->OnRecvPacket; -1 when unbound).
// RegisterAio(process) makes the process the current one and has the selector
// deliver its socket's input to it (0, or -1 for a process without a socket).
// SendData sends raw bytes through the current process (-1 without one).
//
// Close path (selector thread; also run by Stop): when the current process's
// stream ends, the selector stops watching its socket, the state becomes "not
// connected", OnProcessClose(process) runs -- the default calls the process's
// OnClose; a client connection object then asks for a reconnection while it
// runs -- and finally the socket is closed (SocketID becomes -1; never close
// it yourself).  The process object stays owned by whoever made it and may be
// registered again for the next connection.
//
// OnNmQuery lets the network manager refresh this connection's items (the
// default does nothing, -1).  GetSelector gives the selector used.
#pragma once

#include "CProtocolComm.h"

#include <cstddef>
#include <mutex>
#include <vector>

class CConnectPointAsyn;
class CNMO;
class CPacket;
class CProtocolProcess;
class CSelectorIo;

class CProtocolCommImp : public CProtocolComm {
public:
    void Bind(CConnectPointAsyn* point) { m_point = point; }
    CConnectPointAsyn* GetPoint() const { return m_point; }

    int RegisterAio(CProtocolProcess* process);
    int SendData(const char* data, std::size_t len);
    virtual int OnRecvPacket(CPacket& packet);
    virtual void OnProcessClose(CProtocolProcess* process);
    virtual int OnNmQuery(std::vector<CNMO>& items);
    virtual CSelectorIo* GetSelector();

    CProtocolProcess* CurrentProcess();
    // The close path for `process` (see above); nothing when it is not current.
    void ProcessClosed(CProtocolProcess* process);

protected:
    // The state change at the start of the close path.
    virtual void OnLinkDown() {}
    // Forgets the current process without calling it (teardown).
    void DropProcess();

    std::recursive_mutex m_procLock;
    CProtocolProcess* m_process = nullptr;

private:
    CConnectPointAsyn* m_point = nullptr;
};
