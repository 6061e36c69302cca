/*
 * Implements the keyed message as a map from key to a Field record holding a type letter, a 32-bit
 * number and a byte text. Every setter builds a complete Field and replaces the map entry. Getters
 * read from that record: number fields give their stored value, other fields are read as hex
 * through ReadHex. ToString and FromString turn the map into the KEY=TVALUE text and back using
 * the strutils hex and URL coders, and Copy merges the map of another CMessageImpl into this one.
 */
#include "CMessageImpl.h"

#include "Logger.h"
#include "strutils.h"

#include <cstdint>
#include <typeinfo>

namespace {

// Gives the digit's value, or -1 for any other character; ReadHex and IsHexPairs both depend on
// the -1.
int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool IsSpace(char c)
{
    // These are the six white-space characters of the C locale.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// True when text is an even number of hex digits, so decoding it never
// touches anything but whole digit pairs.
bool IsHexPairs(const std::string& text)
{
    if (text.size() % 2 != 0)
        return false;
    for (char c : text)
        if (HexValue(c) < 0)
            return false;
    return true;
}

// "a\0b" gives "a"; a string without NUL comes back whole.
std::string UpToNul(const std::string& s)
{
    const std::string::size_type nul = s.find('\0');
    return nul == std::string::npos ? s : s.substr(0, nul);
}

}  // namespace

// Example: " -0x1F" skips the space, notes the sign, drops the prefix because '1' is a digit,
// reads 31 and returns 0xFFFFFFE1.
std::uint32_t CMessageImpl::ReadHex(const std::string& text)
{
    const std::string::size_type n = text.size();
    std::string::size_type i = 0;
    while (i < n && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The prefix is dropped only when a hex digit follows it, so "0x" or "0xg" reads the '0',
    // stops at 'x' and gives 0.
    if (n - i >= 3 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        HexValue(text[i + 2]) >= 0)
        i += 2;
    std::uint64_t value = 0;
    bool overflow = false;
    for (; i < n; ++i) {
        const int d = HexValue(text[i]);
        if (d < 0)
            break;
        // After an overflow the digits are still consumed but no longer added, so the 64-bit sum
        // cannot wrap.
        if (!overflow) {
            value = value * 16 + static_cast<std::uint64_t>(d);
            overflow = value > 0xFFFFFFFFu;
        }
    }
    if (overflow)
        return 0xFFFFFFFFu;
    const auto v = static_cast<std::uint32_t>(value);
    // The negation is an unsigned subtraction, so it wraps modulo 2^32; an overflowed value stays
    // 0xFFFFFFFF even with a minus sign.
    return negative ? static_cast<std::uint32_t>(0u - v) : v;
}

CMessageImpl::CMessageImpl(const CMessageImpl& source)
    : CMessage(source)
{
    Copy(source, true);
}

// Unlike Copy, this replaces the whole map, so keys that only this message had are lost.
CMessageImpl& CMessageImpl::operator=(const CMessageImpl& source)
{
    if (this != &source)
        m_fields = source.m_fields;
    return *this;
}

CMessageImpl::~CMessageImpl() = default;

int CMessageImpl::GetField(int key, std::uint32_t& value) const
{
    const auto it = m_fields.find(key);
    if (it == m_fields.end())
        return -1;
    const Field& f = it->second;
    // Example: an 's' field "1F" gives 31; a 'b' field is hex-read from its raw bytes.
    value = (f.type == 'n' || f.type == 'l') ? f.value : ReadHex(f.text);
    return 0;
}

int CMessageImpl::GetField(int key, std::uint16_t& value) const
{
    std::uint32_t v = 0;
    if (GetField(key, v) != 0)
        return -1;
    // An 'l' field of 0x12345 gives 0x2345.
    value = static_cast<std::uint16_t>(v & 0xFFFFu);
    return 0;
}

int CMessageImpl::GetField(int key, std::string& value) const
{
    value.clear();
    const auto it = m_fields.find(key);
    if (it == m_fields.end())
        return -1;
    const Field& f = it->second;
    value = f.type == 'b' ? strutils::hexEncode(f.text) : UpToNul(f.text);
    return 0;
}

int CMessageImpl::SetField(int key, std::uint32_t value)
{
    // The text is kept in step with the number: 31 is stored as "0000001F".
    m_fields[key] = Field{'l', value, strutils::uintstr(value, 16, 8)};
    return 0;
}

int CMessageImpl::SetField(int key, std::uint16_t value)
{
    m_fields[key] = Field{'n', value, strutils::uintstr(value, 16, 4)};
    return 0;
}

int CMessageImpl::SetField(int key, const std::string& value)
{
    m_fields[key] = Field{'s', 0, UpToNul(value)};
    return 0;
}

int CMessageImpl::GetBinaryField(int key, std::string& value) const
{
    value.clear();
    const auto it = m_fields.find(key);
    if (it == m_fields.end())
        return -1;
    value = it->second.text;
    return 0;
}

int CMessageImpl::SetBinaryField(int key, const std::string& value)
{
    m_fields[key] = Field{'b', 0, value};
    return 0;
}

// Unlike FromString, an 'n' here keeps all 32 bits of the hex reading. The text is stored as given
// up to its NUL, not written out again, so "1f" stays lower case.
int CMessageImpl::SetField(int key, char type, const std::string& value)
{
    if (type == 'b')
        return SetBinaryField(key, value);
    const std::uint32_t number = (type == 'n' || type == 'l') ? ReadHex(value) : 0;
    m_fields[key] = Field{type, number, UpToNul(value)};
    return 0;
}

int CMessageImpl::GetField(int key, char type, std::string& value) const
{
    return type == 'b' ? GetBinaryField(key, value) : GetField(key, value);
}

int CMessageImpl::Copy(const CMessage& source, bool overwrite)
{
    // A class other than CMessageImpl is only logged; a class derived from CMessageImpl passes the
    // cast below and is copied.
    if (typeid(source) != typeid(CMessageImpl)) {
        if (CLogger* logger = CSingleton<CLogger>::Instance())
            logger->Log("CMessageImpl::Copy", 180, E_CRITICAL, 0, "CMessage类型不符");
    }
    // Throws std::bad_cast for a source that is no CMessageImpl at all.
    const auto& src = dynamic_cast<const CMessageImpl&>(source);
    if (&src == this)
        return 0;
    for (const auto& [key, field] : src.m_fields) {
        const auto it = m_fields.find(key);
        if (it == m_fields.end())
            m_fields.emplace(key, field);
        else if (overwrite)
            it->second = field;
    }
    return 0;
}

int CMessageImpl::Erase(int key)
{
    return m_fields.erase(key) != 0 ? 0 : -1;
}

void CMessageImpl::Clear()
{
    m_fields.clear();
}

std::uint32_t CMessageImpl::Size() const
{
    return static_cast<std::uint32_t>(m_fields.size());
}

std::vector<int> CMessageImpl::GetKeys() const
{
    std::vector<int> keys;
    keys.reserve(m_fields.size());
    for (const auto& entry : m_fields)
        keys.push_back(entry.first);
    return keys;
}

std::string CMessageImpl::ToString() const
{
    std::string out;
    for (const auto& [key, field] : m_fields) {
        if (!out.empty())
            out += '&';
        out += strutils::uintstr(static_cast<std::uint32_t>(key), 16, 4);
        out += '=';
        out += field.type;
        out += field.type == 'b' ? strutils::hexEncode(field.text) : strutils::urlEncode(field.text);
    }
    return out;
}

int CMessageImpl::FromString(const std::string& text, char fieldSep, char keySep)
{
    Clear();
    if (text.empty())
        return 0;
    const std::string::size_type n = text.size();
    std::string::size_type start = 0;
    for (;;) {
        // Key: everything up to the key separator, field separators included.
        const std::string::size_type keyEnd = text.find(keySep, start);
        // The four characters are read by ReadHex, which skips white space and stops at a
        // non-digit, so "  1F" gives key 0x1F. "-001" gives 0xFFFFFFFF and is rejected by the sign
        // test below.
        if (keyEnd == std::string::npos || keyEnd - start != 4)
            return -1;
        const std::uint32_t key = ReadHex(text.substr(start, 4));
        if (static_cast<std::int32_t>(key) < 0)
            return -1;

        // Value: type letter and encoded value, up to the field separator.
        const std::string::size_type valueStart = keyEnd + 1;
        // When keySep is the last character, or a field separator follows it at once, the test
        // below fails. So "0001=" and "0001=&..." both give -1.
        std::string::size_type valueEnd = valueStart < n ? text.find(fieldSep, valueStart) : std::string::npos;
        const bool last = valueEnd == std::string::npos;
        if (last)
            valueEnd = n;
        if (valueEnd <= valueStart)
            return -1;
        const char type = text[valueStart];
        // The value after the type letter may be empty: "0001=s" stores an empty text.
        const std::string rest = text.substr(valueStart + 1, valueEnd - valueStart - 1);
        const int k = static_cast<int>(key);
        switch (type) {
        case 'b':
            if (!IsHexPairs(rest))
                return -1;
            SetBinaryField(k, strutils::hexDecode(rest));
            break;
        case 'l':
            SetField(k, ReadHex(rest));
            break;
        case 'n':
            // "n12345" stores 0x2345.
            SetField(k, static_cast<std::uint16_t>(ReadHex(rest) & 0xFFFFu));
            break;
        case 's':
            SetField(k, strutils::urlDecode(rest));
            break;
        default:
            return -1;
        }
        if (last)
            return 0;
        // After a trailing field separator, start equals the size and no key separator is found,
        // so "0001=sa&" stores field 1 and then returns -1.
        start = valueEnd + 1;
    }
}
