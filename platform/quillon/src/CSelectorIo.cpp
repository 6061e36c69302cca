/*
 * Runs one poll loop on a background thread. The loop dispatches readiness of watched descriptors
 * to handlers, runs tasks queued by RunSync and fires timers in order of due time. Start and Stop
 * count users under m_life, so the thread starts with the first user and ends with the last.
 * m_lock guards the watch map, the task queue and the timer maps. m_dispatch, a recursive mutex,
 * is held around every callback, so Unwatch, Cancel and RunSync on other threads can wait out a
 * callback in flight, and a non-blocking self-pipe wakes poll whenever the sets change or the loop
 * must stop.
 */
#include "CSelectorIo.h"

#include <cerrno>
#include <condition_variable>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// Set only while Loop runs on this thread, so OnSelectorThread needs no instance.
thread_local bool t_onSelector = false;

} // namespace

bool CSelectorIo::OnSelectorThread()
{
    return t_onSelector;
}

CSelectorIo* CSelectorIo::Instance()
{
    // Function-local static, built once on first call with thread-safe initialisation.
    static CSelectorIo instance;
    return &instance;
}

CSelectorIo::CSelectorIo()
{
    // Without a pipe both ends stay -1; Start then returns -1 and Wake writes nothing.
    if (::pipe2(m_wake, O_NONBLOCK | O_CLOEXEC) != 0)
        m_wake[0] = m_wake[1] = -1;
}

CSelectorIo::~CSelectorIo()
{
    m_stop = true;
    Wake();
    if (m_thread.joinable()) {
        // A destructor reached from a callback on the loop thread cannot join its own thread, so
        // it detaches it instead.
        if (InSelectorThread())
            m_thread.detach();
        else
            m_thread.join();
    }
    for (int& fd : m_wake)
        if (fd >= 0)
            ::close(fd);
}

bool CSelectorIo::InSelectorThread() const
{
    return m_threadId.load() == std::this_thread::get_id();
}

int CSelectorIo::Users() const
{
    std::lock_guard<std::mutex> g(m_life);
    return m_users;
}

int CSelectorIo::Start()
{
    std::unique_lock<std::mutex> life(m_life);
    if (m_wake[0] < 0)
        return -1;
    // The post-increment tests the old count, so only the first user goes on to start the thread.
    if (m_users++ > 0)
        return 0;
    if (m_thread.joinable()) {
        // EndThread from a callback left the thread joinable with m_stop set; clearing m_stop lets
        // that same loop carry on.
        if (InSelectorThread()) {   // restarted from its own callback before it ended
            m_stop = false;
            return 0;
        }
        // A finished or stopping loop is joined first, because assigning to a joinable std::thread
        // calls std::terminate.
        m_thread.join();
    }
    m_stop = false;
    m_running = true;
    try {
        m_thread = std::thread([this] { Loop(); });
    } catch (...) {
        m_running = false;
        --m_users;
        return -1;
    }
    return 0;
}

void CSelectorIo::Stop()
{
    std::unique_lock<std::mutex> life(m_life);
    // A Stop with no users is ignored, and only the call that brings the count to zero ends the
    // thread.
    if (m_users == 0 || --m_users > 0)
        return;
    EndThread(life);
}

// The lock parameter is unused except as proof that m_life is held; joining is skipped on the loop
// thread, where it would deadlock.
void CSelectorIo::EndThread(std::unique_lock<std::mutex>&)
{
    m_stop = true;
    Wake();
    if (m_thread.joinable() && !InSelectorThread())
        m_thread.join();
}

void CSelectorIo::Wake()
{
    if (m_wake[1] >= 0) {
        char c = 1;
        // The result is ignored: when the non-blocking pipe is full it already holds a wake-up
        // byte.
        ssize_t r = ::write(m_wake[1], &c, 1);
        (void)r;
    }
}

int CSelectorIo::Watch(int fd, short events, CIoHandler* handler)
{
    if (fd < 0 || !handler)
        return -1;
    {
        std::lock_guard<std::mutex> g(m_lock);
        Watched& w = m_watched[fd];
        w.events = events;
        w.handler = handler;
        // A fresh id on every Watch, including re-watching the same fd, keeps events polled under
        // the old entry from reaching the new handler.
        w.id = m_nextId++;
    }
    Wake();
    return 0;
}

void CSelectorIo::Unwatch(int fd)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_watched.erase(fd);
    }
    Wake();
    // Taking and releasing m_dispatch waits for any callback in flight, so once Unwatch returns
    // from another thread the handler gets no more events for this fd.
    if (!InSelectorThread()) {
        std::lock_guard<std::recursive_mutex> wait(m_dispatch);
    }
}

CSelectorIo::TimerId CSelectorIo::Schedule(std::chrono::milliseconds delay, std::function<void()> fn)
{
    TimerId id;
    {
        std::lock_guard<std::mutex> g(m_lock);
        id = m_nextId++;
        const Clock::time_point due = Clock::now() + delay;
        // Keys of (due, id) order timers by due time, with ties in scheduling order; m_timerDue
        // maps the id back to its due time so Cancel can rebuild the key.
        m_timers.emplace(TimerKey{due, id}, std::move(fn));
        m_timerDue.emplace(id, due);
    }
    Wake();
    return id;
}

void CSelectorIo::Cancel(TimerId id)
{
    {
        std::lock_guard<std::mutex> g(m_lock);
        auto it = m_timerDue.find(id);
        if (it != m_timerDue.end()) {
            m_timers.erase(TimerKey{it->second, id});
            m_timerDue.erase(it);
        }
    }
    // A timer is popped and run while m_dispatch is held, so after this wait a cancelled timer has
    // either not started or already finished.
    if (!InSelectorThread()) {
        std::lock_guard<std::recursive_mutex> wait(m_dispatch);
    }
}

