// Dialogs built from the fixture resource script: ids, classes, texts,
// styles and the dialog-unit geometry; binding controls with DDX_Control.
#include "CButton.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CStatic.h"
#include "WinTestSupport.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "fixture_resource.h"

namespace {

using mfc::CResourceScript;

// Loads the fixture script from disk and checks what was read from it: dialog templates with their
// raw dialog-unit numbers as written, the string table and the #define symbols.
TEST(ResourceScript, ReadsTemplatesStringsAndDefines)
{
    CResourceScript rc;
    std::string error;
    ASSERT_TRUE(rc.LoadFile(wintest::FixturePath("fixture.rc"), &error)) << error;
    EXPECT_EQ(rc.DialogCount(), 4u);

    const mfc::DialogTemplate* login = rc.FindDialog(IDD_LOGIN);
    ASSERT_NE(login, nullptr);
    // Looking up by numeric id and by the symbol's name must return the same template pointer, so
    // both lookups reach one stored entry.
    EXPECT_EQ(login, rc.FindDialog("IDD_LOGIN"));
    EXPECT_STREQ(login->caption, "登录窗口");
    EXPECT_EQ(login->fontPoints, 9);
    EXPECT_STREQ(login->fontFace, "宋体");
    EXPECT_EQ(login->style, DWORD(DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU));
    ASSERT_EQ(login->items.size(), 7u);

    // There is one row per control in script order, and the loop compares item i with row i, so
    // the rows must follow the order of the login template's items.
    struct Expect {
        UINT id;
        const char* cls;
        const char* text;
        DWORD style;
        int x, y, cx, cy;
    };
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const Expect want[] = {
        {IDC_CAPTION_USER, "Static", "用  户  名：", child | SS_RIGHT | WS_GROUP, 10, 12, 50, 8},
        {IDC_USER, "Edit", "", child | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 65, 10, 80, 14},
        {IDC_PASSWORD, "Edit", "", child | WS_BORDER | ES_PASSWORD | ES_AUTOHSCROLL, 65, 30, 80, 14},
        {IDC_REMEMBER, "Button", "记住我", child | BS_AUTOCHECKBOX | WS_TABSTOP, 65, 50, 60, 10},
        {IDC_KIND, "ComboBox", "", child | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 65, 64, 80, 60},
        {IDC_LOGIN, "Button", "登  录", child | BS_DEFPUSHBUTTON | WS_TABSTOP, 40, 95, 50, 14},
        {IDCANCEL, "Button", "退  出", child | BS_PUSHBUTTON | WS_TABSTOP, 110, 95, 50, 14},
    };
    for (size_t i = 0; i < login->items.size(); ++i) {
        const mfc::DialogItemTemplate& item = login->items[i];
        // SCOPED_TRACE tags every failure in this iteration with the control id, since the
        // assertions themselves print only the compared values.
        SCOPED_TRACE(want[i].id);
        EXPECT_EQ(item.id, want[i].id);
        EXPECT_STREQ(item.className, want[i].cls);
        EXPECT_STREQ(item.text, want[i].text);
        EXPECT_EQ(item.style, want[i].style);
        EXPECT_EQ(item.x, want[i].x);
        EXPECT_EQ(item.y, want[i].y);
        EXPECT_EQ(item.cx, want[i].cx);
        EXPECT_EQ(item.cy, want[i].cy);
    }

    const mfc::DialogTemplate* page = rc.FindDialog(IDD_PAGE);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->style & WS_CHILD);
    EXPECT_FALSE(page->style & WS_CAPTION);
    EXPECT_STREQ(page->items[0].text, "Group \"quoted\"");
    // The third item's id is compared with IDC_RADIO_A + 1, the same value the symbol IDC_RADIO_B
    // must resolve to further down.
    EXPECT_EQ(page->items[2].id, UINT(IDC_RADIO_A + 1));
    EXPECT_STREQ(page->items[3].className, "SysListView32");
    // Masking with 0xFFFF keeps only the low word, where control-specific style bits are kept; the
    // window bits in the high word are left out of this check.
    EXPECT_EQ(page->items[3].style & 0xFFFF, DWORD(1 | 4));   // LVS_REPORT | LVS_SINGLESEL
    EXPECT_STREQ(page->items[5].text, "第一行\n第二行");
    EXPECT_EQ(page->items[6].id, 0xFFFFu);

