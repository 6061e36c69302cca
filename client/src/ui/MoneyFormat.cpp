/*
 * Turns money texts from one form into another. ParseLeadingDouble reads amounts and FormatFixed
 * prints them, both without the process locale, and FormatAmount2 and FormatScaled are thin
 * wrappers over that pair. ToFixed2 pads the decimals as plain text without parsing. AmountInWords
 * splits the integer part into four-digit groups under 亿 and 万, writes each group with
 * AppendGroup, then appends 元 and the 角/分 digits or 整.
 */
#include "MoneyFormat.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace ui {

double ParseLeadingDouble(const char* text)
{
    if (text == nullptr)
        return 0.0;
    const char* p = text;
    // Skips the blanks isspace knows in the C locale, because from_chars accepts no leading
    // blanks.
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f')
        ++p;
    // from_chars rejects a leading '+', so the sign is taken off here and applied at the end:
    // "-1.5" parses "1.5" and returns -1.5.
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    if (*p == '+' || *p == '-')   // atof takes one sign only
        return 0.0;
    // from_chars stops at the first byte it cannot use, so passing the whole rest reads only the
    // leading number: "12abc" gives 12.
    const char* end = p;
    while (*end != '\0')
        ++end;
    double value = 0.0;
    auto result = std::from_chars(p, end, value, std::chars_format::general);
    // Text with no number at its start, such as "abc" or "", fails here and gives 0 as atof does.
    if (result.ec == std::errc::result_out_of_range)
        value = HUGE_VAL;
    else if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

CString FormatFixed(double value, int width, int precision)
{
    // Precision is held to 0..30. The 400-byte buffer exceeds the longest fixed text of a double
    // (309 integer digits, a sign, a point and 30 decimals), and "0" is the fallback if to_chars
    // fails.
    precision = std::clamp(precision, 0, 30);
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    std::string text = result.ec == std::errc() ? std::string(buffer, result.ptr) : std::string("0");
    // Width is capped at 256 and pads with leading spaces only when the text is shorter. A width
    // of 0 or less leaves the text unpadded.
    width = std::min(width, 256);
    if (width > 0 && static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return CString(std::move(text));
}

} // namespace ui

CString FormatAmount2(const CString& number)
{
    // An empty text comes back as is rather than as "0.00".
    if (number.IsEmpty())
        return number;
    return ui::FormatFixed(ui::ParseLeadingDouble(number), 0, 2);
}

CString ToFixed2(const CString& number, bool noPoint)
{
    CString result = number;
    // Examples: "3." has its point at length-1 and becomes "3.00", "3.5" becomes "3.50", and
    // "3.456" stays unchanged.
    const int point = result.Find('.');
    const int length = result.GetLength();
    if (point < 0)
        result += ".00";
    else if (point == length - 2)
        result += "0";
    else if (point == length - 1)
        result += "00";
    if (noPoint)
        result.Remove('.');
    return result;
}

CString FormatScaled(CString& number, int decimals, int width)
{
    // Trimming the caller's own string is the only difference from the const overload, which does
    // the rest.
    number.Trim();
    return FormatScaled(static_cast<const CString&>(number), decimals, width);
}

CString FormatScaled(const CString& number, int decimals, int width)
{
    CString trimmed = number;
    trimmed.Trim();
    // Example: "12345" with decimals 2 is divided by 100 and printed as "123.45". With decimals 0
    // the divisor is 1 and two decimals are still printed, giving "12345.00".
    decimals = std::min(decimals, 30);
    const double divisor = decimals >= 1 ? std::pow(10.0, decimals) : 1.0;
    const double value = ui::ParseLeadingDouble(trimmed) / divisor;
    // A width of 5 pads to 6 characters, one more than asked.
    const int w = width > 0 ? width + 1 : 0;
    const int d = decimals > 0 ? decimals : 2;
    return ui::FormatFixed(value, w, d);
}

namespace {

const char* const kDigitWords[10] = {"零", "壹", "贰", "叁", "肆", "伍", "陆", "柒", "捌", "玖"};
// Unit of a digit by its position counted from the right end of its group.
const char* const kPositionUnits[4] = {"", "拾", "佰", "仟"};

// An empty text counts as all digits, so "12" with no point and ".5" with no integer part both
// pass.
bool AllDigits(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One group of at most four digits: zeros inside the group read "零" once per
// run, trailing zeros are silent; the group unit follows unless the group is
// all zeros.
void AppendGroup(std::string& out, const std::string& group, const char* unit)
{
    // Trace of "0001": the last non-zero digit is at index 3. Index 0 writes one 零, indexes 1 and
    // 2 stay silent in the same run, and index 3 writes 壹 with no unit, giving "零壹".
    const std::size_t last = group.find_last_not_of('0');
    if (last == std::string::npos)
        return;
    bool inZeros = false;
    for (std::size_t i = 0; i <= last; ++i) {
        const int digit = group[i] - '0';
        if (digit == 0) {
            if (!inZeros)
                out += kDigitWords[0];
            inZeros = true;
            continue;
        }
        inZeros = false;
        out += kDigitWords[digit];
        const std::size_t fromRight = group.size() - 1 - i;
        if (fromRight < 4)
            out += kPositionUnits[fromRight];
    }
    out += unit;
}

// Callers pass only checked digits, at most 12 of them, so the int64 cannot overflow. Leading
// zeros drop out, which std::to_string of the result relies on.
std::int64_t ToNumber(const std::string& digits)
{
    std::int64_t n = 0;
    for (char c : digits)
        n = n * 10 + (c - '0');
    return n;
}

std::string LastChars(const std::string& text, std::size_t count)
{
    return text.size() <= count ? text : text.substr(text.size() - count);
}

} // namespace

CString AmountInWords(const CString& amount)
{
    if (amount.IsEmpty())
        return CString();
    const std::string& text = amount.Str();
    const std::size_t point = text.find('.');
    const std::string integer = text.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : text.substr(point + 1);
    // More than 12 integer digits would not fit in a four-digit 亿 group.
    if (integer.size() > 12 || !AllDigits(integer) || !AllDigits(fraction))
        return CString();
    // Only hundredths count; zero decimals read as "整".
    if (fraction.size() > 2)
        fraction.resize(2);
    if (fraction.find_first_not_of('0') == std::string::npos)
        fraction.clear();

    std::string out;
    bool done = false;
    // Above eight digits the top digits form the 亿 group. When they are all zeros the number is
    // below 亿, and the plain path below reads the whole integer.
    if (integer.size() > 8) {
        const std::string yi = integer.substr(0, integer.size() - 8);
        const std::string wan = integer.substr(integer.size() - 8, 4);
        const std::string low = integer.substr(integer.size() - 4);
        if (ToNumber(yi) != 0) {
            AppendGroup(out, std::to_string(ToNumber(yi)), "亿");
            // With an empty 万 group and a four-digit low group, nothing would separate 亿 from 仟,
            // so 零 is inserted: "100001000" gives "壹亿零壹仟". A low group below 1000 gets its 零 from
            // its own leading zeros instead.
            if (ToNumber(wan) == 0 && ToNumber(low) > 999) {
                out += kDigitWords[0];
                AppendGroup(out, low, "");
            } else {
                AppendGroup(out, wan, "万");
                AppendGroup(out, low, "");
            }
            done = true;
        }
    }
    if (!done) {
        const std::int64_t n = ToNumber(integer);
        const std::int64_t high = n / 10000;
        const std::int64_t low = n % 10000;
        if (high != 0) {
            AppendGroup(out, std::to_string(high), "万");
            // The low group keeps its leading zeros so that a gap reads as 零: "10001" gives "壹万"
            // and then "零壹".
            AppendGroup(out, LastChars(integer, 4), "");
        } else if (low != 0) {
            AppendGroup(out, std::to_string(low), "");
        } else {
            // A zero integer part reads "零": "0.05" becomes "零元伍分".
            out += kDigitWords[0];
        }
    }
    out += "元";

    if (fraction.empty()) {
        out += "整";
    } else {
        // The added '0' gives a one-decimal fraction its second digit, so "3.5" yields "伍角" and no
        // 分.
        fraction += '0';
        if (fraction[0] != '0') {
            out += kDigitWords[fraction[0] - '0'];
            out += "角";
        }
        if (fraction[1] != '0') {
            out += kDigitWords[fraction[1] - '0'];
            out += "分";
        }
    }
    return CString(std::move(out));
}
