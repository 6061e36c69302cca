// A timer manager whose clock and ticks the test drives: Tick() moves the
// clock by one interval and counts every entry down once, as one pass of the
// manager's thread does.  No thread runs.
#pragma once

#include "VellTimerMgr.h"

class ManualTimerMgr : public CVellTimerMgr {
public:
    ManualTimerMgr() { MarkTickStart(); }

    void Tick()
    {
        m_nowMs += static_cast<long long>(Interval()) * 1000;
        ++m_ticks;
        OnTimeout();
        MarkTickStart();
    }
    int Ticks() const { return m_ticks; }

protected:
    unsigned long Min() override { return 1; }
    int TimerWait(unsigned long) override { return 0; }
    int End() override { return 0; }
    long long NowMs() const override { return m_nowMs; }

private:
    long long m_nowMs = 5000000;
    int m_ticks = 0;
};
