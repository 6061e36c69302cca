// CVellTime: a local time of day to the second (hour, minute, second).
//
// Construction validates its input (0-23, 0-59, 0-59, or exactly 24:00:00)
// and falls back to the time now when it is invalid.  Now is the local time of
// the system clock, broken down with localtime_r on every reading.
//
// Arithmetic is on the 24-hour circle: + n and - n take any number of seconds
// (negative and multi-day included) and give the time of day that many seconds
// later / earlier; ++ and -- step one second with the same wrap.
//
// Formatting: hour, separator, minute, separator, second, each 2 digits; the
// separator is trimmed of blanks and tabs and may be empty ("142503").
//
// Plain copyable value; not thread-safe (use one object per thread).
#pragma once

#include <cstdint>
#include <string>

#include "HobrinExport.h"

class HOBRIN_API CVellTime {
public:
    CVellTime();
    CVellTime(int hour, int minute, int second);

    int Hour() const { return m_nHour; }
    int Minute() const { return m_nMinute; }
    int Second() const { return m_nSecond; }

    static bool IsValid(int hour, int minute, int second);

    void ToNow();
    // Now minus this time in seconds; 86400 is added when that is negative
    // (the time is taken as one of the last 24 hours).
    int IntervalToNow() const;

    std::string ToString(const std::string& sep) const;
    static std::string ToString(std::int64_t calendarTime, const std::string& sep);
    static std::string NowToString(const std::string& sep);

    int Compare(const CVellTime& other) const;
    bool operator<(const CVellTime& o) const { return Compare(o) < 0; }
    bool operator<=(const CVellTime& o) const { return Compare(o) <= 0; }
    bool operator>(const CVellTime& o) const { return Compare(o) > 0; }
    bool operator>=(const CVellTime& o) const { return Compare(o) >= 0; }
    bool operator==(const CVellTime& o) const { return Compare(o) == 0; }
    bool operator!=(const CVellTime& o) const { return Compare(o) != 0; }

    // This time minus the other in seconds (no wrap).
    int operator-(const CVellTime& other) const;
    // One second forward / back; the moved time itself is returned.
    CVellTime& operator++(int);
    CVellTime& operator--(int);
    CVellTime operator+(int n) const;
    CVellTime operator-(int n) const;
    // Negates second, minute and hour in place.
    CVellTime& operator-();

    // Seconds since midnight (24:00:00 gives 86400).
    int SecondsOfDay() const { return m_nHour * 3600 + m_nMinute * 60 + m_nSecond; }
    // The time of day of a second count, taken modulo one day.
    static CVellTime FromSecondsOfDay(std::int64_t seconds);

private:
    int m_nSecond = 0;
    int m_nMinute = 0;
    int m_nHour = 0;
};
