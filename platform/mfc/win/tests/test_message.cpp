// Message maps and message delivery: handlers by message, command and
// notification, the chain to base classes, reflection to controls, Default,
// posted messages and the PreTranslateMessage walk.
#include "CButton.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CWinApp.h"
#include "WinTestSupport.h"

#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_resource.h"

namespace {

// All handlers below share this log; each test clears it before acting and then compares the whole
// sequence.
std::vector<std::string> g_log;

// The base map holds a value-returning user message and WM_SIZE, which DerivedWnd reaches through
// the map chain.
class BaseWnd : public CWnd {
public:
    afx_msg LRESULT OnUser1(WPARAM w, LPARAM l)
    {
        g_log.push_back("base user1 " + std::to_string(w) + " " + std::to_string(l));
        return 11;
    }
    afx_msg void OnSize(UINT, int cx, int cy)
    {
        g_log.push_back("base size " + std::to_string(cx) + "x" + std::to_string(cy));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(BaseWnd, CWnd)
    ON_MESSAGE(WM_USER + 1, &BaseWnd::OnUser1)
    ON_WM_SIZE()
END_MESSAGE_MAP()

class DerivedWnd : public BaseWnd {
public:
    // Each handler covers one kind of map entry; OnUser3 is void, so the message it handles
    // answers 0.
    afx_msg LRESULT OnUser2(WPARAM, LPARAM) { return 22; }
    afx_msg void OnUser3(WPARAM, LPARAM) { g_log.push_back("void user3"); }
    afx_msg void OnCmd() { g_log.push_back("cmd 100"); }
    afx_msg void OnRange(UINT id) { g_log.push_back("range " + std::to_string(id)); }
    afx_msg void OnClicked() { g_log.push_back("clicked"); }
    afx_msg void OnNotifyClick(NMHDR* hdr, LRESULT* result)
    {
        g_log.push_back("notify " + std::to_string(hdr->idFrom));
        *result = 5;
    }
    afx_msg void OnTimer(UINT_PTR id) { g_log.push_back("timer " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};

// Naming BaseWnd as the base map lets messages without an entry here fall through to BaseWnd's
// entries, e.g. WM_USER + 1.
BEGIN_MESSAGE_MAP(DerivedWnd, BaseWnd)
    ON_MESSAGE(WM_USER + 2, &DerivedWnd::OnUser2)
    ON_MESSAGE(WM_USER + 3, &DerivedWnd::OnUser3)
    ON_COMMAND(100, &DerivedWnd::OnCmd)
    ON_COMMAND_RANGE(200, 210, &DerivedWnd::OnRange)
    ON_BN_CLICKED(300, &DerivedWnd::OnClicked)
    ON_NOTIFY(NM_CLICK, 400, &DerivedWnd::OnNotifyClick)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// A button that handles its own clicks (reflection) before the parent.
class SelfButton : public CButton {
public:
    bool eat = true;
    // With ON_CONTROL_REFLECT_EX, returning TRUE keeps the click from the parent and FALSE passes
    // it on.
    afx_msg BOOL OnReflectClick()
    {
        g_log.push_back("reflected");
        return eat;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfButton, CButton)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, &SelfButton::OnReflectClick)
END_MESSAGE_MAP()

class MessageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log.clear();
        ASSERT_TRUE(wnd.CreateEx(0, "Test", "top", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0));
        // Creating the window may already log handlers such as the size handler, so the log is
        // cleared again after creation.
        g_log.clear();
    }
    DerivedWnd wnd;
};

// Command 205 falls within 200–210 and reaches OnRange, while 211 is outside the range and answers
// 0; control 300 is handled only for BN_CLICKED, and the notify handler's *result of 5 becomes the
// value SendMessage returns.
TEST_F(MessageTest, MapsDispatchByMessageCommandAndNotification)
{
    EXPECT_EQ(wnd.SendMessage(WM_USER + 1, 7, 8), 11);   // base class entry
    EXPECT_EQ(wnd.SendMessage(WM_USER + 2), 22);
    EXPECT_EQ(wnd.SendMessage(WM_USER + 3), 0);          // a void handler answers 0
    EXPECT_EQ(wnd.SendMessage(WM_USER + 9), 0);          // no entry
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(100, 0)), 1);
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(205, 0)), 1);
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(211, 0)), 0);
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(300, BN_CLICKED)), 1);
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(300, BN_DOUBLECLICKED)), 0);
    NMHDR hdr{nullptr, 400, NM_CLICK};
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 400, reinterpret_cast<LPARAM>(&hdr)), 5);
    hdr.code = NM_DBLCLK;
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 400, reinterpret_cast<LPARAM>(&hdr)), 0);
    EXPECT_EQ(g_log, (std::vector<std::string>{"base user1 7 8", "void user3", "cmd 100", "range 205", "clicked",
                                               "notify 400"}));
}

