/*
 * Runs a tick thread that waits about the configured interval in seconds and then walks every
 * registered timer under the recursive timer mutex, counting down each timer's remaining seconds
 * and calling OnTimer when the count is used up. Entries sit in a multimap keyed by the timer
 * object, each with a string key that is unique per object and an id. A non-zero return from
 * OnTimer removes the entry; a changed span becomes the new period. Init sets the interval to at
 * least Min(), Stop ends the thread and Finish drops every entry.
 */
#include "VellTimerMgr.h"

#include <time.h>

#include <cstdint>
#include <vector>

#include "VellGuard.h"
#include "TimerMgrLog.h"

CVellTimerMgr::CVellTimerMgr()
{
    m_llTickStart = NowMs();
}

CVellTimerMgr::~CVellTimerMgr() = default;

// Milliseconds from the monotonic clock, which wall-clock changes do not move.
long long CVellTimerMgr::NowMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

void CVellTimerMgr::Pause(std::chrono::milliseconds span)
{
    if (span.count() <= 0) {
        return;
    }
    timespec ts{};
    ts.tv_sec = static_cast<time_t>(span.count() / 1000);
    ts.tv_nsec = static_cast<long>(span.count() % 1000) * 1000000L;
    // nanosleep writes the unslept time back into ts, so a sleep cut short by a signal resumes
    // with only the remainder.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

int CVellTimerMgr::Init(unsigned long interval)
{
    CVellGuard guard(m_mutexTimer);
    m_ulMin = Min();
    // The tick interval is never below Min().
    m_ulInterval = interval > m_ulMin ? interval : m_ulMin;
    m_llTickStart = NowMs();
    return 0;
}

int CVellTimerMgr::Start()
{
    return BeginThread();
}

void CVellTimerMgr::Stop()
{
    // Joins the tick thread too, unless called from a timer callback on that
    // thread (then the thread ends when the callback returns).
    StopAndJoin();
}

void CVellTimerMgr::Finish()
{
    CVellGuard guard(m_mutexTimer);
    m_mapTimer.clear();
}

void CVellTimerMgr::MarkTickStart()
{
    CVellGuard guard(m_mutexTimer);
    m_llTickStart = NowMs();
}

int CVellTimerMgr::CreateTimer(CVellTimer* timer, unsigned long span, const std::string& key)
{
    if (timer == nullptr) {
        return -1;
    }
    try {
        CVellGuard guard(m_mutexTimer);
        // Duplicates are checked per object and key; the same key under another object is allowed.
        const auto range = m_mapTimer.equal_range(timer);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.timer.key == key) {
                TIMER_MGR_LOG(E_SYSINFO, "CVellTimerMgr::CreateTimer", "重复创建定时器:%s", key.c_str());
                return -1;
            }
        }
        tagEntry entry;
        entry.timer.pTimer = timer;
        // The span is raised to at least one tick interval, which also keeps the subtraction below
        // from wrapping.
        entry.timer.ulSpan = span > m_ulInterval ? span : m_ulInterval;
        entry.timer.key = key;
        entry.timer.nReserved = 0;
        long long elapsedMs = NowMs() - m_llTickStart;
        if (elapsedMs < 0) {
            elapsedMs = 0;
        }
        unsigned long elapsed = static_cast<unsigned long>(elapsedMs / 1000);
        // Capping elapsed at the interval keeps m_ulInterval - elapsed from wrapping.
        if (elapsed > m_ulInterval) {
            elapsed = m_ulInterval;
        }
        // Counts from the next tick: the part of the current tick still to run is taken off the
        // span. Interval 5, span 20, created 2 s into a tick gives 20 - 3 = 17.
        entry.timer.ulLeft = entry.timer.ulSpan - (m_ulInterval - elapsed);
        // Ids only increase, so an entry recreated under the same key during a tick gets a new id
        // and is not taken for the old one.
        entry.id = m_ulNextId++;
        // Equal keys go behind the existing ones: an object's entries keep
        // their creation order.
        m_mapTimer.insert(range.second, EntryMap::value_type(timer, std::move(entry)));
        return 0;
    } catch (...) {
        TIMER_MGR_LOG(E_ERROR, "CVellTimerMgr::CreateTimer", "%s", "Unknow Exception CreateTimer");
        return -1;
    }
}

int CVellTimerMgr::DestroyTimer(CVellTimer* timer, const std::string& key)
{
    try {
        CVellGuard guard(m_mutexTimer);
        const auto range = m_mapTimer.equal_range(timer);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.timer.key == key) {
                // Erasing invalidates it, hence the break; a missing key leaves the map unchanged
                // and still returns 0.
                m_mapTimer.erase(it);
                break;
            }
        }
    } catch (...) {
        TIMER_MGR_LOG(E_ERROR, "CVellTimerMgr::DestroyTimer", "%s", "Unknow Exception DestroyTimer");
    }
    return 0;
}

void CVellTimerMgr::UpdateInterval(CVellTimer* timer, const std::string& key, unsigned long span)
{
    try {
        CVellGuard guard(m_mutexTimer);
        // The floor here is m_ulMin, not the tick interval; only ulSpan changes, so the new period
        // starts after the current countdown.
        const unsigned long value = span > m_ulMin ? span : m_ulMin;
        const auto range = m_mapTimer.equal_range(timer);
        for (auto it = range.first; it != range.second; ++it) {
            if (it->second.timer.key == key) {
                it->second.timer.ulSpan = value;
            }
        }
    } catch (...) {
        TIMER_MGR_LOG(E_ERROR, "CVellTimerMgr::UpdateInterval", "%s", "Unknow Exception UpdateInterval");
    }
}

