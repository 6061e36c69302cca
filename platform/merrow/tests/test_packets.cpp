// Trade, pair and broadcast packets: round trips, the wire layout the
// communication layer relies on, and refusal of malformed bytes.
#include "CBroadcastPacket.h"
#include "CTradePacket.h"
#include "MerrowFormat.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Fills a fixed-size character field by padding it with blanks, copying at most N - 1 bytes of
// text and ending it with a terminator. For N = 5 and text "ab" the field holds "ab", two blanks
// and then '\0'; longer text is cut to fit.
template <std::size_t N>
void Put(char (&field)[N], const char* text)
{
    std::memset(field, ' ', N - 1);
    std::memcpy(field, text, std::min(std::strlen(text), N - 1));
    field[N - 1] = '\0';
}

tagReqHead SampleHead()
{
    tagReqHead h;
    // Zeroing the whole header first makes the memcmp at the end of the round-trip test compare
    // known bytes, including padding and the reserved field that SampleHead leaves unset.
    std::memset(&h, 0, sizeof h);
    Put(h.serialNo, "0000001a");
    Put(h.flagA, "1");
    Put(h.commandKey, "A003");
    Put(h.flagB, "1");
    Put(h.flagC, "21");
    Put(h.flagD, "1 ");
    Put(h.userIdField, "user01");
    Put(h.blank4, "");
    Put(h.branchId, "123456789012");
    Put(h.ext1, "abcdefghij");
    Put(h.ext2, "kl");
    return h;
}

// The explicit length of 10 keeps the embedded NUL, CR LF and high bytes, which a C-string
// constructor would stop at. The multibyte text that follows checks that non-ASCII bytes also pass
// through unchanged.
const std::string kAnyBytes = std::string("a\0b\r\nc\xff\x80 ", 10) + "黄金 T+D";

} // namespace

TEST(TradePacket, RoundTripKeepsHeaderBodyAndParameters)
{
    tagReqHead head = SampleHead();
    CTradePacket out;
    out.SetHeader(head);
    // The 200 leading blanks together with the binary tail check that the body is carried byte for
    // byte, with no trimming and no stop at NUL.
    std::string body = std::string(200, ' ') + kAnyBytes;
    ASSERT_EQ(out.SetBody(body.data(), static_cast<unsigned>(body.size())), 0);
    // A key with a trailing blank, the same key without it, and an empty key must all stay
    // distinct. GetKeys reports them in the order they were added.
    out.AddParameter("key ", kAnyBytes);
    out.AddParameter("key", 42);
    out.AddParameter("", "empty key");

    unsigned len = 0;
    const char* wire = out.Encode(len);
    CTradePacket in;
    ASSERT_EQ(in.Decode(wire, len), 0);

    tagReqHead back;
    in.GetHeader(back);
    EXPECT_EQ(std::memcmp(&back, &head, sizeof head), 0);
    EXPECT_EQ(in.GetBody(), body);
    EXPECT_EQ(in.GetCmdID(), "A003");
    std::string v;
    EXPECT_EQ(in.GetParameterVal("key ", v), 0);
    EXPECT_EQ(v, kAnyBytes);
    int n = 0;
    EXPECT_EQ(in.GetParameterVal("key", n), 0);
    EXPECT_EQ(n, 42);
    EXPECT_EQ(in.GetKeys(), (std::vector<std::string>{"key ", "key", ""}));
}

