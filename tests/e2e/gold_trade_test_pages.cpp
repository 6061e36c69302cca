// The gold order panel and the order entry against the simulated front
// end: the real pages on a test parent window, the gold handler logged in
// with its broadcast connection, prompts answered through the services
// double.  Each order-entry check refusing, the order on the wire, its
// return and match on the panel, cancellation failing midway, the new
// trading day, the funds tab, and pictures of each tab and the entry.
#include "E2eEnv.h"

#include "CHJBDHCHJLSHDlg.h"
#include "CHJCommitDlg.h"
#include "CHJKHXXDlg.h"
#include "CHJTranHandler.h"
#include "CHJWTSHBDlg.h"
#include "GoldTradeMessages.h"
#include "HJSessionInfo.h"
#include "ProfileFile.h"
#include "SessionInfo.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldTradeAnswers.h"

#include "GoldTradeResource.h"

#include <filesystem>

using namespace e2e;
using namespace std::chrono_literals;
using frontsim::GoldTradeAnswers;

namespace {

// The windowing layer as the handler's notify target.
class WndTarget : public CNotifyTarget {
public:
    // Synchronous, so a notification is handled by its window before the handler goes on.
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::SendMessage(wnd, message, wParam, lParam);
    }
    // Only queues the message; false when the post fails.
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::PostMessage(wnd, message, wParam, lParam) != FALSE;
    }
};

// Stands in for the gold business page: records what the pages ask of it.
class GoldPageHost : public CWnd {
public:
    // Intercepts the two gold page messages and passes all others on, so the window still works as
    // the parent of the pages.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == goldtrade::kMsgOpenOrderEntry) {
            ++openEntry;
            return 0;
        }
        if (message == goldtrade::kMsgSelectQuotation) {
            // The name is copied at once rather than keeping the CString pointer carried in
            // wParam.
            selected = reinterpret_cast<const CString*>(wParam)->GetString();
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int openEntry = 0;
    std::string selected;
};

struct World {
    frontsim::GoldDemoData demo;
    std::unique_ptr<frontsim::GoldAnswers> answers;
    // Built on the simulator's broadcast channel, so order, match and cancel returns reach the
    // handler over that connection rather than as replies.
    std::unique_ptr<GoldTradeAnswers> trade;
    frontsim::ManualClock clock;   // the data set's trading day
    WndTarget target;
    bool ready = false;

    World()
    {
        E2eEnv& env = E2eEnv::Get();
        env.Reset();
        std::error_code ec;
        std::filesystem::create_directory_symlink(QUORIN_SKIN_DIR, env.AppFolder() + "skin", ec);
        mfc::SetAppFolder(env.AppFolder());
        EXPECT_TRUE(shellwin::LoadClientResources());
        EXPECT_TRUE(demo.Load(frontsim::GoldDemoData::DefaultPath()));
        answers = std::make_unique<frontsim::GoldAnswers>(demo);
        answers->Install(env.Sim().Handlers());
        trade = std::make_unique<GoldTradeAnswers>(env.Sim().Broadcast());
        EXPECT_TRUE(trade->Load(frontsim::GoldDemoData::DefaultPath()));
        // The clock is attached before Install, so the handlers work on the data set's trading
        // day.
        trade->SetClock(clock);
        trade->Install(env.Sim().Handlers());
        CNotifyTarget::Set(&target);
        theHJTranHandler.Init(&env.Comm());
        env.Comm().RegisterReceiver(&theHJTranHandler);
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = demo.Session("user_id");
        sessionInfo.bankNo = "0001";
        sessionInfo.loginPasswordDigest = "d47674ac2c7e54972b55dccb0338e717";
        // Of these four entries, the entry dialog lists three, and the reload test shows that
        // entries marked 0 are left out.
        WriteConfig("HJ.user_quotation", "Au99.99｜1∧Ag99.9｜0∧Au(T+D)｜1∧Au(T+5)｜1∧");
        mfc::CTestServices services;
        mfc::CScopedServices scope(services);
        // Ready needs all three: the login, the quotation channel opening with 0, and the
        // broadcast connection logging in within kPatience. The && chain stops at the first that
        // fails.
        ready = theHJTranHandler.Login() && theHJTranHandler.OpenQuotationChannel() == 0 &&
                env.Sim().Broadcast().WaitLoggedIn(1, kPatience);
        // Quotations are given to the handler directly: Au99.99 gives the upper limit 427.35 shown
        // on entry, and the T+D copy keeps the limits but changes bid and ask, which the entry
        // uses as its default prices 389.00 and 389.20.
        tagQuotation au;
        au.instID = "Au99.99";
        au.last = "388.5";
        au.bid1 = "388.4";
        au.ask1 = "388.6";
        au.highLimit = "427.35";
        au.lowLimit = "349.65";
        theHJTranHandler.AddQuotation(au);
        tagQuotation td = au;
        td.instID = "Au(T+D)";
        td.last = "12345.6";
        td.bid1 = "389.0";
        td.ask1 = "389.2";
        theHJTranHandler.AddQuotation(td);
    }

