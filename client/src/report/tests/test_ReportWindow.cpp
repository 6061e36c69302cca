// The report window and its screen view: showing receipts and statements,
// closing and telling the owner, the title and confirmation rules, the
// off-screen bitmap and scrolling.
#include "CReportDlg.h"
#include "CReportView.h"
#include "ReceiptPicture.h"
#include "ReportFixtures.h"
#include "ReportWindowSupport.h"
#include "WndTestPictures.h"
#include "resource.h"

#include <gtest/gtest.h>

using namespace reporttest;

namespace {

// The shown window is painted whole: nothing left black, beyond the page the
// window's background, the page white with the report on it.
void ExpectPaintedWhole(const ReceiptPicture& shot)
{
    ASSERT_TRUE(shot.Shown()) << "never shown on the screen";
    EXPECT_TRUE(shot.Black().IsRectEmpty()) << "black at " << ReceiptPicture::At(shot.Black());
    EXPECT_NE(shot.Background(), RGB(0, 0, 0));
    EXPECT_TRUE(shot.Stray().IsRectEmpty()) << "beyond the page at " << ReceiptPicture::At(shot.Stray());
    EXPECT_EQ(shot.Picture().Pixel(shot.Page().right - 1, shot.Page().top), RGB(255, 255, 255));
    EXPECT_FALSE(wndtest::InkNot(shot.Picture(), RGB(255, 255, 255), shot.Page()).IsRectEmpty());
}

class ReportWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(reportwin::LoadClientResources()); }

    CReportDlg* Open(CWnd* parent)
    {
        auto* dlg = new CReportDlg;
        EXPECT_TRUE(dlg->Create(CReportDlg::IDD, parent));
        return dlg;
    }

    mfc::CGTestServices services;
    reportwin::AppFolder app;
};

TEST_F(ReportWindow, ReceiptShowsItsLinesAndTellsTheOwnerWhenEscCloses)
{
    reportwin::OwnerPage owner;
    CReportDlg* dlg = Open(&owner);
    dlg->SetOwnerPage(&owner);
    std::vector<ReportLine> lines{{"交易名称:", "基金买入"}, {"交易流水号:", "20261214000123"},
                                  {"交易日期:", "20261214"},  {"交易时间:", "101530"}};
    dlg->ShowDetailList(lines, "基金买入", "基金买入成功");
    const HWND hwnd = dlg->GetSafeHwnd();

    CString caption;
    dlg->GetWindowText(caption);
    EXPECT_STREQ(caption, "基金买入");
    EXPECT_STREQ(dlg->Heading(), "基金买入成功");
    ASSERT_EQ(dlg->Lines().size(), 4u);
    EXPECT_TRUE(dlg->IsWindowVisible());
    CRect r;
    dlg->GetWindowRect(r);
    EXPECT_NEAR(r.Width(), 780, 8);  // the frame may add its border
    EXPECT_NEAR(r.Height(), 500, 8);
    EXPECT_FALSE(dlg->GetDlgItem(IDC_REPORT_CONFIRM)->IsWindowVisible());
    EXPECT_FALSE(dlg->GetDlgItem(IDC_REPORT_EXPORT)->IsWindowVisible());
    EXPECT_TRUE(dlg->GetDlgItem(IDC_REPORT_PREVIEW)->IsWindowVisible());

    CReportView* view = dlg->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_kind, CReportBase::kLineList);
    EXPECT_STREQ(view->m_title, "基金买入成功");
    // The view fills the window above the button row, and the bitmap has ink.
    CRect client, viewRect;
    dlg->GetClientRect(client);
    view->GetWindowRect(viewRect);
    EXPECT_EQ(viewRect.Height(), client.Height() - 32);
    const wndtest::Picture drawn = wndtest::Picture::Of(*view->MemoryDC()->GetCurrentBitmap());
    EXPECT_FALSE(wndtest::InkNot(drawn, RGB(255, 255, 255)).IsRectEmpty());
    wndtest::Pump();
    wndtest::SavePicture(dlg, reportwin::ArtifactPath("receipt-window.png"));

    // Enter does nothing; Esc closes and tells the owner once.
    wndtest::PressKey(dlg, VK_RETURN);
    wndtest::Pump();
    EXPECT_TRUE(::IsWindow(hwnd));
    EXPECT_EQ(owner.closedMessages, 0);
    wndtest::PressKey(dlg, VK_ESCAPE);
    wndtest::Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(owner.closedMessages, 1);
}

