// Block codec: every encoding written and read back, the exact bytes, the
// limits of each length and count field, and the failures that must leave the
// block untouched.
#include "CMsgBlock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace std::string_literals;

namespace {

// Opens the protected codec to the tests.
class TestBlock : public CMsgBlock {
public:
    using CMsgBlock::CMsgBlock;
    using CMsgBlock::SetReadData;
    using CMsgBlock::WriteBuf;
    using CMsgBlock::WriteInt8;
    using CMsgBlock::WriteInt16;
    using CMsgBlock::WriteInt32;
    using CMsgBlock::WriteVLD8;
    using CMsgBlock::WriteVLD16;
    using CMsgBlock::WriteVLD32;
    using CMsgBlock::WriteVLS;
    using CMsgBlock::WriteOctStr;
    using CMsgBlock::WriteBinary;
    using CMsgBlock::WriteMFS8;
    using CMsgBlock::WriteREC8;
    using CMsgBlock::WriteREC16;
    using CMsgBlock::ReadInt8;
    using CMsgBlock::ReadInt16;
    using CMsgBlock::ReadInt32;
    using CMsgBlock::ReadVLD8;
    using CMsgBlock::ReadVLD16;
    using CMsgBlock::ReadVLD32;
    using CMsgBlock::ReadVLS;
    using CMsgBlock::ReadOctStr;
    using CMsgBlock::ReadBinary;
    using CMsgBlock::ReadMFS8;
    using CMsgBlock::ReadREC8;
    using CMsgBlock::ReadREC16;

