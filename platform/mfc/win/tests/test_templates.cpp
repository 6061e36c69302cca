// Controls made from dialog templates: every control of every test template
// is the layer's class for its window class with the right widget; a class
// the layer does not know is refused; program objects bound with
// DDX_Control take over the stock objects of lists, trees and list boxes.
#include "CCheckListBox.h"
#include "CDataExchange.h"
#include "CDialog.h"
#include "CListBox.h"
#include "CListCtrl.h"
#include "CStatic.h"
#include "CTreeCtrl.h"
#include "TemplateCheckGTest.h"
#include "WinTestSupport.h"

#include <QListWidget>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "controls_resource.h"

namespace {

using mfc::CResourceScript;

// Makes sure the fixture is loaded on every call, but reads controls.rc into the global resource
// script only on the first call. The static lambda's result is kept, so a failed read prints its
// error once and then fails the ASSERT in every later test without reading again.
void LoadScripts()
{
    wintest::LoadFixture();
    static bool loaded = [] {
        std::string error;
        const bool ok = CResourceScript::Global().LoadFile(wintest::FixturePath("controls.rc"), &error);
        if (!ok)
            fprintf(stderr, "controls.rc: %s\n", error.c_str());
        return ok;
    }();
    ASSERT_TRUE(loaded);
}

TEST(Templates, EveryControlIsItsClassWithItsWidgetAndState)
{
    LoadScripts();
    // With fewer than six dialogs in the global script, the test stops here rather than running
    // the check over every template's controls.
    ASSERT_GE(CResourceScript::Global().DialogCount(), 6u);
    mfc::ExpectAllTemplateControls();
}

// Without any DDX binding, GetDlgItem hands back the object the template made, and dynamic_cast
// reaches its class. Calls on it drive the real control: the first AddString returns index 0, and
// LB_GETCOUNT sent through the dialog then answers 1.
TEST(Templates, GetDlgItemCastsToTheClassWithoutBinding)
{
    LoadScripts();
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    auto* list = dynamic_cast<CListBox*>(dlg.GetDlgItem(IDC_LB_SINGLE));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->AddString("一"), 0);
    EXPECT_EQ(dlg.SendDlgItemMessage(IDC_LB_SINGLE, LB_GETCOUNT), 1);

    auto* grid = dynamic_cast<CListCtrl*>(dlg.GetDlgItem(IDC_GRID));
    ASSERT_NE(grid, nullptr);
    grid->InsertColumn(0, "c", LVCFMT_LEFT, 50);
    EXPECT_EQ(grid->InsertItem(0, "row"), 0);
    // The model's row count is read only after pending events have been processed, so the inserted
    // row is in place.
    wintest::Pump();
    EXPECT_EQ(grid->View()->model()->rowCount(), 1);

    auto* tree = dynamic_cast<CTreeCtrl*>(dlg.GetDlgItem(IDC_TREE));
    ASSERT_NE(tree, nullptr);
    // InsertItem with only a text makes a root item; GetCount counts every item, which is one
    // here.
    EXPECT_NE(tree->InsertItem("root"), nullptr);
    EXPECT_EQ(tree->GetCount(), 1u);
    dlg.DestroyWindow();
}

// Program classes derived from the stock ones, as pages bind them.
class Grid : public CListCtrl {};
class Tree : public CTreeCtrl {};

// Binds three members to controls of IDD_CONTROLS. The list box control is bound to a
// CCheckListBox, a different class from the CListBox the template creates for it.
class BindingDlg : public CDialog {
public:
    BindingDlg() : CDialog(IDD_CONTROLS) {}
    Grid m_grid;
    Tree m_tree;
    CCheckListBox m_checks;
    // Notification codes (the HIWORD of wParam) of every WM_COMMAND that comes from IDC_LB_SINGLE.
    // The test expects none from adding items or setting checks.
    std::vector<UINT> codes;

protected:
    // Runs as part of Create: right after Create returns, the test already finds the members
    // behind GetDlgItem.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_GRID, m_grid);
        DDX_Control(pDX, IDC_TREE, m_tree);
        DDX_Control(pDX, IDC_LB_SINGLE, m_checks);
    }
    // Records the code first, then forwards to CDialog so the default command handling still runs.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (LOWORD(wParam) == IDC_LB_SINGLE)
            codes.push_back(HIWORD(wParam));
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST(Templates, DdxControlBindsDerivedObjectsToTemplateControls)
{
    LoadScripts();
    BindingDlg dlg;
    // Items a page put in before binding (through GetDlgItem) are kept by a
    // list box, whose widget does not depend on its object.
    ASSERT_TRUE(dlg.Create(IDD_CONTROLS));
    // After Create, GetDlgItem returns the bound members themselves, not the stock objects the
    // template made for these IDs.
    EXPECT_EQ(dlg.GetDlgItem(IDC_GRID), &dlg.m_grid);
    EXPECT_EQ(dlg.GetDlgItem(IDC_TREE), &dlg.m_tree);
    EXPECT_EQ(dlg.GetDlgItem(IDC_LB_SINGLE), &dlg.m_checks);

    // The bound objects drive the widgets the window now has.
    dlg.m_grid.InsertColumn(0, "c", LVCFMT_LEFT, 50);
    dlg.m_grid.InsertItem(0, "a");
    dlg.m_grid.InsertItem(1, "b");
    wintest::Pump();
    // The bound grid's widget is a QTableView; its model holds the inserted rows, with row 1,
    // column 0 holding "b".
    auto* view = qobject_cast<QTableView*>(dlg.m_grid.GetQWidget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->model()->rowCount(), 2);
    EXPECT_EQ(view->model()->data(view->model()->index(1, 0)).toString(), "b");
    // With LVIS_SELECTED as both the state and the mask, row 1 becomes selected in the view's own
    // selection model.
    dlg.m_grid.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_TRUE(view->selectionModel()->isRowSelected(1, QModelIndex()));

    HTREEITEM root = dlg.m_tree.InsertItem("root");
    dlg.m_tree.InsertItem("leaf", root);
    auto* tree = qobject_cast<QTreeWidget*>(dlg.m_tree.GetQWidget());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->topLevelItemCount(), 1);
    EXPECT_TRUE(dlg.m_tree.SelectItem(root));
    EXPECT_EQ(dlg.m_tree.GetSelectedItem(), root);

    dlg.m_checks.AddString("x");
    dlg.m_checks.SetCheck(0, BST_CHECKED);
    auto* list = qobject_cast<QListWidget*>(dlg.m_checks.GetQWidget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    // Neither AddString nor SetCheck sent a WM_COMMAND from the list box to the dialog.
    EXPECT_TRUE(dlg.codes.empty());

    // One widget per control: the replaced ones are gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // sendPostedEvents with DeferredDelete runs the pending deleteLater calls first. The widgets
    // that were replaced are therefore gone, and exactly one table and one tree remain under the
    // dialog.
    EXPECT_EQ(dlg.GetQWidget()->findChildren<QTableView*>().size(), 1);
    EXPECT_EQ(dlg.GetQWidget()->findChildren<QTreeWidget*>().size(), 1);
    dlg.DestroyWindow();
}