TEST(TradePacket, WireLayoutLeadsWithReservedThenFlagBAtOffset21)
{
    tagReqHead head = SampleHead();
    std::memcpy(head.reserved, "RSVDRSVD", 8);
    CTradePacket p;
    p.SetHeader(head);
    unsigned len = 0;
    const char* wire = p.Encode(len);
    ASSERT_GE(len, merrow::kHeadWireSize);
    // The reserved bytes open the wire and the serial number follows at offset 8. Byte 21 carries
    // flagB.
    EXPECT_EQ(std::string(wire, 8), "RSVDRSVD");
    EXPECT_EQ(std::string(wire + 8, 8), "0000001a");
    EXPECT_EQ(wire[21], '1');

    // A short frame drops the 8 leading bytes; any 8 bytes put back decode the
    // same packet, and a changed byte 21 reads as flagB.
    std::string frame(wire + merrow::kShortFrameSkip, len - merrow::kShortFrameSkip);
    // The 'x' filler stands in for the dropped leading bytes. Decoding ignores their content, so
    // only the changed byte 21 shows up in the header that is read back.
    std::string rebuilt = std::string(8, 'x') + frame;
    rebuilt[21] = '2';
    CTradePacket in;
    ASSERT_EQ(in.Decode(rebuilt.data(), static_cast<unsigned>(rebuilt.size())), 0);
    tagRspHead rsp;
    in.GetHeader(rsp);
    EXPECT_STREQ(rsp.flagB, "2");
    // Read through the response header, the wire position filled by ext1 comes back as returnCode.
    EXPECT_STREQ(rsp.returnCode, "abcdefghij");
    EXPECT_EQ(rsp.reserved[8], '\0');
}

TEST(TradePacket, GetBodyCopiesAtMostTheBody)
{
    CTradePacket p;
    p.SetBody("abc", 3);
    char buf[8];
    std::memset(buf, '#', sizeof buf);
    // The result is the smaller of the buffer size and the body length, and no terminator is
    // written. The bytes after "abc" therefore keep their '#'.
    EXPECT_EQ(p.GetBody(buf, sizeof buf), 3);
    EXPECT_EQ(std::string(buf, sizeof buf), "abc#####");
    EXPECT_EQ(p.GetBody(buf, 2), 2);
}

TEST(TradePacket, EveryTruncationAndBadLengthIsRefused)
{
    CTradePacket p;
    p.SetHeader(SampleHead());
    p.SetBody("body", 4);
    p.AddParameter("k", "v");
    unsigned len = 0;
    const char* encoded = p.Encode(len);
    std::string wire(encoded, len);
    CTradePacket in;
    // Every prefix of the encoded packet, the empty one included, must be refused. A refused
    // decode must also leave no body behind.
    for (unsigned cut = 0; cut < len; ++cut) {
        EXPECT_NE(in.Decode(wire.data(), cut), 0) << "cut at " << cut;
        EXPECT_EQ(in.GetBody(), "");
    }
    std::string bad = wire;
    // The body length is 8 decimal digits placed right after the header, which is why a non-digit
    // there, or a value larger than the remaining bytes, is refused.
    bad[merrow::kHeadWireSize] = 'x';   // body length not digits
    EXPECT_NE(in.Decode(bad.data(), static_cast<unsigned>(bad.size())), 0);
    bad = wire;
    std::memcpy(&bad[merrow::kHeadWireSize], "99999999", 8);   // body longer than the bytes
    EXPECT_NE(in.Decode(bad.data(), static_cast<unsigned>(bad.size())), 0);
    EXPECT_NE(in.Decode(nullptr, 100), 0);
}

TEST(PairPacket, ParameterAccessors)
{
    CPairPacket p("cmd");
    p.AddParameter("s", "hello world");
    p.AddParameter("d", 0.1);
    p.AddParameter("big", 1234567890123LL);
    // Adding an existing key replaces its value but keeps its place. After five adds the count is
    // therefore 4, and Print lists "s" first.
    p.AddParameter("s", "replaced");
    p.AddParameter("size", std::string("abc").size());
    EXPECT_EQ(p.ParameterCount(), 4u);
    std::size_t size = 0;
    EXPECT_EQ(p.GetParameterVal("size", size), 0);
    EXPECT_EQ(size, 3u);
    p.RemoveParameter("size");

    char small[4];
    // A 4-byte target receives the first 3 bytes of "replaced" plus a terminator.
    EXPECT_EQ(p.GetParameterVal("s", small), 0);
    EXPECT_STREQ(small, "rep");
    double d = 0;
    EXPECT_EQ(p.GetParameterVal("d", d), 0);
    EXPECT_EQ(d, 0.1);
    long long big = 0;
    EXPECT_EQ(p.GetParameterVal("big", big), 0);
    EXPECT_EQ(big, 1234567890123LL);

    int untouched = 7;
    EXPECT_NE(p.GetParameterVal("missing", untouched), 0);
    EXPECT_EQ(untouched, 7);
    EXPECT_NE(p.GetParameterVal("S", untouched), 0) << "keys are case-sensitive";
    EXPECT_EQ(p.Print("=", "#"), "s=replaced#d=0.1#big=1234567890123");
    EXPECT_NE(p.AddParameter(std::string(10000, 'k'), "v"), 0);
}

