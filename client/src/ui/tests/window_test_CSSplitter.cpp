// The splitter: the saved bar position and its screen limit, resizing with
// the minimum widths, dragging (clamped, applied on release, cancelled by
// Esc) and the position written back to the registry profile.
#include "CSSplitter.h"

#include "AppProfile.h"
#include "CEdit.h"
#include "CStatic.h"
#include "TestServicesGTest.h"
#include "WndTestInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's with a unique name and creates the folder, so each test's
        // profile file starts empty.
        char tmpl[] = "/tmp/splitter-XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
        mfc::CAppProfile::SetFilePath(m_dir + "/profile.ini");
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "board", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 300), nullptr, 0));
        ASSERT_TRUE(left.Create("L", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 2001));
        ASSERT_TRUE(right.Create("R", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 2002));
    }
    void TearDown() override
    {
        if (::IsWindow(parent.GetSafeHwnd()))
            parent.DestroyWindow();
        // Clears the profile path so no later test writes into a folder that is about to be
        // removed.
        mfc::CAppProfile::SetFilePath("");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // Sets the screen size the splitter reads when it opens; the work area is 40 pixels shorter
    // than the screen.
    void SetScreenWidth(int cx) { services.SetScreen(SIZE{cx, 768}, RECT{0, 0, cx, 728}); }
    void Save(int pos) { mfc::CAppProfile::WriteProfileInt(CSSplitter::ProfileSection(), "VertSplitPos", pos); }
    // -1 means no position has been saved.
    int Saved() { return int(mfc::CAppProfile::GetProfileInt(CSSplitter::ProfileSection(), "VertSplitPos", -1)); }
    void Open(int width = 800)
    {
        ASSERT_TRUE(splitter.Create(CRect(0, 0, width, 200), &parent, &left, &right));
    }
    CRect PaneRect(CWnd& pane)
    {
        CRect r;
        pane.GetWindowRect(&r);
        splitter.ScreenToClient(&r);
        return r;
    }
    // Sent straight to the splitter with the left button flag; y = 50 lies inside the
    // 200-pixel-high bar.
    void Mouse(UINT message, int x) { splitter.SendMessage(message, MK_LBUTTON, MAKELPARAM(x, 50)); }

    mfc::CGTestServices services;
    std::string m_dir;
    CWnd parent;
    CStatic left;
    CStatic right;
    CSSplitter splitter;
};

TEST_F(SplitterTest, ProfileSectionEndsInControlId)
{
    // The section ends with 1010, the control ID the reparenting test checks.
    EXPECT_STREQ(CSSplitter::ProfileSection(), "splt\\init_v1010");
}

TEST_F(SplitterTest, OpensAtSavedPositionUnlessLeftOfScreenLimit)
{
    struct Case {
        int saved;   // -1: nothing saved
        int expectedRight;
    };
    // Screen 1024 wide: limit 580; saved positions left of 480 open at 580.
    const Case cases[] = {{300, 580}, {500, 500}, {-1, 580}, {479, 580}, {480, 480}};
    SetScreenWidth(1024);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Each case gets its own profile file because destroying a splitter saves its position,
        // which would otherwise leak into the next case.
        mfc::CAppProfile::SetFilePath(m_dir + "/p" + std::to_string(c.saved) + ".ini");
        if (c.saved >= 0)
            Save(c.saved);
        CSSplitter s;
        ASSERT_TRUE(s.Create(CRect(0, 0, 800, 200), &parent, &left, &right));
        EXPECT_EQ(s.GetLeftRect().right, c.expectedRight);
        // The right pane always starts 3 pixels after the left pane's right edge.
        EXPECT_EQ(s.GetRightRect().left, c.expectedRight + 3);
        s.DestroyWindow();
    }
}

TEST_F(SplitterTest, CreateReparentsPanesAndLaysThemOut)
{
    SetScreenWidth(600);   // limit 156: the saved default 180 stays
    Open();
    EXPECT_EQ(splitter.GetDlgCtrlID(), 1010);
    EXPECT_EQ(left.GetParent(), &splitter);
    EXPECT_EQ(right.GetParent(), &splitter);
    EXPECT_EQ(left.GetOwner(), &parent);
    // Left pane 0..180 and right pane from 183; the bar rect 178..184 is wider than the 3-pixel
    // gap between them.
    EXPECT_EQ(PaneRect(left), CRect(0, 0, 180, 200));
    EXPECT_EQ(PaneRect(right), CRect(183, 0, 800, 200));
    EXPECT_EQ(splitter.GetBarRect(), CRect(178, 0, 184, 200));
    EXPECT_TRUE(left.IsWindowVisible());
}

TEST_F(SplitterTest, ResizeKeepsLeftWidthWithinMinimums)
{
    SetScreenWidth(600);
    Open();
    splitter.MoveWindow(0, 0, 600, 200);
    EXPECT_EQ(PaneRect(left).right, 180);
    EXPECT_EQ(PaneRect(right), CRect(183, 0, 600, 200));
    // Too narrow for the left width: the right pane keeps its 110 pixels.
    splitter.MoveWindow(0, 0, 250, 200);
    // The left pane shrinks to 139, so the right pane starts at 142 and the bar at 137.
    EXPECT_EQ(PaneRect(left), CRect(0, 0, 139, 200));
    EXPECT_EQ(PaneRect(right), CRect(142, 0, 250, 200));
    EXPECT_EQ(splitter.GetBarRect().left, 140 - 3);
    // Growing again restores the remembered width.
    splitter.MoveWindow(0, 0, 700, 200);
    // Shrinking did not change the stored width, so 180 comes back.
    EXPECT_EQ(PaneRect(left).right, 180);
}

