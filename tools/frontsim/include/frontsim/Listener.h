// Listener: a TCP listening socket on 127.0.0.1 with an ephemeral port, an
// accept thread and one thread per accepted connection, which runs the
// handler given at construction with a Connection.
//
// Start binds, listens and starts the accept thread (0, or -1 when the socket
// cannot be made).  Stop (idempotent, also run by the destructor) closes the
// listening socket, shuts every live connection down (their reads fail at
// once and their waits end), and joins every thread; no handler runs after
// Stop returns.  SetRefuse(true) makes the listener accept and at once reset
// each new connection (the client sees its connection closed before any
// answer) until it is set back.
//
// Threading: Start and Stop belong to the owner's thread; the handler runs on
// the connection's own thread; Port, Accepted and SetRefuse are safe on any
// thread.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace frontsim {

class Listener;

// One accepted connection: blocking reads and writes bounded by deadlines,
// interrupted when the listener stops.
class Connection {
public:
    using Clock = std::chrono::steady_clock;

    Connection(Listener& owner, int fd) : m_owner(owner), m_fd(fd) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    int Fd() const { return m_fd; }
    // Exactly n bytes, or false on close, error, stop or time-out.
    bool ReadExact(char* buf, std::size_t n, std::chrono::milliseconds within);
    // Up to `max` bytes as they come (at least one), or false.
    bool ReadSome(std::string& out, std::size_t max, std::chrono::milliseconds within);
    bool WriteAll(const char* data, std::size_t n);
    bool WriteAll(const std::string& bytes) { return WriteAll(bytes.data(), bytes.size()); }
    // Waits `d`, returning false at once when the listener stops.
    bool Pause(std::chrono::milliseconds d);
    // Closes with a reset (SO_LINGER 0) instead of an orderly close.
    void Reset();
    void Close();
    bool Stopping() const;

private:
    Listener& m_owner;
    int m_fd;
};

class Listener {
public:
    using Handler = std::function<void(Connection&)>;

    explicit Listener(Handler handler);
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener();

    int Start();
    void Stop();
    int Port() const { return m_port.load(); }
    bool Running() const { return m_listenFd >= 0; }
    void SetRefuse(bool refuse) { m_refuse = refuse; }
    int Accepted() const { return m_accepted.load(); }

private:
    friend class Connection;
    struct Worker {
        std::thread thread;
        int fd = -1;
        bool done = false;
    };

    void AcceptLoop();
    void Reap(bool all);
    bool WaitStop(std::chrono::milliseconds d);

    Handler m_handler;
    int m_listenFd = -1;
    int m_wake[2] = {-1, -1};
    std::atomic<int> m_port{0};
    std::atomic<bool> m_refuse{false};
    std::atomic<bool> m_stopping{false};
    std::atomic<int> m_accepted{0};
    std::thread m_acceptThread;

    std::mutex m_lock;                 // m_workers, m_stopping's waiters
    std::condition_variable m_stopCv;
    std::list<Worker> m_workers;
};

} // namespace frontsim
