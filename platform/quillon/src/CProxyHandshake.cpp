/*
 * Opens a tunnel through a proxy over a socket already connected to it. Run checks the type and
 * port, then picks the HTTP CONNECT, SOCKS4 or SOCKS5 exchange. Every send gets its own deadline
 * of one step time-out. Every reply is read against a deadline set when reading it starts, so a
 * whole handshake may take several steps' time. Results are EError values, with None meaning the
 * tunnel is open.
 */
#include "CProxyHandshake.h"

#include "CSocketIo.h"
#include "strutils.h"

#include <netinet/in.h>

#include <cstdlib>
#include <cstring>

using quillon::EError;

namespace {

using Clock = CSocketIo::Clock;

EError Send(int fd, const std::string& bytes, std::chrono::milliseconds t)
{
    return CSocketIo::SendAll(fd, bytes.data(), bytes.size(), Clock::now() + t);
}

EError Recv(int fd, unsigned char* buf, std::size_t n, Clock::time_point deadline)
{
    return CSocketIo::RecvExact(fd, reinterpret_cast<char*>(buf), n, deadline);
}

void AppendPort(std::string& out, int port)
{
    // Two bytes, high byte first: port 8080 gives 0x1F, then 0x90.
    out.push_back(static_cast<char>((port >> 8) & 0xFF));
    out.push_back(static_cast<char>(port & 0xFF));
}

void AppendAddress(std::string& out, const in_addr& addr)
{
    out.append(reinterpret_cast<const char*>(&addr.s_addr), 4);   // already network order
}

EError Http(int fd, const tagProxyInfo& proxy, const std::string& host, int port, std::chrono::milliseconds t)
{
    EError e = Send(fd, CProxyHandshake::HttpRequest(proxy, host, port), t);
    if (e != EError::None)
        return e;
    std::string reply;
    const Clock::time_point deadline = Clock::now() + t;
    // Reads one byte at a time up to the blank line that ends the headers, so no byte after the
    // proxy's answer is consumed. At most 8192 bytes are read.
    while (reply.size() < 8192) {
        unsigned char c = 0;
        e = Recv(fd, &c, 1, deadline);
        if (e != EError::None)
            return e;
        reply.push_back(static_cast<char>(c));
        if (reply.size() >= 4 && reply.compare(reply.size() - 4, 4, "\r\n\r\n") == 0)
            break;
    }
    // A reply cut off at 8192 bytes without the blank line is refused.
    if (reply.size() < 4 || reply.compare(reply.size() - 4, 4, "\r\n\r\n") != 0)
        return EError::ProxyRefused;
    // Status line: HTTP/1.x SP 200 ...
    if (reply.compare(0, 7, "HTTP/1.") != 0 || reply.size() < 12 || reply[8] != ' ')
        return EError::ProxyRefused;
    // Only status 200 counts, and it must be followed by a space or the end of the line.
    if (reply.compare(9, 3, "200") != 0 || (reply[12] != ' ' && reply[12] != '\r'))
        return EError::ProxyRefused;
    return EError::None;
}

EError Socks4(int fd, const tagProxyInfo& proxy, const std::string& host, int port, std::chrono::milliseconds t)
{
    in_addr addr{};
    // The target is resolved here, so the proxy receives an IPv4 address, not a name.
    if (!CSocketIo::ResolveIPv4(host, addr))
        return EError::Resolve;
    // The user name is sent NUL-terminated, so a name holding a NUL, or longer than 255 bytes, is
    // refused.
    if (proxy.user.size() > 255 || proxy.user.find('\0') != std::string::npos)
        return EError::ProxyRefused;
    std::string req;
    req.push_back(4);
    req.push_back(1);
    AppendPort(req, port);
    AppendAddress(req, addr);
    req += proxy.user;
    req.push_back('\0');
    EError e = Send(fd, req, t);
    if (e != EError::None)
        return e;
    unsigned char reply[8];
    e = Recv(fd, reply, sizeof reply, Clock::now() + t);
    if (e != EError::None)
        return e;
    // The 8-byte answer is accepted only when its first byte is 0 and its second is the grant
    // value.
    return reply[0] == 0 && reply[1] == 0x5A ? EError::None : EError::ProxyRefused;
}

EError Socks5(int fd, const tagProxyInfo& proxy, const std::string& host, int port, std::chrono::milliseconds t)
{
    const bool auth = !proxy.user.empty();
    // User name and password lengths are each sent as a single byte, hence the 255 limit.
    if (proxy.user.size() > 255 || proxy.password.size() > 255)
        return EError::ProxyRefused;
    in_addr addr{};
    if (!CSocketIo::ResolveIPv4(host, addr))
        return EError::Resolve;

    std::string greeting = auth ? std::string("\x05\x02\x02\x00", 4) : std::string("\x05\x01\x00", 3);
    EError e = Send(fd, greeting, t);
    if (e != EError::None)
        return e;
    unsigned char method[2];
    if ((e = Recv(fd, method, 2, Clock::now() + t)) != EError::None)
        return e;
    // The proxy must pick no authentication, or method 2 when a user is set; method 2 leads to the
    // user and password exchange below.
    if (method[0] != 5 || !(method[1] == 0 || (auth && method[1] == 2)))
        return EError::ProxyRefused;

    if (method[1] == 2) {
        std::string sub;
        sub.push_back(1);
        sub.push_back(static_cast<char>(proxy.user.size()));
        sub += proxy.user;
        sub.push_back(static_cast<char>(proxy.password.size()));
        sub += proxy.password;
        if ((e = Send(fd, sub, t)) != EError::None)
            return e;
        unsigned char status[2];
        if ((e = Recv(fd, status, 2, Clock::now() + t)) != EError::None)
            return e;
        if (status[0] != 1 || status[1] != 0)
            return EError::ProxyRefused;
    }

    std::string req("\x05\x01\x00\x01", 4);
    AppendAddress(req, addr);
    AppendPort(req, port);
    if ((e = Send(fd, req, t)) != EError::None)
        return e;
    const Clock::time_point deadline = Clock::now() + t;
    unsigned char head[4];
    if ((e = Recv(fd, head, 4, deadline)) != EError::None)
        return e;
    if (head[0] != 5)
        return EError::ProxyRefused;
    std::size_t rest = 0;
    // The fourth reply byte says how the bound address is written: 4 bytes, 16 bytes, or a length
    // byte followed by that many bytes, each then followed by 2 port bytes. The tail buffer holds
    // the largest case, 255 + 2.
    switch (head[3]) {
    case 1: rest = 4 + 2; break;
    case 4: rest = 16 + 2; break;
    case 3: {
        unsigned char len = 0;
        if ((e = Recv(fd, &len, 1, deadline)) != EError::None)
            return e;
        rest = len + 2u;
        break;
    }
    default:
        return EError::ProxyRefused;
    }
    unsigned char tail[258];
    if ((e = Recv(fd, tail, rest, deadline)) != EError::None)
        return e;
    // The whole reply is read before its status is checked, so the stream is left at the start of
    // tunnelled data.
    return head[1] == 0 ? EError::None : EError::ProxyRefused;
}

} // namespace

