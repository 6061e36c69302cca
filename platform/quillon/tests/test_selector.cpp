// The selector's lifecycle and its guarantees: timers run in order on its
// thread, cancelled ones never, RunSync waits, the last Stop joins the thread,
// and a Stop from inside a callback is joined by the next Start.
#include "CSelectorIo.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <string>
#include <thread>

using namespace std::chrono_literals;

TEST(Selector, TimersRunInOrderAndCancelledOnesNever)
{
    CSelectorIo* sel = CSelectorIo::Instance();
    ASSERT_EQ(sel->Start(), 0);
    std::string order;
    std::promise<void> done;
    std::thread::id where;
    // Scheduled and cancelled inside one selector task: it can never have run.
    sel->RunSync([&] { sel->Cancel(sel->Schedule(0ms, [&] { order += "x"; })); });
    // Scheduled in one selector task, so that none can run (and no other
    // thread can delay the next call) before all three are in.
    sel->RunSync([&] {
        sel->Schedule(20ms, [&] { order += "b"; });
        sel->Schedule(0ms, [&] { order += "a"; where = std::this_thread::get_id(); });
        sel->Schedule(40ms, [&] { order += "c"; done.set_value(); });
    });
    ASSERT_EQ(done.get_future().wait_for(10s), std::future_status::ready);
    EXPECT_EQ(order, "abc");
    EXPECT_NE(where, std::this_thread::get_id());

    bool onSelector = false;
    sel->RunSync([&] { onSelector = sel->InSelectorThread(); });
    EXPECT_TRUE(onSelector);

    sel->Stop();
    EXPECT_FALSE(sel->IsRunning()) << "the last Stop joins the thread";
    EXPECT_EQ(sel->Users(), 0);
    bool inline_ = false;
    sel->RunSync([&] { inline_ = true; });
    EXPECT_TRUE(inline_) << "without a thread RunSync runs on the caller";
}

TEST(Selector, RunSyncGivesUpOnAStuckSelector)
{
    CSelectorIo* sel = CSelectorIo::Instance();
    ASSERT_EQ(sel->Start(), 0);
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::promise<void> stuck;
    sel->Schedule(0ms, [&] {
        stuck.set_value();
        released.wait();
    });
    ASSERT_EQ(stuck.get_future().wait_for(10s), std::future_status::ready);
    std::atomic<bool> ran{false};
    {
        int local = 0;   // the withdrawn task must never touch this frame again
        EXPECT_FALSE(sel->RunSync([&] { ran = true; ++local; }, 50ms));
    }
    release.set_value();
    EXPECT_TRUE(sel->RunSync([] {}, 10s));
    EXPECT_FALSE(ran.load()) << "a withdrawn task never runs";
    sel->Stop();
    EXPECT_FALSE(sel->IsRunning());
}

TEST(Selector, UsersShareOneThread)
{
    CSelectorIo* sel = CSelectorIo::Instance();
    ASSERT_EQ(sel->Start(), 0);
    ASSERT_EQ(sel->Start(), 0);
    EXPECT_EQ(sel->Users(), 2);
    sel->Stop();
    EXPECT_TRUE(sel->IsRunning());
    sel->Stop();
    EXPECT_FALSE(sel->IsRunning());
    sel->Stop();   // one Stop too many changes nothing
    EXPECT_EQ(sel->Users(), 0);
}

TEST(Selector, StopInsideCallbackIsJoinedByNextStart)
{
    CSelectorIo* sel = CSelectorIo::Instance();
    ASSERT_EQ(sel->Start(), 0);
    std::promise<void> stopped;
    sel->Schedule(0ms, [&] {
        sel->Stop();
        stopped.set_value();
    });
    ASSERT_EQ(stopped.get_future().wait_for(2s), std::future_status::ready);
    ASSERT_EQ(sel->Start(), 0);
    std::promise<void> ran;
    sel->Schedule(0ms, [&] { ran.set_value(); });
    EXPECT_EQ(ran.get_future().wait_for(2s), std::future_status::ready);
    sel->Stop();
    EXPECT_FALSE(sel->IsRunning());
}
