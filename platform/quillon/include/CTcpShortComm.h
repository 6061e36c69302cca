// CTcpShortComm: one short TCP connection (connect, one exchange, close).
//
// Init reads from its configuration node: "ip" (an IPv4 address or a host
// name that resolves, looked up on the caller's thread within 5 s) and "port"
// (decimal digits, 1-65535) -- both required, -1 otherwise -- and optionally
// "connect_timeout" and "proxy_timeout" (seconds; defaults 10 and 5).  A
// refused node leaves the connection unconfigured (Connect fails with
// NotConfigured); it never keeps the server of an earlier Init.  Connect goes
// to the address Init found (a proxy's address is looked up by Connect).
// SetProxy (type 0 none, 1 HTTP CONNECT, 2 SOCKS4, 3 SOCKS5; address, port,
// user, password) makes Connect go to the proxy and open a tunnel to
// ip:port (CProxyHandshake).  Connect returns 0, or -1 with GetLastError
// telling why; a connection already open is closed first.  The socket is
// non-blocking; the process object (CTcpShortProcess) sends and reads on it
// with deadlines.  Not thread-safe: one connection belongs to one thread (the
// caller of the exchange).  The destructor closes the socket.
#pragma once

#include "QuillonDefs.h"

#include <chrono>
#include <cstdint>
#include <string>

class CConfig;

class CTcpShortComm {
public:
    CTcpShortComm() = default;
    CTcpShortComm(const CTcpShortComm&) = delete;
    CTcpShortComm& operator=(const CTcpShortComm&) = delete;
    virtual ~CTcpShortComm();

    virtual int Init(CConfig* node);
    virtual int SetProxy(int type, const std::string& address, int port, const std::string& user,
                         const std::string& password);
    virtual int Connect();
    virtual void DisConnect();

    int SocketID() const { return m_fd; }
    bool IsConnected() const { return m_fd >= 0; }
    quillon::EError GetLastError() const { return m_lastError; }
    const std::string& Host() const { return m_host; }
    int Port() const { return m_port; }
    const tagProxyInfo& Proxy() const { return m_proxy; }
    void SetTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds proxyStep);

private:
    std::string m_host;
    int m_port = 0;
    std::uint32_t m_addr = 0;   // m_host as Init resolved it, network order
    tagProxyInfo m_proxy;
    std::chrono::milliseconds m_connectTimeout{10000};
    std::chrono::milliseconds m_proxyTimeout{5000};
    int m_fd = -1;
    quillon::EError m_lastError = quillon::EError::None;
};
