// CAppProcess: an application process of a long connection: sending (raw
// bytes with SendData, a packet with SendPacket -- encoded and sent whole;
// negative or -1 on failure) and one process timer.
//
// CreateTimer(interval in seconds) registers the timer with the utility
// library's timer manager (CSingleton<CVellTimerMgrImp>, which the program
// starts, or the manager given to UseTimerManager); OnTimer(interval) is then
// called on the manager's thread every `interval` ticks of the manager (one
// tick a second).  The manager calls a kept entry back every span + 1 ticks,
// so the entry is registered with the span interval - 1; the manager's
// shortest period is 2 ticks, so an interval below 2 runs every 2 ticks.
// OnTimer may change the interval (same rule), returns 0 to keep the timer
// and anything else to end it.  DestroyTimer removes it and returns only when
// no OnTimer call is running; it is safe to call when there is no timer, also
// from OnTimer itself.  Derived classes call DestroyTimer in their destructor
// (the base destructor does it too, too late for a derived OnTimer).  Do not
// hold a lock that OnTimer takes while calling DestroyTimer.
#pragma once

#include "CProtocolProcess.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

class CPacket;
class CVellTimer;
class CVellTimerMgrIf;

class CAppProcess : public CProtocolProcess {
public:
    CAppProcess();
    ~CAppProcess() override;

    virtual int SendData(const char* data, std::size_t len) = 0;
    virtual int SendPacket(CPacket& packet);

    int CreateTimer(unsigned long& interval);
    // The manager CreateTimer registers with; null (the default) means the
    // process-wide one.  Set it before CreateTimer (tests drive a manager of
    // their own).
    void UseTimerManager(CVellTimerMgrIf* mgr) { m_mgr = mgr; }
    int DestroyTimer();
    bool HasTimer() const { return m_timerOn.load(); }
    virtual int OnTimer(unsigned long& interval);
    // The object registered with the timer manager (tests and diagnostics).
    CVellTimer* GetTimerObject() const;
    const std::string& TimerKey() const { return m_timerKey; }

private:
    class CTimerHook;
    CVellTimerMgrIf* Manager() const;
    // The manager's span for an interval of our own, and back.
    static unsigned long SpanOf(unsigned long interval) { return interval > 2 ? interval - 1 : 1; }
    static unsigned long IntervalOf(unsigned long span) { return span + 1; }

    CVellTimerMgrIf* m_mgr = nullptr;
    std::unique_ptr<CTimerHook> m_hook;
    std::string m_timerKey;
    std::atomic<bool> m_timerOn{false};
};
