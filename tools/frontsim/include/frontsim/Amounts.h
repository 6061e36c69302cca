// Amounts: the one way the front end writes an amount or a rate as text.
//
//   ScaledText(units, decimals)  a whole number of 10^-decimals units as a
//                                plain decimal number: "-" for a negative
//                                value, the integer digits (at least "0", no
//                                grouping), and with decimals > 0 a "." and
//                                exactly that many digits.  Zero has no sign.
//                                ScaledText(-720, 3) "-0.720",
//                                ScaledText(-100050, 2) "-1000.50".  decimals
//                                is clamped to 0..18; every int64 is exact.
//   DecimalText(value, decimals) value rounded half away from zero to that
//                                many decimals, then as ScaledText: a value
//                                that rounds to zero is "0.00", never
//                                "-0.00".  A value beyond the int64 range of
//                                units is clamped to it; NaN is "0".
//
// Threading: plain functions; any thread.
#pragma once

#include <cstdint>
#include <string>

namespace frontsim {

std::string ScaledText(std::int64_t units, int decimals);
std::string DecimalText(double value, int decimals);

} // namespace frontsim
