// Destroying windows: the order of WM_DESTROY and WM_NCDESTROY, handles that
// stay invalid, pages that delete themselves, and windows that destroy
// themselves from their own handlers.
#include "CButton.h"
#include "CDialog.h"
#include "WinPostDrop.h"
#include "WinTestSupport.h"

#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixture_resource.h"

namespace {

// One log of destroy steps shared by every Tracked window; each test that reads it clears it
// first.
std::vector<std::string> g_order;

// Logs each destroy step under its name; with selfDelete set it deletes itself in PostNcDestroy,
// so such an object must come from new.
class Tracked : public CWnd {
public:
    std::string name;
    bool selfDelete = false;
    afx_msg void OnDestroy()
    {
        g_order.push_back("destroy " + name);
        // In WM_DESTROY the handle is still a valid window.
        EXPECT_TRUE(::IsWindow(m_hWnd));
        CWnd::OnDestroy();
    }
    afx_msg void OnNcDestroy()
    {
        g_order.push_back("ncdestroy " + name);
        CWnd::OnNcDestroy();
    }
    void PostNcDestroy() override
    {
        g_order.push_back("post " + name);
        // By PostNcDestroy the object has no handle any more.
        EXPECT_EQ(m_hWnd, nullptr);
        // The delete is the last thing this function does, so nothing here touches the object
        // after it.
        if (selfDelete)
            delete this;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Tracked, CWnd)
    ON_WM_DESTROY()
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

TEST(Destroy, ParentsGetDestroyFirstAndChildrenFinishFirst)
{
    g_order.clear();
    Tracked top, child, grandchild;
    top.name = "top";
    child.name = "child";
    grandchild.name = "grandchild";
    ASSERT_TRUE(top.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    ASSERT_TRUE(child.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 50, 50), &top, 1));
    ASSERT_TRUE(grandchild.Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 20, 20), &child, 2));
    const HWND handles[] = {top.GetSafeHwnd(), child.GetSafeHwnd(), grandchild.GetSafeHwnd()};

    // Destroying the top sends WM_DESTROY from the top down, then finishes each window
    // (WM_NCDESTROY, then PostNcDestroy) from the bottom up, each child before its parent.
    EXPECT_TRUE(top.DestroyWindow());
    EXPECT_EQ(g_order, (std::vector<std::string>{"destroy top", "destroy child", "destroy grandchild",
                                                 "ncdestroy grandchild", "post grandchild", "ncdestroy child",
                                                 "post child", "ncdestroy top", "post top"}));
    // Each old handle is dead everywhere: no object maps to it, a sent message returns 0 and a
    // post fails.
    for (HWND h : handles) {
        EXPECT_FALSE(::IsWindow(h));
        EXPECT_EQ(CWnd::FromHandle(h), nullptr);
        EXPECT_EQ(::SendMessage(h, WM_USER, 0, 0), 0);
        EXPECT_FALSE(::PostMessage(h, WM_USER, 0, 0));
    }
    EXPECT_FALSE(top.DestroyWindow());   // once only

    // A new window never gets an old handle back.
    Tracked again;
    again.name = "again";
    ASSERT_TRUE(again.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // The new handle is checked against all three dead ones, so a stale handle cannot reach an
    // unrelated window.
    for (HWND h : handles)
        EXPECT_NE(again.GetSafeHwnd(), h);
}

