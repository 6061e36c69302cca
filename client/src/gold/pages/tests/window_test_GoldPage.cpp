// The gold business page and its pop-ups on the offscreen platform, without
// a front end: the tree, the board, the order entry on F2, the pop-ups that
// the broadcasts make (their slide on the services clock, "查看", closing by
// id, the keyboard left where the user types, the screen lock), the risk
// caption, the connection state, the forced logout and the
// end of the page.  Answers from a front end are the end-to-end test's part.
#include "CHJBZHJZHZHMXCHXDlg.h"
#include "CHJCommitDlg.h"
#include "CHJHYGGCHXXXDlg.h"
#include "CHJKHXXCHXDlg.h"
#include "CHJMMXGDlg.h"
#include "GoldTradeResource.h"
#include "CHJMainDlg.h"
#include "CHJMessageDlg.h"
#include "CHJNotifyTarget.h"
#include "CHJRiskNotifyDlg.h"
#include "CHJTranHandler.h"
#include "CHJUnReadBulletins.h"
#include "CHJUpDlg.h"
#include "CHJWTSHBDlg.h"
#include "CHJYJDCHXDlg.h"
#include "HJPageMessages.h"
#include "HJSessionInfo.h"
#include "NotifyWndList.h"
#include "ShellWindowTestSupport.h"

#include "CBroadcastPacket.h"
#include "CEdit.h"
#include "CWinApp.h"
#include "OwnedWindows.h"
#include "ScreenHold.h"
#include "WinHotKey.h"

#include <thread>

namespace {

using HJTranHandler::CHJTranHandler;

CWinApp g_app;

// The application's main window: counts the close messages it gets.
class MainWindow : public CWnd {
public:
    int closes = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_CLOSE) {
            ++closes;
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// The gold page with its page switch open to the test, for the items the
// tree does not offer.
class OpenablePage : public CHJMainDlg {
public:
    using CMainBaseDlg::OpenChildPage;
};

ArrayListMsg Row(std::initializer_list<const char*> cells)
{
    ArrayListMsg row;
    for (const char* c : cells)
        row.AddValue(std::string(c));
    return row;
}

// A window for the notices: a tool window without minimise or maximise box.
void ExpectToolWindow(CWnd* wnd)
{
    CString title;
    wnd->GetWindowText(title);
    EXPECT_TRUE(wndtest::IsToolWindow(wnd)) << title.GetString();
    EXPECT_FALSE(wndtest::HasMinMaxBox(wnd)) << title.GetString();
    EXPECT_TRUE(wndtest::HasFixedSize(wnd)) << title.GetString();   // no maximise from a window manager
}

class GoldPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(shellwin::LoadClientResources());
        handler.InitNotifyLists();
        CHJNotifyTarget::Install();
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 728), nullptr, 0));
        g_app.m_pMainWnd = &main;
        CHJMainDlg::SetScreenLockFlag(&lockFlag);
    }
    void TearDown() override
    {
        if (page && ::IsWindow(pageHandle))
            page->DestroyWindow();
        shellwin::Pump();
        g_app.m_pMainWnd = nullptr;
        main.DestroyWindow();
        CHJNotifyTarget::Uninstall();
        hjSessionInfo.Set(HJSessionValues());
    }

    // Opens the page with `reminders` unconfirmed statements and the given
    // unread bulletins (the unread list, when shown, is answered by `unread`).
    void Open(int reminders = 0, ArrayListMsg unread = ArrayListMsg())
    {
        HJSessionValues v;
        v.user_id = "8800012345";
        v.no_affirm_rpt_num = reminders;
        v.alm_noread_bulletin_list = unread;
        hjSessionInfo.Set(v);
        page = new OpenablePage;
        page->SetHandler(&handler);
        ASSERT_TRUE(page->Create(CMainBaseDlg::IDD, &main));
        pageHandle = page->GetSafeHwnd();
        page->ShowWindow(SW_SHOW);   // shown, then laid out, as the main window does
        page->MoveWindow(0, 0, 1000, 700);
        shellwin::Pump();
    }

    // Lets the start timer run its risk query (no front end: one prompt).
    void PassStartQuery()
    {
        prompts.Answer(services);
        services.Advance(std::chrono::milliseconds(CHJMainDlg::kStartDelayMs));
        ASSERT_EQ(prompts.Texts(), std::vector<std::string>{"连接风控服务器失败"});
        prompts.prompts.clear();
    }

    CHJMessageDlg* Popup(int id)
    {
        auto it = page->GetPopups().find(id);
        return it == page->GetPopups().end() ? nullptr : it->second;
    }
    CHJMessageDlg* OnlyPopup()
    {
        return page->GetPopups().size() == 1 ? page->GetPopups().begin()->second : nullptr;
    }
    std::string Status() { return shellwin::Text(page, CMainBaseDlg::IDC_STATUS); }

    // Broadcast records as the notify target posts them to the page.
    void SendBourseBulletin(const char* seqNo, const char* title)
    {
        auto* record = new tagTNewBourseBulletin;
        record->seq_no = seqNo;
        record->title = title;
        page->SendMessage(WM_HJ_BOURSE_BULLETIN, reinterpret_cast<WPARAM>(record));
    }
    void SendMemberBulletin(const char* id, const char* title)
    {
        auto* record = new tagTNewMemberBulletin;
        record->bulletin_id = id;
        record->title = title;
        page->SendMessage(WM_HJ_MEMBER_BULLETIN, reinterpret_cast<WPARAM>(record));
    }
    void SendRiskNotice(const char* title)
    {
        auto* record = new tagTRiskNotity;
        record->notify_title = title;
        page->SendMessage(WM_HJ_RISK_NOTIFY, reinterpret_cast<WPARAM>(record));
    }

    mfc::CGTestServices services;
    shellwin::AppFolder app;
    shellwin::PromptLog prompts;
    CHJTranHandler handler;
    MainWindow main;
    CHJMainDlg* page = nullptr;
    HWND pageHandle = nullptr;
    int lockFlag = 0;
};

