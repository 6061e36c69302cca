// Fixed-width decimal numbers of the packet encodings (MerrowFormat.h).
#pragma once

#include <cstddef>
#include <string>

namespace merrow {

inline void AppendNumber(std::string& out, std::size_t value, std::size_t digits)
{
    char buf[24];
    for (std::size_t i = digits; i-- > 0;) {
        buf[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out.append(buf, digits);
}

// Reads `digits` decimal digits at p (p + digits <= end checked by the caller).
inline bool ReadNumber(const char* p, std::size_t digits, std::size_t& value)
{
    value = 0;
    for (std::size_t i = 0; i < digits; ++i) {
        char c = p[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + static_cast<std::size_t>(c - '0');
    }
    return true;
}

} // namespace merrow
