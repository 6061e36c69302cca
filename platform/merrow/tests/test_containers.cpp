// ArrayListMsg and HashtableMsg: text forms that survive one ini line and
// give back every byte, and refusal of malformed text.
#include "ArrayListMsg.h"
#include "CPairPacket.h"
#include "HashtableMsg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Texts that collide with the structure, line ends, zero bytes and GBK
// (including trail bytes equal to ASCII punctuation such as '\\' and '|').
const std::string kTricky[] = {
    "",
    " ",
    "trailing  ",
    "a,b;c=d",
    "'quoted'",
    "(paren)",
    "<angle>",
    "100%",
    "%41",
    "line\r\nbreak",
    std::string("nul\0byte", 8),
    "黄金延期",
    "\x95\x5c\x81\x7c\xfe\x40",
    "#comment",
};

// Checks that a container text fits on one ini line: no CR or LF, no zero byte, not empty, and no
// blank at either end.
void ExpectSingleIniLine(const std::string& text)
{
    EXPECT_EQ(text.find_first_of("\r\n", 0), std::string::npos) << text;
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.front(), ' ');
    EXPECT_NE(text.back(), ' ');
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

} // namespace

// The outer list holds the 14 tricky texts, then a nested list of the same texts, then an empty
// list, 16 items in all. The blank and tab added around the text check that Parse trims them.
TEST(ArrayListMsg, TrickyTextsRoundTrip)
{
    ArrayListMsg list;
    ArrayListMsg inner;
    for (const auto& t : kTricky) {
        list.AddValue(t);
        inner.AddValue(t);
    }
    list.AddValue(inner);
    list.AddValue(ArrayListMsg());

    std::string text = list.ToString();
    ExpectSingleIniLine(text);
    ArrayListMsg back;
    ASSERT_EQ(back.Parse("  " + text + "\t"), 0);
    EXPECT_EQ(back, list);
    ASSERT_EQ(back.size(), static_cast<int>(std::size(kTricky)) + 2);
    for (int i = 0; i < static_cast<int>(std::size(kTricky)); ++i)
        EXPECT_EQ(back.GetStringEx(i), kTricky[i]);
    // Item 14 is the nested list and item 15 the empty one, whose text form is "()".
    EXPECT_EQ(back.GetValue(back.size() - 2), inner);
    EXPECT_EQ(back.GetValue(back.size() - 1).size(), 0);
    EXPECT_EQ(back.GetStringEx(back.size() - 1), "()");
    // GetValue of a text item and GetStringEx past the end both give empty results, not errors.
    EXPECT_EQ(back.GetValue(0).size(), 0) << "a text item is not a list";
    EXPECT_EQ(back.GetStringEx(99), "");
}

TEST(ArrayListMsg, EmptyListAndListOfEmptyTextDiffer)
{
    ArrayListMsg empty, oneEmpty;
    oneEmpty.AddValue("");
    EXPECT_EQ(empty.ToString(), "()");
    EXPECT_EQ(oneEmpty.ToString(), "('')");
    ArrayListMsg back;
    ASSERT_EQ(back.Parse("('')"), 0);
    EXPECT_EQ(back.size(), 1);
}

TEST(ArrayListMsg, MalformedTextIsRefusedAndLeavesListEmpty)
{
    // Each text breaks one rule: an unclosed list, an empty item, unquoted text, trailing bytes, a
    // bad or cut escape, a stray quote, a blank before an item, a raw line break, or two lists.
    const char* bad[] = {"", "(", ")", "('a'", "('a',)", "(,'a')", "(a)", "('a')x",
                         "('%G1')", "('%4')", "('a'b')", "( 'a')", "('a\nb')", "('a')('b')"};
    for (const char* text : bad) {
        ArrayListMsg list;
        // The item added first shows that a refused Parse also clears what was there.
        list.AddValue("keep?");
        EXPECT_NE(list.Parse(text), 0) << text;
        EXPECT_EQ(list.size(), 0) << text;
    }
}

