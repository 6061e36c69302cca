// Edit fields: every typed character reaches OnChar first, as GBK (a Chinese
// character from an input method as its two bytes together); the text limit
// counts GBK bytes; notifications reach the parent.
#include "CEdit.h"
#include "WinTestSupport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <vector>

namespace {

QString U8(const char8_t* text) { return QString::fromUtf8(reinterpret_cast<const char*>(text)); }

// Digits only (like a number field), and the parent is told after each
// accepted character, when the text already shows it.
class DigitEdit : public CEdit {
public:
    std::vector<UINT> chars;
    bool digitsOnly = true;
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        chars.push_back(nChar);
        if (digitsOnly && nChar != 8 && (nChar < '0' || nChar > '9'))
            return;
        CEdit::OnChar(nChar, nRepCnt, nFlags);
        GetParent()->SendMessage(WM_USER + 1);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(DigitEdit, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

class Parent : public CWnd {
public:
    CEdit* edit = nullptr;
    std::vector<CString> seen;
    std::vector<UINT> codes;
    afx_msg LRESULT OnNotice(WPARAM, LPARAM)
    {
        CString text;
        edit->GetWindowText(text);
        seen.push_back(text);
        return 0;
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        codes.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Parent, CWnd)
    ON_MESSAGE(WM_USER + 1, &Parent::OnNotice)
END_MESSAGE_MAP()

class EditTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, "P", "", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_VISIBLE | WS_TABSTOP, CRect(5, 5, 150, 25), &parent, 10));
        parent.edit = &edit;
    }
    CString Text()
    {
        CString t;
        edit.GetWindowText(t);
        return t;
    }
    Parent parent;
    DigitEdit edit;
};

TEST_F(EditTest, OnCharFiltersTypedCharacters)
{
    wintest::TypeText(&edit, "1a2");
    EXPECT_STREQ(Text(), "12");
    EXPECT_EQ(edit.chars, (std::vector<UINT>{'1', 'a', '2'}));
    ASSERT_EQ(parent.seen.size(), 2u);
    EXPECT_STREQ(parent.seen[0], "1");   // the text had changed when the parent looked
    EXPECT_STREQ(parent.seen[1], "12");

    wintest::Type(&edit, Qt::Key_Backspace, "\b");
    EXPECT_STREQ(Text(), "1");
    EXPECT_EQ(edit.chars.back(), 8u);

    // Ctrl+V arrives as character 0x16 and is refused like any non-digit.
    QGuiApplication::clipboard()->setText("999");
    wintest::Type(&edit, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_EQ(edit.chars.back(), 0x16u);
    EXPECT_STREQ(Text(), "1");
    edit.digitsOnly = false;
    wintest::Type(&edit, Qt::Key_V, QString(QChar(0x16)), Qt::ControlModifier);
    EXPECT_STREQ(Text(), "1999");
}

TEST_F(EditTest, InputMethodCharactersArriveAsTwoGbkBytes)
{
    wintest::Commit(&edit, U8(u8"中"));
    ASSERT_EQ(edit.chars.size(), 1u);
    EXPECT_EQ(edit.chars[0], 0xD6D0u);   // "中" is D6 D0 in GBK
    EXPECT_STREQ(Text(), "");            // refused by the digit filter

    edit.digitsOnly = false;
    wintest::Commit(&edit, U8(u8"中a文"));
    EXPECT_EQ(edit.chars, (std::vector<UINT>{0xD6D0, 0xD6D0, 'a', 0xCEC4}));
    EXPECT_STREQ(Text(), "中a文");
    EXPECT_EQ(Text().GetLength(), 5);
}

TEST_F(EditTest, LimitCountsGbkBytesAndCutsPastes)
{
    edit.digitsOnly = false;
    edit.LimitText(5);
    parent.codes.clear();
    wintest::Commit(&edit, U8(u8"中文"));
    wintest::TypeText(&edit, "ab");
    EXPECT_STREQ(Text(), "中文a");
    EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), UINT(EN_MAXTEXT)), parent.codes.end());
    EXPECT_NE(std::find(parent.codes.begin(), parent.codes.end(), UINT(EN_CHANGE)), parent.codes.end());

    edit.SetWindowText("");
    QGuiApplication::clipboard()->setText(U8(u8"一二三"));
    edit.Paste();
    EXPECT_STREQ(Text(), "一二");   // cut at a character boundary
    edit.SetWindowText("程序设置的长文本");   // text set by the program is not limited
    EXPECT_EQ(Text().GetLength(), 16);

    int a = -1, b = -1;
    edit.SetSel(2, 6);   // byte offsets
    edit.GetSel(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 6);
    EXPECT_EQ(static_cast<QLineEdit*>(edit.GetQWidget())->selectedText(), U8(u8"序设"));
}

} // namespace