TEST_F(ReportWindow, ClosingAfterTheOwnerIsGoneTellsNobody)
{
    auto* owner = new reportwin::OwnerPage;
    CReportDlg* dlg = Open(nullptr);
    dlg->SetOwnerPage(owner);
    dlg->ShowDetailList(Lines(3), "理财签约", "理财签约成功");
    owner->DestroyWindow();
    const HWND hwnd = dlg->GetSafeHwnd();
    dlg->SendMessage(WM_COMMAND, IDCANCEL, 0);
    wndtest::Pump();
    EXPECT_FALSE(::IsWindow(hwnd));
    EXPECT_EQ(owner->closedMessages, 0);
    delete owner;
}

TEST_F(ReportWindow, ScreenViewShowsEveryLineOfALongList)
{
    CReportDlg* dlg = Open(nullptr);
    dlg->ShowDetailList(Lines(200), "明细", "明细查询");
    CReportView* view = dlg->View();
    ASSERT_NE(view, nullptr);
    // One long page: listTop + 100 rows + the margin of 100.
    EXPECT_EQ(view->ContentHeight(), 64 + 100 * 20 + 100);
    const wndtest::Picture drawn = wndtest::Picture::Of(*view->MemoryDC()->GetCurrentBitmap());
    EXPECT_FALSE(wndtest::InkNot(drawn, RGB(255, 255, 255), CRect(0, 64 + 99 * 20, 700, 64 + 100 * 20)).IsRectEmpty());
    dlg->DestroyWindow();
}

TEST_F(ReportWindow, StatementBitmapHeightAndWidth)
{
    CReportDlg* dlg = Open(nullptr);
    services.ScriptModal(IDD_PROMPT, IDOK);  // "2201" has no route here
    tagRsp6007 answer = Statement(0, 0, 0, 0, 0);
    dlg->ShowStatement(true, answer, "20261214");
    CReportView* view = dlg->View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->ContentHeight(), (15 * 20 + 82) + (2 * 8 + 2 * 18) + 100);
    CRect client;
    view->GetClientRect(client);
    EXPECT_GE(view->ContentWidth(), client.Width());
    EXPECT_STREQ(view->m_title, "客户日结单2026年12月14日");
    CString caption;
    dlg->GetWindowText(caption);
    EXPECT_STREQ(caption, "日结单查询");
    ASSERT_EQ(services.Modals().size(), 1u);
    EXPECT_FALSE(dlg->GetDlgItem(IDC_REPORT_CONFIRM)->IsWindowVisible());
    wndtest::Pump();
    wndtest::SavePicture(dlg, reportwin::ArtifactPath("statement-window.png"));
    dlg->DestroyWindow();
}

// The view copies a client-sized part of its page; where the client area
// reaches beyond the page (a short receipt, a window made larger than the
// page) it shows the window's background, never black.
TEST_F(ReportWindow, TheViewBeyondThePageShowsTheWindowsBackground)
{
    struct Case {
        const char* name;
        int lines;        // 0: a daily statement
        int width, height;
        int scrolledDown; // vertical position before the window takes its size
    };
    const Case cases[] = {
        {"receipt-window", 4, 780, 500, 0},
        {"receipt-window-1600x1000", 14, 1600, 1000, 0},
        {"statement-window-1280x800", 0, 1280, 800, 0},
        {"list-window-scrolled-then-enlarged", 100, 1280, 800, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CReportDlg* dlg = Open(nullptr);
        if (c.lines > 0) {
            dlg->ShowDetailList(Lines(c.lines), "基金买入", "基金买入成功");
        } else {
            services.ScriptModal(IDD_PROMPT, IDOK);   // "2201" has no route here
            dlg->ShowStatement(true, Statement(2, 2, 2, 3, 2), "20261214");
        }
        CReportView* view = dlg->View();
        ASSERT_NE(view, nullptr);
        if (c.scrolledDown > 0)
            view->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, c.scrolledDown), 0);
        dlg->SetWindowPos(nullptr, 0, 0, c.width, c.height, SWP_NOZORDER | SWP_NOACTIVATE);

        const ReceiptPicture shot = ReceiptPicture::Of(dlg);
        ASSERT_FALSE(shot.Beyond().empty());
        ExpectPaintedWhole(shot);
        shot.Save(reportwin::ArtifactPath(std::string(c.name) + ".png"));
        EXPECT_TRUE(wndtest::SaveScreenWhenAsked(c.name));
        dlg->DestroyWindow();
        wndtest::Pump();
    }
}

