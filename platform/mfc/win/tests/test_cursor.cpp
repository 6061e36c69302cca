// Cursors: system cursor handles, SetCursor over the right window,
// WM_SETCURSOR before mouse input (parent first, the window's own cursor by
// default), the capture, and the counted wait cursor.
#include "CEdit.h"
#include "CWnd.h"
#include "WinTestSupport.h"

#include <QCursor>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// Reads the shape of the cursor set on the window's widget, so a Win32 cursor call can be checked
// against a Qt shape.
Qt::CursorShape ShapeOf(CWnd& wnd) { return wnd.GetQWidget()->cursor().shape(); }

// Sends a mouse move straight to the window's widget at a local point, (3,3) by default, with the
// global position mapped from it, so the move takes the widget's event path without the real
// pointer moving.
void MoveMouseOver(CWnd& wnd, QPoint local = QPoint(3, 3))
{
    QWidget* w = wnd.GetQWidget();
    QMouseEvent move(QEvent::MouseMove, QPointF(local), w->mapToGlobal(QPointF(local)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Static, so it keeps counting across calls: the first move is stamped 1001, the next 1002,
    // and no two moves share a stamp.
    static quint64 stamp = 1000;   // each real event has a time of its own
    move.setTimestamp(++stamp);
    QApplication::sendEvent(w, &move);
}

// Logs its cursor and mouse messages; may keep a cursor of its own.
class Tracked : public CWnd {
public:
    // Both windows of the fixture point at one list, so entries from parent and child stay in the
    // order they happened; the handlers push to it without a check, so it must be set before any
    // message arrives.
    std::vector<std::string>* log = nullptr;
    std::string name;
    // When TRUE the window sets the hand cursor itself and answers TRUE, which the tests expect to
    // decide the cursor for its children too.
    BOOL keep = FALSE;
    // Handed to SetCursor on each move; null leaves the cursor alone.
    HCURSOR onMove = nullptr;
    // Logs entries such as child:setcursor:<hit>:<message>:self, where the last part tells whether
    // the request is for this window or for one of its children.
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
    {
        log->push_back(name + ":setcursor:" + std::to_string(nHitTest) + ":" + std::to_string(message) + ":" +
                       (pWnd == this ? "self" : "child"));
        if (keep) {
            ::SetCursor(::LoadCursor(nullptr, IDC_HAND));
            return TRUE;
        }
        return CWnd::OnSetCursor(pWnd, nHitTest, message);
    }
    afx_msg void OnMouseMove(UINT, CPoint)
    {
        log->push_back(name + ":move");
        if (onMove)
            ::SetCursor(onMove);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Tracked, CWnd)
    ON_WM_SETCURSOR()
    ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

class CursorTest : public ::testing::Test {
protected:
    // The log pointer and names are set before the windows are created, since the handlers use
    // both.
    void SetUp() override
    {
        parent.log = child.log = &log;
        parent.name = "parent";
        child.name = "child";
        ASSERT_TRUE(parent.CreateEx(0, "P", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(child.CreateEx(0, "C", "", WS_CHILD | WS_VISIBLE, CRect(10, 10, 110, 60), &parent, 1));
        // The edit sits below the child (y 100 to 120), so it can be hovered on its own; its own
        // cursor is the I-beam.
        ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(10, 100, 110, 120), &parent, 2));
    }
    void TearDown() override
    {
        ::ReleaseCapture();
        parent.DestroyWindow();
    }
    std::vector<std::string> log;
    Tracked parent;
    Tracked child;
    CEdit edit;
};

// Each system id loads a non-null handle, the same one on every call, and a set of them as large
// as the id list shows no two ids share a handle.
TEST(SystemCursors, OneHandleForEachSystemCursor)
{
    const LPCTSTR ids[] = {IDC_ARROW, IDC_IBEAM,   IDC_WAIT,   IDC_CROSS, IDC_UPARROW, IDC_SIZE,
                           IDC_ICON,  IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL,
                           IDC_NO,    IDC_HAND,    IDC_APPSTARTING, MAKEINTRESOURCE(32651)};
    std::set<HCURSOR> handles;
    for (LPCTSTR id : ids) {
        const HCURSOR h = ::LoadCursor(nullptr, id);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(::LoadCursor(nullptr, id), h);
        handles.insert(h);
    }
    EXPECT_EQ(handles.size(), std::size(ids));
    // An id outside the list, a file name and a non-null instance all load nothing.
    EXPECT_EQ(::LoadCursor(nullptr, MAKEINTRESOURCE(32517)), nullptr);
    EXPECT_EQ(::LoadCursor(nullptr, "arrow.cur"), nullptr);
    EXPECT_EQ(::LoadCursor(reinterpret_cast<HINSTANCE>(1), IDC_ARROW), nullptr);
}

TEST_F(CursorTest, SetCursorShowsOverTheWindowOfTheMouseMessage)
{
    const HCURSOR sizeWE = ::LoadCursor(nullptr, IDC_SIZEWE);
    child.onMove = sizeWE;
    // SetCursor returns the previous cursor; it is kept to restore at the end, and that restore
    // must hand back the size cursor set by the child's move handler.
    const HCURSOR before = ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    // The move goes to the child, so the cursor shows over the child's widget and not the
    // parent's.
    child.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
    EXPECT_EQ(ShapeOf(child), Qt::SizeHorCursor);
    EXPECT_NE(ShapeOf(parent), Qt::SizeHorCursor);
    EXPECT_EQ(::GetCursor(), sizeWE);
    EXPECT_EQ(::SetCursor(before), sizeWE);
    // Not a cursor handle: refused.
    int notACursor = 0;
    // A pointer to an int is refused: SetCursor returns null and the current cursor is unchanged.
    EXPECT_EQ(::SetCursor(reinterpret_cast<HCURSOR>(&notACursor)), nullptr);
    EXPECT_EQ(::GetCursor(), before);
}

TEST_F(CursorTest, SetCursorShowsOverTheCaptureWindow)
{
    // While the parent holds the capture, SetCursor shows over the parent; a null cursor shows as
    // the blank shape.
    parent.SetCapture();
    EXPECT_EQ(::GetCapture(), parent.GetSafeHwnd());
    EXPECT_EQ(CWnd::GetCapture(), &parent);
    ::SetCursor(::LoadCursor(nullptr, IDC_SIZENS));
    EXPECT_EQ(ShapeOf(parent), Qt::SizeVerCursor);
    ::SetCursor(nullptr);
    EXPECT_EQ(ShapeOf(parent), Qt::BlankCursor);
    EXPECT_TRUE(::ReleaseCapture());
    EXPECT_EQ(::GetCapture(), nullptr);
    // SetCapture returns the previous capture: none after the release, then the child when the
    // parent takes over.
    EXPECT_EQ(::SetCapture(child.GetSafeHwnd()), nullptr);
    EXPECT_EQ(::SetCapture(parent.GetSafeHwnd()), child.GetSafeHwnd());
}

TEST_F(CursorTest, SetCursorMessageComesBeforeTheMoveAndAsksTheParentFirst)
{
    // The child logs before calling the base handler, whose default passes the request to the
    // parent; so the parent's entry, naming the child, follows the child's, and the move comes
    // last.
    MoveMouseOver(child);
    const std::string hit = std::to_string(HTCLIENT), move = std::to_string(WM_MOUSEMOVE);
    EXPECT_EQ(log, (std::vector<std::string>{"child:setcursor:" + hit + ":" + move + ":self",
                                             "parent:setcursor:" + hit + ":" + move + ":child", "child:move"}));
}

TEST_F(CursorTest, DefaultShowsTheWindowsOwnCursorUnlessTheParentKeepsOne)
{
    // A cursor set while moving stays until the next move ...
    child.onMove = ::LoadCursor(nullptr, IDC_SIZEWE);
    MoveMouseOver(child);
    EXPECT_EQ(ShapeOf(child), Qt::SizeHorCursor);
    // ... whose WM_SETCURSOR default brings the window's own cursor back.
    child.onMove = nullptr;
    MoveMouseOver(child);
    EXPECT_EQ(ShapeOf(child), Qt::ArrowCursor);
    // An edit's own cursor is the I-beam.
    MoveMouseOver(edit);
    EXPECT_EQ(ShapeOf(edit), Qt::IBeamCursor);
    // A parent answering TRUE decides for its children.
    parent.keep = TRUE;
    MoveMouseOver(child);
    EXPECT_EQ(ShapeOf(child), Qt::PointingHandCursor);
    MoveMouseOver(edit);
    EXPECT_EQ(ShapeOf(edit), Qt::PointingHandCursor);
    parent.keep = FALSE;
    MoveMouseOver(edit);
    EXPECT_EQ(ShapeOf(edit), Qt::IBeamCursor);
}

TEST_F(CursorTest, NoSetCursorMessageWhileTheMouseIsCaptured)
{
    // While the child holds the capture a move brings no WM_SETCURSOR at all, only the move
    // itself.
    child.SetCapture();
    MoveMouseOver(child);
    EXPECT_EQ(log, (std::vector<std::string>{"child:move"}));
}

// The wait count and the override stack outlive a test, so TearDown ends every open wait and pops
// every override.
class WaitCursorTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        while (mfc::WaitCursorCount() > 0)
            mfc::EndWaitCursor();
        while (QGuiApplication::overrideCursor())
            QGuiApplication::restoreOverrideCursor();
    }
    static Qt::CursorShape Override()
    {
        const QCursor* c = QGuiApplication::overrideCursor();
        return c ? c->shape() : Qt::LastCursor;   // LastCursor: none
    }
};

TEST_F(WaitCursorTest, NestedBeginsShowOneWaitCursorUntilTheLastEnd)
{
    CWnd target;
    // The CWnd call, the CWaitCursor object and the free function all add to one count, which is 3
    // at the inner check.
    target.BeginWaitCursor();
    EXPECT_EQ(Override(), Qt::WaitCursor);
    {
        CWaitCursor nested;
        mfc::BeginWaitCursor();
        EXPECT_EQ(mfc::WaitCursorCount(), 3);
        // After this End the count is 2; leaving the block ends nested's wait, leaving 1, so the
        // wait shape stays until target ends it.
        mfc::EndWaitCursor();
    }
    EXPECT_EQ(Override(), Qt::WaitCursor);
    target.EndWaitCursor();
    EXPECT_EQ(Override(), Qt::LastCursor);
    EXPECT_EQ(mfc::WaitCursorCount(), 0);
}

TEST_F(WaitCursorTest, UnmatchedEndIsIgnored)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::CrossCursor));   // someone else's
    // An End with the count at 0 keeps the count at 0 and does not pop the cross cursor pushed by
    // other code.
    mfc::EndWaitCursor();
    EXPECT_EQ(mfc::WaitCursorCount(), 0);
    EXPECT_EQ(Override(), Qt::CrossCursor);
}

TEST_F(WaitCursorTest, RestoreShowsTheWaitCursorAgainOnlyWhileWaiting)
{
    // Restore with no wait open shows nothing; once a wait is open it puts the wait shape back
    // over the changed override.
    mfc::RestoreWaitCursor();
    EXPECT_EQ(Override(), Qt::LastCursor);
    CWaitCursor wait;
    QGuiApplication::changeOverrideCursor(QCursor(Qt::ArrowCursor));   // a message box changed it
    wait.Restore();
    EXPECT_EQ(Override(), Qt::WaitCursor);
}

} // namespace
