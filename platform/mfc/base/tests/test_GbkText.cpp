// GBK character tests and the conversions at the edges.
#include "GbkText.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const char8_t* s)
{
    return std::string(reinterpret_cast<const char*>(s));
}

TEST(GbkText, LiteralsAreGbkBytes)
{
    // The build compiles "..." literals to GBK: the whole layer relies on it.
    EXPECT_EQ(std::string("中文"), std::string("\xD6\xD0\xCE\xC4"));
}

TEST(GbkText, CharacterTests)
{
    EXPECT_TRUE(IsDBCSLeadByte(0x81));
    EXPECT_TRUE(IsDBCSLeadByte(0xFE));
    EXPECT_FALSE(IsDBCSLeadByte(0x80));
    EXPECT_FALSE(IsDBCSLeadByte(0xFF));
    EXPECT_FALSE(IsDBCSLeadByte('A'));

    struct {
        std::string text;
        std::size_t pos;
        std::size_t length;
    } lengths[] = {
        {"a中", 0, 1}, {"a中", 1, 2}, {"a中", 3, 0},
        {"\x81\x5C", 0, 2},       // backslash as second byte
        {"\x81\x7F", 0, 1},       // 0x7F is no second byte
        {"\x81", 0, 1},           // lead byte at the end
    };
    for (const auto& c : lengths)
        EXPECT_EQ(mfc::GbkCharLength(c.text, c.pos), c.length) << c.pos;

    EXPECT_TRUE(mfc::IsCharBoundary("中a", 2));
    EXPECT_FALSE(mfc::IsCharBoundary("中a", 1));

    // The labels' test wants both bytes at 0xA1 or higher.
    EXPECT_TRUE(mfc::IsWideCharAt("中", 0));
    EXPECT_FALSE(mfc::IsWideCharAt("\x81\x5C", 0));
    EXPECT_FALSE(mfc::IsWideCharAt("中", 1));

    EXPECT_EQ(mfc::GbkCutLength("ab中文", 3), 2u);
    EXPECT_EQ(mfc::GbkCutLength("ab中文", 4), 4u);
    EXPECT_EQ(mfc::GbkCutLength("ab中文", 99), 6u);
}

TEST(GbkText, RoundTrips)
{
    const std::string gbk = "金价 1,234.50元∧｜";
    const std::string utf8 = U8(u8"金价 1,234.50元∧｜");
    EXPECT_EQ(mfc::GbkToUtf8(gbk), utf8);
    EXPECT_EQ(mfc::Utf8ToGbk(utf8), gbk);
    EXPECT_EQ(mfc::GbkToUtf16(gbk), u"金价 1,234.50元∧｜");
    EXPECT_EQ(mfc::Utf16ToGbk(u"金价 1,234.50元∧｜"), gbk);
    EXPECT_EQ(mfc::GbkToUtf8(""), "");
    EXPECT_EQ(mfc::GbkToUtf16("abc"), u"abc");
}

TEST(GbkText, EveryPairDecodesAsTheConverterDecodesIt)
{
    // A text with 0xFF in it goes through the converter as a whole; a text
    // of pairs only is decoded pair by pair from the kept table.
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead)
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string viaConverter = mfc::GbkToUtf16(pair + "\xFF");
            ASSERT_FALSE(viaConverter.empty());
            ASSERT_EQ(mfc::GbkToUtf16("a" + pair), u"a" + viaConverter.substr(0, viaConverter.size() - 1))
                << std::hex << lead << ' ' << trail;
        }
}

TEST(GbkText, BadInputIsReplacedNotDropped)
{
    // A lone lead byte at the end, and 0xFF (never GBK).
    EXPECT_EQ(mfc::GbkToUtf8("a\x81"), "a" + U8(u8"\uFFFD"));
    EXPECT_EQ(mfc::GbkToUtf8("a\xFF" "b"), "a" + U8(u8"\uFFFD") + "b");
    EXPECT_EQ(mfc::GbkToUtf16("\xFF"), u"\uFFFD");
    // Characters GBK cannot hold become one '?' each, the rest survives.
    EXPECT_EQ(mfc::Utf8ToGbk(U8(u8"a\U0001F600b中")), "a?b中");
    EXPECT_EQ(mfc::Utf16ToGbk(u"a\U0001F600b中"), "a?b中");
    // Broken UTF-8: a cut sequence costs one '?', not the ASCII after it.
    EXPECT_EQ(mfc::Utf8ToGbk("x\xE4\xB8" "yz"), "x?yz");
    // A lone surrogate.
    EXPECT_EQ(mfc::Utf16ToGbk(std::u16string(u"a") + char16_t(0xD800) + u"b"), "a?b");
}

} // namespace
