// Byte-string helpers; see strutils.h for the rules each function follows.
#include "strutils.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace strutils {

namespace {

// Upper-case digits, shared by hexEncode and urlEncode, so both emit forms like "2F" and never
// "2f".
constexpr char kHexUpper[] = "0123456789ABCDEF";
constexpr char kBase64Alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Only space and tab count as blank, so trim leaves CR and LF in place.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }
inline bool isOctal(char c) { return c >= '0' && c <= '7'; }

// The -1 for non-hex bytes lets urlDecode tell a real escape from a literal '%'.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A -1 here ends base64Decode, so '=' padding and any stray byte stop decoding.
int base64Value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

// The escape letters shared by addSlashes and stripSlashes; 0 when c is none.
char controlForLetter(char c)
{
    switch (c) {
    case 'a': return '\a';
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v': return '\v';
    default: return 0;
    }
}

// Always writes three octal digits, so a following digit cannot be read as part of the escape;
// 0x1B becomes "\033".
void appendOctal(std::string& out, unsigned char c)
{
    out += '\\';
    out += char('0' + ((c >> 6) & 7));
    out += char('0' + ((c >> 3) & 7));
    out += char('0' + (c & 7));
}

// One escape inside explodeQuoted: the backslash at s[pos] and at most one
// byte after it.  Appends the decoded byte and returns the position after
// the escape.  An ordinary escaped byte stands for itself.
size_t decodeSingleEscape(const std::string& s, size_t pos, std::string& out)
{
    // A backslash as the last byte yields a NUL byte and consumes the rest of the input.
    if (pos + 1 >= s.size()) {
        out += '\0';
        return s.size();
    }
    // Only one byte after the backslash is read, so an octal digit stands alone: "\12" gives byte
    // 1 and then a literal '2'.
    char c = s[pos + 1];
    if (char ctl = controlForLetter(c))
        out += ctl;
    else if (isOctal(c))
        out += char(c - '0');
    else
        out += c;
    return pos + 2;
}

// Digits of a magnitude, right to left, filled with '0' up to width.
std::string digitsOf(uint32_t value, int base, int width)
{
    // Bases outside 2..36 have no digit set here, so the result is empty.
    if (base < 2 || base > 36)
        return std::string();
    std::string rev;
    // Runs while value remains or the width is unmet, so value 0 with width 0 gives "". Example:
    // 255 in base 16, width 4: rev collects "FF", then "00", and reversed it reads "00FF".
    while (value != 0 || int(rev.size()) < width) {
        unsigned d = value % unsigned(base);
        rev += char(d < 10 ? '0' + d : 'A' + (d - 10));
        value /= unsigned(base);
    }
    return std::string(rev.rbegin(), rev.rend());
}

// Returns the text after the count-th separator from the right. With fewer separators it returns
// from the leftmost one, separator included; with none, all of s. For "a.b.c" and '.': count 1
// gives "c", count 2 gives "b.c", and count 3 gives ".b.c".
template <typename Sep>
std::string subRightImpl(const std::string& s, const Sep& sep, size_t sepLen, unsigned count)
{
    if (count == 0 || sepLen == 0)
        return s;
    size_t from = std::string::npos;
    size_t leftmost = std::string::npos;
    unsigned found = 0;
    for (;;) {
        size_t p = s.rfind(sep, from);
        if (p == std::string::npos)
            break;
        leftmost = p;
        if (++found == count)
            return s.substr(p + sepLen);
        // Stops here because p - 1 would wrap to npos, and rfind would then search from the end
        // again.
        if (p == 0)
            break;
        from = p - 1;
    }
    if (leftmost == std::string::npos)
        return s;
    return s.substr(leftmost);
}

}  // namespace

std::string trimRight(const std::string& s)
{
    size_t end = s.size();
    while (end > 0 && isBlank(s[end - 1]))
        --end;
    return s.substr(0, end);
}

std::string trimLeft(const std::string& s)
{
    size_t begin = 0;
    while (begin < s.size() && isBlank(s[begin]))
        ++begin;
    return s.substr(begin);
}

std::string trim(const std::string& s) { return trimRight(trimLeft(s)); }

std::string SubRight(const std::string& s, char sep, unsigned count)
{
    return subRightImpl(s, sep, 1, count);
}

std::string SubRight(const std::string& s, const std::string& sep, unsigned count)
{
    return subRightImpl(s, sep, sep.size(), count);
}

// Strips quotes only when both ends are quotes, so a lone "\"" of size 1 comes back unchanged.
std::string stripQuotes(const std::string& s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"')
        return s.substr(1, s.size() - 2);
    return s;
}