std::string CProxyHandshake::HttpRequest(const tagProxyInfo& proxy, const std::string& host, int port)
{
    const std::string target = host + ":" + std::to_string(port);
    std::string req = "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n";
    // With a user set, the credentials go as base64 of "user:password". Host "gw" and port 443
    // give the line "CONNECT gw:443 HTTP/1.1".
    if (!proxy.user.empty()) {
        const std::string b = strutils::base64Encode(proxy.user + ":" + proxy.password);
        req += "Authorization: Basic " + b + "\r\n";
        req += "Proxy-Authorization: Basic " + b + "\r\n";
    }
    req += "\r\n";
    return req;
}

EError CProxyHandshake::Run(int fd, const tagProxyInfo& proxy, const std::string& host, int port,
                            std::chrono::milliseconds stepTimeout)
{
    // Types outside 1 to 3 need no handshake and succeed at once.
    if (proxy.type < 1 || proxy.type > 3)
        return EError::None;   // no proxy, or a kind we do not speak: no handshake
    if (port <= 0 || port > 65535)
        return EError::NotConfigured;
    switch (proxy.type) {
    case 1: return Http(fd, proxy, host, port, stepTimeout);
    case 2: return Socks4(fd, proxy, host, port, stepTimeout);
    default: return Socks5(fd, proxy, host, port, stepTimeout);
    }
}
