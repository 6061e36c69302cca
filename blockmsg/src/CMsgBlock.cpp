/*
 * Encodes fields of a keyed message into a growable byte buffer, and decodes fields from a
 * caller's byte range back into that message. Each writer fetches the field under its key from
 * m_message, checks the limits of its length or count field, calls Reserve to grow the buffer,
 * then appends with Put or PutFill at m_position. Each reader checks Remaining, decodes at
 * m_readBase plus m_position, stores the result with a message setter and moves the position on.
 * Reading and writing share m_position, which SetReadData sets to 0. Every check comes before the
 * first byte is written or the position moves, so a false return leaves the bytes and the position
 * as they were.
 */
#include "CMsgBlock.h"

#include "strutils.h"

#include <arpa/inet.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

// Upper bound for every size kept in the 32-bit position, capacity and length fields; sizes that
// would pass it are rejected rather than wrapped.
constexpr std::uint32_t kMaxU32 = std::numeric_limits<std::uint32_t>::max();

// Decodes a network-order unsigned number of 1, 2 or 4 bytes; any width other than 1 or 2 takes
// four bytes. memcpy into a local means p need not be aligned. For example, bytes 00 03 with width
// 2 give 3.
std::uint32_t ReadBigEndian(const unsigned char* p, unsigned bytes)
{
    switch (bytes) {
    case 1:
        return p[0];
    case 2: {
        std::uint16_t v;
        std::memcpy(&v, p, 2);
        return ntohs(v);
    }
    default: {
        std::uint32_t v;
        std::memcpy(&v, p, 4);
        return ntohl(v);
    }
    }
}

}  // namespace

// Starts with no buffer and no read range; growStep is the amount Reserve adds to the capacity on
// each growth.
CMsgBlock::CMsgBlock(std::uint32_t growStep, std::uint32_t secondValue)
    : m_growStep(growStep), m_secondValue(secondValue)
{
}

CMsgBlock::CMsgBlock(const CMessage& message, std::uint32_t growStep, std::uint32_t secondValue)
    : m_growStep(growStep), m_secondValue(secondValue)
{
    // m_message is still empty here, so the overwrite flag only matters for the source's type: the
    // tests show a source that is not a CMessageImpl throws std::bad_cast.
    m_message.Copy(message, true);
}

// Copies the message and the two settings but no buffer, read range or position, so the copy
// starts empty and writes from 0.
CMsgBlock::CMsgBlock(const CMsgBlock& source)
    : m_growStep(source.m_growStep), m_secondValue(source.m_secondValue)
{
    m_message.Copy(source.m_message, true);
}

// Copy with overwrite merges the source's fields over this block's own, so keys only this block
// has survive. The written bytes and the read range are both dropped, so the next write starts at
// 0.
CMsgBlock& CMsgBlock::operator=(const CMsgBlock& source)
{
    m_message.Copy(source.m_message, true);
    m_buffer.reset();
    m_readBase = nullptr;
    m_end = 0;
    m_position = 0;
    m_capacity = 0;
    m_growStep = source.m_growStep;
    m_secondValue = source.m_secondValue;
    return *this;
}

CMsgBlock::~CMsgBlock() = default;

// Only the pointer is stored, so the bytes must outlive every read. Null data gives an end of 0,
// so any read needing a byte fails.
void CMsgBlock::SetReadData(const void* data, std::uint32_t length)
{
    m_readBase = static_cast<const unsigned char*>(data);
    m_end = data != nullptr ? length : 0;
    m_position = 0;
}

// ---------------------------------------------------------------- writing

bool CMsgBlock::Reserve(std::uint32_t count)
{
    // The first test guards the subtraction: the position can sit past the capacity after reading
    // moved it.
    if (m_position <= m_capacity && count <= m_capacity - m_position)
        return true;
    // Fails when position plus count would not fit in 32 bits.
    if (count > kMaxU32 - m_position)
        return false;
    const std::uint64_t needed = std::uint64_t{m_position} + count;
    // Growth is capacity plus the step; if that is short, count is added as well; if still short,
    // exactly what is needed. Example: capacity 1024, step 1024, position 1000, count 3000: needed
    // 4000, 2048 is short, so 5048. With step 0 and capacity 0, count 4 gives 0, then 4.
    std::uint64_t grown = std::uint64_t{m_capacity} + m_growStep;
    if (grown < needed)
        grown += count;
    if (grown < needed)
        grown = needed;
    if (grown > kMaxU32)
        grown = kMaxU32;
    // realloc of a null pointer allocates afresh, so the first growth needs no special case.
    void* p = std::realloc(m_buffer.get(), static_cast<std::size_t>(grown));
    if (p == nullptr)
        return false;
    // realloc has already moved or freed the old block, so release must come first or reset would
    // free it a second time.
    m_buffer.release();
    m_buffer.reset(static_cast<unsigned char*>(p));
    // Bytes between the old end and the position (possible only after the
    // position was moved by a reader) are never left uninitialised.
    std::memset(m_buffer.get() + m_capacity, 0, static_cast<std::size_t>(grown - m_capacity));
    // grown is capped at kMaxU32 above, so the narrowing keeps its value.
    m_capacity = static_cast<std::uint32_t>(grown);
    return true;
}

