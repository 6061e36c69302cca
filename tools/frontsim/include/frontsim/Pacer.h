// Pacer: runs a step on a thread of its own at the times a schedule gives,
// against a clock that tests can drive by hand.
//
// PaceClock is the time the timed runs of the front end wait on:
// PaceClock::Real() is the steady clock; ManualClock stands still until
// Advance moves it, so a test decides when every step is due.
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
#include <thread>

namespace frontsim {

class PaceClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    virtual ~PaceClock() = default;
    virtual Time Now() = 0;
    // Blocks until Now() reaches `until` or `cancel` is set (Wake re-checks).
    virtual void WaitUntil(Time until, const std::atomic<bool>& cancel) = 0;
    virtual void Wake() = 0;

    static PaceClock& Real();
};

class ManualClock : public PaceClock {
public:
    Time Now() override;
    void WaitUntil(Time until, const std::atomic<bool>& cancel) override;
    void Wake() override;
    void Advance(std::chrono::milliseconds d);

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    Time m_now{};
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
