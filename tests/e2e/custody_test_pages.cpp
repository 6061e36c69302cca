// The custody pages against the simulated front end: the demo customer logs
// in (two signed securities firms), then the custody business page opens
// each function and scripted input drives it -- prompts, the trading-
// password window and the confirmation answered through the services double.
#include "CCGJYMXCHXDlg.h"
#include "CCGMainDlg.h"
#include "CCGQYZHHBGDlg.h"
#include "CCGYHZHHYECHXDlg.h"
#include "CCGYHZHZHQDlg.h"
#include "CCGZHQZHHYECHXDlg.h"
#include "CCGZHQZHYHDlg.h"
#include "CGLJYMMYZHDlg.h"
#include "CGTranHandler.h"
#include "CKeyBoard.h"
#include "CQuorinClientApp.h"
#include "CQuorinClientDlg.h"
#include "CustodyAccounts.h"
#include "CustodyForms.h"
#include "CDetailPaging.h"
#include "CustodyResource.h"
#include "GLTranHandler.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/FrontSim.h"

#include "BankHead.h"
#include "CComboBox.h"
#include "CDateTimeCtrl.h"
#include "CListCtrl.h"
#include "CTime.h"

#include "ProgramWorld.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using frontsim::ERoute;

// One front end, one application object and one logged-in session for the
// whole program; every test starts from the session as the login left it.
struct World : ProgramWorld {
    // Snapshot of the session taken right after the login. SetUp copies it back into the global
    // sessionInfo, so a test that clears custodyAccounts does not leak into the next test.
    SessionInfo loggedIn;
    // The request head template as the login left it, restored by SetUp for the same reason as
    // loggedIn.
    BankHead headTemplate;

    World()
    {
        // The front end must be running before Login, because the login connects to the port of
        // the simulator's B1C route.
        StartFrontEnd();
        // Registers the custody business: cgTranHandler as its handler, and a maker that builds a
        // fresh CCGMainDlg. The last test reaches this page through CQuorinClientDlg and
        // w.businesses.
        businesses.handlers[CMainBaseDlg::kCustody] = &cgTranHandler;
        businesses.pageMakers[CMainBaseDlg::kCustody] = [] { return new CCGMainDlg(); };
        StartProgram(&businesses);
        // Set before the login, so the session the login fills already carries this bank number.
        sessionInfo.bankNo = "0001";
        std::string password = "123456";
        // The login goes to the B1C route's port on the loopback address. It must return 0, and
        // the session it fills must hold two signed firms, as SetUp asserts.
        EXPECT_EQ(glTranHandler.Login("127.0.0.1", "demo01", password,
                                      std::to_string(sim.Route(ERoute::B1C).Port()), true),
                  0);
        loggedIn = sessionInfo;
        headTemplate = bankHeadTemplate;
    }
};

using WorldEnvironment = ProgramEnvironment<World>;
// Registering at static initialisation lets gtest set the World up once, before the first test,
// and googletest owns the environment object. Every fixture reaches it through
// WorldEnvironment::Get().
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

// The services clock's day (the pages' today) as the front end's today too.
std::string ClockToday()
{
    // Formats today as eight digits, year then month then day. The same text is set as the
    // simulator's today and compared with the page's query-date field.
    return std::string(CTime::GetCurrentTime().Format("%Y%m%d").GetString());
}

class CustodyPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(WorldEnvironment::Get(), nullptr);
        // Every test that selects position 1, or reads Firm(1), relies on exactly two signed
        // firms.
        ASSERT_EQ(w.loggedIn.custodyAccounts.size(), 2u);
        // Resets the simulator's knobs, such as a refusal scripted by RefuseNext, so none carries
        // over from an earlier test.
        w.sim.ResetKnobs();
        // Restores the logged-in session and head, undoing any clearing or account change made by
        // the previous test.
        sessionInfo = w.loggedIn;
        bankHeadTemplate = w.headTemplate;
        // Keeps the simulator's today equal to the services clock, so the pages' date checks and
        // the simulator agree on which day is today.
        w.sim.Custody().SetToday(ClockToday());
        // A visible popup owner of 1100 by 700 hosts the custody main page; TearDown destroys it,
        // and the page with it.
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1100, 700), nullptr, 0));
        main = new CCGMainDlg();
        ASSERT_TRUE(main->Create(CCGMainDlg::IDD, &owner));
        main->ShowWindow(SW_SHOW);
        main->MoveWindow(0, 0, 1100, 700);
        owner.SetForegroundWindow();
        shellwin::Pump();   // activation arrives as an event; focus needs it
    }
    void TearDown() override
    {
        // Closes any on-screen keyboard still open, for example when a keyboard test failed before
        // its page was left.
        CKeyBoard::Close();
        // Guards against an owner window that was already destroyed.
        if (::IsWindow(owner.GetSafeHwnd()))
            owner.DestroyWindow();
        // Lets the destruction messages run before the next test creates its windows.
        shellwin::Pump();
    }

    // Opens a function by its item data and returns the current page cast to the expected type.
    // When the page has another type, it records a failure tagged with the data and returns null,
    // which callers then ASSERT against.
    template <class Page>
    Page* Open(int data)
    {
        main->OpenFunction(data, "page");
        auto* page = dynamic_cast<Page*>(main->GetCurrentPage());
        EXPECT_NE(page, nullptr) << data;
        return page;
    }
    // Collects, in recorded order, the requests on the B6C route whose command key matches, so
    // back() is the latest one. Records are cleared only where a test calls ClearRecords.
    std::vector<frontsim::ShortRequest> Custody(const char* key)
    {
        std::vector<frontsim::ShortRequest> out;
        for (auto& r : w.sim.Route(ERoute::B6C).Requests())
            if (r.CommandKey() == key)
                out.push_back(r);
        return out;
    }
    // Compares window handles. It is false when nothing has focus or when the page has no control
    // with that id.
    static bool FocusIs(CWnd* page, int id)
    {
        CWnd* focus = CWnd::GetFocus();
        return focus && page->GetDlgItem(id) && focus->GetSafeHwnd() == page->GetDlgItem(id)->GetSafeHwnd();
    }
    // CB_SETCURSEL sends no selection-change notification, so the CBN_SELCHANGE command is sent by
    // hand, as the combo would send it when the user picks a firm.
    static void SelectFirm(CWnd* page, int position)
    {
        auto* combo = static_cast<CComboBox*>(page->GetDlgItem(IDC_CG_FIRM));
        combo->SetCurSel(position);
        page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CG_FIRM, CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(combo->GetSafeHwnd()));
    }
    // The trading-password window, answered by typing the demo password.
    void TradingPassword(bool accept)
    {
        // Scripts the next modal run of the trading-password dialog. Cancel sends nothing; accept
        // types the password and clicks OK.
        services.ScriptModal(CGLJYMMYZHDlg::IDD, [accept](const mfc::ModalInfo& info) -> INT_PTR {
            if (!accept) {
                shellwin::Click(info.dialog, IDCANCEL);
                return IDCANCEL;
            }
            shellwin::TypeInto(info.dialog, IDC_TRADEPWD_EDIT, "654321");
            shellwin::Click(info.dialog, IDOK);
            return IDCANCEL;
        });
    }
    // The texts of the prompts shown so far, in the order they appeared.
    std::vector<std::string> Prompts() const
    {
        std::vector<std::string> out;
        for (const auto& p : prompts.prompts)
            out.push_back(p.text);
        return out;
    }
    // Reads the simulator's balances for the firm at this list position. The key is the firm code
    // and the fund account cut to 22 bytes; an account the simulator lacks fails the expectation
    // and returns a default state.
    frontsim::CustodyFirmState Firm(int position)
    {
        const CustodyAccount& a = *CustodyAccounts::At(position);
        frontsim::CustodyFirmState f;
        EXPECT_TRUE(w.sim.Custody().Firm(a.FirmCode, a.FundAccount.substr(0, 22), f));
        return f;
    }

    World& w = *WorldEnvironment::Get();
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    CWnd owner;
    CCGMainDlg* main = nullptr;
};

TEST_F(CustodyPages, TreeOffersTheFourQueriesAndHidesTheQuickButtons)
{
    // Walks only the tree's root siblings and collects each item's data and text.
    CTreeCtrl& tree = main->GetTree();
    std::vector<std::pair<DWORD_PTR, std::string>> items;
    for (HTREEITEM i = tree.GetRootItem(); i; i = tree.GetNextSiblingItem(i))
        items.emplace_back(tree.GetItemData(i), std::string(tree.GetItemText(i).GetString()));
    // Exactly four items with data 3 to 6, in this order.
    const std::vector<std::pair<DWORD_PTR, std::string>> expected = {
        {3, "证券账户余额查询"}, {4, "银行账户余额查询"}, {5, "当日交易明细查询"}, {6, "历史交易明细查询"}};
    EXPECT_EQ(items, expected);
    // Each of these three controls must be hidden on the custody page.
    for (int id : {1167, 1168, 1169})
        EXPECT_FALSE(main->GetDlgItem(id)->IsWindowVisible()) << id;

    // history, then today: a new page in today's mode; the same item again keeps the page
    auto* history = Open<CCGJYMXCHXDlg>(CCGMainDlg::kHistoryDetails);
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->IsHistoryMode());
    auto* today = Open<CCGJYMXCHXDlg>(CCGMainDlg::kTodayDetails);
    ASSERT_NE(today, nullptr);
    EXPECT_FALSE(today->IsHistoryMode());
    // Opening the current function again must return the same page object, not build a new one.
    main->OpenFunction(CCGMainDlg::kTodayDetails, "again");
    EXPECT_EQ(main->GetCurrentPage(), today);
    // the pages that no tree item offers open by their data
    EXPECT_NE(Open<CCGYHZHZHQDlg>(CCGMainDlg::kBankToSecurities), nullptr);
    EXPECT_NE(Open<CCGZHQZHYHDlg>(CCGMainDlg::kSecuritiesToBank), nullptr);
    EXPECT_NE(Open<CCGQYZHHBGDlg>(CCGMainDlg::kAccountChange), nullptr);
}

