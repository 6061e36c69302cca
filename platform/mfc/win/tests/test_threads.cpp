// Messages from other threads: a send blocks until the user-interface thread
// handled it (also inside a modal loop) and fails at once for a window that
// is gone; posts to a window deleted before delivery are dropped; a burst of
// posts arrives in order through one event of the user-interface thread,
// also when one of them opens a modal loop; posts keep their order whatever
// thread made them; neither a flood of posts nor a long backlog holds
// timers back.
#include "CDialog.h"
#include "TestServicesGTest.h"
#include "WinTestSupport.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <semaphore>
#include <thread>
#include <vector>

#include "fixture_resource.h"

namespace {

class Receiver : public CDialog {
public:
    Receiver() : CDialog(IDD_KEYS) {}
    std::atomic<int> handled{0};
    // Handled by any receiver, also one deleted since.
    static inline std::atomic<int> handledByAll{0};
    std::thread::id handlerThread;
    afx_msg LRESULT OnWork(WPARAM w, LPARAM)
    {
        ++handled;
        ++handledByAll;
        handlerThread = std::this_thread::get_id();
        return static_cast<LRESULT>(w * 2);
    }
    afx_msg LRESULT OnDone(WPARAM w, LPARAM)
    {
        EndDialog(static_cast<int>(w));
        return 0;
    }
    // Records the order of arrival.
    std::vector<WPARAM> order;
    afx_msg LRESULT OnOrdered(WPARAM w, LPARAM)
    {
        order.push_back(w);
        return 0;
    }
    // Runs a nested event loop (as a modal dialog does) until `w` more
    // ordered messages have arrived, at most 20 s; records whether they did.
    bool nestedSawThem = false;
    afx_msg LRESULT OnNestedLoop(WPARAM w, LPARAM)
    {
        const std::size_t want = order.size() + w;
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (order.size() >= want)
                loop.quit();
        });
        poll.start(1);
        QTimer::singleShot(std::chrono::seconds(20), &loop, &QEventLoop::quit);
        loop.exec();
        nestedSawThem = order.size() >= want;
        return 0;
    }
    std::function<void()> onFlood;
    afx_msg LRESULT OnFlood(WPARAM, LPARAM)
    {
        onFlood();
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Receiver, CDialog)
    ON_MESSAGE(WM_USER + 20, &Receiver::OnWork)
    ON_MESSAGE(WM_USER + 21, &Receiver::OnDone)
    ON_MESSAGE(WM_USER + 22, &Receiver::OnOrdered)
    ON_MESSAGE(WM_USER + 23, &Receiver::OnNestedLoop)
    ON_MESSAGE(WM_USER + 24, &Receiver::OnFlood)
END_MESSAGE_MAP()

// Counts the toolkit's events of the program's own types (posted messages
// among them) delivered to any object while it lives.
class OwnEventCounter : public QObject {
public:
    OwnEventCounter() { QCoreApplication::instance()->installEventFilter(this); }
    ~OwnEventCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() >= QEvent::User)
            ++count;
        return QObject::eventFilter(watched, e);
    }
};

// A 0 ms timer started by the first post delivered: how many posts were
// delivered when it fired.
struct TimerProbe {
    TimerProbe()
    {
        timer.setSingleShot(true);
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] { deliveredWhenFired = delivered; });
    }
    void Delivered()
    {
        if (++delivered == 1)
            timer.start();
    }
    bool Fired() const { return deliveredWhenFired >= 0; }
    int delivered = 0;
    int deliveredWhenFired = -1;
    QTimer timer;
};

TEST(CrossThread, SendDuringAModalLoopBlocksUntilHandled)
{
    wintest::LoadFixture();
    Receiver dlg;
    LRESULT answer = 0;
    std::thread worker;
    QTimer::singleShot(0, [&] {
        const HWND h = dlg.GetSafeHwnd();
        worker = std::thread([h, &answer] {
            answer = ::SendMessage(h, WM_USER + 20, 21, 0);   // returns after the handler ran
            ::PostMessage(h, WM_USER + 21, 5, 0);
        });
    });
    EXPECT_EQ(dlg.DoModal(), 5);
    worker.join();
    EXPECT_EQ(answer, 42);
    EXPECT_EQ(dlg.handled.load(), 1);
    EXPECT_EQ(dlg.handlerThread, std::this_thread::get_id());
}

