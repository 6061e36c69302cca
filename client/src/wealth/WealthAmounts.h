// WealthAmounts - the amount rules of the wealth-management order pages.
//
//   WholeUnits(text)        the leading integer of the text (blanks first
//                           skipped, an optional sign, digits; the decimals
//                           are dropped); no digits give 0.  Every limit,
//                           balance and amount of the order pages is compared
//                           this way.
//   HasAtMostTwoDecimals(t) true unless the text has a point followed by more
//                           than two digits (an amount with more is refused
//                           before it is converted to hundredths)
//   Hundredths(text)        the two-decimal text without the point, as the
//                           requests carry money ("2.5" -> "250")
//   IsMultipleOf(a, step)   whole-unit amount a is a multiple of the whole-
//                           unit step; a step of 0 or an empty step means
//                           there is no multiple rule (true)
//   IsUnlimited(limit)      an upper limit of 0 (or empty) means no limit
//   ScaledText(hundredths)  integer hundredths shown with two decimals
//   UnitsText(units)        whole units shown with two decimals
//   YieldText(field)        a yield with six implied decimals shown with two
//                           decimals and "%" ("04500000" -> "4.50%"); empty
//                           stays empty
//
// Threading: plain functions; any thread.
#pragma once

#include "CString.h"

namespace wealth {

long long WholeUnits(const CString& text);
bool HasAtMostTwoDecimals(const CString& text);
CString Hundredths(const CString& text);
bool IsMultipleOf(long long amount, const CString& step);
bool IsUnlimited(const CString& limit);
CString ScaledText(const CString& hundredths);
CString UnitsText(const CString& units);
CString YieldText(const CString& field);

} // namespace wealth
