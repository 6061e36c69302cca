/*
 * Reads the wall clock through CTime::GetCurrentTime and formats it, and does the date arithmetic
 * of the pickers: the length of the month before a given month, a step of one month back from a
 * given time, and strict parsing of eight-digit dates.
 */
#include "ClockDates.h"

#include <cstdlib>

CString TodayString()
{
    return CTime::GetCurrentTime().Format("%Y%m%d");
}

CString NowTimeString()
{
    return CTime::GetCurrentTime().Format("%H%M%S");
}

CString TodayWithSeparator(const CString& separator)
{
    const CTime now = CTime::GetCurrentTime();
    const int month = now.GetMonth();
    const int day = now.GetDay();
    CString text;
    // A "0" is prepended to month and day below 10: year 2026, month 1, day 5 with "-" give
    // "2026-01-05".
    text.Format("%d%s%s%d%s%s%d", now.GetYear(), separator.GetString(), month < 10 ? "0" : "", month,
                separator.GetString(), day < 10 ? "0" : "", day);
    return text;
}

namespace ui {

int DaysOfPreviousMonth(int year, int month)
{
    switch (month) {
    case 3: {
        // Gregorian leap rule: 2024 and 2000 give 29, 1900 and 2026 give 28.
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    case 5:
    case 7:
    case 10:
    case 12:
        return 30;
    default:
        return 31;
    }
}

CTime MonthAgo(const CTime& now)
{
    const int days = DaysOfPreviousMonth(now.GetYear(), now.GetMonth());
    // The span is in seconds: March 31 2026 minus 28 days gives March 3, at the same time of day.
    return now - CTimeSpan(static_cast<__time64_t>(days) * 86400);
}

std::optional<CTime> ParseDate8(const CString& text)
{
    // Length and digit checks come first, so atoi only ever sees digits.
    if (text.GetLength() != 8)
        return std::nullopt;
    for (int i = 0; i < 8; ++i)
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
    const int year = std::atoi(text.Left(4));
    const int month = std::atoi(text.Mid(4, 2));
    const int day = std::atoi(text.Right(2));
    if (year < 1970 || month < 1 || month > 12 || day < 1 || day > 31)
        return std::nullopt;
    const CTime date(year, month, day, 0, 0, 0);
    // The constructor can roll an impossible day into the following month, so the date is compared
    // back with the parsed month and day.
    if (date.GetMonth() != month || date.GetDay() != day)   // 20260231 is no date
        return std::nullopt;
    return date;
}

} // namespace ui