TEST_F(GoldPage, OpensWithTreeBoardStatementReminderAndUnreadBulletins)
{
    std::vector<std::string> unreadRows;
    services.ScriptModal(CHJUnReadBulletins::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        auto& list = static_cast<CHJUnReadBulletins&>(*info.dialog);
        for (int r = 0; r < list.GetGrid().GetItemCount(); ++r)
            unreadRows.push_back(std::string(list.GetGrid().GetItemText(r, 0)) + "|" +
                                 std::string(list.GetGrid().GetItemText(r, 1)));
        prompts.Answer(services);
        shellwin::Click(info.dialog, CHJUnReadBulletins::IDC_VIEW);   // nothing selected
        return IDCANCEL;
    });
    ArrayListMsg unread;
    unread.AddValue(Row({"B0001", "交易时间调整通知"}));
    Open(3, unread);

    EXPECT_EQ(unreadRows, std::vector<std::string>{"B0001|交易时间调整通知"});
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"请先选中项"});
    ASSERT_NE(OnlyPopup(), nullptr);
    EXPECT_EQ(std::string(OnlyPopup()->GetText()), "您有3天的日结单未确认！");
    EXPECT_EQ(std::string(OnlyPopup()->GetKind()), "RJDAffirm");

    ASSERT_NE(page->GetBoard(), nullptr);
    EXPECT_TRUE(page->GetBoard()->IsWindowVisible());
    CRect board;
    page->GetBoard()->GetWindowRect(&board);
    page->ScreenToClient(&board);
    EXPECT_EQ(board.left, 194);
    EXPECT_EQ(board.top, 40);
    EXPECT_EQ(board.Width(), 1000 - 199);
    EXPECT_EQ(board.Height(), 200);

    // The tree: 21 items; item 2 opens the order panel (the tree selects its
    // first item when it first gets the focus), folders open nothing, the
    // monthly statement item opens its page.
    CTreeCtrl& tree = page->GetTree();
    EXPECT_EQ(tree.GetCount(), 21u);
    page->SelectTreeItem(2);
    CDialog* panel = page->GetCurrentPage();
    EXPECT_NE(dynamic_cast<CHJWTSHBDlg*>(panel), nullptr);
    page->SelectTreeItem(20);
    EXPECT_EQ(page->GetCurrentPage(), panel);
    page->SelectTreeItem(42);
    EXPECT_NE(dynamic_cast<CHJYJDCHXDlg*>(page->GetCurrentPage()), nullptr);
    EXPECT_EQ(page->GetCurrentItemData(), 42u);
    EXPECT_NE(Status().find("断开"), std::string::npos);

    for (int id : CHJMainDlg::kNotifyIds)
        EXPECT_EQ(CTranHandler::GetNotifyWnds(&handler, id)->Snapshot(), std::vector<HWND>{pageHandle}) << id;
    EXPECT_EQ(g_hConnStateWnd.load(), pageHandle);

    page->SelectTreeItem(2);
    tagCustRiskDegreeChange change;
    change.risk_degree1 = "0.8567";
    page->SendMessage(WM_HJ_RISK_DEGREE_CHANGE, reinterpret_cast<WPARAM>(&change));
    page->SendMessage(WM_HJ_CONN_STATE, 1);
    shellwin::WriteArtifact(page, "gold_page");
}

