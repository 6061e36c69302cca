/*
 * Blocking-style IPv4 TCP helpers built on non-blocking sockets. Each operation loops on its
 * system call, and when the call would block it polls that one descriptor until an absolute
 * deadline. Connect resolves through CResolver, then ConnectTo starts a non-blocking connect,
 * waits for writability and reads SO_ERROR for the result. SendAll and RecvExact move exactly n
 * bytes or report Timeout, Closed or Send. A caller can pass one deadline for a whole exchange, so
 * each wait gets only the time left.
 */
#include "CSocketIo.h"

#include "CResolver.h"

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

using quillon::EError;

namespace {

// Clamps to 0..1000000 ms so the int timeout of poll cannot overflow; a past deadline gives 0,
// which makes poll a check that does not wait.
int MsLeft(CSocketIo::Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - CSocketIo::Clock::now()).count();
    if (left <= 0)
        return 0;
    return left > 1000000 ? 1000000 : static_cast<int>(left);
}

// Waits for `events`; true when ready, false on time-out (err Timeout) or a poll failure.
bool WaitFor(int fd, short events, CSocketIo::Clock::time_point deadline, EError& err)
{
    for (;;) {
        pollfd p{fd, events, 0};
        int ms = MsLeft(deadline);
        // Each pass recomputes the time left, so EINTR retries never extend the deadline.
        int r = ::poll(&p, 1, ms);
        if (r > 0)
            return true;
        if (r == 0) {
            err = EError::Timeout;
            return false;
        }
        if (errno != EINTR) {
            err = EError::Closed;
            return false;
        }
    }
}

} // namespace

// Dotted addresses return at once; names go through the helper-thread lookup of CResolver and its
// time limit.
bool CSocketIo::ResolveIPv4(const std::string& host, in_addr& out, std::chrono::milliseconds ceiling)
{
    return CResolver::Resolve(host, out, ceiling);
}

bool CSocketIo::SetNonBlocking(int fd)
{
    int flags = ::fcntl(fd, F_GETFL, 0);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

int CSocketIo::StartConnect(const in_addr& addr, int port, bool& inProgress)
{
    inProgress = false;
    // Ports outside 1..65535 are refused before a socket exists, so nothing needs closing.
    if (port <= 0 || port > 65535)
        return -1;
    // Non-blocking from the start: two fewer system calls a connection.
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(static_cast<uint16_t>(port));
    sa.sin_addr = addr;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0)
        return fd;
    // After EINTR the connect keeps going in the background, so it is treated like EINPROGRESS and
    // finished through poll and SO_ERROR.
    if (errno == EINPROGRESS || errno == EINTR) {
        inProgress = true;
        return fd;
    }
    ::close(fd);
    return -1;
}

int CSocketIo::ConnectResult(int fd)
{
    int err = 0;
    socklen_t len = sizeof err;
    // When getsockopt itself fails its errno is returned, so any non-zero value means the connect
    // failed.
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        return errno;
    return err;
}

EError CSocketIo::Connect(const std::string& host, int port, std::chrono::milliseconds timeout, int& fd)
{
    fd = -1;
    in_addr addr{};
    if (!ResolveIPv4(host, addr))
        return EError::Resolve;
    return ConnectTo(addr, port, timeout, fd);
}

EError CSocketIo::ConnectTo(const in_addr& addr, int port, std::chrono::milliseconds timeout, int& fd)
{
    fd = -1;
    bool inProgress = false;
    int s = StartConnect(addr, port, inProgress);
    if (s < 0)
        return EError::Connect;
    if (inProgress) {
        EError err = EError::None;
        if (!WaitFor(s, POLLOUT, Clock::now() + timeout, err)) {
            ::close(s);
            // Only an expired wait becomes Timeout; a poll failure is reported as Connect.
            return err == EError::Timeout ? EError::Timeout : EError::Connect;
        }
        if (ConnectResult(s) != 0) {
            ::close(s);
            return EError::Connect;
        }
    }
    fd = s;
    return EError::None;
}

EError CSocketIo::SendAll(int fd, const char* data, std::size_t n, Clock::time_point deadline)
{
    if (fd < 0)
        return EError::Send;
    std::size_t done = 0;
    while (done < n) {
        // MSG_NOSIGNAL makes a reset peer give EPIPE instead of raising SIGPIPE.
        ssize_t r = ::send(fd, data + done, n - done, MSG_NOSIGNAL);
        if (r > 0) {
            done += static_cast<std::size_t>(r);
            continue;
        }
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            EError err = EError::None;
            if (!WaitFor(fd, POLLOUT, deadline, err))
                return err == EError::Timeout ? EError::Timeout : EError::Send;
            continue;
        }
        // A send returning 0, or any other error, ends with Send.
        return EError::Send;
    }
    return EError::None;
}

EError CSocketIo::RecvExact(int fd, char* buf, std::size_t n, Clock::time_point deadline)
{
    if (fd < 0)
        return EError::Closed;
    std::size_t done = 0;
    while (done < n) {
        ssize_t r = ::recv(fd, buf + done, n - done, 0);
        if (r > 0) {
            done += static_cast<std::size_t>(r);
            continue;
        }
        // An orderly shutdown before n bytes arrive gives Closed; bytes already read stay in buf.
        if (r == 0)
            return EError::Closed;
        if (errno == EINTR)
            continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            EError err = EError::None;
            // WaitFor gives Timeout or Closed, which is passed on unchanged.
            if (!WaitFor(fd, POLLIN, deadline, err))
                return err;
            continue;
        }
        return EError::Closed;
    }
    return EError::None;
}

void CSocketIo::Close(int& fd)
{
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

namespace {

// Converts the address to dotted text and the port to host order; it fails only if inet_ntop does.
bool Describe(const sockaddr_in& sa, std::string& addr, int& port)
{
    char text[INET_ADDRSTRLEN] = {0};
    if (!::inet_ntop(AF_INET, &sa.sin_addr, text, sizeof text))
        return false;
    addr = text;
    port = ntohs(sa.sin_port);
    return true;
}

} // namespace

bool CSocketIo::LocalAddress(int fd, std::string& addr, int& port)
{
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        return false;
    return Describe(sa, addr, port);
}

bool CSocketIo::PeerAddress(int fd, std::string& addr, int& port)
{
    sockaddr_in sa{};
    socklen_t len = sizeof sa;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0)
        return false;
    return Describe(sa, addr, port);
}
