#include "frontsim/Pacer.h"

namespace frontsim {

namespace {

class RealClock : public PaceClock {
public:
    Time Now() override { return std::chrono::steady_clock::now(); }

    void WaitUntil(Time until, const std::atomic<bool>& cancel) override
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_cv.wait_until(g, until, [&] { return cancel.load(); });
    }

    void Wake() override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_cv.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
};

} // namespace

PaceClock& PaceClock::Real()
{
    static RealClock clock;
    return clock;
}

PaceClock::Time ManualClock::Now()
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_now;
}

void ManualClock::WaitUntil(Time until, const std::atomic<bool>& cancel)
{
    std::unique_lock<std::mutex> g(m_lock);
    m_cv.wait(g, [&] { return cancel.load() || m_now >= until; });
}

void ManualClock::Wake()
{
    std::lock_guard<std::mutex> g(m_lock);
    m_cv.notify_all();
}

void ManualClock::Advance(std::chrono::milliseconds d)
{
    std::lock_guard<std::mutex> g(m_lock);
    m_now += d;
    m_cv.notify_all();
}

Pacer::Pacer(std::function<void()> step, Schedule delay, PaceClock& clock)
    : m_step(std::move(step)), m_delay(std::move(delay)), m_clock(clock)
{
}

Pacer::~Pacer()
{
    Stop();
}

Pacer::Schedule Pacer::Every(std::chrono::milliseconds interval)
{
    return [interval](unsigned) { return interval; };
}

void Pacer::Start()
{
    Stop();
    m_stop = false;
    const PaceClock::Time start = m_clock.Now();
    m_thread = std::thread([this, start] {
        PaceClock::Time due = start;
        for (unsigned n = 0;; ++n) {
            due += m_delay(n);
            m_clock.WaitUntil(due, m_stop);
            if (m_stop.load())
                return;
            m_step();
            ++m_steps;
        }
    });
}

void Pacer::Stop()
{
    m_stop = true;
    m_clock.Wake();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace frontsim
