// The filtered edit: typed input by filter type (a table of cases), Chinese
// input and the byte limit, pasted text cut to the maximum length while
// program-set text stays whole, and the amount notice to the parent.
#include <gtest/gtest.h>

#include "CFilterEdit.h"
#include "ControlTestSupport.h"
#include "GbkText.h"

namespace {

// The same ID is given to the edit when it is created in SetUp.
constexpr UINT kEditId = 700;

// Counts WM_USER + 1 messages sent by an amount field; the handler expects both parameters to be
// zero, so a notice that carries a payload fails the test.
class NoticeParent : public CWnd {
public:
    int notices = 0;
    afx_msg LRESULT OnAmount(WPARAM wParam, LPARAM lParam)
    {
        EXPECT_EQ(wParam, WPARAM(0));
        EXPECT_EQ(lParam, LPARAM(0));
        ++notices;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(NoticeParent, CWnd)
    ON_MESSAGE(WM_USER + 1, &NoticeParent::OnAmount)
END_MESSAGE_MAP()

class FilterEditTest : public ::testing::Test {
protected:
    // ASSERT in SetUp stops the test if either window fails to be created, so no test body runs
    // against a missing edit.
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "edit", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 200, 25), &parent, kEditId));
    }
    // The check is there because a test may already have destroyed the parent; destroying the
    // parent also destroys the child edit.
    void TearDown() override
    {
        if (::IsWindow(parent.m_hWnd))
            parent.DestroyWindow();
    }
    CString Text() const
    {
        CString t;
        edit.GetWindowText(t);
        return t;
    }
    // Sends Ctrl+V as a keystroke, which the filter handles apart from edit.Paste(), the
    // context-menu path; the paste test below depends on that difference.
    void Paste()
    {
        wndtest::CtrlKey(&edit, 'V');
    }

    NoticeParent parent;
    CFilterEdit edit;
};

// One row of the typing table; the suite name of each row comes from name.
struct TypeCase {
    const char* name;
    const char* filter;
    int maxLen;
    int intDigits;    // 0: leave the default (or SetRmb's)
    const char* initial;
    int caret;        // -1: at the end
    const char* typed;  // "\b" is backspace
    const char* expected;
};

class FilterTypeTest : public FilterEditTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(FilterTypeTest, TypedCharactersFollowTheFilter)
{
    const TypeCase& c = GetParam();
    // "rmb" never reaches SetFilter: it is set up through SetRmb with the integer-digit count,
    // which defaults to 10 when intDigits is 0; other types take filter and maxLen, then
    // m_nIntDigits is overwritten only when the row gives a count.
    if (std::string(c.filter) == "rmb")
        edit.SetRmb(c.intDigits ? c.intDigits : 10);
    else {
        edit.SetFilter(c.filter, c.maxLen);
        if (c.intDigits)
            edit.m_nIntDigits = c.intDigits;
    }
    edit.SetWindowText(c.initial);
    // A caret of -1 becomes the length of the initial text, for example 6 for "123456", so typing
    // appends.
    const int caret = c.caret < 0 ? CString(c.initial).GetLength() : c.caret;
    edit.SetSel(caret, caret);
    ctltest::Type(&edit, c.typed);
    EXPECT_EQ(Text(), CString(c.expected));
}

