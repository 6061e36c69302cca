/*
 * Keeps a packet's command id and ordered key/value parameters, and writes or reads them as a pair
 * block. The AddParameter overloads turn each value into text, containers through their ToString,
 * and all of them end in the string overload. That overload replaces an existing key in place or
 * appends a new one. The GetParameterVal overloads find the first matching key and convert its
 * text back; they return -1 when the key is absent, and the container overloads also pass on their
 * Parse result. EncodeParams and DecodeParams handle the count and parameters shared with the
 * other packet kinds, and Encode and Decode put the command id in front.
 */
#include "CPairPacket.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"
#include "MerrowFormat.h"
#include "WireNumber.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

using namespace merrow;

namespace {

long long LeadingInteger(const std::string& s)
{
    // strtoll skips leading blanks, reads an optional sign and digits, and gives 0 when no number
    // starts the text, so "12abc" reads as 12 and "abc" as 0.
    return std::strtoll(s.c_str(), nullptr, 10);
}

} // namespace

const std::string* CPairPacket::Find(const std::string& key) const
{
    for (const auto& p : m_params)
        if (p.first == key)
            return &p.second;
    return nullptr;
}

int CPairPacket::AddParameter(const std::string& key, const std::string& value)
{
    // The limits match the 4-digit key length and 8-digit value length on the wire; on refusal the
    // parameters stay unchanged.
    if (key.size() > kMaxKeyLen || value.size() > kMaxValueLen)
        return -1;
    for (auto& p : m_params) {
        if (p.first == key) {
            p.second = value;
            return 0;
        }
    }
    // Checked only for new keys, so a value can still be replaced once the count reaches the
    // 6-digit maximum of 999999.
    if (m_params.size() >= kMaxParams)
        return -1;
    m_params.emplace_back(key, value);
    return 0;
}

int CPairPacket::AddParameter(const std::string& key, const char* value)
{
    return AddParameter(key, std::string(value ? value : ""));
}

int CPairPacket::AddParameter(const std::string& key, int value)
{
    return AddParameter(key, std::to_string(value));
}

int CPairPacket::AddParameter(const std::string& key, unsigned int value)
{
    return AddParameter(key, std::to_string(value));
}

int CPairPacket::AddParameter(const std::string& key, long value)
{
    return AddParameter(key, std::to_string(value));
}

int CPairPacket::AddParameter(const std::string& key, long long value)
{
    return AddParameter(key, std::to_string(value));
}

int CPairPacket::AddParameter(const std::string& key, unsigned long value)
{
    return AddParameter(key, std::to_string(value));
}

int CPairPacket::AddParameter(const std::string& key, unsigned long long value)
{
    return AddParameter(key, std::to_string(value));
}

int CPairPacket::AddParameter(const std::string& key, double value)
{
    char buf[64];
    // to_chars without a format writes the shortest text that reads back to the same double, so
    // 0.1 gives "0.1".
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return AddParameter(key, std::string(buf, r.ptr));
}

int CPairPacket::AddParameter(const std::string& key, const ArrayListMsg& value)
{
    return AddParameter(key, value.ToString());
}

int CPairPacket::AddParameter(const std::string& key, const HashtableMsg& value)
{
    return AddParameter(key, value.ToString());
}

int CPairPacket::GetParameterVal(const std::string& key, std::string& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = *v;
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, char* buf, std::size_t size) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    // A missing key gives -1 even with no buffer; a found key with no room writes nothing and
    // returns 0.
    if (!buf || size == 0)
        return 0;
    // Leaves room for the terminator and truncates. For example, a 10-byte value read into size 4
    // gives 3 bytes and a zero.
    std::size_t n = v->size() < size - 1 ? v->size() : size - 1;
    std::memcpy(buf, v->data(), n);
    buf[n] = '\0';
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, int& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = static_cast<int>(LeadingInteger(*v));
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, unsigned int& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = static_cast<unsigned int>(LeadingInteger(*v));
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, long& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = static_cast<long>(LeadingInteger(*v));
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, long long& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = LeadingInteger(*v);
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, unsigned long& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = std::strtoul(v->c_str(), nullptr, 10);
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, unsigned long long& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = std::strtoull(v->c_str(), nullptr, 10);
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, double& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    value = std::strtod(v->c_str(), nullptr);
    return 0;
}

int CPairPacket::GetParameterVal(const std::string& key, ArrayListMsg& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    // Text that is not a valid list gives -1 and leaves value empty, because Parse clears it
    // first.
    return value.Parse(*v);
}

