// The demo in the real program against the front end as the demo runs it
// (DemoFrontEnd: every answer of the shipped data set, on a hand-driven
// clock), through the login window and the main window:
// - demo02, with no sign-up and an expired assessment, takes a fresh risk
//   assessment in the management tree, then signs up for gold, fund,
//   wealth management and custody from the tree's sign-up folder with the
//   customer-manager number and the trading password typed into the real
//   windows; after each sign-up the business button, which refused before,
//   opens the business;
// - demo01's gold day: an order the board has not reached stays in the
//   order panel, one it has reached shows as a match, the day query lists
//   both with today's date, and a new broadcast login brings the day back.
#include "CGLCGQYDlg.h"
#include "CGLFXPGDlg.h"
#include "CGLHJQYDlg.h"
#include "CGLJJQYDlg.h"
#include "CGLJYMMYZHDlg.h"
#include "CGLLCQYDlg.h"
#include "CGLLoginDlg.h"
#include "CGLMainDlg.h"
#include "CGTranHandler.h"
#include "CCGMainDlg.h"
#include "CHJBDHCHJLSHDlg.h"
#include "CHJCommitDlg.h"
#include "CHJMainDlg.h"
#include "CHJNotifyTarget.h"
#include "CHJWTSHBCHXDlg.h"
#include "CHJWTSHBDlg.h"
#include "CHJTranHandler.h"
#include "CHJUnReadBulletins.h"
#include "CJJMainDlg.h"
#include "CKeyBoard.h"
#include "CLCMainDlg.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "CReportDlg.h"
#include "GLTranHandler.h"
#include "JJTranHandler.h"
#include "LCTranHandler.h"
#include "ManageForms.h"
#include "GoldProgram.h"
#include "ProgramLogin.h"
#include "ManageResource.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "SignUp2Resource.h"
#include "SignUpResource.h"
#include "TestServicesGTest.h"
#include "frontsim/DemoFrontEnd.h"

#include "BankHead.h"
#include "GoldTradeResource.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

using shellwin::Utf8;

// The program as its main() sets it up, against the demo front end.
struct World {
    shellwin::AppFolder app;
    frontsim::ManualClock clock;
    frontsim::DemoFrontEnd front{frontsim::DemoFrontEnd::Options{true, std::string(), false, &clock, std::string()}};
    ShellBusinesses& businesses = TheBusinesses();   // where the pages look for the handlers
    GoldEngine gold;
    std::unique_ptr<CQuorinClientApp> client;
    mfc::CTestServices preparing;

    World()
    {
        std::error_code ec;
        std::filesystem::create_directory_symlink(std::string(QUORIN_CLIENT_APP_DIR) + "/QueryConfig",
                                                  app.Path() + "/QueryConfig", ec);
        EXPECT_TRUE(shellwin::LoadClientResources());
        EXPECT_EQ(front.Load(), "");
        EXPECT_EQ(front.Start(app.Path() + "/"), "");
        // The quotation lists of the demo contracts join Config.ini, as the run script does.
        std::ifstream lists(std::string(QUORIN_CLIENT_APP_DIR) + "/QuotationLists.ini", std::ios::binary);
        std::string line;
        std::getline(lists, line);   // its "[Info]": the written file ends in that section
        std::ofstream config(app.Path() + "/Config.ini", std::ios::binary | std::ios::app);
        config << lists.rdbuf();
        WireGold(businesses, gold);
        businesses.handlers[CMainBaseDlg::kFund] = &theJJTranHandler;
        businesses.handlers[CMainBaseDlg::kWealth] = &lcTranHandler;
        businesses.handlers[CMainBaseDlg::kCustody] = &cgTranHandler;
        businesses.pageMakers[CMainBaseDlg::kFund] = [] { return static_cast<CDialog*>(new CJJMainDlg); };
        businesses.pageMakers[CMainBaseDlg::kWealth] = [] { return static_cast<CDialog*>(new CLCMainDlg); };
        businesses.pageMakers[CMainBaseDlg::kCustody] = [] { return static_cast<CDialog*>(new CCGMainDlg); };
        businesses.pageMakers[CMainBaseDlg::kManage] = [] { return static_cast<CDialog*>(new CGLMainDlg); };
        client = PrepareProgram(businesses, preparing);
    }
    ~World()
    {
        client->Shutdown();
        client.reset();
        CHJNotifyTarget::Uninstall();
        front.Stop();
    }
};

