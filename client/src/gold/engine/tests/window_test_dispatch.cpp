// Broadcasts dispatched on a network thread reach a real (offscreen) window:
// sent records are readable while the window handles them, posted records
// arrive on the user-interface thread and belong to the window, posted
// quotation indexes are read back through the handler's accessors.
#include "CHJTranHandler.h"
#include "HJSessionInfo.h"

#include "CBroadcastPacket.h"
#include "CWnd.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using HJTranHandler::CHJTranHandler;

namespace {

// The windowing layer as the notify target: the layer's own SendMessage and
// PostMessage over window handles.
class WndTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        // Forwards to the windowing layer's SendMessage and returns the window's result, so a sent
        // record is read while the sender waits.
        return ::SendMessage(wnd, message, wParam, lParam);
    }
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        // PostMessage's BOOL is turned into bool; false means the message was not queued.
        return ::PostMessage(wnd, message, wParam, lParam) != FALSE;
    }
};

// A test window that records what each gold notification carried and on which thread it ran.
class GoldWindow : public CWnd {
public:
    explicit GoldWindow(CHJTranHandler& h) : handler(h) {}

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages outside WM_USER to WM_USER + 40 go to the base procedure, so creation and
        // system messages are not counted.
        if (message < WM_USER || message > WM_USER + 40)
            return CWnd::WindowProc(message, wParam, lParam);
        // The flag latches: once any gold message runs on another thread it stays false, so one
        // stray delivery fails the test.
        onUiThread = onUiThread && std::this_thread::get_id() == uiThread;
        // Counted before the switch, so messages that reach the default branch are included too.
        ++handled;
        switch (message) {
        case WM_HJ_DEFER_ORDER:
            orderNo = reinterpret_cast<const tagDeferOrder*>(wParam)->orderNo;
            break;
        case WM_HJ_ORDER_CANCEL:
            cancelled = *reinterpret_cast<const std::string*>(wParam);
            break;
        case WM_HJ_BOURSE_BULLETIN: {
            auto* rec = reinterpret_cast<tagTNewBourseBulletin*>(wParam);
            bulletin = rec->title;
            delete rec;   // the window owns what was posted to it
            break;
        }
        case WM_HJ_QUOTATION: {
            // The quotation arrives as a cache index, not a record. It is read back through the
            // handler, and a refusal is counted when the index no longer resolves.
            tagQuotation q;
            if (handler.GetQuotation(static_cast<int>(wParam), q))
                last = q.last;
            else
                ++refused;
            break;
        }
        default:
            break;
        }
        return 0;
    }

    CHJTranHandler& handler;
    // Captured at construction, so the window must be built on the thread that pumps its messages.
    std::thread::id uiThread = std::this_thread::get_id();
    bool onUiThread = true;
    std::atomic<int> handled{0};
    std::string orderNo;
    std::string cancelled;
    std::string bulletin;
    std::string last;
    int refused = 0;
};

void PumpUntil(const std::function<bool()>& done)
{
    // Pumps until done() holds, for at most 20000 rounds of up to 5 ms each, so a lost message
    // ends the wait instead of hanging.
    for (int i = 0; i < 20000 && !done(); ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
}

TEST(GoldDispatchToWindow, SentAndPostedMessagesReachTheWindow)
{
    WndTarget target;
    // Installs the layer as the global notify target before any dispatch; it is reset to null at
    // the end so later tests do not reach this window.
    CNotifyTarget::Set(&target);
    CHJTranHandler handler;
    handler.InitNotifyLists();
    GoldWindow wnd(handler);
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "gold", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    // Registers the window for the four notifications the network thread triggers.
    for (int id : {HJTranHandler::kNotifyDeferOrderRtn, HJTranHandler::kNotifyDeferOrderCancelRtn,
                   HJTranHandler::kNotifyBourseBulletin, HJTranHandler::kNotifyDeferQuotation})
        RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&handler, id), wnd.GetSafeHwnd());
    tagQuotation q;
    q.instID = "Au(T+D)";
    handler.AddQuotation(q);

    std::atomic<bool> finished{false};
    // The broadcasts come from a separate thread to exercise cross-thread delivery. The unknown
    // command at the end reaches no window, which is why exactly four handled messages are
    // expected.
    std::thread network([&] {
        CBroadcastPacket order("onRecvRtnDeferOrder");
        order.AddParameter("orderNo", std::string("D-7"));
        handler.OnRecvPacket(order);
        CBroadcastPacket cancel("onRecvRtnDeferOrderCancel");
        cancel.AddParameter("orderNo", std::string("D-6"));
        handler.OnRecvPacket(cancel);
        CBroadcastPacket bulletin("onNewBourseBulletin");
        bulletin.AddParameter("title", std::string("休市公告"));
        handler.OnRecvPacket(bulletin);
        CBroadcastPacket quote("onRecvDeferQuotation");
        quote.AddParameter("instID", std::string("Au(T+D)"));
        quote.AddParameter("name", std::string("黄金延期"));
        quote.AddParameter("last", std::string("401.20"));
        handler.OnRecvPacket(quote);
        CBroadcastPacket unknown("onNotAnApi");
        handler.OnRecvPacket(unknown);
        finished = true;
    });
    // Pumping comes before join because a sent message holds the network thread until this thread
    // handles it.
    PumpUntil([&] { return finished && wnd.handled >= 4; });
    network.join();

    EXPECT_EQ(wnd.handled, 4);
    EXPECT_TRUE(wnd.onUiThread);
    EXPECT_EQ(wnd.orderNo, "D-7");
    EXPECT_EQ(wnd.cancelled, "D-6");
    EXPECT_EQ(wnd.bulletin, "休市公告");
    EXPECT_EQ(wnd.last, "401.20");

    // A posted index that a new gold login has emptied is refused, not read.
    CBroadcastPacket quote("onRecvDeferQuotation");
    quote.AddParameter("instID", std::string("Au(T+D)"));
    quote.AddParameter("name", std::string("x"));
    quote.AddParameter("last", std::string("402.00"));
    // Dispatched on this thread, the quotation is posted as index 0 and waits in the queue.
    // Clearing the caches before pumping leaves that index resolving to nothing, so the window
    // refuses it and keeps the price it last read.
    handler.OnRecvPacket(quote);
    handler.ClearCaches();
    PumpUntil([&] { return wnd.handled >= 5; });
    EXPECT_EQ(wnd.refused, 1);
    EXPECT_EQ(wnd.last, "401.20");

    // The window is destroyed before the target is reset, while the handler still lists its
    // handle.
    wnd.DestroyWindow();
    CNotifyTarget::Set(nullptr);
}

} // namespace