// Matches are found left to right without overlap, and the inserted text is never searched again.
// "aaa" with "aa" replaced by "b" gives "ba".
std::string replace(const std::string& s, const std::string& search, const std::string& replacement)
{
    if (search.empty())
        return s;
    std::string out;
    out.reserve(s.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(search, pos);
        if (hit == std::string::npos)
            break;
        out.append(s, pos, hit - pos);
        out += replacement;
        pos = hit + search.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

// The order of tests decides the form. Control bytes come first: 0x07..0x0D get letters and others
// get octal. High bytes follow when escapeHigh is set, then bytes listed in extra, then quotes and
// backslash. So a '"' listed in extra becomes "\042", not "\"". Byte 0x7F is copied raw unless
// escapeHigh is set.
std::string addSlashes(const std::string& s, bool escapeHigh, const std::string& extra)
{
    static const char letters[] = "abtnvfr";  // 0x07 .. 0x0D
    std::string out;
    out.reserve(s.size() + s.size() / 4);
    for (char ch : s) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20) {
            if (c >= 0x07 && c <= 0x0D) {
                out += '\\';
                out += letters[c - 0x07];
            } else {
                appendOctal(out, c);
            }
        } else if (escapeHigh && c > 0x7E) {
            appendOctal(out, c);
        } else if (extra.find(ch) != std::string::npos) {
            appendOctal(out, c);
        } else if (ch == '"' || ch == '\'' || ch == '\\') {
            out += '\\';
            out += ch;
        } else {
            out += ch;
        }
    }
    return out;
}

// Undoes addSlashes. It reads quote and backslash escapes, the control letters, and up to three
// octal digits. The octal value is cut to one byte, so "\777" gives 0xFF.
std::string stripSlashes(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        char ch = s[i];
        if (ch != '\\') {
            out += ch;
            ++i;
            continue;
        }
        if (i + 1 >= n) {
            out += '\0';
            break;
        }
        char c = s[i + 1];
        if (c == '"' || c == '\'' || c == '\\') {
            out += c;
            i += 2;
        } else if (char ctl = controlForLetter(c)) {
            out += ctl;
            i += 2;
        } else {
            size_t j = i + 1;
            unsigned value = 0;
            int digits = 0;
            while (digits < 3 && j < n && isOctal(s[j])) {
                value = value * 8 + unsigned(s[j] - '0');
                ++j;
                ++digits;
            }
            out += char(value & 0xff);
            // Without digits the byte after the backslash is read as ordinary text.
            i = digits ? j : i + 1;
        }
    }
    return out;
}

std::string stripNewLines(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s)
        if (c != '\r' && c != '\n')
            out += c;
    return out;
}

std::string upperstr(const std::string& s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return out;
}

std::string lowerstr(const std::string& s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return out;
}

// Only the low 32 bits of value are used and read as signed. For a negative value, width counts
// the '-': intstr(-5, 10, 3) gives "-05".
std::string intstr(long value, int base, int width)
{
    int32_t v = static_cast<int32_t>(static_cast<uint32_t>(value));
    if (v >= 0)
        return digitsOf(uint32_t(v), base, width);
    // Negating in unsigned arithmetic gives the magnitude even for the most negative 32-bit value,
    // where signed negation would overflow.
    uint32_t magnitude = 0u - static_cast<uint32_t>(v);
    // The base is checked here too, so a bad base gives "" rather than a bare "-".
    if (base < 2 || base > 36)
        return std::string();
    return "-" + digitsOf(magnitude, base, width - 1);
}

// Only the low 32 bits of value are printed.
std::string uintstr(unsigned long value, int base, int width)
{
    return digitsOf(static_cast<uint32_t>(value), base, width);
}

std::string hexEncode(const std::string& bytes)
{
    std::string out(bytes.size() * 2, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(bytes[i]);
        out[2 * i] = kHexUpper[c >> 4];
        out[2 * i + 1] = kHexUpper[c & 0x0f];
    }
    return out;
}

// Upper-casing first lets lower-case digits decode. An odd last digit becomes its own byte: "ABC"
// gives 0xAB, 0x0C.
std::string hexDecode(const std::string& hex)
{
    const std::string up = upperstr(hex);
    auto digit = [](char c) { return c < 'A' ? int(c) - '0' : int(c) - 'A' + 10; };
    std::string out;
    out.reserve((up.size() + 1) / 2);
    size_t i = 0;
    for (; i + 1 < up.size(); i += 2)
        out += char((digit(up[i]) * 16 + digit(up[i + 1])) & 0xff);
    if (i < up.size())
        out += char(digit(up[i]) & 0xff);
    return out;
}

// Empty pieces between separators are kept, but a trailing empty piece is not: "a,,b," gives
// {"a","","b"}. An empty s gives no items. An empty sep gives s as one item, or none if s is
// empty.
std::vector<std::string> explode(const std::string& sep, const std::string& s)
{
    std::vector<std::string> items;
    if (sep.empty()) {
        if (!s.empty())
            items.push_back(s);
        return items;
    }
    size_t pos = 0;
    for (;;) {
        size_t hit = s.find(sep, pos);
        if (hit == std::string::npos)
            break;
        items.push_back(s.substr(pos, hit - pos));
        pos = hit + sep.size();
    }
    if (pos < s.size())
        items.push_back(s.substr(pos));
    return items;
}

