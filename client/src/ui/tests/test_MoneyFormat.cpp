// Money texts: capital numerals, two-decimal completion and scaled integers.
#include "MoneyFormat.h"

#include "UiTestSupport.h"

#include <clocale>

namespace {

// Zeros inside or between digit groups are read once as 零: 1001 → 壹仟零壹元整, 100001000 → 壹亿零壹仟元整. A 万
// group of all zeros is dropped. Jiao and fen follow 元, and a text with no decimals or only zero
// decimals ends with 整.
TEST(AmountInWords, Table)
{
    struct {
        const char* amount;
        const char* words;
    } cases[] = {
        {"", ""},
        {"0", "零元整"},
        {"10", "壹拾元整"},
        {"1001", "壹仟零壹元整"},
        {"1010", "壹仟零壹拾元整"},
        {"10001", "壹万零壹元整"},
        {"110000", "壹拾壹万元整"},
        {"100001000", "壹亿零壹仟元整"},
        {"100000001", "壹亿零壹元整"},
        {"100010000", "壹亿零壹万元整"},
        {"120000000.3", "壹亿贰仟万元叁角"},
        {"123456789012", "壹仟贰佰叁拾肆亿伍仟陆佰柒拾捌万玖仟零壹拾贰元整"},
        {"000012345678", "壹仟贰佰叁拾肆万伍仟陆佰柒拾捌元整"},  // leading zeros above 亿
        {"0.05", "零元伍分"},
        {"12.50", "壹拾贰元伍角"},
        {"12.5", "壹拾贰元伍角"},
        {"12.0", "壹拾贰元整"},
        {"12.00", "壹拾贰元整"},
        {"12.000", "壹拾贰元整"},                // zero decimals read 整 at any length
        {"12.345", "壹拾贰元叁角肆分"},           // beyond hundredths is ignored
        {"12.", "壹拾贰元整"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AmountInWords(c.amount), CString(c.words)) << c.amount;
}

// Twelve integer digits is the longest amount shown to spell. Thirteen digits, signs, blanks,
// full-width digits, exponents or stray characters give an empty text, not a partial one.
TEST(AmountInWords, RejectsWhatItCannotSpell)
{
    for (const char* amount : {"1000000000000", "99999999999999999999", "12a", "1.2.3", "-5", "+5", "1.5x", " 12",
                               "１２", "1e5"})
        EXPECT_EQ(AmountInWords(amount), CString()) << amount;
}

// ToFixed2 pads to two decimals but never cuts, so "3.456" stays. With noPoint it drops the point
// and gives hundredths: "1.5" → "150", and "0.05" → "005" keeps its leading zeros.
TEST(ToFixed2, Table)
{
    struct {
        const char* in;
        bool noPoint;
        const char* out;
    } cases[] = {
        {"", false, ".00"},     {"", true, "00"},        {"3.5", false, "3.50"}, {"3.", false, "3.00"},
        {"3.456", false, "3.456"}, {"3", false, "3.00"}, {"100", true, "10000"}, {"1.5", true, "150"},
        {"0.05", true, "005"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToFixed2(c.in, c.noPoint), CString(c.out)) << c.in << " " << c.noPoint;
}

// The trimmed text is read as an integer count of units of 10^-decimals and printed with at least
// two decimals: "12345" with 2 → 123.45, "5" with 3 → 0.005. A negative decimals count acts as 0,
// unreadable or empty text reads as 0, and a width of 8 adds leading blanks.
TEST(FormatScaled, Table)
{
    struct {
        const char* in;
        int decimals;
        int width;
        const char* out;
    } cases[] = {
        {"12345", 2, 0, "123.45"}, {"7", 0, 0, "7.00"},      {"  12345  ", 2, 0, "123.45"},
        {"-250", 2, 0, "-2.50"},   {"abc", 2, 0, "0.00"},    {"12345", 2, 8, "   123.45"},
        {"5", 3, 0, "0.005"},      {"12345", -1, 0, "12345.00"}, {"", 2, 0, "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatScaled(CString(c.in), c.decimals, c.width), CString(c.out)) << c.in;
}

TEST(FormatScaled, TrimsTheCallersString)
{
    // FormatScaled trims the argument itself, so the caller's CString loses its blanks.
    CString amount = "  100 ";
    EXPECT_EQ(FormatScaled(amount, 2, 0), CString("1.00"));
    EXPECT_EQ(amount, CString("100"));
}

TEST(FormatAmount2, Table)
{
    // FormatAmount2 reads a leading number, exponents included, ignores trailing junk and rounds
    // to two places: " -3.456x" → "-3.46". An empty input stays empty.
    EXPECT_EQ(FormatAmount2(""), CString(""));
    EXPECT_EQ(FormatAmount2("1234.5"), CString("1234.50"));
    EXPECT_EQ(FormatAmount2("abc"), CString("0.00"));
    EXPECT_EQ(FormatAmount2("1e3"), CString("1000.00"));
    EXPECT_EQ(FormatAmount2(" -3.456x"), CString("-3.46"));
}

// A process whose locale writes decimal commas still reads and writes points.
TEST(FormatAmount2, IgnoresTheLocale)
{
    // Several names are tried because which locales are installed depends on the machine.
    const char* locales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "fr_FR"};
    const char* set = nullptr;
    for (const char* name : locales)
        if ((set = std::setlocale(LC_NUMERIC, name)) != nullptr)
            break;
    // GTEST_SKIP returns from the test, which is fine because no locale was changed in that case.
    if (set == nullptr)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    EXPECT_EQ(FormatAmount2("3.5"), CString("3.50"));
    EXPECT_EQ(FormatScaled(CString("350"), 2, 0), CString("3.50"));
    // The C numeric locale is put back so that later tests in the process are unaffected. A failed
    // EXPECT does not return, so this line still runs.
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace
