// Feeds arbitrary proxy replies to the tunnel handshake (HTTP CONNECT, SOCKS4,
// SOCKS5, with and without a user) over a socket pair whose far end has sent
// the reply and closed.  The handshake never reads past the reply it expects,
// and it succeeds only on a reply that grants the tunnel.
#include "FuzzCheck.h"
#include "CProxyHandshake.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

using quorin_fuzz::Check;

namespace {

// What is left unread in the socket.
std::size_t Remaining(int fd)
{
    std::size_t n = 0;
    char buf[4096];
    ssize_t got;
    while ((got = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT)) > 0)
        n += static_cast<std::size_t>(got);
    return n;
}

// The bytes of a complete SOCKS5 reply sequence, or 0 when `r` is too short
// or carries an unknown address form.
std::size_t Socks5Length(const std::string& r, bool subNegotiation)
{
    std::size_t at = 2 + (subNegotiation ? 2 : 0);
    if (r.size() < at + 4)
        return 0;
    switch (static_cast<unsigned char>(r[at + 3])) {
    case 1: return at + 4 + 6;
    case 4: return at + 4 + 18;
    case 3: return r.size() > at + 4 ? at + 5 + static_cast<unsigned char>(r[at + 4]) + 2 : 0;
    default: return 0;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // First byte: the proxy type (1-3) and whether a user is set; the rest:
    // everything the proxy answers.
    if (size == 0 || size > 16384)
        return 0;
    tagProxyInfo proxy;
    proxy.type = 1 + (data[0] & 0x03) % 3;
    if (data[0] & 0x04) {
        proxy.user = "user";
        proxy.password = "secret";
    }
    const std::string reply(reinterpret_cast<const char*>(data) + 1, size - 1);

    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        return 0;
    const ssize_t put = ::send(fds[1], reply.data(), reply.size(), MSG_NOSIGNAL);
    ::shutdown(fds[1], SHUT_WR);
    if (put == static_cast<ssize_t>(reply.size())) {
        const quillon::EError e =
            CProxyHandshake::Run(fds[0], proxy, "127.0.0.1", 443, std::chrono::milliseconds(2000));
        const std::size_t consumed = reply.size() - Remaining(fds[0]);
        const bool ok = e == quillon::EError::None;
        Check(ok || e == quillon::EError::ProxyRefused || e == quillon::EError::Closed);
        switch (proxy.type) {
        case 1: {
            const std::size_t end = reply.find("\r\n\r\n");
            Check(consumed <= 8192);
            if (end != std::string::npos && end + 4 <= 8192)
                Check(consumed <= end + 4);
            if (ok)
                Check(consumed == end + 4 && reply.compare(0, 7, "HTTP/1.") == 0 && reply.compare(8, 4, " 200") == 0);
            break;
        }
        case 2:
            Check(consumed <= 8);
            if (ok)
                Check(consumed == 8 && reply[0] == 0 && static_cast<unsigned char>(reply[1]) == 0x5A);
            break;
        default: {
            const bool sub = reply.size() >= 2 && reply[1] == 2;
            const std::size_t whole = Socks5Length(reply, sub);
            if (whole != 0)
                Check(consumed <= whole);
            if (ok)
                Check(consumed == whole && reply[0] == 5 && reply[whole == 0 ? 0 : 2 + (sub ? 2 : 0) + 1] == 0);
            break;
        }
        }
    }
    ::close(fds[0]);
    ::close(fds[1]);
    return 0;
}