    // Writes to the Info section of Config.ini in the app folder, which the entry reads when it
    // loads or reloads its contracts.
    static void WriteConfig(const char* key, const std::string& value)
    {
        mfc::CProfileFile::WriteString("Info", key, value.c_str(), E2eEnv::Get().AppFolder() + "Config.ini");
    }
};

World& TheWorld()
{
    // Allocated on first use and never deleted, so every test shares one logged-in handler.
    static World* world = new World();
    return *world;
}

class GoldTradePages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.ready);
        // Clears the order book, the refusals, the failures and the modes left by the previous
        // test.
        w.trade->Reset();
        // A new trading day empties the handler's orders and matches left by
        // the test before, which a new panel would otherwise replay.
        frontsim::GoldBroadcaster(env.Sim().Broadcast(), w.demo).SysInit("20261214", "20261214");
        // PumpUntil returns false after kPatience, so the assert fails if the day change never
        // reaches the handler.
        ASSERT_TRUE(PumpUntil([] {
            return theHJTranHandler.GetSpotOrders().empty() && theHJTranHandler.GetDeferOrders().empty() &&
                   theHJTranHandler.GetSpotMatches().empty() && theHJTranHandler.GetDeferMatches().empty() &&
                   theHJTranHandler.GetCancelledOrders().empty();
        }));
        // Prompts stored in the environment and the B2C records are cleared, so OrderKeys sees
        // only this test's requests.
        env.Prompts().Take();
        env.Sim().Route(ERoute::B2C).ClearRecords();
        // The services scope lasts for the test and is released in TearDown after the windows are
        // gone, so prompts raised while the windows close still reach the double.
        scope = std::make_unique<mfc::CScopedServices>(services);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "gold", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 600), nullptr, 0));
    }
    void TearDown() override
    {
        // The entry is destroyed before `host`, its parent.
        if (entry) {
            entry->DestroyWindow();
            entry.reset();
        }
        if (::IsWindow(host.m_hWnd))
            host.DestroyWindow();
        shellwin::Pump();
        scope.reset();
    }

    CHJWTSHBDlg* MakePanel()
    {
        // Created as a child of `host`; TearDown only destroys `host`.
        auto* panel = new CHJWTSHBDlg();
        EXPECT_TRUE(panel->Create(CHJWTSHBDlg::IDD, &host));
        panel->MoveWindow(0, 0, 1000, 600);
        shellwin::Pump();
        return panel;
    }

    CHJCommitDlg* MakeEntry(int prompts = 0)
    {
        // Answers are queued before Create because creating the entry queries fares and funds and
        // may prompt.
        log.Answer(services, prompts);
        entry = std::make_unique<CHJCommitDlg>(&host);
        EXPECT_TRUE(entry->Create(CHJCommitDlg::IDD, &host));
        entry->ShowWindow(SW_SHOW);
        shellwin::Pump();
        return entry.get();
    }

    // Selects a list entry by its text and runs the selection change.
    static void Choose(CHJCommitDlg* dlg, int id, const std::string& text)
    {
        auto* list = static_cast<CComboBox*>(dlg->GetDlgItem(id));
        ASSERT_NE(list, nullptr);
        const int i = list->FindStringExact(-1, text.c_str());
        ASSERT_GE(i, 0) << shellwin::Utf8(text);
        list->SetCurSel(i);
        // SetCurSel sends no selection-change notification, so the matching handler is called
        // directly: the contract handler for the contract list, the exchange type handler for the
        // other.
        if (id == IDC_HJT_CONTRACT)
            dlg->OnSelchangeContract();
        else
            dlg->OnSelchangeExchType();
    }

    static void SetText(CWnd* dlg, int id, const std::string& text) { dlg->SetDlgItemText(id, text.c_str()); }

    static std::vector<std::string> Column(CListCtrl& grid, int column)
    {
        std::vector<std::string> cells;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            cells.push_back(grid.GetItemText(i, column).GetString());
        return cells;
    }

    // Order requests are the four-character keys starting with '4', with 4061 left out; for
    // example 4041 and 4012 are kept.
    std::vector<std::string> OrderKeys()
    {
        std::vector<std::string> keys;
        for (const auto& r : env.Sim().Route(ERoute::B2C).Requests()) {
            const std::string k = r.CommandKey();
            if (k.size() == 4 && k[0] == '4' && k != "4061")
                keys.push_back(k);
        }
        return keys;
    }

    // Waits at most kPatience; false means the condition never held.
    static bool PumpUntil(const std::function<bool()>& done) { return wndtest::PumpUntil(done, kPatience); }

    E2eEnv& env = E2eEnv::Get();
    World& w = TheWorld();
    mfc::CTestServices services;
    std::unique_ptr<mfc::CScopedServices> scope;
    shellwin::PromptLog log;
    GoldPageHost host;
    std::unique_ptr<CHJCommitDlg> entry;
};

