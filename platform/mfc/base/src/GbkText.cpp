#include "GbkText.h"

#include <cerrno>
#include <iconv.h>

BOOL IsDBCSLeadByte(BYTE ch)
{
    return mfc::IsGbkLeadByte(ch) ? TRUE : FALSE;
}

namespace mfc {

std::size_t GbkCharLength(std::string_view text, std::size_t pos)
{
    if (pos >= text.size())
        return 0;
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (IsGbkLeadByte(lead) && pos + 1 < text.size() && IsGbkTrailByte(static_cast<unsigned char>(text[pos + 1])))
        return 2;
    return 1;
}

bool IsCharBoundary(std::string_view text, std::size_t pos)
{
    std::size_t i = 0;
    while (i < pos && i < text.size())
        i += GbkCharLength(text, i);
    return i == pos;
}

bool IsWideCharAt(std::string_view text, std::size_t pos)
{
    return pos + 1 < text.size() && static_cast<unsigned char>(text[pos]) >= 0xA1 &&
           static_cast<unsigned char>(text[pos + 1]) >= 0xA1;
}

std::size_t GbkCutLength(std::string_view text, std::size_t maxBytes)
{
    if (maxBytes >= text.size())
        return text.size();
    std::size_t i = 0;
    while (i < maxBytes) {
        const std::size_t n = GbkCharLength(text, i);
        if (i + n > maxBytes)
            break;
        i += n;
    }
    return i;
}

namespace {

bool IsAscii(std::string_view text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts in to out; on an invalid or incomplete input sequence skips
    // one input unit and appends the replacement bytes.
    using Skip = std::size_t (*)(const char* at, std::size_t left);
    void Run(const char* in, std::size_t inLength, Skip skip, std::string& out, std::string_view replacement)
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1)) {
            out.append(replacement);
            return;
        }
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        std::size_t left = inLength;
        char chunk[1024];
        while (left > 0) {
            char* dst = chunk;
            std::size_t room = sizeof chunk;
            const std::size_t rc = iconv(m_cd, &src, &left, &dst, &room);
            out.append(chunk, static_cast<std::size_t>(dst - chunk));
            if (rc != static_cast<std::size_t>(-1))
                continue;
            if (errno == E2BIG)
                continue;
            // EILSEQ or EINVAL: a unit that cannot be converted.
            std::size_t n = skip(src, left);
            if (n == 0 || n > left)
                n = left < 1 ? left : 1;
            src += n;
            left -= n;
            out.append(replacement);
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        char* dst = chunk;
        std::size_t room = sizeof chunk;
        iconv(m_cd, nullptr, nullptr, &dst, &room);
        out.append(chunk, static_cast<std::size_t>(dst - chunk));
    }

private:
    iconv_t m_cd;
};

std::size_t SkipOne(const char*, std::size_t)
{
    return 1;
}

// Length of the UTF-8 sequence at `at`: its lead byte and the continuation
// bytes that follow (at most three).
std::size_t SkipUtf8(const char* at, std::size_t left)
{
    const auto lead = static_cast<unsigned char>(at[0]);
    const std::size_t want = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t n = 1;
    while (n < want && n < left && (static_cast<unsigned char>(at[n]) & 0xC0) == 0x80)
        ++n;
    return n;
}

// Two bytes for one UTF-16 unit, four for a surrogate pair.
std::size_t SkipUtf16(const char* at, std::size_t left)
{
    if (left < 2)
        return left;
    const unsigned unit = static_cast<unsigned char>(at[0]) | (static_cast<unsigned char>(at[1]) << 8);
    if (unit >= 0xD800 && unit <= 0xDBFF && left >= 4) {
        const unsigned next = static_cast<unsigned char>(at[2]) | (static_cast<unsigned char>(at[3]) << 8);
        if (next >= 0xDC00 && next <= 0xDFFF)
            return 4;
    }
    return 2;
}

Converter& GbkToUtf8Converter()
{
    thread_local Converter c("UTF-8", "GBK");
    return c;
}
Converter& Utf8ToGbkConverter()
{
    thread_local Converter c("GBK", "UTF-8");
    return c;
}
Converter& GbkToUtf16Converter()
{
    thread_local Converter c("UTF-16LE", "GBK");
    return c;
}
Converter& Utf16ToGbkConverter()
{
    thread_local Converter c("GBK", "UTF-16LE");
    return c;
}

} // namespace

std::string GbkToUtf8(std::string_view gbk)
{
    if (IsAscii(gbk))
        return std::string(gbk);
    std::string out;
    out.reserve(gbk.size() * 3 / 2 + 4);
    GbkToUtf8Converter().Run(gbk.data(), gbk.size(), SkipOne, out, "\xEF\xBF\xBD");
    return out;
}

std::string Utf8ToGbk(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    std::string out;
    out.reserve(utf8.size());
    // A character GBK cannot hold, or a broken sequence, becomes one '?'.
    Utf8ToGbkConverter().Run(utf8.data(), utf8.size(), SkipUtf8, out, "?");
    return out;
}

std::u16string GbkToUtf16(std::string_view gbk)
{
    std::u16string out;
    if (IsAscii(gbk)) {
        out.assign(gbk.begin(), gbk.end());
        return out;
    }
    std::string bytes;
    bytes.reserve(gbk.size() * 2);
    GbkToUtf16Converter().Run(gbk.data(), gbk.size(), SkipOne, bytes, std::string_view("\xFD\xFF", 2));
    out.resize(bytes.size() / 2);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                       (static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    return out;
}

std::string Utf16ToGbk(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 2);
    std::size_t pos = 0;
    while (pos < utf16.size() && utf16[pos] < 0x80)
        out.push_back(static_cast<char>(utf16[pos++]));
    if (pos == utf16.size())
        return out;
    std::string bytes;
    bytes.resize((utf16.size() - pos) * 2);
    for (std::size_t i = pos; i < utf16.size(); ++i) {
        bytes[2 * (i - pos)] = static_cast<char>(utf16[i] & 0xFF);
        bytes[2 * (i - pos) + 1] = static_cast<char>(utf16[i] >> 8);
    }
    Utf16ToGbkConverter().Run(bytes.data(), bytes.size(), SkipUtf16, out, "?");
    return out;
}

} // namespace mfc
