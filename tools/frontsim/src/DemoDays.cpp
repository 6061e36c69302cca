/*
 * Shifts eight-digit YYYYMMDD days by a count of days, and replaces the {T}, {T+n} and {T-n}
 * markers in GBK text with days counted from a given today. ResolveDays walks the text one byte at
 * a time. It copies each two-byte GBK character whole, so a trail byte equal to '{' never starts a
 * marker, and it calls DaysFrom for each well-formed marker.
 */
#include "frontsim/DemoDays.h"

#include <cstdio>
#include <ctime>

namespace frontsim {

std::string DaysFrom(const std::string& day, int days)
{
    if (day.size() != 8 || day.find_first_not_of("0123456789") != std::string::npos)
        return std::string();
    std::tm tm{};
    tm.tm_year = std::stoi(day.substr(0, 4)) - 1900;
    tm.tm_mon = std::stoi(day.substr(4, 2)) - 1;
    // mktime normalises an out-of-range day, so 20240130 shifted by 3 asks for day 33 and comes
    // back as 20240202.
    tm.tm_mday = std::stoi(day.substr(6, 2)) + days;
    tm.tm_hour = 12;   // away from any daylight-saving change at midnight
    tm.tm_isdst = -1;
    if (std::mktime(&tm) == static_cast<std::time_t>(-1))
        return std::string();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d%02d%02d", (tm.tm_year + 1900) % 10000, (tm.tm_mon + 1) % 100,
                  tm.tm_mday % 100);
    return buf;
}

std::string ResolveDays(const std::string& text, const std::string& today)
{
    // Text with no marker, or a today that is not a valid day, is returned unchanged.
    if (text.find("{T") == std::string::npos || DaysFrom(today, 0).empty())
        return text;
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x81 && i + 1 < text.size()) {   // a GBK character: both bytes as they are
            out.append(text, i, 2);
            i += 2;
            continue;
        }
        if (c == '{' && text.compare(i, 2, "{T") == 0) {
            std::size_t j = i + 2;
            int sign = 0;
            if (j < text.size() && (text[j] == '-' || text[j] == '+'))
                sign = text[j++] == '-' ? -1 : 1;
            const std::size_t digitsAt = j;
            int n = 0;
            while (j < text.size() && j - digitsAt < 4 && text[j] >= '0' && text[j] <= '9')
                n = n * 10 + (text[j++] - '0');
            // A sign needs digits and no sign allows none: "{T}" and "{T+3}" resolve, while "{T+}"
            // and "{T3}" stay as text. At most four digits are read, so "{T+12345}" also stays.
            const bool wellFormed = j < text.size() && text[j] == '}' && (sign == 0) == (j == digitsAt);
            if (wellFormed) {
                out += DaysFrom(today, sign * n);
                i = j + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

} // namespace frontsim
