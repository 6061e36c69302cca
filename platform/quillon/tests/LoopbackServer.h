// Test helper: a listening socket on 127.0.0.1 with an ephemeral port and
// blocking-with-deadline reads and writes for the fake servers and proxies
// that the tests run on their own threads.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>

class LoopbackServer {
public:
    LoopbackServer()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(m_fd, 8);
        socklen_t len = sizeof sa;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&sa), &len);
        m_port = ntohs(sa.sin_port);
    }
    ~LoopbackServer() { Close(); }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int Port() const { return m_port; }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

    // A connected socket, or -1 when none came within the time.
    int Accept(std::chrono::milliseconds within = std::chrono::milliseconds(3000))
    {
        pollfd p{m_fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(within.count())) <= 0)
            return -1;
        return ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
    }

    // Reads exactly n bytes (empty on time-out or close).
    static std::string ReadN(int fd, std::size_t n, std::chrono::milliseconds within = std::chrono::milliseconds(3000))
    {
        std::string out;
        auto deadline = std::chrono::steady_clock::now() + within;
        while (out.size() < n) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return std::string();
            char buf[4096];
            ssize_t r = ::recv(fd, buf, std::min(sizeof buf, n - out.size()), 0);
            if (r <= 0)
                return std::string();
            out.append(buf, static_cast<std::size_t>(r));
        }
        return out;
    }

    // Reads up to and including `end` (empty on time-out or close).
    static std::string ReadUntil(int fd, const std::string& end)
    {
        std::string out;
        while (out.size() < end.size() || out.compare(out.size() - end.size(), end.size(), end) != 0) {
            std::string c = ReadN(fd, 1);
            if (c.empty())
                return std::string();
            out += c;
        }
        return out;
    }

    // Reads one frame of the 8-digit layout (empty on failure).
    static std::string ReadFrame(int fd)
    {
        std::string head = ReadN(fd, 8);
        if (head.size() != 8)
            return std::string();
        return head + ReadN(fd, std::stoul(head));
    }

    static bool Write(int fd, const std::string& bytes)
    {
        return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }

private:
    int m_fd = -1;
    int m_port = 0;
};