TEST(CrossThread, SendToAGoneWindowFailsAtOnce)
{
    wintest::LoadFixture();
    auto* dlg = new Receiver;
    ASSERT_TRUE(dlg->Create(IDD_KEYS));
    const HWND h = dlg->GetSafeHwnd();
    delete dlg;
    EXPECT_FALSE(::IsWindow(h));
    LRESULT answer = -1;
    BOOL posted = TRUE;
    std::thread worker([&] {
        answer = ::SendMessage(h, WM_USER + 20, 1, 0);   // no event loop runs: must not wait
        posted = ::PostMessage(h, WM_USER + 20, 1, 0);
    });
    worker.join();
    EXPECT_EQ(answer, 0);
    EXPECT_FALSE(posted);
}

TEST(CrossThread, WindowDestroyedWhileASenderWaitsReleasesIt)
{
    wintest::LoadFixture();
    Receiver dlg;
    ASSERT_TRUE(dlg.Create(IDD_KEYS));
    const HWND h = dlg.GetSafeHwnd();
    std::atomic<bool> started{false};
    std::atomic<bool> returned{false};
    LRESULT answer = -1;
    std::thread worker([&] {
        started = true;
        answer = ::SendMessage(h, WM_USER + 20, 1, 0);
        returned = true;
    });
    // Let the send get queued, then destroy without running the queue.
    while (!started)
        std::this_thread::yield();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(returned);
    dlg.DestroyWindow();
    worker.join();   // released by the destruction, not by the handler
    EXPECT_TRUE(returned);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(dlg.handled.load(), 0);
    wintest::Pump();   // the queued send is dropped harmlessly
    EXPECT_EQ(dlg.handled.load(), 0);
}

TEST(CrossThread, PostToAWindowDeletedBeforeDeliveryIsDropped)
{
    wintest::LoadFixture();
    auto* dlg = new Receiver;
    ASSERT_TRUE(dlg->Create(IDD_KEYS));
    const HWND h = dlg->GetSafeHwnd();
    EXPECT_TRUE(dlg->PostMessage(WM_USER + 20, 1));
    BOOL posted = FALSE;
    std::thread worker([h, &posted] { posted = ::PostMessage(h, WM_USER + 20, 2, 0); });
    worker.join();
    EXPECT_TRUE(posted);
    const int before = Receiver::handledByAll.load();
    delete dlg;
    wintest::Pump();   // nothing to deliver to; must not touch the deleted object
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(Receiver::handledByAll.load(), before);
}

// A network thread posting a burst (the quotation board's case) wakes the
// user-interface thread once, not once a message, and every message
// arrives in order.
TEST(CrossThread, ABurstOfPostsArrivesInOrderThroughOneEvent)
{
    wintest::LoadFixture();
    mfc::CGTestServices services;   // the clock stands still: no batch runs out of time
    Receiver dlg;
    ASSERT_TRUE(dlg.Create(IDD_KEYS));
    const HWND h = dlg.GetSafeHwnd();
    wintest::Pump();
    constexpr int kPosts = 200;
    std::thread worker([h] {
        for (int i = 0; i < kPosts; ++i)
            ::PostMessage(h, WM_USER + 22, static_cast<WPARAM>(i), 0);
    });
    worker.join();
    OwnEventCounter events;
    wintest::Pump();
    ASSERT_EQ(dlg.order.size(), std::size_t(kPosts));
    for (int i = 0; i < kPosts; ++i)
        EXPECT_EQ(dlg.order[std::size_t(i)], WPARAM(i));
    EXPECT_LE(events.count, 2);   // the batch, and the one it leaves for a modal loop
    dlg.DestroyWindow();
}

// A message of the burst that runs a modal loop: the messages behind it are
// delivered by that loop, not held until it ends.
TEST(CrossThread, PostsBehindAModalLoopAreDeliveredInsideIt)
{
    wintest::LoadFixture();
    Receiver dlg;
    ASSERT_TRUE(dlg.Create(IDD_KEYS));
    const HWND h = dlg.GetSafeHwnd();
    std::thread worker([h] {
        ::PostMessage(h, WM_USER + 23, 3, 0);
        for (int i = 0; i < 3; ++i)
            ::PostMessage(h, WM_USER + 22, static_cast<WPARAM>(i), 0);
    });
    worker.join();
    wintest::Pump();
    EXPECT_TRUE(dlg.nestedSawThem);
    EXPECT_EQ(dlg.order, (std::vector<WPARAM>{0, 1, 2}));
    dlg.DestroyWindow();
}

