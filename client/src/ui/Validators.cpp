/*
 * Input checks on CString text, run byte by byte over the string's std::string. AllBytes applies a
 * per-byte predicate, and Trimmed copies and trims the text first for the checks that ignore
 * surrounding blanks.
 */
#include "Validators.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Every byte is one of the allowed ASCII characters (a byte of a double-byte
// character never is).
template <class Pred>
bool AllBytes(const CString& text, Pred allowed)
{
    const std::string& s = text.Str();
    return std::all_of(s.begin(), s.end(), allowed);
}

CString Trimmed(const CString& text)
{
    CString t = text;
    t.Trim();
    return t;
}

} // namespace

bool IsNumeric(const CString& text)
{
    if (text.IsEmpty())
        return true;
    // Several points pass here, so "1.2.3" is accepted.
    return AllBytes(Trimmed(text), [](char c) { return IsDigit(c) || c == '.'; });
}

bool IsValidDecimal(const CString& text, int maxDecimals)
{
    if (text.IsEmpty())
        return true;
    const CString t = Trimmed(text);
    const int length = t.GetLength();
    const int point = t.Find('.');
    // Find gives the first point, so a second point fails the digit loop below.
    if (point == 0 || (point >= 0 && point == length - 1))
        return false;
    for (int i = 0; i < length; ++i)
        if (i != point && !IsDigit(t[i]))
            return false;
    // "12.345" with maxDecimals 2: length 6, point 2, 6 - 2 - 1 = 3 decimals, so false.
    if (maxDecimals > 0 && point >= 0 && length - point - 1 > maxDecimals)
        return false;
    return true;
}

bool IsEmail(const CString& text)
{
    if (text.IsEmpty())
        return true;
    const CString t = Trimmed(text);
    const int at = t.Find('@');
    if (at < 0 || t.Find('@', at + 1) >= 0)
        return false;
    return at != 0 && at != t.GetLength() - 1;
}

bool IsPhone(const CString& text)
{
    // all_of is true on an empty range, so the empty text passes without a check.
    return AllBytes(text, [](char c) { return IsDigit(c) || c == '-'; });
}

bool IsMobileNo(const CString& text)
{
    if (text.IsEmpty())
        return true;
    const CString prefix = text.Left(3);
    // Digits are checked before atoi, so "1a3" cannot parse as 1.
    if (prefix.GetLength() != 3 || !AllBytes(prefix, IsDigit))
        return false;
    const int n = std::atoi(prefix);
    // "1541234" gives 154, which lies in none of the ranges, so false.
    return (n >= 130 && n <= 139) || (n >= 150 && n <= 153) || (n >= 155 && n <= 159) || (n >= 186 && n <= 189);
}
