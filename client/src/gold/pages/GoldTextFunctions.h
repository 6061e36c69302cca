// GoldTextFunctions - the text helpers of the gold pages: dates and times,
// amounts, the number check, the money field names and splitting.
//
//   FormatGoldDate("20261214")   "2026-12-14"; any other length unchanged
//   FormatGoldTime("093005")     "09:30:05"; any other length unchanged
//   DateTextToTime("20261214")   that day at 00:00:00 local time (the
//                                system decides daylight saving); 0 for any
//                                other length, a non-digit, a month outside
//                                1-12, a day outside 1-31 or a year before 1900
//   DropLastTwoChars(s)          s without its last two bytes ("" when shorter)
//   IsMoneyField(name)           one of the 51 money field names exactly
//                                ("day_long_froz " keeps its trailing blank)
//   IsNumberText(s)              not empty, digits only, except a "-" at 0
//                                in a text longer than one byte and one "."
//                                neither first nor last: -5, -.5, 0.25 pass;
//                                "", "-", ".5", "5.", "1.2.3", "5-", "1,000" fail
//   FormatMoney(s, emptyAsZero)  sign, thousands groups, exactly two decimals:
//                                "2345678.911" -> "2,345,678.91",
//                                "-1234.5" -> "-1,234.50", "999.995" -> "1,000.00";
//                                a capital "E" is an exponent ("1.5E3" ->
//                                "1,500.00"; "1e3" stays); "" -> "0.00" with
//                                emptyAsZero, else ""; non-numbers unchanged.
//                                Rounding looks at the third decimal, skipping
//                                a run of "4" to the first other digit
//                                (0.1245 -> 0.13, 0.12444 -> 0.12), and carries
//                                into the integer digits as text, so integer
//                                parts of any length round correctly.  An
//                                exponent beyond +-1000 leaves the text as it is.
//   SplitCString(s, sep, out)    every non-empty piece between separators
//                                (separators of any length, "∧" included)
//   SplitToInts(s, sep, out)     the same pieces read with atoi
//   AppendStringPair(list, a, b) appends {a, b}
//   CStringToStd(s)              the same bytes as a standard string
//   FormatDate8Std(s)            FormatGoldDate on a standard string
//   FormatMoneyStd(s, emptyAsZero)  FormatMoney on a standard string
//   AddCondition(key, value, list)  appends {key, value} to a query's conditions
//
// Threading: plain functions; any thread.
#pragma once

#include "CString.h"
#include "CStringArray.h"
#include "GoldCacheTypes.h"

#include <ctime>
#include <string>
#include <vector>

CString FormatGoldDate(const CString& text);
CString FormatGoldTime(const CString& text);
std::time_t DateTextToTime(const CString& text);
CString DropLastTwoChars(const CString& text);
bool IsMoneyField(const CString& name);
bool IsNumberText(const CString& text);
CString FormatMoney(const CString& amount, bool emptyAsZero);
void SplitCString(const CString& text, const CString& separator, CStringArray& out);
void SplitToInts(const CString& text, const CString& separator, std::vector<int>& out);
void AppendStringPair(std::vector<StringPair>& list, const std::string& first, const std::string& second);
std::string CStringToStd(const CString& text);
std::string FormatDate8Std(const std::string& text);
std::string FormatMoneyStd(const std::string& amount, bool emptyAsZero);
void AddCondition(const std::string& key, const std::string& value, std::vector<StringPair>& list);

namespace gold {
// The exponent form in plain decimal notation ("1.5E3" -> "1500"); the input
// unchanged when it has no capital E or its exponent is out of range.
std::string ExpandExponent(const std::string& text);
// Rounds integer and fraction digits (three or more) to two decimals; the
// integer digits without leading zeros ("0" for none).
void RoundTo2(const std::string& integer, const std::string& fraction, std::string& outInteger,
              std::string& outFraction);
} // namespace gold
