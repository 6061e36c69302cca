// The page bases: the keys a page eats, self-deletion, the paging bar's
// texts and buttons, the list layouts of the list, query and trade pages,
// how a trade page's band controls follow the band, and missing band
// pictures.
#include "CBaseDlg.h"
#include "CGuiGridCtrl.h"
#include "CListBaseDlg.h"
#include "CListCtrl.h"
#include "CModifyBaseDlg.h"
#include "CQuery2BaseDlg.h"
#include "CQueryBaseDlg.h"
#include "CTradeBaseDlg.h"
#include "GridSkin.h"
#include "PageTestSupport.h"
#include "TestServicesGTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every page in these tests is created from template 104, the same template the main page uses for
// its child pages.
constexpr UINT kPageTemplate = 104;
// Counts living test pages, so the tests can check that a page deletes itself when its window
// goes.
int g_livePages = 0;

// A list page of each kind with a list control bound as the base expects.
template <class Base>
class ListPage : public Base {
public:
    // Wraps any list page base with a counted lifetime and a report-style list bound to m_pList,
    // which the base's layout positions.
    ListPage() { ++g_livePages; }
    ~ListPage() override { --g_livePages; }
    BOOL OnInitDialog() override
    {
        Base::OnInitDialog();
        m_list.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 10, 10), this, 1334);
        // this-> is required here because m_pList belongs to a dependent base class.
        this->m_pList = &m_list;
        return TRUE;
    }
    CRect ListRect() { return pagetest::RectInParent(m_list); }
    CGuiBitmapButton& Button(UINT id) { return *static_cast<CGuiBitmapButton*>(this->GetDlgItem(id)); }
    CListCtrl m_list;
};

class TradePage : public ListPage<CTradeBaseDlg> {
public:
    // The movable ids and the band height are stored before Create, so the band height is already
    // set when the page lays itself out for the first time.
    explicit TradePage(std::vector<int> listed = {}, int bandHeight = 230) : m_listed(std::move(listed))
    {
        m_nTradeBandHeight = bandHeight;
    }
    // Returns exactly the ids given to the constructor; an empty list names no control.
    void GetMovableControls(std::vector<int>& ids) override { ids = m_listed; }
    std::vector<int> m_listed;
};

class PageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pagetest::LoadClientResources());
        ASSERT_TRUE(parent.CreateEx(0, nullptr, "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, 0));
        // The screen is 1280 x 1024 with a 1280 x 984 work area.
        services.SetScreen(SIZE{1280, 1024}, RECT{0, 0, 1280, 984});
    }
    void TearDown() override
    {
        if (::IsWindow(parent.GetSafeHwnd()))
            parent.DestroyWindow();
        pagetest::Pump();
    }
    // Makes a page and gives it a client area of 800 x 600.
    template <class Page>
    Page* Open(Page* page)
    {
        EXPECT_TRUE(page->Create(kPageTemplate, &parent));
        page->ShowWindow(SW_SHOW);
        page->MoveWindow(0, 0, 800, 600);
        return page;
    }
    // Writes a w x h bitmap under skin/blue in the scratch folder, so a picture's size shows which
    // file a button loaded.
    void WriteSkin(const std::string& file, int w, int h) { pagetest::WriteBmp(folder, "skin/blue/" + file, w, h); }

    uitest::ScratchAppFolder folder;
    mfc::CGTestServices services;
    CWnd parent;
};

TEST_F(PageTest, EatsEscAndEnterOnlyAndSurvivesThem)
{
    struct Case {
        UINT message;
        WPARAM key;
        bool eaten;
    };
    // Only key down and key up of Esc and Enter are eaten. A character message for Enter and any
    // other key pass on.
    const Case cases[] = {
        {WM_KEYDOWN, VK_ESCAPE, true}, {WM_KEYUP, VK_ESCAPE, true}, {WM_KEYDOWN, VK_RETURN, true},
        {WM_KEYUP, VK_RETURN, true},   {WM_KEYDOWN, 'A', false},    {WM_CHAR, VK_RETURN, false},
    };
    auto* page = Open(new ListPage<CListBaseDlg>);
    for (const Case& c : cases) {
        MSG msg;
        msg.hwnd = page->GetSafeHwnd();
        msg.message = c.message;
        msg.wParam = c.key;
        EXPECT_EQ(page->PreTranslateMessage(&msg) != FALSE, c.eaten) << c.message << " " << c.key;
    }
    // Eating Esc did not close the page.
    EXPECT_TRUE(::IsWindow(page->GetSafeHwnd()));
    page->DestroyWindow();
}

