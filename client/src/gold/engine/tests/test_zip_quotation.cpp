// The packed quotation decoder: items, field numbers, scaled and time texts,
// the largest values and the truncation boundary, and how the handler applies
// a packed or plain broadcast to its cache entry.
#include "CHJTranHandler.h"
#include "HJSessionInfo.h"
#include "ZipQuotation.h"

#include "CBroadcastPacket.h"
#include "strutils.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using gold::DecodeZipItems;
using gold::FormatQuoteTime;
using gold::FormatScaledValue;

// Builds a byte string from integer literals. Each value is cast to char, so 0x80 to 0xFF keep
// their bit pattern.
std::string Bytes(std::initializer_list<int> b)
{
    std::string s;
    for (int v : b)
        s.push_back(static_cast<char>(v));
    return s;
}

// Decodes, then applies the updates to a default-constructed record, so a test sees only the
// fields the bytes set. whole, when given, receives the decoder's result, which is true only when
// every byte formed complete items.
tagQuotation Apply(const std::string& bytes, bool* whole = nullptr)
{
    std::vector<gold::ZipUpdate> updates;
    const bool ok = DecodeZipItems(bytes, updates);
    if (whole)
        *whole = ok;
    tagQuotation q;
    // Updates decoded before a cut are still applied, just as the handler writes a partial decode.
    gold::ApplyZipUpdates(updates, q);
    return q;
}

TEST(ZipQuotation, ItemsBecomeDisplayTexts)
{
    // Each case pairs one packed item with the member it lands in and the expected text; the
    // member pointer lets one loop check different fields.
    struct Case {
        std::string bytes;
        std::string tagQuotation::* field;
        std::string text;
    } cases[] = {
        {Bytes({0x14, 0x03, 0x2B, 0x8F}), &tagQuotation::last, "207.759"},
        {Bytes({0x27, 0, 0, 0, 0, 0x13, 0x88}), &tagQuotation::bidLot1, "5"},
        {Bytes({0x98, 0x00, 0x04, 0xD2}), &tagQuotation::upDownRate, "0.01234"},
        {Bytes({0x94, 0x02, 0x22, 0xE0}), &tagQuotation::quoteTime, "14:00:00"},
        {Bytes({0x94, 0x01, 0x6B, 0x4D}), &tagQuotation::quoteTime, "09:30:05"},
        {Bytes({0x00, 0x00, 0x00, 0x00}), &tagQuotation::lastSettle, "0.000"},
        {Bytes({0x70, 0x00, 0x03, 0xE7}), &tagQuotation::volume, "0"},   // field 28, 999: whole part
        {Bytes({0x90, 0x00, 0x30, 0x39}), &tagQuotation::sequenceNo, "12"},   // field 36, 12345
        // the largest value: 6 bytes of 0xFF = 281474976710655
        {Bytes({0x8F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}), &tagQuotation::average, "281474976710.655"},
        // above 2^31
        {Bytes({0x0D, 0x80, 0x00, 0x00, 0x00}), &tagQuotation::high, "2147483.648"},
    };
    for (const Case& c : cases) {
        bool whole = false;
        const tagQuotation q = Apply(c.bytes, &whole);
        EXPECT_TRUE(whole);
        // On failure the input is printed in hex, since raw bytes are unreadable in a test
        // message.
        EXPECT_EQ(q.*(c.field), c.text) << strutils::hexEncode(c.bytes);
    }
}

