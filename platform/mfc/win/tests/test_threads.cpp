// Messages from other threads: a send blocks until the user-interface thread
// handled it (also inside a modal loop) and fails at once for a window that
// is gone; posts to a window deleted before delivery are dropped.
#include "CDialog.h"
#include "WinTestSupport.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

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
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Receiver, CDialog)
    ON_MESSAGE(WM_USER + 20, &Receiver::OnWork)
    ON_MESSAGE(WM_USER + 21, &Receiver::OnDone)
END_MESSAGE_MAP()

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

} // namespace
