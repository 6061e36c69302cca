// The network manager keeps registered items in memory, updates them by
// instance, and refreshes them through a query handler.
#include "CNetMgr.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

class NetMgr : public ::testing::Test {
protected:
    // The manager is a process-wide singleton, so it is cleared around every test to keep keys
    // from one test out of the next.
    void SetUp() override { mgr->Clear(); }
    void TearDown() override { mgr->Clear(); }
    CNetMgr* mgr = CNetMgr::Instance();
};

CNMO Item(const std::string& oid, const std::string& key, const std::string& value)
{
    // The instance is built the way the manager matches it, oid "." key. The time stamp is fixed,
    // so only the value differs between items.
    return CNMO(oid, oid + "." + key, value, "2026-01-02 030405");
}

} // namespace

TEST_F(NetMgr, RegisterUpdateAndRead)
{
    ASSERT_EQ(mgr->Register("conn", {Item("1.6", "conn", "1"), Item("1.7", "conn", "0")}), 0);
    EXPECT_EQ(mgr->Update(Item("1.6", "conn", "2")), 0);
    // "1.6.other" is an instance that no registered item has.
    EXPECT_NE(mgr->Update(Item("1.6", "other", "2")), 0) << "unknown instance";
    CNMO got;
    ASSERT_EQ(mgr->GetItem("1.6.conn", got), 0);
    EXPECT_EQ(got.GetValue(), "2");
    EXPECT_EQ(mgr->Items("conn").size(), 2u);

    // "1.8.conn" is not yet in "conn", so the keyed Update adds it, making three items.
    EXPECT_EQ(mgr->Update("conn", Item("1.8", "conn", "5")), 0) << "keyed update appends";
    EXPECT_EQ(mgr->Items("conn").size(), 3u);
    EXPECT_NE(mgr->Update("nobody", Item("1.8", "nobody", "5")), 0);

    ASSERT_EQ(mgr->Register("conn", {Item("1.2", "conn", "127.0.0.1")}), 0);
    EXPECT_EQ(mgr->Items("conn").size(), 1u) << "a second Register replaces";
    EXPECT_EQ(mgr->Unregister("conn"), 0);
    EXPECT_FALSE(mgr->IsRegistered("conn"));
}

TEST_F(NetMgr, QueryRefreshesThroughHandler)
{
    mgr->Register("conn", {Item("1.7", "conn", "0")});
    int calls = 0;
    mgr->SetQueryHandler("conn", [&](std::vector<CNMO>& items) {
        ++calls;
        // calls counts how often the handler has run, so the first Query must show "100".
        items[0].SetValue(std::to_string(100 * calls));
        return 0;
    });
    std::vector<CNMO> items;
    ASSERT_EQ(mgr->Query("conn", items), 0);
    EXPECT_EQ(items[0].GetValue(), "100");
    EXPECT_EQ(mgr->Items("conn")[0].GetValue(), "100") << "the refreshed copy is stored";
    EXPECT_NE(mgr->Query("missing", items), 0);
}

TEST_F(NetMgr, ConcurrentUpdatesAreSafe)
{
    mgr->Register("conn", {Item("1.7", "conn", "0")});
    // Thread a is the only writer and its last write is i = 1999, so that value must be left once
    // both threads are joined. Thread b only reads at the same time.
    std::thread a([&] { for (int i = 0; i < 2000; ++i) mgr->Update(Item("1.7", "conn", std::to_string(i))); });
    std::thread b([&] { for (int i = 0; i < 2000; ++i) (void)mgr->Items("conn"); });
    a.join();
    b.join();
    CNMO got;
    ASSERT_EQ(mgr->GetItem("1.7.conn", got), 0);
    EXPECT_EQ(got.GetValue(), "1999");
}