World& TheWorld()
{
    static World* world = new World();
    return *world;
}

class NewCustomer : public ::testing::Test {
protected:
    void SetUp() override
    {
        handler = FreshLogin(*w.client, w.businesses);
    }
    void TearDown() override { CKeyBoard::Close(); }

    // Logs `user` in through the login window and hands the main window to `use`.
    void RunProgram(const char* user, std::function<void(CQuorinClientDlg&)> use)
    {
        ScriptLogin(services, *handler, user);
        services.ScriptModal(CQuorinClientDlg::IDD, [use](const mfc::ModalInfo& info) -> INT_PTR {
            auto& main = static_cast<CQuorinClientDlg&>(*info.dialog);
            use(main);
            if (::IsWindow(main.GetSafeHwnd()))
                main.EndDialog(IDCANCEL);
            return IDCANCEL;
        });
        w.client->RunWindows();
    }

    // The trading-password window, answered as the customer would.
    void TypeTradingPassword()
    {
        services.ScriptModal(CGLJYMMYZHDlg::IDD, [](const mfc::ModalInfo& info) -> INT_PTR {
            shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, "654321");
            shellwin::Click(info.dialog, IDOK);
            return IDCANCEL;
        });
    }

    // The prompts shown while `act` runs, each answered with OK.
    std::vector<std::string> Prompts(int expected, const std::function<void()>& act)
    {
        prompts.prompts.clear();
        prompts.Answer(services, expected);
        act();
        std::vector<std::string> out;
        for (const auto& p : prompts.prompts)
            out.push_back(Utf8(p.text));
        return out;
    }

    static bool PumpUntil(const std::function<bool()>& done)
    {
        return wndtest::PumpUntil(done, std::chrono::seconds(90));
    }

    static std::vector<std::string> Column(CListCtrl& grid, int column)
    {
        std::vector<std::string> cells;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            cells.push_back(grid.GetItemText(i, column).GetString());
        return cells;
    }

    static void LeaveField(CWnd* page, int id)
    {
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                          reinterpret_cast<LPARAM>(page->GetDlgItem(id)->GetSafeHwnd()));
    }

    World& w = TheWorld();
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
};

using Texts = std::vector<std::string>;

// A sign-up page of the tree: its class, and for the gold and wealth pages
// the receipt that a success opens.
template <class Page>
bool Is(CDialog* page)
{
    return dynamic_cast<Page*>(page) != nullptr;
}
template <class Page>
bool HasReceipt(CDialog* page)
{
    auto* p = dynamic_cast<Page*>(page);
    return p != nullptr && p->Receipt() != nullptr;
}

