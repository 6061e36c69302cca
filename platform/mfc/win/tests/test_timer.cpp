// Timers run on the services clock: a test moves the clock instead of
// sleeping.
#include "CWnd.h"
#include "TestServicesGTest.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Records the ID of each tick. killOn names a timer that the handler kills on its own tick;
// destroyOn3 destroys the window on the third tick of any timer.
class TimerWnd : public CWnd {
public:
    std::vector<UINT_PTR> ticks;
    UINT_PTR killOn = 0;
    bool destroyOn3 = false;
    afx_msg void OnTimer(UINT_PTR id)
    {
        ticks.push_back(id);
        if (id == killOn)
            KillTimer(id);
        if (destroyOn3 && ticks.size() == 3)
            DestroyWindow();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(TimerWnd, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class TimerTest : public ::testing::Test {
protected:
    // services is declared before wnd, so it is built first and destroyed after the window, whose
    // timers run on its clock.
    void SetUp() override { ASSERT_TRUE(wnd.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0)); }
    mfc::CGTestServices services;
    TimerWnd wnd;
};

TEST_F(TimerTest, TicksFollowTheClock)
{
    EXPECT_EQ(wnd.SetTimer(1, 1000), 1u);
    EXPECT_EQ(wnd.SetTimer(2, 300), 2u);
    services.Advance(999ms);
    // The 300 ms timer fires at 300, 600 and 900 ms. The 1000 ms timer is still 1 ms short at 999
    // ms.
    EXPECT_EQ(wnd.ticks, (std::vector<UINT_PTR>{2, 2, 2}));
    services.Advance(1ms);
    EXPECT_EQ(wnd.ticks, (std::vector<UINT_PTR>{2, 2, 2, 1}));
}

TEST_F(TimerTest, SettingAgainRestartsAndKillStops)
{
    wnd.SetTimer(1, 1000);
    services.Advance(600ms);
    // Restarting at 600 ms moves the first tick to 1600 ms: nothing has fired at 1200 ms, and one
    // tick comes by 1600 ms.
    wnd.SetTimer(1, 1000);   // restarts: next tick 1000 ms from now
    services.Advance(600ms);
    EXPECT_TRUE(wnd.ticks.empty());
    services.Advance(400ms);
    EXPECT_EQ(wnd.ticks.size(), 1u);
    EXPECT_TRUE(wnd.KillTimer(1));
    EXPECT_FALSE(wnd.KillTimer(1));
    services.Advance(5s);
    EXPECT_EQ(wnd.ticks.size(), 1u);
    EXPECT_EQ(services.ActiveTimers(), 0u);
}

TEST_F(TimerTest, KillInsideTheHandlerAndDestroyStopTimers)
{
    wnd.killOn = 7;
    wnd.SetTimer(7, 100);
    wnd.destroyOn3 = true;
    wnd.SetTimer(8, 100);
    // At 100 ms, timer 7 fires and is killed, then timer 8 fires. At 200 ms, timer 8 gives the
    // third tick, which destroys the window and ends timer 8 as well.
    services.Advance(1s);
    // 7 fires once and is killed; 8 fires until the window is gone.
    EXPECT_EQ(wnd.ticks, (std::vector<UINT_PTR>{7, 8, 8}));
    EXPECT_FALSE(::IsWindow(wnd.GetSafeHwnd()));
    EXPECT_EQ(services.ActiveTimers(), 0u);
    EXPECT_EQ(wnd.SetTimer(9, 100), 0u);   // no window, no timer
}

} // namespace