// The caller must have reserved count bytes. Skipping count 0 keeps memcpy from being handed a
// null pointer, for example an empty buffer.
void CMsgBlock::Put(const void* data, std::uint32_t count)
{
    if (count != 0)
        std::memcpy(m_buffer.get() + m_position, data, count);
    m_position += count;
}

void CMsgBlock::PutFill(unsigned char fill, std::uint32_t count)
{
    if (count != 0)
        std::memset(m_buffer.get() + m_position, fill, count);
    m_position += count;
}

// With zero set, data is ignored and count zero bytes are written, so a null data pointer is
// accepted. Without it, null data and a nonzero count fail before anything is reserved.
bool CMsgBlock::WriteBuf(const void* data, std::uint32_t count, bool zero)
{
    if (!zero && data == nullptr && count != 0)
        return false;
    if (!Reserve(count))
        return false;
    if (zero)
        PutFill(0, count);
    else
        Put(data, count);
    return true;
}

// The field is read as 16 bits and only the low byte is written: 0x1AB gives AB. When the key is
// absent, the getter leaves v at 0 and a zero byte is written.
bool CMsgBlock::WriteInt8(int key)
{
    std::uint16_t v = 0;
    m_message.GetField(key, v);
    const auto b = static_cast<unsigned char>(v & 0xFFu);
    return WriteBuf(&b, 1, false);
}

// Written in network order: 0x1234 gives bytes 12 34.
bool CMsgBlock::WriteInt16(int key)
{
    std::uint16_t v = 0;
    m_message.GetField(key, v);
    const std::uint16_t be = htons(v);
    return WriteBuf(&be, 2, false);
}

bool CMsgBlock::WriteInt32(int key)
{
    std::uint32_t v = 0;
    m_message.GetField(key, v);
    const std::uint32_t be = htonl(v);
    return WriteBuf(&be, 4, false);
}

// Writes a big-endian length prefix of lengthBytes bytes, then the raw bytes. maxLength is what
// the prefix width can hold; the second test keeps prefix plus data within 32 bits. Example: "abc"
// with a 2-byte prefix gives 00 03 61 62 63.
bool CMsgBlock::WriteVLD(int key, unsigned lengthBytes, std::uint32_t maxLength)
{
    std::string data;
    m_message.GetBinaryField(key, data);
    if (data.size() > maxLength || data.size() > kMaxU32 - lengthBytes)
        return false;
    const auto length = static_cast<std::uint32_t>(data.size());
    if (!Reserve(lengthBytes + length))
        return false;
    // Four bytes hold any prefix width; only the first lengthBytes are put.
    unsigned char head[4];
    if (lengthBytes == 1) {
        head[0] = static_cast<unsigned char>(length);
    } else if (lengthBytes == 2) {
        const std::uint16_t be = htons(static_cast<std::uint16_t>(length));
        std::memcpy(head, &be, 2);
    } else {
        const std::uint32_t be = htonl(length);
        std::memcpy(head, &be, 4);
    }
    Put(head, lengthBytes);
    Put(data.data(), length);
    return true;
}

bool CMsgBlock::WriteVLD8(int key)
{
    return WriteVLD(key, 1, 0xFFu);
}

bool CMsgBlock::WriteVLD16(int key)
{
    return WriteVLD(key, 2, 0xFFFFu);
}

bool CMsgBlock::WriteVLD32(int key)
{
    return WriteVLD(key, 4, kMaxU32);
}

// Writes the text and one terminating NUL; a size of kMaxU32 is refused so that length + 1 cannot
// wrap to 0.
bool CMsgBlock::WriteVLS(int key)
{
    std::string text;
    m_message.GetField(key, text);
    // The string getter stops at the first NUL, so text holds none.
    if (text.size() >= kMaxU32)
        return false;
    const auto length = static_cast<std::uint32_t>(text.size());
    if (!Reserve(length + 1))
        return false;
    Put(text.data(), length);
    PutFill(0, 1);
    return true;
}

