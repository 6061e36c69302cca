// Dates, times of day and date-times of the local calendar.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <string>

#include "VellDateTime.h"

namespace {

struct Ymd {
    int y, m, d;
};

// Fixed separators let the expectations be written as "YYYY-MM-DD" and "HH:MM:SS".
std::string Str(const CVellDate& d)
{
    return d.ToString("-");
}

std::string Str(const CVellTime& t)
{
    return t.ToString(":");
}

// The fallback reads the clock: accept today as read before or after.
template <class T>
bool IsNowish(const T& value, const T& before)
{
    // A default-built value reads the clock, so accepting the value read before or after tolerates
    // midnight, or a new second, passing during the test.
    const T after;
    return value == before || value == after;
}

std::int64_t LocalCalendarTime(int y, int mo, int d, int h, int mi, int s)
{
    std::tm tm{};
    tm.tm_year = y - 1900;
    tm.tm_mon = mo - 1;
    tm.tm_mday = d;
    tm.tm_hour = h;
    tm.tm_min = mi;
    tm.tm_sec = s;
    // A tm_isdst of -1 lets mktime decide daylight saving itself, so the time_t matches the
    // wall-clock time that ToString reads back.
    tm.tm_isdst = -1;
    return static_cast<std::int64_t>(std::mktime(&tm));
}

bool AllDigits(const std::string& s)
{
    return s.find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

TEST(VellDate, NumbersAreValidatedWithTodayAsFallback)
{
    struct Case {
        Ymd in;
        bool valid;
    };
    // Valid dates start in 1900. Feb 29 exists only in leap years, months run 1..12, and days are
    // limited per month.
    const Case cases[] = {
        {{2012, 2, 29}, true},  {{2000, 2, 29}, true},   {{1900, 1, 1}, true},  {{2013, 12, 31}, true},
        {{2013, 2, 29}, false}, {{1900, 2, 29}, false},  {{1899, 12, 31}, false}, {{2013, 13, 1}, false},
        {{2013, 0, 1}, false},  {{2013, 4, 31}, false},  {{2013, 4, 0}, false},  {{-2012, 2, 29}, false},
    };
    for (const auto& c : cases) {
        const CVellDate before;
        const CVellDate d(c.in.y, c.in.m, c.in.d);
        if (c.valid) {
            EXPECT_EQ(c.in.y, d.Year());
            EXPECT_EQ(c.in.m, d.Month());
            EXPECT_EQ(c.in.d, d.Day());
        } else {
            // An invalid date falls back to today rather than failing.
            EXPECT_TRUE(IsNowish(d, before)) << c.in.y << "-" << c.in.m << "-" << c.in.d << " gave " << Str(d);
        }
    }
}

TEST(VellDate, TextOfEightCharactersIsReadPartByPart)
{
    struct Case {
        const char* text;
        const char* expected; // nullptr: today
    };
    // Text is trimmed and must then be exactly eight characters. Year, month and day are read from
    // fixed positions 0-3, 4-5 and 6-7, so " 2" and "+2" are read as 2. A ten-character
    // "2012-02-29" therefore falls back to today.
    const Case cases[] = {
        {"  20120229\t", "2012-02-29"}, {"20130507", "2013-05-07"}, {"2012 2 9", "2012-02-09"},
        {"2012+2+9", "2012-02-09"},     {"2012-02-29", nullptr},    {"2012022", nullptr},
        {"201202290", nullptr},         {"abcd0229", nullptr},      {"2012ab29", nullptr},
        {"20121301", nullptr},          {"20130229", nullptr},      {"", nullptr},
    };
    for (const auto& c : cases) {
        const CVellDate before;
        const CVellDate d{std::string(c.text)};
        if (c.expected != nullptr) {
            EXPECT_EQ(c.expected, Str(d)) << "'" << c.text << "'";
        } else {
            EXPECT_TRUE(IsNowish(d, before)) << "'" << c.text << "' gave " << Str(d);
        }
    }
}

TEST(VellDate, LeapYears)
{
    EXPECT_TRUE(CVellDate::IsLeap(2000));
    EXPECT_TRUE(CVellDate::IsLeap(2012));
    EXPECT_TRUE(CVellDate::IsLeap(2400));
    EXPECT_FALSE(CVellDate::IsLeap(1900));
    EXPECT_FALSE(CVellDate::IsLeap(2013));
    EXPECT_FALSE(CVellDate::IsLeap(2100));
}

TEST(VellDate, SteppingByDays)
{
    struct Case {
        Ymd from;
        int n;
        const char* expected;
    };
    // The steps cross month and year ends and leap days. 36525 days is 100 years of 365 days plus
    // 25 leap days. Stepping back from 1900-01-01 reaches 1899-12-31, though the constructor
    // rejects that year.
    const Case cases[] = {
        {{2012, 12, 31}, 1, "2013-01-01"},  {{2012, 3, 1}, -1, "2012-02-29"}, {{2013, 1, 1}, -1, "2012-12-31"},
        {{2013, 3, 1}, -1, "2013-02-28"},   {{2012, 2, 28}, 1, "2012-02-29"}, {{2013, 2, 28}, 1, "2013-03-01"},
        {{2012, 1, 1}, 366, "2013-01-01"},  {{2013, 5, 7}, 0, "2013-05-07"},  {{2000, 1, 1}, 36525, "2100-01-01"},
        {{2013, 1, 31}, 29, "2013-03-01"},  {{1900, 1, 1}, -1, "1899-12-31"},
    };
    for (const auto& c : cases) {
        const CVellDate d(c.from.y, c.from.m, c.from.d);
        EXPECT_EQ(c.expected, Str(d + c.n)) << Str(d) << " + " << c.n;
        EXPECT_EQ(c.expected, Str(d - (-c.n))) << Str(d) << " - " << -c.n;
        // The difference of two dates must undo the step that made them.
        EXPECT_EQ(c.n, (d + c.n) - d);
        EXPECT_EQ(-c.n, d - (d + c.n));
    }
    CVellDate d(2012, 12, 31);
    EXPECT_EQ("2013-01-01", Str(d++)) << "postfix returns the moved date";
    EXPECT_EQ("2013-01-01", Str(d));
    // Postfix decrement, like increment, returns the moved date.
    EXPECT_EQ("2012-12-31", Str(d--));
}

TEST(VellDate, DifferencesAndOrder)
{
    const CVellDate a(2013, 1, 1), b(2012, 1, 1);
    EXPECT_EQ(366, a - b);
    EXPECT_EQ(-366, b - a);
    EXPECT_EQ(0, a - a);
    EXPECT_TRUE(b < a && b <= a && a > b && a >= b && a != b && !(a == b));
    EXPECT_LT(CVellDate(2013, 1, 31).Compare(CVellDate(2013, 2, 1)), 0);
    EXPECT_GT(CVellDate(2014, 1, 1).Compare(CVellDate(2013, 12, 31)), 0);

    const CVellDate today;
    const CVellDate sameDay(today.Year(), today.Month(), today.Day());
    EXPECT_EQ(today, sameDay);
    EXPECT_TRUE(sameDay.IsToday());
    EXPECT_EQ(0, sameDay.IntervalToToday());
    // Past dates give a positive count: ten days ago gives 10.
    EXPECT_EQ(10, (sameDay - 10).IntervalToToday());
    CVellDate old(2001, 1, 1);
    old.Day2Today();
    EXPECT_EQ(today, old);
}

TEST(VellDate, WeekdayFollowsTheDate)
{
    // Days count from Sunday as 0, like tm_wday: 2013-05-07 was a Tuesday and 1900-01-01 a Monday.
    EXPECT_EQ(2, CVellDate(2013, 5, 7).WeekDay());
    EXPECT_EQ(3, CVellDate(2012, 2, 29).WeekDay());
    EXPECT_EQ(1, CVellDate(1900, 1, 1).WeekDay());
    EXPECT_EQ(3, (CVellDate(2013, 5, 7) + 1).WeekDay());
    std::tm tm{};
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &tm);
    const CVellDate today;
    // Compares only when both clock reads fall on the same day.
    if (today.Day() == tm.tm_mday) {
        EXPECT_EQ(tm.tm_wday, today.WeekDay());
    }
}

TEST(VellDate, FormatsWithTrimmedSeparator)
{
    const CVellDate d(2013, 5, 7);
    EXPECT_EQ("20130507", d.ToString(""));
    // The separator is trimmed of blanks, and a blank-only one vanishes; a multi-byte separator is
    // kept whole.
    EXPECT_EQ("20130507", d.ToString(" \t "));
    EXPECT_EQ("2013-05-07", d.ToString("-"));
    EXPECT_EQ("2013/05/07", d.ToString(" / "));
    EXPECT_EQ("2013年05年07", d.ToString("年"));

    const std::int64_t t = LocalCalendarTime(2013, 5, 7, 14, 25, 3);
    EXPECT_EQ("2013-05-07", CVellDate::ToString(t, "-"));
    const std::string now = CVellDate::NowToString("-");
    ASSERT_EQ(10u, now.size());
    EXPECT_TRUE(AllDigits(now.substr(0, 4) + now.substr(5, 2) + now.substr(8, 2))) << now;
}

TEST(VellDate, NegatedDateStepsFromToday)
{
    CVellDate d(2013, 5, 7);
    -d;
    // Unary minus negates the fields of d in place, so d now lies outside the calendar.
    EXPECT_EQ(-2013, d.Year());
    EXPECT_EQ(-5, d.Month());
    EXPECT_EQ(-7, d.Day());
    // A date outside the calendar is stepped from today.  Done again when the
    // day changed while the steps ran.
    for (;;) {
        const CVellDate today;
        const CVellDate plus = d + 3;
        const CVellDate minus = d - 2;
        CVellDate up = d;
        up++;
        CVellDate down = d;
        down--;
        if (CVellDate() != today)
            continue;
        EXPECT_EQ((today + 3).ToString("-"), plus.ToString("-"));
        EXPECT_EQ((today - 2).ToString("-"), minus.ToString("-"));
        EXPECT_EQ((today + 1).ToString("-"), up.ToString("-"));
        EXPECT_EQ((today - 1).ToString("-"), down.ToString("-"));
        break;
    }
}

TEST(VellTime, NumbersAreValidatedWithNowAsFallback)
{
    struct Case {
        int h, m, s;
        bool valid;
    };
    // Hour 24 is accepted only as 24:00:00.
    const Case cases[] = {
        {24, 0, 0, true},  {0, 0, 0, true},    {23, 59, 59, true}, {24, 0, 1, false},
        {24, 1, 0, false}, {10, 60, 0, false}, {0, 0, 60, false},  {-1, 0, 0, false},
    };
    for (const auto& c : cases) {
        const CVellTime before;
        const CVellTime t(c.h, c.m, c.s);
        if (c.valid) {
            EXPECT_EQ(c.h * 3600 + c.m * 60 + c.s, t.SecondsOfDay());
        } else {
            EXPECT_TRUE(IsNowish(t, before)) << c.h << ":" << c.m << ":" << c.s << " gave " << Str(t);
        }
    }
}

TEST(VellTime, ArithmeticWrapsAroundTheDayForAnySeconds)
{
    struct Case {
        int h, m, s;
        int n;
        const char* plus;
    };
    // Results wrap modulo 86400. INT_MAX leaves 11647 s (3:14:07), giving 15:14:07, and INT_MIN
    // leaves 74752 s (20:45:52), giving 08:45:52. 24:00:00 plus 0 stays "24:00:00", yet plus 1
    // gives 00:00:01.
    const Case cases[] = {
        {23, 59, 30, 45, "00:00:15"},
        {0, 0, 10, -20, "23:59:50"},
        {10, 0, 0, 3661, "11:01:01"},
        {10, 0, 0, 0, "10:00:00"},
        {10, 0, 0, -3600, "09:00:00"},
        {10, 0, 0, 3 * 86400 + 5, "10:00:05"},
        {10, 0, 0, -(2 * 86400) - 1, "09:59:59"},
        {23, 0, 0, 49 * 3600, "00:00:00"},
        {1, 0, 0, -(25 * 3600), "00:00:00"},
        {12, 0, 0, INT_MAX, "15:14:07"},
        {12, 0, 0, INT_MIN, "08:45:52"},
        {24, 0, 0, 1, "00:00:01"},
    };
    for (const auto& c : cases) {
        const CVellTime t(c.h, c.m, c.s);
        EXPECT_EQ(c.plus, Str(t + c.n)) << Str(t) << " + " << c.n;
        // Negating INT_MIN would overflow, so that case tests only addition.
        if (c.n != INT_MIN) {
            EXPECT_EQ(c.plus, Str(t - (-c.n))) << Str(t) << " - " << -c.n;
        }
    }
    EXPECT_EQ("24:00:00", Str(CVellTime(24, 0, 0) + 0));
}

TEST(VellTime, StepsAndDifferences)
{
    CVellTime t(23, 59, 59);
    // Postfix forms return the moved time, here wrapping past midnight.
    EXPECT_EQ("00:00:00", Str(t++));
    EXPECT_EQ("23:59:59", Str(t--));
    EXPECT_EQ("10:00:00", Str(CVellTime(9, 59, 59)++));

    const CVellTime a(10, 0, 0), b(9, 59, 59);
    EXPECT_EQ(1, a - b);
    EXPECT_EQ(-1, b - a);
    EXPECT_TRUE(b < a && a > b && a != b && a == CVellTime(10, 0, 0));
    EXPECT_GT(CVellTime(10, 0, 0).Compare(CVellTime(9, 59, 59)), 0);

    CVellTime n(10, 20, 30);
    -n;
    EXPECT_EQ(-10, n.Hour());
    EXPECT_EQ(-20, n.Minute());
    EXPECT_EQ(-30, n.Second());
}

TEST(VellTime, IntervalToNowLooksBackOverTheLastDay)
{
    // Done again when the clock's second changed while the test read it.
    for (;;) {
        const CVellTime now;
        // Counts seconds back to the time within the last day, so a time 100 s ahead counts as
        // yesterday: 86400 - 100 = 86300.
        const int back = (now - 100).IntervalToNow(); // 100 s ago, across midnight too
        const int ahead = (now + 100).IntervalToNow(); // taken as yesterday
        if (CVellTime() != now)
            continue;
        EXPECT_EQ(100, back);
        EXPECT_EQ(86300, ahead);
        break;
    }
}

TEST(VellTime, FormatsWithTrimmedSeparator)
{
    const CVellTime t(14, 25, 3);
    EXPECT_EQ("14:25:03", t.ToString(":"));
    EXPECT_EQ("142503", t.ToString(""));
    EXPECT_EQ("14.25.03", t.ToString(" . "));
    EXPECT_EQ("14:25:03", CVellTime::ToString(LocalCalendarTime(2013, 5, 7, 14, 25, 3), ":"));
    const std::string now = CVellTime::NowToString("");
    EXPECT_EQ(6u, now.size());
    EXPECT_TRUE(AllDigits(now)) << now;
}

TEST(VellDateTime, PartsFallBackIndependently)
{
    const CVellDate todayBefore;
    const CVellDateTime dt(2013, 2, 29, 10, 0, 0);
    // The invalid date falls back to today on its own, while the valid time is kept.
    EXPECT_TRUE(IsNowish(dt.Date(), todayBefore));
    EXPECT_EQ("10:00:00", Str(dt.Time()));
    const CVellDateTime ok(2013, 5, 7, 14, 25, 3);
    EXPECT_EQ("2013-05-07 14:25:03", ok.ToString("-", ":", " "));
    // Date and time separators are trimmed, but the joiner " | " is used exactly as given.
    EXPECT_EQ("20130507 | 142503", ok.ToString(" ", "", " | "));
    EXPECT_EQ(2, ok.WeekDay());
}

TEST(VellDateTime, DifferenceInSeconds)
{
    struct Case {
        int a[6];
        int b[6];
        int seconds; // a - b
    };
    const Case cases[] = {
        {{2013, 1, 2, 10, 0, 0}, {2013, 1, 1, 11, 0, 0}, 82800},
        {{2013, 1, 1, 0, 0, 0}, {2012, 12, 31, 23, 59, 59}, 1},
        {{2013, 3, 1, 0, 0, 0}, {2012, 3, 1, 0, 0, 0}, 365 * 86400},
        {{2013, 1, 1, 0, 0, 0}, {2013, 1, 1, 0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const CVellDateTime a(c.a[0], c.a[1], c.a[2], c.a[3], c.a[4], c.a[5]);
        const CVellDateTime b(c.b[0], c.b[1], c.b[2], c.b[3], c.b[4], c.b[5]);
        EXPECT_EQ(c.seconds, a - b);
        EXPECT_EQ(-c.seconds, b - a);
        EXPECT_EQ(c.seconds > 0, a > b);
        EXPECT_EQ(c.seconds == 0, a == b);
    }
}

TEST(VellDateTime, AddingSecondsMovesAcrossDays)
{
    struct Case {
        int from[6];
        int n;
        const char* expected;
    };
    const Case cases[] = {
        {{2012, 12, 31, 23, 59, 30}, 45, "2013-01-01 00:00:15"},
        {{2013, 1, 1, 0, 0, 10}, -20, "2012-12-31 23:59:50"},
        {{2012, 2, 28, 12, 0, 0}, 2 * 86400, "2012-03-01 12:00:00"},
        {{2013, 3, 1, 0, 0, 0}, -1, "2013-02-28 23:59:59"},
        {{2013, 3, 1, 0, 0, 0}, -86400, "2013-02-28 00:00:00"},
        {{2013, 5, 7, 14, 25, 3}, 0, "2013-05-07 14:25:03"},
    };
    for (const auto& c : cases) {
        const CVellDateTime dt(c.from[0], c.from[1], c.from[2], c.from[3], c.from[4], c.from[5]);
        EXPECT_EQ(c.expected, (dt + c.n).ToString("-", ":", " ")) << c.n;
        EXPECT_EQ(c.expected, (dt - (-c.n)).ToString("-", ":", " ")) << -c.n;
        EXPECT_EQ(c.n, (dt + c.n) - dt);
    }
}

TEST(VellDateTime, NowAndStaticForms)
{
    const std::int64_t t = LocalCalendarTime(2013, 5, 7, 14, 25, 3);
    EXPECT_EQ("2013-05-07 14:25:03", CVellDateTime::ToString(t, "-", ":", " "));
    const std::string now = CVellDateTime::NowToString("-", "", " ");
    // "YYYY-MM-DD", a space and six time digits make 10 + 1 + 6 = 17 characters.
    EXPECT_EQ(17u, now.size()) << now;
    for (;;) {
        const CVellDateTime now;
        const int interval = (now - 30).IntervalToNow();
        if (CVellDateTime() != now)
            continue;
        EXPECT_EQ(30, interval);
        break;
    }
    const CVellDate before;
    CVellDateTime dt(2001, 1, 1, 0, 0, 0);
    // ToNow moves both parts to the current clock, so the date must be today.
    dt.ToNow();
    EXPECT_TRUE(IsNowish(dt.Date(), before)) << dt.ToString("-", ":", " ");
}