TEST_F(CustodyPages, SecuritiesBalanceOfEachFirmWithTheFirstFirmsHeadCode)
{
    auto* page = Open<CCGZHQZHHYECHXDlg>(CCGMainDlg::kSecuritiesBalance);
    ASSERT_NE(page, nullptr);
    // The first firm is selected by default, so this query goes to it.
    shellwin::TypeInto(page, IDC_CG_FUND_PASSWORD, "888888");
    shellwin::Click(page, IDC_CG_QUERY);
    EXPECT_TRUE(prompts.prompts.empty());
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_PASSWORD), "");   // cleared after the send
    // The query date shown is the services clock's today.
    EXPECT_EQ(shellwin::Text(page, IDC_CG_QUERY_DATE), ClockToday());
    EXPECT_EQ(shellwin::Text(page, IDC_CG_CUSTOMER_NAME), "张三");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FIRM_NAME), "苒峤证券股份有限公司");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_BANK_ACCOUNT), "6222***********3445");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_ACCOUNT), "8800****0001");
    // Amounts show thousands separators and two decimals.
    EXPECT_EQ(shellwin::Text(page, IDC_CG_RMB_AVAILABLE), "123,456.78");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_RMB_MANAGED), "0.75");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_HKD_MANAGED), "0.00");
    shellwin::WriteArtifact(main, "custody_securities_balance");

    // Switches to the second firm, which has its own fund password.
    SelectFirm(page, 1);
    shellwin::TypeInto(page, IDC_CG_FUND_PASSWORD, "666666");
    shellwin::Click(page, IDC_CG_QUERY);
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FIRM_NAME), "榆隼证券股份有限公司");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_HKD_AVAILABLE), "8,800.00");

    // One C006 request per query, so two. Both carry the head code at offset 160 from the first
    // firm, while the firm code at offset 200 follows the selection.
    const auto sent = Custody("C006");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& r : sent)
        EXPECT_EQ(r.packet.GetBody().substr(160, 8), "CUST0001");   // the first firm's, also for the second
    EXPECT_EQ(sent[1].packet.GetBody().substr(200, 8), "F0000002");

    // a wrong fund password: the server's message, the labels keep the last answer
    prompts.Answer(services, 1);
    shellwin::TypeInto(page, IDC_CG_FUND_PASSWORD, "000000");
    shellwin::Click(page, IDC_CG_QUERY);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"证券资金密码错误"});
    EXPECT_EQ(shellwin::Text(page, IDC_CG_HKD_AVAILABLE), "8,800.00");
}

TEST_F(CustodyPages, WithoutAFirmThePasswordCheckComesFirst)
{
    // Empties the firm list for this test only; the next SetUp restores it.
    sessionInfo.custodyAccounts.clear();
    auto* page = Open<CCGZHQZHHYECHXDlg>(CCGMainDlg::kSecuritiesBalance);
    ASSERT_NE(page, nullptr);
    // Three prompts are expected: the empty password, then the missing firm on this page, then the
    // missing firm on the bank-balance page.
    prompts.Answer(services, 3);
    // Clicked with an empty password, so the password prompt comes before the firm check.
    shellwin::Click(page, IDC_CG_QUERY);
    shellwin::TypeInto(page, IDC_CG_FUND_PASSWORD, "1234567890123456");
    // The edit holds at most 16 bytes, so the 17th keystroke leaves the text unchanged.
    shellwin::Type(page->GetDlgItem(IDC_CG_FUND_PASSWORD), "7");   // the 17th byte is refused
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_PASSWORD), "1234567890123456");
    shellwin::Click(page, IDC_CG_QUERY);
    auto* bank = Open<CCGYHZHHYECHXDlg>(CCGMainDlg::kBankBalance);
    shellwin::Click(bank, IDC_CG_QUERY);   // no trading-password window is scripted: none may open
    EXPECT_EQ(Prompts(), (std::vector<std::string>{"密码不能为空", "当前没有选中券商或者没有可选的券商！",
                                                    "当前没有选中券商或者没有可以选择的券商！"}));
    // None of the refusals sends a balance request.
    EXPECT_TRUE(Custody("C006").empty());
}

TEST_F(CustodyPages, BankBalanceOnlyAfterTheTradingPassword)
{
    auto* page = Open<CCGYHZHHYECHXDlg>(CCGMainDlg::kBankBalance);
    ASSERT_NE(page, nullptr);
    // The password window is cancelled: no request is sent and no prompt is shown.
    TradingPassword(false);
    shellwin::Click(page, IDC_CG_QUERY);
    EXPECT_TRUE(Custody("C007").empty());
    EXPECT_TRUE(prompts.prompts.empty());

    TradingPassword(true);
    shellwin::Click(page, IDC_CG_QUERY);
    // Only the accepted window leads to exactly one C007 request.
    ASSERT_EQ(Custody("C007").size(), 1u);
    EXPECT_EQ(shellwin::Text(page, IDC_CG_BANK_BALANCE), "50,000.00");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FIRM_NAME), "苒峤证券股份有限公司");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_ACCOUNT), "8800****0001");
}