TEST_F(PageTest, DestroyingTheWindowDeletesThePage)
{
    const int before = g_livePages;
    auto* byOwner = Open(new ListPage<CListBaseDlg>);
    auto* byCancel = Open(new ListPage<CQueryBaseDlg>);
    EXPECT_EQ(g_livePages, before + 2);
    byOwner->DestroyWindow();
    // A page destroyed by its owner is deleted at once.
    EXPECT_EQ(g_livePages, before + 1);
    const HWND h = byCancel->GetSafeHwnd();
    byCancel->SendMessage(WM_COMMAND, IDCANCEL);   // OnCancel destroys the window
    EXPECT_FALSE(::IsWindow(h));
    EXPECT_EQ(g_livePages, before);
}

TEST_F(PageTest, InitGivesBoldTitleFontAndWhiteBrush)
{
    auto* page = Open(new ListPage<CListBaseDlg>);
    LOGFONT lf{};
    ASSERT_TRUE(page->GetBoldFont()->GetLogFont(&lf));
    // The bold title font has a height of 14 and weight 700.
    EXPECT_EQ(lf.lfHeight, 14);
    EXPECT_EQ(lf.lfWeight, 700);
    EXPECT_STREQ(lf.lfFaceName, "宋体");
    EXPECT_EQ(CBrush::ColorOf(*page->GetBackgroundBrush()), RGB(255, 255, 255));
    page->DestroyWindow();
}

TEST(PagingText, PadsNumberToThreePlacesAndSaysNoRecordsForZero)
{
    struct Case {
        int n;
        const char* cur;
        const char* count;
    };
    // The number is padded to three places: 7 gives two spaces, 42 gives one, and 1234 is written
    // in full with none. Zero shows the no-records text in both fields.
    const Case cases[] = {
        {0, "无记录", "无记录"},
        {7, "第  7 页", "共  7 页"},
        {42, "第 42 页", "共 42 页"},
        {1234, "第1234 页", "共1234 页"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CListBaseDlg::CurPageText(c.n), CString(c.cur)) << c.n;
        EXPECT_EQ(CListBaseDlg::PageCountText(c.n), CString(c.count)) << c.n;
    }
}

TEST_F(PageTest, PageStateEnablesButtonsAndShowsPictures)
{
    // Enabled and disabled pictures of different widths tell them apart.
    for (const char* stem : {"firstpage", "prepage", "nextpage", "lastpage"}) {
        WriteSkin(std::string(stem) + ".bmp", 16, 16);
        WriteSkin(std::string(stem) + "2.bmp", 14, 16);
    }
    struct Case {
        int page, pages;
        bool first, prev, next, last;
        const char* cur;
        const char* count;
    };
    // First and previous are enabled only past page 1, and next and last only before the final
    // page. A page past the end, such as 9 of 5, is shown as page 5. Zero pages disables
    // everything.
    const Case cases[] = {
        {1, 1, false, false, false, false, "第  1 页", "共  1 页"},
        {1, 5, false, false, true, true, "第  1 页", "共  5 页"},
        {3, 5, true, true, true, true, "第  3 页", "共  5 页"},
        {5, 5, true, true, false, false, "第  5 页", "共  5 页"},
        {0, 0, false, false, false, false, "无记录", "无记录"},
        {9, 5, true, true, false, false, "第  5 页", "共  5 页"},   // past the end: the last page
    };
    auto* page = Open(new ListPage<CListBaseDlg>);
    const UINT ids[] = {CListBaseDlg::IDC_FIRSTPAGE, CListBaseDlg::IDC_PREVPAGE, CListBaseDlg::IDC_NEXTPAGE,
                        CListBaseDlg::IDC_LASTPAGE};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + "/" + std::to_string(c.pages));
        page->ShowPageState(c.page, c.pages);
        const bool expected[] = {c.first, c.prev, c.next, c.last};
        for (int i = 0; i < 4; ++i) {
            CGuiBitmapButton& b = page->Button(ids[i]);
            EXPECT_EQ(b.IsWindowEnabled() != FALSE, expected[i]) << ids[i];
            CRect r;
            b.GetClientRect(&r);
            // Picture widths tell the states apart: an enabled button loads the 16-pixel picture
            // and a disabled one the 14-pixel picture.
            EXPECT_EQ(r.Width(), expected[i] ? 16 : 14) << ids[i];
        }
        CString text;
        page->GetDlgItemText(CListBaseDlg::IDC_CURPAGE, text);
        EXPECT_EQ(text, CString(c.cur));
        page->GetDlgItemText(CListBaseDlg::IDC_PAGECOUNT, text);
        EXPECT_EQ(text, CString(c.count));
    }
    page->DestroyWindow();
}

