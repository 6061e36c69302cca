// FundMoney - exact money and share amounts of the fund pages, in integer
// hundredths.
//
//   ParseHundredths(" 12.5 ", v)  true, v = 1250.  The text (blanks trimmed)
//                                 must be digits with at most one point and
//                                 at most two decimals ("12", "12.", ".5",
//                                 "0.05"), at most 15 integer digits; any
//                                 other text (empty, a sign, letters, three
//                                 decimals) gives false and leaves v alone.
//   HundredthsOrZero(text)        ParseHundredths, 0 for any text it refuses
//                                 (a balance or limit field left empty)
//   AnswerHundredths(field)       an answer's integer text of hundredths
//                                 (blanks trimmed, an optional "-"); 0 when
//                                 it is not such a number
//   IsZeroText(text)              ParseHundredths accepts it and it is 0
//   ScaleInteger("12345", 2, out) true, out "123.45": an answer's integer
//                                 text (blanks trimmed, an optional "-", at
//                                 most 17 digits) divided by 10^decimals by
//                                 moving the point, as "%.Nf" prints it ("5"
//                                 -> "0.05", "-0" -> "0.00"); false for any
//                                 other text or decimals <= 0
//
// Threading: plain functions; any thread.
#pragma once

#include "CString.h"

#include <string>

namespace FundMoney {

bool ParseHundredths(const CString& text, long long& value);
long long HundredthsOrZero(const CString& text);
long long AnswerHundredths(const CString& field);
bool IsZeroText(const CString& text);
bool ScaleInteger(const std::string& text, int decimals, CString& out);

} // namespace FundMoney