TEST_F(NewCustomer, SignsUpForEachBusinessFromTheTreeAndItsButtonOpensIt)
{
    struct Business {
        int business;
        DWORD_PTR item;
        int button;
        const char* refusal;
        bool (*isPage)(CDialog*);
        int managerNo, submit;
        std::function<void(CDialog*)> fill;   // what the page asks beyond the manager number
        Texts signedUp;                      // the prompts of a successful submit
        bool (*receipt)(CDialog*);           // null: no receipt
    };
    const Business businesses[] = {
        {CMainBaseDlg::kGold, 11, IDC_BTN_GOLD, "黄金还没签约", Is<CGLHJQYDlg>, IDC_SU_MANAGER_NO, IDC_SU_SUBMIT,
         nullptr, {}, HasReceipt<CGLHJQYDlg>},
        {CMainBaseDlg::kFund, 12, IDC_BTN_FUND, "基金还没签约", Is<CGLJJQYDlg>, IDC_SU_MANAGER_NO, IDC_SU_SUBMIT,
         nullptr, {Utf8("基金签约成功")}, nullptr},
        {CMainBaseDlg::kWealth, 14, IDC_BTN_WEALTH, "理财还没签约", Is<CGLLCQYDlg>, SV_IDC_MANAGER_NO, SV_IDC_SUBMIT,
         nullptr, {}, HasReceipt<CGLLCQYDlg>},
        {CMainBaseDlg::kCustody, 16, IDC_BTN_CUSTODY, "存管还没签约", Is<CGLCGQYDlg>, SV_IDC_MANAGER_NO, SV_IDC_SUBMIT,
         [](CDialog* page) {
             auto* firms = static_cast<CComboBox*>(page->GetDlgItem(SV_IDC_FIRM));
             firms->SetCurSel(0);
             page->SendMessage(WM_COMMAND, MAKEWPARAM(SV_IDC_FIRM, CBN_SELCHANGE),
                               reinterpret_cast<LPARAM>(firms->GetSafeHwnd()));
             shellwin::TypeInto(page, SV_IDC_FUND_ACCOUNT, "8800000001");
             shellwin::TypeInto(page, SV_IDC_CG_FUND_PASSWORD, "135790");
         },
         {Utf8("签约成功！\n券商名称：苒峤证券股份有限公司\n银行账号：6222***********7889\n证券资金台账号：8800000001\n")},
         nullptr},
    };

    bool ran = false;
    services.AllowUnusedAnswers();   // the gold page's own pop-ups, whichever come
    services.ScriptModal(CHJUnReadBulletins::IDD, IDCANCEL);
    RunProgram("demo02", [&](CQuorinClientDlg& main) {
        ran = true;
        auto* manage = dynamic_cast<CGLMainDlg*>(main.GetPage(CMainBaseDlg::kManage));
        ASSERT_NE(manage, nullptr);
        CTreeCtrl& tree = manage->GetTree();
        EXPECT_TRUE(sessionInfo.riskLevel.empty()) << "the assessment has expired";

        // A fresh assessment through the questionnaire of the tree.
        manage->SelectTreeItem(22);
        auto* questionnaire = dynamic_cast<CGLFXPGDlg*>(manage->GetCurrentPage());
        ASSERT_NE(questionnaire, nullptr);
        for (const ManageForms::QuestionGroup& group : ManageForms::kQuestionGroups)
            shellwin::Click(questionnaire, group.first + 2);   // every answer "C": 30 points
        Prompts(1, [&] { shellwin::Click(questionnaire, IDC_GL_SUBMIT); });
        shellwin::Pump();
        EXPECT_EQ(sessionInfo.riskLevel, "4");

        // The sign-up folder and its five items.
        HTREEITEM folder = CMainBaseDlg::FindTreeItem(tree, tree.GetRootItem(), 10);
        ASSERT_NE(folder, nullptr);
        Texts items;
        for (HTREEITEM i = tree.GetChildItem(folder); i != nullptr; i = tree.GetNextSiblingItem(i))
            items.push_back(std::to_string(tree.GetItemData(i)) + " " + Utf8(tree.GetItemText(i).GetString()));
        EXPECT_EQ(items, (Texts{Utf8("11 黄金签约"), Utf8("12 基金签约"), Utf8("14 理财签约"), Utf8("16 存管签约"),
                                Utf8("17 存管解约")}));
        int folderIndex = 0;
        for (HTREEITEM i = tree.GetRootItem(); i != nullptr && i != folder; i = tree.GetNextSiblingItem(i))
            ++folderIndex;
        wndtest::ExpandAsUser(tree, folderIndex);

        for (const Business& c : businesses) {
            SCOPED_TRACE(c.refusal);
            EXPECT_EQ(Prompts(1, [&] { shellwin::Click(&main, c.button); }), Texts{Utf8(c.refusal)});
            EXPECT_EQ(main.GetCurrentBusiness(), CMainBaseDlg::kManage);

            // The login brought no manager number: the page says so when it
            // opens (the gold page, which asks the manager's branch for the
            // customer levels, also that the empty branch is unknown), and
            // the customer types the one the bank gave.
            Texts expected{Utf8("客户经理号不能为空")};
            if (c.business == CMainBaseDlg::kGold)
                expected.push_back(Utf8("网点不存在"));
            const Texts opened = Prompts(static_cast<int>(expected.size()), [&] {
                tree.SelectItem(CMainBaseDlg::FindTreeItem(tree, folder, c.item));
            });
            EXPECT_EQ(opened, expected);
            CDialog* page = manage->GetCurrentPage();
            ASSERT_NE(page, nullptr);
            EXPECT_TRUE(c.isPage(page));
            EXPECT_TRUE(page->IsWindowVisible());
            shellwin::TypeInto(page, c.managerNo, "OP000001");
            LeaveField(page, c.managerNo);
            shellwin::WriteArtifact(&main, std::string("program_signup_") + std::to_string(c.item));
            if (c.fill)
                c.fill(page);
            TypeTradingPassword();
            EXPECT_EQ(Prompts(static_cast<int>(c.signedUp.size()), [&] { shellwin::Click(page, c.submit); }),
                      c.signedUp);
            if (c.receipt) {
                EXPECT_TRUE(c.receipt(page));
            }

            // Signed up: the button opens the business.
            shellwin::Click(&main, c.button);
            EXPECT_EQ(main.GetCurrentBusiness(), c.business);
            EXPECT_NE(main.GetPage(c.business), nullptr);
            shellwin::Click(&main, IDC_BTN_MANAGE);
            ASSERT_EQ(main.GetCurrentBusiness(), CMainBaseDlg::kManage);
        }
        EXPECT_TRUE(sessionInfo.goldSignUp.isSigned);
        EXPECT_TRUE(sessionInfo.fundSignUp.isSigned);
        EXPECT_TRUE(sessionInfo.wealthSignUp.isSigned);
        EXPECT_FALSE(sessionInfo.custodyAccounts.empty());
    });
    EXPECT_TRUE(ran);

    // The front end keeps them: the next login finds the four sign-ups.
    bool again = false;
    RunProgram("demo02", [&](CQuorinClientDlg&) {
        again = true;
        EXPECT_TRUE(sessionInfo.goldSignUp.isSigned);
        EXPECT_TRUE(sessionInfo.fundSignUp.isSigned);
        EXPECT_TRUE(sessionInfo.wealthSignUp.isSigned);
        EXPECT_EQ(sessionInfo.custodyAccounts.size(), 1u);
        EXPECT_EQ(sessionInfo.riskLevel, "4");
    });
    EXPECT_TRUE(again);
}