    // Mutable access to the protected message, so cases can fill fields before writing.
    CMessageImpl& Msg() { return m_message; }
    // The cursor shared by writing and reading; after a read it shows how many bytes were
    // consumed.
    std::uint32_t Position() const { return m_position; }
    std::string Bytes() const
    {
        // Copies DataLength bytes from GetData, or gives an empty string when no buffer exists
        // yet.
        return GetData() ? std::string(reinterpret_cast<const char*>(GetData()), DataLength()) : std::string();
    }
};

using Writer = std::function<bool(TestBlock&)>;
using Reader = std::function<bool(TestBlock&)>;

// One encoding: the field to write (under key 1), the writer, the bytes it
// must give, the reader of those bytes and the field it must store.
struct CodecCase {
    const char* name;
    std::function<void(CMessageImpl&)> fill;
    Writer write;
    std::string bytes;
    Reader read;
    std::string decoded;  // ToString of the decoded message
};

// Builds filler of n bytes for the size-limit cases.
std::string Repeat(std::size_t n, char c = 'x')
{
    return std::string(n, c);
}

TEST(BlockCodec, EveryEncodingWritesAndReadsBack)
{
    const std::string sixBytes = "abcdef";
    // Notable cases: Int8 keeps the low byte of 0x1AB. Int32 reads the text "FFFFFFFE" as hex. VLS
    // of a binary field writes its hex digits. Blank padding reads back as "ab  ", printed "ab++".
    // NUL padding reads back as "ab". MFS8 drops the empty item in "ab,,c".
    const CodecCase cases[] = {
        {"Int8", [](CMessageImpl& m) { m.SetField(1, std::uint16_t{0x1AB}); },
         [](TestBlock& b) { return b.WriteInt8(1); }, "\xAB",
         [](TestBlock& b) { return b.ReadInt8(1); }, "0001=n00AB"},
        {"Int16", [](CMessageImpl& m) { m.SetField(1, std::uint16_t{0x1234}); },
         [](TestBlock& b) { return b.WriteInt16(1); }, "\x12\x34",
         [](TestBlock& b) { return b.ReadInt16(1); }, "0001=n1234"},
        {"Int32", [](CMessageImpl& m) { m.SetField(1, std::uint32_t{0x01020304}); },
         [](TestBlock& b) { return b.WriteInt32(1); }, "\x01\x02\x03\x04",
         [](TestBlock& b) { return b.ReadInt32(1); }, "0001=l01020304"},
        {"Int32 of a text field", [](CMessageImpl& m) { m.SetField(1, "FFFFFFFE"); },
         [](TestBlock& b) { return b.WriteInt32(1); }, "\xFF\xFF\xFF\xFE",
         [](TestBlock& b) { return b.ReadInt32(1); }, "0001=lFFFFFFFE"},
        {"VLD8", [](CMessageImpl& m) { m.SetBinaryField(1, "\0\x01"s); },
         [](TestBlock& b) { return b.WriteVLD8(1); }, "\x02\x00\x01"s,
         [](TestBlock& b) { return b.ReadVLD8(1); }, "0001=b0001"},
        {"VLD16", [](CMessageImpl& m) { m.SetField(1, "abc"); },
         [](TestBlock& b) { return b.WriteVLD16(1); }, "\x00\x03" "abc"s,
         [](TestBlock& b) { return b.ReadVLD16(1); }, "0001=b616263"},
        {"VLD32", [](CMessageImpl& m) { m.SetBinaryField(1, "ab"); },
         [](TestBlock& b) { return b.WriteVLD32(1); }, "\x00\x00\x00\x02" "ab"s,
         [](TestBlock& b) { return b.ReadVLD32(1); }, "0001=b6162"},
        {"VLD8 empty", [](CMessageImpl& m) { m.SetBinaryField(1, ""); },
         [](TestBlock& b) { return b.WriteVLD8(1); }, "\x00"s,
         [](TestBlock& b) { return b.ReadVLD8(1); }, "0001=b"},
        {"VLS", [](CMessageImpl& m) { m.SetField(1, "hi"); },
         [](TestBlock& b) { return b.WriteVLS(1); }, "hi\0"s,
         [](TestBlock& b) { return b.ReadVLS(1); }, "0001=shi"},
        {"VLS of a binary field writes its hex digits", [](CMessageImpl& m) { m.SetBinaryField(1, "\x01\xFF"); },
         [](TestBlock& b) { return b.WriteVLS(1); }, "01FF\0"s,
         [](TestBlock& b) { return b.ReadVLS(1); }, "0001=s01FF"},
        {"OctStr cut", [](CMessageImpl& m) { m.SetField(1, "abcdef"); },
         [](TestBlock& b) { return b.WriteOctStr(1, 4, ' '); }, "abcd",
         [](TestBlock& b) { return b.ReadOctStr(1, 4); }, "0001=sabcd"},
        {"OctStr padded with blanks", [](CMessageImpl& m) { m.SetField(1, "ab"); },
         [](TestBlock& b) { return b.WriteOctStr(1, 4, ' '); }, "ab  ",
         [](TestBlock& b) { return b.ReadOctStr(1, 4); }, "0001=sab++"},
        {"OctStr padded with NUL", [](CMessageImpl& m) { m.SetField(1, "ab"); },
         [](TestBlock& b) { return b.WriteOctStr(1, 4, '\0'); }, "ab\0\0"s,
         [](TestBlock& b) { return b.ReadOctStr(1, 4); }, "0001=sab"},
        {"Binary padded", [](CMessageImpl& m) { m.SetBinaryField(1, "\x01\0"s); },
         [](TestBlock& b) { return b.WriteBinary(1, 4, '\x7E'); }, "\x01\x00\x7E\x7E"s,
         [](TestBlock& b) { return b.ReadBinary(1, 4); }, "0001=b01007E7E"},
        {"Binary cut", [sixBytes](CMessageImpl& m) { m.SetBinaryField(1, sixBytes); },
         [](TestBlock& b) { return b.WriteBinary(1, 2, ' '); }, "ab",
         [](TestBlock& b) { return b.ReadBinary(1, 2); }, "0001=b6162"},
        {"MFS8", [](CMessageImpl& m) { m.SetField(1, "ab,,c"); },
         [](TestBlock& b) { return b.WriteMFS8(1, 3); }, "\x02" "ab\0c\0\0"s,
         [](TestBlock& b) { return b.ReadMFS8(1, 3); }, "0001=sab,c"},
        {"MFS8 trailing comma", [](CMessageImpl& m) { m.SetField(1, "a,b,"); },
         [](TestBlock& b) { return b.WriteMFS8(1, 2); }, "\x02" "a\0b\0"s,
         [](TestBlock& b) { return b.ReadMFS8(1, 2); }, "0001=sa,b"},
        {"MFS8 item cut to the width", [](CMessageImpl& m) { m.SetField(1, "abcd,e"); },
         [](TestBlock& b) { return b.WriteMFS8(1, 2); }, "\x02" "abe\0"s,
         [](TestBlock& b) { return b.ReadMFS8(1, 2); }, "0001=sab,e"},
        {"MFS8 only empty items", [](CMessageImpl& m) { m.SetField(1, ",,"); },
         [](TestBlock& b) { return b.WriteMFS8(1, 2); }, "\x00"s,
         [](TestBlock& b) { return b.ReadMFS8(1, 2); }, "0001=s"},
        {"REC8", [sixBytes](CMessageImpl& m) { m.SetBinaryField(1, sixBytes); },
         [](TestBlock& b) { return b.WriteREC8(1, 3); }, "\x02" "abcdef"s,
         [](TestBlock& b) { return b.ReadREC8(1, 3); }, "0001=b616263646566"},
        {"REC16 count least significant byte first", [](CMessageImpl& m) { m.SetBinaryField(1, "abcdefghi"); },
         [](TestBlock& b) { return b.WriteREC16(1, 3); }, "\x03\x00" "abcdefghi"s,
         [](TestBlock& b) { return b.ReadREC16(1, 3); }, "0001=b616263646566676869"},
    };
    for (const CodecCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestBlock w;
        c.fill(w.Msg());
        // A fresh block writes from 0, so Bytes holds exactly this one encoding.
        ASSERT_TRUE(c.write(w));
        EXPECT_EQ(c.bytes, w.Bytes());
        EXPECT_EQ(c.bytes.size(), w.DataLength());

        // Read back with a trailing byte that must stay unread.
        const std::string input = c.bytes + "Z";
        TestBlock r;
        // input stays alive for the whole read, since only its pointer is kept.
        r.SetReadData(input.data(), static_cast<std::uint32_t>(input.size()));
        ASSERT_TRUE(c.read(r));
        // Ending at the encoding's length proves the reader left the extra 'Z' untouched.
        EXPECT_EQ(c.bytes.size(), r.Position());
        EXPECT_EQ(c.decoded, r.GetMsg().ToString());
    }
}

// An absent key writes zero numbers, zero lengths, a lone NUL for VLS, and a field of pure fill
// for OctStr and Binary.
TEST(BlockCodec, AbsentKeyWritesEmptyValues)
{
    const struct {
        const char* name;
        Writer write;
        std::string bytes;
    } cases[] = {
        {"Int8", [](TestBlock& b) { return b.WriteInt8(1); }, "\0"s},
        {"Int16", [](TestBlock& b) { return b.WriteInt16(1); }, "\0\0"s},
        {"Int32", [](TestBlock& b) { return b.WriteInt32(1); }, "\0\0\0\0"s},
        {"VLD8", [](TestBlock& b) { return b.WriteVLD8(1); }, "\0"s},
        {"VLD16", [](TestBlock& b) { return b.WriteVLD16(1); }, "\0\0"s},
        {"VLD32", [](TestBlock& b) { return b.WriteVLD32(1); }, "\0\0\0\0"s},
        {"VLS", [](TestBlock& b) { return b.WriteVLS(1); }, "\0"s},
        {"OctStr", [](TestBlock& b) { return b.WriteOctStr(1, 3, '*'); }, "***"},
        {"Binary", [](TestBlock& b) { return b.WriteBinary(1, 2, 'x'); }, "xx"},
        {"REC8", [](TestBlock& b) { return b.WriteREC8(1, 4); }, "\0"s},
        {"REC16", [](TestBlock& b) { return b.WriteREC16(1, 4); }, "\0\0"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBlock b;
        EXPECT_TRUE(c.write(b));
        EXPECT_EQ(c.bytes, b.Bytes());
    }
    TestBlock b;
    // Absent text explodes to no items, which WriteMFS8 refuses, so nothing is written.
    EXPECT_FALSE(b.WriteMFS8(1, 3));
    EXPECT_EQ(0u, b.DataLength());
}

TEST(BlockCodec, CountsAtTheLimitOfTheirField)
{
    std::string items;
    for (int i = 0; i < 255; ++i)
        items += "ab,";
    const struct {
        const char* name;
        std::function<void(CMessageImpl&)> fill;
        Writer write;
        std::size_t length;
        std::string head;
    } cases[] = {
        {"VLD8 255", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(255)); },
         [](TestBlock& b) { return b.WriteVLD8(1); }, 256, "\xFF"},
        {"VLD16 65535", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(65535)); },
         [](TestBlock& b) { return b.WriteVLD16(1); }, 65537, "\xFF\xFF"},
        {"VLD32 65536", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(65536)); },
         [](TestBlock& b) { return b.WriteVLD32(1); }, 65540, "\x00\x01\x00\x00"s},
        {"MFS8 255 items", [items](CMessageImpl& m) { m.SetField(1, items); },
         [](TestBlock& b) { return b.WriteMFS8(1, 2); }, 511, "\xFF"},
        {"REC8 255 records", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(510)); },
         [](TestBlock& b) { return b.WriteREC8(1, 2); }, 511, "\xFF"},
        {"REC16 65535 records", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(65535)); },
         [](TestBlock& b) { return b.WriteREC16(1, 1); }, 65537, "\xFF\xFF"},
        {"REC16 256 records", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(256)); },
         [](TestBlock& b) { return b.WriteREC16(1, 1); }, 258, "\x00\x01"s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBlock b;
        c.fill(b.Msg());
        ASSERT_TRUE(c.write(b));
        EXPECT_EQ(c.length, b.DataLength());
        EXPECT_EQ(c.head, b.Bytes().substr(0, c.head.size()));
    }
}

