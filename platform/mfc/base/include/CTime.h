// CTime.h - a moment as whole seconds since 1970-01-01 00:00:00 UTC, read and
// built in local time (the TZ of the process).
//
// GetCurrentTime reads the wall clock of the services interface, so tests
// that install the test double decide what "now" is.  The component
// constructor normalises like mktime (month 13 is January of the next
// year); nDST < 0 lets the C library decide daylight saving.  GetDayOfWeek
// counts 1 = Sunday to 7 = Saturday.  Format takes strftime codes (%Y %m %d
// %H %M %S %y %b %A ...); the format's other bytes, GBK text included, are
// copied unchanged.  FormatGmt does the same in UTC.
#pragma once

#include "CString.h"
#include "CTimeSpan.h"
#include "MfcTypes.h"

// <chrono> does not compile with the GBK execution character set (its unit
// suffix literals); <mutex> brings the clock and duration types.
#include <mutex>
#include <ctime>

class CTime {
public:
    CTime() = default;
    CTime(__time64_t time) : m_time(time) {}
    CTime(int year, int month, int day, int hour, int minute, int second, int nDST = -1);
    CTime(std::chrono::system_clock::time_point time);

    static CTime GetCurrentTime();

    __time64_t GetTime() const { return m_time; }
    std::chrono::system_clock::time_point ToTimePoint() const;
    struct tm* GetLocalTm(struct tm* out) const;
    struct tm* GetGmtTm(struct tm* out) const;

    int GetYear() const;
    int GetMonth() const;        // 1-12
    int GetDay() const;          // 1-31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;    // 1 = Sunday

    CString Format(const char* format) const;
    CString FormatGmt(const char* format) const;

    CTime operator+(CTimeSpan span) const { return CTime(m_time + span.GetTotalSeconds()); }
    CTime operator-(CTimeSpan span) const { return CTime(m_time - span.GetTotalSeconds()); }
    CTimeSpan operator-(CTime other) const { return CTimeSpan(m_time - other.m_time); }
    CTime& operator+=(CTimeSpan span) { m_time += span.GetTotalSeconds(); return *this; }
    CTime& operator-=(CTimeSpan span) { m_time -= span.GetTotalSeconds(); return *this; }
    auto operator<=>(const CTime&) const = default;
    bool operator==(const CTime&) const = default;

private:
    __time64_t m_time = 0;
};