template <class Page>
bool Is(CDialog* dialog)
{
    return dynamic_cast<Page*>(dialog) != nullptr;
}

// Items 11, 12, 13 and 24 are in no tree item, yet the page makes their
// pages when asked for them.
TEST_F(GoldPage, ItemsOutsideTheTreeOpenTheirPages)
{
    Open();
    struct Case {
        int item;
        bool (*is)(CDialog*);
    };
    const Case cases[] = {
        {11, Is<CHJKHXXCHXDlg>},
        {12, Is<CHJDLMMXGDlg>},
        {13, Is<CHJZJMMXGDlg>},
        {24, Is<CHJBZHJZHZHMXCHXDlg>},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMainBaseDlg::FindTreeItem(page->GetTree(), page->GetTree().GetRootItem(), c.item), nullptr) << c.item;
        static_cast<OpenablePage*>(page)->OpenChildPage(c.item, "item");
        CDialog* shown = page->GetCurrentPage();
        ASSERT_NE(shown, nullptr) << c.item;
        EXPECT_TRUE(c.is(shown)) << c.item;
        EXPECT_TRUE(shown->IsWindowVisible()) << c.item;
    }
    static_cast<OpenablePage*>(page)->OpenChildPage(11, "item");
    auto* info = dynamic_cast<CHJKHXXCHXDlg*>(page->GetCurrentPage());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->GetWindow(GW_CHILD), nullptr) << "an empty page";
}

TEST_F(GoldPage, NoReminderWithoutUnconfirmedStatementsAndNoListWithoutUnreadBulletins)
{
    Open(0);
    EXPECT_TRUE(page->GetPopups().empty());
    EXPECT_TRUE(services.Modals().empty());
}

TEST_F(GoldPage, F2OpensTheOrderEntryWhileThePageIsVisible)
{
    Open();
    // No front end here: the order entry's fare and funds queries fail, each
    // with its prompt (three at the first opening, one at each further one).
    services.AllowUnusedAnswers();
    prompts.Answer(services, 8);
    page->SendMessage(WM_HOTKEY, CHJMainDlg::kHotKeyId, MAKELPARAM(0, 0x71));
    CHJCommitDlg* entry = page->GetOrderEntry();
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->IsWindowVisible());
    EXPECT_NE(dynamic_cast<CHJWTSHBDlg*>(page->GetCurrentPage()), nullptr);
    CDialog* panel = page->GetCurrentPage();

    // The second F2 reuses the window, empties the quantity, keeps the panel.
    entry->SetDlgItemText(IDC_HJT_QUANTITY, "5");
    entry->ShowWindow(SW_HIDE);
    page->SendMessage(WM_HOTKEY, CHJMainDlg::kHotKeyId, MAKELPARAM(0, 0x71));
    EXPECT_EQ(page->GetOrderEntry(), entry);
    EXPECT_TRUE(entry->IsWindowVisible());
    EXPECT_EQ(shellwin::Text(entry, IDC_HJT_QUANTITY), "");
    EXPECT_EQ(page->GetCurrentPage(), panel);

    // Another business shown: F2 does nothing.
    entry->ShowWindow(SW_HIDE);
    page->ShowWindow(SW_HIDE);
    page->SendMessage(WM_HOTKEY, CHJMainDlg::kHotKeyId, MAKELPARAM(0, 0x71));
    EXPECT_FALSE(entry->IsWindowVisible());

    // The key itself, pressed in one of the program's windows.
    page->ShowWindow(SW_SHOW);
    page->GetTree().SetFocus();
    shellwin::Key(&page->GetTree(), 0x71);
    EXPECT_TRUE(wndtest::PumpUntil([&] { return entry->IsWindowVisible() != FALSE; }, std::chrono::seconds(5)));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>(5, "连接服务器失败！"));
}