// Callers hold m_mutexTimer; end() means the entry is gone.
CVellTimerMgr::EntryMap::iterator CVellTimerMgr::FindEntry(CVellTimer* timer, std::uint64_t id)
{
    const auto range = m_mapTimer.equal_range(timer);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second.id == id) {
            return it;
        }
    }
    return m_mapTimer.end();
}

void CVellTimerMgr::OnTimeout()
{
    try {
        CVellGuard guard(m_mutexTimer);
        // Callbacks may add and remove entries (their own included), so the
        // walk goes over a list of the entries present when the tick began and
        // looks each one up again, before and after its callback.
        std::vector<std::pair<CVellTimer*, std::uint64_t>> order;
        // Pairs of pointer and id name each entry independently of iterators, which erasure would
        // invalidate.
        order.reserve(m_mapTimer.size());
        for (const auto& kv : m_mapTimer) {
            order.emplace_back(kv.first, kv.second.id);
        }
        for (const auto& [ptr, id] : order) {
            auto it = FindEntry(ptr, id);
            if (it == m_mapTimer.end()) {
                continue;
            }
            tagTimer& t = it->second.timer;
            // Full ticks are subtracted first. A remainder smaller than one tick is raised to a
            // full tick: with interval 5, ulLeft 2 becomes 5, then 0, and the timer fires on the
            // third tick.
            if (t.ulLeft >= m_ulInterval) {
                t.ulLeft -= m_ulInterval;
                continue;
            }
            if (t.ulLeft > 0) {
                t.ulLeft = m_ulInterval;
                continue;
            }
            // The countdown is reset before the callback, so the next period is counted from this
            // tick.
            t.ulLeft = t.ulSpan;
            unsigned long span = t.ulSpan;
            const unsigned long before = span;
            // The key is copied because the callback may erase the entry that owns the string.
            const std::string key = t.key;
            // The callback runs with the mutex held; the mutex is recursive, so it may call
            // CreateTimer or DestroyTimer on this thread, while other threads wait until the tick
            // is done.
            const int rc = t.pTimer->OnTimer(key, span);
            // The callback may have destroyed this entry or its object.
            it = FindEntry(ptr, id);
            if (it == m_mapTimer.end()) {
                continue;
            }
            if (rc != 0) {
                // A non-zero return ends this timer.
                m_mapTimer.erase(it);
            } else if (span != before) {
                // A changed span is raised to at least the interval and restarts the countdown at
                // once.
                const unsigned long value = span > m_ulInterval ? span : m_ulInterval;
                it->second.timer.ulSpan = value;
                it->second.timer.ulLeft = value;
            }
        }
    } catch (...) {
        TIMER_MGR_LOG(E_ERROR, "CVellTimerMgr::OnTimeout", "%s", "Unknow Exception OnTimeout");
    }
}

std::string CVellTimerMgr::ToString()
{
    std::string out = "\r\n";
    try {
        CVellGuard guard(m_mutexTimer);
        for (const auto& kv : m_mapTimer) {
            const tagTimer& t = kv.second.timer;
            out += "key:" + t.key;
            out += " ulSpan:" + std::to_string(t.ulSpan);
            out += " ulLeft:" + std::to_string(t.ulLeft);
            // The object address is printed as a decimal integer.
            out += " pTimer:" + std::to_string(reinterpret_cast<std::uintptr_t>(t.pTimer));
            out += "\r\n";
        }
    } catch (...) {
        TIMER_MGR_LOG(E_ERROR, "CVellTimerMgr::ToString", "%s", "Unknown exception!");
    }
    return out;
}

int CVellTimerMgr::ThreadEntry()
{
    try {
        while (!IsEnd()) {
            try {
                long long tickStart = 0;
                unsigned long interval = 0;
                {
                    CVellGuard guard(m_mutexTimer);
                    // Recorded under the lock because CreateTimer reads it to place new timers
                    // within the tick.
                    m_llTickStart = NowMs();
                    tickStart = m_llTickStart;
                    interval = m_ulInterval;
                }
                // A result of 0 is treated as a wait that may have ended early; any other result
                // is followed by a full-interval Pause.
                const int rc = TimerWait(interval);
                if (IsEnd()) {
                    break;
                }
                const long long intervalMs = static_cast<long long>(interval) * 1000;
                if (rc == 0) {
                    // A wait that ended early leaves a debt; once it reaches
                    // two seconds it is paid back in whole seconds.
                    const long long rest = intervalMs + tickStart - NowMs();
                    if (rest > 0) {
                        m_nDrift += static_cast<int>(rest);
                    }
                    if (m_nDrift >= 2000) {
                        // Only whole seconds are paid back and the rest is dropped: a debt of 3500
                        // ms pauses 3000 ms, then the debt is cleared.
                        Pause(std::chrono::milliseconds(m_nDrift / 1000 * 1000));
                        m_nDrift = 0;
                    }
                } else {
                    Pause(std::chrono::milliseconds(intervalMs));
                }
                if (IsEnd()) {
                    break;
                }
                OnTimeout();
            } catch (...) {
                TIMER_MGR_LOG(E_ERROR, "CVellTimerMgr::ThreadEntry", "%s", "Unknow Exception TimerWait/OnTimeout");
                // The one-second pause keeps a repeated exception from spinning the loop.
                Pause(std::chrono::milliseconds(1000));
            }
        }
    } catch (...) {
        TIMER_MGR_LOG(E_ERROR, "CVellTimerMgr::ThreadEntry", "%s", "Unknow Exception TimerMgr ThreadEntry");
        return -1;
    }
    return 0;
}
