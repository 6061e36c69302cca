// The counts of fixed-width answers: read by their leading digits and
// clamped to the records the body holds.
#include "AnswerCount.h"

#include "CommTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

TEST(AnswerCount, LeadingDigitsAfterBlanks)
{
    // Blanks are skipped and digits read up to the first non-digit. Signs, leading letters, blank
    // text and NUL bytes give 0, and a value too large for int gives INT_MAX.
    const std::pair<std::string, int> cases[] = {
        {"3", 3},         {"0003", 3},  {" 12 ", 12}, {"12ab", 12}, {"12 3", 12},
        {"", 0},          {"    ", 0},  {"-1", 0},    {"+2", 0},    {"x1", 0},
        {std::string("\0\0\0\0", 4), 0}, {"99999999999", INT_MAX},
    };
    for (const auto& [text, want] : cases)
        EXPECT_EQ(ReadAnswerCount(text), want) << "\"" << text << "\"";
}

TEST(AnswerCount, RecordsAreClampedToTheBodyAndAClampIsLogged)
{
    struct Case {
        const char* count;
        std::size_t bodySize;
        int declared;
        std::size_t held;
        bool logged;
    };
    // Records of 10 bytes from offset 100.
    const Case cases[] = {
        {"2", 120, 2, 2, false},   {"2", 129, 2, 2, false},  {"3", 129, 3, 2, true},
        {"0", 130, 0, 0, false},   {"5", 90, 5, 0, true},    {"1x", 110, 1, 1, false},
        {"", 150, 0, 0, false},
    };
    commtest::LogCapture& log = commtest::LogCapture::Instance();
    for (const Case& c : cases) {
        // The log is cleared for each case, so "clamped" can come only from that case.
        log.Clear();
        const AnswerRecords r = CountAnswerRecords(c.count, c.bodySize, 100, 10, "AnswerCountTest");
        EXPECT_EQ(r.declared, c.declared) << c.count << " in " << c.bodySize;
        EXPECT_EQ(r.held, c.held) << c.count << " in " << c.bodySize;
        EXPECT_EQ(log.Contains("clamped"), c.logged) << c.count << " in " << c.bodySize;
    }
}

} // namespace
