// A margin transfer in the real program against the simulated front end:
// the demo customer logs in, opens the gold business page, chooses
// "保证金转账" in its tree, refreshes the panels, moves money from the bank
// to the margin account behind the real trading-password window, and sees
// the new balance and the day's flow.  And what the customer sees of the
// gold pages in the maximised and in the restored main window.
#include "CGLJYMMYZHDlg.h"
#include "CGLLoginDlg.h"
#include "CHJBZHJZHZHDlg.h"
#include "CHJLSCHRJLSHCHXDlg.h"
#include "CHJMainDlg.h"
#include "CHJNotifyTarget.h"
#include "CHJTranHandler.h"
#include "CHJUnReadBulletins.h"
#include "CHJWTSHBDlg.h"
#include "CKeyBoard.h"
#include "CQuorinClientApp.h"
#include "GoldProgram.h"
#include "ProgramLogin.h"
#include "ProgramWorld.h"
#include "CQuorinClientDlg.h"
#include "GLTranHandler.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "TestServicesGTest.h"
#include "frontsim/FrontSim.h"
#include "frontsim/GoldAccountAnswers.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldNoticeAnswers.h"

#include "BankHead.h"
#include "GoldAccountResource.h"

#include <functional>
#include <memory>

namespace {

frontsim::GoldDemoData LoadGold()
{
    frontsim::GoldDemoData d;
    EXPECT_TRUE(d.Load(frontsim::GoldDemoData::DefaultPath()));
    return d;
}

struct World : ProgramWorld {
    frontsim::GoldDemoData gold = LoadGold();
    frontsim::GoldAnswers goldAnswers{gold};
    frontsim::GoldNoticeAnswers notices;
    frontsim::GoldAccountAnswers account{frontsim::DemoData::Default()};
    frontsim::ManualClock clock;   // the data set's trading day
    GoldEngine engine;

    World()
    {
        StartFrontEnd();
        account.SetClock(clock);
        account.SetManage(sim.Manage());
        account.SetCustomer([this] { return sim.LoggedIn(); });
        goldAnswers.Install(sim.Handlers());
        EXPECT_TRUE(notices.Load(frontsim::DemoData::DefaultPath()));
        notices.Install(sim.Handlers());
        account.Install(sim.Handlers());
        sim.Handlers().SetBusiness("8002", [](const frontsim::ShortRequest&, frontsim::ShortAnswer& a) {
            a.SetReturnCode("00000000");
        });

        WireGold(businesses, engine);
        StartProgram(&businesses);
    }
    ~World()
    {
        StopProgram();
        CHJNotifyTarget::Uninstall();
    }
};

using WorldEnvironment = ProgramEnvironment<World>;
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

class GoldTransferProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.sim.ResetKnobs();
        w.account.Reset();
        handler = FreshLogin(*w.client, w.businesses);
    }
    void TearDown() override { CKeyBoard::Close(); }

    // Logs the demo customer in, opens the gold page and hands it to `use`.
    void RunGoldPage(std::function<void(CHJMainDlg&)> use)
    {
        ScriptLogin(services, *handler, "demo01");
        services.ScriptModal(CQuorinClientDlg::IDD, [this, use](const mfc::ModalInfo& info) -> INT_PTR {
            auto& main = static_cast<CQuorinClientDlg&>(*info.dialog);
            shellwin::Click(&main, IDC_BTN_GOLD);
            auto* page = dynamic_cast<CHJMainDlg*>(main.GetPage(CMainBaseDlg::kGold));
            EXPECT_NE(page, nullptr);
            if (page != nullptr)
                use(*page);
            if (::IsWindow(main.GetSafeHwnd()))
                main.EndDialog(IDCANCEL);
            return IDCANCEL;
        });
        w.client->RunWindows();
    }

    World& w = *WorldEnvironment::Get();
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
};