    const mfc::DialogTemplate* empty = rc.FindDialog(IDD_EMPTY);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->style, DWORD(WS_POPUP | WS_BORDER | WS_SYSMENU));
    EXPECT_TRUE(empty->items.empty());

    std::string text;
    ASSERT_TRUE(rc.FindString(IDS_TITLE, text));
    EXPECT_EQ(text, "Quorin 测试");
    ASSERT_TRUE(rc.FindString(IDS_GREETING, text));
    EXPECT_EQ(text, "line\tone");
    EXPECT_FALSE(rc.FindString(12345, text));
    EXPECT_EQ(rc.Symbol("IDC_RADIO_B").value_or(0), IDC_RADIO_A + 1);
    // A symbol defined inside the APSTUDIO_INVOKED block must be absent, which shows that an
    // untaken conditional branch is skipped rather than read.
    EXPECT_FALSE(rc.Symbol("_APS_NEXT_RESOURCE_VALUE").has_value());   // APSTUDIO_INVOKED is not defined
}

// Each case must fail to load and give an error containing its fragment: the line of the faulty
// statement, the unknown keyword, or the unmatched directive.
TEST(ResourceScript, ReportsBrokenStatementsWithTheirLine)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"1 DIALOGEX 0, 0, 10\nBEGIN\nEND\n", "line 1"},
        {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  EDITTEXT 5, 1, 2\nEND\n", "line 3"},
        {"1 DIALOGEX 0, 0, 10, 10\nBEGIN\n  FROB \"x\", 1, 2, 3, 4, 5\nEND\n", "FROB"},
        {"#if 1\n#else\n#else\n#endif\n#endif\n", "#endif without #if"},
    };
    for (const auto& c : cases) {
        CResourceScript rc;
        std::string error;
        EXPECT_FALSE(rc.LoadText(c.text, "/nonexistent", &error)) << c.text;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(ResourceScript, IncludesOnlyRegularFiles)
{
    // A device or a folder named by #include is skipped like a missing file
    // (reading /dev/zero would never end).
    CResourceScript rc;
    std::string error;
    // The load still succeeds and the #define after the skipped includes is read, so skipping an
    // include does not end the script.
    EXPECT_TRUE(rc.LoadText("#include \"/dev/zero\"\n#include \"/tmp\"\n#define IDD_X 7\n", "", &error)) << error;
    EXPECT_EQ(rc.Symbol("IDD_X").value_or(0), 7);
}

TEST(ResourceScript, RunawayDefinitionsAndNestingStayBounded)
{
    // A definition naming itself, a chain that doubles at every step and
    // nesting far beyond any real script: each is read in bounded time and
    // stack, and an ordinary definition beside them keeps its value.
    std::string doubling = "#define B0 1\n";
    // Each B(i) is B(i-1)+B(i-1), so a plain textual expansion of B40 would hold 2^40 copies of
    // B0.
    for (int i = 1; i <= 40; ++i)
        doubling += "#define B" + std::to_string(i) + " B" + std::to_string(i - 1) + "+B" + std::to_string(i - 1) + "\n";
    // 100000 nested parentheses around 1 would need 100000 stack frames in a parser that recurses
    // once per level.
    const std::string deep = "#define D " + std::string(100000, '(') + "1" + std::string(100000, ')') + "\n";
    // 100000 unary minus signs, and 100000 logical negations in an #if, test the same depth limit
    // for prefix operators.
    const std::string negations = "#define N " + std::string(100000, '-') + "1\n#if " + std::string(100000, '!') + "1\n#endif\n";
    const struct {
        std::string text;
        const char* name;
    } cases[] = {
        {"#define A A 1\n", "A"},
        {"#define A (A+1)\n", "A"},
        {"#define A B\n#define B A\n", "A"},
        {doubling, "B40"},
        {deep, "D"},
        {negations, "N"},
    };
    for (const auto& c : cases) {
        CResourceScript rc;
        std::string error;
        // Each runaway name becomes the dialog's cx, while OK (0x10|1 = 0x11 = 17) becomes its cy;
        // the load must succeed and OK must still evaluate correctly beside the bad definition.
        ASSERT_TRUE(rc.LoadText(c.text + "#define OK 0x10|1\n1 DIALOGEX 0, 0, " + c.name + ", OK\nBEGIN\nEND\n",
                                "/nonexistent", &error))
            << error;
        (void)rc.Symbol(c.name);
        EXPECT_EQ(rc.Symbol("OK").value_or(0), 0x11);
        ASSERT_NE(rc.FindDialog(1), nullptr);
        EXPECT_EQ(rc.FindDialog(1)->cy, 0x11);
    }
    CResourceScript rc;
    ASSERT_TRUE(rc.LoadText("#define A (A+1)\n#define C A+A\n", "/nonexistent"));
    EXPECT_EQ(rc.Symbol("A").value_or(-1), 1);   // the inner A counts 0
    // C expands to A+A, and A is 1, so C is 2.
    EXPECT_EQ(rc.Symbol("C").value_or(-1), 2);
}

// The expected values fit a factor of 1.5 with halves rounded away from zero, the same in x and y:
// 65 → 97.5 → 98, 481 → 721.5 → 722, and −4 → −6.
TEST(ResourceScript, ConvertsDialogUnitsWithFixedBaseUnits)
{
    const struct {
        int dlu, px, py;
    } cases[] = {{0, 0, 0}, {1, 2, 2}, {4, 6, 6}, {8, 12, 12}, {10, 15, 15}, {65, 98, 98}, {481, 722, 722}, {-4, -6, -6}};
    for (const auto& c : cases) {
        EXPECT_EQ(CResourceScript::DluToPixelsX(c.dlu), c.px) << c.dlu;
        EXPECT_EQ(CResourceScript::DluToPixelsY(c.dlu), c.py) << c.dlu;
    }
}

// LoadString reads the string table of the fixture loaded into the program, not a separately
// created CResourceScript.
TEST(ResourceScript, LoadStringUsesTheProgramsStringTable)
{
    wintest::LoadFixture();
    CString s;
    EXPECT_TRUE(s.LoadString(IDS_TITLE));
    EXPECT_STREQ(s, "Quorin 测试");
}

// Binds two template controls to member objects through DDX_Control and counts OnInitDialog calls,
// so the test can check that Create runs initialisation once.
class LoginDialog : public CDialog {
public:
    LoginDialog() : CDialog(IDD_LOGIN) {}
    CEdit m_user;
    CButton m_login;
    int m_inits = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_USER, m_user);
        DDX_Control(pDX, IDC_LOGIN, m_login);
    }
    BOOL OnInitDialog() override
    {
        ++m_inits;
        return CDialog::OnInitDialog();
    }
};