// A receipt as the trade pages open it: modeless, a child window of the
// page as its parent, shown by ShowDetailList at its own place.  What the
// screen shows there (under a real X server the server's own pixels) is the
// whole window painted: nothing left black, the page, and beyond it the
// window's background.
TEST_F(ReportWindow, AReceiptOfAPageIsPaintedOnTheScreen)
{
    struct Case {
        const char* name;
        int lines;
    };
    const Case cases[] = {
        {"receipt-on-screen", 12},       // shorter than the view
        {"long-list-on-screen", 200},    // longer: the view scrolls
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWnd main;
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, 0));
        CWnd page;
        ASSERT_TRUE(page.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(200, 100, 1200, 800), &main, 1));
        CReportDlg* dlg = Open(&page);
        dlg->SetOwnerPage(&page);
        dlg->ShowDetailList(Lines(c.lines), "基金买入", "基金买入成功");

        const ReceiptPicture shot = ReceiptPicture::Of(dlg);
        ExpectPaintedWhole(shot);
        EXPECT_TRUE(shot.Save(reportwin::ArtifactPath(ReceiptPicture::FileName(c.name))));
        EXPECT_TRUE(wndtest::SaveScreenWhenAsked(c.name));
        dlg->DestroyWindow();
        wndtest::Pump();
    }
}

TEST_F(ReportWindow, ScrollRequestsMoveWithinTheRange)
{
    CReportDlg* dlg = Open(nullptr);
    dlg->ShowDetailList(Lines(200), "明细", "明细查询");
    CReportView* view = dlg->View();
    ASSERT_NE(view, nullptr);
    int lo = 0, hi = 0;
    view->GetScrollRange(SB_VERT, &lo, &hi);
    CRect client;
    view->GetClientRect(client);
    ASSERT_GT(hi, 100);

    struct Case {
        int from;
        UINT code;
        int pos;
        int expected;
    };
    const Case cases[] = {
        {3, SB_LINEUP, 0, 0},         {3, SB_PAGEUP, 0, 0},          {20, SB_LINEUP, 0, 15},
        {20, SB_LINEDOWN, 0, 25},     {20, SB_PAGEDOWN, 0, 30},      {20, SB_PAGEUP, 0, 10},
        {hi - 2, SB_LINEDOWN, 0, hi}, {hi - 2, SB_PAGEDOWN, 0, hi},  {20, SB_THUMBTRACK, 77, 77},
        {20, SB_THUMBPOSITION, 60, 60}, {20, SB_TOP, 0, 0},          {20, SB_BOTTOM, 0, hi},
        {20, SB_ENDSCROLL, 0, 20},
    };
    for (const Case& c : cases) {
        view->SetScrollPos(SB_VERT, c.from);
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(c.code, c.pos), 0);
        EXPECT_EQ(view->GetScrollPos(SB_VERT), c.expected) << "code " << c.code << " from " << c.from;
    }
    // The wheel: one line per notch whatever the delta.
    view->SetScrollPos(SB_VERT, 20);
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-360)), 0);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 25);
    view->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 120), 0);
    EXPECT_EQ(view->GetScrollPos(SB_VERT), 20);
    // Painting copies the bitmap at the scroll position.
    view->SetScrollPos(SB_VERT, hi);
    view->Invalidate();
    wndtest::Pump();
    EXPECT_FALSE(wndtest::InkNot(wndtest::Grab(view), RGB(255, 255, 255)).IsRectEmpty());
    dlg->DestroyWindow();
}

TEST(ReportTitle, BuildTitleAndConfirmRules)
{
    struct TitleCase {
        bool list, daily;
        const char* date;
        const char* title;
    };
    const TitleCase titles[] = {
        {true, true, "20261214", "头"},
        {false, true, "20261214", "客户日结单2026年12月14日"},
        {false, true, "2026121", "客户日结单2026121"},
        {false, false, "201105", "客户月结单2011年05月"},
        {false, false, "20115", "客户月结单20115"},
    };
    for (const TitleCase& c : titles)
        EXPECT_STREQ(CReportDlg::BuildTitle(c.list, c.daily, "头", c.date), c.title) << c.date;

    struct ConfirmCase {
        const char *sysStat, *exchDate, *date, *affirm;
        bool shown;
    };
    const ConfirmCase confirms[] = {
        {"0", "20261215", "20261214", "", true},
        {"0", "20261215", "20261214", "20261214", false},  // confirmed on its date
        {"0", "20261214", "20261214", "", false},          // today, market not closed
        {"7", "20261214", "20261214", "", true},           // today, market state 7
        {"7", "20261213", "20261214", "", false},
    };
    for (const ConfirmCase& c : confirms)
        EXPECT_EQ(CReportDlg::ConfirmAllowed(c.sysStat, c.exchDate, c.date, c.affirm), c.shown)
            << c.sysStat << " " << c.exchDate << " " << c.affirm;
}

}  // namespace