// Worked numbers for the two formatters. The fraction is zero-padded to the divisor's digit count
// (5 over 1000 gives "0.005"; 2345678 over 100000 gives "23.45678"). The whole-only flag truncates
// rather than rounds (999 gives "0"), and 2^32 keeps every digit.
TEST(ZipQuotation, ScaledAndTimeFormatting)
{
    EXPECT_EQ(FormatScaledValue(2075000, 1000, false), "2075.000");
    EXPECT_EQ(FormatScaledValue(759, 1000, false), "0.759");
    EXPECT_EQ(FormatScaledValue(5, 1000, false), "0.005");
    EXPECT_EQ(FormatScaledValue(0, 1000, false), "0.000");
    EXPECT_EQ(FormatScaledValue(2075000, 1000, true), "2075");
    EXPECT_EQ(FormatScaledValue(999, 1000, true), "0");
    EXPECT_EQ(FormatScaledValue(2345678, 100000, false), "23.45678");
    EXPECT_EQ(FormatScaledValue(4294967296ULL, 1000, false), "4294967.296");
    // The time is read as hhmmss: 93005 splits into 9, 30 and 5, each padded to two digits. Hours
    // are not capped, so 1000000 gives "100:00:00".
    EXPECT_EQ(FormatQuoteTime(93005), "09:30:05");
    EXPECT_EQ(FormatQuoteTime(0), "00:00:00");
    EXPECT_EQ(FormatQuoteTime(235959), "23:59:59");
    EXPECT_EQ(FormatQuoteTime(1000000), "100:00:00");
}

TEST(ZipQuotation, UnknownAndSkippedFields)
{
    // field 41 (0xA4) is logged and skipped, 39 and 40 skipped silently; the
    // items after them still count.
    const std::string bytes = Bytes({0xA4, 1, 2, 3, 0x9C, 1, 2, 3, 0xA0, 1, 2, 3, 0x14, 0x03, 0x2B, 0x8F});
    bool whole = false;
    std::vector<gold::ZipUpdate> updates;
    whole = DecodeZipItems(bytes, updates);
    EXPECT_TRUE(whole);
    // Only the final item yields an update. The skipped items yield none, yet the buffer still
    // counts as whole because their bytes were consumed; ASSERT stops before indexing an empty
    // vector.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].member, &tagQuotation::last);
    EXPECT_EQ(updates[0].text, "207.759");
}

// Checks where a buffer stops counting as whole. An empty buffer is whole with nothing to apply.
// An item short by even one byte makes the result false and yields no update for itself, while
// complete items before it stay in the output.
TEST(ZipQuotation, TruncationBoundary)
{
    const std::string item = Bytes({0x14, 0x03, 0x2B, 0x8F});
    // A second, longer item, so the cut at six of seven bytes also covers the longer length form.
    const std::string six = Bytes({0x0B, 0, 0, 0, 0, 0x03, 0xE8});   // high, 6 bytes
    struct Case {
        std::string bytes;
        bool whole;
        std::size_t updates;
    } cases[] = {
        {"", true, 0},
        {item, true, 1},
        {item.substr(0, 3), false, 0},            // cut by one byte
        {item.substr(0, 1), false, 0},            // a lone header
        {item + item.substr(0, 3), false, 1},     // the first item stays written
        {six, true, 1},
        {six.substr(0, 6), false, 0},
    };
    for (const Case& c : cases) {
        // A fresh vector per case keeps counts from carrying over; the failure message carries the
        // input size to tell cases apart.
        std::vector<gold::ZipUpdate> updates;
        EXPECT_EQ(DecodeZipItems(c.bytes, updates), c.whole) << c.bytes.size();
        EXPECT_EQ(updates.size(), c.updates) << c.bytes.size();
    }
}

// Fixture with one cache entry at index 0 and a known exchange date, so each test can see which
// fields an update changed and which date it chose.
class QuotationUpdate : public ::testing::Test {
protected:
    void SetUp() override
    {
        HJSessionValues v;
        v.exch_date = "20261214";
        // The session's exchange date is the fallback that a packed broadcast with an empty
        // quoteDate writes.
        hjSessionInfo.Set(v);
        tagQuotation q;
        q.instID = "Au(T+D)";
        // "old" and the earlier date are markers: finding them afterwards shows the update left
        // those fields alone.
        q.last = "old";
        q.quoteDate = "20261213";
        handler.AddQuotation(q);
    }