TEST_F(GoldTradePages, OrderEntryChecksRefuseAndSendNothing)
{
    CHJCommitDlg* dlg = MakeEntry();
    // Start: the shown contracts in stored order, fares and funds asked.
    auto* contracts = static_cast<CComboBox*>(dlg->GetDlgItem(IDC_HJT_CONTRACT));
    // Three of the four configured contracts, in stored order, with the entry marked 0 left out.
    ASSERT_EQ(contracts->GetCount(), 3);
    EXPECT_EQ(dlg->SelectedContract(), "Au99.99");
    // Selecting a contract also tells the gold page, through kMsgSelectQuotation, which quotation
    // to show.
    EXPECT_EQ(host.selected, "Au99.99");
    EXPECT_GT(dlg->Fares().alm_b_fare_list.size(), 0);
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_ACCT), "8800012345");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_CANUSE), "800,000.00");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_AFTER), "797,500.00");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_STORAGE), "3.000 千克");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_UPPER), "427.35");

    // A deferred contract: exchange types of market 02, last row on top.
    Choose(dlg, IDC_HJT_CONTRACT, "Au(T+D)");
    auto* types = static_cast<CComboBox*>(dlg->GetDlgItem(IDC_HJT_EXCHTYPE));
    // Four exchange types for the deferred market, with the market's last row at the top.
    ASSERT_EQ(types->GetCount(), 4);
    CString top;
    types->GetLBText(0, top);
    EXPECT_EQ(std::string(top.GetString()), "延期平空");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_POSITION), "多:4  空:2");
    Choose(dlg, IDC_HJT_EXCHTYPE, "延期开空");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_PRICE), "389.20");   // ask1
    Choose(dlg, IDC_HJT_EXCHTYPE, "延期开多");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_PRICE), "389.00");   // bid1
    EXPECT_FALSE(shellwin::Text(dlg, IDC_HJT_MAX).empty());

    // Each bad input must give exactly one warning prompt with icon 2; for example a 15-character
    // price is over the 14-character limit, and zero, a fraction and an 11-digit count are refused
    // as quantities.
    struct Case {
        const char* price;
        const char* qty;
        const char* message;
    } cases[] = {
        {"", "1", "请输入委托价格"},
        {"389", "", "请输入委托数量"},
        {"123456789012345", "1", "委托价格不能大于14个字符！"},
        {".", "1", "委托价格格式错误"},
        {"0", "1", "委托价格格式错误"},
        {"389", "1.5", "委托数量格式错误"},
        {"389", "0", "委托数量格式错误"},
        {"389", "99999999999", "委托数量格式错误"},
    };
    for (const Case& c : cases) {
        SetText(dlg, IDC_HJT_PRICE, c.price);
        SetText(dlg, IDC_HJT_QUANTITY, c.qty);
        log.prompts.clear();
        log.Answer(services, 1);
        dlg->OnCommit();
        ASSERT_EQ(log.prompts.size(), 1u) << c.price << " " << c.qty;
        EXPECT_EQ(log.prompts[0].text, c.message);
        EXPECT_EQ(log.prompts[0].icon, 2);
    }
    // No exchange type: the list is refilled by a contract change.
    Choose(dlg, IDC_HJT_CONTRACT, "Au(T+D)");
    SetText(dlg, IDC_HJT_PRICE, "389");
    SetText(dlg, IDC_HJT_QUANTITY, "1");
    log.prompts.clear();
    log.Answer(services, 1);
    dlg->OnCommit();
    ASSERT_EQ(log.prompts.size(), 1u);
    EXPECT_EQ(log.prompts[0].text, "请选择交易方向");
    // None of the refusals sent anything: no order key on the wire and no order at the front end.
    EXPECT_TRUE(OrderKeys().empty());
    EXPECT_TRUE(w.trade->Orders().empty());

    // A changed quotation list reloads the contracts; a long list is read
    // whole, and the first contract is selected again.
    std::string list;
    // Sixty hidden entries come before the two shown ones; after the reload only Au(T+5) and
    // Au99.99 are listed, and the first is selected and reported to the host.
    for (int i = 0; i < 60; ++i)
        list += "Xx" + std::to_string(i) + "｜0∧";
    World::WriteConfig("HJ.user_quotation", list + "Au(T+5)｜1∧Au99.99｜1∧");
    dlg->SendMessage(goldtrade::kMsgReloadContracts, 0, 0);
    ASSERT_EQ(contracts->GetCount(), 2);
    EXPECT_EQ(dlg->SelectedContract(), "Au(T+5)");
    EXPECT_EQ(host.selected, "Au(T+5)");
    // Restores the list the World wrote, since later tests share the config.
    World::WriteConfig("HJ.user_quotation", "Au99.99｜1∧Ag99.9｜0∧Au(T+D)｜1∧Au(T+5)｜1∧");
}

