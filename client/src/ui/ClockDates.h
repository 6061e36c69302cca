// ClockDates - today and now from the PC clock, and the date arithmetic of
// the date pickers.  The clock is the wall clock of the services interface
// (CTime::GetCurrentTime), so tests set "now" with the services test double;
// dates and times are local.
//
//   TodayString()              "%Y%m%d"
//   NowTimeString()            "%H%M%S"
//   TodayWithSeparator("-")    "2026-01-05": year, separator, month and day
//                              with a "0" before values below 10
//   DaysOfPreviousMonth(y, m)  the days of the month before month m of year y
//                              as the pickers count them: 31 for m = 1, 2, 4,
//                              6, 8, 9, 11; 30 for m = 5, 7, 10, 12; for m = 3
//                              February of year y (29 in a leap year)
//   MonthAgo(now)              now minus DaysOfPreviousMonth(now) days
//   ParseDate8("20260105")     the local midnight of that date; nothing when
//                              the text is not 8 digits of a real date
//
// Threading: any thread (the services are installed before threads start).
#pragma once

#include "CString.h"
#include "CTime.h"

#include <optional>

CString TodayString();
CString NowTimeString();
CString TodayWithSeparator(const CString& separator);

namespace ui {

int DaysOfPreviousMonth(int year, int month);
CTime MonthAgo(const CTime& now);
std::optional<CTime> ParseDate8(const CString& text);

} // namespace ui
