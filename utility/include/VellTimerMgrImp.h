// CVellTimerMgrImp: the process's timer manager, a singleton:
// CSingleton<CVellTimerMgrImp>::Instance() creates it on first use (interval
// 1 second, thread not running) and it is deleted at process exit, after its
// thread has been stopped and joined.
//
// Its tick thread waits on a condition with a deadline on the monotonic
// clock; Stop wakes that wait, so the thread ends promptly.
#pragma once

#include "CondMutex.h"
#include "Singleton.h"
#include "VellTimerMgr.h"

class HOBRIN_API CVellTimerMgrImp : public CVellTimerMgr, public CSingleton<CVellTimerMgrImp> {
    friend class CSingleton<CVellTimerMgrImp>;

public:
    CVellTimerMgrImp(const CVellTimerMgrImp&) = delete;
    CVellTimerMgrImp& operator=(const CVellTimerMgrImp&) = delete;

protected:
    unsigned long Min() override { return 1; }
    int TimerWait(unsigned long seconds) override;
    void Pause(std::chrono::milliseconds span) override;
    int End() override;

private:
    CVellTimerMgrImp();
    ~CVellTimerMgrImp() override;

    // Waits until `span` has passed on the monotonic clock or the end flag is
    // raised; 0, or the error of a failed wait.
    int WaitOrEnd(std::chrono::milliseconds span);

    CCondMutex m_cond;
};

extern template class CSingleton<CVellTimerMgrImp>;