// ---- transfer details -------------------------------------------------------

std::string DateDaysAgo(int days)
{
    // Subtracts whole days from now. With days of 1 it gives yesterday's eight-digit date.
    return std::string((CTime::GetCurrentTime() - CTimeSpan(days, 0, 0, 0)).Format("%Y%m%d").GetString());
}

class CustodyDetails : public CustodyPages {
protected:
    // Opens the history page and sets both date controls from eight-digit texts, slicing year,
    // month and day at offsets 0, 4 and 6.
    CCGJYMXCHXDlg* OpenHistory(const std::string& start, const std::string& end)
    {
        auto* page = Open<CCGJYMXCHXDlg>(CCGMainDlg::kHistoryDetails);
        if (!page)
            return nullptr;
        auto* s = static_cast<CDateTimeCtrl*>(page->GetDlgItem(IDC_CG_START_DATE));
        auto* e = static_cast<CDateTimeCtrl*>(page->GetDlgItem(IDC_CG_END_DATE));
        s->SetTime(CTime(std::stoi(start.substr(0, 4)), std::stoi(start.substr(4, 2)), std::stoi(start.substr(6, 2)), 12, 0, 0));
        e->SetTime(CTime(std::stoi(end.substr(0, 4)), std::stoi(end.substr(4, 2)), std::stoi(end.substr(6, 2)), 12, 0, 0));
        return page;
    }
    static int Rows(CCGJYMXCHXDlg* page) { return page->Grid().GetItemCount(); }
    static bool Enabled(CWnd* page, int id) { return page->GetDlgItem(id)->IsWindowEnabled(); }
    // The two-byte page index of the latest C008 request, left-aligned and space-padded. It is the
    // page number minus one, so page 1 sends "0 ".
    std::string SentPageIndex() { return Custody("C008").back().packet.GetBody().substr(246, 2); }
};

TEST_F(CustodyDetails, HistoryDateChecks)
{
    // Each case gives the start and end as days before today, with the expected prompt.
    struct Case {
        int startAgo, endAgo;
        const char* prompt;   // "" accepted
    } cases[] = {
        {3, 5, "开始日期不能晚于结束日期"},
        {0, 0, "开始日期必须早于今天"},
        {5, 0, "结束日期必须早于今天"},
        {2, 2, ""},
        {30, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.startAgo) + "/" + std::to_string(c.endAgo));
        prompts.prompts.clear();
        // Clears the prompts and route records, so each case counts its own C008 requests from
        // zero.
        w.sim.Route(ERoute::B6C).ClearRecords();
        auto* page = OpenHistory(DateDaysAgo(c.startAgo), DateDaysAgo(c.endAgo));
        ASSERT_NE(page, nullptr);
        // An answer is scripted only for a case that expects a prompt.
        if (*c.prompt)
            prompts.Answer(services, 1);
        shellwin::Click(page, IDC_CG_QUERY);
        EXPECT_EQ(Prompts(), *c.prompt ? std::vector<std::string>{c.prompt} : std::vector<std::string>{});
        // A refused case sends nothing; an accepted one sends exactly one request.
        EXPECT_EQ(Custody("C008").size(), *c.prompt ? 0u : 1u);
        main->OpenFunction(CCGMainDlg::kSecuritiesBalance, "away");   // the next case opens a fresh page
    }
}