// Always writes exactly n bytes, cutting the value or padding with fill: "ab" with n 4 and fill '
// ' gives "ab  ".
bool CMsgBlock::WritePadded(const std::string& value, std::uint32_t n, char fill)
{
    if (!Reserve(n))
        return false;
    const std::uint32_t copied = value.size() < n ? static_cast<std::uint32_t>(value.size()) : n;
    Put(value.data(), copied);
    PutFill(static_cast<unsigned char>(fill), n - copied);
    return true;
}

bool CMsgBlock::WriteOctStr(int key, std::uint32_t n, char fill)
{
    std::string text;
    m_message.GetField(key, text);
    return WritePadded(text, n, fill);
}

bool CMsgBlock::WriteBinary(int key, std::uint32_t n, char fill)
{
    std::string data;
    m_message.GetBinaryField(key, data);
    return WritePadded(data, n, fill);
}

// Splits the text on commas and drops empty items, then writes one count byte and each item in a
// fixed width n, padded with NUL. Example: "ab,,c" with n 3 gives 02 'a' 'b' 00 'c' 00 00. Text of
// only commas writes count 0; the tests show that empty text reaches the items.empty() failure.
bool CMsgBlock::WriteMFS8(int key, std::uint32_t n)
{
    std::string text;
    m_message.GetField(key, text);
    const std::vector<std::string> items = strutils::explode(",", text);
    if (items.empty())
        return false;
    std::uint32_t count = 0;
    for (const std::string& item : items)
        if (!item.empty())
            ++count;
    if (count > 0xFFu)
        return false;
    // Division keeps the test of 1 + count * n against 32 bits from overflowing itself.
    if (n != 0 && count > (kMaxU32 - 1) / n)
        return false;
    if (!Reserve(1 + count * n))
        return false;
    const auto countByte = static_cast<unsigned char>(count);
    Put(&countByte, 1);
    for (const std::string& item : items) {
        if (item.empty())
            continue;
        // An item longer than the width is cut to the width.
        const std::uint32_t copied = item.size() < n ? static_cast<std::uint32_t>(item.size()) : n;
        Put(item.data(), copied);
        PutFill(0, n - copied);
    }
    return true;
}

// The binary field must split into whole records of width bytes. Width 0 is refused before the
// modulo and division. Example: six bytes with width 3 give count 2 and bytes 02 "abcdef".
bool CMsgBlock::WriteREC(int key, std::uint32_t width, unsigned countBytes, std::uint32_t maxCount)
{
    if (width == 0)
        return false;
    std::string data;
    m_message.GetBinaryField(key, data);
    if (data.size() % width != 0 || data.size() / width > maxCount ||
        data.size() > kMaxU32 - countBytes)
        return false;
    const auto count = static_cast<std::uint32_t>(data.size() / width);
    const auto length = static_cast<std::uint32_t>(data.size());
    if (!Reserve(countBytes + length))
        return false;
    // REC8 is one byte; REC16 is least significant byte first.
    const unsigned char head[2] = {static_cast<unsigned char>(count & 0xFFu),
                                   static_cast<unsigned char>((count >> 8) & 0xFFu)};
    // With countBytes 1, only head[0] is written, so REC8 never sees the second byte.
    Put(head, countBytes);
    Put(data.data(), length);
    return true;
}

bool CMsgBlock::WriteREC8(int key, std::uint32_t width)
{
    return WriteREC(key, width, 1, 0xFFu);
}

bool CMsgBlock::WriteREC16(int key, std::uint32_t width)
{
    return WriteREC(key, width, 2, 0xFFFFu);
}

// ---------------------------------------------------------------- reading

std::uint32_t CMsgBlock::Remaining() const
{
    // Without read data, or with the position at or past the end, this returns 0; that also keeps
    // the subtraction below from wrapping.
    if (m_readBase == nullptr || m_position >= m_end)
        return 0;
    return m_end - m_position;
}

bool CMsgBlock::ReadInt8(int key)
{
    if (Remaining() < 1)
        return false;
    // Stored as a 16-bit field, so it reads back as a four-digit number.
    m_message.SetField(key, static_cast<std::uint16_t>(m_readBase[m_position]));
    m_position += 1;
    return true;
}

bool CMsgBlock::ReadInt16(int key)
{
    if (Remaining() < 2)
        return false;
    m_message.SetField(key, static_cast<std::uint16_t>(ReadBigEndian(m_readBase + m_position, 2)));
    m_position += 2;
    return true;
}

bool CMsgBlock::ReadInt32(int key)
{
    if (Remaining() < 4)
        return false;
    m_message.SetField(key, ReadBigEndian(m_readBase + m_position, 4));
    m_position += 4;
    return true;
}