TEST(ArrayListMsg, NestingDepthIsBounded)
{
    auto nested = [](int depth) { return std::string(depth, '(') + std::string(depth, ')'); };
    ArrayListMsg list;
    // 64 nested lists is the deepest accepted. 100000 is refused at level 65 without recursing
    // deeper.
    EXPECT_EQ(list.Parse(nested(64)), 0);
    EXPECT_NE(list.Parse(nested(65)), 0);
    EXPECT_NE(list.Parse(nested(100000)), 0);
}

TEST(HashtableMsg, TrickyKeysAndValuesRoundTrip)
{
    HashtableMsg table;
    int r0 = table.AddRow();
    // Keys are "k" plus each text, so the empty text gives the key "k" and every tricky byte also
    // appears in a key.
    for (const auto& t : kTricky)
        table.SetString(r0, "k" + t, t);
    table.SetString(table.AddRow(), "price", "1234.56");
    table.AddRow();   // an empty row

    std::string text = table.ToString();
    ExpectSingleIniLine(text);
    HashtableMsg back;
    ASSERT_EQ(back.Parse(text), 0);
    EXPECT_EQ(back, table);
    EXPECT_EQ(back.size(), 3);
    for (const auto& t : kTricky)
        EXPECT_EQ(back.GetString(0, "k" + t), t);
    // The stored key is "ktrailing  " with its two blanks, so the key without blanks misses.
    EXPECT_EQ(back.GetString(0, "ktrailing"), "") << "trailing blanks belong to the key";
    EXPECT_DOUBLE_EQ(back.GetDouble(1, "price"), 1234.56);
    EXPECT_EQ(back.GetDouble(1, "missing"), 0.0);
    EXPECT_EQ(back.GetString(5, "price"), "");
    EXPECT_EQ(back.GetString(-1, "price"), "");
}

TEST(HashtableMsg, ParseTable)
{
    // rows is the size after Parse, which is 0 for every refused text because Parse clears the
    // table.
    struct Case { const char* text; int result; int rows; } cases[] = {
        {"<>", 0, 0},
        {"<()>", 0, 1},
        {"<(=)>", 0, 1},
        {"<(a=1,a=2)>", 0, 1},
        {" <(a=1);(b=2)> ", 0, 2},
        {"", -1, 0},
        {"<", -1, 0},
        {"<(a=1)", -1, 0},
        {"<(a)>", -1, 0},
        {"<(a=1,)>", -1, 0},
        {"<(a=1);>", -1, 0},
        {"<(a=1)(b=2)>", -1, 0},
        {"<(a=1=2)>", -1, 0},
        {"<(a=%zz)>", -1, 0},
        {"<(a=1)>>", -1, 0},
    };
    for (const auto& c : cases) {
        HashtableMsg t;
        EXPECT_EQ(t.Parse(c.text), c.result) << c.text;
        EXPECT_EQ(t.size(), c.rows) << c.text;
    }
    HashtableMsg dup;
    // A repeated key keeps one entry, which holds the later value.
    dup.Parse("<(a=1,a=2)>");
    EXPECT_EQ(dup.GetString(0, "a"), "2");
}

TEST(Containers, TravelAsParameters)
{
    ArrayListMsg list;
    list.AddValue("Au99.99");
    HashtableMsg table;
    table.SetString(table.AddRow(), "code", "Ag(T+D)");
    CPairPacket p;
    p.AddParameter("list", list);
    p.AddParameter("table", table);
    // junk is plain text, so reading it as a list fails and clears l2, which held the list until
    // then.
    p.AddParameter("junk", "not a container");

    unsigned len = 0;
    const char* wire = p.Encode(len);
    CPairPacket in;
    ASSERT_EQ(in.Decode(wire, len), 0);
    ArrayListMsg l2;
    HashtableMsg t2;
    EXPECT_EQ(in.GetParameterVal("list", l2), 0);
    EXPECT_EQ(in.GetParameterVal("table", t2), 0);
    EXPECT_EQ(l2, list);
    EXPECT_EQ(t2, table);
    EXPECT_NE(in.GetParameterVal("junk", l2), 0);
    EXPECT_EQ(l2.size(), 0);
}
