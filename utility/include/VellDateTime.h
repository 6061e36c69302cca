// CVellDateTime: a local date and time of day (CVellDate + CVellTime).
//
// Each part is validated by its own constructor with its own fallback (today,
// now).  The constructor without arguments and ToNow read the clock twice
// (date, then time).  + n and - n move by seconds across days.
//
// Formatting: the date with its separator, the separator between (untrimmed),
// the time with its separator: ("-", ":", " ") gives "2013-05-07 14:25:03".
//
// Plain copyable value; not thread-safe (use one object per thread).
#pragma once

#include "VellDate.h"
#include "VellTime.h"

class HOBRIN_API CVellDateTime {
public:
    CVellDateTime();
    CVellDateTime(int year, int month, int day, int hour, int minute, int second);
    CVellDateTime(const CVellDate& date, const CVellTime& time);

    int Year() const { return m_date.Year(); }
    int Month() const { return m_date.Month(); }
    int Day() const { return m_date.Day(); }
    int WeekDay() const { return m_date.WeekDay(); }
    int Hour() const { return m_time.Hour(); }
    int Minute() const { return m_time.Minute(); }
    int Second() const { return m_time.Second(); }
    const CVellDate& Date() const { return m_date; }
    const CVellTime& Time() const { return m_time; }

    static bool IsLeap(int year) { return CVellDate::IsLeap(year); }
    bool IsToday() const { return m_date.IsToday(); }
    int IntervalToToday() const { return m_date.IntervalToToday(); }

    void ToNow();
    // Now minus this value in seconds.
    int IntervalToNow() const;

    std::string ToString(const std::string& dateSep, const std::string& timeSep,
                         const std::string& between) const;
    static std::string ToString(std::int64_t calendarTime, const std::string& dateSep,
                                const std::string& timeSep, const std::string& between);
    static std::string NowToString(const std::string& dateSep, const std::string& timeSep,
                                   const std::string& between);

    int Compare(const CVellDateTime& other) const;
    bool operator<(const CVellDateTime& o) const { return Compare(o) < 0; }
    bool operator<=(const CVellDateTime& o) const { return Compare(o) <= 0; }
    bool operator>(const CVellDateTime& o) const { return Compare(o) > 0; }
    bool operator>=(const CVellDateTime& o) const { return Compare(o) >= 0; }
    bool operator==(const CVellDateTime& o) const { return Compare(o) == 0; }
    bool operator!=(const CVellDateTime& o) const { return Compare(o) != 0; }

    // This value minus the other in seconds.
    int operator-(const CVellDateTime& other) const;
    CVellDateTime operator+(int n) const;
    CVellDateTime operator-(int n) const;
    // Negates every field of both parts in place.
    CVellDateTime& operator-();

private:
    CVellDate m_date;
    CVellTime m_time;
};
