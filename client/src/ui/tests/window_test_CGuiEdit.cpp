// The colour edit and the navigation tree: the edit's colours on a grabbed
// image and its colour-message brush; the tree's drawing switched off only
// while an item expands, with the notices still reaching the page.
#include <gtest/gtest.h>

#include <vector>

#include "CGuiEdit.h"
#include "CGuiTreeCtrl.h"
#include "ControlTestSupport.h"

namespace {

using ctltest::Q;

// These colours differ from the edit's defaults, so a grabbed pixel shows which setting was
// applied.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// Records each expand notice's code together with whether the tree was drawing when it arrived;
// OnExpand reads tree, so the test sets it before any expansion.
class TreePage : public CWnd {
public:
    CGuiTreeCtrl* tree = nullptr;
    std::vector<std::pair<UINT, bool>> notices;   // code, tree drawing at the time
    void OnExpand(NMHDR* hdr, LRESULT* result)
    {
        notices.emplace_back(hdr->code, tree->IsDrawing());
        *result = 0;
    }
    DECLARE_MESSAGE_MAP()
};

// Both handlers are bound only to control ID 1460, which matches the tree the test creates.
BEGIN_MESSAGE_MAP(TreePage, CWnd)
    ON_NOTIFY(TVN_ITEMEXPANDING, 1460, &TreePage::OnExpand)
    ON_NOTIFY(TVN_ITEMEXPANDED, 1460, &TreePage::OnExpand)
END_MESSAGE_MAP()

class EditTreeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    }
    void TearDown() override
    {
        if (::IsWindow(page.m_hWnd))
            page.DestroyWindow();
    }
    TreePage page;
};

// The sampled pixel sits 6 pixels from the right edge at mid-height, past the text "MMMM", so it
// shows the background colour rather than ink.
TEST_F(EditTreeTest, EditShowsItsColoursAndAnswersTheColourMessage)
{
    CGuiEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(10, 10, 150, 34), &page, 900));
    edit.SetBkColor(kBlue);
    edit.SetTextColor(kRed);
    edit.SetWindowText("MMMM");
    ctltest::Pump();
    CRect rc;
    edit.GetClientRect(&rc);
    EXPECT_EQ(wndtest::PixelAt(&edit, rc.Width() - 6, rc.Height() / 2), kBlue);
    EXPECT_FALSE(ctltest::Ink(wndtest::Grab(&edit), Q(kRed)).isNull());

    // The colour message goes to the page, which answers for the edit: it returns the edit's brush
    // and sets the canvas DC's text and background colours.
    ctltest::Canvas c(4, 4);
    const HBRUSH solid = reinterpret_cast<HBRUSH>(
        page.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(c.dc.GetSafeHdc()),
                         reinterpret_cast<LPARAM>(edit.m_hWnd)));
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(CBrush::ColorOf(solid), kBlue);
    EXPECT_EQ(c.dc.GetTextColor(), kRed);
    EXPECT_EQ(c.dc.GetBkColor(), kBlue);

    // Setting CLR_NONE switches the answer to a hollow brush and makes the DC draw its background
    // transparently.
    edit.SetBkColor(CLR_NONE);
    const HBRUSH hollow = reinterpret_cast<HBRUSH>(
        page.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(c.dc.GetSafeHdc()),
                         reinterpret_cast<LPARAM>(edit.m_hWnd)));
    EXPECT_TRUE(CBrush::IsHollow(hollow));
    EXPECT_EQ(c.dc.GetBkMode(), TRANSPARENT);
}

TEST_F(EditTreeTest, TreeStopsDrawingOnlyWhileAnItemExpands)
{
    CGuiTreeCtrl tree;
    ASSERT_TRUE(tree.Create(WS_VISIBLE | TVS_HASBUTTONS, CRect(5, 5, 200, 250), &page, 1460));
    page.tree = &tree;
    const HTREEITEM folder = tree.InsertItem("文件夹");
    tree.InsertItem("页面", folder);
    ctltest::Pump();

    // As the user expands it (the program's Expand sends no notices).
    wndtest::ExpandAsUser(tree, 0);
    ctltest::Pump();
    // ASSERT ends the test before indexing if the count is not exactly two; drawing is off at the
    // first notice and back on by the second.
    ASSERT_EQ(page.notices.size(), 2u);
    EXPECT_EQ(page.notices[0], std::make_pair(UINT(TVN_ITEMEXPANDING), false));
    EXPECT_EQ(page.notices[1], std::make_pair(UINT(TVN_ITEMEXPANDED), true));
    EXPECT_TRUE(tree.IsDrawing());
}

} // namespace
