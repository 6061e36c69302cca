// Locks, conditions, guards and semaphores.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <cerrno>
#include <ctime>
#include <future>
#include <thread>
#include <type_traits>
#include <vector>

#include "CondMutex.h"
#include "Singleton.h"
#include "VellGuard.h"
#include "VellMutex.h"
#include "VellSem.h"

namespace {

// True when a thread other than the caller can take the mutex right now.
bool FreeForOthers(CVellMutex& m)
{
    // TryLock runs on a separate thread through std::async with launch::async, so a recursive
    // mutex held by the caller still reports busy. get() waits for that thread's answer.
    return std::async(std::launch::async, [&m] {
               if (!m.TryLock()) {
                   return false;
               }
               m.Unlock();
               return true;
           }).get();
}

// Adds the milliseconds to the nanosecond field and carries whole seconds into tv_sec, keeping
// tv_nsec below 1e9. For example, tv_nsec 900000000 plus 200 ms gives 1.1e9 ns, which is one more
// second and 100000000 ns.
timespec RealtimeIn(int ms)
{
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    long long ns = ts.tv_nsec + static_cast<long long>(ms) * 1000000LL;
    ts.tv_sec += static_cast<time_t>(ns / 1000000000LL);
    ts.tv_nsec = static_cast<long>(ns % 1000000000LL);
    return ts;
}

// Counts its constructions; slow enough to make racing creators overlap.
class CCountedOne : public CSingleton<CCountedOne> {
    // Lets CSingleton reach the private constructor and destructor.
    friend class CSingleton<CCountedOne>;

public:
    // Atomic because several racing threads may reach the constructor.
    static std::atomic<int> constructed;

private:
    CCountedOne()
    {
        ++constructed;
        // The sleep widens the window in which a second creator could slip in.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ~CCountedOne() = default;
    // Empty here; the exit probe below shows CSingleton calling this hook at process exit.
    void OnProcessExit() {}
};
std::atomic<int> CCountedOne::constructed{0};

// Records its constructions, deletions and the exit call.
class CExitProbe : public CSingleton<CExitProbe> {
    friend class CSingleton<CExitProbe>;

public:
    // Plain statics, read by an atexit handler in the death-test child after the singleton's exit
    // handling.
    static inline int constructed = 0;
    static inline int deleted = 0;
    bool exited = false;

private:
    CExitProbe() { ++constructed; }
    ~CExitProbe() { ++deleted; }
    void OnProcessExit() { exited = true; }
};

} // namespace

// Copying any of the lock types must fail to compile.
static_assert(!std::is_copy_constructible_v<CVellMutex> && !std::is_copy_assignable_v<CVellMutex>);
static_assert(!std::is_copy_constructible_v<CCondMutex> && !std::is_copy_assignable_v<CCondMutex>);
static_assert(!std::is_copy_constructible_v<CVellGuard> && !std::is_copy_assignable_v<CVellGuard>);
static_assert(!std::is_copy_constructible_v<CVellSem> && !std::is_copy_assignable_v<CVellSem>);

// Each Lock needs its own Unlock; the mutex only becomes free to other threads after the last one.
TEST(VellMutex, RecursiveHoldBlocksOthersUntilLastUnlock)
{
    CVellMutex m;
    m.Lock();
    m.Lock();
    EXPECT_FALSE(FreeForOthers(m));
    m.Unlock();
    EXPECT_FALSE(FreeForOthers(m)) << "one hold is still outstanding";

    std::atomic<bool> got{false};
    std::thread other([&] {
        m.Lock();
        got = true;
        m.Unlock();
    });
    // The pause gives the other thread time to block in Lock before the check.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(got.load());
    m.Unlock();
    other.join();
    EXPECT_TRUE(got.load());
}

// A deadline already past returns ETIMEDOUT, and the mutex is held again on return. TimeWaitAbs
// takes a realtime deadline, TimeWaitMono a monotonic one, and WaitFor a relative span, where a
// negative span also times out.
TEST(CondMutex, TimedWaitsWithPastDeadlineTimeOutAndKeepTheLock)
{
    CCondMutex c;
    c.Lock();
    timespec past{};
    clock_gettime(CLOCK_REALTIME, &past);
    past.tv_sec -= 5;
    EXPECT_EQ(ETIMEDOUT, c.TimeWaitAbs(past));
    EXPECT_FALSE(FreeForOthers(c));

    timespec monoPast{};
    clock_gettime(CLOCK_MONOTONIC, &monoPast);
    EXPECT_EQ(ETIMEDOUT, c.TimeWaitMono(monoPast));
    EXPECT_EQ(ETIMEDOUT, c.WaitFor(std::chrono::milliseconds(5)));
    EXPECT_EQ(ETIMEDOUT, c.WaitFor(std::chrono::milliseconds(-5)));
    EXPECT_FALSE(FreeForOthers(c));
    c.Unlock();
    EXPECT_TRUE(FreeForOthers(c));
}

TEST(CondMutex, SignalEndsTimeWaitAbsWithZero)
{
    CCondMutex c;
    std::atomic<bool> waiting{false};
    int rc = -1;
    std::thread waiter([&] {
        c.Lock();
        waiting = true;
        // The ten-second deadline is long enough that a result of 0 means the signal ended the
        // wait, not a timeout.
        rc = c.TimeWaitAbs(RealtimeIn(10000));
        c.Unlock();
    });
    while (!waiting.load()) {
        std::this_thread::yield();
    }
    c.Lock(); // succeeds only once the waiter is inside its wait
    c.Signal();
    c.Unlock();
    waiter.join();
    EXPECT_EQ(0, rc);
}

// The plain int counter is guarded by c's own mutex. Each waiter increments it under the lock and
// releases the lock only by entering the wait.
TEST(CondMutex, SignalAllWakesEveryWaiter)
{
    CCondMutex c;
    int waiting = 0;
    std::vector<int> results(3, -1);
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) {
        threads.emplace_back([&, i] {
            c.Lock();
            ++waiting;
            timespec deadline{};
            clock_gettime(CLOCK_MONOTONIC, &deadline);
            deadline.tv_sec += 10;
            results[i] = c.TimeWaitMono(deadline);
            c.Unlock();
        });
    }
    for (;;) {
        c.Lock();
        // Reading 3 while holding the lock therefore means all three threads are inside
        // TimeWaitMono, so SignalAll cannot miss one.
        const bool all = waiting == 3;
        if (all) {
            c.SignalAll();
        }
        c.Unlock();
        if (all) {
            break;
        }
        std::this_thread::yield();
    }
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ((std::vector<int>{0, 0, 0}), results);
}