// Runs fn on the loop thread and waits. When the caller is already on that thread, or no loop is
// running, fn runs inline under m_dispatch. The call returns false only when fn has not started
// within ceiling; once fn has started, the wait has no limit.
bool CSelectorIo::RunSync(const std::function<void()>& fn, std::chrono::milliseconds ceiling)
{
    // 0 queued, 1 running, 2 done, 3 withdrawn by a caller that gave up.
    struct Sync {
        std::mutex lock;
        std::condition_variable cv;
        int state = 0;
    };
    auto sync = std::make_shared<Sync>();
    bool queued = false;
    if (!InSelectorThread()) {
        std::lock_guard<std::mutex> g(m_lock);
        if (m_running.load()) {
            // fn is captured by reference, so after the caller withdraws (state 3) the task must
            // not touch it.
            m_tasks.push_back([&fn, sync] {
                {
                    std::lock_guard<std::mutex> s(sync->lock);
                    if (sync->state != 0)
                        return;   // withdrawn: fn and its captures may be gone
                    sync->state = 1;
                }
                fn();
                std::lock_guard<std::mutex> s(sync->lock);
                sync->state = 2;
                sync->cv.notify_all();
            });
            queued = true;
        }
    }
    if (!queued) {
        std::lock_guard<std::recursive_mutex> d(m_dispatch);
        fn();
        return true;
    }
    Wake();
    std::unique_lock<std::mutex> s(sync->lock);
    // The state is read and written under sync->lock, so either the task later sees 3 and skips
    // fn, or it has already set 1 and the caller waits for 2.
    if (!sync->cv.wait_for(s, ceiling, [&] { return sync->state != 0; })) {
        sync->state = 3;
        return false;
    }
    sync->cv.wait(s, [&] { return sync->state == 2; });
    return true;
}

void CSelectorIo::Loop()
{
    m_threadId = std::this_thread::get_id();
    t_onSelector = true;
    std::vector<pollfd> fds;
    std::vector<std::uint64_t> ids;
    while (!m_stop.load()) {
        fds.clear();
        ids.clear();
        // Slot 0 is always the wake pipe, with id 0; the other ids pair each polled fd with the
        // watch entry it had at poll time.
        fds.push_back(pollfd{m_wake[0], POLLIN, 0});
        ids.push_back(0);
        int timeout = -1;
        {
            std::lock_guard<std::mutex> g(m_lock);
            for (const auto& [fd, w] : m_watched) {
                fds.push_back(pollfd{fd, w.events, 0});
                ids.push_back(w.id);
            }
            // Queued tasks make poll return at once.
            if (!m_tasks.empty())
                timeout = 0;
            if (!m_timers.empty()) {
                const auto due = m_timers.begin()->first.first;
                // The +1 rounds up, so the loop does not wake just before the timer is due: 2.4 ms
                // left truncates to 2 and becomes 3, and waits are capped at 60000 ms.
                auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count() + 1;
                if (ms < 0)
                    ms = 0;
                if (timeout < 0 || ms < timeout)
                    timeout = static_cast<int>(ms > 60000 ? 60000 : ms);
            }
        }
        int n = ::poll(fds.data(), fds.size(), timeout);
        // Any other poll failure ends the loop with m_stop still false and the user count
        // unchanged.
        if (n < 0 && errno != EINTR)
            break;
        if (fds[0].revents) {
            char buf[64];
            // The pipe is non-blocking, so read ends with EAGAIN once every wake byte is drained.
            while (::read(m_wake[0], buf, sizeof buf) > 0) {
            }
        }
        for (std::size_t i = 1; i < fds.size() && n > 0 && !m_stop.load(); ++i) {
            if (!fds[i].revents)
                continue;
            std::lock_guard<std::recursive_mutex> d(m_dispatch);
            CIoHandler* handler = nullptr;
            {
                std::lock_guard<std::mutex> g(m_lock);
                auto it = m_watched.find(fds[i].fd);
                // A mismatched id means the fd was unwatched and possibly re-watched after poll,
                // so the event is dropped.
                if (it != m_watched.end() && it->second.id == ids[i])
                    handler = it->second.handler;
            }
            if (handler)
                handler->OnIoEvent(fds[i].fd, fds[i].revents);
        }
        // Tasks of RunSync, then due timers.
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard<std::mutex> g(m_lock);
            // The queue is swapped out so tasks run without m_lock; tasks they queue run on the
            // next turn.
            tasks.swap(m_tasks);
        }
        for (auto& task : tasks) {
            std::lock_guard<std::recursive_mutex> d(m_dispatch);
            task();
        }
        // Timers are popped one at a time, so a callback may schedule or cancel others, and one
        // scheduled with zero delay fires in this same pass.
        for (;;) {
            std::lock_guard<std::recursive_mutex> d(m_dispatch);
            std::function<void()> fn;
            {
                std::lock_guard<std::mutex> g(m_lock);
                auto it = m_timers.begin();
                if (it != m_timers.end() && it->first.first <= Clock::now()) {
                    fn = std::move(it->second);
                    m_timerDue.erase(it->first.second);
                    m_timers.erase(it);
                }
            }
            if (!fn)
                break;
            fn();
        }
    }
    // Waiters of RunSync must not hang on a stopped selector.
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> g(m_lock);
        tasks.swap(m_tasks);
        m_running = false;
    }
    for (auto& task : tasks) {
        std::lock_guard<std::recursive_mutex> d(m_dispatch);
        task();
    }
    // Cleared so InSelectorThread turns false once the loop has ended.
    m_threadId = std::thread::id();
    t_onSelector = false;
}
