// CTimeSpan.h - a signed span of whole seconds, the difference of two CTime
// values.
//
// GetDays, GetHours (0-23 of the last day), GetMinutes (0-59) and
// GetSeconds (0-59) split the span; the GetTotal... members count it whole.
// Format takes the codes %D (days), %H, %M, %S (two digits) and %% and
// copies every other byte.
#pragma once

#include "CString.h"
#include "MfcTypes.h"

// <chrono> does not compile with the GBK execution character set (its unit
// suffix literals); <mutex> brings the clock and duration types.
#include <mutex>

class CTimeSpan {
public:
    CTimeSpan() = default;
    CTimeSpan(LONGLONG seconds) : m_seconds(seconds) {}
    CTimeSpan(LONG days, int hours, int minutes, int seconds)
        : m_seconds(((static_cast<LONGLONG>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}
    CTimeSpan(std::chrono::seconds span) : m_seconds(span.count()) {}

    LONGLONG GetDays() const { return m_seconds / 86400; }
    LONGLONG GetTotalHours() const { return m_seconds / 3600; }
    LONG GetHours() const { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
    LONGLONG GetTotalMinutes() const { return m_seconds / 60; }
    LONG GetMinutes() const { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
    LONGLONG GetTotalSeconds() const { return m_seconds; }
    LONG GetSeconds() const { return static_cast<LONG>(m_seconds - GetTotalMinutes() * 60); }
    LONGLONG GetTimeSpan() const { return m_seconds; }
    std::chrono::seconds ToChrono() const { return std::chrono::seconds(m_seconds); }

    CString Format(const char* format) const;

    CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(m_seconds + other.m_seconds); }
    CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(m_seconds - other.m_seconds); }
    CTimeSpan operator-() const { return CTimeSpan(-m_seconds); }
    CTimeSpan& operator+=(CTimeSpan other) { m_seconds += other.m_seconds; return *this; }
    CTimeSpan& operator-=(CTimeSpan other) { m_seconds -= other.m_seconds; return *this; }
    auto operator<=>(const CTimeSpan&) const = default;
    bool operator==(const CTimeSpan&) const = default;

private:
    LONGLONG m_seconds = 0;
};