TEST(Destroy, PagesDeleteThemselvesWithTheirWindow)
{
    g_order.clear();
    Tracked owner;
    owner.name = "owner";
    ASSERT_TRUE(owner.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    // Made with new because it deletes itself; after destruction the test keeps only its handle.
    auto* page = new Tracked;
    page->name = "page";
    page->selfDelete = true;
    ASSERT_TRUE(page->Create(nullptr, "", WS_VISIBLE, CRect(0, 0, 50, 50), &owner, 1));
    const HWND pageHandle = page->GetSafeHwnd();
    // The CButton object lives on the stack until the test ends, while its window dies with the
    // page.
    CButton close;   // a member-like control outliving its page's window
    ASSERT_TRUE(close.Create("x", WS_VISIBLE, CRect(0, 0, 10, 10), page, IDCANCEL));
    ::DestroyWindow(pageHandle);
    EXPECT_FALSE(::IsWindow(pageHandle));
    EXPECT_FALSE(::IsWindow(close.GetSafeHwnd()));
    EXPECT_EQ(g_order.back(), "post page");   // and the object is gone (ASan would tell)
    // Pumping runs whatever the destruction left queued; the owner must survive it.
    wintest::Pump();
    EXPECT_TRUE(::IsWindow(owner.GetSafeHwnd()));
}

// The destructor writes through deleted, so the flag pointer must be set before the dialog can be
// destroyed; PostNcDestroy deletes the object.
class SelfClosing : public CDialog {
public:
    SelfClosing() : CDialog(IDD_KEYS) {}
    bool* deleted = nullptr;
    ~SelfClosing() override { *deleted = true; }
    afx_msg void OnLogin() { DestroyWindow(); }   // from inside the button's click
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SelfClosing, CDialog)
    ON_BN_CLICKED(IDC_LOGIN, &SelfClosing::OnLogin)
END_MESSAGE_MAP()

TEST(Destroy, DestroyingFromAControlsOwnClickIsSafe)
{
    // The dialogs here are built from IDD_KEYS, so the fixture's resources are loaded first.
    wintest::LoadFixture();
    bool deleted = false;
    auto* dlg = new SelfClosing;
    dlg->deleted = &deleted;
    ASSERT_TRUE(dlg->Create(IDD_KEYS));
    CWnd* login = dlg->GetDlgItem(IDC_LOGIN);
    ASSERT_NE(login, nullptr);
    // The QPointer turns null when the widget is deleted, so it can watch the button after the
    // dialog object is gone.
    QPointer<QWidget> button = login->GetQWidget();
    // The click runs OnLogin, which destroys and deletes the dialog while the button's own click
    // is still on the stack.
    static_cast<QPushButton*>(button.data())->click();
    EXPECT_TRUE(deleted);
    EXPECT_FALSE(button.isNull());   // the widget goes later, with Qt's deferred delete
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(button.isNull());
}

// A page whose click asks its owner (by a sent message) to destroy it, and
// then goes on using its own members.
class ClosedByOwner : public CDialog {
public:
    ClosedByOwner() : CDialog(IDD_KEYS) {}
    bool* deleted = nullptr;
    bool* deletedDuringHandler = nullptr;
    std::string afterSend;
    ~ClosedByOwner() override { *deleted = true; }
    // After the sent message returns the window is gone, yet the object must still exist: its
    // deletion waits until this handler returns, which the test reads through
    // deletedDuringHandler.
    afx_msg void OnLogin()
    {
        GetParent()->SendMessage(WM_USER + 5);
        *deletedDuringHandler = *deleted;
        afterSend = "still here";   // a member written after the owner destroyed the window
        EXPECT_FALSE(::IsWindow(m_hWnd));
    }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(ClosedByOwner, CDialog)
    ON_BN_CLICKED(IDC_LOGIN, &ClosedByOwner::OnLogin)
END_MESSAGE_MAP()

class PageOwner : public CWnd {
public:
    // The page's handle, set once the page is created.
    HWND page = nullptr;
    // Destroys the page at once, inside the page's own SendMessage.
    afx_msg LRESULT OnClosePage(WPARAM, LPARAM)
    {
        ::DestroyWindow(page);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PageOwner, CWnd)
    ON_MESSAGE(WM_USER + 5, &PageOwner::OnClosePage)
END_MESSAGE_MAP()

TEST(Destroy, AWindowDestroyedUnderItsOwnHandlerIsDeletedWhenTheHandlerReturns)
{
    wintest::LoadFixture();
    PageOwner owner;
    ASSERT_TRUE(owner.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 400, 400), nullptr, 0));
    bool deleted = false;
    // Starts true, so the check passes only if the handler wrote false.
    bool deletedDuringHandler = true;
    auto* page = new ClosedByOwner;
    page->deleted = &deleted;
    page->deletedDuringHandler = &deletedDuringHandler;
    ASSERT_TRUE(page->Create(IDD_KEYS, &owner));
    owner.page = page->GetSafeHwnd();
    CWnd* login = page->GetDlgItem(IDC_LOGIN);
    ASSERT_NE(login, nullptr);
    static_cast<QPushButton*>(login->GetQWidget())->click();
    EXPECT_FALSE(deletedDuringHandler);
    EXPECT_TRUE(deleted);

    // Destroyed from outside any of its handlers: deleted at once.
    deleted = false;
    page = new ClosedByOwner;
    page->deleted = &deleted;
    ASSERT_TRUE(page->Create(IDD_KEYS, &owner));
    // Outside any of the page's handlers, the deletion happens within DestroyWindow itself.
    page->DestroyWindow();
    EXPECT_TRUE(deleted);
}

TEST(Destroy, DeletingTheObjectDestroysTheWindow)
{
    // Deleting the object destroys its window; the widget goes once deferred deletes are flushed.
    auto* w = new CWnd;
    ASSERT_TRUE(w->CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    const HWND h = w->GetSafeHwnd();
    QPointer<QWidget> widget = w->GetQWidget();
    delete w;
    EXPECT_FALSE(::IsWindow(h));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(widget.isNull());
}

} // namespace

namespace {

// Messages handed back to RecordDropped, as message and wParam pairs in the order they came back.
std::vector<std::pair<UINT, WPARAM>> g_dropped;

// Drop callback: records what was handed back and ignores lParam.
void RecordDropped(UINT message, WPARAM wParam, LPARAM)
{
    g_dropped.emplace_back(message, wParam);
}

class Receiver : public CWnd {
public:
    std::vector<WPARAM> got;
    // Records only WM_USER + 7, then passes every message on to the base.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_USER + 7)
            got.push_back(wParam);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

} // namespace

// A message that carries a heap record is handed back when its window went
// away between the post and the delivery, and only then.
TEST(Destroy, PostsToAWindowDestroyedBeforeDeliveryAreHandedBack)
{
    g_dropped.clear();
    Receiver live;
    Receiver doomed;
    ASSERT_TRUE(live.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    ASSERT_TRUE(doomed.CreateEx(0, "T", "", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    const HWND doomedHandle = doomed.GetSafeHwnd();

    // Both posts are accepted while their windows exist; the doomed window is destroyed before the
    // pump delivers.
    EXPECT_TRUE(::PostMessageOrDrop(live.GetSafeHwnd(), WM_USER + 7, 1, 0, &RecordDropped));
    EXPECT_TRUE(::PostMessageOrDrop(doomedHandle, WM_USER + 7, 2, 0, &RecordDropped));
    doomed.DestroyWindow();
    // Pumping delivers wParam 1 to live and hands the post with wParam 2 to RecordDropped instead
    // of a window.
    wintest::Pump();
    EXPECT_EQ(live.got, std::vector<WPARAM>{1});
    EXPECT_TRUE(doomed.got.empty());
    ASSERT_EQ(g_dropped.size(), 1u);
    EXPECT_EQ(g_dropped[0], std::make_pair(UINT(WM_USER + 7), WPARAM(2)));

    // Refused at once: the caller keeps the record, nothing is handed back.
    EXPECT_FALSE(::PostMessageOrDrop(doomedHandle, WM_USER + 7, 3, 0, &RecordDropped));
    // The refused post of wParam 3 never reaches the callback later either: the count stays at 1.
    wintest::Pump();
    EXPECT_EQ(g_dropped.size(), 1u);
    live.DestroyWindow();
}
