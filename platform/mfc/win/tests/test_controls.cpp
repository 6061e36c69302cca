// Combo boxes and date pickers: items, data, search, which changes notify
// the parent, and the date picker's keyboard.
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "TestServicesGTest.h"
#include "WinTestSupport.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace {

class Parent : public CWnd {
public:
    std::vector<UINT> commands;
    std::vector<UINT> notes;
    SYSTEMTIME last{};
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(HIWORD(wParam));
        return CWnd::OnCommand(wParam, lParam);
    }
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        notes.push_back(hdr->code);
        if (hdr->code == DTN_DATETIMECHANGE)
            last = reinterpret_cast<NMDATETIMECHANGE*>(lParam)->st;
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.CreateEx(0, "P", "", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
    }
    Parent parent;
};

TEST_F(ControlsTest, ComboItemsDataAndSearch)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(CBS_DROPDOWNLIST | CBS_SORT | WS_VISIBLE, CRect(0, 0, 100, 200), &parent, 7));
    for (const char* s : {"黄金", "Bond", "apple", "Beta"})
        combo.AddString(s);
    ASSERT_EQ(combo.GetCount(), 4);
    const char* sorted[] = {"Beta", "Bond", "apple", "黄金"};   // by GBK bytes
    for (int i = 0; i < 4; ++i) {
        CString text;
        combo.GetLBText(i, text);
        EXPECT_STREQ(text, sorted[i]) << i;
    }
    EXPECT_EQ(combo.GetLBTextLen(3), 4);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    EXPECT_EQ(combo.FindString(-1, "b"), 0);       // prefix, any case
    EXPECT_EQ(combo.FindString(0, "b"), 1);        // after index 0
    EXPECT_EQ(combo.FindStringExact(-1, "BOND"), 1);
    EXPECT_EQ(combo.FindStringExact(-1, "Bon"), CB_ERR);
    EXPECT_EQ(combo.SetItemData(2, 99), 0);
    EXPECT_EQ(combo.GetItemData(2), 99u);
    EXPECT_EQ(combo.SetItemData(9, 1), CB_ERR);

    parent.commands.clear();
    EXPECT_EQ(combo.SetCurSel(3), 3);          // the program's choice: no notice
    EXPECT_EQ(combo.SendMessage(CB_GETCURSEL), 3);
    EXPECT_TRUE(parent.commands.empty());
    CString text;
    combo.GetWindowText(text);
    EXPECT_STREQ(text, "黄金");
    emit combo.Combo()->activated(1);          // the user's choice
    EXPECT_EQ(parent.commands, std::vector<UINT>{CBN_SELCHANGE});
    EXPECT_EQ(combo.SetCurSel(-1), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), CB_ERR);
    combo.DeleteString(0);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(ControlsTest, DatePickerTimesAndUserChanges)
{
    mfc::CGTestServices services;
    CDateTimeCtrl date;
    ASSERT_TRUE(date.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 120, 24), &parent, 8));
    CTime now;
    ASSERT_EQ(date.GetTime(now), DWORD(GDT_VALID));
    EXPECT_EQ(now.GetYear(), 2026);   // the services clock
    EXPECT_EQ(now.GetMonth(), 1);
    EXPECT_EQ(now.GetDay(), 5);

    parent.notes.clear();
    ASSERT_TRUE(date.SetTime(CTime(2025, 2, 28, 0, 0, 0)));
    EXPECT_TRUE(parent.notes.empty());
    CTime t;
    date.GetTime(t);
    EXPECT_EQ(t.GetYear(), 2025);
    EXPECT_EQ(t.GetMonth(), 2);
    EXPECT_EQ(t.GetDay(), 28);
    CString text;
    date.GetWindowText(text);
    EXPECT_STREQ(text, "2025-02-28");
    date.SetFormat("yyyy'年'MM'月'dd'日'");
    date.GetWindowText(text);
    EXPECT_STREQ(text, "2025年02月28日");

    date.Edit()->setDate(QDate(2025, 3, 1));   // as the user would
    ASSERT_EQ(parent.notes, std::vector<UINT>{DTN_DATETIMECHANGE});
    EXPECT_EQ(parent.last.wYear, 2025);
    EXPECT_EQ(parent.last.wMonth, 3);
    EXPECT_EQ(parent.last.wDay, 1);

    const CTime low(2025, 1, 1, 0, 0, 0), high(2025, 12, 31, 0, 0, 0);
    date.SetRange(&low, &high);
    date.SetTime(CTime(2030, 1, 1, 0, 0, 0));
    date.GetTime(t);
    EXPECT_EQ(t.GetYear(), 2025);   // held inside the range
}