TEST_F(GoldPage, BroadcastsBecomePopupsAndCloseByIdReachesLiveOnesOnly)
{
    Open();
    // A member bulletin through the handler, dispatched on another thread.
    std::thread network([&] {
        CBroadcastPacket p("onNewMemberBulletin");
        p.AddParameter("bulletin_id", std::string("B0002"));
        p.AddParameter("title", std::string("保证金比例调整"));
        handler.OnRecvPacket(p);
    });
    network.join();
    ASSERT_TRUE(wndtest::PumpUntil([&] { return page->GetPopups().size() == 1; }));
    CHJMessageDlg* member = OnlyPopup();
    EXPECT_EQ(std::string(member->GetKey()), "B0002");
    EXPECT_EQ(std::string(member->GetText()), "保证金比例调整");
    EXPECT_EQ(std::string(shellwin::Text(member, CHJMessageDlg::IDC_TEXT)), "保证金比例调整");
    const int memberId = member->GetId();

    // An exchange bulletin is shown but kept in no map; a risk notice is.
    SendBourseBulletin("E7", "交易所公告");
    SendRiskNotice("追加保证金通知");
    ASSERT_EQ(page->GetPopups().size(), 2u);
    EXPECT_EQ(std::string(Popup(memberId + 1)->GetText()), "追加保证金通知");
    shellwin::WriteArtifact(Popup(memberId + 1), "gold_popup");

    const HWND memberWnd = member->GetSafeHwnd();
    page->SendMessage(WM_HJ_CLOSE_POPUP, 0, memberId);
    EXPECT_FALSE(::IsWindow(memberWnd));
    EXPECT_EQ(Popup(memberId), nullptr);
    page->SendMessage(WM_HJ_CLOSE_POPUP, 0, memberId);   // ended: nothing
    page->SendMessage(WM_HJ_CLOSE_POPUP, 0, 999);
    EXPECT_EQ(page->GetPopups().size(), 1u);
}

TEST_F(GoldPage, PopupsSlideOnTheServicesClock)
{
    // Taskbar at the bottom: the pop-up rises and stays.
    services.SetScreen({1024, 768}, {0, 0, 1024, 728});
    Open();
    PassStartQuery();
    page->SendMessage(WM_HJ_SYS_INIT);
    CHJMessageDlg* stays = OnlyPopup();
    ASSERT_NE(stays, nullptr);
    EXPECT_EQ(std::string(stays->GetText()), "您上个交易日日结单未确认！");
    EXPECT_EQ(stays->GetPlan().direction, 4);
    services.Advance(std::chrono::seconds(10));
    EXPECT_EQ(stays->GetState(), 4);
    CRect r;
    stays->GetWindowRect(&r);
    EXPECT_EQ(r.right, 1024);
    EXPECT_EQ(r.bottom, 728);

    // Taskbar on the left: in from the left, 3000 ms, out again, closed.
    services.SetScreen({1024, 768}, {40, 0, 1024, 768});
    page->SendMessage(WM_HJ_SYS_INIT);
    ASSERT_EQ(page->GetPopups().size(), 2u);
    CHJMessageDlg* passes = Popup(1);
    ASSERT_NE(passes, nullptr);
    const HWND passesWnd = passes->GetSafeHwnd();
    EXPECT_EQ(passes->GetPlan().direction, 2);
    const int width = passes->GetPlan().travel;
    services.Advance(std::chrono::milliseconds(passes->GetPlan().periodIn * (width / 2 + 1)));
    EXPECT_EQ(passes->GetState(), 2);
    EXPECT_EQ(passes->GetPosition().x, 40);
    services.Advance(std::chrono::milliseconds(2900));
    EXPECT_EQ(passes->GetState(), 2);
    services.Advance(std::chrono::seconds(5));
    shellwin::Pump();
    EXPECT_FALSE(::IsWindow(passesWnd));
    EXPECT_EQ(page->GetPopups().size(), 1u);
}