TEST_F(CustodyDetails, HistoryPagesForwardAndBackWithTheKeptCriteria)
{
    auto* page = OpenHistory(DateDaysAgo(30), DateDaysAgo(1));   // 25 past transfers: pages of 10, 10, 5
    ASSERT_NE(page, nullptr);
    shellwin::Click(page, IDC_CG_QUERY);
    EXPECT_EQ(Rows(page), 10);
    // The first query asks for page index "0 " and gets 10 rows.
    EXPECT_EQ(SentPageIndex(), "0 ");
    EXPECT_EQ(shellwin::Text(page, CListBaseDlg::IDC_CURPAGE), "第  1 页");
    EXPECT_FALSE(Enabled(page, CListBaseDlg::IDC_PREVPAGE));
    EXPECT_TRUE(Enabled(page, CListBaseDlg::IDC_NEXTPAGE));
    // The first row is yesterday's transfer, so rows come newest first. The date shows as
    // year-month-day with dashes.
    EXPECT_EQ(std::string(page->Grid().GetItemText(0, 0).GetString()), DateDaysAgo(1).substr(0, 4) + "-" +
                                                                     DateDaysAgo(1).substr(4, 2) + "-" +
                                                                     DateDaysAgo(1).substr(6, 2));
    EXPECT_EQ(std::string(page->Grid().GetItemText(0, 1).GetString()), "银行转证券");
    EXPECT_EQ(std::string(page->Grid().GetItemText(0, 2).GetString()), "1,010.00");
    EXPECT_EQ(std::string(page->Grid().GetItemText(0, 3).GetString()), "人民币");
    EXPECT_EQ(std::string(page->Grid().GetItemText(0, 4).GetString()), "6222***********3445");

    // the user changes the firm meanwhile: paging repeats the kept criteria
    SelectFirm(page, 1);
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);
    EXPECT_EQ(SentPageIndex(), "1 ");
    // The firm field at offset 200 still names the first firm, although the second is now
    // selected.
    EXPECT_EQ(Custody("C008").back().packet.GetBody().substr(200, 8), "F0000001");
    EXPECT_TRUE(Enabled(page, CListBaseDlg::IDC_PREVPAGE));
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);
    EXPECT_EQ(Rows(page), 5);
    // The third page holds the last 5 of the 25 rows, so Next is disabled.
    EXPECT_FALSE(Enabled(page, CListBaseDlg::IDC_NEXTPAGE));   // the last page
    EXPECT_FALSE(Enabled(page, IDC_CG_NEXT_HIDDEN));
    shellwin::Click(page, CListBaseDlg::IDC_PREVPAGE);
    // Going back from page 3 asks for index "1 " again, which is page 2 with its 10 rows.
    EXPECT_EQ(SentPageIndex(), "1 ");
    EXPECT_EQ(Rows(page), 10);

    // "no records" on a later page: empty, "无记录", no prompt, only the query button left
    w.sim.Custody().RefuseNext("C008", "YY0053", "没有记录");
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);
    EXPECT_EQ(Rows(page), 0);
    EXPECT_TRUE(prompts.prompts.empty());
    EXPECT_EQ(shellwin::Text(page, CListBaseDlg::IDC_CURPAGE), "无记录");
    EXPECT_FALSE(Enabled(page, CListBaseDlg::IDC_PREVPAGE));
    EXPECT_FALSE(Enabled(page, CListBaseDlg::IDC_NEXTPAGE));
    // After the empty answer, the paging is reset to page 0.
    EXPECT_EQ(page->Paging().Page(), 0);
}

TEST_F(CustodyDetails, TodaysTransfersShowAfterATransferAndTheCreationDayIsSent)
{
    // a transfer of today, done through the bank-to-securities page
    auto* transfer = Open<CCGYHZHZHQDlg>(CCGMainDlg::kBankToSecurities);
    ASSERT_NE(transfer, nullptr);
    shellwin::TypeInto(transfer, IDC_CG_AMOUNT, "100");
    // Both the trading-password window and the success prompt are scripted before the submit.
    TradingPassword(true);
    prompts.Answer(services, 1);
    shellwin::Click(transfer, IDC_CG_SUBMIT);
    ASSERT_EQ(Prompts(), std::vector<std::string>{"转账成功"});

    auto* page = Open<CCGJYMXCHXDlg>(CCGMainDlg::kTodayDetails);
    ASSERT_NE(page, nullptr);
    const std::string created = ClockToday();
    services.Advance(std::chrono::hours(24));   // past midnight: the page still asks for the day it was made
    shellwin::Click(page, IDC_CG_QUERY);
    const std::string body = Custody("C008").back().packet.GetBody();
    // The 16 bytes at offset 230 hold the start and end dates, both the day the page was created,
    // even though the clock has moved on a day.
    EXPECT_EQ(body.substr(230, 16), created + created);
    // The one row is the transfer of 100 just made.
    ASSERT_EQ(Rows(page), 1);
    EXPECT_EQ(std::string(page->Grid().GetItemText(0, 2).GetString()), "100.00");
    EXPECT_FALSE(Enabled(page, CListBaseDlg::IDC_PREVPAGE));
    EXPECT_FALSE(Enabled(page, CListBaseDlg::IDC_NEXTPAGE));
    EXPECT_EQ(shellwin::Text(page, CListBaseDlg::IDC_CURPAGE), "第  1 页");
}

// ---- transfers -------------------------------------------------------------