TEST_F(GoldTransferProgram, DepositThroughTheGoldPageMovesTheMarginBalance)
{
    bool ran = false;
    RunGoldPage([&](CHJMainDlg& main) {
        main.SelectTreeItem(3);
        auto* page = dynamic_cast<CHJBZHJZHZHDlg*>(main.GetCurrentPage());
        ASSERT_NE(page, nullptr);
        ran = true;
        EXPECT_TRUE(page->IsWindowVisible());

        shellwin::Click(page, GA_IDC_REFRESH_INFO);
        EXPECT_EQ(shellwin::Text(page, GA_IDC_CURR_BAL), "1,000,000.00");
        EXPECT_EQ(shellwin::Text(page, GA_IDC_BRANCH), "演示分行营业部");
        EXPECT_EQ(shellwin::Text(page, GA_IDC_SETTLE_BAL), "123,456.78");

        // "存入" 2500.50 behind the real trading-password window.
        static_cast<CComboBox*>(page->GetDlgItem(GA_IDC_DIRECTION))->SetCurSel(0);
        shellwin::TypeInto(page, GA_IDC_AMOUNT, "2500.50");
        EXPECT_EQ(shellwin::Text(page, GA_IDC_WORDS), "贰仟伍佰元伍角");
        services.ScriptModal(CGLJYMMYZHDlg::IDD, [](const mfc::ModalInfo& info) -> INT_PTR {
            shellwin::TypeInto(info.dialog, 1199, "654321");
            shellwin::Click(info.dialog, IDOK);
            return IDCANCEL;
        });
        prompts.Answer(services);
        shellwin::Click(page, GA_IDC_TRANSFER_OK);
        EXPECT_EQ(prompts.Texts(), std::vector<std::string>{"转账成功"});
        EXPECT_EQ(w.account.MarginDelta(), 250050);
        const std::string sent = w.account.Requests("E013").at(0);
        EXPECT_EQ(sent.substr(232, 16), "250050         1");
        EXPECT_EQ(shellwin::Text(page, GA_IDC_CURR_BAL), "1,002,500.50");
        EXPECT_EQ(shellwin::Text(page, GA_IDC_CAN_USE), "802,500.50");
        // Both balances moved; the new row has a serial of its own.
        EXPECT_EQ(shellwin::Text(page, GA_IDC_SETTLE_BAL), "120,956.28");
        ASSERT_EQ(page->FlowGrid().GetItemCount(), 2);
        EXPECT_EQ(std::string(page->FlowGrid().GetItemText(1, 2).GetString()), "2,500.50");
        EXPECT_EQ(std::string(page->FlowGrid().GetItemText(0, 3).GetString()), "B00000101");
        EXPECT_EQ(std::string(page->FlowGrid().GetItemText(1, 3).GetString()), "B12140001");

        // The history page of the same tree.
        main.SelectTreeItem(36);
        EXPECT_NE(dynamic_cast<CHJLSCHRJLSHCHXDlg*>(main.GetCurrentPage()), nullptr);
    });
    EXPECT_TRUE(ran);
}

// The window as an artifact, and the whole screen too under a real X server
// (QUORIN_SCREENSHOTS).
void Picture(CWnd* wnd, const std::string& name)
{
    shellwin::Pump();
    shellwin::WriteArtifact(wnd, name);
    shellwin::WriteScreenshot(name);
}

TEST_F(GoldTransferProgram, GoldPagesShowWholeOrScrollInTheMaximisedAndTheRestoredWindow)
{
    bool ran = false;
    services.AllowUnusedAnswers();
    services.ScriptModal(CHJUnReadBulletins::IDD, [](const mfc::ModalInfo&) -> INT_PTR { return IDCANCEL; });
    RunGoldPage([&](CHJMainDlg& main) {
        ran = true;
        CWnd* top = main.GetParent();
        ASSERT_NE(top, nullptr);
        EXPECT_TRUE(top->IsZoomed());
        // What the tree, the instruction panel and the pane show agree from
        // the moment the page opens, and still after the start timer: the
        // first item's page is open under its name.
        EXPECT_NE(dynamic_cast<CHJWTSHBDlg*>(main.GetCurrentPage()), nullptr);
        services.Advance(std::chrono::milliseconds(CHJMainDlg::kStartDelayMs));   // the start timer
        const HTREEITEM selected = main.GetTree().GetSelectedItem();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(main.GetTree().GetItemData(selected), 2u);
        EXPECT_NE(dynamic_cast<CHJWTSHBDlg*>(main.GetCurrentPage()), nullptr);
        EXPECT_EQ(shellwin::Text(&main, CMainBaseDlg::IDC_ITEM_NAME), "委托/申报");
        Picture(top, "gold_maximised_order_panel");

        const struct {
            int item;
            const char* name;
        } pages[] = {{3, "margin_transfer"}, {4, "delivery"}, {23, "positions"}};
        for (const auto& p : pages) {
            main.SelectTreeItem(p.item);
            ASSERT_NE(main.GetCurrentPage(), nullptr) << p.name;
            Picture(top, std::string("gold_maximised_") + p.name);
        }
        top->ShowWindow(SW_RESTORE);
        CRect restored;
        EXPECT_TRUE(wndtest::PumpUntil(   // a window manager answers when it does
            [&] {
                top->GetClientRect(&restored);
                return restored.Width() < 1000;
            },
            std::chrono::seconds(10)));
        for (const auto& p : pages) {
            main.SelectTreeItem(p.item);
            CDialog* page = main.GetCurrentPage();
            ASSERT_NE(page, nullptr) << p.name;
            shellwin::Pump();
            // The page is never cut: its controls lie inside it, and what of
            // it the pane does not show, the pane scrolls to.
            CRect client;
            page->GetClientRect(&client);
            for (CWnd* c = page->GetWindow(GW_CHILD); c != nullptr; c = c->GetWindow(GW_HWNDNEXT)) {
                if (!c->IsWindowVisible())
                    continue;
                CRect r;
                c->GetWindowRect(&r);
                page->ScreenToClient(&r);
                EXPECT_TRUE(client.left <= r.left && r.right <= client.right && client.top <= r.top &&
                            r.bottom <= client.bottom)
                    << p.name << " control " << c->GetDlgCtrlID();
            }
            const CRect pane = main.GetContentRect();
            EXPECT_EQ(main.GetPagePane().Scrolls(), client.Width() > pane.Width() || client.Height() > pane.Height())
                << p.name;
            if (p.item == 3) {
                EXPECT_TRUE(main.GetPagePane().Scrolls());   // the margin-transfer form is taller than the pane
            }
            Picture(top, std::string("gold_restored_") + p.name);
        }
        top->ShowWindow(SW_SHOWMAXIMIZED);
        shellwin::Pump();
    });
    EXPECT_TRUE(ran);
}

} // namespace