// At 1280 x 800 without a taskbar (a window manager without a panel) the
// pop-ups stack upward from the bottom right corner, each wholly on screen
// and none over another, each painted with its picture, text and button;
// once the work area has no room left, a new one makes the oldest go.
TEST_F(GoldPage, PopupsStackUpTheWorkAreaAndTheOldestGoesWhenNoRoomIsLeft)
{
    const CRect work(0, 0, 1280, 800);
    services.SetScreen({1280, 800}, work);
    Open();
    PassStartQuery();
    auto settle = [&] {   // five seconds, in steps as a real clock moves
        for (int ms = 0; ms < 5000; ms += 10) {
            services.Advance(std::chrono::milliseconds(10));
            shellwin::Pump();
        }
    };
    auto expectPlaced = [&](const char* when) {
        const std::vector<CHJMessageDlg*>& shown = CHJMessageDlg::Shown();
        for (size_t i = 0; i < shown.size(); ++i) {
            CRect r, view;
            shown[i]->GetWindowRect(&r);
            shown[i]->GetDlgItem(CHJMessageDlg::IDC_VIEW)->GetWindowRect(&view);
            EXPECT_TRUE(r.left >= work.left && r.top >= work.top && r.right <= work.right && r.bottom <= work.bottom)
                << when << ": pop-up " << i << " at " << r.left << "," << r.top << "-" << r.right << "," << r.bottom;
            EXPECT_TRUE(view.top >= work.top && view.bottom <= work.bottom) << when << ": 查看 of pop-up " << i;
            for (size_t j = i + 1; j < shown.size(); ++j) {
                CRect other, both;
                shown[j]->GetWindowRect(&other);
                EXPECT_FALSE(both.IntersectRect(&r, &other)) << when << ": pop-ups " << i << " and " << j;
            }
        }
    };

    page->SendMessage(WM_HJ_SYS_INIT);
    SendMemberBulletin("B0002", "保证金比例调整");
    SendRiskNotice("追加保证金通知");
    settle();
    const std::vector<CHJMessageDlg*> three = CHJMessageDlg::Shown();
    ASSERT_EQ(three.size(), 3u);
    expectPlaced("three");
    CRect first;
    three[0]->GetWindowRect(&first);
    EXPECT_EQ(first.right, work.right);
    EXPECT_EQ(first.bottom, work.bottom);
    for (size_t i = 0; i < three.size(); ++i) {
        EXPECT_EQ(three[i]->GetState(), 4) << i;   // risen and staying
        CRect r, below;
        three[i]->GetWindowRect(&r);
        if (i > 0) {
            three[i - 1]->GetWindowRect(&below);
            EXPECT_EQ(r.bottom, below.top) << i;   // right above the one before
        }
        // Painted: the picture, the text and the skinned "查看".
        EXPECT_GT(shellwin::PictureShare(three[i], "右下角弹出对话框背景.bmp"), 0.5) << i;
        EXPECT_FALSE(wndtest::Ink(wndtest::Grab(three[i]->GetDlgItem(CHJMessageDlg::IDC_TEXT)), RGB(0, 0, 0))
                         .IsRectEmpty())
            << i;
        EXPECT_GT(shellwin::PictureShare(three[i]->GetDlgItem(CHJMessageDlg::IDC_VIEW), "Btn.bmp"), 0.5) << i;
    }
    std::vector<CWnd*> windows(three.begin(), three.end());
    wndtest::GrabScreen(work, windows, RGB(58, 110, 165))
        .Save((std::filesystem::path(QUORIN_ARTIFACT_DIR) / "gold_popups_1280x800.png").string());
    EXPECT_TRUE(wndtest::SaveScreenWhenAsked("gold_popups"));

    // Exchange bulletins until the work area is full; the next one makes
    // the oldest go as at the end of its course and takes its band.
    const HWND oldest = three[0]->GetSafeHwnd();
    const int oldestId = three[0]->GetId();
    size_t count = 3;
    for (int i = 0; i < 20 && ::IsWindow(oldest); ++i) {
        SendBourseBulletin(("E" + std::to_string(i)).c_str(), "交易所公告");
        if (::IsWindow(oldest)) {
            EXPECT_EQ(CHJMessageDlg::Shown().size(), ++count);
        }
        settle();
    }
    EXPECT_FALSE(::IsWindow(oldest));
    EXPECT_EQ(Popup(oldestId), nullptr);   // the page was told
    EXPECT_EQ(CHJMessageDlg::Shown().size(), count);
    EXPECT_EQ(CHJMessageDlg::Shown().back()->GetOffset(), 0);
    expectPlaced("full");
    windows.assign(CHJMessageDlg::Shown().begin(), CHJMessageDlg::Shown().end());
    wndtest::GrabScreen(work, windows, RGB(58, 110, 165))
        .Save((std::filesystem::path(QUORIN_ARTIFACT_DIR) / "gold_popups_1280x800_full.png").string());
    EXPECT_TRUE(wndtest::SaveScreenWhenAsked("gold_popups_full"));
}

