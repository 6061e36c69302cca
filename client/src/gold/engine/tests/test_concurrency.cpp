// The caches under load: a network thread dispatches quotations, states,
// orders and new trading days at full rate while this thread reads through
// the accessors and empties the caches as a new gold login would.  Run under
// the sanitizer preset it shows any unguarded access.
#include "GoldTestSupport.h"

#include "CBroadcastPacket.h"
#include "strutils.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using HJTranHandler::CHJTranHandler;

namespace {

class NullTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND, unsigned int, std::uintptr_t, std::intptr_t) override { return 0; }
    bool Post(HWND, unsigned int message, std::uintptr_t wParam, std::intptr_t) override
    {
        goldtest::Recorder::Message m{nullptr, message, wParam, true};
        goldtest::FreePosted(m);
        return true;
    }
};

TEST(GoldCaches, BroadcastsAndReadsAndClearsTogether)
{
    NullTarget target;
    CNotifyTarget::Set(&target);
    CHJTranHandler handler;
    handler.InitNotifyLists();
    for (int id = 0; id < HJTranHandler::kNotifyIdCount; ++id)
        RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&handler, id), goldtest::FakeWnd(id));

    const std::string zipped = strutils::base64Encode(std::string("\x14\x03\x2B\x8F\x94\x02\x22\xE0", 8));
    std::atomic<bool> stop{false};
    std::atomic<long> dispatched{0};
    std::thread network([&] {
        long n = 0;
        while (!stop) {
            CBroadcastPacket q(n % 2 ? "onRecvDeferQuotation" : "onRecvSpotQuotation");
            q.AddParameter("instID", std::string("Au(T+D)"));
            q.AddParameter("name", std::string("x"));
            if (n % 3)
                q.AddParameter("sZipBuff", zipped);
            else
                q.AddParameter("last", std::to_string(n));
            handler.OnRecvPacket(q);
            CBroadcastPacket s("onRecvRtnDeferInstStateUpdate");
            s.AddParameter("instID", std::string("Au(T+D)"));
            s.AddParameter("tradeState", std::to_string(n % 5));
            handler.OnRecvPacket(s);
            CBroadcastPacket o("onRecvRtnSpotOrder");
            o.AddParameter("orderNo", std::to_string(n));
            handler.OnRecvPacket(o);
            CBroadcastPacket b("onNewBourseBulletin");
            b.AddParameter("title", std::string("t"));
            handler.OnRecvPacket(b);
            if (n % 50 == 0) {
                CBroadcastPacket init("onSysInit");
                handler.OnRecvPacket(init);
            }
            ++n;
            dispatched = n;
        }
    });

    long reads = 0;
    for (int round = 0; round < 300; ++round) {
        // The quotation board's first load after a login.
        tagQuotation q;
        q.instID = "Au(T+D)";
        handler.AddQuotation(q);
        handler.AddInstState("Au(T+D)", "0");
        for (int i = 0; i < 20; ++i) {
            tagQuotation out;
            if (handler.GetQuotation(0, out))
                ++reads;
            StringPair state;
            handler.GetInstState(0, state);
            reads += static_cast<long>(handler.GetSpotOrders().size() > 0);
            handler.FindQuotation("Au(T+D)");
        }
        handler.ClearCaches();   // a new gold login
    }
    // Let the network thread make some progress even on a busy machine.
    for (int i = 0; i < 10000 && dispatched < 100; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    stop = true;
    network.join();
    EXPECT_GT(dispatched.load(), 0);
    EXPECT_GT(reads, 0);
    CNotifyTarget::Set(nullptr);
}

} // namespace
