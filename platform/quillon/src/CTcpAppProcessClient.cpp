/*
 * Client-side process of a long connection. It keeps the local and peer endpoints under a mutex
 * for readers on other threads. When the stream ends it hands itself to its protocol object, or
 * closes its own socket when it is not bound to one.
 */
#include "CTcpAppProcessClient.h"

#include "CProtocolCommImp.h"

#include <sys/socket.h>

int CTcpAppProcessClient::Init(CConfig*)
{
    return 0;
}

void CTcpAppProcessClient::Disconnect()
{
    int fd = TcpSocket();
    if (fd >= 0)
        ::shutdown(fd, SHUT_RDWR);
}

void CTcpAppProcessClient::SetPeerInfo(const std::string& localAddr, int localPort, const std::string& peerAddr,
                                       int peerPort)
{
    std::lock_guard<std::mutex> g(m_peerLock);
    m_localAddr = localAddr;
    m_localPort = localPort;
    m_peerAddr = peerAddr;
    m_peerPort = peerPort;
}

void CTcpAppProcessClient::GetPeerInfo(std::string& localAddr, int& localPort, std::string& peerAddr,
                                       int& peerPort) const
{
    std::lock_guard<std::mutex> g(m_peerLock);
    localAddr = m_localAddr;
    localPort = m_localPort;
    peerAddr = m_peerAddr;
    peerPort = m_peerPort;
}

void CTcpAppProcessClient::OnStreamClosed()
{
    CProtocolCommImp* comm = GetComm();
    if (comm)
        comm->ProcessClosed(this);
    else
        CloseSocket();
}
