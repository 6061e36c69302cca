// DemoDays: days of the demo data named relative to the trading day, so
// that the data's "today" is the day the front end runs on and its earlier
// rows stay before it.
//
// A day mark is "{T}" (the trading day), "{T-n}" (n days before it) or
// "{T+n}" (n days after), n up to four digits; ResolveDays writes each as
// the calendar day "YYYYMMDD", anywhere in a text ("BS{T}000101" is a
// serial of the trading day).  Anything else -- a malformed mark, a "{"
// that is the second byte of a GBK character -- stays as it is, and so
// does the whole text when today is not a "YYYYMMDD" day.
// DaysFrom(day, n): the calendar day n days from "YYYYMMDD" day (n may be
// negative); "" when day is not one.
//
// Threading: plain functions; any thread.
#pragma once

#include <string>

namespace frontsim {

std::string ResolveDays(const std::string& text, const std::string& today);
std::string DaysFrom(const std::string& day, int days);

} // namespace frontsim