TEST_F(GoldPage, ViewOpensTheDetailWithTheSlideHeldAndThenSlidesOut)
{
    services.SetScreen({1024, 768}, {40, 0, 1024, 768});
    Open();
    PassStartQuery();
    auto* record = new tagTRiskNotity;
    record->acct_no = "8800012345";
    record->notify_title = "追加保证金通知";
    record->notify_content = "请追加保证金。";
    record->risk_idx2 = "1.052";
    record->call_margin = "25000";
    record->exch_date = "20261214093000";
    page->SendMessage(WM_HJ_RISK_NOTIFY, reinterpret_cast<WPARAM>(record));
    CHJMessageDlg* popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    const HWND popupWnd = popup->GetSafeHwnd();
    services.Advance(std::chrono::milliseconds(40));
    const POINT before = popup->GetPosition();

    std::map<int, std::string> shown;
    services.ScriptModal(CHJRiskNotifyDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        for (int id : {1030, 1144, 1145, 1146, 1147, 1143})
            shown[id] = shellwin::Text(info.dialog, id);
        services.Advance(std::chrono::seconds(20));   // the pop-up holds still meanwhile
        EXPECT_TRUE(::IsWindow(popupWnd));
        EXPECT_EQ(popup->GetPosition().x, before.x);
        return IDCANCEL;
    });
    shellwin::Click(popup, CHJMessageDlg::IDC_VIEW);
    EXPECT_EQ(shown[1030], "追加保证金通知");
    EXPECT_EQ(shown[1144], "8800012345");
    EXPECT_EQ(shown[1145], "1.052");
    EXPECT_EQ(shown[1146], "25,000.00");
    EXPECT_EQ(shown[1147], "2026-12-14");
    EXPECT_EQ(shown[1143], "请追加保证金。");
    services.Advance(std::chrono::seconds(5));
    shellwin::Pump();
    EXPECT_FALSE(::IsWindow(popupWnd));
    EXPECT_TRUE(page->GetPopups().empty());

    // A statement reminder's "查看" opens the daily statement item and runs
    // its query, which has no front end here.
    page->SendMessage(WM_HJ_SYS_INIT);
    prompts.Answer(services);
    shellwin::Click(OnlyPopup(), CHJMessageDlg::IDC_VIEW);
    shellwin::Pump();
    EXPECT_EQ(page->GetCurrentItemData(), 41u);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"连接服务器失败！"});
    prompts.prompts.clear();

    // An exchange bulletin whose request cannot go out keeps its course.
    SendBourseBulletin("E7", "交易所公告");
    std::vector<HWND> owned = GetOwnedWindows(pageHandle, false);
    CHJMessageDlg* bourseDlg = nullptr;
    for (HWND h : owned)
        if (auto* d = dynamic_cast<CHJMessageDlg*>(CWnd::FromHandle(h)); d && d->GetKind() == "Bourse")
            bourseDlg = d;
    ASSERT_NE(bourseDlg, nullptr);
    services.Advance(std::chrono::milliseconds(40));
    const int state = bourseDlg->GetState();
    prompts.Answer(services);
    shellwin::Click(bourseDlg, CHJMessageDlg::IDC_VIEW);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"连接服务器失败！"});
    EXPECT_EQ(bourseDlg->GetState(), state);
    const POINT held = bourseDlg->GetPosition();
    services.Advance(std::chrono::milliseconds(40));
    EXPECT_NE(bourseDlg->GetPosition().x, held.x);   // still sliding in
}

