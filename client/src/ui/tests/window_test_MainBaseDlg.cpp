// The business main page base: the tree opening one child page at a time,
// the instruction and status texts, the layout of the frame, the skin
// switch, help, and a picture of a whole page kept for people to look at.
#include "AppPaths.h"
#include "CGuiGridCtrl.h"
#include "CMainBaseDlg.h"
#include "CModifyBaseDlg.h"
#include "CQueryBaseDlg.h"
#include "GridSkin.h"
#include "PageTestSupport.h"
#include "SessionInfo.h"
#include "TestServicesGTest.h"
#include "WndTestInput.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// g_childLive counts ChildPage objects that exist now, and g_childMade counts every one ever
// built. SetUp zeroes both, and TearDown expects g_childLive back at 0, so a child page that
// outlives its frame fails the test.
int g_childLive = 0;
int g_childMade = 0;

class ChildPage : public CModifyBaseDlg {
public:
    // The comma operator bumps both counters in one statement; only the live count falls again in
    // the destructor.
    ChildPage() { ++g_childLive, ++g_childMade; }
    ~ChildPage() override { --g_childLive; }
};

// A query page with a few rows, for the picture.
class QueryChildPage : public CQueryBaseDlg {
public:
    // The criteria row count is set before the base's own initialisation runs, as the query page
    // tests also do by setting rows before Create.
    BOOL OnInitDialog() override
    {
        SetCriteriaRows(2);
        CQueryBaseDlg::OnInitDialog();
        // OK and Cancel come from the shared page template and are hidden so that they do not show
        // in the picture.
        for (UINT id : {UINT(IDOK), UINT(IDCANCEL)})
            if (CWnd* w = GetDlgItem(id))
                w->ShowWindow(SW_HIDE);
        // The 10 x 10 size does not last: the base lays out whatever m_pList points at, as the
        // list layout tests in the page base tests show.
        m_grid.Create(WS_VISIBLE | LVS_REPORT, CRect(0, 0, 10, 10), this, 1334);
        // 21 is the header height and 25 the row height, the values the grid skin test reads back.
        InitGridSkin(m_grid, 21, 25);
        const char* columns[] = {"基金代码", "基金名称", "份额", "净值", "日期"};
        for (int i = 0; i < 5; ++i)
            m_grid.InsertColumn(i, columns[i], i >= 2 && i <= 3 ? LVCFMT_RIGHT : LVCFMT_LEFT, i == 1 ? 220 : 110);
        const char* rows[][5] = {
            {"990001", "稳健成长混合", "12,000.00", "1.2345", "2026-01-05"},
            {"990002", "货币市场基金A", "5,300.50", "1.0000", "2026-01-05"},
            {"990003", "沪深300指数", "800.00", "3.4567", "2026-01-05"},
            {"990004", "纯债债券C", "20,000.00", "1.0821", "2026-01-05"},
        };
        for (int r = 0; r < 4; ++r) {
            // InsertItem creates the row with its first cell, and SetItemText fills cells 1 to 4.
            m_grid.InsertItem(r, rows[r][0]);
            for (int c = 1; c < 5; ++c)
                m_grid.SetItemText(r, c, rows[r][c]);
        }
        // m_pList is bound only after the grid exists and is filled, so the base sizes a real
        // list.
        m_pList = &m_grid;
        // Page 1 of 1 leaves all four paging buttons disabled, as the page state table in the page
        // base tests shows.
        ShowPageState(1, 1);
        return TRUE;
    }
    CGuiGridCtrl m_grid;
};

class TestMainPage : public CMainBaseDlg {
public:
    // The item data values are what SelectTreeItem and CreateChildPage work with: kFolder marks
    // the folder, and the other three are leaves whose numbers also build the instruction keys.
    enum { kFolder = 100, kSubscribe = 1, kPurchase = 2, kHoldings = 3 };