    // Builds a packed broadcast: the bytes travel base64-encoded in sZipBuff beside the contract,
    // name and date.
    CBroadcastPacket Zipped(const std::string& bytes, const std::string& quoteDate)
    {
        CBroadcastPacket p("onRecvDeferQuotation");
        p.AddParameter("instID", std::string("Au(T+D)"));
        p.AddParameter("name", std::string("黄金延期"));
        std::string text = strutils::base64Encode(bytes);
        // The break is inserted only into text longer than four characters, so an empty buffer
        // stays empty.
        if (text.size() > 4)
            text.insert(4, "\r\n");   // line breaks are removed first
        p.AddParameter("sZipBuff", text);
        p.AddParameter("quoteDate", quoteDate);
        return p;
    }

    HJTranHandler::CHJTranHandler handler;
};

TEST_F(QuotationUpdate, PackedFormWritesItemsAndTheDate)
{
    // Two items, last and quote time, with an empty date: both are written and the date falls back
    // to the session's exchange date.
    CBroadcastPacket p = Zipped(Bytes({0x14, 0x03, 0x2B, 0x8F, 0x94, 0x02, 0x22, 0xE0}), "");
    EXPECT_EQ(handler.UpdateQuotation(p), 0);
    tagQuotation q;
    ASSERT_TRUE(handler.GetQuotation(0, q));
    EXPECT_EQ(q.last, "207.759");
    EXPECT_EQ(q.quoteTime, "14:00:00");
    EXPECT_EQ(q.quoteDate, "20261214");   // empty in the broadcast: the exchange date

    // An empty buffer with a date still writes the date and leaves the items from the earlier
    // broadcast as they were.
    CBroadcastPacket dated = Zipped("", "20261215");
    EXPECT_EQ(handler.UpdateQuotation(dated), 0);
    ASSERT_TRUE(handler.GetQuotation(0, q));
    EXPECT_EQ(q.last, "207.759");
    EXPECT_EQ(q.quoteDate, "20261215");
}

TEST_F(QuotationUpdate, CutItemKeepsTheDateAndStillCountsAsUpdated)
{
    // The second item lacks its last byte. The first item is still written and the call returns 0,
    // but a cut buffer's date is not taken, so the cached "20261213" stays and the quote time
    // stays empty.
    CBroadcastPacket p = Zipped(Bytes({0x14, 0x03, 0x2B, 0x8F, 0x94, 0x02, 0x22}), "20261215");
    EXPECT_EQ(handler.UpdateQuotation(p), 0);
    tagQuotation q;
    ASSERT_TRUE(handler.GetQuotation(0, q));
    EXPECT_EQ(q.last, "207.759");
    EXPECT_EQ(q.quoteTime, "");
    EXPECT_EQ(q.quoteDate, "20261213");
}

TEST_F(QuotationUpdate, UnknownContractAndShortPlainFormChangeNothing)
{
    CBroadcastPacket unknown("onRecvSpotQuotation");
    unknown.AddParameter("instID", std::string("Pt99.95"));
    unknown.AddParameter("sZipBuff", strutils::base64Encode(Bytes({0x14, 0x03, 0x2B, 0x8F})));
    // A contract with no cache entry is refused with -1.
    EXPECT_EQ(handler.UpdateQuotation(unknown), -1);

    CBroadcastPacket shortPlain("onRecvDeferQuotation");
    shortPlain.AddParameter("instID", std::string("Au(T+D)"));
    shortPlain.AddParameter("name", std::string("x"));
    // With no packed buffer and only instID and name, the plain form is refused with -1.
    EXPECT_EQ(handler.UpdateQuotation(shortPlain), -1);

    CBroadcastPacket plain("onRecvDeferQuotation");
    plain.AddParameter("instID", std::string("Au(T+D)"));
    plain.AddParameter("name", std::string("x"));
    plain.AddParameter("bid1", std::string("401.10"));
    // One value beyond instID and name is enough for the plain form to apply; keys it does not
    // carry keep their cached text.
    EXPECT_EQ(handler.UpdateQuotation(plain), 0);
    tagQuotation q;
    ASSERT_TRUE(handler.GetQuotation(0, q));
    EXPECT_EQ(q.bid1, "401.10");
    EXPECT_EQ(q.last, "old");   // not carried: unchanged
}

