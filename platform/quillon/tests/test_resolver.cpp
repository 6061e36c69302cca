// Host-name lookups: dotted addresses need none, a slow lookup is abandoned
// at its ceiling, and the selector thread never looks a name up.
#include "CResolver.h"
#include "CSelectorIo.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>

using namespace std::chrono_literals;

namespace {

// A lookup that answers 10.1.2.3 for "front.test", and can be held back.
class ScriptedLookup {
public:
    ScriptedLookup()
    {
        CResolver::SetLookup([this](const std::string& host, in_addr& out) {
            ++calls;
            std::unique_lock<std::mutex> g(m_lock);
            m_cv.wait(g, [&] { return !m_hold; });
            return host == "front.test" && ::inet_pton(AF_INET, "10.1.2.3", &out) == 1;
        });
    }
    ~ScriptedLookup()
    {
        Release();
        CResolver::SetLookup(nullptr);
    }
    void Hold()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_hold = true;
    }
    void Release()
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_hold = false;
        m_cv.notify_all();
    }
    std::atomic<int> calls{0};

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_hold = false;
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
    EXPECT_EQ(lookup.calls.load(), 0) << "a dotted address needs no lookup";
    ASSERT_TRUE(CResolver::Resolve("front.test", a));
    EXPECT_EQ(Text(a), "10.1.2.3");
    EXPECT_FALSE(CResolver::Resolve("other.test", a));
    EXPECT_FALSE(CResolver::Resolve("", a));
    EXPECT_FALSE(CResolver::Resolve(std::string("front.test\0x", 12), a));
}

TEST(Resolver, SlowLookupIsAbandonedAtTheCeiling)
{
    ScriptedLookup lookup;
    lookup.Hold();
    in_addr a{};
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(CResolver::Resolve("front.test", a, 50ms));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    lookup.Release();
    EXPECT_TRUE(CResolver::Resolve("front.test", a, 10s)) << "later lookups are not held up";
}

TEST(Resolver, NoLookupOnTheSelectorThread)
{
    ScriptedLookup lookup;
    CSelectorIo* sel = CSelectorIo::Instance();
    ASSERT_EQ(sel->Start(), 0);
    bool name = true, dotted = false, onSelector = false;
    ASSERT_TRUE(sel->RunSync([&] {
        in_addr a{};
        onSelector = CSelectorIo::OnSelectorThread();
        name = CResolver::Resolve("front.test", a);
        dotted = CResolver::Resolve("127.0.0.1", a);
    }));
    sel->Stop();
    EXPECT_TRUE(onSelector);
    EXPECT_FALSE(name);
    EXPECT_TRUE(dotted);
    EXPECT_EQ(lookup.calls.load(), 0);
    EXPECT_FALSE(CSelectorIo::OnSelectorThread());
}
