// CProtocolProcess: the protocol side of one long connection: it is bound to
// its connection object (Bind), receives whole frames (OnPacket, on the
// selector thread), and is told of connect and close (OnConnect and OnClose,
// called by the connection object's code, see CProtocolCommImp).  A process
// may be reused for later connections of the same connection object.
#pragma once

#include <string>

class CIoHandler;
class CProtocolCommImp;

class CProtocolProcess {
public:
    CProtocolProcess() = default;
    CProtocolProcess(const CProtocolProcess&) = delete;
    CProtocolProcess& operator=(const CProtocolProcess&) = delete;
    virtual ~CProtocolProcess() = default;

    void Bind(CProtocolCommImp* comm) { m_comm = comm; }
    CProtocolCommImp* GetComm() const { return m_comm; }

    virtual int OnPacket(const char* data, std::size_t len) = 0;
    virtual int OnConnect() { return 0; }
    virtual void OnClose() {}
    virtual std::string GetProcessName() const { return std::string(); }

    virtual int SocketID() const = 0;
    // The handler the selector calls with this process's socket events.
    virtual CIoHandler* IoHandler() = 0;
    // Closes the socket; SocketID becomes -1 whatever the outcome.  0 when it
    // closed or there was none, -1 when the system refused the close.
    virtual int CloseSocket() = 0;
    // Resets per-connection state for a new socket.
    virtual void SetSocketID(int fd) = 0;

private:
    CProtocolCommImp* m_comm = nullptr;
};
