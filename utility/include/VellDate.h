// CVellDate: a day of the local calendar (year, month, day, weekday).
//
// Construction validates its input (year >= 1900, month 1-12, day within the
// month) and falls back to today's local date when it is invalid.  The text
// form read by the string constructor is exactly eight characters after
// trimming blanks and tabs: year in 0-3, month in 4-5, day in 6-7.
//
// Formatting: year (at least 4 digits), separator, month (2 digits),
// separator, day (2 digits); the separator is trimmed of blanks and tabs and
// may be empty ("20130507").  Today and now are the local calendar time of the
// system clock, broken down with localtime_r on every reading.
//
// The weekday (0 Sunday .. 6 Saturday) is kept in step with the date by every
// constructor and stepping operation; comparisons ignore it.
//
// Unary minus negates month, day and year in place; such a value is outside
// the calendar: stepping it first brings it back to today, and differences
// taken with it are plain arithmetic without meaning.
//
// Plain copyable value; not thread-safe (use one object per thread).
#pragma once

#include <cstdint>
#include <string>

#include "HobrinExport.h"

class HOBRIN_API CVellDate {
public:
    CVellDate();
    CVellDate(int year, int month, int day);
    explicit CVellDate(const std::string& text);

    int Year() const { return m_nYear; }
    int Month() const { return m_nMonth; }
    int Day() const { return m_nDay; }
    int WeekDay() const { return m_nWeekDay; }

    static bool IsLeap(int year);
    // Days of a month (1-12) of a year; 0 for a month outside 1-12.
    static int DaysOfMonth(int year, int month);
    // True when year, month and day name a day that the validating
    // constructor accepts.
    static bool IsValid(int year, int month, int day);

    bool IsToday() const;
    void Day2Today();
    // Today minus this date in days (positive for a past date).
    int IntervalToToday() const;

    std::string ToString(const std::string& sep) const;
    static std::string ToString(std::int64_t calendarTime, const std::string& sep);
    static std::string NowToString(const std::string& sep);

    // Sign orders the dates: the difference of the years, else the months,
    // else the days.
    int Compare(const CVellDate& other) const;
    bool operator<(const CVellDate& o) const { return Compare(o) < 0; }
    bool operator<=(const CVellDate& o) const { return Compare(o) <= 0; }
    bool operator>(const CVellDate& o) const { return Compare(o) > 0; }
    bool operator>=(const CVellDate& o) const { return Compare(o) >= 0; }
    bool operator==(const CVellDate& o) const { return Compare(o) == 0; }
    bool operator!=(const CVellDate& o) const { return Compare(o) != 0; }

    // This date minus the other, in days.
    int operator-(const CVellDate& other) const;
    // Step one day forward / back; the moved date itself is returned.
    CVellDate& operator++(int);
    CVellDate& operator--(int);
    // n days later / earlier; a negative n counts the other way.
    CVellDate operator+(int n) const;
    CVellDate operator-(int n) const;
    // Negates month, day and year in place.
    CVellDate& operator-();

    // Days of each month, row 0 common years, row 1 leap years; index 0 is 0.
    static const int m_nDayTab[2][13];

private:
    void SetToday();
    void FromDayNumber(std::int64_t days);
    std::int64_t DayNumber() const;
    bool IsValid() const { return IsValid(m_nYear, m_nMonth, m_nDay); }

    int m_nMonth = 1;
    int m_nDay = 1;
    int m_nYear = 1900;
    int m_nWeekDay = 1;
};
