/*
 * Blocking TCP helpers. ConnectTcp opens an IPv4 connection within a time limit. RawExchange uses
 * it to send one request to a local port and read one answer framed by an 8-digit decimal length.
 * Reads are bounded with poll against a deadline rather than with socket timeouts.
 */
#include "frontsim/Net.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <cstring>

namespace frontsim {

namespace {

using Clock = std::chrono::steady_clock;

// Clamped at zero so that a passed deadline makes poll return at once rather than wait forever on
// a negative timeout.
int MsLeft(Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Reads exactly n bytes before the deadline. EINTR is retried; timeout, error or end of stream
// return false and may leave buf partly filled.
bool ReadExact(int fd, char* buf, std::size_t n, Clock::time_point deadline)
{
    std::size_t got = 0;
    while (got < n) {
        pollfd p{fd, POLLIN, 0};
        int r = ::poll(&p, 1, MsLeft(deadline));
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        ssize_t k = ::recv(fd, buf + got, n - got, 0);
        if (k < 0 && errno == EINTR)
            continue;
        if (k <= 0)
            return false;
        got += static_cast<std::size_t>(k);
    }
    return true;
}

} // namespace

int ConnectTcp(const std::string& host, int port, std::chrono::milliseconds within)
{
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    // Numeric addresses skip name lookup; otherwise the first IPv4 result from getaddrinfo is
    // used.
    if (::inet_pton(AF_INET, host.c_str(), &sa.sin_addr) != 1) {
        addrinfo hints{};
        hints.ai_family = AF_INET;
        hints.ai_socktype = SOCK_STREAM;
        addrinfo* res = nullptr;
        if (::getaddrinfo(host.c_str(), nullptr, &hints, &res) != 0 || res == nullptr)
            return -1;
        sa.sin_addr = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
        ::freeaddrinfo(res);
    }
    // The socket is non-blocking so that poll can bound connect by within. A connect that succeeds
    // at once skips the wait.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    int r = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (r != 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        int err = 0;
        socklen_t len = sizeof err;
        // Writability alone does not mean the connect succeeded; SO_ERROR tells a refused connect
        // from a completed one.
        if (::poll(&p, 1, static_cast<int>(within.count())) == 1 &&
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
            r = 0;
    }
    if (r != 0) {
        ::close(fd);
        return -1;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    // Back to blocking: callers bound their waits with poll.
    int fl = 0;
    if ((fl = ::fcntl(fd, F_GETFL)) >= 0)
        ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    return fd;
}

int RawExchange(int port, const std::string& request, std::string& answer, std::chrono::milliseconds within)
{
    const Clock::time_point deadline = Clock::now() + within;
    int fd = ConnectTcp("127.0.0.1", port, within);
    if (fd < 0)
        return -1;
    bool ok = ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size());
    char head[8];
    // The answer must start with eight ASCII digits giving the body length. For example,
    // "00000012" means 12 more bytes, which leaves answer 20 bytes long.
    ok = ok && ReadExact(fd, head, 8, deadline) && std::all_of(head, head + 8, [](char c) { return c >= '0' && c <= '9'; });
    if (ok) {
        const std::size_t len = std::stoul(std::string(head, 8));
        // Lengths over 16 MiB are rejected before the resize. Both reads share the deadline that
        // was fixed before connecting.
        ok = len <= 16u * 1024u * 1024u;
        if (ok) {
            answer.assign(head, 8);
            answer.resize(8 + len);
            ok = ReadExact(fd, answer.data() + 8, len, deadline);
        }
    }
    ::close(fd);
    return ok ? 0 : -1;
}

} // namespace frontsim
