// Reading a whole positive decimal number from a configuration node, as the
// connection classes read "port" and their time-outs.
#pragma once

#include "Config.h"

#include <cstdlib>
#include <string>

namespace quillon {

// True, with out set, when key holds a number in 1..max written in decimal
// digits only (no sign, no blanks).
inline bool ReadPositive(CConfig* node, const char* key, long max, long& out)
{
    std::string text;
    if (node->GetProperty(key, text) != 0 || text.empty() || text.size() > 10)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v <= 0 || v > max)
        return false;
    out = v;
    return true;
}

} // namespace quillon