// Posts keep the order they were made in, also when the user-interface
// thread posts between two posts of another thread.
TEST(CrossThread, PostsArriveInTheOrderMadeWhateverTheThread)
{
    wintest::LoadFixture();
    Receiver dlg;
    ASSERT_TRUE(dlg.Create(IDD_KEYS));
    const HWND h = dlg.GetSafeHwnd();
    wintest::Pump();
    const auto postFromAnotherThread = [h](WPARAM w) {
        std::thread([h, w] { ::PostMessage(h, WM_USER + 22, w, 0); }).join();
    };
    postFromAnotherThread(0);
    dlg.PostMessage(WM_USER + 22, 1);
    postFromAnotherThread(2);
    dlg.PostMessage(WM_USER + 22, 3);
    wintest::Pump();
    EXPECT_EQ(dlg.order, (std::vector<WPARAM>{0, 1, 2, 3}));
    dlg.DestroyWindow();
}

// Another thread floods the window: each message is answered by a new post
// made while it is being handled, so the queue is never empty.  A 0 ms timer
// started by the first message still fires within a message or two: the
// posts made during a batch wait for the next turn of the event loop.
TEST(CrossThread, AFloodOfPostsDoesNotHoldATimerBack)
{
    wintest::LoadFixture();
    Receiver dlg;
    ASSERT_TRUE(dlg.Create(IDD_KEYS));
    const HWND h = dlg.GetSafeHwnd();
    wintest::Pump();

    constexpr int kFlood = 3000;   // the chain ends here if the timer never fires
    std::binary_semaphore ask{0};
    std::binary_semaphore posted{0};
    std::atomic<bool> stop{false};
    std::thread producer([&] {
        ::PostMessage(h, WM_USER + 24, 0, 0);
        for (;;) {
            ask.acquire();
            if (stop)
                return;
            ::PostMessage(h, WM_USER + 24, 0, 0);
            posted.release();
        }
    });

    TimerProbe probe;
    bool chainEnded = false;
    dlg.onFlood = [&] {
        probe.Delivered();
        if (probe.Fired() || probe.delivered >= kFlood) {
            chainEnded = true;
            return;
        }
        ask.release();
        posted.acquire();   // the next message is queued before this one returns
    };

    const auto ceiling = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while ((!chainEnded || !probe.Fired()) && std::chrono::steady_clock::now() < ceiling)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    stop = true;
    ask.release();
    producer.join();
    wintest::Pump();

    ASSERT_TRUE(chainEnded);
    ASSERT_GE(probe.deliveredWhenFired, 1);
    EXPECT_LE(probe.deliveredWhenFired, 10) << "of " << probe.delivered << " posts delivered";
    dlg.DestroyWindow();
}

// A backlog queued before its batch began is delivered in slices: once the
// batch has run 10 ms on the services clock the rest waits for the next turn
// of the event loop, and a timer runs in between.  Every post still arrives.
TEST(CrossThread, ALongBacklogIsDeliveredInSlices)
{
    wintest::LoadFixture();
    mfc::CGTestServices services;
    Receiver dlg;
    ASSERT_TRUE(dlg.Create(IDD_KEYS));
    const HWND h = dlg.GetSafeHwnd();
    wintest::Pump();
    constexpr int kPosts = 200;
    std::thread worker([h] {
        for (int i = 0; i < kPosts; ++i)
            ::PostMessage(h, WM_USER + 24, 0, 0);
    });
    worker.join();
    TimerProbe probe;
    dlg.onFlood = [&] {
        probe.Delivered();
        services.Advance(std::chrono::milliseconds(10));   // each handler takes its time
    };
    for (int i = 0; i < 100 && probe.delivered < kPosts; ++i)
        wintest::Pump();
    EXPECT_EQ(probe.delivered, kPosts);
    ASSERT_GE(probe.deliveredWhenFired, 1);
    EXPECT_LE(probe.deliveredWhenFired, 10);
    dlg.DestroyWindow();
}

} // namespace