TEST(BlockCodec, FailedWriterWritesNothing)
{
    std::string items;
    // 256 copies of "a," make 256 non-empty items, one past what the count byte holds.
    for (int i = 0; i < 256; ++i)
        items += "a,";
    const struct {
        const char* name;
        std::function<void(CMessageImpl&)> fill;
        Writer write;
    } cases[] = {
        {"VLD8 256 bytes", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(256)); },
         [](TestBlock& b) { return b.WriteVLD8(1); }},
        {"VLD16 65536 bytes", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(65536)); },
         [](TestBlock& b) { return b.WriteVLD16(1); }},
        {"MFS8 empty text", [](CMessageImpl& m) { m.SetField(1, ""); },
         [](TestBlock& b) { return b.WriteMFS8(1, 2); }},
        {"MFS8 256 items", [items](CMessageImpl& m) { m.SetField(1, items); },
         [](TestBlock& b) { return b.WriteMFS8(1, 1); }},
        {"REC8 256 records", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(256)); },
         [](TestBlock& b) { return b.WriteREC8(1, 1); }},
        {"REC16 65536 records", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(65536)); },
         [](TestBlock& b) { return b.WriteREC16(1, 1); }},
        {"REC8 partial record", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(7)); },
         [](TestBlock& b) { return b.WriteREC8(1, 3); }},
        {"REC16 width 0", [](CMessageImpl& m) { m.SetBinaryField(1, Repeat(3)); },
         [](TestBlock& b) { return b.WriteREC16(1, 0); }},
        {"WriteBuf without bytes", [](CMessageImpl&) {},
         [](TestBlock& b) { return b.WriteBuf(nullptr, 3, false); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestBlock b;
        // Two bytes written before each failure show that the failure neither appends nor rewinds.
        b.Msg().SetField(2, std::uint16_t{0x4142});
        ASSERT_TRUE(b.WriteInt16(2));
        c.fill(b.Msg());
        EXPECT_FALSE(c.write(b));
        EXPECT_EQ("AB", b.Bytes());
        // The block goes on writing after the failure.
        EXPECT_TRUE(b.WriteInt8(2));
        EXPECT_EQ("ABB", b.Bytes());
    }
}

