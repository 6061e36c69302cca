// CString over GBK bytes: clamping, character-aware searching and changes,
// formatting, buffers and comparison.
#include "CString.h"
#include "CStringArray.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

// 0x81 0x5C is one GBK character whose second byte is a backslash; 0x81 0x41
// and 0x81 0x61 are two characters whose second bytes look like 'A' and 'a'.
const char kBackslashTrail[] = "\x81\x5C";
const char kUpperTrail[] = "\x81\x41";
const char kLowerTrail[] = "\x81\x61";

// One row of the clamping table: a label printed on failure, the call made on the shared text, and
// the exact text that call must return.
struct PartCase {
    const char* name;
    std::function<CString(const CString&)> op;
    const char* expected;
};

// Starts and counts outside the string are clamped rather than failing. A negative start counts as
// 0 but keeps its count, so Mid(-2,3) gives "abc". A negative count, or a start at or past the
// length, gives an empty result.
TEST(CString, PartsAreClamped)
{
    const CString s("abcdef");
    const PartCase cases[] = {
        {"Mid(2)", [](const CString& t) { return t.Mid(2); }, "cdef"},
        {"Mid(-1)", [](const CString& t) { return t.Mid(-1); }, "abcdef"},
        {"Mid(6)", [](const CString& t) { return t.Mid(6); }, ""},
        {"Mid(10)", [](const CString& t) { return t.Mid(10); }, ""},
        {"Mid(2,3)", [](const CString& t) { return t.Mid(2, 3); }, "cde"},
        {"Mid(4,10)", [](const CString& t) { return t.Mid(4, 10); }, "ef"},
        {"Mid(-2,3)", [](const CString& t) { return t.Mid(-2, 3); }, "abc"},
        {"Mid(2,-1)", [](const CString& t) { return t.Mid(2, -1); }, ""},
        {"Mid(9,2)", [](const CString& t) { return t.Mid(9, 2); }, ""},
        {"Left(2)", [](const CString& t) { return t.Left(2); }, "ab"},
        {"Left(-1)", [](const CString& t) { return t.Left(-1); }, ""},
        {"Left(99)", [](const CString& t) { return t.Left(99); }, "abcdef"},
        {"Right(2)", [](const CString& t) { return t.Right(2); }, "ef"},
        {"Right(-3)", [](const CString& t) { return t.Right(-3); }, ""},
        {"Right(99)", [](const CString& t) { return t.Right(99); }, "abcdef"},
        {"SpanIncluding", [](const CString& t) { return t.SpanIncluding("bca"); }, "abc"},
        {"SpanExcluding", [](const CString& t) { return t.SpanExcluding("dx"); }, "abc"},
    };
    // EXPECT_STREQ receives the CString where a C string is expected, relying on its conversion to
    // const char*.
    for (const auto& c : cases)
        EXPECT_STREQ(c.op(s), c.expected) << c.name;
    EXPECT_EQ(CString().Mid(3, 2), "");
}