TEST_F(CustodyPages, BankToSecuritiesChecksThenMovesTheMoney)
{
    auto* page = Open<CCGYHZHZHQDlg>(CCGMainDlg::kBankToSecurities);
    ASSERT_NE(page, nullptr);
    // The fund account of the first firm is shown masked.
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_ACCOUNT_EDIT), "8800****0001");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_CURRENCY), "人民币");
    const struct {
        const char* typed;
        const char* prompt;
    } refused[] = {{"", "转账金额不能为空"}, {"0.00", "转账金额不能为"}, {"0", "转账金额不能为"}};
    for (const auto& c : refused) {
        prompts.prompts.clear();
        page->SetDlgItemText(IDC_CG_AMOUNT, "");
        shellwin::TypeInto(page, IDC_CG_AMOUNT, c.typed);
        prompts.Answer(services, 1);
        shellwin::Click(page, IDC_CG_SUBMIT);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.prompt}) << c.typed;
        // After each refusal the focus returns to the amount edit.
        EXPECT_TRUE(FocusIs(page, IDC_CG_AMOUNT)) << c.typed;
    }
    EXPECT_TRUE(Custody("C004").empty());

    // the capitals follow the typing; leaving the edit shows two decimals
    page->SetDlgItemText(IDC_CG_AMOUNT, "");
    shellwin::TypeInto(page, IDC_CG_AMOUNT, "5");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_AMOUNT_WORDS), "伍元整");
    // Moving the focus away is what reformats the amount to two decimals.
    page->GetDlgItem(IDC_CG_FIRM)->SetFocus();
    EXPECT_EQ(shellwin::Text(page, IDC_CG_AMOUNT), "5.00");

    // the second firm; the trading password refused by cancel sends nothing
    SelectFirm(page, 1);
    // The fund account shown follows the selected firm.
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_ACCOUNT_EDIT), "8800****0002");
    prompts.prompts.clear();
    TradingPassword(false);
    shellwin::Click(page, IDC_CG_SUBMIT);
    EXPECT_TRUE(Custody("C004").empty());
    EXPECT_TRUE(prompts.prompts.empty());

    const auto before = Firm(1);
    TradingPassword(true);
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_CG_SUBMIT);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"转账成功"});
    const std::string body = Custody("C004").back().packet.GetBody();
    EXPECT_EQ(body.substr(0, 6), "908004");
    // The head code is again the first firm's, though the second firm is selected.
    EXPECT_EQ(body.substr(160, 8), "CUST0001");
    // The amount is sent in cents, left-aligned in 15 bytes: 5.00 becomes "500".
    EXPECT_EQ(body.substr(267, 15), "500            ");
    const auto after = Firm(1);
    // The simulator moves the same 500 cents from the bank side to the firm's first securities
    // balance.
    EXPECT_EQ(after.bank, before.bank - 500);
    EXPECT_EQ(after.securities[0], before.securities[0] + 500);
    EXPECT_EQ(shellwin::Text(page, IDC_CG_AMOUNT), "5.00");   // the page keeps its fields

    // more than the bank holds: the server's refusal
    prompts.prompts.clear();
    page->SetDlgItemText(IDC_CG_AMOUNT, "");
    // 999999 is more than the bank side holds, so the server refuses it.
    shellwin::TypeInto(page, IDC_CG_AMOUNT, "999999");
    TradingPassword(true);
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_CG_SUBMIT);
    EXPECT_EQ(Prompts(), std::vector<std::string>{"可用余额不足"});
    // The refused transfer leaves the bank balance unchanged.
    EXPECT_EQ(Firm(1).bank, after.bank);
}

TEST_F(CustodyPages, SecuritiesToBankChecksInOrderAndNeedsTheFundPassword)
{
    auto* page = Open<CCGZHQZHYHDlg>(CCGMainDlg::kSecuritiesToBank);
    ASSERT_NE(page, nullptr);
    // The cases fix the order of checks: an empty amount before an empty password, and an empty
    // password before a zero amount. Focus moves to the field that failed.
    struct Case {
        const char *amount, *password, *appointment, *prompt;
        int focus;
    } refused[] = {
        {"", "", "", "转账金额不能为空", IDC_CG_AMOUNT},
        {"1", "", "", "密码不能为空", IDC_CG_FUND_PASSWORD},
        {"0.00", "p", "", "转账金额不能为0！", IDC_CG_AMOUNT},
    };
    for (const Case& c : refused) {
        prompts.prompts.clear();
        for (int id : {IDC_CG_AMOUNT, IDC_CG_FUND_PASSWORD, IDC_CG_APPOINTMENT})
            page->SetDlgItemText(id, "");
        shellwin::TypeInto(page, IDC_CG_AMOUNT, c.amount);
        shellwin::TypeInto(page, IDC_CG_FUND_PASSWORD, c.password);
        shellwin::TypeInto(page, IDC_CG_APPOINTMENT, c.appointment);
        prompts.Answer(services, 1);
        shellwin::Click(page, IDC_CG_SUBMIT);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.prompt}) << c.prompt;
        EXPECT_TRUE(FocusIs(page, c.focus)) << c.prompt;
    }

    // a wrong fund password, then the right one with a 12-byte appointment number
    const struct {
        const char* password;
        const char* prompt;
    } sends[] = {{"123456", "证券资金密码错误"}, {"888888", "转账成功"}};
    const auto before = Firm(0);
    for (const auto& s : sends) {
        prompts.prompts.clear();
        for (int id : {IDC_CG_AMOUNT, IDC_CG_FUND_PASSWORD, IDC_CG_APPOINTMENT})
            page->SetDlgItemText(id, "");
        // 0.01 is 1 cent, which gives the changes of one checked below.
        shellwin::TypeInto(page, IDC_CG_AMOUNT, "0.01");
        shellwin::TypeInto(page, IDC_CG_FUND_PASSWORD, s.password);
        shellwin::TypeInto(page, IDC_CG_APPOINTMENT, "ABCDEFGHIJKL");
        TradingPassword(true);
        prompts.Answer(services, 1);
        shellwin::Click(page, IDC_CG_SUBMIT);
        EXPECT_EQ(Prompts(), std::vector<std::string>{s.prompt});
        EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_PASSWORD), "");   // cleared after each send
    }
    const std::string body = Custody("C005").back().packet.GetBody();
    // The fund password fills 16 bytes at offset 262, padded with spaces.
    EXPECT_EQ(body.substr(262, 16), "888888          ");
    // The 27 bytes at offset 283 are a 15-byte field holding 001, space-padded, followed by the 12
    // appointment bytes.
    EXPECT_EQ(body.substr(283, 27), "001            ABCDEFGHIJKL");
    EXPECT_EQ(Firm(0).bank, before.bank + 1);
    // This transfer takes the cent from the second securities balance of the first firm.
    EXPECT_EQ(Firm(0).securities[1], before.securities[1] - 1);
}

