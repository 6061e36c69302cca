/*
 * Wraps a pthread condition variable paired with the member mutex m_mutex: unbounded waits, waits
 * until an absolute deadline on the realtime or monotonic clock, a relative wait turned into a
 * monotonic deadline, and signal or broadcast. Timed waits return pthread's result: 0, or an error
 * number such as ETIMEDOUT.
 */
#include "CondMutex.h"

#include <cerrno>

CCondMutex::CCondMutex()
{
    pthread_cond_init(&m_cond, nullptr);
}

CCondMutex::~CCondMutex()
{
    pthread_cond_destroy(&m_cond);
}

void CCondMutex::Wait()
{
    pthread_cond_wait(&m_cond, &m_mutex);
}

int CCondMutex::TimeWaitAbs(const timespec& deadline)
{
    return pthread_cond_clockwait(&m_cond, &m_mutex, CLOCK_REALTIME, &deadline);
}

int CCondMutex::TimeWaitMono(const timespec& deadline)
{
    return pthread_cond_clockwait(&m_cond, &m_mutex, CLOCK_MONOTONIC, &deadline);
}

int CCondMutex::WaitFor(std::chrono::milliseconds span)
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // A negative span becomes zero, so the deadline is now and the wait times out at once.
    if (span.count() < 0) {
        span = std::chrono::milliseconds(0);
    }
    // Example: tv_nsec 900,000,000 and span 1250 ms give ns = 1,150,000,000, so one extra second
    // carries into tv_sec and tv_nsec becomes 150,000,000.
    long long ns = static_cast<long long>(now.tv_nsec) + (span.count() % 1000) * 1000000LL;
    timespec deadline{};
    deadline.tv_sec = now.tv_sec + static_cast<time_t>(span.count() / 1000) +
                      static_cast<time_t>(ns / 1000000000LL);
    deadline.tv_nsec = static_cast<long>(ns % 1000000000LL);
    return TimeWaitMono(deadline);
}

void CCondMutex::Signal()
{
    pthread_cond_signal(&m_cond);
}

void CCondMutex::SignalAll()
{
    pthread_cond_broadcast(&m_cond);
}