// Reads the prefix, then checks the body against the bytes left after it. Subtracting instead of
// adding keeps a prefix of FF FF FF FF from wrapping the sum and passing.
bool CMsgBlock::ReadVLD(int key, unsigned lengthBytes)
{
    const std::uint32_t left = Remaining();
    if (left < lengthBytes)
        return false;
    const std::uint32_t length = ReadBigEndian(m_readBase + m_position, lengthBytes);
    if (length > left - lengthBytes)
        return false;
    const char* data = reinterpret_cast<const char*>(m_readBase + m_position + lengthBytes);
    m_message.SetBinaryField(key, std::string(data, length));
    m_position += lengthBytes + length;
    return true;
}

bool CMsgBlock::ReadVLD8(int key)
{
    return ReadVLD(key, 1);
}

bool CMsgBlock::ReadVLD16(int key)
{
    return ReadVLD(key, 2);
}

bool CMsgBlock::ReadVLD32(int key)
{
    return ReadVLD(key, 4);
}

bool CMsgBlock::ReadVLS(int key)
{
    const std::uint32_t left = Remaining();
    if (left == 0)
        return false;
    const unsigned char* start = m_readBase + m_position;
    // memchr is bounded by the bytes left, so a string without a terminator fails instead of
    // scanning past the end. The position then skips the NUL as well.
    const void* nul = std::memchr(start, 0, left);
    if (nul == nullptr)
        return false;
    const auto length = static_cast<std::uint32_t>(static_cast<const unsigned char*>(nul) - start);
    m_message.SetField(key, std::string(reinterpret_cast<const char*>(start), length));
    m_position += length + 1;
    return true;
}

bool CMsgBlock::ReadOctStr(int key, std::uint32_t n)
{
    if (Remaining() < n)
        return false;
    // The text setter keeps the bytes before the first NUL.
    m_message.SetField(key, std::string(reinterpret_cast<const char*>(m_readBase + m_position), n));
    // All n bytes are consumed even when the stored text is shorter.
    m_position += n;
    return true;
}

bool CMsgBlock::ReadBinary(int key, std::uint32_t n)
{
    if (Remaining() < n)
        return false;
    m_message.SetBinaryField(key, std::string(reinterpret_cast<const char*>(m_readBase + m_position), n));
    m_position += n;
    return true;
}

bool CMsgBlock::ReadMFS8(int key, std::uint32_t n)
{
    const std::uint32_t left = Remaining();
    if (left < 1)
        return false;
    const std::uint32_t count = m_readBase[m_position];
    // Dividing the bytes left by n, instead of multiplying count by n, stops a huge width from
    // wrapping the product. Each item runs to its first NUL or the full width, and the items are
    // joined with commas: 02 "x\0\0yz\0" with n 3 gives "x,yz".
    if (n != 0 && count > (left - 1) / n)
        return false;
    std::vector<std::string> items;
    items.reserve(count);
    const unsigned char* item = m_readBase + m_position + 1;
    for (std::uint32_t i = 0; i < count; ++i, item += n) {
        const void* nul = std::memchr(item, 0, n);
        const std::size_t length = nul != nullptr ? static_cast<std::size_t>(static_cast<const unsigned char*>(nul) - item) : n;
        items.emplace_back(reinterpret_cast<const char*>(item), length);
    }
    m_message.SetField(key, strutils::implode(",", items));
    // The check above bounds count * n by the bytes left, so this sum fits.
    m_position += 1 + count * n;
    return true;
}

bool CMsgBlock::ReadREC(int key, std::uint32_t width, unsigned countBytes)
{
    const std::uint32_t left = Remaining();
    if (left < countBytes)
        return false;
    const unsigned char* p = m_readBase + m_position;
    // The REC16 count is least significant byte first, so 00 01 is 256. It is checked by division,
    // like MFS8, before the records are copied as one binary field.
    const std::uint32_t count = countBytes == 1 ? p[0] : (p[0] | (std::uint32_t{p[1]} << 8));
    if (width != 0 && count > (left - countBytes) / width)
        return false;
    const std::uint32_t length = count * width;
    m_message.SetBinaryField(key, std::string(reinterpret_cast<const char*>(p + countBytes), length));
    m_position += countBytes + length;
    return true;
}

bool CMsgBlock::ReadREC8(int key, std::uint32_t width)
{
    return ReadREC(key, width, 1);
}

bool CMsgBlock::ReadREC16(int key, std::uint32_t width)
{
    return ReadREC(key, width, 2);
}