// GetLength counts bytes, not characters: each Chinese character takes two bytes, so 2*2+2 = 6.
// Left(4) covers both characters whole.
TEST(CString, LengthsCountGbkBytes)
{
    const CString s("中文ab");
    EXPECT_EQ(s.GetLength(), 6);
    EXPECT_EQ(static_cast<unsigned char>(s.GetAt(0)), 0xD6);
    // GetAt returns '\0' for an index at or past the length, or below zero, instead of failing.
    EXPECT_EQ(s.GetAt(6), '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
    EXPECT_EQ(s.Left(4), "中文");
    EXPECT_TRUE(CString().IsEmpty());
    // The char constructor repeats the character, the (text, n) constructor takes only the first n
    // bytes, and a null pointer yields an empty string.
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_EQ(CString("abc", 2), "ab");
    EXPECT_EQ(CString(static_cast<const char*>(nullptr)), "");
}

// Each row's text is copied into a fresh CString. op returns a byte index, or -1 when nothing is
// found.
struct FindCase {
    const char* text;
    std::function<int(const CString&)> op;
    int expected;
    const char* name;
};

// Searches step a whole character at a time, so a byte inside a double-byte character never
// matches. In bs the backslash that is found is the real one at index 2, not the second byte at
// index 1.
TEST(CString, FindingNeverMatchesTheSecondByteOfACharacter)
{
    const std::string bs = std::string(kBackslashTrail) + "\\x";  // 乗 \ x
    const std::string rbs = std::string("a\\") + kBackslashTrail;  // a \ 乗
    // Unlike Mid, Find with text and a negative start returns -1 instead of clamping, and an empty
    // pattern is found at 0. In the last row the search starts at byte 3, inside the first 表
    // (bytes 2 and 3), so the next whole match is at 6.
    const FindCase cases[] = {
        {"abcabc", [](const CString& t) { return t.Find('c'); }, 2, "Find char"},
        {"abcabc", [](const CString& t) { return t.Find('c', 3); }, 5, "Find char from"},
        {"abcabc", [](const CString& t) { return t.Find('z'); }, -1, "Find missing"},
        {"abcabc", [](const CString& t) { return t.Find("ca"); }, 2, "Find text"},
        {"abcabc", [](const CString& t) { return t.Find("bc", 2); }, 4, "Find text from"},
        {"abcabc", [](const CString& t) { return t.Find("bc", 7); }, -1, "Find past end"},
        {"abcabc", [](const CString& t) { return t.Find("bc", -1); }, -1, "Find negative"},
        {"abcabc", [](const CString& t) { return t.Find(""); }, 0, "Find empty"},
        {"abcabc", [](const CString& t) { return t.ReverseFind('b'); }, 4, "ReverseFind"},
        {"abcabc", [](const CString& t) { return t.FindOneOf("xc"); }, 2, "FindOneOf"},
        {bs.c_str(), [](const CString& t) { return t.Find('\\'); }, 2, "Find skips trail"},
        {rbs.c_str(), [](const CString& t) { return t.ReverseFind('\\'); }, 1, "ReverseFind skips trail"},
        {bs.c_str(), [](const CString& t) { return t.FindOneOf("\\"); }, 2, "FindOneOf skips trail"},
        {"报表报表", [](const CString& t) { return t.Find("表"); }, 2, "Find Chinese"},
        {"报表报表", [](const CString& t) { return t.Find("表", 3); }, 6, "Find Chinese from mid-character"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.op(CString(c.text)), c.expected) << c.name;
}

// count is what op must return: the number of changes for Replace and Remove, the new length for
// Insert and Delete, and -1 for operations that return nothing.
struct ChangeCase {
    const char* name;
    std::string text;
    std::function<int(CString&)> op;  // returns a count or -1 when there is none
    std::string expected;
    int count;
};

// Changes never split or alter a double-byte character. Replace and Remove skip a backslash that
// is a second byte, and case changes leave letter-like second bytes alone. MakeReverse moves a
// Chinese character as one unit, and TrimRight stops at a second byte equal to the trimmed
// character. An empty Replace pattern changes nothing and returns 0. Insert past the end appends,
// a negative position inserts at the front, and Delete starting outside the text leaves it alone.
TEST(CString, ChangesKeepDoubleByteCharactersWhole)
{
    const std::string up = kUpperTrail;
    const std::string low = kLowerTrail;
    const std::string bsl = kBackslashTrail;
    const ChangeCase cases[] = {
        {"Replace text", "abcab", [](CString& s) { return s.Replace("ab", "x"); }, "xcx", 2},
        {"Replace longer", "a.b", [](CString& s) { return s.Replace(".", "::"); }, "a::b", 1},
        {"Replace with nothing", "a.b.", [](CString& s) { return s.Replace(".", ""); }, "ab", 2},
        {"Replace empty pattern", "ab", [](CString& s) { return s.Replace("", "x"); }, "ab", 0},
        {"Replace char", "a.b.", [](CString& s) { return s.Replace('.', ','); }, "a,b,", 2},
        {"Replace char not in trail", bsl + "\\", [](CString& s) { return s.Replace('\\', '/'); }, bsl + "/", 1},
        {"Remove", "a-b--c", [](CString& s) { return s.Remove('-'); }, "abc", 3},
        {"Remove not in trail", bsl + "\\", [](CString& s) { return s.Remove('\\'); }, bsl, 1},
        {"MakeUpper", "ab" + low + "c", [](CString& s) { s.MakeUpper(); return -1; }, "AB" + low + "C", -1},
        {"MakeLower", "AB" + up + "C", [](CString& s) { s.MakeLower(); return -1; }, "ab" + up + "c", -1},
        {"MakeReverse", "ab中", [](CString& s) { s.MakeReverse(); return -1; }, "中ba", -1},
        {"Insert", "ac", [](CString& s) { return s.Insert(1, 'b'); }, "abc", 3},
        {"Insert past end", "ab", [](CString& s) { return s.Insert(99, "cd"); }, "abcd", 4},
        {"Insert negative", "bc", [](CString& s) { return s.Insert(-5, "a"); }, "abc", 3},
        {"Delete", "abcd", [](CString& s) { return s.Delete(1, 2); }, "ad", 2},
        {"Delete past end", "abcd", [](CString& s) { return s.Delete(2, 99); }, "ab", 2},
        {"Delete outside", "abcd", [](CString& s) { return s.Delete(9); }, "abcd", 4},
        {"Trim", " \t a b \r\n", [](CString& s) { s.Trim(); return -1; }, "a b", -1},
        {"TrimLeft", "  ab  ", [](CString& s) { s.TrimLeft(); return -1; }, "ab  ", -1},
        {"TrimRight", "  ab  ", [](CString& s) { s.TrimRight(); return -1; }, "  ab", -1},
        {"Trim char", "xxaxx", [](CString& s) { s.Trim('x'); return -1; }, "a", -1},
        {"TrimLeft set", "xyaxy", [](CString& s) { s.TrimLeft("yx"); return -1; }, "axy", -1},
        {"TrimRight set", "axyyx", [](CString& s) { s.TrimRight("xy"); return -1; }, "a", -1},
        {"TrimRight keeps trail", "a" + bsl, [](CString& s) { s.TrimRight('\\'); return -1; }, "a" + bsl, -1},
        {"TrimRight keeps trail A", up, [](CString& s) { s.TrimRight('A'); return -1; }, up, -1},
        {"Trim Chinese untouched", " 中文 ", [](CString& s) { s.Trim(); return -1; }, "中文", -1},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        // Text and count are both checked, so a case with the right text but the wrong count still
        // fails.
        const int n = c.op(s);
        EXPECT_EQ(s.Str(), c.expected) << c.name;
        EXPECT_EQ(n, c.count) << c.name;
    }
}

// pos carries the resume point between calls and must start at 0. Runs of delimiters are skipped,
// so the empty field between the two commas yields no token. Once no token is left, Tokenize
// returns an empty string and sets pos to -1.
TEST(CString, Tokenize)
{
    const CString s(",a,,b中,");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(",", pos), "a");
    EXPECT_EQ(s.Tokenize(",", pos), "b中");
    EXPECT_EQ(s.Tokenize(",", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(CString, FormatIsPrintfStyle)
{
    CString s;
    // %s copies GBK bytes as they are, and %.2f rounds 3.14159 to 3.14.
    s.Format("%d-%s-%.2f-%05d", 42, "中", 3.14159, 7);
    EXPECT_EQ(s, "42-中-3.14-00007");
    s.AppendFormat("|%c", 'z');
    EXPECT_EQ(s, "42-中-3.14-00007|z");

    // Longer than any internal first try.
    const std::string longText(1000, 'q');
    s.Format("<%s>", longText.c_str());
    // 1000 q's plus '<' and '>' give 1002 bytes.
    EXPECT_EQ(s.GetLength(), 1002);
    EXPECT_EQ(s.Right(2), "q>");

    const CString arg("x");
    // Both the LPCTSTR cast and GetString hand the variadic call a plain char pointer.
    s.Format("%s%s", (LPCTSTR)arg, arg.GetString());
    EXPECT_EQ(s, "xx");
}

TEST(CString, BufferRoundTrip)
{
    CString s("ab");
    // GetBuffer(10) returns writable room for the new text. ReleaseBuffer with no length then
    // measures up to the first zero, giving 5 for "hello".
    char* p = s.GetBuffer(10);
    std::strcpy(p, "hello");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "hello");
    EXPECT_EQ(s.GetLength(), 5);

    // GetBuffer(0) still exposes the current bytes for editing in place. ReleaseBuffer(3) then
    // cuts the length to three.
    p = s.GetBuffer(0);
    p[1] = 'E';
    s.ReleaseBuffer(3);
    EXPECT_EQ(s, "hEl");

    // GetBufferSetLength fixes the length at 6 in advance, so the copied bytes need no terminator.
    p = s.GetBufferSetLength(6);
    std::memcpy(p, "abcdef", 6);
    s.ReleaseBuffer(99);  // longer than the buffer: stays 6
    EXPECT_EQ(s, "abcdef");
}

TEST(CString, ComparisonAndJoining)
{
    const CString a("abc");
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != CString("abd"));
    EXPECT_TRUE(a < "abd");
    EXPECT_TRUE(CString("b") > a);
    // Compare only promises a negative result, not exactly -1.
    EXPECT_LE(a.Compare("abd"), -1);
    EXPECT_EQ(a.CompareNoCase("ABC"), 0);
    EXPECT_GT(a.CompareNoCase("AB"), 0);
    // Case folding leaves second bytes alone, so two characters whose second bytes look like 'A'
    // and 'a' stay different.
    EXPECT_NE(CString(kUpperTrail).CompareNoCase(kLowerTrail), 0);
    // Bytes 0x80 and up sort after ASCII.
    EXPECT_TRUE(CString("z") < CString("中"));

    // Concatenation accepts a C string or a char on either side of a CString, including as the
    // leftmost operand.
    CString j = "x" + a + 'y' + CString("z") + "!";
    j += 'w';
    j += CString("v");
    EXPECT_EQ(j, "xabcyz!wv");
    EXPECT_EQ('<' + a, "<abc");
    const char* raw = a;
    EXPECT_STREQ(raw, "abc");
}

// The loader is static and shared by every CString. When no loader is installed, or the loader
// returns false, LoadString fails and keeps the old text. The test ends by removing its loader so
// that later tests see none.
TEST(CString, LoadStringUsesTheInstalledTable)
{
    CString s("keep");
    CString::SetStringLoader(nullptr);
    EXPECT_FALSE(s.LoadString(101));
    EXPECT_EQ(s, "keep");
    CString::SetStringLoader([](UINT id, std::string& text) {
        if (id != 101)
            return false;
        text = "提示";
        return true;
    });
    EXPECT_TRUE(s.LoadString(101));
    EXPECT_EQ(s, "提示");
    EXPECT_FALSE(s.LoadString(102));
    EXPECT_EQ(s, "提示");
    CString::SetStringLoader(nullptr);
}

// Positions are clamped: InsertAt past the end appends, and RemoveAt with a count running past the
// end stops there. RemoveAt(-1) removes nothing, and GetAt past the end returns an empty string.
// Only operator[] throws std::out_of_range.
TEST(CStringArray, AddInsertRemoveStayInside)
{
    CStringArray a;
    EXPECT_EQ(a.Add("a"), 0);
    EXPECT_EQ(a.Add("c"), 1);
    a.InsertAt(1, "b");
    a.InsertAt(99, "d");
    ASSERT_EQ(a.GetSize(), 4);
    EXPECT_EQ(a[1], "b");
    EXPECT_EQ(a.GetAt(3), "d");
    EXPECT_EQ(a.GetAt(4), "");
    a.RemoveAt(2, 99);
    EXPECT_EQ(a.GetSize(), 2);
    a.RemoveAt(-1);
    EXPECT_EQ(a.GetSize(), 2);
    EXPECT_THROW(a[5], std::out_of_range);
    a.RemoveAll();
    EXPECT_TRUE(a.IsEmpty());
}

} // namespace