// Unlike explode, it always returns at least one item and keeps a trailing empty piece, so "a,"
// gives {"a",""}. Quotes are removed, and separators inside them are kept as text: x"a,b"y gives
// one item, xa,by. Backslash escapes decode both inside and outside quotes.
std::vector<std::string> explodeQuoted(const std::string& sep, const std::string& s)
{
    std::vector<std::string> items;
    if (sep.empty()) {
        items.push_back(s);
        return items;
    }
    const size_t npos = std::string::npos;
    const size_t n = s.size();
    std::string cur;
    size_t pos = 0;
    while (pos < n) {
        size_t ps = s.find(sep, pos);
        size_t pq = s.find('"', pos);
        size_t pb = s.find('\\', pos);
        size_t first = std::min({ps, pq, pb});
        if (first == npos) {
            cur.append(s, pos, npos);
            break;
        }
        cur.append(s, pos, first - pos);
        if (first == ps) {
            items.push_back(std::move(cur));
            cur.clear();
            pos = ps + sep.size();
        } else if (first == pq) {
            size_t p = pq + 1;
            for (;;) {
                size_t nb = s.find('\\', p);
                size_t nq = s.find('"', p);
                // Escapes are decoded only while a backslash comes before the next quote. An
                // escaped quote is consumed by decodeSingleEscape and so does not close the quoted
                // part.
                if (nb == npos || nb > nq)
                    break;
                cur.append(s, p, nb - p);
                p = decodeSingleEscape(s, nb, cur);
            }
            size_t close = s.find('"', p);
            // An unclosed quote takes the rest of the input as text.
            if (close == npos) {
                cur.append(s, p, npos);
                pos = n;
            } else {
                cur.append(s, p, close - p);
                pos = close + 1;
            }
        } else {
            pos = decodeSingleEscape(s, pb, cur);
        }
    }
    items.push_back(std::move(cur));
    return items;
}

std::string implode(const std::string& sep, const std::vector<std::string>& items)
{
    std::string out;
    for (size_t i = 0; i < items.size(); ++i) {
        if (i)
            out += sep;
        out += items[i];
    }
    return out;
}

// Each three bytes become four symbols, and a tail of one or two bytes is padded with "==" or "=".
// Example: "M" (0x4D) gives sextets 19 and 16, which is "TQ==".
std::string base64Encode(const std::string& bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    size_t i = 0;
    for (; i + 2 < n; i += 3) {
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8) | p[i + 2];
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += kBase64Alphabet[v & 63];
    }
    if (n - i == 1) {
        uint32_t v = uint32_t(p[i]) << 16;
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (n - i == 2) {
        uint32_t v = (uint32_t(p[i]) << 16) | (uint32_t(p[i + 1]) << 8);
        out += kBase64Alphabet[(v >> 18) & 63];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

// Four sextets refill three bytes. At the first byte outside the alphabet, '=' included, decoding
// stops. A leftover of 2 sextets gives one byte, 3 give two, and a lone sextet is dropped. "TQ=="
// gives acc 1232, and 1232 >> 4 = 77, which is 'M'.
std::string base64Decode(const std::string& text)
{
    std::string out;
    out.reserve(text.size() / 4 * 3 + 2);
    uint32_t acc = 0;
    int have = 0;
    for (char ch : text) {
        int v = base64Value(static_cast<unsigned char>(ch));
        if (v < 0)
            break;
        acc = (acc << 6) | uint32_t(v);
        if (++have == 4) {
            out += char((acc >> 16) & 0xff);
            out += char((acc >> 8) & 0xff);
            out += char(acc & 0xff);
            acc = 0;
            have = 0;
        }
    }
    if (have == 2) {
        out += char((acc >> 4) & 0xff);
    } else if (have == 3) {
        out += char((acc >> 10) & 0xff);
        out += char((acc >> 2) & 0xff);
    }
    return out;
}

// Space becomes '+'. Control bytes, bytes from 0x7F up and the reserved set become %XX. All else
// is copied: "a b/" gives "a+b%2F".
std::string urlEncode(const std::string& bytes)
{
    static const std::string reserved = "\"#%&+/:;<=>?@";
    std::string out;
    out.reserve(bytes.size() * 3 / 2);
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (ch == ' ') {
            out += '+';
        } else if (c < 0x20 || c >= 0x7F || reserved.find(ch) != std::string::npos) {
            out += '%';
            out += kHexUpper[c >> 4];
            out += kHexUpper[c & 0x0f];
        } else {
            out += ch;
        }
    }
    return out;
}

// A '%' needs two more bytes to be read as an escape, so a trailing "%4" is copied literally.
std::string urlDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        char ch = text[i];
        if (ch == '+') {
            out += ' ';
        } else if (ch == '%' && i + 2 < n) {
            int hi = hexValue(text[i + 1]);
            int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0)
                out += char(hi * 16 + lo);
            else
                out += '%';
            i += 2;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace strutils
