/*
 * Builds and reads the fixed-width bank bodies. Each request constructor blanks everything after
 * the bank head and stamps its trade code and business code "1101", and Pack copies the whole Body
 * struct byte for byte into the packet. The 911003 answer copies what the body holds into a
 * blank-filled struct. The two flow answers go through GoldFlowRows::Read, which copies the head,
 * slices the 4-character fields and keeps only as many 261-byte rows as CountAnswerRecords reports
 * held.
 */
#include "GoldBankRecords.h"

#include "AnswerCount.h"
#include "CTradePacket.h"
#include "GbkText.h"

#include <algorithm>
#include <cstring>

namespace gold {

// Walks the text one GBK character at a time and stops before a character that would cross the
// field or whose length comes back 0; for example, width 3 and two double-byte characters keep 2
// bytes and pad 1 blank.
void PutFixed(char* field, std::size_t width, std::string_view text)
{
    std::size_t n = 0;
    while (n < text.size()) {
        std::size_t len = mfc::GbkCharLength(text, n);
        if (len == 0 || n + len > width)
            break;
        n += len;
    }
    std::memcpy(field, text.data(), n);
    // n never exceeds width, so the padding count cannot underflow; a text of exactly width bytes
    // gets no blanks.
    std::memset(field + n, ' ', width - n);
}

} // namespace gold

namespace {

template <class Body>
void StartBody(Body& body, const char* tradeCode)
{
    // Only the bytes after the head are blanked, so every field no setter touches goes out as
    // spaces while the head's own bytes stay as they are.
    std::memset(reinterpret_cast<char*>(&body) + BankHead::kSize, ' ', sizeof(Body) - BankHead::kSize);
    body.head.SetTradeCode(tradeCode);
    body.head.SetBusinessCode("1101");
}

template <class Body>
void WriteBody(CTradePacket& packet, const Body& body)
{
    // Sends sizeof(Body) bytes, which the static_asserts pin to kBodySize, so the field offsets
    // hold only while Body has no padding.
    packet.SetBody(reinterpret_cast<const char*>(&body), sizeof(Body));
}

} // namespace

tagReq911003::tagReq911003()
{
    StartBody(body, "911003");
}

void tagReq911003::Pack(CTradePacket& packet)
{
    WriteBody(packet, body);
}

tagReq911009::tagReq911009()
{
    StartBody(body, "911009");
}

void tagReq911009::Pack(CTradePacket& packet)
{
    WriteBody(packet, body);
}

tagReq911010::tagReq911010()
{
    StartBody(body, "911010");
}

void tagReq911010::Pack(CTradePacket& packet)
{
    WriteBody(packet, body);
}

tagRsp911003::tagRsp911003()
{
    // Both parts start blank so that a short or empty answer leaves the unread bytes as spaces.
    std::memset(body.head.data, ' ', BankHead::kSize);
    std::memset(body.extra, ' ', sizeof body.extra);
}

int tagRsp911003::Unpack(CTradePacket& packet)
{
    char bytes[kBodySize];
    const int n = packet.GetBody(bytes, kBodySize);
    // A zero or negative length leaves the blank body untouched; the head is filled first and only
    // bytes past it go to extra.
    if (n > 0) {
        const auto count = static_cast<std::size_t>(n);
        std::memcpy(body.head.data, bytes, std::min(count, BankHead::kSize));
        if (count > BankHead::kSize)
            std::memcpy(body.extra, bytes + BankHead::kSize, count - BankHead::kSize);
    }
    return 0;
}

std::string_view GoldFlowRows::Row(int index) const
{
    if (index < 0 || index >= m_count)
        return {};
    // Row i starts at i * 261, so row 2 covers bytes 522 to 782 of the copied rows.
    return std::string_view(m_rows).substr(static_cast<std::size_t>(index) * kRowSize, kRowSize);
}

std::string GoldFlowRows::Field(int index, std::size_t offset, std::size_t width) const
{
    std::string_view row = Row(index);
    // substr clamps the width, so a field near the row's end comes back shorter; offset 250 with
    // width 20 gives 11 bytes.
    if (offset >= row.size())
        return {};
    return std::string(row.substr(offset, width));
}

void GoldFlowRows::Read(const std::string& body, int fields, BankHead& head, std::string* out, const char* where)
{
    m_rows.clear();
    m_count = 0;
    std::memset(head.data, ' ', BankHead::kSize);
    // A body shorter than the head fills only what it holds and leaves the rest of the head blank.
    std::memcpy(head.data, body.data(), std::min(body.size(), BankHead::kSize));
    std::size_t pos = BankHead::kSize;
    for (int i = 0; i < fields; ++i, pos += 4)
        out[i] = pos < body.size() ? body.substr(pos, 4) : std::string();
    // The last field is the row count, and pos now points just past the fields (204 or 212);
    // fields must be at least 1, or out[fields - 1] falls outside the array.
    const std::size_t rows = CountAnswerRecords(out[fields - 1], body.size(), pos, kRowSize, where).held;
    // Starting at min(pos, size) keeps a body that ends inside the fields from giving a start past
    // its end.
    m_rows.assign(body, std::min(pos, body.size()), rows * kRowSize);
    m_count = static_cast<int>(rows);
}

int tagRsp911009::Unpack(CTradePacket& packet)
{
    Read(packet.GetBody(), 1, head, &countText, "tagRsp911009::Unpack");
    return 0;
}

int tagRsp911010::Unpack(CTradePacket& packet)
{
    std::string fields[3];
    Read(packet.GetBody(), 3, head, fields, "tagRsp911010::Unpack");
    field1 = fields[0];
    field2 = fields[1];
    countText = fields[2];
    return 0;
}
