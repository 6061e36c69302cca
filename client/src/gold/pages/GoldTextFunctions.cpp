/*
 * Formats and checks the text fields of gold answers: eight-digit dates, six-digit times, money
 * amounts and number texts, plus splitting and pair helpers. Money formatting goes through
 * FormatMoneyText. It first tries FormatShortMoney for plain numbers with up to two decimals. It
 * expands a capital-E exponent with ExpandExponent and formats the result again. Otherwise it
 * splits sign, integer and fraction, rounds through RoundTo2 and groups through Group. Rounding
 * carries through digit strings with IncrementDigits, so no floating-point value is formed and
 * integer parts of any length stay exact; the CString and std::string entry points share this one
 * path.
 */
#include "GoldTextFunctions.h"

#include "GoldBaseTables.h"

#include <cstdlib>

namespace {

// IsMoneyField matches these by exact string comparison, and the bracketed count has to follow the
// number of entries.
const char* const kMoneyFields[51] = {
    "entr_price", "match_price", "exch_bal", "exch_fare", "margin", "long_open_avg_price", "short_open_avg_price",
    "long_posi_avg_price", "short_posi_avg_price", "last_settle_price", "day_settle_price", "storage_cost",
    "last_bal", "curr_bal", "last_margin", "last_reserve", "out_bal", "in_bal", "real_buy", "real_sell",
    "real_reserve", "real_margin", "base_margin", "last_base_margin", "deli_prepare", "last_deli_prepare",
    "deli_margin", "last_deli_margin", "real_exch_fare", "other_fare", "pay_breach", "take_breach", "cov_surplus",
    "mark_surplus", "float_surplus", "day_long_froz ", "last_forward_froz", "day_forward_froz", "inte_integral",
    "puni_integral", "wait_incr_inte", "wait_incr_inte_tax", "day_incr_inte", "day_incr_inte_tax",
    "last_take_margin", "day_take_margin", "last_stor_fare_froz", "day_stor_fare_froz", "stor_price", "price",
    "fee_value",
};

// Bounds the exponent ExpandExponent accepts, so the zeros it pads stay at most about a thousand
// characters.
constexpr long kMaxExponent = 1000;

// An empty string also gives true, so callers check the length first.
bool AllDigits(const std::string& s)
{
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Adds one to a string of decimal digits; true when it carries out of them.
bool IncrementDigits(std::string& digits)
{
    // Walks from the last digit, turning trailing 9s into 0 until a smaller digit is raised: "199"
    // gives "200" and false, while "99" gives "00" and true, and the caller then prefixes "1".
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// The leading group takes size modulo 3 digits, or a full three when that is zero: "1234567"
// starts with "1" and gives "1,234,567", and "123456" gives "123,456"; an empty input gives "".
std::string Group(const std::string& digits)
{
    std::size_t first = digits.size() % 3;
    if (first == 0)
        first = 3;
    std::string out = digits.substr(0, first);
    for (std::size_t i = first; i < digits.size(); i += 3) {
        out += ',';
        out.append(digits, i, 3);
    }
    return out;
}

// The common shape, a number with at most two decimals ([-]digits[.d[d]],
// as IsNumberText accepts it), written straight as the steps below would
// write it: sign, grouped integer digits as sent, two decimals.  False for
// any other text.
bool FormatShortMoney(const std::string& text, std::string& out)
{
    const std::size_t n = text.size();
    // begin skips one leading minus sign; empty text or a lone "-" leaves no digits, so it returns
    // false and the slow path decides.
    const std::size_t begin = !text.empty() && text[0] == '-' ? 1 : 0;
    if (n <= begin)
        return false;
    std::size_t point = n;
    for (std::size_t i = begin; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            continue;
        // A second point, a point at index 0 or a trailing point makes this fail; a point right
        // after the sign passes, so "-.5" yields "-0.50".
        if (c != '.' || point != n || i == 0 || i == n - 1)
            return false;
        point = i;
    }
    const std::size_t decimals = point < n ? n - point - 1 : 0;
    // Three or more decimals need rounding, which only the general path in FormatMoneyText does.
    if (decimals > 2)   // rounded below
        return false;
    const std::size_t digits = point - begin;
    out.clear();
    out.reserve(n + digits / 3 + 3);
    out.append(text, 0, begin);
    if (digits == 0)
        out += '0';
    // A comma goes before each digit whose count of remaining integer digits is a multiple of
    // three: for "1234.5" it precedes index 1, giving "1,234.50". Leading zeros are kept as sent.
    for (std::size_t i = 0; i < digits; ++i) {
        if (i != 0 && (digits - i) % 3 == 0)
            out += ',';
        out += text[begin + i];
    }
    out += '.';
    out.append(text, point < n ? point + 1 : n, decimals);
    // Pads to exactly two decimals: no decimals gets "00", one decimal gets one zero.
    out.append(2 - decimals, '0');
    return true;
}

std::string FormatMoneyText(const std::string& text, bool emptyAsZero)
{
    std::string quick;
    if (FormatShortMoney(text, quick))
        return quick;
    // An exponent text is expanded and formatted again with emptyAsZero false; when expansion
    // leaves it unchanged (exponent beyond the bound) or yields no number, the original text comes
    // back. "2.5E-3" expands to "0.0025", whose third decimal 2 rounds down to "0.00".
    if (text.find('E') != std::string::npos) {
        const std::string expanded = gold::ExpandExponent(text);
        if (expanded == text || !IsNumberText(CString(expanded.c_str())))
            return text;
        return FormatMoneyText(expanded, false);
    }
    if (text.empty())
        return emptyAsZero ? "0.00" : text;
    if (!IsNumberText(CString(text.c_str())))
        return text;
    std::string sign;
    std::string rest = text;
    if (rest[0] == '-') {
        sign = "-";
        rest.erase(0, 1);
    }
    std::string integer = rest;
    std::string fraction = "00";
    const std::size_t point = rest.find('.');
    if (point != std::string::npos) {
        integer = rest.substr(0, point);
        fraction = rest.substr(point + 1);
        // With three or more decimals RoundTo2 replaces both parts: for "99.999" the third decimal
        // 9 raises the kept "99" to "00" with a carry, the integer "99" becomes "100", giving
        // "100.00".
        if (fraction.size() == 1)
            fraction += '0';
        else if (fraction.size() >= 3)
            gold::RoundTo2(integer, fraction, integer, fraction);
    }
    if (integer.empty())
        return sign + "0." + fraction;
    return sign + Group(integer) + "." + fraction;
}

} // namespace

namespace gold {

// Moves the point by the exponent within the mantissa digits: "1.234E2" has digits "1234" with the
// point at 1, and the new point at 3 gives "123.4". A new point at or before 0 prefixes "0." and
// zeros; one at or past the end appends zeros. A "+" sign is dropped, a "-" kept.
std::string ExpandExponent(const std::string& text)
{
    const std::size_t e = text.find('E');
    if (e == std::string::npos)
        return text;
    std::string mantissa = text.substr(0, e);
    const std::string exponentText = text.substr(e + 1);
    char* end = nullptr;
    // strtol reads an empty or non-numeric exponent as 0, so "1.5E" expands to "1.5".
    const long exponent = std::strtol(exponentText.c_str(), &end, 10);
    if (exponent > kMaxExponent || exponent < -kMaxExponent)
        return text;
    std::string sign;
    if (!mantissa.empty() && (mantissa[0] == '-' || mantissa[0] == '+')) {
        if (mantissa[0] == '-')
            sign = "-";
        mantissa.erase(0, 1);
    }
    const std::size_t point = mantissa.find('.');
    std::string digits = mantissa;
    long pointPos = static_cast<long>(mantissa.size());
    if (point != std::string::npos) {
        digits.erase(point, 1);
        pointPos = static_cast<long>(point);
    }
    const long newPoint = pointPos + exponent;
    const long n = static_cast<long>(digits.size());
    std::string out;
    if (newPoint <= 0)
        out = "0." + std::string(static_cast<std::size_t>(-newPoint), '0') + digits;
    else if (newPoint >= n)
        out = digits + std::string(static_cast<std::size_t>(newPoint - n), '0');
    else
        out = digits.substr(0, static_cast<std::size_t>(newPoint)) + "." +
              digits.substr(static_cast<std::size_t>(newPoint));
    return sign + out;
}

void RoundTo2(const std::string& integer, const std::string& fraction, std::string& outInteger,
              std::string& outFraction)
{
    std::string whole = integer;
    // Leading zeros are stripped before any carry, so "0099" becomes "99"; an all-zero or empty
    // integer becomes "0".
    const std::size_t nonZero = whole.find_first_not_of('0');
    whole = nonZero == std::string::npos ? "0" : whole.substr(nonZero);
    std::string kept = fraction.substr(0, 2);
    std::size_t i = 2;
    while (i < fraction.size() && fraction[i] == '4')
        ++i;
    const bool up = i < fraction.size() && fraction[i] >= '5' && fraction[i] <= '9';
    // A carry out of the two kept decimals goes into the integer digits, and a carry out of those
    // adds a leading "1".
    if (up && IncrementDigits(kept)) {
        if (IncrementDigits(whole))
            whole.insert(0, "1");
    }
    outInteger = whole;
    outFraction = kept;
}

} // namespace gold

CString FormatGoldDate(const CString& text)
{
    if (text.GetLength() != 8)
        return text;
    return text.Mid(0, 4) + "-" + text.Mid(4, 2) + "-" + text.Mid(6, 2);
}

CString FormatGoldTime(const CString& text)
{
    if (text.GetLength() != 6)
        return text;
    return text.Mid(0, 2) + ":" + text.Mid(2, 2) + ":" + text.Mid(4, 2);
}

std::time_t DateTextToTime(const CString& text)
{
    const std::string s = text.GetString();
    // The length and all-digit checks together keep atoi from ever seeing a sign or blank.
    if (s.size() != 8 || !AllDigits(s))
        return 0;
    std::tm tm{};
    tm.tm_year = std::atoi(s.substr(0, 4).c_str()) - 1900;
    tm.tm_mon = std::atoi(s.substr(4, 2).c_str()) - 1;
    tm.tm_mday = std::atoi(s.substr(6, 2).c_str());
    // Only these ranges are checked; a day past the month's end is normalized by mktime into the
    // next month, so February 30 gives March 2 in a non-leap year.
    if (tm.tm_year < 0 || tm.tm_mon < 0 || tm.tm_mon > 11 || tm.tm_mday < 1 || tm.tm_mday > 31)
        return 0;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime's -1 failure maps to 0, the same value a rejected text gets.
    return t == static_cast<std::time_t>(-1) ? 0 : t;
}

CString DropLastTwoChars(const CString& text)
{
    return text.GetLength() <= 2 ? CString() : text.Left(text.GetLength() - 2);
}

bool IsMoneyField(const CString& name)
{
    // Linear scan over the table; case and blanks must match exactly.
    for (const char* f : kMoneyFields)
        if (std::string(f) == name.GetString())
            return true;
    return false;
}

bool IsNumberText(const CString& text)
{
    const std::string s = text.GetString();
    if (s.empty())
        return false;
    bool point = false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c >= '0' && c <= '9')
            continue;
        if (c == '-' && i == 0 && s.size() > 1)
            continue;
        if (c == '.' && !point && i != 0 && i != s.size() - 1) {
            point = true;
            continue;
        }
        return false;
    }
    return true;
}