    CString GetBusinessTitle() override { return "基金业务"; }
    BOOL OnInitDialog() override
    {
        CMainBaseDlg::OnInitDialog();
        // kFund selects the JJ instruction keys, so the subscribe item, with data 1, reads JJ1
        // from Instruction.ini.
        SetBusinessIndex(kFund);
        HTREEITEM folder = m_tree.InsertItem("基金交易", 0, 1);
        m_tree.SetItemData(folder, kFolder);
        m_tree.SetItemData(m_tree.InsertItem("基金认购", 0, 1, folder), kSubscribe);
        m_tree.SetItemData(m_tree.InsertItem("基金申购", 0, 1, folder), kPurchase);
        m_tree.SetItemData(m_tree.InsertItem("持有基金查询", 0, 1), kHoldings);
        m_tree.Expand(folder, TVE_EXPAND);
        SkinButtonImages(m_btnQuick1, "Btn2.bmp", "Btn.bmp");
        m_btnQuick1.SetWindowText("申购");
        // Only quick button 1 stays visible. FrameLayout checks that button 2 starts hidden and
        // then shows buttons 2 and 3 itself.
        m_btnQuick2.ShowWindow(SW_HIDE);
        m_btnQuick3.ShowWindow(SW_HIDE);
        return TRUE;
    }
    // The quick button selects the purchase item, so the button and the tree item share one path.
    void OnQuickButton1() override { SelectTreeItem(kPurchase); }
    CDialog* CreateChildPage(int itemNo) override
    {
        // A QueryChildPage is made only for the holdings item when m_bQueryPages is set; every
        // other leaf gets a counted ChildPage.
        CDialog* page = (itemNo == kHoldings && m_bQueryPages) ? static_cast<CDialog*>(new QueryChildPage)
                                                                : new ChildPage;
        // Template 104 is the same one the page base tests use, created as a child of the frame.
        page->Create(104, this);
        return page;
    }
    CString Text(UINT id)
    {
        CString text;
        GetDlgItemText(id, text);
        return text;
    }
    bool m_bQueryPages = false;
};

std::string ClientBitmap(unsigned id)
{
    // Only bitmap ids 226 and 227 map to files under the client resources' bitmaps folder. Any
    // other id yields an empty path.
    const char* name = id == 226 ? "tree_item.bmp" : id == 227 ? "tree_selected.bmp" : nullptr;
    return name ? (pagetest::ClientResFolder() / "bitmaps" / name).string() : std::string();
}

class MainPageTest : public ::testing::Test {
protected:
    // SetUp installs the bitmap resolver and the blue skin. It also sets the customer name that
    // the status text shows, and creates a 1000 x 700 popup owner for each page.
    void SetUp() override
    {
        ASSERT_TRUE(pagetest::LoadClientResources());
        CBitmap::SetResourceResolver(ClientBitmap);
        SetYellowSkin(false);
        sessionInfo.customerName = "张三";
        g_childLive = g_childMade = 0;
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 700), nullptr, 0));
    }
    void TearDown() override
    {
        // Destroying the owner takes any page still open with it, and Pump runs the pending
        // messages before the live child count is checked.
        if (::IsWindow(owner.GetSafeHwnd()))
            owner.DestroyWindow();
        pagetest::Pump();
        EXPECT_EQ(g_childLive, 0);
        CBitmap::SetResourceResolver(nullptr);
    }
    // Opens a main page under the owner with a 900 x 600 frame by default. The tests end by
    // calling DestroyWindow on the page rather than deleting it.
    TestMainPage* Open(int w = 900, int h = 600)
    {
        auto* page = new TestMainPage;
        EXPECT_TRUE(page->Create(CMainBaseDlg::IDD, &owner));
        page->ShowWindow(SW_SHOW);
        page->MoveWindow(0, 0, w, h);
        return page;
    }
    // Sends the click synchronously, so its effects are visible as soon as Click returns.
    void Click(CWnd* page, UINT id) { page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

    // The scratch folder receives Instruction.ini, Config.ini and server.ini. The services object
    // scripts modal dialogs and the screen size, and it records message boxes and shell opens.
    uitest::ScratchAppFolder folder;
    mfc::CGTestServices services;
    CWnd owner;
};

