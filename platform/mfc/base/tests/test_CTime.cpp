// CTime and CTimeSpan: local components, strftime formatting, arithmetic,
// and "now" from the services clock.
#include "CTime.h"
#include "TestServicesGTest.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// SetUp and TearDown must pair up: TearDown restores the earlier TZ, or unsets it. tzset after
// each change makes the C library reread the zone.
class CTimeTest : public ::testing::Test {
protected:
    // A fixed zone 8 hours east of UTC, without daylight saving and without
    // depending on the machine's zone database.
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_oldTz = tz != nullptr ? tz : "";
        // m_hadTz tells an unset TZ apart from an empty one, so TearDown can restore either.
        m_hadTz = tz != nullptr;
        ::setenv("TZ", "CST-8", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (m_hadTz)
            ::setenv("TZ", m_oldTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::string m_oldTz;
    bool m_hadTz = false;
};

TEST_F(CTimeTest, ComponentsInLocalTime)
{
    const CTime t(2024, 2, 29, 13, 5, 9);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 29);
    EXPECT_EQ(t.GetHour(), 13);
    EXPECT_EQ(t.GetMinute(), 5);
    EXPECT_EQ(t.GetSecond(), 9);
    EXPECT_EQ(t.GetDayOfWeek(), 5);  // Thursday
    // With the zone 8 hours east, local 08:00 on 1 January 1970 is the epoch, so GetTime returns
    // 0.
    EXPECT_EQ(CTime(1970, 1, 1, 8, 0, 0).GetTime(), 0);

    // Out-of-range components roll over like mktime.
    const CTime rolled(2023, 13, 1, 0, 0, 0);
    EXPECT_EQ(rolled.GetYear(), 2024);
    EXPECT_EQ(rolled.GetMonth(), 1);
    // Day 0 of March rolls back to the last day of February, which is 29 in the leap year 2024.
    EXPECT_EQ(CTime(2024, 3, 0, 0, 0, 0).GetDay(), 29);

    // Whole seconds, rounded towards the past.
    using namespace std::chrono;
    // -500 ms lies within the second before the epoch, so it floors to -1 rather than truncating
    // to 0. 1999 ms floors to 1.
    EXPECT_EQ(CTime(system_clock::time_point(milliseconds(-500))).GetTime(), -1);
    EXPECT_EQ(CTime(system_clock::time_point(milliseconds(1999))).GetTime(), 1);
}

TEST_F(CTimeTest, FormatTakesStrftimeCodes)
{
    const CTime t(2024, 2, 29, 13, 5, 9);
    struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%Y%m%d", "20240229"},
        {"%H%M%S", "130509"},
        {"%Y-%m-%d %H:%M:%S", "2024-02-29 13:05:09"},
        {"%Y年%m月%d日", "2024年02月29日"},
        {"%%", "%"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(t.Format(c.format), c.expected) << c.format;
    // FormatGmt formats in UTC: 13 local minus 8 hours gives 05.
    EXPECT_EQ(t.FormatGmt("%H"), "05");

    std::string longFormat;
    for (int i = 0; i < 200; ++i)
        longFormat += "%Y";
    // 200 copies of %Y at 4 bytes each make 800 bytes, so Format must handle long output.
    EXPECT_EQ(t.Format(longFormat.c_str()).GetLength(), 800);
}

TEST_F(CTimeTest, SpansAndArithmetic)
{
    const CTime a(2024, 1, 1, 0, 0, 0);
    const CTime b(2024, 1, 2, 2, 3, 4);
    const CTimeSpan d = b - a;
    // 1 day 2:03:04 is 86400 + 7200 + 180 + 4 = 93784 seconds. The totals span the whole interval
    // (26 hours, 26*60+3 = 1563 minutes), while GetHours and the like return only their own part.
    EXPECT_EQ(d.GetTotalSeconds(), 93784);
    EXPECT_EQ(d.GetDays(), 1);
    EXPECT_EQ(d.GetHours(), 2);
    EXPECT_EQ(d.GetMinutes(), 3);
    EXPECT_EQ(d.GetSeconds(), 4);
    EXPECT_EQ(d.GetTotalHours(), 26);
    EXPECT_EQ(d.GetTotalMinutes(), 1563);
    EXPECT_EQ(d, CTimeSpan(1, 2, 3, 4));
    EXPECT_EQ(d.Format("%D天 %H:%M:%S %%"), "1天 02:03:04 %");
    EXPECT_EQ(a + d, b);
    EXPECT_EQ(b - d, a);
    CTime c = a;
    // 31 days after 1 January is 1 February.
    c += CTimeSpan(31, 0, 0, 0);
    EXPECT_EQ(c.GetMonth(), 2);
    EXPECT_LT(a, b);
}

TEST_F(CTimeTest, CurrentTimeComesFromTheServicesClock)
{
    mfc::CGTestServices services;
    // While services is alive, GetCurrentTime reads its clock. Two seconds after 00:00:59 is
    // 00:01:01, crossing into the next minute.
    services.SetNow(CTime(2026, 3, 1, 0, 0, 59));
    EXPECT_EQ(CTime::GetCurrentTime(), CTime(2026, 3, 1, 0, 0, 59));
    services.Advance(std::chrono::seconds(2));
    EXPECT_EQ(CTime::GetCurrentTime().Format("%Y%m%d %H%M%S"), "20260301 000101");
}

} // namespace
