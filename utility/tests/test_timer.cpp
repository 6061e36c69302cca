// The timer manager: countdowns, callbacks that change or end their timers,
// the tick loop, the trigger worker and the process-wide manager.
//
// Time is driven by hand: CFakeMgr overrides the clock and the waits, and
// Tick() plays one pass of the loop (the wait ends one interval later, the
// entries are counted down, the next tick begins).
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

#include "Config.h"
#include "Logger.h"
#include "Subscriber.h"
#include "TriggerWorker.h"
#include "VellSem.h"
#include "VellTimerMgrImp.h"

namespace {

class CFakeMgr : public CVellTimerMgr {
public:
    CFakeMgr() { MarkTickStart(); }
    ~CFakeMgr() override { StopAndJoin(); }

    void Tick()
    {
        nowMs += static_cast<long long>(Interval()) * 1000;
        ++ticks;
        OnTimeout();
        MarkTickStart();
    }
    void Advance(long long ms) { nowMs += ms; }

    long long nowMs = 1000000;
    int ticks = 0;

    // Loop mode: each wait takes one permit of `permits` and moves the clock
    // by one interval.
    CVellSem permits;
    std::atomic<int> waits{0};

protected:
    unsigned long Min() override { return 1; }
    int TimerWait(unsigned long seconds) override
    {
        permits.P();
        nowMs += static_cast<long long>(seconds) * 1000;
        ++waits;
        return 0;
    }
    int End() override { return permits.V(); }
    long long NowMs() const override { return nowMs; }
    void Pause(std::chrono::milliseconds) override {}
};

// A timer whose behaviour per call is set by the test; it records the tick
// of each call.
class CProbeTimer : public CVellTimer {
public:
    explicit CProbeTimer(CFakeMgr* mgr = nullptr) : m_mgr(mgr) {}

    int OnTimer(const std::string& key, unsigned long& span) override
    {
        calls.push_back(m_mgr != nullptr ? m_mgr->ticks : 0);
        keys.push_back(key);
        seenSpans.push_back(span);
        if (action) {
            return action(key, span);
        }
        return 0;
    }

    std::vector<int> calls;
    std::vector<std::string> keys;
    std::vector<unsigned long> seenSpans;
    std::function<int(const std::string&, unsigned long&)> action;

private:
    CFakeMgr* m_mgr;
};

std::string Line(const std::string& key, unsigned long span, unsigned long left, const CVellTimer* t)
{
    return "key:" + key + " ulSpan:" + std::to_string(span) + " ulLeft:" + std::to_string(left) +
           " pTimer:" + std::to_string(reinterpret_cast<std::uintptr_t>(t)) + "\r\n";
}

void RunTicks(CFakeMgr& mgr, int n)
{
    for (int i = 0; i < n; ++i) {
        mgr.Tick();
    }
}

} // namespace

static_assert(std::has_virtual_destructor_v<CVellTimer>);
static_assert(std::has_virtual_destructor_v<CVellTimerMgrIf>);
static_assert(!std::is_copy_constructible_v<CVellTimerMgr> && !std::is_copy_assignable_v<CVellTimerMgr>);
static_assert(!std::is_copy_constructible_v<CTriggerWorker>);