TEST(BlockCodec, BufferGrowsAcrossTheStep)
{
    // With step 0, growth comes only from the count and exact-need branches of Reserve. Step 1 has
    // the same effect, just with one spare byte.
    for (std::uint32_t step : {1024u, 1u, 0u}) {
        SCOPED_TRACE(step);
        TestBlock b(step);
        std::string big;
        for (int i = 0; i < 3000; ++i)
            big += static_cast<char>(i * 7);
        b.Msg().SetBinaryField(1, big);
        b.Msg().SetField(2, std::uint32_t{0xDEADBEEF});
        ASSERT_TRUE(b.WriteInt32(2));
        ASSERT_TRUE(b.WriteBinary(1, 3000, ' '));
        ASSERT_TRUE(b.WriteBuf("tail", 4, false));
        ASSERT_TRUE(b.WriteBuf(nullptr, 2, true));
        // 4 + 3000 + 4 + 2 = 3010.
        EXPECT_EQ(3010u, b.DataLength());
        EXPECT_EQ("\xDE\xAD\xBE\xEF" + big + "tail" + "\0\0"s, b.Bytes());
    }
    // A block never written has no buffer at all.
    TestBlock empty;
    EXPECT_EQ(nullptr, empty.GetData());
    EXPECT_EQ(0u, empty.DataLength());
}

