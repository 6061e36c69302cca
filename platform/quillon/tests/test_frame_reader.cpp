// The frame reader measures frames by their length layout and refuses every
// length it cannot trust.
#include "CFrameReader.h"

#include <gtest/gtest.h>

#include <string>

TEST(FrameReader, MeasureTable)
{
    tagPacketLayout eight;                                  // 8 digits counting what follows
    tagPacketLayout minHead = eight;
    minHead.minFrame = 19;
    // Two-byte big-endian length, so the bytes 0x01 0x02 give 0x0102 = 258 body bytes and a total
    // of 260.
    tagPacketLayout binary{2, 0, 0, 0, 2, 0, quillon::kMaxFrameSize};   // 2-byte big-endian
    // Four digits at offset 2 that count the whole frame, so the smallest length allowed is 6
    // (offset 2 plus the 4 digits): "ab0005" is refused and "ab0006" is a complete 6-byte frame.
    tagPacketLayout inclusive{4, 2, 1, 0, 0, 0, quillon::kMaxFrameSize}; // 4 digits at 2, counting all

    struct Case {
        const char* name;
        const tagPacketLayout& layout;
        std::string bytes;
        int result;
        std::size_t total;
    } cases[] = {
        {"whole head", eight, "00000011", CFrameReader::kComplete, 19},
        {"empty body", eight, "00000000", CFrameReader::kComplete, 8},
        {"head not complete", eight, "0000001", CFrameReader::kNeedMore, 0},
        {"letter in length", eight, "0000001x", CFrameReader::kBad, 0},
        {"sign in length", eight, "-0000011", CFrameReader::kBad, 0},
        {"blank in length", eight, " 0000011", CFrameReader::kBad, 0},
        {"under the minimum", minHead, "00000010", CFrameReader::kBad, 0},
        {"at the minimum", minHead, "00000011", CFrameReader::kComplete, 19},
        {"at the cap", eight, "16777208", CFrameReader::kComplete, quillon::kMaxFrameSize},
        {"over the cap", eight, "16777209", CFrameReader::kBad, 0},
        {"largest digits", eight, "99999999", CFrameReader::kBad, 0},
        {"binary", binary, std::string("\x01\x02", 2), CFrameReader::kComplete, 0x0102 + 2},
        {"inclusive shorter than its field", inclusive, "ab0005", CFrameReader::kBad, 0},
        {"inclusive", inclusive, "ab0006", CFrameReader::kComplete, 6},
    };
    for (const auto& c : cases) {
        // Seeded with 1234 so the check below fails if Measure reports kComplete without writing
        // the total.
        std::size_t total = 1234;
        EXPECT_EQ(CFrameReader::Measure(c.layout, c.bytes.data(), c.bytes.size(), total), c.result) << c.name;
        if (c.result == CFrameReader::kComplete) {
            EXPECT_EQ(total, c.total) << c.name;
        }
    }
}

TEST(FrameReader, StreamFedByteByByteGivesWholeFrames)
{
    // 11 + 8 + 13 bytes of whole frames, followed by a 6-byte partial head that must stay
    // buffered.
    const std::string stream = "00000003abc" "00000000" "00000005hello" "000000";
    CFrameReader reader;
    std::vector<std::string> frames;
    std::string frame;
    for (char c : stream) {
        reader.Feed(&c, 1);
        // Drains every frame that the last byte completed; the empty-body frame completes on its
        // own eighth byte.
        while (reader.Next(frame) == CFrameReader::kComplete)
            frames.push_back(frame);
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"00000003abc", "00000000", "00000005hello"}));
    EXPECT_EQ(reader.Buffered(), 6u);
    EXPECT_FALSE(reader.Failed());
}

TEST(FrameReader, BadLengthFailsForGood)
{
    CFrameReader reader;
    const std::string stream = "00000002ok" "0000x002no" "00000002ok";
    reader.Feed(stream.data(), stream.size());
    std::string frame;
    EXPECT_EQ(reader.Next(frame), CFrameReader::kComplete);
    EXPECT_EQ(reader.Next(frame), CFrameReader::kBad);
    // The third frame is valid, but the reader stays failed after the bad length instead of
    // skipping ahead.
    EXPECT_EQ(reader.Next(frame), CFrameReader::kBad) << "no resynchronising on garbage";
    EXPECT_TRUE(reader.Failed());
    // Only Reset clears the failure, after which a new stream parses again.
    reader.Reset();
    reader.Feed("00000000", 8);
    EXPECT_EQ(reader.Next(frame), CFrameReader::kComplete);
}
