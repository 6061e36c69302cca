// Multi-line edits and the rich edit from a dialog template: line breaks in
// and out, scroll bars and wrapping from the styles, read-only fields, and
// Enter in a dialog (a new line with ES_WANTRETURN, the default button
// without it).
#include "CDialog.h"
#include "CEdit.h"
#include "CRichEditCtrl.h"
#include "WinTestSupport.h"

#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

#include "controls_resource.h"

namespace {

// The static initializer runs once per process, so the resource script is loaded a single time. A
// failure is printed once, and every later call fails its assertion again. That assertion returns
// only from this helper.
void LoadControls()
{
    static bool loaded = [] {
        std::string error;
        const bool ok = mfc::CResourceScript::Global().LoadFile(wintest::FixturePath("controls.rc"), &error);
        if (!ok)
            fprintf(stderr, "controls.rc: %s\n", error.c_str());
        return ok;
    }();
    ASSERT_TRUE(loaded);
}

// Counts OnOK calls instead of closing, so Enter on the default button can be observed while the
// dialog stays alive.
class ControlsDlg : public CDialog {
public:
    ControlsDlg() : CDialog(IDD_CONTROLS) {}
    int oks = 0;
    void OnOK() override { ++oks; }
};

// Builds the modeless dialog from its template, shows it, and destroys it when the test's scope
// ends.
struct Fixture {
    ControlsDlg dlg;
    Fixture()
    {
        LoadControls();
        EXPECT_TRUE(dlg.Create(IDD_CONTROLS));
        dlg.ShowWindow(SW_SHOW);
    }
    ~Fixture() { dlg.DestroyWindow(); }
    // Yields null when the control with that ID is not a CEdit.
    CEdit* Edit(int id) { return dynamic_cast<CEdit*>(dlg.GetDlgItem(id)); }
};

TEST(MultiLineEdit, KeepsLinesWithCrLfAndFollowsItsStyles)
{
    Fixture f;
    CEdit* memo = f.Edit(IDC_MEMO);
    CEdit* notes = f.Edit(IDC_NOTES);
    ASSERT_NE(memo, nullptr);
    ASSERT_NE(notes, nullptr);
    memo->SetWindowText("第一行\r\n第二行\r\n第三行");
    EXPECT_EQ(memo->GetLineCount(), 3);
    CString text;
    memo->GetWindowText(text);
    EXPECT_EQ(text, "第一行\r\n第二行\r\n第三行");
    // 22 fits nine characters at two bytes each, plus two CRLF pairs of two bytes.
    EXPECT_EQ(memo->GetWindowTextLength(), 22);

    QPlainTextEdit* m = memo->TextEdit();
    QPlainTextEdit* n = notes->TextEdit();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(n, nullptr);
    // WS_VSCROLL: a vertical bar, always; no WS_HSCROLL or ES_AUTOHSCROLL: lines wrap.
    EXPECT_EQ(m->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(m->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(m->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(n->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // notes has no frame, while memo keeps one.
    EXPECT_EQ(n->frameShape(), QFrame::NoFrame);
    EXPECT_NE(m->frameShape(), QFrame::NoFrame);

    // A long text can be scrolled through.
    CString lines;
    for (int i = 0; i < 40; ++i)
        lines += "行\r\n";
    memo->SetWindowText(lines);
    wintest::Pump();
    // Forty lines overflow the box, so after the pump the vertical bar has a range to scroll.
    EXPECT_GT(m->verticalScrollBar()->maximum(), 0);
}

TEST(MultiLineEdit, ReadOnlyFieldRefusesTyping)
{
    Fixture f;
    CEdit* memo = f.Edit(IDC_MEMO);
    memo->SetWindowText("text");
    memo->SetFocus();
    // memo's typing is ignored, so its text stays as set.
    wintest::TypeText(memo, "abc");
    CString text;
    memo->GetWindowText(text);
    EXPECT_EQ(text, "text");
}

TEST(MultiLineEdit, EnterIsANewLineOnlyWithWantReturn)
{
    Fixture f;
    CEdit* notes = f.Edit(IDC_NOTES);
    notes->SetFocus();
    wintest::TypeText(notes, "ab");
    // Return is stored as a CRLF pair and does not reach the dialog's OnOK.
    wintest::Type(notes, Qt::Key_Return, "\r");
    wintest::TypeText(notes, "c");
    CString text;
    notes->GetWindowText(text);
    EXPECT_EQ(text, "ab\r\nc");
    EXPECT_EQ(f.dlg.oks, 0);

    CEdit* memo = f.Edit(IDC_MEMO);
    memo->SetFocus();
    // In memo, Enter goes to the dialog's default button once and adds nothing to memo's text.
    wintest::Type(memo, Qt::Key_Return, "\r");
    EXPECT_EQ(f.dlg.oks, 1);
    memo->GetWindowText(text);
    EXPECT_EQ(text, "");
}

TEST(MultiLineEdit, RichEditIsAnEditOfItsOwnClass)
{
    Fixture f;
    auto* rich = dynamic_cast<CRichEditCtrl*>(f.dlg.GetDlgItem(IDC_RICH));
    ASSERT_NE(rich, nullptr);
    // The rich edit is hidden and disabled by its template, but its text can still be set and
    // read, including through the dialog.
    EXPECT_FALSE(rich->IsWindowVisible());
    EXPECT_FALSE(rich->IsWindowEnabled());
    rich->SetWindowText("a\r\nb");
    EXPECT_EQ(rich->GetLineCount(), 2);
    CString text;
    f.dlg.GetDlgItemText(IDC_RICH, text);
    EXPECT_EQ(text, "a\r\nb");
}

} // namespace
