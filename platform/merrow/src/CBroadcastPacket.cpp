#include "CBroadcastPacket.h"

#include "MerrowFormat.h"
#include "WireNumber.h"

using namespace merrow;

// Frames a pair block behind an 8-digit length prefix. Encode sizes the block first so it can
// write that prefix, and Decode checks the prefix against the received length before handing the
// rest to CPairPacket::Decode.
const char* CBroadcastPacket::Encode(unsigned int& len)
{
    m_wire.clear();
    // For command "AB" with no parameters the size is 4+2+6 = 12, so the frame is "00000012" then
    // "0002AB000000", 20 bytes in all.
    std::size_t size = kCmdLenDigits + m_cmdId.size() + kCountDigits;
    for (const auto& p : m_params)
        size += kKeyLenDigits + p.first.size() + kValueLenDigits + p.second.size();
    if (m_cmdId.size() > 9999 || size > kMaxValueLen) {
        len = 0;
        return nullptr;
    }
    m_wire.reserve(kFrameLenDigits + size);
    AppendNumber(m_wire, size, kFrameLenDigits);
    AppendNumber(m_wire, m_cmdId.size(), kCmdLenDigits);
    m_wire += m_cmdId;
    EncodeParams(m_wire);
    len = static_cast<unsigned int>(m_wire.size());
    return m_wire.data();
}

int CBroadcastPacket::Decode(const char* data, unsigned int len)
{
    std::size_t size = 0;
    if (!data || len < kFrameLenDigits || !ReadNumber(data, kFrameLenDigits, size)
        || size != len - kFrameLenDigits) {
        m_cmdId.clear();
        m_params.clear();
        return -1;
    }
    return CPairPacket::Decode(data + kFrameLenDigits, len - static_cast<unsigned int>(kFrameLenDigits));
}