TEST_F(PageTest, PagingBarStartsWithItsTextsAndPlaces)
{
    auto* page = Open(new ListPage<CListBaseDlg>);
    CString text;
    // Before any ShowPageState the bar keeps its starting texts.
    page->GetDlgItemText(CListBaseDlg::IDC_CURPAGE, text);
    EXPECT_EQ(text, CString("第1页"));
    page->GetDlgItemText(CListBaseDlg::IDC_PAGECOUNT, text);
    EXPECT_EQ(text, CString("每页10行"));
    // List at (10, 41), 780 x (600 - 78); the bar under it.
    EXPECT_EQ(page->ListRect(), CRect(10, 41, 790, 41 + 522));
    // b is 563, the list's bottom, and the paging bar runs from there to 590.
    const int b = 41 + 522;
    EXPECT_EQ(pagetest::RectInParent(page->Button(CListBaseDlg::IDC_FIRSTPAGE)), CRect(11, b + 5, 27, b + 21));
    EXPECT_EQ(pagetest::RectInParent(page->Button(CListBaseDlg::IDC_LASTPAGE)), CRect(59, b + 5, 75, b + 21));
    // The page count control is 80 x 26, starting at x 187 on the bar's top edge.
    EXPECT_EQ(pagetest::RectInParent(page->Button(CListBaseDlg::IDC_PAGECOUNT)), CRect(187, b, 267, b + 26));
    EXPECT_EQ(page->GetPagingBarRect(), CRect(10, 563, 790, 590));
    page->DestroyWindow();
}