TEST_F(SplitterTest, DragIsClampedAndAppliedOnRelease)
{
    struct Case {
        int releaseX;
        int expectedRight;
    };
    // Releasing at 400 leaves the left edge at 399; 10 is clamped up to 89 and 790 down to 689 in
    // the 800-pixel splitter.
    const Case cases[] = {{400, 399}, {10, 89}, {790, 689}};
    SetScreenWidth(600);
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releaseX);
        // Two pixels into the bar rect, so the press starts a drag.
        const int bar = splitter.GetBarRect().left + 2;
        Mouse(WM_LBUTTONDOWN, bar);
        EXPECT_TRUE(splitter.IsDragging());
        Mouse(WM_MOUSEMOVE, c.releaseX);
        // During the drag the pane still sits where the layout last put it.
        EXPECT_EQ(PaneRect(left).right, splitter.GetLeftRect().right);   // not applied yet
        Mouse(WM_LBUTTONUP, c.releaseX);
        EXPECT_FALSE(splitter.IsDragging());
        EXPECT_EQ(PaneRect(left).right, c.expectedRight);
        // The left pane starts at 0, so its width equals its new right edge.
        EXPECT_EQ(splitter.GetLeftWidth(), c.expectedRight);
    }
}

TEST_F(SplitterTest, ResizeCursorOverTheBarAndWhileDragging)
{
    SetScreenWidth(600);
    Open();
    // The horizontal resize cursor the splitter shows over its bar.
    const HCURSOR sizeWE = ::LoadCursor(nullptr, IDC_SIZEWE);
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // Off the bar a move leaves the arrow in place.
    Mouse(WM_MOUSEMOVE, 300);
    EXPECT_NE(::GetCursor(), sizeWE);
    Mouse(WM_MOUSEMOVE, splitter.GetBarRect().left + 1);
    EXPECT_EQ(::GetCursor(), sizeWE);
    // Real mouse input: the window's own cursor comes back by WM_SETCURSOR
    // before each move, and the move over the bar sets the resize cursor.
    wndtest::MouseMove(&splitter, CPoint(300, 50));
    EXPECT_EQ(::GetCursor(), sizeWE);   // nothing called SetCursor off the bar
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    wndtest::MouseMove(&splitter, CPoint(splitter.GetBarRect().left + 1, 50));
    EXPECT_EQ(::GetCursor(), sizeWE);
    Mouse(WM_LBUTTONDOWN, splitter.GetBarRect().left + 1);
    // Pressing on the bar captures the mouse, so moves far from the bar still reach the splitter.
    EXPECT_EQ(::GetCapture(), splitter.GetSafeHwnd());
    ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    Mouse(WM_MOUSEMOVE, 500);   // far from the bar, but dragging
    EXPECT_EQ(::GetCursor(), sizeWE);
    Mouse(WM_LBUTTONUP, 500);
    // Releasing the button ends the capture.
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(SplitterTest, ButtonDownOutsideBarDoesNotDrag)
{
    SetScreenWidth(600);
    Open();
    // 300 is outside the bar rect (178..184), so no drag starts and the release changes nothing.
    Mouse(WM_LBUTTONDOWN, 300);
    EXPECT_FALSE(splitter.IsDragging());
    Mouse(WM_LBUTTONUP, 400);
    EXPECT_EQ(PaneRect(left).right, 180);
}

TEST_F(SplitterTest, EscCancelsDragAndRestoresFocus)
{
    SetScreenWidth(600);
    Open();
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(0, 250, 20, 270), &parent, 2003));
    parent.SetForegroundWindow();
    wndtest::Pump();   // activation arrives as an event
    other.SetFocus();
    ASSERT_EQ(CWnd::GetFocus(), &other);

    // 180 lies inside the bar rect, so the drag starts.
    Mouse(WM_LBUTTONDOWN, 180);
    Mouse(WM_MOUSEMOVE, 400);
    MSG esc;
    esc.hwnd = splitter.GetSafeHwnd();
    esc.message = WM_KEYDOWN;
    esc.wParam = VK_ESCAPE;
    // TRUE means the Esc key was consumed by the splitter.
    EXPECT_TRUE(splitter.PreTranslateMessage(&esc));
    EXPECT_FALSE(splitter.IsDragging());
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(CWnd::GetFocus(), &other);
    Mouse(WM_LBUTTONUP, 400);   // the release after a cancel changes nothing
    EXPECT_EQ(PaneRect(left).right, 180);
    EXPECT_EQ(PaneRect(right).left, 183);
}

TEST_F(SplitterTest, DestroySavesPositionAndNextStartRestoresIt)
{
    SetScreenWidth(600);
    Open();
    Mouse(WM_LBUTTONDOWN, 180);
    Mouse(WM_MOUSEMOVE, 400);
    Mouse(WM_LBUTTONUP, 400);
    splitter.DestroyWindow();
    // The release at 400 set the left edge to 399, which destroying the splitter wrote to the
    // profile.
    EXPECT_EQ(Saved(), 399);

    CStatic l2, r2;
    // New panes are needed because the old ones became the splitter's children and were destroyed
    // with it.
    ASSERT_TRUE(l2.Create("", WS_CHILD, CRect(0, 0, 1, 1), &parent, 2011));
    ASSERT_TRUE(r2.Create("", WS_CHILD, CRect(0, 0, 1, 1), &parent, 2012));
    CSSplitter again;
    ASSERT_TRUE(again.Create(CRect(0, 0, 800, 200), &parent, &l2, &r2));
    // The saved 399 places the bar at 397..403.
    EXPECT_EQ(again.GetBarRect(), CRect(397, 0, 403, 200));   // laid out at x = 400
    EXPECT_EQ(again.GetLeftRect().right, 399);
}

} // namespace
