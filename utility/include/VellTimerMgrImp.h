// CVellTimerMgrImp: the process's timer manager, a singleton:
// CSingleton<CVellTimerMgrImp>::Instance() creates it on first use (interval
// 1 second, thread not running).  At process exit its thread is stopped and
// joined and the manager stays stopped for good: Start returns -1 from then
// on, while the other operations keep working on the entry table (nothing
// ticks), so threads that still create or destroy timers during exit are
// safe.
//
// Its tick thread waits on a condition with a deadline on the monotonic
// clock; Stop wakes that wait, so the thread ends promptly.
#pragma once

#include <atomic>

#include "CondMutex.h"
#include "Singleton.h"
#include "VellTimerMgr.h"

class HOBRIN_API CVellTimerMgrImp : public CVellTimerMgr, public CSingleton<CVellTimerMgrImp> {
    friend class CSingleton<CVellTimerMgrImp>;

public:
    CVellTimerMgrImp(const CVellTimerMgrImp&) = delete;
    CVellTimerMgrImp& operator=(const CVellTimerMgrImp&) = delete;

    // Starts the tick thread as CVellTimerMgr::Start; -1 after process exit
    // has begun.
    int Start() override;

protected:
    unsigned long Min() override { return 1; }
    int TimerWait(unsigned long seconds) override;
    void Pause(std::chrono::milliseconds span) override;
    int End() override;

private:
    CVellTimerMgrImp();
    ~CVellTimerMgrImp() override;
    // Run by CSingleton at process exit: stops and joins the thread for good.
    void OnProcessExit();

    // Waits until `span` has passed on the monotonic clock or the end flag is
    // raised; 0, or the error of a failed wait.
    int WaitOrEnd(std::chrono::milliseconds span);

    CCondMutex m_cond;
    std::atomic<bool> m_bRetired{false};
};

extern template class CSingleton<CVellTimerMgrImp>;
