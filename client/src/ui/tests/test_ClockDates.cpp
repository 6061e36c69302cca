// Today and now through the services clock, and the date-picker arithmetic.
#include "ClockDates.h"

#include "TestServicesGTest.h"
#include "UiTestSupport.h"

namespace {

// SetNow fixes the clock that the date texts read. At 2026-01-05 09:03:07 the texts are "20260105"
// and "090307", and an empty separator gives the same text as TodayString.
TEST(ClockDates, TodayAndNowFollowTheServicesClock)
{
    mfc::CGTestServices services;
    services.SetNow(CTime(2026, 1, 5, 9, 3, 7));
    EXPECT_EQ(TodayString(), CString("20260105"));
    EXPECT_EQ(NowTimeString(), CString("090307"));
    EXPECT_EQ(TodayWithSeparator("-"), CString("2026-01-05"));
    EXPECT_EQ(TodayWithSeparator(""), CString("20260105"));

    services.SetNow(CTime(2026, 11, 25, 23, 59, 59));
    EXPECT_EQ(TodayWithSeparator("/"), CString("2026/11/25"));
    EXPECT_EQ(NowTimeString(), CString("235959"));
}

// Each case gives a month and the length of the month before it. March of 2024 and 2000 gives 29,
// March of 1900 gives 28, and January reaches back across the year to December's 31.
TEST(ClockDates, DaysOfPreviousMonth)
{
    struct {
        int year, month, days;
    } cases[] = {
        {2026, 1, 31}, {2026, 2, 31}, {2026, 3, 28}, {2024, 3, 29}, {2000, 3, 29}, {1900, 3, 28},
        {2026, 4, 31}, {2026, 5, 30}, {2026, 7, 30}, {2026, 8, 31}, {2026, 9, 31}, {2026, 10, 30},
        {2026, 11, 31}, {2026, 12, 30},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::DaysOfPreviousMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
}

// MonthAgo steps back by the length of the previous month. From 2024-03-15 that is February's 29
// days, 29 × 86400 = 2505600 seconds, and from 2026-06-01 it is May's 31 days.
TEST(ClockDates, MonthAgoGoesBackThePreviousMonthsLength)
{
    const CTime march(2024, 3, 15, 10, 0, 0);
    EXPECT_EQ((march - ui::MonthAgo(march)).GetTotalSeconds(), 29 * 86400);
    const CTime june(2026, 6, 1, 10, 0, 0);
    EXPECT_EQ((june - ui::MonthAgo(june)).GetTotalSeconds(), 31 * 86400);
}

TEST(ClockDates, ParseDate8)
{
    const auto date = ui::ParseDate8("20260105");
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(*date, CTime(2026, 1, 5, 0, 0, 0));
    // Only exactly eight digits that form a real date parse. Wrong lengths, a letter, month 13,
    // February 31, day zero and 19691231 give no value.
    for (const char* bad : {"", "2026", "2026010", "202601050", "2026o105", "20261305", "20260231", "20260100",
                            "19691231"})
        EXPECT_FALSE(ui::ParseDate8(bad).has_value()) << bad;
}

} // namespace