TEST_F(CustodyPages, KeyboardClosesWithItsPage)
{
    auto* page = Open<CCGZHQZHHYECHXDlg>(CCGMainDlg::kSecuritiesBalance);
    ASSERT_NE(page, nullptr);
    shellwin::Click(page, IDC_CG_KEYBOARD);
    ASSERT_TRUE(CKeyBoard::IsOpen());
    // The page records the keyboard it opened, and that record matches the open keyboard.
    EXPECT_EQ(page->HeldKeyboard(), CKeyBoard::GetOpen());
    // Leaving the page for another function closes its keyboard once the messages are pumped.
    main->OpenFunction(CCGMainDlg::kBankBalance, "other");
    shellwin::Pump();
    EXPECT_FALSE(CKeyBoard::IsOpen());
}

// ---- signed-account change -------------------------------------------------

TEST_F(CustodyPages, AccountChangeConfirmsThenChangesTheSignedAccount)
{
    auto* page = Open<CCGQYZHHBGDlg>(CCGMainDlg::kAccountChange);
    ASSERT_NE(page, nullptr);
    SelectFirm(page, 1);
    // This page shows both the old bank account and the fund account unmasked.
    EXPECT_EQ(shellwin::Text(page, IDC_CG_OLD_BANK_ACCOUNT), "6222020200112233445");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_FUND_ACCOUNT_EDIT), "880000000002");

    // Twenty Chinese characters count as 40 characters under the two-per-character rule. One more
    // "x" makes 41 and is refused, while exactly 40 passes at the confirmation step.
    const std::string forty = "一二三四五六七八九十一二三四五六七八九十";
    const struct {
        const char* password;
        const char* account;
        std::string remark;
        const char* prompt;
    } refused[] = {
        {"", "", "", "证券资金密码不能为空"},
        {"666666", "", "", "新银行账号不能为空"},
        {"666666", "6222999", forty + "x", "备注不能大于40个字符（注：一个中文等于2个字符）！"},
    };
    for (const auto& c : refused) {
        prompts.prompts.clear();
        page->SetDlgItemText(IDC_CG_CHANGE_PASSWORD, c.password);
        page->SetDlgItemText(IDC_CG_NEW_BANK_ACCOUNT, c.account);
        page->SetDlgItemText(IDC_CG_REMARK, c.remark.c_str());
        prompts.Answer(services, 1);
        shellwin::Click(page, IDC_CG_SUBMIT);
        EXPECT_EQ(Prompts(), std::vector<std::string>{c.prompt});
    }

    // the confirmation cancelled: nothing sent
    page->SetDlgItemText(IDC_CG_REMARK, forty.c_str());
    prompts.prompts.clear();
    // Cancels the confirmation, so no C003 request goes out.
    prompts.Answer(services, 1, IDCANCEL);
    shellwin::Click(page, IDC_CG_SUBMIT);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    // The confirmation lists the firm, the fund account, and the old and new bank accounts, each
    // on its own line.
    EXPECT_EQ(prompts.prompts[0].text,
              "券商名称：榆隼证券股份有限公司\n证券资金台账号：880000000002\n旧银行账号：6222020200112233445\n"
              "新银行账号：6222999\n确定签约账户变更？\n");
    EXPECT_EQ(prompts.prompts[0].icon, CPromptDlg::kIconWarning);
    EXPECT_TRUE(Custody("C003").empty());

    prompts.prompts.clear();
    // Two answers are needed: the confirmation and the success message.
    prompts.Answer(services, 2);
    shellwin::Click(page, IDC_CG_SUBMIT);
    ASSERT_EQ(Prompts().size(), 2u);
    EXPECT_EQ(Prompts()[1], "签约账号更改成功");
    // The change password is cleared after the send.
    EXPECT_EQ(shellwin::Text(page, IDC_CG_CHANGE_PASSWORD), "");
    const std::string body = Custody("C003").back().packet.GetBody();
    // The remark occupies the bytes at offset 419.
    EXPECT_EQ(body.substr(419, 40), forty);
    // Only the second firm's stored bank account changes; the first keeps its old one.
    EXPECT_EQ(CustodyAccounts::At(1)->BankAccount, "6222999");
    EXPECT_EQ(CustodyAccounts::At(0)->BankAccount, "6222020200112233445");
    EXPECT_EQ(shellwin::Text(page, IDC_CG_OLD_BANK_ACCOUNT), "6222020200112233445");   // until the firm changes

    // the next bank balance query carries the new account, and the front end knows it
    auto* bank = Open<CCGYHZHHYECHXDlg>(CCGMainDlg::kBankBalance);
    SelectFirm(bank, 1);
    TradingPassword(true);
    shellwin::Click(bank, IDC_CG_QUERY);
    // The bank account field is 32 bytes at offset 200. The new 7-character account is followed by
    // 25 spaces.
    EXPECT_EQ(Custody("C007").back().packet.GetBody().substr(200, 32), "6222999" + std::string(25, ' '));
    // The simulator answers with the balance it keeps for the new account.
    EXPECT_EQ(shellwin::Text(bank, IDC_CG_BANK_BALANCE), "2,000.00");
}

