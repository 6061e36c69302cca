// CProtocolCommClient: the client side of a long connection, with
// reconnection.
//
// Init(node) reads "ip" and "port" (required, -1 otherwise), and optionally
// "connect_timeout" (seconds, default 10) and "reconnect_interval"
// (milliseconds, default 3000).  "port" must be 1-65535 in decimal digits and
// "ip" an IPv4 address or a name that resolves (CResolver, on the caller's
// thread, bounded); the address found then serves every (re)connection.  A
// refused node leaves the object unconfigured (Start fails), never pointing
// at the server of an earlier Init.  Start joins the selector (CSelectorIo) and
// connects on its thread; on success the selector thread calls
// OnConnect(socket, local address, local port, peer address, peer port, flag
// 0).  OnConnect owns the socket: an override makes or reuses its process,
// gives it the socket (SetSocketID) and addresses, binds it, calls
// RegisterAio (on failure it closes the socket) and the process's OnConnect,
// and ends by calling CProtocolCommClient::OnConnect, which marks the
// connection connected when a process now holds the socket and otherwise asks
// for a reconnection.  A failed connect, or the close path while running
// (see CProtocolCommImp), tries again after the reconnect interval
// (NotifyConnect).  GetConnState: 1 connected, 2 not connected.
//
// Threading: Init, Start, Stop and Finish are called by one owning thread
// (not concurrently); SendPacket and NotifyConnect from any thread.  Stop
// stops connecting, runs the close path of the current process on the
// selector thread (no reconnection: the stage is 3) and waits for it, then
// leaves the selector, joining its thread when this was its last user; so the
// caller must not hold anything a selector callback waits for.  When the
// selector does not take that work within the stop ceiling (30 s; a selector
// callback is stuck), Stop logs at E_CRITICAL and gives up instead of hanging:
// the connection is then abandoned (IsAbandoned) -- it stays registered with
// the selector, and whoever owns its process must leave that process alive.
// Finish stops and marks the object finished; a process must not be deleted
// while it is registered (Stop first).  The destructor tears down what still
// runs without calling any process.
// SendPacket hands a packet to the current process (CAppProcess::SendPacket);
// -1 when not connected.
#pragma once

#include "CProtocolCommImp.h"
#include "CSelectorIo.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>

class CProtocolCommClient : public CProtocolCommImp {
public:
    CProtocolCommClient();
    ~CProtocolCommClient() override;

    int Init(CConfig* node) override;
    int Start() override;
    void Stop() override;
    void Finish() override;
    int SendPacket(CPacket& packet) override;

    virtual int OnConnect(int sock, const std::string& localAddr, int localPort, const std::string& peerAddr,
                          int peerPort, int flag);
    int NotifyConnect();
    int GetConnState() const { return m_connState.load(); }

    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds reconnect);
    void SetStopCeiling(std::chrono::milliseconds ceiling) { m_stopCeiling = ceiling; }
    bool IsAbandoned() const { return m_abandoned; }
    const std::string& Host() const { return m_host; }
    int Port() const { return m_port; }

protected:
    void OnLinkDown() override { m_connState = 2; }
    void OnProcessClose(CProtocolProcess* process) override;

private:
    class CConnector;
    void TryConnect();
    void OnConnectReady(int fd);
    void ScheduleRetry();
    void StopIo(bool runClosePath);

    std::string m_host;
    int m_port = 0;
    std::uint32_t m_addr = 0;   // m_host's IPv4 address, network order
    std::chrono::milliseconds m_connectTimeout{10000};
    std::chrono::milliseconds m_reconnect{3000};

    CConnector* m_connector;   // owned; a CIoHandler for the connecting socket
    int m_connectingFd = -1;   // selector thread only
    CSelectorIo::TimerId m_retryTimer = 0;
    CSelectorIo::TimerId m_connectTimer = 0;
    std::mutex m_timerLock;    // m_retryTimer, m_connectTimer
    std::atomic<int> m_connState{2};
    bool m_selectorHeld = false;
    bool m_abandoned = false;
    std::chrono::milliseconds m_stopCeiling{CSelectorIo::kRunSyncCeiling};
};