TEST(BroadcastPacket, LengthPrefixedRoundTrip)
{
    CBroadcastPacket out("onRecvRtnSpotOrder");
    out.AddParameter("order_no", "00000123");
    out.AddParameter("memo", kAnyBytes);
    unsigned len = 0;
    const char* wire = out.Encode(len);
    ASSERT_GT(len, 8u);
    // The prefix is len - 8 written as 8 zero-padded digits. Adding 100000000 and dropping the
    // leading '1' produces the padding: for len 58 this gives 100000050 and then "00000050".
    EXPECT_EQ(std::string(wire, 8), std::to_string(100000000 + len - 8).substr(1));

    CBroadcastPacket in;
    ASSERT_EQ(in.Decode(wire, len), 0);
    EXPECT_EQ(in.GetCmdID(), "onRecvRtnSpotOrder");
    std::string memo;
    in.GetParameterVal("memo", memo);
    EXPECT_EQ(memo, kAnyBytes);

    CBroadcastPacket copy(static_cast<const CPairPacket&>(in));
    EXPECT_EQ(copy.Print(), in.Print());
}

TEST(BroadcastPacket, EmptyPacketHasEmptyCommandId)
{
    CBroadcastPacket login;
    login.AddParameter("user_id", "u1");
    unsigned len = 0;
    const char* wire = login.Encode(len);
    CBroadcastPacket in("stale");
    // A successful decode replaces the command id left over from construction, here "stale", with
    // the empty id that was encoded.
    ASSERT_EQ(in.Decode(wire, len), 0);
    EXPECT_EQ(in.GetCmdID(), "");
}

TEST(BroadcastPacket, RefusesMalformedFrames)
{
    CBroadcastPacket p("ConnectTest");
    unsigned len = 0;
    const char* encoded = p.Encode(len);
    std::string wire(encoded, len);
    // Frames are laid out as an 8-digit length of the rest, a 4-digit command length with the
    // command, and a 6-digit parameter count. Each parameter is a 4-digit key length with its key,
    // then an 8-digit value length with its value. For example, "value length past end" declares
    // 25 bytes (4 + 6 + 5 + 8 + 2), but its value claims 9 bytes where only 2 follow.
    struct Case { const char* name; std::string bytes; } cases[] = {
        {"empty", ""},
        {"length only", wire.substr(0, 8)},
        {"length larger than bytes", wire.substr(0, wire.size() - 1)},
        {"length smaller than bytes", wire + "x"},
        {"length not digits", "0000001x" + wire.substr(8)},
        {"command length past end", "000000049999"},
        {"count past the parameters", "000000100000" "000001"},
        {"key without value length", "000000170000" "000001" "0003abc"},
        {"value length past end", "000000250000" "000001" "0001k" "00000009" "ab"},
        {"bytes after the last parameter", "000000110000" "000000" "z"},
    };
    for (const auto& c : cases) {
        // Each decode starts from a packet that already holds one parameter, so the check below
        // shows that a refused frame clears the existing parameters rather than keeping them.
        CBroadcastPacket in("x");
        in.AddParameter("a", "b");
        EXPECT_NE(in.Decode(c.bytes.data(), static_cast<unsigned>(c.bytes.size())), 0) << c.name;
        EXPECT_EQ(in.ParameterCount(), 0u) << c.name;
    }
}