// A CCheckListBox that subclasses an existing list box takes over the same widget. It keeps the
// item added before and its item data 7, and makes that item user-checkable, starting unchecked.
TEST(Templates, CheckListBoxBoundLaterGivesExistingItemsCheckBoxes)
{
    LoadScripts();
    CDialog dlg;
    ASSERT_TRUE(dlg.Create(IDD_COLUMNS));
    auto* stock = dynamic_cast<CListBox*>(dlg.GetDlgItem(IDC_COLUMN_LIST));
    ASSERT_NE(stock, nullptr);
    QWidget* widget = stock->GetQWidget();
    stock->AddString("a");
    stock->SetItemData(0, 7);
    CCheckListBox checks;
    // SubclassDlgItem is called after Create, on a control that already holds an item.
    ASSERT_TRUE(checks.SubclassDlgItem(IDC_COLUMN_LIST, &dlg));
    EXPECT_EQ(checks.GetQWidget(), widget);
    EXPECT_EQ(checks.GetCount(), 1);
    EXPECT_EQ(checks.GetItemData(0), 7u);
    EXPECT_EQ(checks.GetCheck(0), BST_UNCHECKED);
    EXPECT_TRUE(checks.List()->item(0)->flags() & Qt::ItemIsUserCheckable);
    checks.SetCheck(0, BST_CHECKED);
    EXPECT_EQ(checks.GetCheck(0), BST_CHECKED);
    dlg.DestroyWindow();
}

// A window class the layer does not know makes the whole script fail to load. The error names the
// line, the control ID and the class, and dialog 900 is not registered.
TEST(Templates, UnknownWindowClassFailsTheLoad)
{
    const struct {
        const char* cls;
    } cases[] = {{"msctls_progress32"}, {"SysTabControl32"}, {"NoSuchClass"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        CResourceScript rc;
        std::string error;
        const std::string text = std::string("900 DIALOGEX 0, 0, 100, 50\nBEGIN\n    LTEXT \"a\",-1,1,1,10,8\n"
                                             "    CONTROL \"\",1001,\"") +
                                 c.cls + "\",WS_TABSTOP,5,5,50,10\nEND\n";
        // LoadText takes the script text directly; the path is passed only as the script's
        // location.
        EXPECT_FALSE(rc.LoadText(text, "/nonexistent", &error));
        EXPECT_NE(error.find("line 4"), std::string::npos) << error;
        EXPECT_NE(error.find("1001"), std::string::npos) << error;
        EXPECT_NE(error.find(c.cls), std::string::npos) << error;
        EXPECT_EQ(rc.FindDialog(900), nullptr);
    }
}

TEST(Templates, RegisteredClassIsMadeAndAForgottenOneFailsTheDialog)
{
    LoadScripts();
    // The factory builds a CStatic for the registered class. The script names the class in lower
    // case, and the dialog is still made with a CStatic, so the class name matches without regard
    // to case.
    CDialog::RegisterControlClass("QuorinTestPanel", [] { return static_cast<CWnd*>(new CStatic); });
    std::string error;
    ASSERT_TRUE(CResourceScript::Global().LoadText(
        "901 DIALOGEX 0, 0, 100, 50\nBEGIN\n    CONTROL \"p\",1001,\"quorintestpanel\",0,5,5,50,10\nEND\n", "/nonexistent",
        &error))
        << error;
    {
        CDialog dlg;
        ASSERT_TRUE(dlg.Create(901));
        EXPECT_NE(dynamic_cast<CStatic*>(dlg.GetDlgItem(1001)), nullptr);
        dlg.DestroyWindow();
    }
    // Gone after the script was read: the dialog is not made with a blank
    // window in the control's place.
    CDialog::RegisterControlClass("QuorinTestPanel", nullptr);
    CDialog dlg;
    // stderr is captured so the test can check that the failure message names the class as the
    // script spells it, in lower case.
    testing::internal::CaptureStderr();
    EXPECT_FALSE(dlg.Create(901));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("quorintestpanel"), std::string::npos) << said;
    // A failed Create leaves no window behind.
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    CDialog modal(901);
    testing::internal::CaptureStderr();
    // DoModal on the same template fails with -1. Its stderr output is captured and thrown away.
    EXPECT_EQ(modal.DoModal(), -1);
    testing::internal::GetCapturedStderr();
}

} // namespace
