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
// running any more, so the handler may be destroyed right after.  Due timers
// run in the order they fall due (made-earlier first among equal deadlines),
// whatever the order they were made in.
//
// RunSync(fn, ceiling) runs fn on the selector thread and waits for it
// (inline when called on the selector thread or when the thread is not
// running); true when fn ran.  When the selector has not begun fn within
// `ceiling` (a callback is stuck), fn is withdrawn -- it will never run -- and
// RunSync returns false; once fn has begun, RunSync waits for its end.
// Callbacks run one at a time.  A caller of Unwatch, Cancel, RunSync or Stop
// must not hold anything a callback waits for.
//
// OnSelectorThread() tells whether the calling thread is the selector's
// (blocking work such as host-name lookups must not run there).
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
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
    static constexpr std::chrono::milliseconds kRunSyncCeiling{30000};
    bool RunSync(const std::function<void()>& fn, std::chrono::milliseconds ceiling = kRunSyncCeiling);
    static bool OnSelectorThread();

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
    // Timers by (deadline, id): the first entry is the next one due.
    using TimerKey = std::pair<Clock::time_point, TimerId>;

    mutable std::mutex m_lock;                 // m_watched, m_timers, m_tasks, ids
    std::recursive_mutex m_dispatch;           // held while a callback runs
    std::map<int, Watched> m_watched;
    std::map<TimerKey, std::function<void()>> m_timers;
    std::map<TimerId, Clock::time_point> m_timerDue;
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