TEST_F(PageTest, QueryPagePlacesListByCriteriaRows)
{
    struct Case {
        int rows;
        bool pagingShown;
        int listY;
        int bandBottom;
    };
    const Case cases[] = {
        {2, true, 96, 54}, {3, true, 141, 110}, {4, true, 141, 110}, {5, true, 167, 136},
        {6, true, 167, 136}, {12, true, 43, 110}, {3, false, 141, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        auto* page = new ListPage<CQueryBaseDlg>;
        page->SetCriteriaRows(c.rows);
        page->SetPagingBarShown(c.pagingShown);
        Open(page);
        // The list bottom is always 563 when the paging bar shows and 590 when it is hidden. For
        // example, two rows put the list at y 96, with top 65 and height 600 - 65 - 68 = 467.
        // Three and four rows share one position, as do five and six.
        const int top = c.listY - 31;
        const int height = 600 - top - 68 + (c.pagingShown ? 0 : 27);
        EXPECT_EQ(page->ListRect(), CRect(10, c.listY, 790, c.listY + height));
        EXPECT_EQ(page->GetCriteriaBandBottom(), c.bandBottom);
        page->DestroyWindow();
    }
}

TEST_F(PageTest, QueryPageShowsPagingControlsButNeverThePageCount)
{
    auto* page = Open(new ListPage<CQueryBaseDlg>);
    // Seven flags drive eight controls; the table gives each control's visibility after this
    // single call.
    page->ShowPagingControls(false, true, true, false, true, true, false);
    const std::pair<UINT, bool> expected[] = {
        {1261, false}, {1084, true}, {1082, true}, {1248, false}, {1356, true}, {1358, true}, {1357, false}, {1359, false},
    };
    for (const auto& [id, shown] : expected)
        EXPECT_EQ(page->GetDlgItem(id)->IsWindowVisible() != FALSE, shown) << id;
    page->DestroyWindow();
}

TEST_F(PageTest, TradePageListsAboveItsBand)
{
    struct Case {
        bool pagingShown;
        int height;
    };
    // The list sits above the 230-pixel band. With the bar shown its height is 297, so it ends at
    // 338; without the bar it is 27 pixels taller.
    for (const Case& c : {Case{true, 600 - 230 - 10 - 36 - 27}, Case{false, 600 - 230 - 10 - 36}}) {
        auto* page = new TradePage;
        page->SetPagingBarShown(c.pagingShown);
        Open(page);
        EXPECT_EQ(page->ListRect(), CRect(10, 41, 790, 41 + c.height));
        page->DestroyWindow();
    }
}

// The placeholder template is 143 pixels high with OK at y 11 and Cancel at
// y 36: with a band of 120 pixels Cancel lies in the band and OK above it.
TEST_F(PageTest, TradePageKeepsItsBandControlsOnTheBandAtEveryHeight)
{
    struct Case {
        std::vector<int> listed;
        bool okMoves;
    };
    // With no movable controls listed, OK stays where the template put it. Listing IDOK makes it
    // follow the band too.
    for (const Case& c : {Case{{}, false}, Case{{IDOK}, true}}) {
        auto* page = new TradePage(c.listed, 120);
        ASSERT_TRUE(page->Create(kPageTemplate, &parent));
        page->ShowWindow(SW_SHOW);
        CWnd* ok = page->GetDlgItem(IDOK);
        CWnd* cancel = page->GetDlgItem(IDCANCEL);
        const CRect okAtStart = pagetest::RectInParent(*ok);
        const CRect cancelAtStart = pagetest::RectInParent(*cancel);
        ASSERT_EQ(cancelAtStart.top, 36);
        // Height 143 is the template height, where dy is 0. The heights go up and then down, so
        // moving back up is checked as well.
        for (int height : {600, 900, 143, 400}) {
            SCOPED_TRACE(height);
            page->MoveWindow(0, 0, 800, height);
            // For example, at height 600 dy is 457, so Cancel moves from y 36 to 493.
            const int dy = height - 143;
            CRect expectCancel = cancelAtStart;
            expectCancel.OffsetRect(0, dy);
            EXPECT_EQ(pagetest::RectInParent(*cancel), expectCancel);
            CRect expectOk = okAtStart;
            expectOk.OffsetRect(0, c.okMoves ? dy : 0);
            EXPECT_EQ(pagetest::RectInParent(*ok), expectOk);
            // The band's picture runs from the band's top over its lowest
            // control, at least 100 pixels.
            const CRect band = page->GetTradeBandRect();
            const CRect placed = pagetest::RectInParent(*cancel);
            // The band starts 120 pixels above the page bottom, at 480 for a height of 600.
            EXPECT_EQ(band.top, height - 120);
            EXPECT_EQ(band.bottom, std::max(band.top + 100, int(placed.bottom) + 10));
            EXPECT_EQ(band.left, 10);
            EXPECT_EQ(band.right, 790);
        }
        page->DestroyWindow();
    }
}

TEST_F(PageTest, MissingBandPicturesAreReportedAndPageStillOpens)
{
    auto* page = Open(new ListPage<CQueryBaseDlg>);
    EXPECT_TRUE(::IsWindow(page->GetSafeHwnd()));
    std::vector<std::string> captions;
    for (const auto& box : services.MessageBoxes())
        captions.push_back(box.caption);
    // Title band, paging band and criteria band: one report each.
    EXPECT_EQ(captions, std::vector<std::string>(3, "CPicture Error"));
    // Redrawing runs the paint code with the pictures missing, and the page must survive it.
    page->RedrawWindow();
    pagetest::Pump();
    page->DestroyWindow();
}

TEST_F(PageTest, GridSkinTakesSchemeColours)
{
    auto* page = Open(new ListPage<CListBaseDlg>);
    CGuiGridCtrl grid;
    ASSERT_TRUE(grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), page, 1400));
    InitGridSkin(grid, 21, 25);
    EXPECT_EQ(grid.GetRowHeight(), 25);
    EXPECT_EQ(grid.GetGuiHeader().GetHeight(), 21);
    EXPECT_EQ(grid.m_crEvenRow, RGB(255, 255, 255));
    EXPECT_EQ(grid.m_crOddRow, RGB(244, 244, 244));
    EXPECT_EQ(grid.m_crSelected, RGB(139, 207, 240));
    EXPECT_EQ(grid.m_crLine, RGB(220, 220, 220));
    // The skin also turns on full-row selection.
    EXPECT_TRUE(grid.GetExtendedStyle() & LVS_EX_FULLROWSELECT);
    grid.DestroyWindow();
    page->DestroyWindow();
}

