// CSocketIo: the socket primitives under the short and long connections.
// Sockets are IPv4 TCP, non-blocking, and every wait is a poll(2) bounded by a
// deadline on the steady clock; sends use MSG_NOSIGNAL (no SIGPIPE).  Host
// names resolve through CResolver (bounded in time, never on the selector
// thread) to their first IPv4 address.  RecvExact
// reads exactly n bytes and never more, so bytes that follow (a server's
// first frame after a proxy reply) stay in the socket.  Stateless and safe on
// any thread; one socket must not be read by two threads at once.
#pragma once

#include "QuillonDefs.h"

#include <chrono>
#include <cstddef>
#include <string>

struct in_addr;

class CSocketIo {
public:
    using Clock = std::chrono::steady_clock;

    static bool ResolveIPv4(const std::string& host, in_addr& out,
                            std::chrono::milliseconds ceiling = std::chrono::milliseconds(5000));
    static bool SetNonBlocking(int fd);
    // Starts a non-blocking connect; returns the socket or -1.  inProgress
    // tells that the connect completes later (wait for POLLOUT, then
    // ConnectResult).
    static int StartConnect(const in_addr& addr, int port, bool& inProgress);
    // 0 when the started connect succeeded, else the socket error.
    static int ConnectResult(int fd);
    // Resolves, connects and waits at most `timeout`.
    static quillon::EError Connect(const std::string& host, int port, std::chrono::milliseconds timeout, int& fd);
    // Connects to an address already resolved; waits at most `timeout`.
    static quillon::EError ConnectTo(const in_addr& addr, int port, std::chrono::milliseconds timeout, int& fd);
    static quillon::EError SendAll(int fd, const char* data, std::size_t n, Clock::time_point deadline);
    static quillon::EError RecvExact(int fd, char* buf, std::size_t n, Clock::time_point deadline);
    static void Close(int& fd);
    static bool LocalAddress(int fd, std::string& addr, int& port);
    static bool PeerAddress(int fd, std::string& addr, int& port);
};
