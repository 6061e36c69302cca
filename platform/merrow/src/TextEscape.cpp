/*
 * Implements the byte escaping shared by the container text forms. AppendEscaped writes as %XX
 * each byte that could break the structure or the line. ReadEscaped reverses this up to the next
 * structural byte and leaves pos on that byte for the caller to check.
 */
#include "TextEscape.h"

namespace merrow {
namespace {

bool IsStructural(unsigned char c)
{
    switch (c) {
    case '\'': case '(': case ')': case ',': case ';': case '<': case '=': case '>':
        return true;
    default:
        return false;
    }
}

bool MustEscape(unsigned char c)
{
    return c < 0x20 || c == 0x7F || c == '%' || IsStructural(c);
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Lower-case hex is accepted on reading, although AppendEscaped writes upper case.
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace

void AppendEscaped(std::string& out, const std::string& raw)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : raw) {
        if (MustEscape(c)) {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
}

bool ReadEscaped(const std::string& text, std::size_t& pos, std::string& out)
{
    out.clear();
    while (pos < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[pos]);
        // The structural byte is not consumed; pos stays on it so the caller sees which delimiter
        // ended the run.
        if (IsStructural(c))
            return true;
        if (c == '%') {
            // Two more bytes are needed, so a cut escape such as "%4" at the end of the text
            // fails.
            if (pos + 2 >= text.size())
                return false;
            int hi = HexValue(text[pos + 1]);
            int lo = HexValue(text[pos + 2]);
            if (hi < 0 || lo < 0)
                return false;
            out.push_back(static_cast<char>(hi * 16 + lo));
            pos += 3;
            continue;
        }
        // A raw control byte or DEL refuses the text, for example a literal line break inside a
        // value.
        if (c < 0x20 || c == 0x7F)
            return false;
        out.push_back(static_cast<char>(c));
        ++pos;
    }
    return true;
}

std::string TrimBlanks(const std::string& s)
{
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    return s.substr(b, e - b);
}

} // namespace merrow