TEST_F(GoldPage, ANoticeLeavesTheKeysWithTheEditOfThePageAndIsAToolWindow)
{
    services.SetScreen({1024, 768}, {0, 0, 1024, 728});
    Open();
    PassStartQuery();
    CEdit edit;   // an entry field of the page, where the user types
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(300, 300, 420, 324), page, 4242));
    main.SetActiveWindow();
    edit.SetFocus();
    ASSERT_TRUE(wndtest::PumpUntil([&] {
        return CWnd::GetFocus() == &edit && wndtest::HasKeyboardFocus(&main);
    }));
    wndtest::TypeWhereTheFocusIs("1");

    // Notices arrive while the user types; they slide in beside the edit.
    SendRiskNotice("追加保证金通知");
    SendMemberBulletin("B0002", "保证金比例调整");
    SendBourseBulletin("E7", "交易所公告");
    page->SendMessage(WM_HJ_SYS_INIT);
    services.Advance(std::chrono::milliseconds(300));
    shellwin::Pump();
    wndtest::TypeWhereTheFocusIs("23");
    shellwin::Pump();
    CString text;
    edit.GetWindowText(text);
    EXPECT_EQ(std::string(text), "123");
    EXPECT_EQ(CWnd::GetActiveWindow(), &main);
    ASSERT_EQ(CHJMessageDlg::Shown().size(), 4u);
    for (CHJMessageDlg* popup : CHJMessageDlg::Shown()) {
        EXPECT_TRUE(popup->IsWindowVisible());
        ExpectToolWindow(popup);
    }

    // Their detail windows and the unread-bulletin list are tool windows too.
    CHJRiskNotifyDlg risk(page);
    CHJUnReadBulletins list(page);
    CHJHYGGCHXXXDlg detail(page);
    for (CPopupBaseDlg* dlg : std::initializer_list<CPopupBaseDlg*>{&risk, &list, &detail}) {
        ASSERT_TRUE(dlg->CreateModeless(page));
        ExpectToolWindow(dlg);
        dlg->DestroyWindow();
    }
}

TEST_F(GoldPage, ANoticeThatComesWhileTheScreenIsLockedWaitsAndNoneGoesUnseen)
{
    services.SetScreen({1024, 768}, {40, 0, 1024, 768});   // taskbar on the left: notices stay 3 s and go
    Open();
    PassStartQuery();
    SendRiskNotice("追加保证金通知");
    CHJMessageDlg* before = OnlyPopup();
    ASSERT_NE(before, nullptr);
    const HWND beforeWnd = before->GetSafeHwnd();
    const PopupSlidePlan plan = before->GetPlan();
    services.Advance(std::chrono::milliseconds(plan.periodIn * (plan.travel / 2 + 1)));
    ASSERT_EQ(before->GetState(), 2);   // in view, staying

    ScreenHold::Begin();   // the screen lock
    EXPECT_FALSE(before->IsWindowVisible());
    SendMemberBulletin("B0002", "保证金比例调整");
    ASSERT_EQ(page->GetPopups().size(), 2u);
    CHJMessageDlg* during = Popup(before->GetId() + 1);
    ASSERT_NE(during, nullptr);
    services.Advance(std::chrono::seconds(60));
    shellwin::Pump();
    EXPECT_TRUE(::IsWindow(beforeWnd));   // its stay waits for the unlock
    EXPECT_EQ(before->GetState(), 2);
    EXPECT_FALSE(during->IsWindowVisible());
    EXPECT_EQ(during->GetState(), 0);
    EXPECT_EQ(during->GetPosition().x, during->GetPlan().hidden.x);

    ScreenHold::End(true);   // unlocked: both are there, the new one slides in
    EXPECT_TRUE(before->IsWindowVisible());
    EXPECT_TRUE(during->IsWindowVisible());
    EXPECT_EQ(std::string(shellwin::Text(during, CHJMessageDlg::IDC_TEXT)), "保证金比例调整");
    services.Advance(std::chrono::milliseconds(during->GetPlan().periodIn * 3));
    EXPECT_EQ(during->GetState(), 1);
    EXPECT_NE(during->GetPosition().x, during->GetPlan().hidden.x);
    services.Advance(std::chrono::seconds(10));
    shellwin::Pump();
    EXPECT_FALSE(::IsWindow(beforeWnd));
    EXPECT_TRUE(page->GetPopups().empty());
}

