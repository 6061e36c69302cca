/*
 * Converts money and share texts to and from exact integer hundredths, so the pages never compare
 * amounts in floating point. ParseHundredths is the one parser of typed amounts, and
 * HundredthsOrZero and IsZeroText wrap it. AnswerHundredths and ScaleInteger read the plain
 * integer texts that answers carry.
 */
#include "FundMoney.h"

#include <algorithm>
#include <string>

namespace FundMoney {

namespace {

// Trims only space characters; tabs stay in the text and make the parsers refuse it.
std::string Trimmed(const CString& text)
{
    const std::string& s = text.Str();
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool ParseHundredths(const CString& text, long long& value)
{
    const std::string s = Trimmed(text);
    if (s.empty())
        return false;
    long long whole = 0;
    long long cents = 0;
    int intDigits = 0;
    int decimals = 0;
    bool point = false;
    for (char c : s) {
        if (c == '.') {
            if (point)
                return false;
            point = true;
            continue;
        }
        if (!IsDigit(c))
            return false;
        if (!point) {
            // Fifteen integer digits plus two decimals stay far inside the long long range, so
            // whole * 100 + cents cannot overflow.
            if (++intDigits > 15)
                return false;
            whole = whole * 10 + (c - '0');
        } else {
            if (++decimals > 2)
                return false;
            cents = cents * 10 + (c - '0');
        }
    }
    if (intDigits == 0 && decimals == 0)
        return false;
    // A single decimal counts as tenths: ".5" gives cents 5, scaled to 50, so the value is 50.
    if (decimals == 1)
        cents *= 10;
    value = whole * 100 + cents;
    return true;
}

long long HundredthsOrZero(const CString& text)
{
    long long v = 0;
    return ParseHundredths(text, v) ? v : 0;
}

long long AnswerHundredths(const CString& field)
{
    std::string s = Trimmed(field);
    bool negative = false;
    if (!s.empty() && s[0] == '-') {
        negative = true;
        s.erase(0, 1);
    }
    // At most 17 digits keeps v inside long long; a lone "-" empties s and gives 0.
    if (s.empty() || s.size() > 17)
        return 0;
    long long v = 0;
    for (char c : s) {
        if (!IsDigit(c))
            return 0;
        v = v * 10 + (c - '0');
    }
    return negative ? -v : v;
}

bool IsZeroText(const CString& text)
{
    long long v = 0;
    return ParseHundredths(text, v) && v == 0;
}

bool ScaleInteger(const std::string& text, int decimals, CString& out)
{
    std::size_t first = text.find_first_not_of(' ');
    const std::size_t last = text.find_last_not_of(' ');
    if (first == std::string::npos || decimals <= 0)
        return false;
    const bool negative = text[first] == '-';
    if (negative)
        ++first;
    if (first > last)
        return false;
    std::string digits = text.substr(first, last + 1 - first);
    if (digits.size() > 17 || digits.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::size_t d = static_cast<std::size_t>(decimals);
    // Pads so that at least one digit stays before the point: "7" with 3 decimals becomes "0007",
    // then "0.007".
    if (digits.size() <= d)
        digits.insert(0, d + 1 - digits.size(), '0');
    const std::size_t nonZero = digits.find_first_not_of('0');
    // Strips leading zeros but keeps one before the point: "0012345" with 2 decimals drops two
    // zeros, giving "123.45".
    const std::size_t lead = std::min(nonZero == std::string::npos ? digits.size() : nonZero, digits.size() - d - 1);
    digits.erase(0, lead);
    digits.insert(digits.size() - d, 1, '.');
    // A value made only of zeros drops the sign, so "-000" with 2 decimals gives "0.00".
    const bool zero = digits.find_first_not_of("0.") == std::string::npos;
    out = CString(negative && !zero ? "-" + digits : digits);
    return true;
}

} // namespace FundMoney