// Each control rectangle is the template rectangle times 1.5: IDC_USER at 65,10 with size 80x14
// dlu becomes left 98, top 15, width 120 and height 21, so CRect(98, 15, 218, 36); IDC_LOGIN's top
// of 95 becomes 142.5, rounded to 143.
TEST(DialogFromTemplate, BuildsControlsWithIdsClassesAndGeometry)
{
    wintest::LoadFixture();
    LoginDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_LOGIN, nullptr));
    EXPECT_EQ(dlg.m_inits, 1);

    CRect client;
    dlg.GetClientRect(client);
    EXPECT_EQ(client, CRect(0, 0, 300, 180));
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_STREQ(caption, "登录窗口");

    struct Expect {
        int id;
        CRect rect;   // parent client coordinates
    };
    const Expect want[] = {
        {IDC_CAPTION_USER, CRect(15, 18, 90, 30)},
        {IDC_USER, CRect(98, 15, 218, 36)},
        {IDC_PASSWORD, CRect(98, 45, 218, 66)},
        {IDC_REMEMBER, CRect(98, 75, 188, 90)},
        {IDC_LOGIN, CRect(60, 143, 135, 164)},
        {IDCANCEL, CRect(165, 143, 240, 164)},
    };
    for (const Expect& e : want) {
        CWnd* item = dlg.GetDlgItem(e.id);
        ASSERT_NE(item, nullptr) << e.id;
        CRect r;
        item->GetWindowRect(r);
        // GetWindowRect gives screen coordinates; converting them to the dialog's client
        // coordinates makes them comparable with the expected rectangles.
        dlg.ScreenToClient(r);
        EXPECT_EQ(r, e.rect) << e.id;
        EXPECT_EQ(item->GetDlgCtrlID(), e.id);
        EXPECT_EQ(item->GetParent(), &dlg);
    }
    EXPECT_NE(dynamic_cast<CStatic*>(dlg.GetDlgItem(IDC_CAPTION_USER)), nullptr);
    EXPECT_NE(dynamic_cast<CButton*>(dlg.GetDlgItem(IDC_REMEMBER)), nullptr);
    EXPECT_NE(dynamic_cast<CComboBox*>(dlg.GetDlgItem(IDC_KIND)), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(4242), nullptr);

    // The combo box keeps its closed height, not the list's.
    CRect combo;
    dlg.GetDlgItem(IDC_KIND)->GetWindowRect(combo);
    // The template gives the combo 60 dlu, which would be 90 pixels, so a smaller height shows
    // that the dropped-down list height is not applied to the closed control.
    EXPECT_LT(combo.Height(), 90);

    // Bound controls are the program's objects on the template's windows.
    EXPECT_EQ(dlg.GetDlgItem(IDC_USER), &dlg.m_user);
    EXPECT_EQ(dlg.GetDlgItem(IDC_LOGIN), &dlg.m_login);
    EXPECT_EQ(dlg.m_user.GetStyle() & WS_TABSTOP, DWORD(WS_TABSTOP));
    // The password edit's template style has no WS_TABSTOP, so the mask leaves only ES_PASSWORD.
    EXPECT_EQ(dlg.GetDlgItem(IDC_PASSWORD)->GetStyle() & (WS_TABSTOP | ES_PASSWORD), DWORD(ES_PASSWORD));
    EXPECT_EQ(dlg.m_login.GetButtonStyle() & BS_TYPEMASK, DWORD(BS_DEFPUSHBUTTON));
    // The default id must come from the button declared with BS_DEFPUSHBUTTON.
    EXPECT_EQ(dlg.GetDefID(), DWORD(IDC_LOGIN));
    dlg.DestroyWindow();
    // Destroying the dialog destroys its children too, including the windows attached to the
    // member controls.
    EXPECT_FALSE(::IsWindow(dlg.m_user.GetSafeHwnd()));
}