// The guard's destructor releases the mutex during stack unwinding.
TEST(VellGuard, UnlocksWhenScopeIsLeftByException)
{
    CVellMutex m;
    try {
        CVellGuard g(m);
        EXPECT_FALSE(FreeForOthers(m));
        throw 1;
    } catch (int) {
    }
    EXPECT_TRUE(FreeForOthers(m));
}

// The count starts at three permits, so the fourth P blocks until a V. P and V return 0.
TEST(VellSem, CountedPBlocksUntilV)
{
    CVellSem s(3);
    EXPECT_EQ(0, s.P());
    EXPECT_EQ(0, s.P());
    EXPECT_EQ(0, s.P());

    std::atomic<bool> passed{false};
    std::thread fourth([&] {
        EXPECT_EQ(0, s.P());
        passed = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(passed.load());
    EXPECT_EQ(0, s.V());
    fourth.join();
    EXPECT_TRUE(passed.load());
}

// A default semaphore has no permits, so Try returns -1 with errno EAGAIN instead of blocking.
TEST(VellSem, TryTakesOnlyWhatIsThere)
{
    CVellSem s;
    errno = 0;
    EXPECT_EQ(-1, s.Try());
    EXPECT_EQ(EAGAIN, errno);
    EXPECT_EQ(0, s.V());
    EXPECT_EQ(0, s.Try());
    EXPECT_EQ(-1, s.Try());
}

// All eight threads spin on go so that their first Instance calls overlap.
TEST(Singleton, RacingFirstCallsCreateOneObject)
{
    std::atomic<bool> go{false};
    std::vector<CCountedOne*> got(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) {
                std::this_thread::yield();
            }
            got[i] = CSingleton<CCountedOne>::Instance();
        });
    }
    go = true;
    for (auto& t : threads) {
        t.join();
    }
    EXPECT_EQ(1, CCountedOne::constructed.load());
    ASSERT_NE(nullptr, got[0]);
    for (auto* p : got) {
        EXPECT_EQ(got[0], p);
    }
    EXPECT_EQ(got[0], CSingleton<CCountedOne>::Instance());
}

// A call made after the exit handler ran (here from a handler registered
// before the object was made, so it runs later) gets the same object, told
// of the exit, neither deleted nor made again.
TEST(Singleton, ExitLeavesTheSameObjectForLateCallers)
{
    // The threadsafe style runs the child in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static CExitProbe* first = nullptr;
            std::atexit([] {
                CExitProbe* late = CSingleton<CExitProbe>::Instance();
                const bool ok = late == first && late->exited && CExitProbe::constructed == 1 &&
                                CExitProbe::deleted == 0;
                // _Exit skips any remaining exit handlers and reports the check as code 3 or 4,
                // which EXPECT_EXIT reads.
                std::_Exit(ok ? 3 : 4);
            });
            first = CSingleton<CExitProbe>::Instance();
            std::exit(0);
        },
        ::testing::ExitedWithCode(3), "");
}