TEST_F(GoldTradePages, OrderGoesOutAndComesBackOnThePanel)
{
    // With matching off the order stays open, so its return shows as a row in the order grid.
    w.trade->SetAutoMatch(false);
    CHJWTSHBDlg* panel = MakePanel();
    CHJCommitDlg* dlg = MakeEntry();
    Choose(dlg, IDC_HJT_CONTRACT, "Au(T+D)");
    Choose(dlg, IDC_HJT_EXCHTYPE, "延期开多");
    SetText(dlg, IDC_HJT_PRICE, "389.5");
    SetText(dlg, IDC_HJT_QUANTITY, "3");

    // Declining the question sends nothing.
    log.Answer(services, 1, IDCANCEL);
    dlg->OnCommit();
    EXPECT_TRUE(w.trade->Orders().empty());
    log.prompts.clear();
    // Two answers: the confirm question with icon 3, then the notice that the order was sent.
    log.Answer(services, 2);
    dlg->OnCommit();
    ASSERT_EQ(log.prompts.size(), 2u);
    EXPECT_EQ(log.prompts[0].text, "合约代码：Au(T+D)\n交易方向：延期开多\n委托价格：389.5\n委托数量：3\n确定提交报单？\n");
    EXPECT_EQ(log.prompts[0].icon, 3);
    EXPECT_EQ(log.prompts[1].text, "报单已发送！请稍后点击刷新按钮查看信息...！");
    // Once the order is sent the quantity is cleared, but a refusal keeps it, as checked below.
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_QUANTITY), "");
    EXPECT_EQ(OrderKeys(), (std::vector<std::string>{"4041"}));

    const auto orders = w.trade->Orders();
    ASSERT_EQ(orders.size(), 1u);
    const auto& f = orders[0].fields;
    // An open long on T+D goes out under key 4041 with market 02, bs "b" and offset "0"; the
    // client serial is the 10-digit account followed by five more characters, 15 in all.
    EXPECT_EQ(f.at("oper_flag"), "1");
    EXPECT_EQ(f.at("prod_code"), "Au(T+D)");
    EXPECT_EQ(f.at("b_market_id"), "02");
    EXPECT_EQ(f.at("bs"), "b");
    EXPECT_EQ(f.at("offset_flag"), "0");
    EXPECT_EQ(f.at("entr_amount"), "3");
    EXPECT_DOUBLE_EQ(std::atof(f.at("entr_price").c_str()), 389.5);
    EXPECT_EQ(f.at("client_serial_no").rfind("8800012345", 0), 0u);
    EXPECT_EQ(f.at("client_serial_no").size(), 15u);

    // The return reaches the orders tab through the broadcast connection.
    CListCtrl& ordersGrid = panel->OrdersPanel()->OrderGrid();
    // The return arrives later over the broadcast connection, so the grid is pumped until it shows
    // the row.
    ASSERT_TRUE(PumpUntil([&] { return ordersGrid.GetItemCount() == 1; }));
    EXPECT_EQ(std::string(ordersGrid.GetItemText(0, 0).GetString()), orders[0].localOrderNo);
    EXPECT_EQ(std::string(ordersGrid.GetItemText(0, 1).GetString()), orders[0].orderNo);
    EXPECT_EQ(std::string(ordersGrid.GetItemText(0, 2).GetString()), "正常报单");
    EXPECT_EQ(std::string(ordersGrid.GetItemText(0, 4).GetString()), "延期开多");
    EXPECT_EQ(std::string(ordersGrid.GetItemText(0, 5).GetString()), "389.50");
    EXPECT_EQ(std::string(ordersGrid.GetItemText(0, 7).GetString()), "3");

    // A refused order keeps the input.
    w.trade->RefuseOrders("HJ004001", "资金不足");
    Choose(dlg, IDC_HJT_EXCHTYPE, "延期开多");
    SetText(dlg, IDC_HJT_PRICE, "389.5");
    SetText(dlg, IDC_HJT_QUANTITY, "2");
    log.prompts.clear();
    log.Answer(services, 2);
    dlg->OnCommit();
    ASSERT_EQ(log.prompts.size(), 2u);
    EXPECT_EQ(log.prompts[1].text, "资金不足");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_QUANTITY), "2");
    shellwin::Pump();
    shellwin::WriteArtifact(dlg, "gold_order_entry");

    // With matching on: the match at the live price, the order row gone.
    w.trade->RefuseOrders("", "");
    w.trade->SetAutoMatch(true);
    w.trade->SetDuplicateMatches(true);
    log.prompts.clear();
    log.Answer(services, 2);
    dlg->OnCommit();
    CListCtrl& matches = panel->OrdersPanel()->MatchGrid();
    ASSERT_TRUE(PumpUntil([&] { return matches.GetItemCount() >= 1 && ordersGrid.GetItemCount() == 1; }));
    shellwin::Pump();
    EXPECT_EQ(matches.GetItemCount(), 1);   // the duplicate is dropped
    EXPECT_EQ(std::string(matches.GetItemText(0, 4).GetString()), "389.10");
    EXPECT_EQ(std::string(matches.GetItemText(0, 5).GetString()), "2");
    shellwin::Pump();
    shellwin::WriteArtifact(panel, "gold_order_panel_orders");
}

TEST_F(GoldTradePages, EachMarketSendsItsKeyAndFields)
{
    w.trade->SetAutoMatch(false);
    CHJCommitDlg* dlg = MakeEntry();
    struct Case {
        const char* contract;
        const char* type;
        const char* key;
        const char* market;
        const char* bs;
        const char* offset;
        const char* cov;
    } cases[] = {
        {"Au99.99", "现货卖出", "4012", "00", "s", "", ""},
        {"Au(T+5)", "远期买入", "4021", "01", "b", "0", ""},
        {"Au(T+D)", "延期平多", "4043", "02", "s", "1", "1"},
    };
    for (const Case& c : cases) {
        Choose(dlg, IDC_HJT_CONTRACT, c.contract);
        Choose(dlg, IDC_HJT_EXCHTYPE, c.type);
        SetText(dlg, IDC_HJT_PRICE, "388.25");
        SetText(dlg, IDC_HJT_QUANTITY, "4");
        log.Answer(services, 2);
        dlg->OnCommit();
    }
    EXPECT_EQ(OrderKeys(), (std::vector<std::string>{"4012", "4021", "4043"}));
    const auto orders = w.trade->Orders();
    ASSERT_EQ(orders.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& f = orders[i].fields;
        EXPECT_EQ(orders[i].key, cases[i].key);
        EXPECT_EQ(f.at("prod_code"), cases[i].contract);
        EXPECT_EQ(f.at("b_market_id"), cases[i].market);
        EXPECT_EQ(f.at("bs"), cases[i].bs);
        EXPECT_EQ(f.at("offset_flag"), cases[i].offset);
        EXPECT_EQ(f.at("cov_type"), cases[i].cov);
        EXPECT_EQ(f.at("deli_flag"), "");
        EXPECT_EQ(f.at("entr_amount"), "4");
        // The account and customer fields carry the same value in every order.
        EXPECT_EQ(f.at("acct_no"), f.at("cust_id"));
    }

    // Shown again by the gold page after being hidden: first contract,
    // empty quantity, fresh funds.
    SetText(dlg, IDC_HJT_QUANTITY, "9");
    // IDOK hides the entry rather than destroying it, so ShowEntry can show the same window again.
    shellwin::Click(dlg, IDOK);
    EXPECT_FALSE(dlg->IsWindowVisible());
    // Records are cleared first, so the last request seen after ShowEntry is the one it sends, key
    // 1020.
    env.Sim().Route(ERoute::B2C).ClearRecords();
    dlg->ShowEntry();
    EXPECT_TRUE(dlg->IsWindowVisible());
    EXPECT_EQ(dlg->SelectedContract(), "Au99.99");
    EXPECT_EQ(shellwin::Text(dlg, IDC_HJT_QUANTITY), "");
    ASSERT_FALSE(env.Sim().Route(ERoute::B2C).Requests().empty());
    EXPECT_EQ(env.Sim().Route(ERoute::B2C).Requests().back().CommandKey(), "1020");
}

