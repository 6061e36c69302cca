/*
 * Timer-manager singleton whose waits can be cut short. WaitOrEnd sleeps on a condition until a
 * monotonic deadline passes or the end flag is set, and End wakes every waiter under the same
 * lock. TimerWait and Pause are thin wrappers over WaitOrEnd. Once OnProcessExit marks the manager
 * retired, Start returns -1, so it cannot be restarted during shutdown.
 */
#include "VellTimerMgrImp.h"

#include <cerrno>

template class CSingleton<CVellTimerMgrImp>;

CVellTimerMgrImp::CVellTimerMgrImp() = default;

CVellTimerMgrImp::~CVellTimerMgrImp()
{
    StopAndJoin();
}

int CVellTimerMgrImp::Start()
{
    if (m_bRetired.load())
        return -1;
    return CVellTimerMgr::Start();
}

void CVellTimerMgrImp::OnProcessExit()
{
    m_bRetired.store(true);
    StopAndJoin();
}

int CVellTimerMgrImp::WaitOrEnd(std::chrono::milliseconds span)
{
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    const long long ms = span.count() > 0 ? span.count() : 0;
    // Splitting the span into whole seconds and a nanosecond carry keeps tv_nsec below one second.
    // Example: tv_nsec 900000000 and 1500 ms give ns 1400000000, so tv_sec gains 1 + 1 and tv_nsec
    // becomes 400000000.
    long long ns = static_cast<long long>(deadline.tv_nsec) + (ms % 1000) * 1000000LL;
    deadline.tv_sec += static_cast<time_t>(ms / 1000 + ns / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(ns % 1000000000LL);

    int rc = 0;
    m_cond.Lock();
    // The end flag is tested under the condition's lock and End signals under
    // it, so a Stop is never missed; other wake-ups wait on.
    while (!IsEnd()) {
        rc = m_cond.TimeWaitMono(deadline);
        if (rc == ETIMEDOUT) {
            rc = 0;
            break;
        }
        if (rc != 0) {
            break;
        }
    }
    m_cond.Unlock();
    return rc;
}

int CVellTimerMgrImp::TimerWait(unsigned long seconds)
{
    return WaitOrEnd(std::chrono::milliseconds(static_cast<long long>(seconds) * 1000));
}

void CVellTimerMgrImp::Pause(std::chrono::milliseconds span)
{
    WaitOrEnd(span);
}

int CVellTimerMgrImp::End()
{
    m_cond.Lock();
    m_cond.SignalAll();
    m_cond.Unlock();
    return 0;
}