// In these rows "num" stops at its maximum but still takes backspace, "int" refuses a digit after
// a lone "0" yet takes one before it, "float" refuses a leading point, "rmb" keeps two decimals
// and collapses "00" to one zero, an empty type takes only backspace, and an unknown type takes
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterTypeTest,
    ::testing::Values(
        TypeCase{"num_digits_only", "num", -1, 0, "", -1, "1a2-3.", "123"},
        TypeCase{"num_seventh_digit", "num", 6, 0, "123456", -1, "7", "123456"},
        TypeCase{"num_backspace_when_full", "num", 6, 0, "123456", -1, "\b\b9", "12349"},
        TypeCase{"phone", "phone", -1, 0, "", -1, "010-12a34", "010-1234"},
        TypeCase{"int_zero_then_digit", "int", -1, 0, "0", -1, "5", "0"},
        TypeCase{"int_digit_before_zero", "int", -1, 0, "0", 0, "5", "50"},
        TypeCase{"int_digit_count", "int", -1, 3, "12", -1, "345", "123"},
        TypeCase{"int_no_point", "int", -1, 0, "1", -1, ".2", "12"},
        TypeCase{"float_point_first", "float", -1, 0, "", -1, ".5", "5"},
        TypeCase{"float_second_point", "float", -1, 0, "1.5", -1, ".", "1.5"},
        TypeCase{"float_decimals", "float", -1, 0, "", -1, "12.345", "12.345"},
        TypeCase{"rmb_third_decimal", "rmb", -1, 0, "1.23", -1, "4", "1.23"},
        TypeCase{"rmb_digit_before_point", "rmb", -1, 0, "1.23", 1, "4", "14.23"},
        TypeCase{"rmb_integer_digits", "rmb", -1, 3, "", -1, "1234.567", "123.56"},
        TypeCase{"rmb_leading_zero", "rmb", -1, 0, "", -1, "00.05", "0.05"},
        TypeCase{"rmb_letters", "rmb", -1, 0, "", -1, "1a-b2", "12"},
        TypeCase{"max_any_up_to_length", "max", 5, 0, "ab", -1, "c-d.e", "abc-d"},
        TypeCase{"max_no_limit", "max", -1, 0, "", -1, "a1-.", "a1-."},
        TypeCase{"empty_type_backspace_only", "", -1, 0, "abc", -1, "1x\b", "ab"},
        TypeCase{"unknown_type", "money", -1, 0, "", -1, "12", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A committed Chinese character counts as two bytes against the maximum length, and digit types
// refuse it.
TEST_F(FilterEditTest, ChineseInputCountsItsTwoBytes)
{
    edit.SetFilter("max", 4);
    edit.SetWindowText("ab");
    edit.SetSel(2, 2);
    // "ab" is 2 bytes, and the 2-byte character brings the field exactly to the limit of 4, so the
    // character is accepted.
    ctltest::Commit(&edit, u"中");
    EXPECT_EQ(Text(), CString("ab中"));

    edit.SetWindowText("abc");
    edit.SetSel(3, 3);
    ctltest::Commit(&edit, u"中");   // would make 5 bytes
    EXPECT_EQ(Text(), CString("abc"));

    // Even with no length limit, "num" drops the character.
    edit.SetFilter("num", -1);
    edit.SetWindowText("1");
    edit.SetSel(1, 1);
    ctltest::Commit(&edit, u"中");
    EXPECT_EQ(Text(), CString("1"));
}

// A paste is cut to the room left: with a maximum of 5 and "ab" already present, only 3 of the 9
// clipboard bytes fit, giving "ab123".
TEST_F(FilterEditTest, PastedTextIsCutToTheMaximumLength)
{
    wndtest::SetClipboardText("123456789");
    edit.SetFilter("max", 5);
    edit.SetWindowText("ab");
    edit.SetSel(2, 2);
    Paste();   // Ctrl+V reaches a "max" field below its maximum
    EXPECT_EQ(Text(), CString("ab123"));

    Paste();   // full: Ctrl+V itself is refused
    EXPECT_EQ(Text(), CString("ab123"));

    edit.SetWindowText("");
    edit.Paste();   // a paste from the context menu
    // An empty field has all 5 bytes of room, so the first five digits go in.
    EXPECT_EQ(Text(), CString("12345"));

    wndtest::SetClipboardText("中文字符");
    edit.SetWindowText("a");
    edit.SetSel(1, 1);
    // After "a" there are 4 bytes of room; each of the four characters takes 2, so exactly two
    // characters fit.
    edit.Paste();
    EXPECT_EQ(Text(), CString("a中文"));   // never half a character

    // Switching the filter to "num" replaces "max", keeping a limit of 5.
    edit.SetFilter("num", 5);
    wndtest::SetClipboardText("777");
    edit.SetWindowText("1");
    edit.SetSel(1, 1);
    Paste();   // digit types drop Ctrl+V
    EXPECT_EQ(Text(), CString("1"));
}

// SetWindowText is never cut, even past the limit; a maximum of 0 still refuses every typed key,
// and only -1 means no limit, so there the "x" is appended.
TEST_F(FilterEditTest, ProgramSetTextIsKeptWholeAndOnlyTypingIsLimited)
{
    struct Case {
        int maxLen;
        const char* text;
    } cases[] = {{5, "1234567"}, {3, "a中文"}, {0, "abc"}, {-1, "abcdefgh"}};
    for (const Case& c : cases) {
        edit.SetFilter("max", c.maxLen);
        edit.SetWindowText(c.text);
        EXPECT_EQ(Text(), CString(c.text)) << c.maxLen << " " << mfc::GbkToUtf8(c.text);
        ctltest::Type(&edit, "x");   // the field is past its limit: typing is refused
        EXPECT_EQ(Text(), CString(c.maxLen < 0 ? "abcdefghx" : c.text)) << c.maxLen;
    }
    // A limit set after the text leaves the text.
    edit.SetFilter("max", -1);
    edit.SetWindowText("123456");
    // The text stays whole while the filter still changes to "num".
    edit.SetLengthAndFilter(4, "num");
    EXPECT_EQ(Text(), CString("123456"));
    EXPECT_EQ(edit.m_strFilter, CString("num"));
}

// SetRmb resets m_nMaxLen to -1, so the earlier 2-byte limit caps neither set text, nor the 8
// typed characters, nor the 9 pasted digits.
TEST_F(FilterEditTest, AmountTypeDropsTheLengthOfAnEarlierFilter)
{
    edit.SetFilter("num", 2);   // a percentage first
    edit.SetRmb(10);
    EXPECT_EQ(edit.m_nMaxLen, -1);
    edit.SetWindowText("250.50");
    EXPECT_EQ(Text(), CString("250.50"));
    edit.SetWindowText("");
    ctltest::Type(&edit, "12345.67");
    EXPECT_EQ(Text(), CString("12345.67"));
    wndtest::SetClipboardText("123456789");
    edit.SetWindowText("");
    edit.Paste();
    EXPECT_EQ(Text(), CString("123456789"));
}

// SetRmb also fixes two decimal places; each accepted key sends one notice, backspace in an empty
// field included, and a refused key sends none.
TEST_F(FilterEditTest, AmountFieldTellsItsParentAfterEveryAcceptedKey)
{
    edit.SetRmb(8);
    EXPECT_EQ(edit.m_nDecDigits, 2);
    ctltest::Type(&edit, "\b");          // even in an empty field
    EXPECT_EQ(parent.notices, 1);
    ctltest::Type(&edit, "1");
    EXPECT_EQ(parent.notices, 2);
    ctltest::Type(&edit, "x");           // refused: no notice
    EXPECT_EQ(parent.notices, 2);
    // Three accepted keys take the count from 2 to 5: "1" becomes "1.5", then backspace leaves
    // "1.".
    ctltest::Type(&edit, ".5\b");
    EXPECT_EQ(parent.notices, 5);
    EXPECT_EQ(Text(), CString("1."));

    // After switching to "float", accepted keys send no notice.
    edit.SetFilter("float", -1);         // other types stay silent
    ctltest::Type(&edit, "5\b");
    EXPECT_EQ(parent.notices, 5);
}

} // namespace
