// Pacer: runs a step on a thread of its own at the times a schedule gives,
// against a clock that tests can drive by hand.
//
// PaceClock is the time the timed runs of the front end wait on, and the
// date and time of day its answers carry: PaceClock::Real() is the steady
// clock and the system's calendar; ManualClock stands still until Advance
// moves it (both its times), so a test decides when every step is due and
// what day it is.  Its calendar starts at 2026-12-14 09:30:00
// local time (the demo data set's trading day), or where SetCalendar puts it.
// Today() ("YYYYMMDD") and TimeOfDay() ("HHMMSS") read the calendar in local
// time.
//
// A pacer started at time T makes step n (0, 1, ...) at T + delay(0) + ...
// + delay(n): the times are absolute, so a slow step does not push the later
// ones back and a manual clock moved by d makes exactly the steps due within
// d.  Steps() counts the steps made.  Start after Start restarts; Stop waits
// for a step under way and is idempotent (the destructor stops).
//
// Threading: Start and Stop from one thread; Steps from any.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace frontsim {

class PaceClock {
public:
    using Time = std::chrono::steady_clock::time_point;
    using Calendar = std::chrono::system_clock::time_point;

    virtual ~PaceClock() = default;
    virtual Time Now() = 0;
    virtual Calendar CalendarNow() = 0;
    std::string Today();
    std::string TimeOfDay();
    // Blocks until Now() reaches `until` or `cancel` is set (Wake re-checks).
    virtual void WaitUntil(Time until, const std::atomic<bool>& cancel) = 0;
    virtual void Wake() = 0;

    static PaceClock& Real();
};

class ManualClock : public PaceClock {
public:
    ManualClock();
    Time Now() override;
    Calendar CalendarNow() override;
    void WaitUntil(Time until, const std::atomic<bool>& cancel) override;
    void Wake() override;
    void Advance(std::chrono::milliseconds d);
    // The calendar now; local time "YYYYMMDDHHMMSS".
    void SetCalendar(const std::string& localTime);

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    Time m_now{};
    Calendar m_calendarAtStart;   // the calendar at m_now == Time{}
};

class Pacer {
public:
    using Schedule = std::function<std::chrono::milliseconds(unsigned step)>;

    Pacer(std::function<void()> step, Schedule delay, PaceClock& clock = PaceClock::Real());
    Pacer(const Pacer&) = delete;
    Pacer& operator=(const Pacer&) = delete;
    ~Pacer();

    void Start();
    void Stop();
    unsigned Steps() const { return m_steps.load(); }

    // A schedule of one fixed delay.
    static Schedule Every(std::chrono::milliseconds interval);

private:
    std::function<void()> m_step;
    Schedule m_delay;
    PaceClock& m_clock;
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned> m_steps{0};
    std::thread m_thread;
};

} // namespace frontsim
