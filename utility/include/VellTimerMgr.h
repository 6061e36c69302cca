// CVellTimerMgr: second-granular timers served by one thread of their own.
//
// A user object implementing CVellTimer registers entries (object, key, span
// in seconds) with CreateTimer.  Every tick (the interval, 1 second unless
// Init sets more) counts each entry down; an entry found at 0 is due: its
// countdown restarts at its span and its object's OnTimer is called, which
// keeps the entry (0, optionally with a new span) or ends it (non-zero).  A
// kept entry is therefore called every span + 1 ticks.  The first countdown of
// a new entry allows for the part of the current tick that has passed.
//
// Time basis: the monotonic clock in milliseconds (NowMs); the tick loop
// waits through TimerWait and Pause, which the derived class supplies or
// overrides.  Tests drive time by overriding NowMs and calling OnTimeout.
//
// Threading: the entry table is guarded by a recursive lock held by every
// operation; callbacks run on the manager's thread with that lock held, so
// they may call back into the manager, and a DestroyTimer on another thread
// waits for a running callback to return.  A callback may destroy any entry,
// its own included, and may then delete its own object.
//
// Stopping: Stop raises the end flag and calls End, which the derived class
// uses to wake its wait; the loop ends without another tick.  The most
// derived class stops and joins the thread in its destructor.
//
// Ownership: the manager owns its entries, not the CVellTimer objects; an
// object destroys its entries before it goes away.
//
// Errors: exceptions inside an operation (callbacks included) are caught and
// logged at E_ERROR as "Unknow Exception <operation>"; a duplicate
// (object, key) is logged at E_SYSINFO as "重复创建定时器:<key>".
#pragma once

#include <cstdint>
#include <map>
#include <mutex> // std::chrono types (<chrono> does not build with GBK literals)
#include <string>

#include "VellMutex.h"
#include "VellTimer.h"
#include "VellTimerMgrIf.h"
#include "WorkThread.h"

struct HOBRIN_API tagTimer {
    CVellTimer* pTimer = nullptr;
    unsigned long ulSpan = 0;
    unsigned long ulLeft = 0;
    std::string key;
    int nReserved = 0;
};

class HOBRIN_API CVellTimerMgr : public CVellTimerMgrIf, public CWorkThread {
    friend class CTriggerWorker;

public:
    CVellTimerMgr();
    ~CVellTimerMgr() override;

    // interval: seconds per tick, at least Min(); restarts the current tick.
    int Init(unsigned long interval) override;
    // Starts the tick thread; 0 when it already runs, else the start result.
    int Start() override;
    // Ends the tick thread and joins it; from a timer callback it only asks
    // the thread to end.
    void Stop() override;
    // Removes every entry.
    void Finish() override;
    // 0 when added; -1 for a null timer, a duplicate (timer, key) or a
    // failure.  A span below the interval is raised to it.
    int CreateTimer(CVellTimer* timer, unsigned long span, const std::string& key) override;
    // Removes the first entry of (timer, key); 0 whether or not it existed.
    int DestroyTimer(CVellTimer* timer, const std::string& key) override;

    // "\r\n", then one line per entry in table order:
    // "key:<key> ulSpan:<n> ulLeft:<n> pTimer:<address in decimal>\r\n".
    std::string ToString();

    unsigned long Interval() const { return m_ulInterval; }

protected:
    // One tick over every entry.
    void OnTimeout();
    // Marks the beginning of a tick (the loop does this before each wait).
    void MarkTickStart();

    int ThreadEntry() override;

    // Smallest allowed interval in seconds.
    virtual unsigned long Min() = 0;
    // Waits up to `seconds`; 0 when the wait ran out or was woken, another
    // value when it failed.
    virtual int TimerWait(unsigned long seconds) = 0;
    // Monotonic clock in milliseconds.
    virtual long long NowMs() const;
    // Sleeps in the tick loop (drift catch-up, failed waits, after errors).
    virtual void Pause(std::chrono::milliseconds span);

private:
    struct tagEntry {
        tagTimer timer;
        std::uint64_t id = 0;
    };
    using EntryMap = std::multimap<CVellTimer*, tagEntry>;

    EntryMap::iterator FindEntry(CVellTimer* timer, std::uint64_t id);
    void UpdateInterval(CVellTimer* timer, const std::string& key, unsigned long span);

    unsigned long m_ulInterval = 1;
    unsigned long m_ulMin = 1;
    long long m_llTickStart = 0;
    int m_nDrift = 0;
    EntryMap m_mapTimer;
    std::uint64_t m_ulNextId = 1;
    CVellMutex m_mutexTimer;
};