int CPairPacket::GetParameterVal(const std::string& key, HashtableMsg& value) const
{
    const std::string* v = Find(key);
    if (!v)
        return -1;
    return value.Parse(*v);
}

int CPairPacket::RemoveParameter(const std::string& key)
{
    for (auto it = m_params.begin(); it != m_params.end(); ++it) {
        if (it->first == key) {
            m_params.erase(it);
            return 0;
        }
    }
    return -1;
}

std::vector<std::string> CPairPacket::GetKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_params.size());
    for (const auto& p : m_params)
        keys.push_back(p.first);
    return keys;
}

// Keys and values are joined raw, without escaping. With separators "=" and ";", the parameters
// a=1 and b=2 give "a=1;b=2".
std::string CPairPacket::Print(const std::string& pairSep, const std::string& itemSep) const
{
    std::string out;
    for (std::size_t i = 0; i < m_params.size(); ++i) {
        if (i)
            out += itemSep;
        out += m_params[i].first;
        out += pairSep;
        out += m_params[i].second;
    }
    return out;
}

void CPairPacket::EncodeParams(std::string& out) const
{
    // AppendNumber writes only the lowest digits of a value, so the limits kept by AddParameter
    // are what keep these lengths exact.
    AppendNumber(out, m_params.size(), kCountDigits);
    for (const auto& p : m_params) {
        AppendNumber(out, p.first.size(), kKeyLenDigits);
        out += p.first;
        AppendNumber(out, p.second.size(), kValueLenDigits);
        out += p.second;
    }
}

bool CPairPacket::DecodeParams(const char* p, const char* end, std::vector<Param>& out)
{
    out.clear();
    std::size_t count = 0;
    if (static_cast<std::size_t>(end - p) < kCountDigits || !ReadNumber(p, kCountDigits, count))
        return false;
    p += kCountDigits;
    // Each parameter needs at least its two lengths.
    if (count > static_cast<std::size_t>(end - p) / (kKeyLenDigits + kValueLenDigits))
        return false;
    // The check above bounds this reservation. For example, 24 remaining bytes allow at most 2
    // parameters, so a large count in a short buffer cannot force a huge reservation.
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t klen = 0, vlen = 0;
        if (static_cast<std::size_t>(end - p) < kKeyLenDigits || !ReadNumber(p, kKeyLenDigits, klen))
            return false;
        p += kKeyLenDigits;
        if (static_cast<std::size_t>(end - p) < klen)
            return false;
        const char* key = p;
        p += klen;
        if (static_cast<std::size_t>(end - p) < kValueLenDigits || !ReadNumber(p, kValueLenDigits, vlen))
            return false;
        p += kValueLenDigits;
        if (static_cast<std::size_t>(end - p) < vlen)
            return false;
        out.emplace_back(std::string(key, klen), std::string(p, vlen));
        p += vlen;
    }
    // Any bytes after the last parameter refuse the block.
    return p == end;
}

const char* CPairPacket::Encode(unsigned int& len)
{
    m_wire.clear();
    if (m_cmdId.size() > 9999) {
        len = 0;
        return nullptr;
    }
    AppendNumber(m_wire, m_cmdId.size(), kCmdLenDigits);
    m_wire += m_cmdId;
    EncodeParams(m_wire);
    len = static_cast<unsigned int>(m_wire.size());
    return m_wire.data();
}

int CPairPacket::Decode(const char* data, unsigned int len)
{
    m_cmdId.clear();
    m_params.clear();
    // A null pointer is refused here only with a nonzero length; with length 0 the length check
    // below refuses it.
    if (!data && len)
        return -1;
    const char* p = data;
    const char* end = data + len;
    std::size_t clen = 0;
    // For example, "0003BUY000000" gives command "BUY" and no parameters.
    if (len < kCmdLenDigits || !ReadNumber(p, kCmdLenDigits, clen))
        return -1;
    p += kCmdLenDigits;
    if (static_cast<std::size_t>(end - p) < clen)
        return -1;
    std::string cmd(p, clen);
    p += clen;
    std::vector<Param> params;
    if (!DecodeParams(p, end, params))
        return -1;
    // Results are built in locals and swapped in only after the whole block parses, so a failure
    // leaves the packet as cleared above.
    m_cmdId.swap(cmd);
    m_params.swap(params);
    return 0;
}
