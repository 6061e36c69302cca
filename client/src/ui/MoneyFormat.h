// MoneyFormat - the money texts of the pages: the two-decimal text the pages
// show, the integer text of hundredths that bank-side requests carry and
// bank-side answers return, and the Chinese capital form of an amount.
//
// Numbers are read like the C library's atof (leading blanks, a sign,
// digits, a point, an exponent; the first other byte ends the number, no
// number gives 0) and printed like "%.Nf", but always with a point and
// never by the locale of the process.
//
//   FormatAmount2("1234.5")        "1234.50"; an empty text stays empty
//   ToFixed2("3.5", false)         "3.50"  (".00" added without a point,
//                                  "0" after one decimal, "00" after a
//                                  trailing point, two or more decimals
//                                  unchanged); with noPoint every "." is
//                                  removed: "100" -> "10000", "" -> "00"
//   FormatScaled(s, 2, 0)          "12345" -> "123.45": s divided by 10 to
//                                  the power decimals (1 for 0 or less),
//                                  printed with that many decimals (2 when
//                                  decimals is 0 or less), right-aligned in
//                                  width + 1 characters when width > 0.  A
//                                  caller's non-const string is trimmed of
//                                  blanks in place.
//   AmountInWords("10001")         "壹万零壹元整": digits 零..玖 with 拾 佰 仟
//                                  in groups of four under 万 and 亿, then
//                                  元, and 角/分 for the first two decimals or
//                                  整 when they are zero or missing.  The
//                                  integer part holds at most 12 digits;
//                                  more digits, or anything but digits and
//                                  one point, give an empty text.
//
// Threading: plain functions without state; any thread.
#pragma once

#include "CString.h"

CString FormatAmount2(const CString& number);
CString ToFixed2(const CString& number, bool noPoint);
CString FormatScaled(CString& number, int decimals, int width);
CString FormatScaled(const CString& number, int decimals, int width);
CString AmountInWords(const CString& amount);

namespace ui {

// The number at the start of text, read like atof in the C locale.
double ParseLeadingDouble(const char* text);
// value printed like "%*.*f" in the C locale (width 0: no padding).
CString FormatFixed(double value, int width, int precision);

} // namespace ui
