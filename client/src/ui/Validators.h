// Validators - the input checks of the pages.  Every one passes the empty
// text.  Characters are bytes of GBK text; a double-byte character is never
// taken for a digit, a point, a "-" or an "@".
//
//   IsNumeric(s)          trimmed, only digits and "."
//   IsValidDecimal(s, n)  trimmed, digits with at most one point that is
//                         neither first nor last, and when n > 0 at most n
//                         decimals (n <= 0: no limit)
//   IsEmail(s)            trimmed, exactly one "@", neither first nor last
//   IsPhone(s)            only digits and "-" (not trimmed)
//   IsMobileNo(s)         the first three characters are 130-139, 150-153,
//                         155-159 or 186-189 (the length is not checked)
//
// Threading: plain functions without state; any thread.
#pragma once

#include "CString.h"

bool IsNumeric(const CString& text);
bool IsValidDecimal(const CString& text, int maxDecimals);
bool IsEmail(const CString& text);
bool IsPhone(const CString& text);
bool IsMobileNo(const CString& text);