TEST_F(MessageTest, ControlsNotifyTheirParentAndReflectFirst)
{
    CButton plain;
    ASSERT_TRUE(plain.Create("plain", WS_VISIBLE, CRect(0, 0, 50, 20), &wnd, 300));
    g_log.clear();
    // Clicking the Qt button directly must send BN_CLICKED to the parent, which logs it through
    // its ON_BN_CLICKED entry for id 300.
    static_cast<QPushButton*>(plain.GetQWidget())->click();
    EXPECT_EQ(g_log, std::vector<std::string>{"clicked"});

    SelfButton self;
    ASSERT_TRUE(self.Create("self", WS_VISIBLE, CRect(0, 30, 50, 50), &wnd, 300));
    g_log.clear();
    self.SendMessage(BM_CLICK);
    EXPECT_EQ(g_log, std::vector<std::string>{"reflected"});
    self.eat = false;   // _EX returning FALSE lets the parent have it too
    g_log.clear();
    self.SendMessage(BM_CLICK);
    EXPECT_EQ(g_log, (std::vector<std::string>{"reflected", "clicked"}));
}

TEST_F(MessageTest, PostedMessagesArriveInOrderAndSizeFollowsMoves)
{
    // Both the member and the global PostMessage queue the message, so nothing runs until Pump,
    // and the two messages arrive in posting order.
    EXPECT_TRUE(wnd.PostMessage(WM_USER + 1, 1, 0));
    EXPECT_TRUE(::PostMessage(wnd.GetSafeHwnd(), WM_USER + 1, 2, 0));
    EXPECT_TRUE(g_log.empty());
    wintest::Pump();
    EXPECT_EQ(g_log, (std::vector<std::string>{"base user1 1 0", "base user1 2 0"}));

    g_log.clear();
    wnd.MoveWindow(10, 10, 120, 80);   // hidden: the size still arrives at once
    EXPECT_EQ(g_log, std::vector<std::string>{"base size 120x80"});
    CRect r;
    wnd.GetClientRect(r);
    EXPECT_EQ(r, CRect(0, 0, 120, 80));
}

// Records the control id of each window that sees a key-down or WM_USER + 5 on the walk, and stops
// the walk by returning TRUE for a key-down whose key equals eat.
class Walker : public CWnd {
public:
    std::vector<UINT>* seen = nullptr;
    UINT eat = 0;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN || pMsg->message == WM_USER + 5)
            seen->push_back(GetDlgCtrlID());
        return pMsg->message == WM_KEYDOWN && pMsg->wParam == eat;
    }
};

// Records the virtual key of each key-down before the default handling runs.
class WatchingApp : public CWinApp {
public:
    std::vector<UINT> keys;
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        if (pMsg->message == WM_KEYDOWN)
            keys.push_back(static_cast<UINT>(pMsg->wParam));
        return CWinApp::PreTranslateMessage(pMsg);
    }
};

