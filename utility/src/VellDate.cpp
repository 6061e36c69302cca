/*
 * Calendar date stored as year, month, day and weekday, where arithmetic converts to a count of
 * days since 1970-01-01, shifts it and converts back. The constructors take only valid dates from
 * 1900 on and otherwise fall back to today's local date; the string constructor needs exactly
 * eight digits YYYYMMDD after trimming. The weekday uses 0 for Sunday, like tm_wday. Text output
 * zero-pads each field and joins them with the trimmed separator.
 */
#include "VellDate.h"

#include <cstdio>
#include <ctime>
#include <sstream>

#include "strutils.h"

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (any year).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d)
{
    // Years are counted from March so the leap day falls at the end; January and February belong
    // to the previous year here.
    y -= m <= 2 ? 1 : 0;
    // Rounds the era toward minus infinity, so negative years land in the right 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Trace for day 0: y 1969, era 4, yoe 369, doy 306, doe 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    return era * 146097 + doe - 719468;
}

bool LocalNow(std::tm& out)
{
    const std::time_t now = std::time(nullptr);
    // Fills the caller's tm and returns false if localtime_r fails.
    return localtime_r(&now, &out) != nullptr;
}

std::string FormatDate(int year, int month, int day, const std::string& sep)
{
    // The separator is trimmed first, so " / " and "/" give the same text; a year below 1000 is
    // padded to four digits.
    const std::string s = strutils::trim(sep);
    char y[16], m[16], d[16];
    std::snprintf(y, sizeof(y), "%04d", year);
    std::snprintf(m, sizeof(m), "%02d", month);
    std::snprintf(d, sizeof(d), "%02d", day);
    return std::string(y) + s + m + s + d;
}

// Succeeds when the stream reads an int from the start of text; "ab" fails.
bool ReadPart(const std::string& text, int& value)
{
    std::istringstream in(text);
    in >> value;
    return !in.fail();
}

} // namespace

