/*
 * Supplies time sources for paced work and the Pacer that runs a step on a schedule.
 * PaceClock::Real follows the system clocks and wakes waiters at their deadline. ManualClock holds
 * time still until Advance moves it, and WaitUntil on it returns only then. Pacer runs its step on
 * its own thread and waits on its clock for each due time. Stop cancels that wait through an
 * atomic flag followed by Wake.
 */
#include "frontsim/Pacer.h"

#include <cstdio>
#include <ctime>

namespace frontsim {

namespace {

// Formats in the local time zone; the 32-byte buffer fits the short formats used here.
std::string Local(PaceClock::Calendar when, const char* format)
{
    const std::time_t t = std::chrono::system_clock::to_time_t(when);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, format, &tm);
    return buf;
}

// "YYYYMMDDHHMMSS" in local time; the epoch when it is not one.
PaceClock::Calendar ParseLocal(const std::string& text)
{
    std::tm tm{};
    if (text.size() != 14 ||
        std::sscanf(text.c_str(), "%4d%2d%2d%2d%2d%2d", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour, &tm.tm_min,
                    &tm.tm_sec) != 6)
        return PaceClock::Calendar{};
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // tm_isdst of -1 lets mktime decide whether daylight saving applies.
    tm.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

class RealClock : public PaceClock {
public:
    Time Now() override { return std::chrono::steady_clock::now(); }
    Calendar CalendarNow() override { return std::chrono::system_clock::now(); }

    void WaitUntil(Time until, const std::atomic<bool>& cancel) override
    {
        std::unique_lock<std::mutex> g(m_lock);
        // Returns at the deadline or once cancel is seen. Setting the flag alone notifies nobody,
        // so Wake is what prompts the recheck.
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
    // One instance is shared by the whole process.
    static RealClock clock;
    return clock;
}

std::string PaceClock::Today()
{
    return Local(CalendarNow(), "%Y%m%d");
}

std::string PaceClock::TimeOfDay()
{
    return Local(CalendarNow(), "%H%M%S");
}

ManualClock::ManualClock() : m_calendarAtStart(ParseLocal("20261214093000")) {}

PaceClock::Time ManualClock::Now()
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_now;
}

PaceClock::Calendar ManualClock::CalendarNow()
{
    std::lock_guard<std::mutex> g(m_lock);
    // Calendar time is the starting calendar plus the manual time advanced so far.
    return m_calendarAtStart + std::chrono::duration_cast<std::chrono::system_clock::duration>(m_now - Time{});
}

void ManualClock::SetCalendar(const std::string& localTime)
{
    std::lock_guard<std::mutex> g(m_lock);
    // Shifts the start back by the time already advanced, so CalendarNow returns localTime at once
    // and then moves on only with Advance.
    m_calendarAtStart =
        ParseLocal(localTime) - std::chrono::duration_cast<std::chrono::system_clock::duration>(m_now - Time{});
}

void ManualClock::WaitUntil(Time until, const std::atomic<bool>& cancel)
{
    std::unique_lock<std::mutex> g(m_lock);
    // No real time passes here: only Advance, or a cancel followed by Wake, releases the wait.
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
        // Due times add up from the start rather than from the end of each step, so a slow step
        // does not push later ones back. n counts the waits so far and is passed to the schedule.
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
    // The flag is set before Wake so the woken wait sees it. Calling Stop from inside the step
    // would make the thread join itself.
    m_stop = true;
    m_clock.Wake();
    if (m_thread.joinable())
        m_thread.join();
}

} // namespace frontsim
