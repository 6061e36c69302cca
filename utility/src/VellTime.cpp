/*
 * Time of day stored as hour, minute and second, where arithmetic works in seconds since midnight
 * and wraps modulo one day. Invalid constructor input falls back to the current local time, and
 * 24:00:00 is the only accepted value with hour 24. Text output zero-pads each field and joins
 * them with the trimmed separator.
 */
#include "VellTime.h"

#include <cstdio>
#include <ctime>

#include "strutils.h"

namespace {

constexpr std::int64_t kDay = 86400;

std::string FormatTime(int hour, int minute, int second, const std::string& sep)
{
    const std::string s = strutils::trim(sep);
    char h[16], m[16], c[16];
    std::snprintf(h, sizeof(h), "%02d", hour);
    std::snprintf(m, sizeof(m), "%02d", minute);
    std::snprintf(c, sizeof(c), "%02d", second);
    return std::string(h) + s + m + s + c;
}

} // namespace

CVellTime::CVellTime()
{
    ToNow();
}

CVellTime::CVellTime(int hour, int minute, int second)
{
    if (IsValid(hour, minute, second)) {
        m_nHour = hour;
        m_nMinute = minute;
        m_nSecond = second;
    } else {
        ToNow();
    }
}

bool CVellTime::IsValid(int hour, int minute, int second)
{
    // Hour 24 is accepted only with zero minutes and seconds.
    if (hour == 24) {
        return minute == 0 && second == 0;
    }
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

void CVellTime::ToNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    if (localtime_r(&now, &tm) != nullptr) {
        m_nHour = tm.tm_hour;
        m_nMinute = tm.tm_min;
        // A leap second reads as the last ordinary second.
        m_nSecond = tm.tm_sec > 59 ? 59 : tm.tm_sec;
    }
}

int CVellTime::IntervalToNow() const
{
    // A negative difference means this time is later in the day than now, so it is taken as
    // yesterday: now 01:00:00 and this 23:00:00 give -79200 + 86400 = 7200.
    int diff = CVellTime() - *this;
    if (diff < 0) {
        diff += static_cast<int>(kDay);
    }
    return diff;
}

std::string CVellTime::ToString(const std::string& sep) const
{
    return FormatTime(m_nHour, m_nMinute, m_nSecond, sep);
}

std::string CVellTime::ToString(std::int64_t calendarTime, const std::string& sep)
{
    const std::time_t t = static_cast<std::time_t>(calendarTime);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) {
        return std::string();
    }
    return FormatTime(tm.tm_hour, tm.tm_min, tm.tm_sec > 59 ? 59 : tm.tm_sec, sep);
}

std::string CVellTime::NowToString(const std::string& sep)
{
    return CVellTime().ToString(sep);
}

// Returns the difference of the first unequal field, not just -1, 0 or 1.
int CVellTime::Compare(const CVellTime& other) const
{
    if (m_nHour != other.m_nHour) {
        return m_nHour - other.m_nHour;
    }
    if (m_nMinute != other.m_nMinute) {
        return m_nMinute - other.m_nMinute;
    }
    return m_nSecond - other.m_nSecond;
}

int CVellTime::operator-(const CVellTime& other) const
{
    // Not wrapped: 01:00:00 minus 23:00:00 is -79200.
    return (m_nHour - other.m_nHour) * 3600 + (m_nMinute - other.m_nMinute) * 60 +
           (m_nSecond - other.m_nSecond);
}

CVellTime CVellTime::FromSecondsOfDay(std::int64_t seconds)
{
    // In C++ the remainder keeps the sign of the dividend, so -1 % 86400 is -1; the shift turns it
    // into 86399, i.e. 23:59:59.
    std::int64_t s = seconds % kDay;
    if (s < 0) {
        s += kDay;
    }
    // Built from a valid 0:0:0 so that the constructor does not read the clock; the fields are
    // then overwritten.
    CVellTime t(0, 0, 0);
    t.m_nHour = static_cast<int>(s / 3600);
    t.m_nMinute = static_cast<int>((s % 3600) / 60);
    t.m_nSecond = static_cast<int>(s % 60);
    return t;
}

CVellTime& CVellTime::operator++(int)
{
    *this = FromSecondsOfDay(static_cast<std::int64_t>(SecondsOfDay()) + 1);
    return *this;
}

CVellTime& CVellTime::operator--(int)
{
    *this = FromSecondsOfDay(static_cast<std::int64_t>(SecondsOfDay()) - 1);
    return *this;
}

CVellTime CVellTime::operator+(int n) const
{
    // Adding zero returns an unchanged copy without going through the modulo wrap.
    if (n == 0) {
        return *this;
    }
    return FromSecondsOfDay(static_cast<std::int64_t>(SecondsOfDay()) + n);
}

CVellTime CVellTime::operator-(int n) const
{
    if (n == 0) {
        return *this;
    }
    return FromSecondsOfDay(static_cast<std::int64_t>(SecondsOfDay()) - static_cast<std::int64_t>(n));
}

// Leaves all three fields negative, which IsValid rejects.
CVellTime& CVellTime::operator-()
{
    m_nSecond = -m_nSecond;
    m_nMinute = -m_nMinute;
    m_nHour = -m_nHour;
    return *this;
}