// The keyboard of a focused date picker: digits fill the selected field and
// move on when it is full, Up and Down step the field, Left and Right move
// between fields and stop at the ends; the date the program reads follows,
// and each change by the user is noticed.
TEST_F(ControlsTest, DatePickerTakesDigitsAndArrows)
{
    mfc::CGTestServices services;
    parent.ShowWindow(SW_SHOW);
    CDateTimeCtrl date;
    ASSERT_TRUE(date.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 120, 24), &parent, 8));
    date.SetTime(CTime(2025, 2, 10, 0, 0, 0));
    parent.SetForegroundWindow();   // keys go to the focus of the active window
    date.SetFocus();
    wintest::Pump();
    QWidget* keys = date.GetQWidget();
    const auto shows = [&](int y, int m, int d) {
        CTime t;
        EXPECT_EQ(date.GetTime(t), DWORD(GDT_VALID));
        return t.GetYear() == y && t.GetMonth() == m && t.GetDay() == d;
    };

    // The year field is selected on focus.
    QTest::keyClick(keys, Qt::Key_Right);   // the month field
    QTest::keyClick(keys, Qt::Key_Up);
    EXPECT_TRUE(shows(2025, 3, 10));
    QTest::keyClick(keys, Qt::Key_Right);   // the day field
    QTest::keyClick(keys, Qt::Key_Right);   // stays there
    QTest::keyClick(keys, Qt::Key_Down);
    EXPECT_TRUE(shows(2025, 3, 9));
    ASSERT_FALSE(parent.notes.empty());
    EXPECT_EQ(parent.last.wDay, 9);

    QTest::keyClick(keys, Qt::Key_Left);   // the month field
    QTest::keyClick(keys, Qt::Key_Left);   // the year field
    QTest::keyClick(keys, Qt::Key_Left);   // stays there
    QTest::keyClicks(keys, "20240315");    // typed over the fields, each full one moving on
    EXPECT_TRUE(shows(2024, 3, 15));
    CString text;
    date.GetWindowText(text);
    EXPECT_STREQ(text, "2024-03-15");

    QTest::keyClick(keys, Qt::Key_Up);   // the day field, where the typing ended
    EXPECT_TRUE(shows(2024, 3, 16));
    QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(keys, Qt::Key_Down);
    EXPECT_TRUE(shows(2024, 3, 14));
    QTest::keyClick(keys, Qt::Key_Left);   // the month field
    QTest::keyClicks(keys, "07");
    EXPECT_TRUE(shows(2024, 7, 14));
    EXPECT_EQ(parent.last.wYear, 2024);
    EXPECT_EQ(parent.last.wMonth, 7);
    EXPECT_EQ(parent.last.wDay, 14);
}

// The program speaks Chinese whatever the machine's locale: a date picker's
// calendar names months and days in Chinese, and Qt's standard texts come
// from its Chinese translations.
TEST_F(ControlsTest, DatePickerCalendarIsChinese)
{
    CDateTimeCtrl date;
    ASSERT_TRUE(date.Create(WS_VISIBLE | WS_TABSTOP, CRect(0, 0, 120, 24), &parent, 8));
    const QLocale calendar = date.Edit()->calendarWidget()->locale();
    EXPECT_EQ(calendar.language(), QLocale::Chinese);
    EXPECT_EQ(calendar.territory(), QLocale::China);
    EXPECT_EQ(calendar.standaloneMonthName(12), QString::fromUtf16(u"十二月"));
    EXPECT_EQ(calendar.dayName(1, QLocale::ShortFormat), QString::fromUtf16(u"周一"));
    date.SetFormat("yyyy MMMM d");
    date.SetTime(CTime(2025, 12, 1, 0, 0, 0));
    EXPECT_EQ(date.Edit()->text(), QString::fromUtf16(u"2025 十二月 1"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf16(u"取消"));
}

} // namespace
