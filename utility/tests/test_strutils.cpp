// String functions: tables of cases per function, plus round trips.
#include "strutils.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace strutils;
using Items = std::vector<std::string>;

namespace {

// Casts each int to char, so values from 0 to 255 become raw bytes, including NUL and bytes above
// 0x7F that a string literal could not hold or would end at.
std::string bytes(std::initializer_list<int> list)
{
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}

// Keeps only the low 8 bits of each draw; the fixed seeds passed in by the tests make every run
// produce the same inputs.
std::string randomBytes(std::mt19937& rng, size_t n)
{
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(rng() & 0xff);
    return s;
}

}  // namespace

// Only ' ' and '\t' count as blanks: CR and LF stay in place, and the high bytes 0xB0 0xA1 pass
// through unchanged.
TEST(StrUtils, TrimCountsOnlyBlanksAndTabs)
{
    EXPECT_EQ("a b", trim(" \t a b \t"));
    EXPECT_EQ("\r\n x", trim("\r\n x"));
    EXPECT_EQ("x\r\n", trim("x\r\n"));
    EXPECT_EQ("", trim(" \t \t"));
    EXPECT_EQ("a \t", trimLeft(" \ta \t"));
    EXPECT_EQ(" \ta", trimRight(" \ta \t"));
    EXPECT_EQ("\xB0\xA1", trim(" \xB0\xA1 "));
}

