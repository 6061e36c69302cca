/*
 * Cuts a byte stream into frames by a length layout. Measure reads and checks one frame's length
 * field, Feed appends received bytes, and Next returns one whole frame at a time. A refused length
 * makes the reader fail until Reset. The file also holds the text of each failure reason.
 */
#include "CFrameReader.h"

#include <cstring>

namespace quillon {

const char* ErrorText(EError e)
{
    switch (e) {
    case EError::None: return "no error";
    case EError::NotConfigured: return "not configured";
    case EError::Resolve: return "host name not resolved";
    case EError::Connect: return "connect failed";
    case EError::ProxyRefused: return "proxy refused";
    case EError::Send: return "send failed";
    case EError::Closed: return "connection closed";
    case EError::Timeout: return "timed out";
    case EError::BadFrame: return "bad frame length";
    case EError::Reply: return "reply refused";
    }
    // Reached only for a value outside the listed reasons.
    return "unknown";
}

} // namespace quillon

std::size_t CFrameReader::HeadBytes(const tagPacketLayout& layout)
{
    return static_cast<std::size_t>(layout.lenOffset) + static_cast<std::size_t>(layout.lenBytes);
}

int CFrameReader::Measure(const tagPacketLayout& layout, const char* data, std::size_t n, std::size_t& total)
{
    total = 0;
    if (layout.lenBytes <= 0 || layout.lenOffset < 0 || layout.frontBytes < 0)
        return kBad;
    // Binary fields are capped at 4 bytes and decimal ones at 9 digits, so the value fits before
    // the sum below.
    if (layout.lenType == 0 ? layout.lenBytes > 4 : layout.lenBytes > 9)
        return kBad;
    const std::size_t head = HeadBytes(layout);
    if (n < head)
        return kNeedMore;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(data) + layout.lenOffset;
    unsigned long long value = 0;
    for (int i = 0; i < layout.lenBytes; ++i) {
        if (layout.lenType == 0) {
            value = (value << 8) | p[i];
        } else {
            if (p[i] < '0' || p[i] > '9')
                return kBad;
            value = value * 10 + (p[i] - '0');
        }
    }
    // With the default layout, "00000012" gives 12 + 8 + 0 = 20 bytes. A negative adjust that
    // takes the size below the length field itself is refused.
    long long size = static_cast<long long>(value) + layout.frontBytes + layout.adjust;
    if (size < static_cast<long long>(head) || size < static_cast<long long>(layout.minFrame)
        || static_cast<unsigned long long>(size) > layout.maxFrame)
        return kBad;
    total = static_cast<std::size_t>(size);
    return kComplete;
}

void CFrameReader::Feed(const char* data, std::size_t n)
{
    if (m_failed || n == 0)
        return;
    // Drops the consumed prefix once it is at least half the buffer (60 of 100 bytes, for
    // example), so erasing stays cheap compared with appending.
    if (m_pos > 0 && m_pos >= m_buf.size() / 2) {
        m_buf.erase(0, m_pos);
        m_pos = 0;
    }
    m_buf.append(data, n);
}

int CFrameReader::Next(std::string& frame)
{
    if (m_failed)
        return kBad;
    std::size_t total = 0;
    int r = Measure(m_layout, m_buf.data() + m_pos, m_buf.size() - m_pos, total);
    if (r == kBad) {
        // The failure sticks: later Feed and Next calls do nothing until Reset.
        m_failed = true;
        return kBad;
    }
    // Waits until the whole frame, not just its length field, is buffered.
    if (r == kNeedMore || m_buf.size() - m_pos < total)
        return kNeedMore;
    frame.assign(m_buf, m_pos, total);
    m_pos += total;
    // Once everything is consumed, the buffer is emptied outright.
    if (m_pos == m_buf.size()) {
        m_buf.clear();
        m_pos = 0;
    }
    return kComplete;
}

void CFrameReader::Reset()
{
    m_buf.clear();
    m_pos = 0;
    m_failed = false;
}