TEST_F(GoldPage, APageThatGoesWhileViewRunsLeavesThePopupToFinishIt)
{
    Open();
    SendRiskNotice("追加保证金通知");
    CHJMessageDlg* popup = OnlyPopup();
    ASSERT_NE(popup, nullptr);
    const HWND popupWnd = popup->GetSafeHwnd();
    services.ScriptModal(CHJRiskNotifyDlg::IDD, [&](const mfc::ModalInfo&) -> INT_PTR {
        page->DestroyWindow();   // the program ends under the detail window
        EXPECT_FALSE(::IsWindow(popupWnd));
        return IDCANCEL;
    });
    shellwin::Click(popup, CHJMessageDlg::IDC_VIEW);
    shellwin::Pump();
    EXPECT_FALSE(::IsWindow(pageHandle));
}

TEST_F(GoldPage, RiskCaptionConnectionStateAndTheStartQuery)
{
    Open();
    tagCustRiskDegreeChange change;
    change.risk_degree1 = "0.8567";
    page->SendMessage(WM_HJ_RISK_DEGREE_CHANGE, reinterpret_cast<WPARAM>(&change));
    EXPECT_EQ(std::string(page->GetRiskCaption()), "     风险度： 86%");

    page->SendMessage(WM_HJ_CONN_STATE, 1);
    EXPECT_NE(Status().find("连接状态:  连接"), std::string::npos);
    page->SendMessage(WM_HJ_CONN_STATE, 2);
    EXPECT_NE(Status().find("连接状态:  断开"), std::string::npos);

    // Three seconds after opening: the risk server cannot be reached, one
    // prompt, no second query, the caption stays.
    prompts.Answer(services);
    services.Advance(std::chrono::milliseconds(2999));
    EXPECT_TRUE(prompts.prompts.empty());
    services.Advance(std::chrono::milliseconds(1));
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"连接风控服务器失败"});
    services.Advance(std::chrono::seconds(10));
    EXPECT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(std::string(page->GetRiskCaption()), "     风险度： 86%");
}

TEST_F(GoldPage, ForcedLogoutClosesTheProgramWithoutAsking)
{
    Open();
    prompts.Answer(services);
    page->SendMessage(WM_HJ_FORCE_LOGOUT);
    EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"当前账号已在其他地方登录，您将被强制退出！"});
    EXPECT_EQ(prompts.prompts[0].icon, CPromptDlg::kIconError);
    EXPECT_EQ(lockFlag, 1);
    EXPECT_EQ(main.closes, 1);
}

TEST_F(GoldPage, ClosingThePageUnregistersItAndDropsThePostsStillQueued)
{
    Open();
    // Records posted to the page just before it goes are freed, not lost
    // (the leak checker of the sanitizer build sees it).
    auto* bulletin = new tagTNewMemberBulletin;
    bulletin->title = "x";
    EXPECT_TRUE(CNotifyTarget::PostTo(pageHandle, WM_HJ_MEMBER_BULLETIN, reinterpret_cast<WPARAM>(bulletin), 0));
    page->DestroyWindow();
    shellwin::Pump();
    for (int id : CHJMainDlg::kNotifyIds)
        EXPECT_EQ(CTranHandler::GetNotifyWnds(&handler, id)->Size(), 0u) << id;
    EXPECT_EQ(g_hConnStateWnd.load(), nullptr);
    EXPECT_FALSE(CNotifyTarget::PostTo(pageHandle, WM_HJ_SYS_INIT, 0, 0));
}

} // namespace
