// CSelectorIo: the process-wide I/O selector.  One thread polls (poll(2)) the
// watched sockets and runs one-shot timers; the long connections get their
// connect, receive and close events on it.
//
// Lifecycle: Start() adds a user and starts the thread with the first one;
// Stop() removes a user and, with the last one, ends the thread and joins it.
// (Stop called on the selector thread itself cannot join: the thread ends
// after the running callback and is joined by the next Start or at exit.)
//
// Watch(fd, events, handler) delivers poll events of fd to handler->OnIoEvent
// on the selector thread; Unwatch(fd) stops that.  Schedule(delay, fn) runs fn
// once on the selector thread; Cancel(id) drops it.  Unwatch and Cancel called
// on another thread return only when no callback for that fd or timer is
// running any more, so the handler may be destroyed right after.  RunSync(fn)
// runs fn on the selector thread and waits for it (inline when called on the
// selector thread or when the thread is not running).  Callbacks run one at a
// time.  A caller of Unwatch, Cancel, RunSync or Stop must not hold anything
// a callback waits for.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class CIoHandler {
public:
    virtual ~CIoHandler() = default;
    virtual void OnIoEvent(int fd, short revents) = 0;
};

class CSelectorIo {
public:
    using TimerId = std::uint64_t;
    using Clock = std::chrono::steady_clock;

    static CSelectorIo* Instance();

    int Start();
    void Stop();
    bool IsRunning() const { return m_running.load(); }
    bool InSelectorThread() const;
    int Users() const;

    int Watch(int fd, short events, CIoHandler* handler);
    void Unwatch(int fd);
    TimerId Schedule(std::chrono::milliseconds delay, std::function<void()> fn);
    void Cancel(TimerId id);
    void RunSync(const std::function<void()>& fn);

    CSelectorIo(const CSelectorIo&) = delete;
    CSelectorIo& operator=(const CSelectorIo&) = delete;
    ~CSelectorIo();

private:
    CSelectorIo();
    void Loop();
    void Wake();
    void EndThread(std::unique_lock<std::mutex>& life);

    struct Watched {
        short events = 0;
        CIoHandler* handler = nullptr;
        std::uint64_t id = 0;
    };
    struct Timer {
        Clock::time_point due;
        std::function<void()> fn;
    };

    mutable std::mutex m_lock;                 // m_watched, m_timers, m_tasks, ids
    std::recursive_mutex m_dispatch;           // held while a callback runs
    std::map<int, Watched> m_watched;
    std::map<TimerId, Timer> m_timers;
    std::vector<std::function<void()>> m_tasks;
    std::uint64_t m_nextId = 1;

    mutable std::mutex m_life;                 // m_users, m_thread
    int m_users = 0;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<std::thread::id> m_threadId{};
    int m_wake[2] = {-1, -1};
};