TEST_F(PageTest, BuiltInQueryPageLaysOutItsGridAndPagingBar)
{
    struct Page : CQuery2BaseDlg {
        Page() { ++g_livePages; }
        ~Page() override { --g_livePages; }
        CGuiGridCtrl grid;
    };
    const int before = g_livePages;
    auto* page = new Page;
    // The built-in query page comes with its own template, and the grid is taken over from the
    // template's item 1334 after Create.
    ASSERT_TRUE(page->Create(CQuery2BaseDlg::kTemplate, &parent));
    page->ShowWindow(SW_SHOW);
    ASSERT_TRUE(page->grid.SubclassDlgItem(1334, page));
    page->MoveWindow(0, 0, 900, 620);
    page->AttachGrid(page->grid);
    // The grid runs from x 10 to the width minus 10, starting at y 101.
    EXPECT_EQ(pagetest::RectInParent(page->grid), CRect(10, 101, 890, 101 + 469));
    EXPECT_EQ(page->grid.GetRowHeight(), 25);
    // This page's header is 23 pixels high, unlike the 21 the grid skin test uses.
    EXPECT_EQ(page->grid.GetGuiHeader().GetHeight(), 23);
    page->MoveWindow(0, 0, 1000, 640);
    EXPECT_EQ(pagetest::RectInParent(page->grid), CRect(10, 101, 990, 101 + 464));
    EXPECT_EQ(pagetest::RectInParent(*page->GetDlgItem(1036)), CRect(10, 74, 990, 101));
    EXPECT_EQ(pagetest::RectInParent(*page->GetDlgItem(1261)), CRect(11, 615, 27, 631));
    EXPECT_EQ(pagetest::RectInParent(*page->GetDlgItem(1359)), CRect(187, 608, 267, 634));
    CString text;
    page->GetDlgItemText(1358, text);
    EXPECT_EQ(text, CString("共10页"));
    page->GetDlgItemText(1036, text);
    // The title text starts with eight spaces.
    EXPECT_EQ(text, CString("        用户查询"));
    MSG esc;
    esc.hwnd = page->GetSafeHwnd();
    esc.message = WM_KEYDOWN;
    esc.wParam = VK_ESCAPE;
    EXPECT_TRUE(page->PreTranslateMessage(&esc));
    page->DestroyWindow();
    // Destroying the page deleted it, and the count is back where it started.
    EXPECT_EQ(g_livePages, before);
}

TEST_F(PageTest, InputPageTitleComesFromThePage)
{
    struct Page : CModifyBaseDlg {
        CString GetTitle() override { return "修改资料"; }
        CString TitleText()
        {
            CString t;
            m_lblTitle.GetWindowText(t);
            return t;
        }
        CRect TitleRect() { return pagetest::RectInParent(m_lblTitle); }
    };
    auto* page = Open(new Page);
    EXPECT_EQ(page->TitleText(), CString("修改资料"));
    // The title label takes the page's GetTitle text and sits at (20, 15), 200 x 30.
    EXPECT_EQ(page->TitleRect(), CRect(20, 15, 220, 45));
    page->DestroyWindow();
}

} // namespace
