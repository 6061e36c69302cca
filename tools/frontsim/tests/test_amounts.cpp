// The front end's one amount formatter: a proper decimal number for every
// sign and size, and no minus sign on a value that rounds to zero.
#include "frontsim/Amounts.h"

#include <gtest/gtest.h>

#include <limits>

using namespace frontsim;

namespace {

TEST(Amounts, ScaledUnitsAreProperDecimalNumbers)
{
    constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    const struct {
        std::int64_t units;
        int decimals;
        const char* text;
    } cases[] = {
        {0, 3, "0.000"},
        {1, 3, "0.001"},
        {-1, 3, "-0.001"},
        {-10, 3, "-0.010"},
        {-720, 3, "-0.720"},
        {-7040, 3, "-7.040"},
        {-1390, 3, "-1.390"},
        {-1000500, 3, "-1000.500"},
        {388100, 3, "388.100"},
        {-1, 2, "-0.01"},
        {-19, 2, "-0.19"},
        {-100050, 2, "-1000.50"},
        {0, 2, "0.00"},
        {-42, 0, "-42"},
        {kMax, 3, "9223372036854775.807"},
        {kMin, 3, "-9223372036854775.808"},
        {kMax, 2, "92233720368547758.07"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScaledText(c.units, c.decimals), c.text) << c.units << " at " << c.decimals;
}

TEST(Amounts, DecimalValuesRoundAndZeroHasNoSign)
{
    const struct {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.0, 2, "0.00"},
        {-0.0, 2, "0.00"},
        {0.001, 2, "0.00"},
        {-0.001, 2, "0.00"},
        {-0.004999, 2, "0.00"},
        {-0.005, 2, "-0.01"},   // half away from zero
        {0.001, 3, "0.001"},
        {-0.001, 3, "-0.001"},
        {-0.01, 2, "-0.01"},
        {-0.72, 2, "-0.72"},
        {-7.04, 2, "-7.04"},
        {-1000.5, 2, "-1000.50"},
        {405.5, 2, "405.50"},
        {1e30, 2, "92233720368547758.07"},   // past the range: clamped, still a number
        {-1e30, 2, "-92233720368547758.08"},
        {std::numeric_limits<double>::quiet_NaN(), 2, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecimalText(c.value, c.decimals), c.text) << c.value << " at " << c.decimals;
}

} // namespace