TEST_F(GoldTradePages, CancellationStopsAtTheFirstUnsentRequest)
{
    w.trade->SetAutoMatch(false);
    CHJWTSHBDlg* panel = MakePanel();
    CHJCommitDlg* dlg = MakeEntry();
    Choose(dlg, IDC_HJT_CONTRACT, "Au(T+D)");
    // Five open long orders of quantity 1 at the default price; matching is off, so all five stay
    // open.
    for (int i = 0; i < 5; ++i) {
        Choose(dlg, IDC_HJT_EXCHTYPE, "延期开多");
        SetText(dlg, IDC_HJT_QUANTITY, "1");
        log.Answer(services, 2);
        dlg->OnCommit();
    }
    CListCtrl& grid = panel->OrdersPanel()->OrderGrid();
    ASSERT_TRUE(PumpUntil([&] { return grid.GetItemCount() == 5; }));

    // The panel's button asks the gold page for the order entry.
    shellwin::Click(panel->OrdersPanel(), IDC_HJT_OPEN_ENTRY);
    EXPECT_EQ(host.openEntry, 1);

    // The third cancel request fails, so the prompts are the confirm question with icon 3, two
    // sent notices and the connection failure, and the last two orders are never tried.
    // CancelRequests counts the failed request too, giving 3.
    w.trade->FailCancelAt(3);
    log.prompts.clear();
    log.Answer(services, 4);
    shellwin::Click(panel->OrdersPanel(), IDC_HJT_CANCEL_ALL);
    ASSERT_EQ(log.prompts.size(), 4u);
    EXPECT_EQ(log.prompts[0].icon, 3);
    EXPECT_NE(log.prompts[1].text.find("的撤单请求已发送！"), std::string::npos);
    EXPECT_NE(log.prompts[2].text.find("的撤单请求已发送！"), std::string::npos);
    EXPECT_EQ(log.prompts[3].text, "连接服务器失败！");
    EXPECT_EQ(w.trade->CancelRequests(), 3);
    // The two cancelled orders leave with their cancel returns.
    ASSERT_TRUE(PumpUntil([&] { return grid.GetItemCount() == 3; }))
        << grid.GetItemCount() << " rows, " << theHJTranHandler.GetCancelledOrders().size() << " cancelled, "
        << w.trade->CancelledNumbers().size() << " at the front end, " << env.Sim().Broadcast().LoggedIn();

    // Nothing selected.
    grid.SetSelectionMark(-1);
    log.prompts.clear();
    log.Answer(services, 1);
    shellwin::Click(panel->OrdersPanel(), IDC_HJT_CANCEL);
    ASSERT_EQ(log.prompts.size(), 1u);
    EXPECT_EQ(log.prompts[0].text, "请选择报单");
}

