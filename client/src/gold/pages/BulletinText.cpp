/*
 * Turns a bulletin's URL-encoded UTF-8 text into display text in one left-to-right pass, then
 * converts the bytes from UTF-8 to GBK. DecodeBulletinText is a CString wrapper around
 * DecodeBulletinBytes.
 */
#include "BulletinText.h"

#include "GbkText.h"

namespace {

// Gives the value of one hex digit in either case, or -1 so that the caller keeps a malformed
// escape as text.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string DecodeBulletinBytes(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
            continue;
        }
        // An escape needs two characters after the percent sign, so "%41" gives "A" while a
        // trailing "%4" falls through and is copied.
        if (c == '%' && i + 2 < text.size()) {
            const int hi = HexValue(text[i + 1]);
            const int lo = HexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                // This tests the characters rather than the value, because "%0a" also gives 10 and
                // must stay a single line feed.
                if (text[i + 1] == '0' && text[i + 2] == 'A')
                    out += "\r\n";
                else if (const int byte = hi * 16 + lo; byte != 0)
                    out += static_cast<char>(byte);
                // Decoded bytes are not scanned again, so "%2B" yields a literal "+", not a blank.
                i += 2;
                continue;
            }
        }
        // A raw NUL in the input is dropped, just as "%00" is.
        if (c == '\0')
            continue;
        out += c;
    }
    return out;
}

CString DecodeBulletinText(const CString& text)
{
    const std::string bytes = DecodeBulletinBytes(std::string_view(text.GetString(), text.GetLength()));
    return CString(mfc::Utf8ToGbk(bytes).c_str());
}
