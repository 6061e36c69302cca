/*
 * Date and time of day joined from a CVellDate and a CVellTime. Comparisons order by date, then
 * time; differences are in seconds; adding seconds carries whole days into the date. Text forms
 * join the date text and the time text with a between string.
 */
#include "VellDateTime.h"

namespace {
constexpr std::int64_t kDay = 86400;
}

CVellDateTime::CVellDateTime() = default;

CVellDateTime::CVellDateTime(int year, int month, int day, int hour, int minute, int second)
    : m_date(year, month, day), m_time(hour, minute, second)
{
}

CVellDateTime::CVellDateTime(const CVellDate& date, const CVellTime& time) : m_date(date), m_time(time)
{
}

void CVellDateTime::ToNow()
{
    m_date.Day2Today();
    m_time.ToNow();
}

int CVellDateTime::IntervalToNow() const
{
    // Positive when this value lies in the past.
    return CVellDateTime() - *this;
}

std::string CVellDateTime::ToString(const std::string& dateSep, const std::string& timeSep,
                                    const std::string& between) const
{
    return m_date.ToString(dateSep) + between + m_time.ToString(timeSep);
}

std::string CVellDateTime::ToString(std::int64_t calendarTime, const std::string& dateSep,
                                    const std::string& timeSep, const std::string& between)
{
    // If the calendar time cannot be converted, the result is empty and no time part is added.
    const std::string d = CVellDate::ToString(calendarTime, dateSep);
    if (d.empty()) {
        return std::string();
    }
    return d + between + CVellTime::ToString(calendarTime, timeSep);
}

std::string CVellDateTime::NowToString(const std::string& dateSep, const std::string& timeSep,
                                       const std::string& between)
{
    return CVellDate::NowToString(dateSep) + between + CVellTime::NowToString(timeSep);
}

int CVellDateTime::Compare(const CVellDateTime& other) const
{
    const int d = m_date.Compare(other.m_date);
    return d != 0 ? d : m_time.Compare(other.m_time);
}

int CVellDateTime::operator-(const CVellDateTime& other) const
{
    const std::int64_t days = m_date - other.m_date;
    // Example: a value one day later at 01:00:00 minus one at 23:00:00 gives 86400 + (3600 -
    // 82800) = 7200.
    return static_cast<int>(days * kDay + (m_time - other.m_time));
}

CVellDateTime CVellDateTime::operator+(int n) const
{
    // Floor division by one day: 00:00:10 minus 20 seconds gives total -10, then rest 86390 and
    // days -1, i.e. 23:59:50 of the previous day.
    const std::int64_t total = static_cast<std::int64_t>(m_time.SecondsOfDay()) + n;
    std::int64_t days = total / kDay;
    std::int64_t rest = total % kDay;
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    return CVellDateTime(m_date + static_cast<int>(days), CVellTime::FromSecondsOfDay(rest));
}

CVellDateTime CVellDateTime::operator-(int n) const
{
    const std::int64_t total = static_cast<std::int64_t>(m_time.SecondsOfDay()) - n;
    std::int64_t days = total / kDay;
    std::int64_t rest = total % kDay;
    if (rest < 0) {
        rest += kDay;
        --days;
    }
    return CVellDateTime(m_date + static_cast<int>(days), CVellTime::FromSecondsOfDay(rest));
}

CVellDateTime& CVellDateTime::operator-()
{
    -m_date;
    -m_time;
    return *this;
}
