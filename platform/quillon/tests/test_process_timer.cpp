// The process timer on the timer manager's own clock: the period is the
// interval the process asked for, counted in the manager's ticks, also after
// the process changes it from its callback.
#include "CTcpAppProcessClient.h"
#include "ManualTimerMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class TickProcess : public CTcpAppProcessClient {
public:
    explicit TickProcess(ManualTimerMgr& mgr) : m_mgr(mgr) { UseTimerManager(&mgr); }
    ~TickProcess() override { DestroyTimer(); }

    int OnPacket(const char*, std::size_t) override { return 0; }
    int OnTimer(unsigned long& interval) override
    {
        calls.push_back(m_mgr.Ticks());
        seen.push_back(interval);
        if (next != 0)
            interval = next;
        return calls.size() >= stopAfter ? -1 : 0;
    }

    std::vector<int> calls;            // the manager tick of each call
    std::vector<unsigned long> seen;   // the interval each call was given
    unsigned long next = 0;            // interval set from the callback (0: keep)
    std::size_t stopAfter = 1000;

private:
    ManualTimerMgr& m_mgr;
};

void RunTicks(ManualTimerMgr& mgr, int n)
{
    for (int i = 0; i < n; ++i)
        mgr.Tick();
}

// A timer made right at the start of a tick is first due one tick early (the
// manager counts the tick already begun), then every `interval` ticks.
TEST(ProcessTimer, FiresEveryIntervalTicksOfTheManager)
{
    struct Case {
        unsigned long interval;
        int period;
    };
    const Case cases[] = {{16, 16}, {5, 5}, {2, 2}, {1, 2}};
    for (const Case& c : cases) {
        ManualTimerMgr mgr;
        TickProcess process(mgr);
        unsigned long interval = c.interval;
        ASSERT_EQ(process.CreateTimer(interval), 0);
        RunTicks(mgr, 64);
        ASSERT_GE(process.calls.size(), 3u) << "interval " << c.interval;
        EXPECT_EQ(process.calls[0], c.period - 1) << "interval " << c.interval;
        for (std::size_t i = 1; i < process.calls.size(); ++i)
            EXPECT_EQ(process.calls[i] - process.calls[i - 1], c.period) << "interval " << c.interval;
        for (unsigned long seen : process.seen)
            EXPECT_EQ(seen, static_cast<unsigned long>(c.period)) << "the callback sees the interval it runs at";
    }
}

TEST(ProcessTimer, CallbackChangesThePeriodOrEndsTheTimer)
{
    ManualTimerMgr mgr;
    TickProcess process(mgr);
    unsigned long interval = 16;
    ASSERT_EQ(process.CreateTimer(interval), 0);
    process.next = 4;
    RunTicks(mgr, 28);
    EXPECT_EQ(process.calls, (std::vector<int>{15, 19, 23, 27}));
    EXPECT_EQ(process.seen, (std::vector<unsigned long>{16, 4, 4, 4}));

    process.stopAfter = process.calls.size() + 1;
    RunTicks(mgr, 20);
    EXPECT_EQ(process.calls.back(), 31) << "the call that ends the timer is the last";
    EXPECT_FALSE(process.HasTimer());
    EXPECT_EQ(mgr.ToString(), "\r\n");
}

TEST(ProcessTimer, RecreatingOrDestroyingLeavesAtMostOneEntry)
{
    ManualTimerMgr mgr;
    TickProcess process(mgr);
    unsigned long interval = 16;
    ASSERT_EQ(process.CreateTimer(interval), 0);
    RunTicks(mgr, 10);
    interval = 3;
    ASSERT_EQ(process.CreateTimer(interval), 0) << "a second CreateTimer replaces the first";
    RunTicks(mgr, 6);
    EXPECT_EQ(process.calls, (std::vector<int>{12, 15}));
    process.DestroyTimer();
    EXPECT_FALSE(process.HasTimer());
    RunTicks(mgr, 20);
    EXPECT_EQ(process.calls.size(), 2u);
    EXPECT_EQ(process.DestroyTimer(), 0) << "destroying without a timer is harmless";
}

} // namespace
