/*
 * Runs a loopback TCP server on a port the kernel chooses. Start binds and listens, then launches
 * an accept thread that gives each accepted socket its own worker thread, which passes a
 * Connection to the shared handler. Connection reads and writes against deadlines by polling the
 * socket, and gives up once the owning Listener is stopping. Stop sets the stopping flag, shuts
 * down live worker sockets, wakes the accept thread through a self-pipe, then joins every thread.
 * Connection::Close clears its fd from the worker list under the Listener's mutex, so Stop does
 * not shut down a descriptor number that was already closed.
 */
#include "frontsim/Listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace frontsim {

namespace {

// Turns the time left into a poll timeout, clamped to 0 after the deadline so poll returns at once
// instead of treating a negative value as infinite.
int MsLeft(Connection::Clock::time_point deadline)
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Connection::Clock::now());
    return left.count() < 0 ? 0 : static_cast<int>(left.count());
}

// Waits for `events` on fd until the deadline; false on time-out or error.
bool WaitFd(int fd, short events, Connection::Clock::time_point deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, MsLeft(deadline));
        if (r > 0)
            return true;
        if (r == 0)
            return false;
        // After EINTR the loop retries with the remaining time recomputed, so signals do not
        // stretch the overall deadline.
        if (errno != EINTR)
            return false;
    }
}

} // namespace

// ---- Connection ----

Connection::~Connection()
{
    Close();
}

bool Connection::Stopping() const
{
    return m_owner.m_stopping.load();
}

bool Connection::ReadExact(char* buf, std::size_t n, std::chrono::milliseconds within)
{
    // One deadline covers the whole read, so many partial recvs still finish within `within` in
    // total.
    const Clock::time_point deadline = Clock::now() + within;
    std::size_t got = 0;
    while (got < n) {
        // Checked each round so Stop, which sets the flag and shuts the socket down, ends a
        // blocked read.
        if (m_fd < 0 || Stopping() || !WaitFd(m_fd, POLLIN, deadline))
            return false;
        ssize_t r = ::recv(m_fd, buf + got, n - got, 0);
        // Zero bytes means the peer closed before n bytes arrived.
        if (r == 0)
            return false;
        if (r < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        got += static_cast<std::size_t>(r);
    }
    return true;
}

bool Connection::ReadSome(std::string& out, std::size_t max, std::chrono::milliseconds within)
{
    const Clock::time_point deadline = Clock::now() + within;
    for (;;) {
        if (m_fd < 0 || Stopping() || !WaitFd(m_fd, POLLIN, deadline))
            return false;
        // Reads at most max bytes in a single recv and appends them, returning after the first
        // non-empty read rather than filling max.
        std::string buf(max, '\0');
        ssize_t r = ::recv(m_fd, buf.data(), max, 0);
        if (r == 0)
            return false;
        if (r < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            return false;
        }
        out.append(buf.data(), static_cast<std::size_t>(r));
        return true;
    }
}

bool Connection::WriteAll(const char* data, std::size_t n)
{
    std::size_t sent = 0;
    // Writes get a fixed ten-second deadline, and the socket is only waited on after EAGAIN.
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(10);
    while (sent < n) {
        if (m_fd < 0 || Stopping())
            return false;
        // MSG_NOSIGNAL makes a write to a closed peer fail with EPIPE instead of raising SIGPIPE.
        ssize_t r = ::send(m_fd, data + sent, n - sent, MSG_NOSIGNAL);
        if (r < 0) {
            if (errno == EINTR)
                continue;
            if (errno == EAGAIN && WaitFd(m_fd, POLLOUT, deadline))
                continue;
            return false;
        }
        sent += static_cast<std::size_t>(r);
    }
    return true;
}

bool Connection::Pause(std::chrono::milliseconds d)
{
    // True if the whole delay passed, false as soon as the Listener starts stopping.
    return m_owner.WaitStop(d);
}

void Connection::Reset()
{
    if (m_fd < 0)
        return;
    // Linger on with a zero timeout makes close send a reset instead of an orderly FIN.
    linger l{1, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    Close();
}

void Connection::Close()
{
    if (m_fd < 0)
        return;
    {
        // Clears the worker's recorded fd under the Listener's lock before closing it, so Stop's
        // shutdown loop cannot touch this number after close.
        std::lock_guard<std::mutex> g(m_owner.m_lock);
        for (auto& w : m_owner.m_workers)
            if (w.fd == m_fd)
                w.fd = -1;
    }
    ::close(m_fd);
    m_fd = -1;
}

// ---- Listener ----

Listener::Listener(Handler handler) : m_handler(std::move(handler)) {}

Listener::~Listener()
{
    Stop();
}

int Listener::Start()
{
    if (m_listenFd >= 0)
        return 0;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    // The port stays 0 from sa{}, so the kernel picks one; getsockname then reads the chosen port
    // back into sa.
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof sa;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) != 0 || ::listen(fd, 128) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len) != 0 || ::pipe2(m_wake, O_CLOEXEC) != 0) {
        ::close(fd);
        return -1;
    }
    m_port = ntohs(sa.sin_port);
    m_listenFd = fd;
    // Reset here so a Listener that was stopped can be started again.
    m_stopping = false;
    m_acceptThread = std::thread([this] { AcceptLoop(); });
    return 0;
}

