// CMsgBlock: encodes a keyed message into a byte block and decodes it back.
//
// The block holds a CMessageImpl and a heap buffer.  A derived class gives the
// format: to encode it fills GetMsg() and calls the writers field after field
// in the order of its format; to decode it points the block at the bytes
// (SetReadData) and calls the readers in the same order, then the fields are
// in GetMsg().  A block is used either to write or to read.
//
// Encodings (numbers and lengths most significant byte first, except REC16's
// count):
//   Int8            1 byte
//   Int16 / Int32   2 / 4 bytes
//   VLD8/16/32      1/2/4-byte length L, then L bytes
//   VLS             the text, then one NUL
//   OctStr(n,fill)  exactly n bytes: the text cut to n or padded with fill
//   Binary(n,fill)  exactly n bytes: the bytes cut to n or padded with fill
//   MFS8(n)         1-byte item count c, then c items of n bytes (NUL-padded)
//   REC8(w)         1-byte record count c, then c records of w bytes
//   REC16(w)        2-byte record count c, least significant byte first, then
//                   c records of w bytes
//
// Writers take the field through the message's getters (numbers through the
// number getters, VLD/Binary/REC through GetBinaryField, VLS/OctStr/MFS8
// through the string getter, so a binary field gives its hex digits there);
// an absent key writes 0, a zero length, a lone NUL or n fill bytes (MFS8
// fails).  A writer either writes its whole encoding and returns true, or
// writes nothing and returns false.  It fails when:
//   - the length or count does not fit its field (VLD8 > 255 bytes, VLD16 >
//     65535, VLD32 > 0xFFFFFFFF, MFS8 > 255 items, REC8 > 255 records,
//     REC16 > 65535 records);
//   - a REC field is not a whole number of records, or the width is 0;
//   - MFS8 has no items (the text is empty);
//   - the buffer cannot grow (allocation failure, or beyond 4 GiB).
// MFS8 splits its text at ',', skips empty items and cuts an item longer than
// the width to the width: "ab,,c" with width 3 gives 02 'a' 'b' 00 'c' 00 00.
//
// Readers decode one encoding at the read position and store it with the
// message's setters: Int8 and Int16 as 'n', Int32 as 'l', VLD, Binary and REC
// as 'b', VLS, OctStr (bytes before the first NUL) and MFS8 (items cut at
// their first NUL, joined with ',') as 's'.  A reader that finds too few bytes
// before the end returns false, stores nothing and leaves the position where
// it was.  Every bounds check compares a length with the bytes remaining, so
// no length from the input can wrap an offset.
//
// Buffer growth: when a write needs more than the capacity, the capacity grows
// by the grow step (default 1024), or by the step plus the bytes needed when
// the step alone is not enough.  The second value (default 4) is kept and
// copied for derived classes; the block does not use it.
//
// Copying a block copies its message, grow step and second value, never its
// bytes.  Assigning copies the source's fields over this message's (keys only
// this message has stay), drops the buffer and the read data.
//
// Not thread-safe: one thread at a time.
#pragma once

#include "CMessageImpl.h"
#include "TavrelExport.h"

#include <cstdint>
#include <cstdlib>
#include <memory>

class TAVREL_API CMsgBlock {
public:
    explicit CMsgBlock(std::uint32_t growStep = 1024, std::uint32_t secondValue = 4);
    // Copies the message's fields (Copy with overwrite); a message that is no
    // CMessageImpl throws std::bad_cast.
    explicit CMsgBlock(const CMessage& message, std::uint32_t growStep = 1024,
                       std::uint32_t secondValue = 4);
    CMsgBlock(const CMsgBlock& source);
    CMsgBlock& operator=(const CMsgBlock& source);
    virtual ~CMsgBlock();

    CMessage& GetMsg() { return m_message; }
    const CMessage& GetMsg() const { return m_message; }
    // The written bytes (null before the first write) and their number.
    const unsigned char* GetData() const { return m_buffer.get(); }
    std::uint32_t DataLength() const { return m_position; }

    std::uint32_t GrowStep() const { return m_growStep; }
    std::uint32_t SecondValue() const { return m_secondValue; }

protected:
    // Points the readers at length bytes from data, position 0.
    void SetReadData(const void* data, std::uint32_t length);

    bool WriteBuf(const void* data, std::uint32_t count, bool zero);
    bool WriteInt8(int key);
    bool WriteInt16(int key);
    bool WriteInt32(int key);
    bool WriteVLD8(int key);
    bool WriteVLD16(int key);
    bool WriteVLD32(int key);
    bool WriteVLS(int key);
    bool WriteOctStr(int key, std::uint32_t n, char fill);
    bool WriteBinary(int key, std::uint32_t n, char fill);
    bool WriteMFS8(int key, std::uint32_t n);
    bool WriteREC8(int key, std::uint32_t width);
    bool WriteREC16(int key, std::uint32_t width);

    bool ReadInt8(int key);
    bool ReadInt16(int key);
    bool ReadInt32(int key);
    bool ReadVLD8(int key);
    bool ReadVLD16(int key);
    bool ReadVLD32(int key);
    bool ReadVLS(int key);
    bool ReadOctStr(int key, std::uint32_t n);
    bool ReadBinary(int key, std::uint32_t n);
    bool ReadMFS8(int key, std::uint32_t n);
    bool ReadREC8(int key, std::uint32_t width);
    bool ReadREC16(int key, std::uint32_t width);

    CMessageImpl m_message;
    // Reading: the bytes to decode and their number (the end).
    const unsigned char* m_readBase = nullptr;
    std::uint32_t m_end = 0;
    // Writing: the number of bytes written; reading: offset of the next byte.
    std::uint32_t m_position = 0;

private:
    struct FreeDeleter {
        void operator()(unsigned char* p) const { std::free(p); }
    };

    // Makes room for count more bytes at the position; false leaves the
    // buffer as it was.
    bool Reserve(std::uint32_t count);
    // Appends bytes already reserved.
    void Put(const void* data, std::uint32_t count);
    void PutFill(unsigned char fill, std::uint32_t count);
    // Bytes left to read from the position.
    std::uint32_t Remaining() const;
    bool WriteVLD(int key, unsigned lengthBytes, std::uint32_t maxLength);
    bool WriteREC(int key, std::uint32_t width, unsigned countBytes, std::uint32_t maxCount);
    bool WritePadded(const std::string& value, std::uint32_t n, char fill);
    bool ReadVLD(int key, unsigned lengthBytes);
    bool ReadREC(int key, std::uint32_t width, unsigned countBytes);

    std::unique_ptr<unsigned char, FreeDeleter> m_buffer;
    // Writing: the allocated size of the buffer.
    std::uint32_t m_capacity = 0;
    std::uint32_t m_growStep;
    std::uint32_t m_secondValue;
};