TEST(PreTranslate, WalksFromTheInputWindowToTheTopThenTheApplication)
{
    WatchingApp app;
    std::vector<UINT> seen;
    Walker top;
    top.seen = &seen;
    ASSERT_TRUE(top.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    Walker mid;
    mid.seen = &seen;
    ASSERT_TRUE(mid.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 80, 80), &top, 1));
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_VISIBLE, CRect(0, 0, 60, 20), &mid, 2));

    wintest::Type(&edit, Qt::Key_A, "a");
    // The walk starts at the input window; the edit is not a Walker, so only mid (id 1) and then
    // top (id 0) record, giving {1, 0}.
    EXPECT_EQ(seen, (std::vector<UINT>{1, 0}));
    EXPECT_EQ(app.keys, std::vector<UINT>{'A'});
    CString text;
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "a");

    mid.eat = 'B';   // eaten on the way: the edit never sees it
    wintest::Type(&edit, Qt::Key_B, "b");
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "a");
    EXPECT_EQ(app.keys, (std::vector<UINT>{'A', 'B'}));   // the application looked first

    seen.clear();   // posted messages take the walk too
    // Posting to top starts the walk at top itself, so only its id 0 is recorded.
    top.PostMessage(WM_USER + 5);
    wintest::Pump();
    EXPECT_EQ(seen, std::vector<UINT>{0});
}

// Counts paints and left-button presses, keeping the point and flags of the last press.
class PaintCounter : public CWnd {
public:
    int paints = 0;
    int downs = 0;
    afx_msg void OnPaint() { ++paints; }
    afx_msg void OnLButtonDown(UINT flags, CPoint p)
    {
        ++downs;
        last = p;
        lastFlags = flags;
    }
    CPoint last;
    UINT lastFlags = 0;
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PaintCounter, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

TEST(QtEvents, BecomeMessagesWithClientCoordinates)
{
    PaintCounter w;
    ASSERT_TRUE(w.CreateEx(0, "P", "", WS_POPUP | WS_VISIBLE, CRect(50, 60, 150, 160), nullptr, 0));
    wintest::Pump();
    w.RedrawWindow();
    EXPECT_GE(w.paints, 1);

    // The local position (7, 9) must arrive unchanged as the client point, and the left button
    // held with Shift must become MK_LBUTTON | MK_SHIFT.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 9), w.GetQWidget()->mapToGlobal(QPointF(7, 9)),
                      Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(w.GetQWidget(), &press);
    EXPECT_EQ(w.downs, 1);
    EXPECT_EQ(w.last, CPoint(7, 9));
    EXPECT_EQ(w.lastFlags, UINT(MK_LBUTTON | MK_SHIFT));
}

} // namespace

// ---- control colours ---------------------------------------------------------

#include "CBrush.h"
#include "CDC.h"
#include "CStatic.h"

#include <QLabel>

namespace {

// Answers WM_CTLCOLOR with blue text, a transparent background and a red brush only for the child
// with id 5; every other control gets the base class's answer.
class Colouring : public CWnd {
public:
    CBrush red{RGB(255, 0, 0)};
    std::vector<UINT> kinds;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        kinds.push_back(nCtlColor);
        if (pWnd->GetDlgCtrlID() != 5)
            return CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
        pDC->SetTextColor(RGB(0, 0, 255));
        pDC->SetBkMode(TRANSPARENT);
        return red;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Colouring, CWnd)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(ControlColours, TheParentsBrushAndTextColourReachTheControl)
{
    Colouring parent;
    ASSERT_TRUE(parent.CreateEx(0, "P", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 60), nullptr, 0));
    CStatic coloured, plain;
    ASSERT_TRUE(coloured.Create("abc", WS_VISIBLE, CRect(0, 0, 40, 20), &parent, 5));
    ASSERT_TRUE(plain.Create("def", WS_VISIBLE, CRect(50, 0, 90, 20), &parent, 6));
    wintest::Pump();
    const QImage image = coloured.GetQWidget()->grab().toImage();
    // Pixel (1, 1) of the coloured static shows the red brush, and the text colour set on the DC
    // appears as the label's window-text palette colour.
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0));
    EXPECT_EQ(coloured.GetQWidget()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_NE(plain.GetQWidget()->grab().toImage().pixelColor(1, 1), QColor(255, 0, 0));
    // The parent must have been asked with CTLCOLOR_STATIC, the kind of request made for static
    // controls.
    EXPECT_NE(std::find(parent.kinds.begin(), parent.kinds.end(), UINT(CTLCOLOR_STATIC)), parent.kinds.end());
}

} // namespace