TEST_F(MainPageTest, LeafItemsOpenOneChildPageAtATime)
{
    TestMainPage* page = Open();
    EXPECT_EQ(page->GetCurrentPage(), nullptr);

    page->SelectTreeItem(TestMainPage::kSubscribe);
    EXPECT_EQ(g_childMade, 1);
    ASSERT_NE(page->GetCurrentPage(), nullptr);
    EXPECT_TRUE(page->GetCurrentPage()->IsWindowVisible());
    // The child fills the content pane: x 194 to 895 (900 - 5) and y 40 to 595 (600 - 5).
    EXPECT_EQ(pagetest::RectInParent(*page->GetCurrentPage()), CRect(194, 40, 194 + 701, 40 + 555));

    page->SelectTreeItem(TestMainPage::kPurchase);
    EXPECT_EQ(g_childMade, 2);
    // Choosing a second leaf made a new page and destroyed the old one, so only one child is ever
    // alive.
    EXPECT_EQ(g_childLive, 1);   // the first page is gone
    CDialog* purchase = page->GetCurrentPage();

    page->SelectTreeItem(TestMainPage::kPurchase);  // already chosen: nothing
    Click(page, CMainBaseDlg::IDC_QUICK1);           // quick button to the chosen item: nothing
    page->SelectTreeItem(12345);                     // no such item: nothing
    page->SelectTreeItem(TestMainPage::kFolder);     // a folder leaves the page in place
    EXPECT_EQ(g_childMade, 2);
    EXPECT_EQ(g_childLive, 1);
    EXPECT_EQ(page->GetCurrentPage(), purchase);

    page->SelectTreeItem(TestMainPage::kHoldings);
    Click(page, CMainBaseDlg::IDC_QUICK1);   // back to the purchase item: a new page
    // Four pages made: subscribe, purchase, holdings, and purchase again, because holdings had
    // replaced it. Only the last one is still alive.
    EXPECT_EQ(g_childMade, 4);
    EXPECT_EQ(g_childLive, 1);
    EXPECT_EQ(page->GetCurrentItemData(), DWORD_PTR(TestMainPage::kPurchase));
    page->DestroyWindow();   // takes the child page with it
}

TEST_F(MainPageTest, ChildPageThatClosedItselfIsForgotten)
{
    TestMainPage* page = Open();
    page->SelectTreeItem(TestMainPage::kSubscribe);
    // The child closes itself through its own Cancel, and the frame must drop its pointer to it.
    page->GetCurrentPage()->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(g_childLive, 0);
    EXPECT_EQ(page->GetCurrentPage(), nullptr);
    page->MoveWindow(0, 0, 950, 650);   // layout with no page
    // Selecting after the child closed itself builds a fresh page as usual.
    page->SelectTreeItem(TestMainPage::kHoldings);
    EXPECT_EQ(g_childLive, 1);
    page->DestroyWindow();
}

TEST_F(MainPageTest, InstructionAndStatusFollowTheChosenItem)
{
    // Instruction.ini holds only JJ1, so the subscribe item has a text and holdings (JJ3) has
    // none.
    folder.Write("Instruction.ini", "[info]\r\nJJ1=认购说明文字\r\n");
    TestMainPage* page = Open();
    page->SelectTreeItem(TestMainPage::kSubscribe);
    EXPECT_EQ(page->Text(CMainBaseDlg::IDC_ITEM_NAME), CString("基金认购"));
    EXPECT_EQ(page->Text(CMainBaseDlg::IDC_INSTRUCTION), CString("认购说明文字"));
    // The status text is the customer name from SetUp and the connection state, separated by a
    // blank line.
    EXPECT_EQ(page->Text(CMainBaseDlg::IDC_STATUS), CString("用户:  张三\n\n连接状态:  连接"));
    page->SelectTreeItem(TestMainPage::kHoldings);   // no key for JJ3
    EXPECT_EQ(page->Text(CMainBaseDlg::IDC_ITEM_NAME), CString("持有基金查询"));
    EXPECT_EQ(page->Text(CMainBaseDlg::IDC_INSTRUCTION), CString(""));
    page->DestroyWindow();
}