TEST_F(GoldTradePages, ReturnsLateOutOfOrderAndTheNewTradingDay)
{
    // Reversed mode holds the returns and sends them in reverse order when ReleaseReturns is
    // called.
    w.trade->SetReturnMode(GoldTradeAnswers::EReturnMode::Reversed);
    CHJWTSHBDlg* panel = MakePanel();
    CListCtrl& grid = panel->OrdersPanel()->OrderGrid();
    CListCtrl& matches = panel->OrdersPanel()->MatchGrid();
    CHJCommitDlg* dlg = MakeEntry();
    Choose(dlg, IDC_HJT_CONTRACT, "Au99.99");
    Choose(dlg, IDC_HJT_EXCHTYPE, "现货买入");
    SetText(dlg, IDC_HJT_QUANTITY, "1");
    log.Answer(services, 2);
    dlg->OnCommit();
    // Final state first, then the match, then the open state: the finished
    // order is not listed again.
    EXPECT_EQ(w.trade->ReleaseReturns(), 3);
    ASSERT_TRUE(PumpUntil([&] { return matches.GetItemCount() == 1; }));

    // The day's trades come after them on the same connection: the data
    // set's open order and match, and the placed order's final state and
    // match again.  Once they are shown, the late open state has been
    // handled, the placed order is not among the rows and its match is
    // listed once.
    w.trade->SetReturnMode(GoldTradeAnswers::EReturnMode::Immediate);
    // Returns are sent straight away again, and the day's trades are four messages.
    EXPECT_EQ(w.trade->PushDayTrades(), 4);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetItemCount() >= 1 && matches.GetItemCount() == 2; }));
    shellwin::Pump();
    ASSERT_EQ(grid.GetItemCount(), 1);
    EXPECT_EQ(matches.GetItemCount(), 2);
    // The one remaining row is the data set's deferred order, not the one placed here.
    EXPECT_NE(std::string(grid.GetItemText(0, 0).GetString()), w.trade->Orders()[0].localOrderNo);
    EXPECT_EQ(std::string(grid.GetItemText(0, 3).GetString()), "Au(T+D)");

    // A new trading day empties both grids; they fill again afterwards.
    frontsim::GoldBroadcaster broadcaster(env.Sim().Broadcast(), w.demo);
    // A SysInit with a new day empties both grids; pushing the same trades again fills them to the
    // same counts.
    broadcaster.SysInit("20261214", "20261215");
    ASSERT_TRUE(PumpUntil([&] { return grid.GetItemCount() == 0 && matches.GetItemCount() == 0; }));
    EXPECT_EQ(w.trade->PushDayTrades(), 4);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetItemCount() == 1 && matches.GetItemCount() == 2; }));
}

