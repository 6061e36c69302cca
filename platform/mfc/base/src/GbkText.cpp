#include "GbkText.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <memory>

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

// The double-byte characters, decoded once: a row of trail bytes per lead
// byte, filled from the converter the first time a text has that lead
// byte.  0 marks a pair the converter refuses (the whole text then goes
// through the converter, which replaces what it cannot read).
class PairTable {
public:
    PairTable() : m_cd(iconv_open("UTF-16LE", "GBK")) {}
    ~PairTable()
    {
        if (m_cd != reinterpret_cast<iconv_t>(-1))
            iconv_close(m_cd);
    }
    PairTable(const PairTable&) = delete;
    PairTable& operator=(const PairTable&) = delete;

    // The character of a lead byte (0x81-0xFE) and a trail byte
    // (0x40-0xFE), or 0.
    char16_t Decode(unsigned char lead, unsigned char trail)
    {
        std::unique_ptr<Row>& row = m_rows[lead - 0x81];
        if (!row)
            row = Build(lead);
        return (*row)[trail - 0x40];
    }

private:
    using Row = std::array<char16_t, 0xFF - 0x40>;

    // The row in one pass of the converter over all its pairs; a pair it
    // refuses stays 0 and the pass goes on after it.
    std::unique_ptr<Row> Build(unsigned char lead)
    {
        auto row = std::make_unique<Row>();
        row->fill(0);
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            return row;
        std::array<unsigned char, 2> pairs[0xFF - 0x40];
        std::size_t count = 0;
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail)
            if (IsGbkTrailByte(static_cast<unsigned char>(trail)))
                pairs[count++] = {lead, static_cast<unsigned char>(trail)};
        unsigned char units[2 * (0xFF - 0x40)];   // UTF-16LE
        std::size_t at = 0;   // pairs done
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        while (at < count) {
            char* src = reinterpret_cast<char*>(pairs[at].data());
            std::size_t left = (count - at) * 2;
            char* dst = reinterpret_cast<char*>(units);
            std::size_t room = sizeof units;
            const std::size_t rc = iconv(m_cd, &src, &left, &dst, &room);
            const std::size_t read = (count - at) * 2 - left;
            const std::size_t written = static_cast<std::size_t>(dst - reinterpret_cast<char*>(units));
            if (read % 2 != 0 || written != read) {   // not one unit a pair: one at a time
                BuildOneByOne(lead, *row);
                return row;
            }
            for (std::size_t i = 0; i < read / 2; ++i)
                (*row)[pairs[at + i][1] - 0x40] = static_cast<char16_t>(units[2 * i] | (units[2 * i + 1] << 8));
            at += read / 2;
            if (rc == static_cast<std::size_t>(-1))
                ++at;   // the pair at `at` was refused
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        }
        return row;
    }

    void BuildOneByOne(unsigned char lead, Row& row)
    {
        row.fill(0);
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            if (!IsGbkTrailByte(static_cast<unsigned char>(trail)))
                continue;
            char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
            unsigned char unit[4];
            char* src = in;
            char* dst = reinterpret_cast<char*>(unit);
            std::size_t left = sizeof in;
            std::size_t room = sizeof unit;
            iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
            if (iconv(m_cd, &src, &left, &dst, &room) != static_cast<std::size_t>(-1) && left == 0 &&
                room == sizeof unit - 2)
                row[trail - 0x40] = static_cast<char16_t>(unit[0] | (unit[1] << 8));
        }
    }

    iconv_t m_cd;
    std::array<std::unique_ptr<Row>, 0xFE - 0x81 + 1> m_rows;
};

PairTable& Pairs()
{
    thread_local PairTable table;
    return table;
}

// The text through the pair table; false (out unspecified) when some byte
// is not ASCII or a known pair.
bool DecodeByTable(std::string_view gbk, std::u16string& out)
{
    out.clear();
    out.reserve(gbk.size());
    PairTable& pairs = Pairs();
    for (std::size_t i = 0; i < gbk.size();) {
        const auto b = static_cast<unsigned char>(gbk[i]);
        if (b < 0x80) {
            out.push_back(static_cast<char16_t>(b));
            ++i;
            continue;
        }
        if (!IsGbkLeadByte(b) || i + 1 >= gbk.size())
            return false;
        const auto t = static_cast<unsigned char>(gbk[i + 1]);
        const char16_t c = IsGbkTrailByte(t) ? pairs.Decode(b, t) : 0;
        if (c == 0)
            return false;
        out.push_back(c);
        i += 2;
    }
    return true;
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
    if (DecodeByTable(gbk, out))
        return out;
    out.clear();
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
