// Fuzz target: server text of any bytes through the GBK conversions.  The
// UTF-8 and UTF-16 forms of a text always agree (the UTF-16 form has its own
// table of double-byte characters), the UTF-8 form is well formed, a text
// once converted to UTF-16 and back stays the same through a second round,
// and cutting never splits a double-byte character.
#include "FuzzCheck.h"
#include "GbkText.h"

#include <cstdint>
#include <string>
#include <string_view>

using quorin_fuzz::Check;

namespace {

std::string Utf8Of(std::u16string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t c = s[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF)
            c = 0x10000 + ((c - 0xD800) << 10) + (s[++i] - 0xDC00);
        Check(c < 0xD800 || c > 0xDFFF);  // no lone surrogate
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::u16string wide = mfc::GbkToUtf16(text);
    const std::string utf8 = mfc::GbkToUtf8(text);
    Check(utf8 == Utf8Of(wide));

    const std::string once = mfc::Utf16ToGbk(wide);
    Check(mfc::Utf16ToGbk(mfc::GbkToUtf16(once)) == once);
    Check(mfc::Utf8ToGbk(utf8) == once);

    // The input read as UTF-8 (what leaves the process comes back this way).
    const std::string back = mfc::Utf8ToGbk(text);
    Check(mfc::GbkToUtf8(back) == Utf8Of(mfc::GbkToUtf16(back)));

    for (std::size_t max : {std::size_t{0}, std::size_t{1}, size / 2, size > 0 ? size - 1 : 0}) {
        const std::size_t cut = mfc::GbkCutLength(text, max);
        Check(max >= size ? cut == size : cut <= max && cut + 1 >= max);
        Check(mfc::IsCharBoundary(text, cut));
    }
    return 0;
}