TEST_F(MainPageTest, InstructionKeysByBusinessAndWelcomeText)
{
    struct Case {
        int business;
        const char* key;
    };
    // The key is the business's two-letter prefix plus the item number. For example, business 2
    // with item 3 gives LC3, and indexes -1 and 5 fall outside the table and give an empty key.
    const Case cases[] = {{-1, ""}, {0, "HJ3"}, {1, "JJ3"}, {2, "LC3"}, {3, "CG3"}, {4, "GL3"}, {5, ""}};
    TestMainPage* page = Open();
    for (const Case& c : cases) {
        page->SetBusinessIndex(c.business);
        EXPECT_EQ(page->InstructionKey(3), CString(c.key)) << c.business;
    }
    // No business index: the texts stay as they were.
    page->SetBusinessIndex(-1);
    page->ShowInstruction(3, "名称");
    // The item name stays empty because ShowInstruction changed nothing without a business index.
    EXPECT_EQ(page->Text(CMainBaseDlg::IDC_ITEM_NAME), CString(""));

    // The welcome text for item 0 under kManage comes from the [main] section of
    // skin/logo/server.ini, keyed by the session's bank number.
    sessionInfo.bankNo = "0801";
    folder.Write("skin/logo/server.ini", "[main]\r\n0801=欢迎使用网上银行\r\n");
    page->SetBusinessIndex(CMainBaseDlg::kManage);
    page->ShowInstruction(0, "欢迎");
    EXPECT_EQ(page->Text(CMainBaseDlg::IDC_INSTRUCTION), CString("欢迎使用网上银行"));
    page->DestroyWindow();
}

