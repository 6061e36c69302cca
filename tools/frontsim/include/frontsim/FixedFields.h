// FixedFields.h - the fixed-width field helpers the bank-side answers share:
// Put writes a text into buf at [offset, offset + width), cut at a GBK
// character boundary and blank-filled (nothing past the end of buf); Field
// reads [offset, offset + width) trimmed of blanks (empty past the end);
// Trimmed removes leading and trailing blanks; Split cuts a text at every
// separator (an empty text gives one empty item).
#pragma once

#include "GbkText.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace frontsim {

inline void Put(std::string& buf, std::size_t offset, std::size_t width, const std::string& text)
{
    if (offset >= buf.size())
        return;
    width = std::min(width, buf.size() - offset);
    const std::size_t n = mfc::GbkCutLength(text, width);
    buf.replace(offset, width, text.substr(0, n) + std::string(width - n, ' '));
}

inline std::string Trimmed(const std::string& s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos)
        return std::string();
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

inline std::string Field(const std::string& body, std::size_t offset, std::size_t width)
{
    if (offset >= body.size())
        return std::string();
    return Trimmed(body.substr(offset, width));
}

inline std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(sep, start);
        out.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return out;
        start = at + 1;
    }
}

} // namespace frontsim
