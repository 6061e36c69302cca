/*
 * Turns amounts into decimal text. ScaledText writes an integer count of the smallest unit with
 * the point placed `decimals` digits from the right. DecimalText first rounds a double to such a
 * count, then hands it to ScaledText. Both clamp the digit count to 0..18.
 */
#include "frontsim/Amounts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace frontsim {

namespace {

constexpr int kMaxDecimals = 18;

int Clamp(int decimals)
{
    return std::clamp(decimals, 0, kMaxDecimals);
}

} // namespace

std::string ScaledText(std::int64_t units, int decimals)
{
    decimals = Clamp(decimals);
    // The magnitude in unsigned arithmetic, so that the smallest int64 has one.
    const std::uint64_t magnitude =
        units < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
    std::string digits = std::to_string(magnitude);
    // Pads with zeros so that at least one digit stays before the point. For units -5 with 2
    // decimals, "5" is padded to "005" and written as "-0.05".
    if (digits.size() <= static_cast<std::size_t>(decimals))
        digits.insert(0, static_cast<std::size_t>(decimals) + 1 - digits.size(), '0');
    std::string out = units < 0 ? "-" : "";
    out.append(digits, 0, digits.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) {
        out += '.';
        out.append(digits, digits.size() - static_cast<std::size_t>(decimals), std::string::npos);
    }
    return out;
}

std::string DecimalText(double value, int decimals)
{
    decimals = Clamp(decimals);
    if (std::isnan(value))
        return ScaledText(0, decimals);
    // std::round rounds halves away from zero, so 2.5 with 0 decimals gives "3" and -2.5 gives
    // "-3". NaN is written as zero above, and infinities saturate below.
    const double scaled = std::round(value * std::pow(10.0, decimals));
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    std::int64_t units = 0;
    if (scaled >= kLimit)
        units = std::numeric_limits<std::int64_t>::max();
    else if (scaled < -kLimit)
        units = std::numeric_limits<std::int64_t>::min();
    else
        units = static_cast<std::int64_t>(scaled);
    return ScaledText(units, decimals);
}

} // namespace frontsim
