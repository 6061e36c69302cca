// The thread wrapper: start, stop, join, restart and failed starts.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>

#include "VellSem.h"
#include "WorkThread.h"

namespace {

// A body that records its hooks and waits for the end flag; End wakes it.
class CProbeThread : public CWorkThread {
public:
    // Stopping and joining here, before the members are destroyed, keeps the running body from
    // touching semaphores and strings that no longer exist.
    ~CProbeThread() override { StopAndJoin(); }

    // The body posts started so the test knows it is running, and optionally blocks on gate. It
    // then sleeps on wake until IsEnd turns true; End posts wake so the loop rechecks.
    int ThreadEntry() override
    {
        trace += "entry;";
        ++entries;
        started.V();
        if (holdBody) {
            gate.P();
        }
        while (!IsEnd()) {
            wake.P();
        }
        if (waitOnOwnThread) {
            Wait(); // must return at once on the object's own thread
            trace += "selfwait;";
        }
        if (bodyDone != nullptr) {
            bodyDone->store(true);
        }
        return 0;
    }
    int End() override
    {
        ++ends;
        wake.V();
        return 0;
    }

    using CThreadInferface::Wait;

    std::string trace;
    std::atomic<int> entries{0};
    std::atomic<int> ends{0};
    bool holdBody = false;
    bool waitOnOwnThread = false;
    // Set when the body returns; may outlive the object.
    std::atomic<bool>* bodyDone = nullptr;
    CVellSem started;
    CVellSem gate;
    CVellSem wake;
};

// Hooks visible, to check the order start, body, stop.
class CHookedThread : public CProbeThread {
protected:
    void OnStart() override { trace += "start;"; }
    void OnStop() override { trace += "stop;"; }
};

class CFailingThread : public CProbeThread {
protected:
    // Returns EAGAIN without creating a thread, which drives BeginThread down its failure path.
    int CreateThread(pthread_t&, void* (*)(void*), void*) override { return EAGAIN; }
};

} // namespace

static_assert(!std::is_copy_constructible_v<CWorkThread> && !std::is_copy_assignable_v<CWorkThread>);
static_assert(std::has_virtual_destructor_v<CThreadInferface>);

// OnStart runs before the body and OnStop after it; Wait joins the thread.
TEST(WorkThread, RunsHooksAroundBodyAndWaitJoins)
{
    CHookedThread t;
    ASSERT_EQ(0, t.BeginThread());
    EXPECT_TRUE(t.IsWorking());
    t.started.P();
    t.EndThread();
    t.Wait();
    EXPECT_EQ("start;entry;stop;", t.trace);
    EXPECT_EQ(1, t.ends.load());
}

TEST(WorkThread, SecondBeginStartsNothing)
{
    CProbeThread t;
    ASSERT_EQ(0, t.BeginThread());
    // A second BeginThread while running returns 0 and leaves the running thread as the only one.
    EXPECT_EQ(0, t.BeginThread());
    t.started.P();
    t.EndThread();
    t.Wait();
    EXPECT_EQ(1, t.entries.load());
}

TEST(WorkThread, EndThreadOnIdleObjectDoesNotCallEnd)
{
    CProbeThread t;
    t.EndThread();
    EXPECT_EQ(0, t.ends.load());
    EXPECT_FALSE(t.IsWorking());
}

// IsWorking turns false as soon as EndThread returns, even though the body is still blocked on
// gate.
TEST(WorkThread, IdleAtOnceAfterEndWhileBodyStillRuns)
{
    CProbeThread t;
    t.holdBody = true;
    ASSERT_EQ(0, t.BeginThread());
    t.started.P();
    t.EndThread();
    EXPECT_FALSE(t.IsWorking());
    EXPECT_EQ(1, t.ends.load());
    t.gate.V(); // let the body see the end flag
    t.Wait();
    EXPECT_EQ(1, t.entries.load());
}

TEST(WorkThread, WaitOnOwnThreadReturnsAtOnce)
{
    CProbeThread t;
    t.waitOnOwnThread = true;
    ASSERT_EQ(0, t.BeginThread());
    t.started.P();
    t.EndThread();
    t.Wait();
    EXPECT_EQ("entry;selfwait;", t.trace);
}

// Begin follows End without a Wait in between; each round still produces one entry and one End
// call.
TEST(WorkThread, RestartAfterEndRunsANewThread)
{
    CProbeThread t;
    for (int round = 1; round <= 3; ++round) {
        ASSERT_EQ(0, t.BeginThread());
        t.started.P();
        t.EndThread();
    }
    t.Wait();
    EXPECT_EQ(3, t.entries.load());
    EXPECT_EQ(3, t.ends.load());
}

TEST(WorkThread, DestructorStopsAndJoinsARunningThread)
{
    std::atomic<bool> bodyDone{false};
    auto t = std::make_unique<CProbeThread>();
    t->bodyDone = &bodyDone;
    ASSERT_EQ(0, t->BeginThread());
    t->started.P();
    EXPECT_EQ(1, t->entries.load());
    EXPECT_FALSE(bodyDone.load());
    // Resetting runs the destructor, which stops and joins the running body.
    t.reset(); // ends the body and waits for it
    EXPECT_TRUE(bodyDone.load());
}

TEST(WorkThread, FailedStartLeavesObjectIdle)
{
    CFailingThread t;
    EXPECT_EQ(EAGAIN, t.BeginThread());
    EXPECT_FALSE(t.IsWorking());
    // A failed start does not stick: each call tries to create again. EndThread on the idle object
    // does not call End.
    EXPECT_EQ(EAGAIN, t.BeginThread()) << "a later start tries again";
    t.EndThread();
    EXPECT_EQ(0, t.ends.load());
}