CString FormatMoney(const CString& amount, bool emptyAsZero)
{
    return CString(FormatMoneyText(amount.GetString(), emptyAsZero));
}

std::string FormatMoneyStd(const std::string& amount, bool emptyAsZero)
{
    return FormatMoneyText(amount, emptyAsZero);
}

void SplitCString(const CString& text, const CString& separator, CStringArray& out)
{
    // Pieces are appended; out is not cleared first, so repeated calls accumulate.
    for (const std::string& piece : gold::SplitPieces(text.GetString(), separator.GetString()))
        out.Add(CString(piece.c_str()));
}

void SplitToInts(const CString& text, const CString& separator, std::vector<int>& out)
{
    // atoi gives 0 for a piece that is not a number, so such a piece adds a 0 rather than being
    // skipped.
    for (const std::string& piece : gold::SplitPieces(text.GetString(), separator.GetString()))
        out.push_back(std::atoi(piece.c_str()));
}

void AppendStringPair(std::vector<StringPair>& list, const std::string& first, const std::string& second)
{
    list.push_back({first, second});
}

std::string CStringToStd(const CString& text)
{
    // The explicit length keeps bytes after an embedded null, which a c_str conversion would drop.
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

std::string FormatDate8Std(const std::string& text)
{
    return CStringToStd(FormatGoldDate(CString(text.c_str())));
}

void AddCondition(const std::string& key, const std::string& value, std::vector<StringPair>& list)
{
    // Appends even when the key is already present, so repeated keys stay in insertion order.
    AppendStringPair(list, key, value);
}