TEST_F(GoldTradePages, FundsTabRefreshesAndEmptiesOnFailure)
{
    CHJWTSHBDlg* panel = MakePanel();
    EXPECT_EQ(panel->SelectedTab(), 0);
    EXPECT_TRUE(panel->OrdersPanel()->IsWindowVisible());
    // Clicking the funds tab twice leaves it selected; the second click on the selected tab
    // changes nothing.
    shellwin::Click(panel, IDC_HJT_TAB_FUNDS);
    shellwin::Click(panel, IDC_HJT_TAB_FUNDS);
    EXPECT_EQ(panel->SelectedTab(), 1);
    EXPECT_TRUE(panel->FundsPanel()->IsWindowVisible());
    EXPECT_FALSE(panel->OrdersPanel()->IsWindowVisible());

    CHJKHXXDlg* funds = panel->FundsPanel();
    shellwin::Click(funds, IDC_HJT_FUNDS_REFRESH);
    EXPECT_EQ(Column(funds->FundsGrid(), 2), (std::vector<std::string>{"800,000.00"}));
    EXPECT_EQ(Column(funds->StorageGrid(), 0), (std::vector<std::string>{"标准金锭", "银锭"}));
    EXPECT_EQ(Column(funds->PositionGrid(), 0), (std::vector<std::string>{"Au(T+D)", "Ag(T+D)", "Au(T+5)"}));
    // The Au(T+5) row shows "--" in column 7.
    EXPECT_EQ(std::string(funds->PositionGrid().GetItemText(2, 7).GetString()), "--");
    EXPECT_EQ(std::string(funds->PositionGrid().GetItemText(0, 15).GetString()), "385.20");
    shellwin::Pump();
    shellwin::WriteArtifact(panel, "gold_order_panel_funds");

    // Resizing keeps the strip and sizes both panels alike.
    panel->MoveWindow(0, 0, 800, 500);
    CRect a, b;
    panel->OrdersPanel()->GetWindowRect(&a);
    funds->GetWindowRect(&b);
    EXPECT_EQ(a, b);
    // A panel 500 high gives both panels a height of 470, with the rest kept for the tab strip.
    EXPECT_EQ(a.Height(), 470);

    // A refused customer query prompts with the front end's message and empties the funds grid.
    w.trade->RefuseCustomer("HJ001020", "查询失败");
    log.Answer(services, 1);
    shellwin::Click(funds, IDC_HJT_FUNDS_REFRESH);
    ASSERT_EQ(log.prompts.size(), 1u);
    EXPECT_EQ(log.prompts[0].text, "查询失败");
    EXPECT_EQ(funds->FundsGrid().GetItemCount(), 0);
    // The refusal is cleared first, so the next refresh meets only the dropped connection, which
    // empties the storage grid.
    w.trade->RefuseCustomer("", "");
    w.trade->FailCustomer(true);
    log.prompts.clear();
    log.Answer(services, 1);
    shellwin::Click(funds, IDC_HJT_FUNDS_REFRESH);
    ASSERT_EQ(log.prompts.size(), 1u);
    EXPECT_EQ(log.prompts[0].text, "连接服务器失败！");
    EXPECT_EQ(funds->StorageGrid().GetItemCount(), 0);
}

} // namespace