// A broadcast decoded from wire pairs, so that a key may come twice.
CBroadcastPacket FromWire(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    // Pads v with leading zeros to width, so number(7, 4) gives "0007"; every length on the wire
    // is a fixed-width decimal.
    auto number = [](std::size_t v, std::size_t width) {
        const std::string digits = std::to_string(v);
        return std::string(width - digits.size(), '0') + digits;
    };
    const std::string cmd = "onRecvDeferQuotation";
    // Block layout: a 4-digit command length, the command, a 6-digit pair count, then for each
    // pair a 4-digit key length, the key, an 8-digit value length and the value. The whole block
    // is prefixed with its own 8-digit length.
    std::string block = number(cmd.size(), 4) + cmd + number(pairs.size(), 6);
    for (const auto& [key, value] : pairs)
        block += number(key.size(), 4) + key + number(value.size(), 8) + value;
    const std::string wire = number(block.size(), 8) + block;
    CBroadcastPacket p;
    // Decoding real wire bytes, rather than calling AddParameter, is what lets a key occur twice.
    // A decode failure is reported here, but the packet is still returned.
    EXPECT_EQ(p.Decode(wire.data(), static_cast<unsigned>(wire.size())), 0);
    return p;
}

// The plain form lands in the cache entry exactly as the record's own
// UnpackPairs reads it, whatever the order of the keys: the first of a
// repeated key wins, unknown keys are passed over, absent ones keep the text.
TEST_F(QuotationUpdate, PlainFormReadsAsTheRecordDoesInAnyKeyOrder)
{
    // Lists every field the record has. instID is set to the cached contract so the update finds
    // entry 0, and each other key gets a value built from its own name.
    std::vector<std::pair<std::string, std::string>> all;
    for (const auto& f : tagQuotation::Fields())
        all.emplace_back(f.key, f.key == std::string("instID") ? "Au(T+D)" : std::string(f.key) + "-v");
    std::vector<std::pair<std::string, std::string>> reversed(all.rbegin(), all.rend());
    const struct {
        const char* what;
        std::vector<std::pair<std::string, std::string>> pairs;
    } cases[] = {
        {"every key in the record's order", all},
        {"every key in reverse", reversed},
        {"repeated and unknown keys",
         {{"last", "1"}, {"foo", "x"}, {"instID", "Au(T+D)"}, {"bid1", "2"}, {"last", "3"}, {"instID", "Ag"}}},
        {"a few keys out of order", {{"volume", "9"}, {"instID", "Au(T+D)"}, {"ask5", "7"}, {"lastSettle", "5"}}},
    };
    // The cases run in order against one cache entry, so each starts from what the previous case
    // left. The expected record is built from that state with the record's own UnpackPairs.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tagQuotation before;
        ASSERT_TRUE(handler.GetQuotation(0, before));
        CBroadcastPacket p = FromWire(c.pairs);
        tagQuotation expected = before;
        expected.UnpackPairs(p);
        // Case three carries a second instID naming no cached contract, so the 0 here shows that
        // the first instID chose the entry.
        EXPECT_EQ(handler.UpdateQuotation(p), 0);
        tagQuotation got;
        ASSERT_TRUE(handler.GetQuotation(0, got));
        // Comparing through the record's field table covers every text member, including those a
        // case does not mention.
        for (const auto& f : tagQuotation::Fields())
            EXPECT_EQ(got.*(f.text), expected.*(f.text)) << f.key;
    }
    tagQuotation q;
    ASSERT_TRUE(handler.GetQuotation(0, q));
    // "1" is the first of the two last keys in case three, since case four carries no last; "5"
    // comes from case four.
    EXPECT_EQ(q.last, "1");
    EXPECT_EQ(q.lastSettle, "5");
}

} // namespace
