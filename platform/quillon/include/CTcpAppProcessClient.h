// CTcpAppProcessClient: the client process of a long TCP connection, the
// base of a program's own long-connection process.  It joins the
// application side (CAppProcessClient: packets, timer) and the TCP side
// (CTcpHandlerLong: frames by the length layout, sends, flow counters).
//
// Each whole frame goes to OnPacket (selector thread).  The end of the stream
// goes to the bound connection object, which runs its close path
// (CProtocolCommImp).  Disconnect (any thread) shuts the socket down so that
// the close path runs on the selector thread and, while the connection
// object runs, a reconnection follows.  GetFlowStatics gives, in order, the
// frames received, bytes received, packets sent and bytes sent on the current
// socket.  SetPeerInfo/GetPeerInfo keep the local and peer address and port
// of the current connection.  Init reads nothing and returns 0.
#pragma once

#include "CAppProcessClient.h"
#include "CTcpHandlerLong.h"

#include <mutex>
#include <string>

class CConfig;

class CTcpAppProcessClient : public CAppProcessClient, public CTcpHandlerLong {
public:
    virtual int Init(CConfig* node);

    int SocketID() const override { return TcpSocket(); }
    void SetSocketID(int fd) override { SetTcpSocket(fd); }
    CIoHandler* IoHandler() override { return this; }
    int CloseSocket() override { return CloseTcpSocket(); }
    int SendData(const char* data, std::size_t len) override { return SendBytes(data, len); }
    void Disconnect();

    void GetFlowStatics(unsigned long& framesIn, unsigned long& bytesIn, unsigned long& packetsOut,
                        unsigned long& bytesOut) const
    {
        GetFlow(framesIn, bytesIn, packetsOut, bytesOut);
    }
    void SetPeerInfo(const std::string& localAddr, int localPort, const std::string& peerAddr, int peerPort);
    void GetPeerInfo(std::string& localAddr, int& localPort, std::string& peerAddr, int& peerPort) const;

protected:
    void OnFrame(const char* data, std::size_t len) override { OnPacket(data, len); }
    void OnStreamClosed() override;

private:
    mutable std::mutex m_peerLock;
    std::string m_localAddr, m_peerAddr;
    int m_localPort = 0, m_peerPort = 0;
};
