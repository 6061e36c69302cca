/*
 * Short-connection endpoint. Init reads "ip", "port" and optional time-outs from configuration and
 * resolves the host once. Connect opens a fresh socket on every call, either straight to the
 * stored address or to a proxy followed by a handshake for the target host and port. DisConnect
 * closes the socket, and m_lastError records why the last Connect failed.
 */
#include "CTcpShortComm.h"

#include "ConfigNumber.h"
#include "CProxyHandshake.h"
#include "CSocketIo.h"
#include "Config.h"
#include "QuillonLog.h"

#include <netinet/in.h>

#include <cstdlib>

using quillon::EError;

CTcpShortComm::~CTcpShortComm()
{
    DisConnect();
}

int CTcpShortComm::Init(CConfig* node)
{
    // A refused configuration leaves no old server behind to talk to.
    DisConnect();
    m_host.clear();
    m_port = 0;
    if (!node)
        return -1;
    std::string host;
    long port = 0;
    node->GetProperty("ip", host);
    // ReadPositive accepts only decimal digits, with the port in 1..65535.
    if (host.empty() || !quillon::ReadPositive(node, "port", 65535, port))
        return -1;
    in_addr addr{};
    if (!CSocketIo::ResolveIPv4(host, addr)) {
        QUILLON_LOG("CTcpShortComm::Init", E_ERROR, "%s does not resolve", host.c_str());
        return -1;
    }
    m_host = host;
    m_port = static_cast<int>(port);
    // The address is resolved only here, so later Connect calls see a changed name only after
    // another Init.
    m_addr = addr.s_addr;
    long secs = 0;
    // Time-outs that are absent or invalid keep their previous values.
    if (quillon::ReadPositive(node, "connect_timeout", 3600, secs))
        m_connectTimeout = std::chrono::seconds(secs);
    if (quillon::ReadPositive(node, "proxy_timeout", 3600, secs))
        m_proxyTimeout = std::chrono::seconds(secs);
    return 0;
}

int CTcpShortComm::SetProxy(int type, const std::string& address, int port, const std::string& user,
                            const std::string& password)
{
    // Stored without checks; Connect acts only on types 1 to 3 and connects directly for any other
    // value.
    m_proxy.type = type;
    m_proxy.address = address;
    m_proxy.port = port;
    m_proxy.user = user;
    m_proxy.password = password;
    return 0;
}

void CTcpShortComm::SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds proxyStep)
{
    m_connectTimeout = connect;
    m_proxyTimeout = proxyStep;
}

int CTcpShortComm::Connect()
{
    // Any socket still open is closed first, so each Connect starts clean.
    DisConnect();
    if (m_host.empty() || m_port <= 0) {
        m_lastError = EError::NotConfigured;
        return -1;
    }
    const bool viaProxy = m_proxy.type >= 1 && m_proxy.type <= 3;
    int fd = -1;
    in_addr target{};
    target.s_addr = m_addr;
    // Through a proxy, the proxy address is resolved on every Connect and the handshake gets
    // m_host as configured, not the address stored by Init.
    EError e = viaProxy ? CSocketIo::Connect(m_proxy.address, m_proxy.port, m_connectTimeout, fd)
                        : CSocketIo::ConnectTo(target, m_port, m_connectTimeout, fd);
    if (e == EError::None && viaProxy) {
        e = CProxyHandshake::Run(fd, m_proxy, m_host, m_port, m_proxyTimeout);
        if (e != EError::None)
            CSocketIo::Close(fd);
    }
    m_lastError = e;
    if (e != EError::None) {
        QUILLON_LOG("CTcpShortComm::Connect", E_WARNING, "connect %s:%d%s failed: %s", m_host.c_str(), m_port,
                    viaProxy ? " through proxy" : "", quillon::ErrorText(e));
        return -1;
    }
    m_fd = fd;
    return 0;
}

void CTcpShortComm::DisConnect()
{
    CSocketIo::Close(m_fd);
}