// Row 1 is for leap years; column 0 is a placeholder, so months index 1 to 12 directly.
const int CVellDate::m_nDayTab[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

CVellDate::CVellDate()
{
    SetToday();
}

CVellDate::CVellDate(int year, int month, int day)
{
    // An invalid date does not report an error; it becomes today.
    if (IsValid(year, month, day)) {
        m_nYear = year;
        m_nMonth = month;
        m_nDay = day;
        // The double modulo keeps the weekday in 0..6 even for negative day numbers; day 0 gives
        // 4, Thursday.
        m_nWeekDay = static_cast<int>(((DayNumber() + 4) % 7 + 7) % 7);
    } else {
        SetToday();
    }
}

CVellDate::CVellDate(const std::string& text)
{
    const std::string t = strutils::trim(text);
    int year = 0, month = 0, day = 0;
    // Any length other than 8 after trimming, a part that does not parse or a date outside the
    // calendar falls back to today.
    if (t.size() == 8 && ReadPart(t.substr(0, 4), year) && ReadPart(t.substr(4, 2), month) &&
        ReadPart(t.substr(6, 2), day) && IsValid(year, month, day)) {
        m_nYear = year;
        m_nMonth = month;
        m_nDay = day;
        m_nWeekDay = static_cast<int>(((DayNumber() + 4) % 7 + 7) % 7);
    } else {
        SetToday();
    }
}

bool CVellDate::IsLeap(int year)
{
    // Gregorian rule: 1900 is not leap, 2000 is.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int CVellDate::DaysOfMonth(int year, int month)
{
    if (month < 1 || month > 12) {
        return 0;
    }
    return m_nDayTab[IsLeap(year) ? 1 : 0][month];
}

bool CVellDate::IsValid(int year, int month, int day)
{
    // Years before 1900 are rejected, as are days past the month's end, such as day 29 of February
    // in a non-leap year.
    return year >= 1900 && month >= 1 && month <= 12 && day >= 1 && day <= DaysOfMonth(year, month);
}

void CVellDate::SetToday()
{
    std::tm tm{};
    // If localtime_r fails, the fields keep whatever values they held.
    if (LocalNow(tm)) {
        m_nYear = tm.tm_year + 1900;
        m_nMonth = tm.tm_mon + 1;
        m_nDay = tm.tm_mday;
        m_nWeekDay = tm.tm_wday;
    }
}

std::int64_t CVellDate::DayNumber() const
{
    return DaysFromCivil(m_nYear, m_nMonth, m_nDay);
}

// Inverse of DaysFromCivil. Day 0 traces to era 4, doe 135080, yoe 369, doy 306, mp 10, giving day
// 1, month 1, year 1970.
void CVellDate::FromDayNumber(std::int64_t z)
{
    // The weekday is taken from z before z is shifted to the March-based era count.
    m_nWeekDay = static_cast<int>(((z + 4) % 7 + 7) % 7);
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const std::int64_t y = yoe + era * 400 + (m <= 2 ? 1 : 0);
    m_nYear = static_cast<int>(y);
    m_nMonth = m;
    m_nDay = d;
}

bool CVellDate::IsToday() const
{
    // Builds a fresh today on each call and compares all three fields.
    const CVellDate today;
    return Compare(today) == 0;
}

void CVellDate::Day2Today()
{
    SetToday();
}

int CVellDate::IntervalToToday() const
{
    // Positive when this date is in the past.
    return CVellDate() - *this;
}

std::string CVellDate::ToString(const std::string& sep) const
{
    return FormatDate(m_nYear, m_nMonth, m_nDay, sep);
}

std::string CVellDate::ToString(std::int64_t calendarTime, const std::string& sep)
{
    const std::time_t t = static_cast<std::time_t>(calendarTime);
    std::tm tm{};
    if (localtime_r(&t, &tm) == nullptr) {
        return std::string();
    }
    return FormatDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, sep);
}

std::string CVellDate::NowToString(const std::string& sep)
{
    return CVellDate().ToString(sep);
}

// Returns the difference of the first unequal field, not just -1, 0 or 1.
int CVellDate::Compare(const CVellDate& other) const
{
    if (m_nYear != other.m_nYear) {
        return m_nYear - other.m_nYear;
    }
    if (m_nMonth != other.m_nMonth) {
        return m_nMonth - other.m_nMonth;
    }
    return m_nDay - other.m_nDay;
}

int CVellDate::operator-(const CVellDate& other) const
{
    // Difference in days through day numbers, so month lengths and leap days count: March 1 minus
    // February 28 is 2 in a leap year and 1 otherwise.
    return static_cast<int>(DayNumber() - other.DayNumber());
}

CVellDate& CVellDate::operator++(int)
{
    // A value outside the calendar (e.g. negated) restarts from today.
    if (m_nMonth < 1 || m_nMonth > 12 || m_nDay < 1 || m_nDay > DaysOfMonth(m_nYear, m_nMonth)) {
        SetToday();
    }
    // Month and year rollover come from converting the day number back.
    FromDayNumber(DayNumber() + 1);
    return *this;
}

CVellDate& CVellDate::operator--(int)
{
    if (m_nMonth < 1 || m_nMonth > 12 || m_nDay < 1 || m_nDay > DaysOfMonth(m_nYear, m_nMonth)) {
        SetToday();
    }
    FromDayNumber(DayNumber() - 1);
    return *this;
}

CVellDate CVellDate::operator+(int n) const
{
    // r passes through the validating constructor, so a date outside the calendar, such as a
    // negated one, becomes today before n days are added.
    CVellDate r(m_nYear, m_nMonth, m_nDay);
    r.FromDayNumber(r.DayNumber() + n);
    return r;
}

CVellDate CVellDate::operator-(int n) const
{
    CVellDate r(m_nYear, m_nMonth, m_nDay);
    r.FromDayNumber(r.DayNumber() - static_cast<std::int64_t>(n));
    return r;
}

// Leaves all three fields negative, which the validity checks of the constructors and of ++ and --
// reject.
CVellDate& CVellDate::operator-()
{
    m_nMonth = -m_nMonth;
    m_nDay = -m_nDay;
    m_nYear = -m_nYear;
    return *this;
}
