// The dialog keyboard: Enter clicks the focused or default button (else
// IDOK), Esc sends IDCANCEL, Tab moves the focus; a dialog's own
// PreTranslateMessage can keep a key from all of that.
#include "CDialog.h"
#include "WinTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

#include "fixture_resource.h"

namespace {

class Keys : public CDialog {
public:
    Keys() : CDialog(IDD_KEYS) {}
    std::vector<int> commands;
    bool swallowEscape = false;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        commands.push_back(LOWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (swallowEscape && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && pMsg->wParam == VK_ESCAPE)
            return TRUE;
        return CDialog::PreTranslateMessage(pMsg);
    }
    void OnOK() override { ++oks; }
    void OnCancel() override { ++cancels; }
    int oks = 0;
    int cancels = 0;
};

class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        wintest::LoadFixture();
        ASSERT_TRUE(dlg.Create(IDD_KEYS));
        dlg.ShowWindow(SW_SHOW);
        user = dlg.GetDlgItem(IDC_USER);
        ASSERT_NE(user, nullptr);
    }
    Keys dlg;
    CWnd* user = nullptr;
};

TEST_F(DialogKeys, EnterAndEscapeSendTheirCommands)
{
    wintest::Type(user, Qt::Key_Return, "\r");
    EXPECT_EQ(dlg.commands, std::vector<int>{IDOK});   // no default button: IDOK
    EXPECT_EQ(dlg.oks, 1);

    dlg.SetDefID(IDC_LOGIN);
    wintest::Type(user, Qt::Key_Return, "\r");
    EXPECT_EQ(dlg.commands.back(), IDC_LOGIN);

    wintest::Type(dlg.GetDlgItem(IDCANCEL), Qt::Key_Return, "\r");   // a focused push button is clicked
    EXPECT_EQ(dlg.commands.back(), IDCANCEL);

    wintest::Type(user, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(dlg.commands.back(), IDCANCEL);
    EXPECT_EQ(dlg.cancels, 2);

    dlg.GetDlgItem(IDCANCEL)->EnableWindow(FALSE);   // a disabled Cancel button: Esc does nothing
    const size_t n = dlg.commands.size();
    wintest::Type(user, Qt::Key_Escape, "\x1b");
    EXPECT_EQ(dlg.commands.size(), n);

    CString text;
    user->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());   // the edit never saw Enter or Esc
}

TEST_F(DialogKeys, PreTranslateMessageCanKeepEscapeFromTheDialog)
{
    dlg.swallowEscape = true;
    wintest::Type(user, Qt::Key_Escape, "\x1b");
    EXPECT_TRUE(dlg.commands.empty());
    EXPECT_EQ(dlg.cancels, 0);
}

TEST_F(DialogKeys, TabMovesTheFocusThroughTheControls)
{
    QWidget* window = dlg.GetQWidget();
    window->activateWindow();
    wintest::Pump();
    user->SetFocus();
    EXPECT_EQ(window->focusWidget(), user->GetQWidget());
    wintest::Type(user, Qt::Key_Tab, "\t");
    EXPECT_EQ(window->focusWidget(), dlg.GetDlgItem(IDC_PASSWORD)->GetQWidget());
    wintest::Type(dlg.GetDlgItem(IDC_PASSWORD), Qt::Key_Backtab, QString(), Qt::ShiftModifier);
    EXPECT_EQ(window->focusWidget(), user->GetQWidget());
    CString text;
    user->GetWindowText(text);
    EXPECT_TRUE(text.IsEmpty());
}

} // namespace
