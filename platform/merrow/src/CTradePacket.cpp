/*
 * Stores the 84-byte header as raw bytes, the body as a byte string, and the parameters inherited
 * from CPairPacket. Encode writes the 72 wire header bytes, the body length and body, then the
 * parameters. Decode validates the length, body and parameters before touching the header, then
 * fills all three.
 */
#include "CTradePacket.h"

#include "MerrowFormat.h"
#include "WireNumber.h"

#include <cstring>

using namespace merrow;

CTradePacket::CTradePacket()
{
    // A fresh packet has an all-zero header, so GetCmdID returns an empty string.
    std::memset(m_head, 0, sizeof m_head);
}

std::string CTradePacket::GetCmdID() const
{
    const char* key = m_head + offsetof(tagReqHead, commandKey);
    // A header set through SetHeader need not terminate commandKey, so strnlen caps the length at
    // its 5 bytes.
    return std::string(key, strnlen(key, sizeof(tagReqHead::commandKey)));
}

void CTradePacket::SetHeader(const tagReqHead& head)
{
    std::memcpy(m_head, &head, sizeof m_head);
}

void CTradePacket::SetHeader(const tagRspHead& head)
{
    std::memcpy(m_head, &head, sizeof m_head);
}

void CTradePacket::GetHeader(tagReqHead& head) const
{
    std::memcpy(&head, m_head, sizeof m_head);
}

void CTradePacket::GetHeader(tagRspHead& head) const
{
    std::memcpy(&head, m_head, sizeof m_head);
}

int CTradePacket::SetBody(const char* data, unsigned int len)
{
    if (len > kMaxValueLen || (!data && len))
        return -1;
    m_body.assign(data ? data : "", len);
    return 0;
}

int CTradePacket::GetBody(char* buf, unsigned int len) const
{
    if (!buf)
        return 0;
    // Returns the count copied; a 10-byte body read with len 4 copies 4 bytes and returns 4.
    unsigned int n = len < m_body.size() ? len : static_cast<unsigned int>(m_body.size());
    std::memcpy(buf, m_body.data(), n);
    return static_cast<int>(n);
}

const char* CTradePacket::Encode(unsigned int& len)
{
    m_wire.clear();
    m_wire.resize(kHeadWireSize);
    EncodeHead(m_head, m_wire.data());
    AppendNumber(m_wire, m_body.size(), kBodyLenDigits);
    m_wire += m_body;
    EncodeParams(m_wire);
    len = static_cast<unsigned int>(m_wire.size());
    return m_wire.data();
}

int CTradePacket::Decode(const char* data, unsigned int len)
{
    std::memset(m_head, 0, sizeof m_head);
    m_body.clear();
    m_params.clear();
    // A 3-byte body with no parameters needs 72 + 8 + 3 + 6 = 89 bytes.
    if (!data || len < kHeadWireSize + kBodyLenDigits)
        return -1;
    const char* p = data + kHeadWireSize;
    const char* end = data + len;
    std::size_t blen = 0;
    if (!ReadNumber(p, kBodyLenDigits, blen))
        return -1;
    p += kBodyLenDigits;
    if (static_cast<std::size_t>(end - p) < blen)
        return -1;
    std::vector<Param> params;
    if (!DecodeParams(p + blen, end, params))
        return -1;
    // The header is written only after the parameters parse, so a refused frame leaves it zeroed.
    DecodeHead(data, m_head);
    m_body.assign(p, blen);
    m_params.swap(params);
    return 0;
}