TEST(TimerMgr, CallbackTicksFollowSpanAndCreationPoint)
{
    struct Case {
        unsigned long span;
        long long msIntoTick; // time since the current tick began, at creation
        std::vector<int> expected;
    };
    const Case cases[] = {
        {5, 0, {5, 11, 17}},
        {5, 999, {5, 11, 17}},
        {5, 1000, {6, 12, 18}},
        {0, 0, {1, 3, 5, 7, 9, 11, 13, 15, 17, 19}}, // raised to the interval
        {1, 1500, {2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {16, 0, {16}},
    };
    for (const auto& c : cases) {
        CFakeMgr mgr;
        CProbeTimer timer(&mgr);
        mgr.Advance(c.msIntoTick);
        ASSERT_EQ(0, mgr.CreateTimer(&timer, c.span, "k"));
        RunTicks(mgr, 20);
        EXPECT_EQ(c.expected, timer.calls) << "span " << c.span << ", " << c.msIntoTick << " ms into the tick";
    }
}

TEST(TimerMgr, CreateRejectsNullAndDuplicatesButAcceptsOtherKeys)
{
    CFakeMgr mgr;
    CProbeTimer a, b;
    EXPECT_EQ(-1, mgr.CreateTimer(nullptr, 3, "k"));
    EXPECT_EQ(0, mgr.CreateTimer(&a, 3, "k"));
    EXPECT_EQ(-1, mgr.CreateTimer(&a, 9, "k"));
    EXPECT_EQ(0, mgr.CreateTimer(&a, 4, "other"));
    EXPECT_EQ(0, mgr.CreateTimer(&b, 5, "k"));
    // The table is ordered by object address.
    const std::string ofA = Line("k", 3, 2, &a) + Line("other", 4, 3, &a);
    const std::string ofB = Line("k", 5, 4, &b);
    EXPECT_EQ("\r\n" + (&a < &b ? ofA + ofB : ofB + ofA), mgr.ToString());
}

TEST(TimerMgr, ToStringListsEntriesOfAnObjectInCreationOrder)
{
    CFakeMgr mgr;
    EXPECT_EQ("\r\n", mgr.ToString());
    CProbeTimer a;
    mgr.CreateTimer(&a, 2, "z");
    mgr.CreateTimer(&a, 3, "a");
    EXPECT_EQ("\r\n" + Line("z", 2, 1, &a) + Line("a", 3, 2, &a), mgr.ToString());
}

TEST(TimerMgr, DestroyRemovesExactlyTheNamedEntry)
{
    CFakeMgr mgr;
    CProbeTimer a, b;
    mgr.CreateTimer(&a, 2, "x");
    mgr.CreateTimer(&a, 2, "y");
    mgr.CreateTimer(&b, 2, "x");
    const std::string before = mgr.ToString();
    EXPECT_EQ(0, mgr.DestroyTimer(&a, "none"));
    EXPECT_EQ(0, mgr.DestroyTimer(nullptr, "x"));
    EXPECT_EQ(before, mgr.ToString());
    EXPECT_EQ(0, mgr.DestroyTimer(&a, "x"));
    const std::string ay = Line("y", 2, 1, &a), bx = Line("x", 2, 1, &b);
    EXPECT_EQ(&a < &b ? "\r\n" + ay + bx : "\r\n" + bx + ay, mgr.ToString());
    mgr.Finish();
    EXPECT_EQ("\r\n", mgr.ToString());
}

TEST(TimerMgr, CallbackResultEndsOrReshapesItsTimer)
{
    struct Case {
        const char* name;
        std::function<int(const std::string&, unsigned long&)> action;
        std::vector<int> expected;
        unsigned long spanAfter; // 0 when the entry must be gone
    };
    const Case cases[] = {
        {"non-zero ends it", [](const std::string&, unsigned long&) { return 1; }, {2}, 0},
        {"span 3", [](const std::string&, unsigned long& s) { s = 3; return 0; }, {2, 6, 10}, 3},
        {"span 0 becomes 1", [](const std::string&, unsigned long& s) { s = 0; return 0; }, {2, 4, 6, 8, 10}, 1},
        {"non-zero with a new span still ends it", [](const std::string&, unsigned long& s) { s = 7; return -1; },
         {2}, 0},
    };
    for (const auto& c : cases) {
        CFakeMgr mgr;
        CProbeTimer timer(&mgr);
        timer.action = c.action;
        mgr.CreateTimer(&timer, 2, "k");
        RunTicks(mgr, 10);
        EXPECT_EQ(c.expected, timer.calls) << c.name;
        // Called on the last tick: a kept entry restarts its countdown at the new span.
        const std::string kept = c.spanAfter == 0 ? "" : Line("k", c.spanAfter, c.spanAfter, &timer);
        EXPECT_EQ("\r\n" + kept, mgr.ToString()) << c.name;
    }
}

TEST(TimerMgr, SpanChangeCountsFromTheCallback)
{
    CFakeMgr mgr;
    CProbeTimer timer(&mgr);
    timer.action = [](const std::string&, unsigned long& s) { s = 3; return 0; };
    mgr.CreateTimer(&timer, 2, "k");
    RunTicks(mgr, 2);
    ASSERT_EQ(std::vector<int>{2}, timer.calls);
    EXPECT_EQ("\r\n" + Line("k", 3, 3, &timer), mgr.ToString());
}

TEST(TimerMgr, CallbacksMayDestroyTheirOwnAndOtherEntries)
{
    CFakeMgr mgr;
    CProbeTimer a(&mgr), b(&mgr);
    auto* doomed = new CProbeTimer(&mgr);
    // a's callback destroys b's entry and doomed's entry and object; a then
    // destroys its own entry and returns 0.
    a.action = [&](const std::string& key, unsigned long&) {
        mgr.DestroyTimer(&b, "b");
        mgr.DestroyTimer(doomed, "d");
        delete doomed;
        doomed = nullptr;
        mgr.DestroyTimer(&a, key);
        return 0;
    };
    mgr.CreateTimer(&a, 1, "a");
    mgr.CreateTimer(&b, 1, "b");
    mgr.CreateTimer(doomed, 1, "d");
    RunTicks(mgr, 4);
    EXPECT_EQ(std::vector<int>{1}, a.calls);
    // b runs in that tick only when its entry comes before a's.
    EXPECT_EQ(&b < &a ? std::vector<int>{1} : std::vector<int>{}, b.calls);
    EXPECT_EQ(nullptr, doomed);
    EXPECT_EQ("\r\n", mgr.ToString());
}

TEST(TimerMgr, CallbackMayCreateTimersAndDeleteItsOwnObject)
{
    CFakeMgr mgr;
    CProbeTimer later(&mgr);
    auto* once = new CProbeTimer(&mgr);
    once->action = [&](const std::string& key, unsigned long&) {
        EXPECT_EQ(0, mgr.CreateTimer(&later, 1, "later"));
        CVellTimer* me = once;
        mgr.DestroyTimer(me, key);
        delete once;
        return 1;
    };
    mgr.CreateTimer(once, 1, "once");
    RunTicks(mgr, 3);
    EXPECT_EQ(std::vector<int>{3}, later.calls);
    EXPECT_EQ("\r\n" + Line("later", 1, 1, &later), mgr.ToString());
}

TEST(TimerMgr, ThrowingCallbackEndsTheTickButNotTheManager)
{
    CFakeMgr mgr;
    CProbeTimer x(&mgr), y(&mgr);
    // The table is ordered by object address: make the first one throw once.
    CProbeTimer* first = &x < &y ? &x : &y;
    CProbeTimer* second = first == &x ? &y : &x;
    int throws = 1;
    first->action = [&](const std::string&, unsigned long&) -> int {
        if (throws-- > 0) {
            throw std::runtime_error("boom");
        }
        return 0;
    };
    mgr.CreateTimer(first, 1, "first");
    mgr.CreateTimer(second, 3, "second");
    RunTicks(mgr, 1);
    EXPECT_EQ("\r\n" + Line("first", 1, 1, first) + Line("second", 3, 2, second), mgr.ToString())
        << "the entry behind the failing one is not counted down in that tick";
    RunTicks(mgr, 6);
    EXPECT_EQ((std::vector<int>{1, 3, 5, 7}), first->calls);
    EXPECT_EQ((std::vector<int>{4}), second->calls);
}

namespace {

class CLineSink : public CSubscriber {
public:
    void Notify(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

bool EndsWith(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

TEST(TimerMgr, LogsDuplicatesAndCallbackFailures)
{
    CConfigImpl cfg;
    cfg.SetProperty("type", "sink");
    cfg.SetProperty("sink.device", "netlog");
    cfg.SetProperty("sink.level", std::vector<std::string>{"E_ERROR", "E_SYSINFO"});
    CLogger* logger = CSingleton<CLogger>::Instance();
    ASSERT_NE(nullptr, logger);
    ASSERT_EQ(0, logger->Initial(&cfg));
    ASSERT_EQ(0, logger->Start());
    CLineSink sink;
    ASSERT_TRUE(logger->RegisterNetLog(&sink));

    CFakeMgr mgr;
    CProbeTimer t(&mgr);
    t.action = [](const std::string&, unsigned long&) -> int { throw 42; };
    EXPECT_EQ(-1, mgr.CreateTimer(nullptr, 1, "null"));
    EXPECT_TRUE(sink.lines.empty()) << "a null timer is refused without a log line";
    mgr.CreateTimer(&t, 1, "dup");
    EXPECT_EQ(-1, mgr.CreateTimer(&t, 1, "dup"));
    mgr.Tick();
    logger->UnRegisterNetLog(&sink);
    logger->Finish();

    ASSERT_EQ(2u, sink.lines.size());
    EXPECT_TRUE(EndsWith(sink.lines[0], "E_SYSINFO:重复创建定时器:dup")) << sink.lines[0];
    EXPECT_TRUE(EndsWith(sink.lines[1], "E_ERROR:Unknow Exception OnTimeout")) << sink.lines[1];
}

TEST(TimerMgr, InitRaisesIntervalToMinimumAndScalesCountdowns)
{
    CFakeMgr mgr;
    EXPECT_EQ(0, mgr.Init(0));
    EXPECT_EQ(1ul, mgr.Interval());
    EXPECT_EQ(0, mgr.Init(5));
    EXPECT_EQ(5ul, mgr.Interval());
    CProbeTimer t(&mgr);
    mgr.CreateTimer(&t, 2, "k"); // raised to the interval; first countdown 0
    EXPECT_EQ("\r\n" + Line("k", 5, 0, &t), mgr.ToString());
    RunTicks(mgr, 4);
    EXPECT_EQ((std::vector<int>{1, 3}), t.calls);
}

TEST(TimerMgr, LoopTicksOnItsThreadAndStopsPromptly)
{
    CVellSem called;
    CProbeTimer t; // outlives the manager, whose destructor joins the thread
    t.action = [&](const std::string&, unsigned long&) {
        called.V();
        return 0;
    };
    CFakeMgr mgr;
    mgr.CreateTimer(&t, 1, "k");
    ASSERT_EQ(0, mgr.Start());
    EXPECT_EQ(0, mgr.Start());
    for (int i = 0; i < 3; ++i) {
        mgr.permits.V(); // one wait ends: countdown 0 -> call
        called.P();
        mgr.permits.V(); // countdown 1 -> 0
    }
    while (mgr.waits.load() < 6) {
        std::this_thread::yield();
    }
    mgr.Stop(); // no tick follows the end of the wait it interrupts
    EXPECT_FALSE(mgr.IsWorking());
    mgr.Finish();
    // A second Start joins the first thread and runs a new one; the
    // destructor joins that one.
    ASSERT_EQ(0, mgr.Start());
    EXPECT_EQ(3u, t.calls.size());
    mgr.Stop();
}

TEST(TriggerWorker, FiresOnceAndPassesNewSpanToItsManager)
{
    CFakeMgr mgr;
    CVellSem inside, release;
    CProbeTimer t;
    t.action = [&](const std::string&, unsigned long& s) {
        inside.V();
        release.P();
        s = 9;
        return 0;
    };
    mgr.CreateTimer(&t, 2, "k");
    tagTimer entry;
    entry.pTimer = &t;
    entry.ulSpan = 2;
    entry.key = "k";
    tagTimer other = entry;
    other.key = "ignored";
    {
        CTriggerWorker worker(&mgr);
        worker.Fire(entry);
        inside.P();
        worker.Fire(other); // still running: starts nothing
        release.V();
    }
    EXPECT_EQ(std::vector<std::string>{"k"}, t.keys);
    EXPECT_EQ("\r\n" + Line("k", 9, 1, &t), mgr.ToString());
}

TEST(TimerMgrImp, OneInstanceForAllThreadsAndStartIsIdempotent)
{
    std::set<CVellTimerMgrImp*> seen;
    std::vector<CVellTimerMgrImp*> got(4, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&got, i] { got[i] = CSingleton<CVellTimerMgrImp>::Instance(); });
    }
    for (auto& th : threads) {
        th.join();
    }
    seen.insert(got.begin(), got.end());
    ASSERT_EQ(1u, seen.size());
    CVellTimerMgrImp* mgr = *seen.begin();
    ASSERT_NE(nullptr, mgr);
    EXPECT_EQ(1ul, mgr->Interval());
    EXPECT_EQ(0, mgr->Start());
    EXPECT_EQ(0, mgr->Start());
    EXPECT_TRUE(mgr->IsWorking());
    // Left running: process exit stops and joins it (it wakes at once).
}

// After process exit the manager's thread is joined and it cannot be started
// again by a thread that is still running.
TEST(TimerMgrImp, StaysStoppedAfterProcessExit)
{
    // A fresh process: the check must be registered before the manager is made.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::atexit([] {
                CVellTimerMgrImp* mgr = CSingleton<CVellTimerMgrImp>::Instance();
                std::_Exit(!mgr->IsWorking() && mgr->Start() == -1 && !mgr->IsWorking() ? 3 : 4);
            });
            CSingleton<CVellTimerMgrImp>::Instance()->Start();
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}
