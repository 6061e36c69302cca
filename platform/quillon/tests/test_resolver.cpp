// Host-name lookups: dotted addresses need none, a slow lookup is abandoned
// at its ceiling, and the selector thread never looks a name up.
#include "CResolver.h"
#include "CSelectorIo.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

using namespace std::chrono_literals;

namespace {

// A lookup that answers 10.1.2.3 for "front.test", and can be held back.
// Its state is shared with the lookup function, which an abandoned helper
// thread may still be running after the test.
class ScriptedLookup {
public:
    ScriptedLookup() : m_state(std::make_shared<State>())
    {
        // The lambda captures the shared state by value, so it stays valid for a helper thread
        // still blocked here after this object is gone.
        CResolver::SetLookup([state = m_state](const std::string& host, in_addr& out) {
            // Counted before any hold, so a lookup that is held back still counts as a call.
            ++state->calls;
            std::unique_lock<std::mutex> g(state->lock);
            state->cv.wait(g, [&] { return !state->hold; });
            return host == "front.test" && ::inet_pton(AF_INET, "10.1.2.3", &out) == 1;
        });
    }
    ~ScriptedLookup()
    {
        // Release comes first so any held lookup finishes before the hook is removed.
        Release();
        CResolver::SetLookup(nullptr);
    }
    void Hold()
    {
        std::lock_guard<std::mutex> g(m_state->lock);
        m_state->hold = true;
    }
    void Release()
    {
        std::lock_guard<std::mutex> g(m_state->lock);
        m_state->hold = false;
        m_state->cv.notify_all();
    }
    int Calls() const { return m_state->calls.load(); }

private:
    struct State {
        std::mutex lock;
        std::condition_variable cv;
        bool hold = false;
        std::atomic<int> calls{0};
    };
    std::shared_ptr<State> m_state;
};

std::string Text(const in_addr& a)
{
    char buf[INET_ADDRSTRLEN] = {0};
    ::inet_ntop(AF_INET, &a, buf, sizeof buf);
    return buf;
}

} // namespace

TEST(Resolver, AddressesNamesAndFailures)
{
    ScriptedLookup lookup;
    in_addr a{};
    ASSERT_TRUE(CResolver::Resolve("192.168.0.7", a));
    EXPECT_EQ(Text(a), "192.168.0.7");
    // A dotted address converts directly without calling the lookup.
    EXPECT_EQ(lookup.Calls(), 0) << "a dotted address needs no lookup";
    ASSERT_TRUE(CResolver::Resolve("front.test", a));
    EXPECT_EQ(Text(a), "10.1.2.3");
    EXPECT_FALSE(CResolver::Resolve("other.test", a));
    EXPECT_FALSE(CResolver::Resolve("", a));
    // A name that only matches "front.test" up to an embedded NUL (12 bytes in all) must still
    // fail.
    EXPECT_FALSE(CResolver::Resolve(std::string("front.test\0x", 12), a));
}

TEST(Resolver, SlowLookupIsAbandonedAtTheCeiling)
{
    ScriptedLookup lookup;
    lookup.Hold();
    in_addr a{};
    const auto start = std::chrono::steady_clock::now();
    // A 50 ms ceiling while the lookup is held back; the 10 s bound below is loose, so only a
    // resolve that waits for the held lookup fails it.
    EXPECT_FALSE(CResolver::Resolve("front.test", a, 50ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    lookup.Release();
    // Once released, a fresh resolve succeeds even though the abandoned lookup may still be
    // finishing.
    EXPECT_TRUE(CResolver::Resolve("front.test", a, 10s)) << "later lookups are not held up";
}

TEST(Resolver, NoLookupOnTheSelectorThread)
{
    ScriptedLookup lookup;
    CSelectorIo* sel = CSelectorIo::Instance();
    ASSERT_EQ(sel->Start(), 0);
    bool name = true, dotted = false, onSelector = false;
    // RunSync runs the block on the selector thread: there a name resolve fails without calling
    // the lookup, while a dotted address still converts.
    ASSERT_TRUE(sel->RunSync([&] {
        in_addr a{};
        onSelector = CSelectorIo::OnSelectorThread();
        name = CResolver::Resolve("front.test", a);
        dotted = CResolver::Resolve("127.0.0.1", a);
    }));
    // Stopped before the checks so a failing expectation leaves no selector thread running.
    sel->Stop();
    EXPECT_TRUE(onSelector);
    EXPECT_FALSE(name);
    EXPECT_TRUE(dotted);
    EXPECT_EQ(lookup.Calls(), 0);
    // The test thread itself is never the selector thread.
    EXPECT_FALSE(CSelectorIo::OnSelectorThread());
}
