// Characters sent or posted to an edit as WM_CHAR edit it as typed ones do:
// through the edit's OnChar first, then into the text at the caret, with
// the edit's own rules (number style, byte limit, read-only) applied.
#include "CEdit.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Refuses 'x', records what it saw.
class RecordingEdit : public CEdit {
public:
    std::vector<UINT> chars;
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        chars.push_back(nChar);
        if (nChar == 'x')
            return;
        CEdit::OnChar(nChar, nRepCnt, nFlags);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RecordingEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

class SentCharTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, "P", "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 150, 25), &parent, 10));
    }
    void TearDown() override { parent.DestroyWindow(); }
    void Send(UINT ch) { ::SendMessage(edit.GetSafeHwnd(), WM_CHAR, ch, 0); }
    void SendAll(const char* bytes)
    {
        for (const char* p = bytes; *p; ++p)
            Send(static_cast<unsigned char>(*p));
    }
    CString Text()
    {
        CString t;
        edit.GetWindowText(t);
        return t;
    }
    CWnd parent;
    RecordingEdit edit;
};

TEST_F(SentCharTest, PassesOnCharThenEditsAtTheCaret)
{
    SendAll("ab1x2");
    EXPECT_STREQ(Text(), "ab12");   // 'x' refused by OnChar
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'a', 'b', '1', 'x', '2'}));
    Send(8);
    EXPECT_STREQ(Text(), "ab1");
    edit.SetSel(1, 1);
    Send('Z');
    EXPECT_STREQ(Text(), "aZb1");
    edit.SetSel(0, 2);   // a selection is replaced
    Send('q');
    EXPECT_STREQ(Text(), "qb1");
}

TEST_F(SentCharTest, DoubleByteCharacterAsOneOrTwoMessages)
{
    // "中" is D6 D0 in GBK.
    Send(0xD6D0);
    SendAll("\xD6\xD0");
    EXPECT_STREQ(Text(), "中中");
    // A lead byte followed by something else than a trail byte is dropped.
    Send(0xD6);
    Send('7');
    EXPECT_STREQ(Text(), "中中7");
    Send(8);
    Send(8);
    EXPECT_STREQ(Text(), "中");
}

TEST_F(SentCharTest, EditRulesApply)
{
    edit.ModifyStyle(0, ES_NUMBER);
    SendAll("4a5");
    EXPECT_STREQ(Text(), "45");
    edit.LimitText(3);
    SendAll("678");
    EXPECT_STREQ(Text(), "456");
    edit.SetReadOnly(TRUE);
    Send(8);
    EXPECT_STREQ(Text(), "456");
}

TEST_F(SentCharTest, PostedCharactersArriveInOrder)
{
    for (char c : {'p', 'o', 's', 't'})
        edit.PostMessage(WM_CHAR, static_cast<unsigned char>(c), 0);
    EXPECT_STREQ(Text(), "");
    wintest::Pump();
    EXPECT_STREQ(Text(), "post");
}

TEST_F(SentCharTest, ControlCharactersCopyAndPaste)
{
    SendAll("abc");
    edit.SetSel(0, 3);
    Send(3);      // Ctrl+C
    edit.SetSel(3, 3);
    Send(0x16);   // Ctrl+V
    EXPECT_STREQ(Text(), "abcabc");
    Send(0x1A);   // Ctrl+Z
    EXPECT_STREQ(Text(), "abc");
    Send(27);     // Esc types nothing
    Send(9);      // nor does Tab in a one-line field
    EXPECT_STREQ(Text(), "abc");
}

TEST_F(SentCharTest, MultiLineFieldTakesCharactersAndReturn)
{
    RecordingEdit text;
    ASSERT_TRUE(text.Create(WS_VISIBLE | ES_MULTILINE | ES_WANTRETURN, CRect(5, 30, 150, 90), &parent, 11));
    for (UINT ch : {UINT('a'), UINT(13), UINT(0xD6D0), UINT('x')})
        text.SendMessage(WM_CHAR, ch, 0);
    EXPECT_EQ(text.GetLineCount(), 2);
    CString t;
    text.GetWindowText(t);
    EXPECT_EQ(t.Left(1), CString("a"));
    EXPECT_EQ(t.Right(2), CString("中"));
}

TEST_F(SentCharTest, TypedKeysStillEditOnce)
{
    wintest::Type(&edit, Qt::Key_A, "a");
    wintest::Type(&edit, Qt::Key_X, "x");
    EXPECT_STREQ(Text(), "a");
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'a', 'x'}));
}

} // namespace