TEST_F(MainPageTest, FrameLayout)
{
    const int w = 900, h = 600;
    TestMainPage* page = Open(w, h);
    struct Case {
        UINT id;
        CRect rect;
    };
    // For a 900 x 600 frame the left column runs from x 5 to 187 and the right from 194 to 895.
    // The tree ends at 395 (45 + 600 - 250), where the instruction background begins and then runs
    // to 595. The top-right buttons sit at fixed distances from the right edge, so Exit lies at
    // 868 to 885.
    const Case cases[] = {
        {CMainBaseDlg::IDC_TITLE, CRect(5, 0, 187, 40)},
        {CMainBaseDlg::IDC_SEPARATOR, CRect(5, 40, 187, 45)},
        {CMainBaseDlg::IDC_TREE, CRect(5, 45, 187, 45 + h - 250)},
        {CMainBaseDlg::IDC_INSTRUCTION_BK, CRect(5, h - 205, 187, h - 5)},
        {CMainBaseDlg::IDC_ITEM_NAME, CRect(50, h - 182, 180, h - 82)},
        {CMainBaseDlg::IDC_INSTRUCTION, CRect(18, h - 145, 174, h - 60)},
        {CMainBaseDlg::IDC_STATUS, CRect(18, h - 60, 174, h)},
        {CMainBaseDlg::IDC_TOP_BAND, CRect(194, 0, w - 5, 40)},
        {CMainBaseDlg::IDC_EXIT, CRect(w - 32, 12, w - 15, 28)},
        {CMainBaseDlg::IDC_HELP, CRect(w - 57, 12, w - 40, 28)},
        {CMainBaseDlg::IDC_SKIN_YELLOW, CRect(w - 78, 15, w - 65, 28)},
        {CMainBaseDlg::IDC_SKIN_BLUE, CRect(w - 99, 15, w - 86, 28)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pagetest::RectInParent(*page->GetDlgItem(c.id)), c.rect) << c.id;

    // Visible quick buttons line up after the first one.
    CWnd* q1 = page->GetDlgItem(CMainBaseDlg::IDC_QUICK1);
    CWnd* q2 = page->GetDlgItem(CMainBaseDlg::IDC_QUICK2);
    CWnd* q3 = page->GetDlgItem(CMainBaseDlg::IDC_QUICK3);
    EXPECT_TRUE(q1->IsWindowVisible());
    EXPECT_FALSE(q2->IsWindowVisible());   // hidden in the template
    q2->ShowWindow(SW_SHOW);
    q3->ShowWindow(SW_SHOW);
    // A one-pixel resize runs the layout again, now with all three quick buttons visible.
    page->MoveWindow(0, 0, w, h + 1);
    const CRect r1 = pagetest::RectInParent(*q1);
    const CRect r2 = pagetest::RectInParent(*q2);
    EXPECT_EQ(r2.left, r1.right + 10);
    // Each visible button starts 10 pixels after the previous one: q3 starts at q1's right edge
    // plus q2's width plus two gaps of 10.
    EXPECT_EQ(pagetest::RectInParent(*q3).left, r1.right + r2.Width() + 20);
    page->DestroyWindow();
}

TEST_F(MainPageTest, TopPanelHeightMovesTheChildPageDown)
{
    struct GoldPage : TestMainPage {
        // A 120-pixel top panel pushes the content pane from y 40 down to 160 and shortens it from
        // 555 to 435 pixels.
        int GetTopPanelHeight() override { return 120; }
    };
    auto* page = new GoldPage;
    ASSERT_TRUE(page->Create(CMainBaseDlg::IDD, &owner));
    page->ShowWindow(SW_SHOW);
    page->MoveWindow(0, 0, 900, 600);
    page->SelectTreeItem(TestMainPage::kSubscribe);
    pagetest::Pump();
    EXPECT_EQ(page->GetContentRect(), CRect(194, 160, 194 + 701, 160 + 435));
    EXPECT_EQ(pagetest::RectInParent(*page->GetCurrentPage()).TopLeft(), CPoint(194, 160));
    page->DestroyWindow();
}

// A child page whose controls do not fit its pane scrolls there instead of
// being cut at the pane's edges; a larger pane stretches it.
TEST_F(MainPageTest, AChildPageLargerThanItsPaneScrollsThere)
{
    TestMainPage* page = Open(900, 600);
    page->SelectTreeItem(TestMainPage::kSubscribe);
    CDialog* child = page->GetCurrentPage();
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(page->GetPagePane().Scrolls());

    // A pane smaller than the page's controls.
    page->MoveWindow(0, 0, 194 + 60 + 5, 40 + 30 + 5);
    pagetest::Pump();
    const CRect pane = page->GetContentRect();
    ASSERT_EQ(pane.Size(), CSize(60, 30));
    CRect now;
    child->GetClientRect(&now);
    EXPECT_GT(now.Width(), pane.Width());    // not squeezed into the pane
    EXPECT_GT(now.Height(), pane.Height());
    EXPECT_EQ(pagetest::RectInParent(*child).TopLeft(), pane.TopLeft());
    EXPECT_TRUE(page->GetPagePane().Scrolls());
    // Before any scrolling the pane shows the page from its top-left corner.
    EXPECT_EQ(page->GetPagePane().VisibleRect().TopLeft(), CPoint(0, 0));
    // The scroll bars bring the page's far corner into view.
    page->GetPagePane().ScrollTo(now.Width(), now.Height());
    pagetest::Pump();
    EXPECT_EQ(page->GetPagePane().VisibleRect().BottomRight(), now.BottomRight());
    // The artifacts folder sits beside the test program's folder and holds pictures for people to
    // look at.
    const std::filesystem::path out = pagetest::ProgramFolder().parent_path() / "artifacts";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(wndtest::Grab(page).Save((out / "main_page_scrolled_child.png").string()));

    // A pane larger than the page stretches it, without scroll bars.
    page->MoveWindow(0, 0, 900, 600);
    pagetest::Pump();
    child->GetClientRect(&now);
    // Back at 900 x 600, the page grows to the full 701 x 555 pane.
    EXPECT_EQ(now.Size(), page->GetContentRect().Size());
    EXPECT_FALSE(page->GetPagePane().Scrolls());
    page->DestroyWindow();
}

TEST_F(MainPageTest, SkinSwitchAsksAndWritesOnlyOnConfirmation)
{
    TestMainPage* page = Open();
    std::string lastPrompt;
    // Each handler joins the dialog's texts with "|" into lastPrompt, so the asserts can search
    // the whole prompt, and then answers with the given code.
    auto answer = [&lastPrompt](INT_PTR code) {
        return [&lastPrompt, code](const mfc::ModalInfo& info) {
            lastPrompt.clear();
            for (const std::string& t : info.texts)
                lastPrompt += t + "|";
            return code;
        };
    };
    const std::string config = "Config.ini";

    // Dialog 251 is scripted to answer OK, and the prompt must report that blue is already in use.
    services.ScriptModal(251, answer(IDOK));
    Click(page, CMainBaseDlg::IDC_SKIN_BLUE);   // blue already in use
    EXPECT_NE(lastPrompt.find("当前已经是蓝色风格"), std::string::npos) << lastPrompt;
    // Config.ini stays empty because nothing is written when the chosen skin is already in use.
    EXPECT_EQ(folder.Read(config), "");

    services.ScriptModal(251, answer(IDCANCEL));
    Click(page, CMainBaseDlg::IDC_SKIN_YELLOW);
    EXPECT_NE(lastPrompt.find("确认将界面设置为黄色风格"), std::string::npos) << lastPrompt;
    // Cancelling the confirmation also leaves Config.ini untouched.
    EXPECT_EQ(folder.Read(config), "");

    services.ScriptModal(251, answer(IDOK));
    Click(page, CMainBaseDlg::IDC_SKIN_YELLOW);
    // Only a confirmed switch writes SkinStyle=1 to Config.ini.
    EXPECT_NE(folder.Read(config).find("SkinStyle=1"), std::string::npos) << folder.Read(config);
    EXPECT_FALSE(IsYellowSkin());   // the running program keeps its skin
    page->DestroyWindow();
}

TEST_F(MainPageTest, HelpOpensTheHelpFile)
{
    TestMainPage* page = Open();
    Click(page, CMainBaseDlg::IDC_HELP);
    // Exactly one shell open is recorded, and it names help.chm in the application folder.
    ASSERT_EQ(services.ShellOpens().size(), 1u);
    EXPECT_EQ(services.ShellOpens()[0], std::string(AppFolder() + "help.chm"));
    page->DestroyWindow();
}

// The skin pictures that the build generates (bin/app beside the test
// program), or QUORIN_TEST_APP_DIR.
std::filesystem::path GeneratedAppFolder()
{
    // The environment variable wins when it is set and not empty; otherwise the folder is app
    // beside the test program.
    if (const char* dir = std::getenv("QUORIN_TEST_APP_DIR"); dir != nullptr && *dir != '\0')
        return dir;
    return pagetest::ProgramFolder() / "app";
}

TEST_F(MainPageTest, PictureOfABusinessPage)
{
    // The generated skin folder is linked into the scratch application
    // folder; without it every picture is missing and the page must still
    // make sense.
    const std::filesystem::path app = GeneratedAppFolder();
    const bool haveSkin = std::filesystem::exists(app / "skin" / "blue");
    if (haveSkin)
        std::filesystem::create_directory_symlink(app / "skin", std::filesystem::path(folder.Path()) / "skin");
    // The screen is 1280 x 1024 with a work area 40 pixels shorter.
    services.SetScreen(SIZE{1280, 1024}, RECT{0, 0, 1280, 984});
    folder.Write("Instruction.ini", "[info]\r\nJJ3=查询您持有的基金份额、净值和参考市值。\r\n");

    auto* page = new TestMainPage;
    // The flag must be set before SelectTreeItem, because CreateChildPage reads it when the
    // holdings page is made.
    page->m_bQueryPages = true;
    ASSERT_TRUE(page->Create(CMainBaseDlg::IDD, &owner));
    page->ShowWindow(SW_SHOW);
    page->MoveWindow(0, 0, 1000, 640);
    page->SelectTreeItem(TestMainPage::kHoldings);
    pagetest::Pump();

    const wndtest::Picture picture = wndtest::Grab(page);
    const std::filesystem::path out = pagetest::ProgramFolder().parent_path() / "artifacts";
    std::filesystem::create_directories(out);
    const std::filesystem::path file = out / "main_page.png";
    ASSERT_TRUE(picture.Save(file.string()));
    std::printf("business page picture: %s (%s skin pictures)\n", file.string().c_str(),
                haveSkin ? "generated" : "no");

    // The frame is there whatever pictures exist: the tree, the child page
    // and the page's own background around them.
    EXPECT_EQ(picture.Width(), 1000);
    EXPECT_EQ(picture.Height(), 640);
    EXPECT_EQ(picture.Pixel(190, 300), RGB(123, 194, 250));   // the gap between the columns: blue skin
    ASSERT_NE(page->GetCurrentPage(), nullptr);
    // The query child fills the pane of a 1000 x 640 frame: x 194 to 995 and y 40 to 635, each 5
    // pixels short of the edge.
    EXPECT_EQ(pagetest::RectInParent(*page->GetCurrentPage()), CRect(194, 40, 995, 635));
    page->DestroyWindow();
}

} // namespace
