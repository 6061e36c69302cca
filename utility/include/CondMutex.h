// CCondMutex: a recursive mutex with one condition variable.
//
// Lock and Unlock behave as in CVellMutex (it is one).  Callers of Wait and the
// timed waits hold the lock exactly once; the wait releases it and holds it
// again on return, in every case.
//
// Time basis: TimeWaitAbs takes an absolute calendar time (CLOCK_REALTIME,
// seconds and nanoseconds since the epoch); TimeWaitMono takes an absolute
// time of CLOCK_MONOTONIC and is unaffected by changes of the system clock.
// WaitFor waits a relative duration on the monotonic clock.  The timed waits
// return 0 after a wake-up, ETIMEDOUT when the deadline passed first, or
// another error number of the threads library.
#pragma once

#include <ctime>
// <chrono> itself does not compile with the GBK execution character set (its
// unit-suffix literals); <mutex> brings the duration and clock types.
#include <mutex>

#include "VellMutex.h"

class HOBRIN_API CCondMutex : public CVellMutex {
public:
    CCondMutex();
    ~CCondMutex();

    CCondMutex(const CCondMutex&) = delete;
    CCondMutex& operator=(const CCondMutex&) = delete;

    void Wait();
    int TimeWaitAbs(const timespec& deadline);
    int TimeWaitMono(const timespec& deadline);
    int WaitFor(std::chrono::milliseconds span);

    // Wakes one waiting thread / every waiting thread.
    void Signal();
    void SignalAll();

private:
    pthread_cond_t m_cond;
};