void Listener::Stop()
{
    if (m_listenFd < 0)
        return;
    {
        std::lock_guard<std::mutex> g(m_lock);
        // Sockets are shut down rather than closed: this unblocks workers in poll or recv while
        // each fd stays owned by its Connection.
        m_stopping = true;
        for (auto& w : m_workers)
            if (w.fd >= 0)
                ::shutdown(w.fd, SHUT_RDWR);
    }
    m_stopCv.notify_all();
    char c = 0;
    (void)!::write(m_wake[1], &c, 1);
    if (m_acceptThread.joinable())
        m_acceptThread.join();
    // Joins every remaining worker, finished or not, once the accept thread can no longer add any.
    Reap(true);
    ::close(m_listenFd);
    ::close(m_wake[0]);
    ::close(m_wake[1]);
    m_listenFd = -1;
    m_wake[0] = m_wake[1] = -1;
}

bool Listener::WaitStop(std::chrono::milliseconds d)
{
    std::unique_lock<std::mutex> g(m_lock);
    return !m_stopCv.wait_for(g, d, [this] { return m_stopping.load(); });
}

void Listener::Reap(bool all)
{
    // Workers are spliced out under the lock and joined outside it, because a running worker needs
    // the same lock to set its done flag.
    std::list<Worker> finished;
    {
        std::lock_guard<std::mutex> g(m_lock);
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            auto next = std::next(it);
            // splice moves list nodes without reallocating them, so the Worker pointers held by
            // running threads stay valid.
            if (all || it->done)
                finished.splice(finished.end(), m_workers, it);
            it = next;
        }
    }
    for (auto& w : finished)
        if (w.thread.joinable())
            w.thread.join();
}

void Listener::AcceptLoop()
{
    for (;;) {
        pollfd p[2] = {{m_listenFd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        int r = ::poll(p, 2, -1);
        // Checked right after poll, so a wake byte from Stop ends the loop; the pipe is never
        // drained.
        if (m_stopping)
            return;
        if (r <= 0)
            continue;
        if (!(p[0].revents & POLLIN))
            continue;
        int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        ++m_accepted;
        int one = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        // In refuse mode the connection is still accepted and counted, then reset at once.
        if (m_refuse) {
            linger l{1, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
            ::close(fd);
            continue;
        }
        // Joins finished workers before adding a new one, so dead threads do not pile up in the
        // list.
        Reap(false);
        std::lock_guard<std::mutex> g(m_lock);
        // Rechecked under the lock so no worker is added after Stop has walked the list.
        if (m_stopping) {
            ::close(fd);
            return;
        }
        m_workers.emplace_back();
        // std::list keeps this address stable while other workers are added or reaped.
        Worker* w = &m_workers.back();
        w->fd = fd;
        w->thread = std::thread([this, w, fd] {
            {
                // The Connection is destroyed, closing its fd, before done is set, so Reap only
                // joins threads whose socket is already closed.
                Connection c(*this, fd);
                m_handler(c);
            }
            std::lock_guard<std::mutex> g2(m_lock);
            w->done = true;
        });
    }
}

} // namespace frontsim