TEST_F(CustodyPages, AccountChangeWithAnEmptyListRefuses)
{
    sessionInfo.custodyAccounts.clear();
    auto* page = Open<CCGQYZHHBGDlg>(CCGMainDlg::kAccountChange);
    ASSERT_NE(page, nullptr);
    page->SetDlgItemText(IDC_CG_CHANGE_PASSWORD, "666666");
    page->SetDlgItemText(IDC_CG_NEW_BANK_ACCOUNT, "6222999");
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_CG_SUBMIT);
    // The password and new account pass their checks, so the missing firm is what refuses.
    EXPECT_EQ(Prompts(), std::vector<std::string>{"当前没有选中券商或者没有可选的券商！"});
    EXPECT_TRUE(Custody("C003").empty());
}

TEST_F(CustodyPages, MainWindowOpensTheCustodyPageOnlyForASignedCustomer)
{
    // The signed case runs first, because clearing the accounts lasts for the rest of the test.
    for (bool signedUp : {true, false}) {
        SCOPED_TRACE(signedUp);
        if (!signedUp)
            sessionInfo.custodyAccounts.clear();
        prompts.prompts.clear();
        if (!signedUp)
            prompts.Answer(services, 1);
        // The script runs inside DoModal. It asks for the custody business and checks the result:
        // a signed customer gets the custody page, while an unsigned one stays on kManage and has
        // no custody page.
        services.ScriptModal(CQuorinClientDlg::IDD, [signedUp](const mfc::ModalInfo& info) -> INT_PTR {
            auto* dlg = dynamic_cast<CQuorinClientDlg*>(info.dialog);
            EXPECT_NE(dlg, nullptr);
            if (!dlg)
                return IDCANCEL;
            dlg->OpenBusiness(CMainBaseDlg::kCustody);
            EXPECT_EQ(dlg->GetCurrentBusiness(), signedUp ? CMainBaseDlg::kCustody : CMainBaseDlg::kManage);
            EXPECT_EQ(dynamic_cast<CCGMainDlg*>(dlg->GetPage(CMainBaseDlg::kCustody)) != nullptr, signedUp);
            // Ends the modal loop, so DoModal returns.
            dlg->EndDialog(IDCANCEL);
            return IDCANCEL;
        });
        CQuorinClientDlg dlg(nullptr, &w.businesses);
        dlg.DoModal();
        EXPECT_EQ(Prompts(), signedUp ? std::vector<std::string>{} : std::vector<std::string>{"存管还没签约"});
    }
}

TEST(CustodyDetailPaging, StopsAtTheLastPageThePageFieldCarries)
{
    CDetailPaging paging;
    // Before Start, Next is disabled.
    EXPECT_FALSE(paging.NextEnabled(false));   // nothing asked yet
    // Starts from the criteria: start date, end date and firm position. Paging begins at page 1.
    paging.Start({"20261101", "20261130", 1});
    EXPECT_EQ(paging.Page(), 1);
    EXPECT_FALSE(paging.PrevEnabled());
    EXPECT_TRUE(paging.NextEnabled(false));
    // With true as its argument, NextEnabled reports false even on page 1.
    EXPECT_FALSE(paging.NextEnabled(true));
    EXPECT_FALSE(paging.Step(-1));
    // Steps forward until Step refuses. That happens at page 100, whose index text "99" is the
    // largest that fits the two-byte page field.
    while (paging.Step(1)) {
    }
    EXPECT_EQ(paging.Page(), 100);
    EXPECT_EQ(CustodyForms::PageIndexText(paging.Page()), "99");
    EXPECT_FALSE(paging.NextEnabled(false));
    EXPECT_TRUE(paging.PrevEnabled());
    // Clear resets the page to 0 but keeps the last criteria, including the firm.
    paging.Clear();
    EXPECT_EQ(paging.Page(), 0);
    EXPECT_EQ(paging.LastCriteria().firm, 1);
}

}   // namespace