TEST_F(NewCustomer, GoldDayStaysInThePanelTheDayQueryAndANewBroadcastLogin)
{
    bool ran = false;
    services.AllowUnusedAnswers();   // the gold page's own pop-ups, whichever come
    services.ScriptModal(CHJUnReadBulletins::IDD, IDCANCEL);
    RunProgram("demo01", [&](CQuorinClientDlg& main) {
        shellwin::Click(&main, IDC_BTN_GOLD);
        auto* gold = dynamic_cast<CHJMainDlg*>(main.GetPage(CMainBaseDlg::kGold));
        ASSERT_NE(gold, nullptr);
        ran = true;
        gold->SelectTreeItem(2);
        auto* panel = dynamic_cast<CHJWTSHBDlg*>(gold->GetCurrentPage());
        ASSERT_NE(panel, nullptr);
        CListCtrl& orders = panel->OrdersPanel()->OrderGrid();
        CListCtrl& matches = panel->OrdersPanel()->MatchGrid();
        // The broadcast login brought the day: the data set's open order and match.
        ASSERT_TRUE(PumpUntil([&] { return orders.GetItemCount() == 1 && matches.GetItemCount() == 1; }));

        // One order below the board rests; one above it matches at the board.
        shellwin::Click(panel->OrdersPanel(), IDC_HJT_OPEN_ENTRY);
        CHJCommitDlg* entry = gold->GetOrderEntry();
        ASSERT_NE(entry, nullptr);
        auto place = [&](const char* contract, const char* type, const char* price, const char* amount) {
            for (const auto& [id, text] : {std::pair<int, const char*>{IDC_HJT_CONTRACT, contract},
                                           std::pair<int, const char*>{IDC_HJT_EXCHTYPE, type}}) {
                auto* list = static_cast<CComboBox*>(entry->GetDlgItem(id));
                list->SetCurSel(list->FindStringExact(-1, text));
                if (id == IDC_HJT_CONTRACT)
                    entry->OnSelchangeContract();
                else
                    entry->OnSelchangeExchType();
            }
            entry->SetDlgItemText(IDC_HJT_PRICE, price);
            entry->SetDlgItemText(IDC_HJT_QUANTITY, amount);
            return Prompts(2, [&] { entry->OnCommit(); });
        };
        EXPECT_EQ(place("Au(T+D)", "延期开多", "380.00", "3").back(), Utf8("报单已发送！请稍后点击刷新按钮查看信息...！"));
        EXPECT_EQ(place("Au99.99", "现货买入", "400.00", "2").back(), Utf8("报单已发送！请稍后点击刷新按钮查看信息...！"));
        ASSERT_TRUE(PumpUntil([&] { return orders.GetItemCount() == 2 && matches.GetItemCount() == 2; }));
        EXPECT_EQ(Column(orders, 3), (Texts{"Au(T+D)", "Au(T+D)"}));
        EXPECT_EQ(Column(orders, 5), (Texts{"380.00", "388.00"}));
        EXPECT_EQ(Column(orders, 9), (Texts{"093000", "090000"}));
        EXPECT_EQ(Column(matches, 2), (Texts{"Au99.99", "Au99.99"}));
        EXPECT_EQ(Column(matches, 4), (Texts{"388.50", "387.90"}));
        shellwin::Click(entry, IDOK);
        shellwin::Pump();
        shellwin::WriteArtifact(panel, "program_gold_day_panel");

        // The day query: the three orders of the day, dated today.
        gold->SelectTreeItem(21);
        auto* query = dynamic_cast<CHJWTSHBCHXDlg*>(gold->GetCurrentPage());
        ASSERT_NE(query, nullptr);
        query->OnQuery();
        CListCtrl& rows = query->Grid();
        ASSERT_EQ(rows.GetItemCount(), 3);
        EXPECT_EQ(Column(rows, 1), (Texts{"2026-12-14", "2026-12-14", "2026-12-14"}));
        EXPECT_EQ(Column(rows, 2), (Texts{"09:00:00", "09:30:00", "09:30:00"}));
        shellwin::Pump();
        shellwin::WriteArtifact(query, "program_gold_day_query");

        // A new trading day at the client empties its caches; the next
        // broadcast login brings the front end's day back.
        w.front.Quotations().SysInit("20261214", "20261214");
        ASSERT_TRUE(PumpUntil([&] { return theHJTranHandler.GetDeferOrders().empty(); }));
        w.front.Sim().Broadcast().CloseConnections();
        gold->SelectTreeItem(2);
        panel = dynamic_cast<CHJWTSHBDlg*>(gold->GetCurrentPage());
        ASSERT_NE(panel, nullptr);
        CListCtrl& again = panel->OrdersPanel()->OrderGrid();
        CListCtrl& againMatches = panel->OrdersPanel()->MatchGrid();
        EXPECT_TRUE(PumpUntil([&] { return again.GetItemCount() == 2 && againMatches.GetItemCount() == 2; }))
            << again.GetItemCount() << " orders, " << againMatches.GetItemCount() << " matches";
    });
    EXPECT_TRUE(ran);
}

} // namespace