TEST(DialogFromTemplate, ChildPageNeedsAParentAndBindsOtherWidgetKinds)
{
    wintest::LoadFixture();
    CDialog orphan;
    // IDD_PAGE has WS_CHILD, so creating it without a parent must fail; an id with no template
    // (999) must fail as well.
    EXPECT_FALSE(orphan.Create(IDD_PAGE, nullptr));
    CDialog missing;
    EXPECT_FALSE(missing.Create(999, nullptr));

    CDialog host;
    // IDD_EMPTY, a popup with no items, serves only as the parent of the child page.
    ASSERT_TRUE(host.Create(IDD_EMPTY, nullptr));
    CDialog page;
    ASSERT_TRUE(page.Create(IDD_PAGE, &host));
    EXPECT_EQ(page.GetParent(), &host);
    // The child page's widget sits inside its host instead of being a top-level window.
    EXPECT_FALSE(page.GetQWidget()->isWindow());
    EXPECT_NE(dynamic_cast<CDateTimeCtrl*>(page.GetDlgItem(IDC_DATE)), nullptr);

    // A static bound to a template edit swaps the widget, keeping handle and place.
    CWnd* list = page.GetDlgItem(IDC_LIST);
    ASSERT_NE(list, nullptr);
    const HWND h = list->GetSafeHwnd();
    CRect before;
    list->GetWindowRect(before);
    CStatic label;
    // SubclassDlgItem swaps the list's widget for a label but keeps the same HWND, so FromHandle
    // now maps that handle to the label object.
    ASSERT_TRUE(label.SubclassDlgItem(IDC_LIST, &page));
    EXPECT_EQ(label.GetSafeHwnd(), h);
    EXPECT_EQ(CWnd::FromHandle(h), &label);
    EXPECT_NE(qobject_cast<QLabel*>(label.GetQWidget()), nullptr);
    CRect after;
    label.GetWindowRect(after);
    EXPECT_EQ(after, before);
    label.SetWindowText("x");
    EXPECT_EQ(qobject_cast<QLabel*>(label.GetQWidget())->text(), QString("x"));

    // Radio buttons of one group clear each other.
    auto* a = dynamic_cast<CButton*>(page.GetDlgItem(IDC_RADIO_A));
    auto* b = dynamic_cast<CButton*>(page.GetDlgItem(IDC_RADIO_B));
    ASSERT_TRUE(a && b);
    a->SendMessage(BM_CLICK);
    EXPECT_EQ(a->GetCheck(), BST_CHECKED);
    b->SendMessage(BM_CLICK);
    EXPECT_EQ(a->GetCheck(), BST_UNCHECKED);
    EXPECT_EQ(b->GetCheck(), BST_CHECKED);
    // Clicking an already checked radio button leaves it checked; only another button of the same
    // group clears it.
    b->SendMessage(BM_CLICK);
    EXPECT_EQ(b->GetCheck(), BST_CHECKED);
    // Destroying the host must also destroy the page and the subclassed label's window.
    host.DestroyWindow();
    EXPECT_FALSE(::IsWindow(page.GetSafeHwnd()));
    EXPECT_FALSE(::IsWindow(h));
}

} // namespace