TEST(BlockCodec, ShortInputFailsAndKeepsThePosition)
{
    const struct {
        const char* name;
        std::string bytes;
        Reader read;
    } cases[] = {
        {"Int8", "", [](TestBlock& b) { return b.ReadInt8(1); }},
        {"Int16", "\x12", [](TestBlock& b) { return b.ReadInt16(1); }},
        {"Int32", "\x01\x02\x03", [](TestBlock& b) { return b.ReadInt32(1); }},
        {"VLD8 no length", "", [](TestBlock& b) { return b.ReadVLD8(1); }},
        {"VLD8 short data", "\x05xy", [](TestBlock& b) { return b.ReadVLD8(1); }},
        {"VLD16 half length", "\x00"s, [](TestBlock& b) { return b.ReadVLD16(1); }},
        {"VLD16 short data", "\x01\x00xy"s, [](TestBlock& b) { return b.ReadVLD16(1); }},
        {"VLD32 huge length", "\xFF\xFF\xFF\xFFxyz", [](TestBlock& b) { return b.ReadVLD32(1); }},
        {"VLD32 length one past", "\x00\x00\x00\x04xyz"s, [](TestBlock& b) { return b.ReadVLD32(1); }},
        {"VLS without NUL", "abc", [](TestBlock& b) { return b.ReadVLS(1); }},
        {"VLS empty", "", [](TestBlock& b) { return b.ReadVLS(1); }},
        {"OctStr", "abcd", [](TestBlock& b) { return b.ReadOctStr(1, 5); }},
        {"Binary huge width", "abcd", [](TestBlock& b) { return b.ReadBinary(1, 0xFFFFFFFFu); }},
        {"MFS8 no count", "", [](TestBlock& b) { return b.ReadMFS8(1, 2); }},
        {"MFS8 short items", "\x03" "aabbc", [](TestBlock& b) { return b.ReadMFS8(1, 2); }},
        {"MFS8 huge width", "\x02" "abcd", [](TestBlock& b) { return b.ReadMFS8(1, 0x80000001u); }},
        {"REC8 short records", "\x02" "abcde", [](TestBlock& b) { return b.ReadREC8(1, 3); }},
        {"REC8 huge width", "\x02" "abcdef", [](TestBlock& b) { return b.ReadREC8(1, 0x80000001u); }},
        {"REC16 half count", "\x01", [](TestBlock& b) { return b.ReadREC16(1, 1); }},
        {"REC16 count 256", "\x00\x01" + Repeat(255), [](TestBlock& b) { return b.ReadREC16(1, 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte read first so the position is not 0.
        const std::string input = "P" + c.bytes;
        TestBlock b;
        b.SetReadData(input.data(), static_cast<std::uint32_t>(input.size()));
        ASSERT_TRUE(b.ReadInt8(9));
        const std::string before = b.GetMsg().ToString();
        EXPECT_FALSE(c.read(b));
        // The position stays after "P", and the message still holds only key 9.
        EXPECT_EQ(1u, b.Position());
        EXPECT_EQ(before, b.GetMsg().ToString());
    }

    TestBlock unset;  // no read data at all
    EXPECT_FALSE(unset.ReadInt8(1));
    EXPECT_FALSE(unset.ReadVLS(1));
    EXPECT_TRUE(unset.ReadBinary(1, 0));  // nothing needed, nothing read
}

TEST(BlockCodec, ReadsFieldAfterField)
{
    // REC8 with count 2 and width 3 takes 7 bytes; the next reader starts after them.
    const std::string input = "\x02" "abcdef" "\x00\x05" "hi\0" "\x02" "x\0\0yz\0" "q\0st"s;
    TestBlock b;
    b.SetReadData(input.data(), static_cast<std::uint32_t>(input.size()));
    ASSERT_TRUE(b.ReadREC8(1, 3));
    EXPECT_EQ(7u, b.Position());
    ASSERT_TRUE(b.ReadInt16(2));
    ASSERT_TRUE(b.ReadVLS(3));
    ASSERT_TRUE(b.ReadMFS8(4, 3));
    ASSERT_TRUE(b.ReadOctStr(5, 2));   // "q\0": the bytes before the NUL
    ASSERT_TRUE(b.ReadOctStr(6, 2));   // "st": no NUL, all bytes
    EXPECT_EQ(input.size(), b.Position());
    // The whole input is consumed, so Remaining is 0.
    EXPECT_FALSE(b.ReadInt8(7));
    EXPECT_EQ("0001=b616263646566&0002=n0005&0003=shi&0004=sx,yz&0005=sq&0006=sst", b.GetMsg().ToString());
}

TEST(BlockCopy, ConstructorsAndAssignment)
{
    CMessageImpl m;
    m.SetField(1, "one");
    m.SetField(2, std::uint16_t{2});

    // The message constructor also takes the grow step and the second value.
    TestBlock fromMsg(m, 64, 9);
    EXPECT_EQ(m.ToString(), fromMsg.GetMsg().ToString());
    EXPECT_EQ(64u, fromMsg.GrowStep());
    EXPECT_EQ(9u, fromMsg.SecondValue());
    // Writes bytes so that the copy's empty buffer below shows they are not copied.
    ASSERT_TRUE(fromMsg.WriteInt16(2));

    // Copies take the message and settings, never the bytes.
    TestBlock copy(fromMsg);
    EXPECT_EQ(m.ToString(), copy.GetMsg().ToString());
    EXPECT_EQ(64u, copy.GrowStep());
    EXPECT_EQ(9u, copy.SecondValue());
    EXPECT_EQ(nullptr, copy.GetData());
    EXPECT_EQ(0u, copy.DataLength());

    // Assignment copies the fields over this block's own and drops the bytes.
    TestBlock target;
    target.Msg().SetField(1, "mine");
    target.Msg().SetField(7, "kept");
    ASSERT_TRUE(target.WriteInt8(7));
    target = fromMsg;
    // Key 1 takes the source's value, key 2 is added and key 7 stays, as Copy with overwrite does.
    EXPECT_EQ("0001=sone&0002=n0002&0007=skept", target.GetMsg().ToString());
    EXPECT_EQ(nullptr, target.GetData());
    EXPECT_EQ(0u, target.DataLength());
    EXPECT_EQ(64u, target.GrowStep());
    EXPECT_EQ(9u, target.SecondValue());
    ASSERT_TRUE(target.WriteInt16(2));
    // The bytes were dropped, so writing starts again at 0.
    EXPECT_EQ("\x00\x02"s, target.Bytes());

    class Foreign : public CMessage {
    public:
        int GetField(int, std::uint32_t&) const override { return -1; }
        int GetField(int, std::uint16_t&) const override { return -1; }
        int GetField(int, std::string&) const override { return -1; }
        int SetField(int, std::uint32_t) override { return 0; }
        int SetField(int, std::uint16_t) override { return 0; }
        int SetField(int, const std::string&) override { return 0; }
        int GetBinaryField(int, std::string&) const override { return -1; }
        int SetBinaryField(int, const std::string&) override { return 0; }
        int Copy(const CMessage&, bool) override { return 0; }
        int Erase(int) override { return -1; }
        void Clear() override {}
        std::uint32_t Size() const override { return 0; }
        std::vector<int> GetKeys() const override { return {}; }
        std::string ToString() const override { return {}; }
        int FromString(const std::string&, char, char) override { return 0; }
    } foreign;
    // Construction from a message that is not a CMessageImpl fails in Copy with std::bad_cast.
    EXPECT_THROW(TestBlock{foreign}, std::bad_cast);
}

}  // namespace