// SubRight returns the text after the count-th separator counted from the right, e.g. "a.b.c" with
// count 2 gives "b.c". When there are fewer separators than count, the text from the leftmost
// separator on is returned, separator included ("a.b.c", 3 gives ".b.c"). Count 0, no separator or
// an empty separator returns the whole text.
TEST(StrUtils, SubRight)
{
    struct Case {
        std::string text, sep;
        unsigned count;
        std::string expected;
    } const cases[] = {
        {"a.b.c", ".", 1, "c"},     {"a.b.c", ".", 2, "b.c"}, {"a.b.c", ".", 3, ".b.c"},
        {"a.b.c", ".", 0, "a.b.c"}, {"abc", ".", 1, "abc"},   {".a", ".", 2, ".a"},
        {".a", ".", 1, "a"},        {"a.", ".", 1, ""},       {"", ".", 1, ""},
        {"a::b::c", "::", 1, "c"},  {"a::b::c", "::", 2, "b::c"},
        {"a::b::c", "::", 5, "::b::c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + " / " + c.sep + " / " + std::to_string(c.count));
        EXPECT_EQ(c.expected, SubRight(c.text, c.sep, c.count));
        // The char overload must agree with the string overload, so it is only checked when the
        // separator is a single byte.
        if (c.sep.size() == 1) {
            EXPECT_EQ(c.expected, SubRight(c.text, c.sep[0], c.count));
        }
    }
    EXPECT_EQ("a.b", SubRight("a.b", std::string(), 1));
}

// Removes the outer pair only when the text is at least two bytes long and both its first and last
// bytes are '"'. Inner quotes and single quotes stay.
TEST(StrUtils, StripQuotesRemovesOnePairOfDoubleQuotes)
{
    EXPECT_EQ("x", stripQuotes("\"x\""));
    EXPECT_EQ("\"x\"", stripQuotes("\"\"x\"\""));
    EXPECT_EQ("", stripQuotes("\"\""));
    EXPECT_EQ("\"", stripQuotes("\""));
    EXPECT_EQ("\"x", stripQuotes("\"x"));
    EXPECT_EQ("'x'", stripQuotes("'x'"));
}

// Scanning resumes after each inserted replacement, so "a" to "aa" on "aaa" gives six a's and
// terminates. An empty search string or one longer than the input leaves the input unchanged.
TEST(StrUtils, ReplaceNeverRescansTheReplacement)
{
    EXPECT_EQ("aaaaaa", replace("aaa", "a", "aa"));
    EXPECT_EQ("aaa", replace("aaa", "", "x"));
    EXPECT_EQ("x-y-z", replace("x, y, z", ", ", "-"));
    EXPECT_EQ("", replace("abab", "ab", ""));
    EXPECT_EQ("abc", replace("abc", "abcd", "x"));
}

// Named control bytes get C escapes and the other control bytes get three-digit octal. Quote,
// apostrophe and backslash get a backslash. With the second argument true, bytes from 0x7F up are
// also written in octal (0xB0 gives \260); with false they stay raw. The third argument lists
// extra bytes to write in octal, e.g. ';' (0x3B) gives \073.
TEST(StrUtils, AddSlashes)
{
    EXPECT_EQ("\\t", addSlashes("\t"));
    EXPECT_EQ("\\\"", addSlashes("\""));
    EXPECT_EQ("\\'\\\\", addSlashes("'\\"));
    EXPECT_EQ("\\001", addSlashes(bytes({1})));
    EXPECT_EQ("\\000\\a\\b\\t\\n\\v\\f\\r\\016\\037", addSlashes(bytes({0, 7, 8, 9, 10, 11, 12, 13, 14, 31})));
    EXPECT_EQ("\\260\\177\\377", addSlashes(bytes({0xB0, 0x7F, 0xFF}), true));
    EXPECT_EQ(bytes({0xB0, 0x7F}), addSlashes(bytes({0xB0, 0x7F}), false));
    EXPECT_EQ("a\\073b", addSlashes("a;b", false, ";"));
    EXPECT_EQ("\\042", addSlashes("\"", false, "\""));  // extra characters come before the quote rule
}

// A backslash before a byte that is not an octal digit, a named escape, a quote or a backslash
// yields a NUL byte and keeps that byte, so "\q" gives NUL then 'q'. A trailing lone backslash
// also yields NUL. "\101" gives 'A'.
TEST(StrUtils, StripSlashes)
{
    EXPECT_EQ(std::string("A\n") + '\0' + "q", stripSlashes("\\101\\n\\q"));
    // Named escapes map \a \b \f \n \r \t \v to bytes 7, 8, 12, 10, 13, 9 and 11.
    EXPECT_EQ(bytes({7, 8, 12, 10, 13, 9, 11}), stripSlashes("\\a\\b\\f\\n\\r\\t\\v"));
    EXPECT_EQ("\"'\\", stripSlashes("\\\"\\'\\\\"));
    EXPECT_EQ(std::string("ab") + '\0', stripSlashes("ab\\"));
    EXPECT_EQ(bytes({0xFF}), stripSlashes("\\777"));   // modulo 256
    EXPECT_EQ("\x01" "8", stripSlashes("\\18"));       // 8 is not an octal digit
    EXPECT_EQ("S4", stripSlashes("\\1234"));           // at most three digits
}

// The round trip must hold for every byte value, with the high-byte flag alternating and an extra
// escape set used in two rounds of every three.
TEST(StrUtils, StripSlashesUndoesAddSlashes)
{
    std::mt19937 rng(104);
    for (int i = 0; i < 300; ++i) {
        std::string s = randomBytes(rng, rng() % 40);
        bool high = (i % 2) != 0;
        ASSERT_EQ(s, stripSlashes(addSlashes(s, high, i % 3 ? ";=" : "")));
    }
}

// stripNewLines drops every CR and LF wherever it appears. The case functions touch only ASCII
// letters: '@', '[', '`' and '{', which sit next to the letter ranges, and high bytes stay
// unchanged.
TEST(StrUtils, StripNewLinesAndCase)
{
    EXPECT_EQ("abc", stripNewLines("\ra\nb\r\nc\n"));
    EXPECT_EQ("ABC1\xB0\xA1", upperstr("aBc1\xB0\xA1"));
    EXPECT_EQ("abc1\xB0\xA1", lowerstr("aBC1\xB0\xA1"));
    EXPECT_EQ("[@`{", upperstr("[@`{"));
}

// Digits are uppercase. The width pads with zeros to at least that many characters, counting the
// minus sign ("-05" at width 3), and never cuts. Zero at width 0 gives an empty string because no
// digit is forced.
TEST(StrUtils, IntegerFormatting)
{
    EXPECT_EQ("00FF", intstr(255, 16, 4));
    EXPECT_EQ("-1", intstr(-1, 10, 0));
    EXPECT_EQ("-05", intstr(-5, 10, 3));
    EXPECT_EQ("", intstr(0, 10, 0));
    EXPECT_EQ("0", intstr(0, 10, 1));
    EXPECT_EQ("12345", intstr(12345, 10, 2));  // never cut
    EXPECT_EQ("-2147483648", intstr(-2147483647L - 1, 10, 0));
    EXPECT_EQ("Z", intstr(35, 36, 0));
    EXPECT_EQ("", uintstr(0, 10, 0));
    EXPECT_EQ("0000", uintstr(0, 16, 4));
    EXPECT_EQ("FFFFFFFF", uintstr(0xFFFFFFFFul, 16, 8));
    EXPECT_EQ("101", uintstr(5, 2, 0));
    EXPECT_EQ("4294967295", uintstr(4294967295ul, 10, 0));
    // Values are taken as 32-bit.
    EXPECT_EQ("00000001", uintstr(static_cast<unsigned long>(0x100000001ull), 16, 8));
    // A base outside 2 to 36 yields an empty string, as base 1 and base 37 show.
    EXPECT_EQ("", uintstr(5, 1, 0));
    EXPECT_EQ("", uintstr(5, 37, 0));
}

// hexEncode writes two uppercase digits per byte; hexDecode accepts either case.
TEST(StrUtils, HexEncodeDecode)
{
    EXPECT_EQ("00AB", hexEncode(bytes({0x00, 0xAB})));
    EXPECT_EQ(bytes({0x00, 0xAB}), hexDecode("00ab"));
    EXPECT_EQ(bytes({0x00, 0xAB}), hexDecode("00AB"));
    EXPECT_EQ("", hexEncode(""));
    EXPECT_EQ("", hexDecode(""));
    // Odd lengths give one byte per started pair, never reading past the input.
    EXPECT_EQ(2u, hexDecode("ABC").size());
    EXPECT_EQ(1u, hexDecode("A").size());
    // Bytes that are not hex digits are not rejected: "zz" still yields one byte, whose value is
    // not checked here.
    EXPECT_EQ(1u, hexDecode("zz").size());

    std::mt19937 rng(16);
    for (int i = 0; i < 50; ++i) {
        std::string s = randomBytes(rng, rng() % 64);
        std::string h = hexEncode(s);
        ASSERT_EQ(2 * s.size(), h.size());
        ASSERT_EQ(s, hexDecode(h));
        ASSERT_EQ(s, hexDecode(lowerstr(h)));
    }
}

// explode drops a trailing empty field but keeps leading and inner empty ones. "," gives one empty
// field and "" gives none.
TEST(StrUtils, Explode)
{
    struct Case {
        std::string text;
        Items expected;
    } const cases[] = {
        {"a,b,", {"a", "b"}},  {",a", {"", "a"}},     {"", {}},
        {"abc", {"abc"}},      {"a,,b", {"a", "", "b"}}, {",", {""}},
        {"a,b,c", {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, explode(",", c.text));
    }
    EXPECT_EQ((Items{"a", "b", "c"}), explode("::", "a::b::c::"));
}

// Unlike explode, a trailing separator leaves an empty last field, and empty input gives one empty
// field. Double quotes group text that may hold separators and are removed wherever they appear in
// a field. Backslash escapes work both inside and outside quotes. An unterminated quote runs to
// the end of the input.
TEST(StrUtils, ExplodeQuoted)
{
    struct Case {
        std::string text;
        Items expected;
    } const cases[] = {
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"x,", {"x", ""}},
        {"", {""}},
        {"a", {"a"}},
        {"a\\,b,c", {"a,b", "c"}},
        {"\"q\\\"uote\",x", {"q\"uote", "x"}},
        {"\"a\\nb\"", {"a\nb"}},
        {"\"unterminated,x", {"unterminated,x"}},
        {"pre\"mid\"post,z", {"premidpost", "z"}},
        {"\\q,\"\\k\"", {"q", "k"}},             // an escaped ordinary byte stands for itself
        {"\\101", {std::string("\x01") + "01"}},  // one escape covers one byte after the backslash
        {"end\\", {std::string("end") + '\0'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.expected, explodeQuoted(",", c.text));
    }
}

// The separator goes only between items, so two empty items give a lone separator and an empty
// list gives "".
TEST(StrUtils, Implode)
{
    EXPECT_EQ("a, b, c", implode(", ", {"a", "b", "c"}));
    EXPECT_EQ("", implode(",", {}));
    EXPECT_EQ(",", implode(",", {"", ""}));
    Items items{"x", "", "y"};
    // The round trip holds because the last item is not empty; since explode drops a trailing
    // empty field, a list ending in "" would come back one item short.
    EXPECT_EQ(items, explode("|", implode("|", items)));
}

TEST(StrUtils, Base64Rfc4648Vectors)
{
    struct Case {
        const char* plain;
        const char* encoded;
    } const cases[] = {{"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},
                       {"foo", "Zm9v"},  {"foob", "Zm9vYg=="},  {"fooba", "Zm9vYmE="},
                       {"foobar", "Zm9vYmFy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(c.encoded, base64Encode(c.plain));
        EXPECT_EQ(c.plain, base64Decode(c.encoded));
    }
    // 0xFB 0xFF splits into 6-bit groups 62, 63 and 60 (padded), encoded as '+', '/', '8', then
    // one '='.
    EXPECT_EQ("+/8=", base64Encode(bytes({0xFB, 0xFF})));
}

// Decoding stops at the first byte outside the alphabet, '=' and newlines included, and returns
// the bytes decoded so far. Line-wrapped input must go through stripNewLines first.
TEST(StrUtils, Base64DecodeStopsAtFirstForeignByte)
{
    EXPECT_EQ("foo", base64Decode("Zm9v\nYmFy"));
    EXPECT_EQ("foo", base64Decode("Zm9v=YmFy"));
    EXPECT_EQ("foo", base64Decode("Zm9v\xB0YmFy"));
    EXPECT_EQ("foo", base64Decode("Zm9vY"));  // a single last character gives nothing
    EXPECT_EQ("foobar", base64Decode(stripNewLines("Zm9v\r\nYmFy")));

    std::mt19937 rng(4648);
    for (int i = 0; i < 100; ++i) {
        std::string s = randomBytes(rng, rng() % 50);
        ASSERT_EQ(s, base64Decode(base64Encode(s)));
    }
}

// Space becomes '+'. Control bytes, high bytes and the listed reserved characters become %XX with
// uppercase hex. The punctuation on the last line passes through unchanged.
TEST(StrUtils, UrlEncode)
{
    EXPECT_EQ("a+b%26c", urlEncode("a b&c"));
    EXPECT_EQ("%B0", urlEncode(bytes({0xB0})));
    EXPECT_EQ("~*", urlEncode("~*"));
    EXPECT_EQ("%22%23%25%26%2B%2F%3A%3B%3C%3D%3E%3F%40", urlEncode("\"#%&+/:;<=>?@"));
    EXPECT_EQ("%00%1F%7F", urlEncode(bytes({0x00, 0x1F, 0x7F})));
    EXPECT_EQ("!$'()*,-.[\\]^_`{|}~", urlEncode("!$'()*,-.[\\]^_`{|}~"));
}

// "%41" gives 'A', "%6a" gives 'j' and '+' gives a space. When the two bytes after '%' are not
// both hex digits they are dropped and only '%' is kept ("%zz1" gives "%1"). When fewer than two
// bytes follow, the rest is copied unchanged.
TEST(StrUtils, UrlDecode)
{
    EXPECT_EQ("Aj ", urlDecode("%41%6a+"));
    EXPECT_EQ("%1", urlDecode("%zz1"));
    EXPECT_EQ("%4", urlDecode("%4"));
    EXPECT_EQ("%", urlDecode("%"));
    EXPECT_EQ("a%", urlDecode("a%4g"));

    std::mt19937 rng(3986);
    for (int i = 0; i < 100; ++i) {
        std::string s = randomBytes(rng, rng() % 40);
        ASSERT_EQ(s, urlDecode(urlEncode(s)));
    }
}
