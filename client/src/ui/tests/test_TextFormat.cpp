// Text helpers: fixed-width fields, dates and times of answers, masking and
// field splitting, with short and unterminated input.
#include "TextFormat.h"

#include "UiTestSupport.h"

#include <cstring>

namespace {

TEST(TrimmedString, ReadsExactlyTheField)
{
    const char record[] = "  AB  CD    rest";
    EXPECT_EQ(TrimmedString(record, 10), CString("AB  CD"));
    EXPECT_EQ(TrimmedString(static_cast<const char*>(record) + 2, 2), CString("AB"));
    EXPECT_EQ(TrimmedString(record, 0), CString());
    EXPECT_EQ(TrimmedString(record, -3), CString());
    EXPECT_EQ(TrimmedString(static_cast<const char*>(nullptr), 5), CString());
}

TEST(TrimmedString, NeverReadsPastItsBuffer)
{
    // An unterminated fixed-width field followed by other bytes.
    struct {
        char field[4];
        char after[4];
    } record;
    std::memcpy(record.field, " 12 ", 4);
    std::memcpy(record.after, "XXXX", 4);
    EXPECT_EQ(TrimmedString(record.field, 100), CString("12"));     // array: cut at its size
    const char* p = record.field;
    EXPECT_EQ(TrimmedString(p, 4), CString("12"));

    char terminated[8] = "ab";    // a zero byte ends the field early
    char* q = terminated;
    EXPECT_EQ(TrimmedString(q, 8), CString("ab"));

    EXPECT_EQ(TrimmedString(std::string(" xy "), 50), CString("xy"));
    EXPECT_EQ(TrimmedString(CString(" xy  z"), 4), CString("xy"));
}

TEST(FormatDateTime, Table)
{
    struct {
        const char* in;
        bool withTime;
        const char* out;
    } cases[] = {
        {"", false, ""},
        {"", true, ""},
        {"20260105", false, "2026-01-05"},
        {"20260105093000", true, "2026-01-05  09:30:00"},
        {"20260105093000", false, "2026-01-05"},
        {"2026", false, "2026"},                     // short: the parts it holds
        {"202601", true, "2026-01"},
        {"20260105", true, "2026-01-05"},
        {"2026010509", true, "2026-01-05  09"},
        {"202601050930001234", true, "2026-01-05  09:30:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.in, c.withTime), CString(c.out)) << c.in << " " << c.withTime;
}

TEST(FormatTimeAndDate8, Table)
{
    EXPECT_EQ(FormatTime("093000"), CString("09:30:00"));
    EXPECT_EQ(FormatTime("09:30:00"), CString("09:30:00"));
    EXPECT_EQ(FormatTime("0930"), CString(""));
    EXPECT_EQ(FormatTime(""), CString(""));
    EXPECT_EQ(FormatDate8("20260105"), CString("2026-01-05"));
    EXPECT_EQ(FormatDate8("2026015"), CString("2026015"));
    EXPECT_EQ(FormatDate8(""), CString(""));
}

TEST(MaskAccountNo, Table)
{
    EXPECT_EQ(MaskAccountNo("12345678"), CString("12345678"));
    EXPECT_EQ(MaskAccountNo("123"), CString("123"));
    EXPECT_EQ(MaskAccountNo("123456789"), CString("1234*6789"));
    EXPECT_EQ(MaskAccountNo("6222021234567890123"), CString("6222***********0123"));
}

// SplitField returns the field at a zero-based index between separators; an index past the end
// gives the last field and a negative one gives the first, so "abc" at 3 is still "abc", while
// adjacent separators or a trailing one yield an empty field.
TEST(SplitField, Table)
{
    struct {
        const char* text;
        int n;
        const char* out;
    } cases[] = {
        {"a|b", 0, "a"}, {"a|b", 1, "b"}, {"a|b", 5, "b"}, {"", 0, ""},  {"a||c", 1, ""},
        {"a||c", 2, "c"}, {"a|b|", 2, ""}, {"a|b", -1, "a"}, {"abc", 3, "abc"},
        // 0x81 0x7C is one character whose second byte is '|'
        {"\x81\x7C|x", 0, "\x81\x7C"}, {"\x81\x7C|x", 1, "x"},
    };
    // Streaming the text and index names the failing row in the table.
    for (const auto& c : cases)
        EXPECT_EQ(SplitField(c.text, '|', c.n), CString(c.out)) << c.text << " " << c.n;
}

// Per these cases, the day comes from the end of the text: 28 passes, 29 and 00 fail, a lone "7"
// passes as day 7, and an empty text or any non-digit fails.
TEST(IsDay1To28, Table)
{
    struct {
        const char* text;
        bool ok;
    } cases[] = {
        {"20260101", true}, {"20260128", true}, {"20260129", false}, {"20260100", false},
        {"", false},        {"7", true},        {"x", false},        {"2026010a", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsDay1To28(c.text), c.ok) << c.text;
}

// Covers zero, the minus sign and the largest 32-bit int with all ten digits.
TEST(IntToString, Values)
{
    EXPECT_EQ(IntToString(0), CString("0"));
    EXPECT_EQ(IntToString(-42), CString("-42"));
    EXPECT_EQ(IntToString(2147483647), CString("2147483647"));
}

} // namespace
