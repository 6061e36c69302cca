// The fund pages against the simulated front end: the demo customer logs in
// and works through the real pages -- every modal window (prompts, the
// trading password, the system message box) answered through the services
// double, the clock set by the test.
#include "CGLJYMMYZHDlg.h"
#include "CJJCHDDlg.h"
#include "CJJDQCHYCHPCHXDlg.h"
#include "CJJDTSHQDlg.h"
#include "CJJDTXGDlg.h"
#include "CJJDTZTDlg.h"
#include "CJJFHFSHBGDlg.h"
#include "CJJLSJYMXCHXDlg.h"
#include "CJJMRDlg.h"
#include "CJJMainDlg.h"
#include "CJJSHHDlg.h"
#include "CQuorinClientApp.h"
#include "CReportDlg.h"
#include "ReceiptShots.h"
#include "DatePicker.h"
#include "FundResource.h"
#include "GLSettlementBalances.h"
#include "GLTranHandler.h"
#include "JJTranHandler.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/FrontSim.h"

#include "BankHead.h"

#include "ProgramWorld.h"

#include <memory>

namespace {

using frontsim::ERoute;
using shellwin::Utf8;

// The demo customer's fund account: the account of the fund sign-up record.
const char* const kFundAccount = "6222020200998877665";

// Process-wide world shared by every test. The steps run in order: the simulated front end starts,
// the fund handler is placed in slot 1 of the businesses table, and only then is the table passed
// to StartProgram. The management handler is built last, initialised on the client's communication
// object, and published to the table.
struct World : ProgramWorld {
    // Owned by the world and lent to TheBusinesses().management as a raw pointer, so that pointer
    // is only good while the world exists.
    std::unique_ptr<GLTranHandler::CGLTranHandler> management;

    World()
    {
        StartFrontEnd();
        TheBusinesses().handlers[1] = &theJJTranHandler;
        StartProgram(&TheBusinesses());
        management = std::make_unique<GLTranHandler::CGLTranHandler>();
        // The Login in the fixture's SetUp goes through this handler, so Init must have run before
        // any test starts.
        management->Init(&client->Comm());
        TheBusinesses().management = management.get();
    }
    ~World() { StopProgram(); }   // before the management handler goes
};

using WorldEnvironment = ProgramEnvironment<World>;
// googletest takes ownership of the environment and sets it up before the first test. The constant
// exists only so that registration happens during static initialisation.
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

// Each test gets a fresh owner window and main page. The world, the simulator and the login
// session are shared, so every test starts by resetting the simulator's state and the handler's
// kept data.
class FundPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Undoes any refusals, cut answers or overcounts a previous test left behind, and restores
        // the fund data, including the account cash.
        w.sim.ResetKnobs();
        w.sim.Fund()->Reset();
        // The fixed clock makes the date rules deterministic. The history page's default begin of
        // 20261114 is one month before this date, and a begin of 20261214 counts as "today".
        services.SetNow(CTime(2026, 12, 14, 10, 0, 0));
        // The login runs once per process and later tests reuse the session. If the ASSERT fails,
        // the flag stays false and the next test tries again.
        static bool loggedIn = false;
        if (!loggedIn) {
            sessionInfo.bankNo = "0001";
            std::string password = "123456";
            // The login goes to the port of the simulator's B1C route, and 0 is the success
            // result. The bank number must be set before this call.
            ASSERT_EQ(w.management->Login("127.0.0.1", "demo01", password,
                                          std::to_string(w.sim.Route(ERoute::B1C).Port()), true),
                      0);
            loggedIn = true;
        }
        // Drops rows the fund handler kept from a previous test, such as holdings and history, so
        // counts checked against them start from nothing.
        theJJTranHandler.ClearKept();
        // The popup owner is the main page's parent. Destroying it in TearDown also destroys the
        // page and any page or receipt windows under it.
        ASSERT_TRUE(owner.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1200, 800), nullptr, 0));
        main = new CJJMainDlg;
        ASSERT_TRUE(main->Create(CMainBaseDlg::IDD, &owner));
        main->ShowWindow(SW_SHOW);
        main->MoveWindow(0, 0, 1200, 800);
    }
    void TearDown() override
    {
        // The check covers a SetUp that stopped before the owner was created. The pump that
        // follows lets destruction messages finish before the next test builds its windows.
        if (::IsWindow(owner.GetSafeHwnd()))
            owner.DestroyWindow();
        shellwin::Pump();
    }

    // Selects a tree item by its item data and casts the current page. A wrong page type records a
    // non-fatal failure naming the item and returns null, so callers follow with ASSERT_NE. As the
    // casts in the tests show, 1 opens CJJMRDlg, 2 CJJSHHDlg, 3 CJJCHDDlg, 5 CJJDTSHQDlg, 6
    // CJJDTXGDlg, 7 CJJDTZTDlg, 8 CJJFHFSHBGDlg, 9 CJJDQCHYCHPCHXDlg and 11 CJJLSJYMXCHXDlg.
    template <class Page>
    Page* Open(DWORD_PTR item)
    {
        main->SelectTreeItem(item);
        auto* page = dynamic_cast<Page*>(main->GetCurrentPage());
        EXPECT_NE(page, nullptr) << "item " << item;
        return page;
    }
    // Selects a row as the keyboard does (the list's selection changes).
    static void Select(CListCtrl& grid, int row)
    {
        // No click notification is sent, so only the page's selection-change handling runs. Tests
        // that need the click path as well use NotifyRowClick.
        grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    }
    // Returns the first row whose text in the column matches exactly, or -1 when none does.
    static int RowOf(CListCtrl& grid, int column, const char* text)
    {
        for (int r = 0; r < grid.GetItemCount(); ++r)
            if (grid.GetItemText(r, column) == text)
                return r;
        return -1;
    }
    // Finds the first receipt line whose label matches exactly, trailing colon included. The two
    // sentinel strings make a failed expectation show whether the receipt or only the line was
    // absent.
    static std::string Value(const CReportDlg* report, const char* label)
    {
        if (report == nullptr)
            return "<no receipt>";
        for (const ReportLine& l : report->Lines())
            if (l.label == label)
                return l.value.GetString();
        return "<missing>";
    }
    // Scans every request recorded on the B6C route and keeps the body of the last one with this
    // command key. It returns an empty string when none was sent, which the tests use to prove a
    // check stopped before sending.
    std::string LastRequest(const char* key)
    {
        std::string body;
        for (const frontsim::ShortRequest& r : w.sim.Route(ERoute::B6C).Requests())
            if (r.CommandKey() == key)
                body = r.packet.GetBody();
        return body;
    }
    // Scripts the trading-password modal to return IDOK. It has to be queued before the click that
    // opens the modal, because the click does not return until the modal is answered.
    void Password() { services.ScriptModal(CGLJYMMYZHDlg::IDD, IDOK); }
    // Whether the skinned button shows its standard picture.
    static bool ShowsButtonPicture(CWnd* page, int id)
    {
        return shellwin::PictureShare(page->GetDlgItem(id), "Btn.bmp") > 0.5;   // the caption covers some
    }

    // Member initialisers run per test in declaration order. The world reference comes first, so
    // later members and SetUp can reach the simulator.
    World& w = *WorldEnvironment::Get();
    mfc::CGTestServices services;
    // Records the text of each prompt. The count passed to Answer matches the number of prompts
    // the next step is expected to raise, as the size checks after each step show.
    shellwin::PromptLog prompts;
    CWnd owner;
    CJJMainDlg* main = nullptr;
};

TEST_F(FundPages, DemoCustomerBuysAFundAndSeesReceiptBalanceAndHolding)
{
    auto* page = Open<CJJMRDlg>(1);
    ASSERT_NE(page, nullptr);
    // The simulator keeps cash in cents: 5000000 here appears as 50000.00, and after the 1000
    // purchase it is 4900000 and 49000.00.
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_BALANCE), "50000.00");
    EXPECT_EQ(page->Grid().GetItemCount(), 10);
    // Ten rows on the first of two pages. The paging test finds two more on page two, so twelve
    // products in all.
    EXPECT_EQ(page->TotalPages(), 2);

    const int row = RowOf(page->Grid(), 0, "990102");   // risk 4 above the customer's 3
    ASSERT_GE(row, 0);
    Select(page->Grid(), row);
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_FUND_CODE), "990102");
    // The first-purchase minimum is 1000.00, so the 1000 typed next is exactly the minimum.
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_FIRST_MIN), "1000.00");
    shellwin::TypeInto(page, IDC_JJ_AMOUNT, "1000");
    // The amount in capital Chinese numerals follows the typed text without any further action.
    EXPECT_EQ(Utf8(shellwin::Text(page, IDC_JJ_AMOUNT_WORDS)), Utf8("壹仟元整"));

    // Both modal answers are queued before the click because the force-purchase prompt and the
    // password dialog both open during it.
    prompts.Answer(services, 1, IDOK);   // buy although the risk is higher
    Password();
    shellwin::Click(page, IDC_JJ_BUY);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("您的风险等级低于当前产品的风险等级，要强制购买吗？"));
    // The 16 characters at offset 270 of the A003 body hold 1000 yuan as 100000 cents,
    // left-aligned in 15 characters, followed by a one-character field that is "1" here.
    EXPECT_EQ(LastRequest("A003").substr(270, 16), "100000         1");
    // 5000000 minus 100000 cents.
    EXPECT_EQ(w.sim.Fund()->Cash(kFundAccount), 4900000);
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_BALANCE), "49000.00");
    ASSERT_NE(page->ReceiptWindow(), nullptr);
    EXPECT_EQ(Value(page->ReceiptWindow(), "购买金额:"), "1000.00");
    EXPECT_EQ(Value(page->ReceiptWindow(), "基金代码:"), "990102");
    // "0" on the receipt because the product's risk was above the customer's and the purchase went
    // ahead only after the force prompt.
    EXPECT_EQ(Value(page->ReceiptWindow(), "风险是否匹配:"), "0");
    EXPECT_EQ(Value(page->ReceiptWindow(), "合作行机构号:"), "BR000001");
    // Only the length is checked, eight characters, since the time comes from the answer.
    EXPECT_EQ(Value(page->ReceiptWindow(), "交易时间:").size(), 8u);
    shellwin::WriteArtifact(page, "fund_purchase");
    // Compares the receipt window with the stored receipt picture of the same name.
    ExpectReceiptShot(page->ReceiptWindow(), "fund_purchase");

    // a second purchase while the receipt is open shows no second one
    CReportDlg* first = page->ReceiptWindow();
    prompts.Answer(services, 1, IDOK);
    Password();
    shellwin::Click(page, IDC_JJ_BUY);
    EXPECT_EQ(page->ReceiptWindow(), first);
    // The second purchase is still carried out: another 100000 cents leave the account even though
    // no second receipt opens.
    EXPECT_EQ(w.sim.Fund()->Cash(kFundAccount), 4800000);

    // The holdings page, item 9, lists the fund just bought.
    auto* holdings = Open<CJJDQCHYCHPCHXDlg>(9);
    ASSERT_NE(holdings, nullptr);
    EXPECT_GE(RowOf(holdings->Grid(), 0, "990102"), 0);
}

TEST_F(FundPages, ShortPurchaseAnswerReadsBlanksWhereItEnds)
{
    // The A003 answer is cut to 224 characters before the page is opened, so the next purchase
    // reads the shortened answer.
    w.sim.Fund()->CutAnswer("A003", 224);   // the serial number and nothing after it
    auto* page = Open<CJJMRDlg>(1);
    ASSERT_NE(page, nullptr);
    Select(page->Grid(), RowOf(page->Grid(), 0, "990001"));
    page->SetDlgItemText(IDC_JJ_AMOUNT, "10");
    // No force-purchase prompt is scripted, so this test relies on 990001 not raising one.
    Password();
    shellwin::Click(page, IDC_JJ_BUY);
    ASSERT_NE(page->ReceiptWindow(), nullptr);
    EXPECT_EQ(Value(page->ReceiptWindow(), "交易流水号:").substr(0, 4), "JJ20");
    // Fields past the cut read as blanks: the name is empty and the amount is formatted from
    // blanks as 0.00, while the serial number before the cut is intact.
    EXPECT_EQ(Value(page->ReceiptWindow(), "基金名称:"), "");
    EXPECT_EQ(Value(page->ReceiptWindow(), "购买金额:"), "0.00");
}

TEST_F(FundPages, ClickingARowLoadsItAndClickingOutsideClearsTheForm)
{
    auto* page = Open<CJJMRDlg>(1);
    ASSERT_NE(page, nullptr);
    const int row = RowOf(page->Grid(), 0, "990002");
    // A click loads the row into the form and marks it as the list's hot item. A click at -1
    // clears the form, the chosen product and the hot item.
    shellwin::NotifyRowClick(page, page->Grid(), row);
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_FUND_CODE), "990002");
    ASSERT_NE(page->ChosenProduct(), nullptr);
    EXPECT_EQ(page->Grid().GetHotItem(), row);
    shellwin::NotifyRowClick(page, page->Grid(), -1);
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_FUND_CODE), "");
    EXPECT_EQ(page->ChosenProduct(), nullptr);
    EXPECT_EQ(page->Grid().GetHotItem(), -1);

    auto* redeem = Open<CJJSHHDlg>(2);
    ASSERT_NE(redeem, nullptr);
    // Refusing A012 makes the redemption page's per-row product lookup fail. The refusal prompt is
    // answered, the limits stay unloaded and the minimum-holding field stays empty.
    w.sim.Fund()->Refuse("A012", "YY3001", "系统维护中");
    prompts.Answer(services, 1);
    shellwin::NotifyRowClick(redeem, redeem->Grid(), 0);
    EXPECT_FALSE(redeem->LimitsLoaded());
    EXPECT_EQ(shellwin::Text(redeem, IDC_JJ_MIN_HOLDING), "");
    // Removes the refusal, so the second click on the same row can load the limits, showing 50.00.
    w.sim.ResetKnobs();
    shellwin::NotifyRowClick(redeem, redeem->Grid(), 0);   // clicking again reads the limits again
    EXPECT_TRUE(redeem->LimitsLoaded());
    EXPECT_EQ(shellwin::Text(redeem, IDC_JJ_MIN_HOLDING), "50.00");
}

TEST_F(FundPages, AClickedRowWhoseLookupFailsPromptsOnceAndTheSameRowRetries)
{
    // A click selects the row (the selection change looks it up) and then
    // reports the click: one lookup and one prompt, and a second click on the
    // same row tries again.
    auto check = [this](auto* page, auto chosen, const char* name) {
        // The same sequence runs for the redemption and plan-change pages, and the trace names
        // which one failed.
        SCOPED_TRACE(name);
        ASSERT_GT(page->Grid().GetItemCount(), 0);
        w.sim.Fund()->Refuse("A012", "YY3001", "系统维护中");
        // Prompts are cleared so the count covers only this page's steps.
        prompts.prompts.clear();
        prompts.Answer(services, 1);
        // Select triggers the failing lookup and its single prompt. The click on the same row that
        // follows must not look it up a second time.
        Select(page->Grid(), 0);
        shellwin::NotifyRowClick(page, page->Grid(), 0);
        EXPECT_FALSE(chosen(page));
        ASSERT_EQ(prompts.prompts.size(), 1u);
        EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("系统维护中"));

        w.sim.ResetKnobs();
        shellwin::NotifyRowClick(page, page->Grid(), 0);
        EXPECT_TRUE(chosen(page));
        // The successful retry adds no prompt, so the count stays at one.
        EXPECT_EQ(prompts.prompts.size(), 1u);
    };
    check(Open<CJJSHHDlg>(2), [](CJJSHHDlg* p) { return p->LimitsLoaded(); }, "redemption");
    check(Open<CJJDTXGDlg>(6), [](CJJDTXGDlg* p) { return p->ChosenPlan() != nullptr; }, "plan change");
}

TEST_F(FundPages, PurchaseChecksStopBeforeAnythingIsSent)
{
    auto* page = Open<CJJMRDlg>(1);
    ASSERT_NE(page, nullptr);
    // The first case runs on the freshly opened page with nothing selected, to reach the
    // choose-a-product prompt. Later cases select 990001 first so the amount check is reached. The
    // 50000.01 case is one cent above the 50000.00 balance.
    const struct {
        const char* amount;
        const char* prompt;
    } cases[] = {
        {"", "请选择一个要买入的基金产品"},
        {"0.00", "买入金额不能为0！"},
        {"50000.01", "买入金额不能大于账户当前余额"},
    };
    bool first = true;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        if (!first)
            Select(page->Grid(), RowOf(page->Grid(), 0, "990001"));
        first = false;
        page->SetDlgItemText(IDC_JJ_AMOUNT, c.amount);
        prompts.prompts.clear();
        prompts.Answer(services, 1);
        // Clearing the route's records means LastRequest sees only what this click sent. Neither
        // the risk check (A015) nor the purchase (A003) may appear.
        w.sim.Route(ERoute::B6C).ClearRecords();
        shellwin::Click(page, IDC_JJ_BUY);
        ASSERT_EQ(prompts.prompts.size(), 1u);
        EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8(c.prompt));
        EXPECT_TRUE(LastRequest("A015").empty());
        EXPECT_TRUE(LastRequest("A003").empty());
    }
}

TEST_F(FundPages, ProductsPageToTheEndAndBack)
{
    auto* page = Open<CJJMRDlg>(1);
    ASSERT_NE(page, nullptr);
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);
    EXPECT_EQ(page->PageNo(), 2);
    // Page two holds the remaining two of the twelve products, and the next-page button is
    // disabled there.
    EXPECT_EQ(page->Grid().GetItemCount(), 2);
    EXPECT_FALSE(page->GetDlgItem(CListBaseDlg::IDC_NEXTPAGE)->IsWindowEnabled());
    shellwin::Click(page, CListBaseDlg::IDC_PREVPAGE);
    EXPECT_EQ(page->PageNo(), 1);
    EXPECT_EQ(page->Grid().GetItemCount(), 10);

    // the issue-period product shows its issue-period minimums
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);
    // 990302 sits on page two, and selecting it shows its issue-period minimums of 500.00 and
    // 50.00 rather than the usual first-purchase minimum.
    const int row = RowOf(page->Grid(), 0, "990302");
    ASSERT_GE(row, 0);
    Select(page->Grid(), row);
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_FIRST_MIN), "500.00");
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_ADD_MIN), "50.00");
}

TEST_F(FundPages, RedemptionAsksLargeRedemptionAndOffersFullRedemption)
{
    auto* page = Open<CJJSHHDlg>(2);
    ASSERT_NE(page, nullptr);
    const int row = RowOf(page->Grid(), 0, "990001");
    ASSERT_GE(row, 0);
    // The net-value column shows four decimals in a width of 8.
    EXPECT_EQ(page->Grid().GetItemText(row, 4), "  1.2345");   // four decimals in width 7 + 1
    Select(page->Grid(), row);
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_AVAILABLE), "10000.00");
    EXPECT_EQ(shellwin::Text(page, IDC_JJ_MIN_HOLDING), "50.00");
    // 10000 available minus 9990 leaves 10 shares, below the 50.00 minimum holding. This is why a
    // message box offers full redemption, and IDYES turns the request into all 10000 shares.
    page->SetDlgItemText(IDC_JJ_SHARES, "9990");

    prompts.Answer(services, 1, IDOK);   // postpone the remainder
    services.ScriptMessageBox(IDYES);   // redeem everything
    Password();
    shellwin::Click(page, IDC_JJ_REDEEM);
    ASSERT_EQ(services.MessageBoxes().size(), 1u);
    // The A004 slice holds the fund code, then 10000 shares as 1000000 (two implied decimals)
    // left-aligned in 15 characters, then a one-character field that is "1" here.
    EXPECT_EQ(LastRequest("A004").substr(264, 22), "990001" + std::string("1000000        ") + "1");
    ASSERT_NE(page->ReceiptWindow(), nullptr);
    EXPECT_EQ(Value(page->ReceiptWindow(), "赎回份额:"), "10000.00");
    // After redemption, the 990001 row is the first row whose column 2 reads 0.00.
    EXPECT_EQ(RowOf(page->Grid(), 2, "0.00"), RowOf(page->Grid(), 0, "990001"));
    shellwin::WriteArtifact(page, "fund_redemption");
    ExpectReceiptShot(page->ReceiptWindow(), "fund_redemption");
}

TEST_F(FundPages, RedemptionCancelledAtTheLargeRedemptionQuestionChecksNothing)
{
    auto* page = Open<CJJSHHDlg>(2);
    ASSERT_NE(page, nullptr);
    Select(page->Grid(), 0);
    // The shares field is left empty on purpose: cancelling the question must end the click before
    // the empty-shares check can prompt.
    page->SetDlgItemText(IDC_JJ_SHARES, "");
    prompts.Answer(services, 1, IDCANCEL);
    shellwin::Click(page, IDC_JJ_REDEEM);
    ASSERT_EQ(prompts.prompts.size(), 1u);   // the question only, not "赎回份额不能为空"
    EXPECT_TRUE(LastRequest("A004").empty());
}

TEST_F(FundPages, CancellationReturnsTheMoney)
{
    auto* page = Open<CJJCHDDlg>(3);
    ASSERT_NE(page, nullptr);
    // Two pending orders. Column 4 shows the amount and, in brackets, the shares.
    ASSERT_EQ(page->Grid().GetItemCount(), 2);
    EXPECT_EQ(page->Grid().GetItemText(0, 4), "2000.00(0.00)");
    Select(page->Grid(), 0);
    Password();
    shellwin::Click(page, IDC_JJ_CANCEL_ORDER);
    // Cancelling the 2000.00 order returns 200000 cents: 5000000 plus 200000.
    EXPECT_EQ(w.sim.Fund()->Cash(kFundAccount), 5200000);
    EXPECT_EQ(page->Grid().GetItemCount(), 1);
    ASSERT_NE(page->ReceiptWindow(), nullptr);
    EXPECT_EQ(Value(page->ReceiptWindow(), "金额(份额):"), "2000.00(0.00)");
    ExpectReceiptShot(page->ReceiptWindow(), "fund_cancellation");
}

TEST_F(FundPages, PlanFromApplicationThroughChangePauseResumeAndCancel)
{
    auto* apply = Open<CJJDTSHQDlg>(5);
    ASSERT_NE(apply, nullptr);
    prompts.Answer(services, 1);
    // Clicking confirm with nothing selected only prompts.
    shellwin::Click(apply, IDC_JJ_QUERY);   // nothing chosen yet
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("请选择一个要定投的基金产品"));

    Select(apply->Grid(), RowOf(apply->Grid(), 0, "990001"));
    // The plan minimum text ends with a blank, which the comparison includes.
    EXPECT_EQ(Utf8(shellwin::Text(apply, IDC_JJ_PLAN_MINIMUM)), Utf8("最低：大于0 "));
    SetCtrlDate("20261220", apply->FirstDatePicker());
    SetCtrlDate("20271220", apply->EndDatePicker());
    apply->SetDlgItemText(IDC_JJ_PLAN_FIRST_AMOUNT, "100");
    apply->SetDlgItemText(IDC_JJ_PLAN_NEXT_AMOUNT, "50");
    Password();
    shellwin::Click(apply, IDC_JJ_QUERY);
    // The application request is 536 characters long. Offset 295 holds the first amount of 100 as
    // 10000 cents in 15 characters, the nine characters at 346 begin with the first debit date
    // 20261220, and the last character is "0" for an application, against "1" for the change
    // below.
    const std::string a006 = LastRequest("A006");
    ASSERT_EQ(a006.size(), 536u);
    EXPECT_EQ(a006.substr(294, 1), "1");
    EXPECT_EQ(a006.substr(295, 15), "10000          ");
    EXPECT_EQ(a006.substr(346, 9), "202612200");
    EXPECT_EQ(a006.substr(535, 1), "0");
    ASSERT_NE(apply->ReceiptWindow(), nullptr);
    // The receipt shows the picker dates with dashes.
    EXPECT_EQ(Value(apply->ReceiptWindow(), "首次扣款日期:"), "2026-12-20");
    EXPECT_EQ(Value(apply->ReceiptWindow(), "终止日期:"), "2027-12-20");
    // A successful application clears the form.
    EXPECT_EQ(shellwin::Text(apply, IDC_JJ_PLAN_FIRST_AMOUNT), "");
    shellwin::WriteArtifact(apply, "fund_plan_application");
    ExpectReceiptShot(apply->ReceiptWindow(), "fund_plan_application");

    auto* change = Open<CJJDTXGDlg>(6);
    ASSERT_NE(change, nullptr);
    // Five plans. Row 4, the fifth, has a first amount of 100.00, which matches the application
    // above.
    ASSERT_EQ(change->Grid().GetItemCount(), 5);
    Select(change->Grid(), 4);
    ASSERT_NE(change->ChosenPlan(), nullptr);
    EXPECT_EQ(shellwin::Text(change, IDC_JJ_PLAN_FIRST_AMOUNT), "100.00");
    change->SetDlgItemText(IDC_JJ_PLAN_NEXT_AMOUNT, "80");
    Password();
    shellwin::Click(change, IDC_JJ_QUERY);
    const std::string changed = LastRequest("A006");
    EXPECT_EQ(changed.substr(535, 1), "1");
    // The next amount of 80 is sent as 8000 cents at offset 310. The 24 characters at 270 must not
    // be blank.
    EXPECT_EQ(changed.substr(310, 15), "8000           ");
    EXPECT_NE(changed.substr(270, 24), std::string(24, ' '));
    // A successful change drops the chosen plan.
    EXPECT_EQ(change->ChosenPlan(), nullptr);
    shellwin::WriteArtifact(change, "fund_plan_change");

    auto* ops = Open<CJJDTZTDlg>(7);
    ASSERT_NE(ops, nullptr);
    // Each step clicks one button on row 4 and then checks the state text in column 8 and which
    // buttons stay enabled: after a pause only resume and revoke, after a resume all three, and
    // after a revoke none.
    const struct {
        UINT button;
        const char* state;
        bool pause, resume, revoke;
    } steps[] = {
        {IDC_JJ_PAUSE, "暂停", false, true, true},
        {IDC_JJ_RESUME, "正常", true, true, true},
        {IDC_JJ_REVOKE, "撤消", false, false, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.state);
        // Row 4 is selected before the click, for the action, and again after it, so the buttons
        // are checked against the row as it now reads.
        Select(ops->Grid(), 4);
        Password();
        shellwin::Click(ops, static_cast<int>(s.button));
        Select(ops->Grid(), 4);
        EXPECT_EQ(Utf8(std::string(ops->Grid().GetItemText(4, 8).GetString())), Utf8(s.state));
        EXPECT_EQ(ops->GetDlgItem(IDC_JJ_PAUSE)->IsWindowEnabled() != FALSE, s.pause);
        EXPECT_EQ(ops->GetDlgItem(IDC_JJ_RESUME)->IsWindowEnabled() != FALSE, s.resume);
        EXPECT_EQ(ops->GetDlgItem(IDC_JJ_REVOKE)->IsWindowEnabled() != FALSE, s.revoke);
        // a disabled button also loses its pictures
        EXPECT_EQ(ShowsButtonPicture(ops, IDC_JJ_PAUSE), s.pause);
        EXPECT_EQ(ShowsButtonPicture(ops, IDC_JJ_RESUME), s.resume);
        EXPECT_EQ(ShowsButtonPicture(ops, IDC_JJ_REVOKE), s.revoke);
    }
    // The revoke ran last, so this reads its A007 request.
    EXPECT_EQ(LastRequest("A007").substr(288, 1), "4");
}

TEST_F(FundPages, PlanChangeRefusesAPlanWhoseFundCannotBeRead)
{
    auto* change = Open<CJJDTXGDlg>(6);
    ASSERT_NE(change, nullptr);
    Select(change->Grid(), 0);
    // A plan is chosen first, so the test can show that a failed lookup on another row clears it.
    ASSERT_NE(change->ChosenPlan(), nullptr);
    w.sim.Fund()->Refuse("A012", "YY2001", "基金产品不存在");
    // Two prompts are expected: the refusal raised by selecting row 1, and the choose-a-plan
    // prompt from the confirm click.
    prompts.Answer(services, 2);
    Select(change->Grid(), 1);
    EXPECT_EQ(change->ChosenPlan(), nullptr);
    shellwin::Click(change, IDC_JJ_QUERY);
    ASSERT_EQ(prompts.prompts.size(), 2u);
    EXPECT_EQ(Utf8(prompts.prompts[1].text), Utf8("请选择一个要修改定投参数的基金产品"));
    EXPECT_TRUE(LastRequest("A006").empty());
}

TEST_F(FundPages, PlanChangeShowsAndSendsTheWholeAmountAfterARatioPlan)
{
    // The first plan debits by ratio (method "0", two digits), the second
    // a fixed 250.50.
    w.sim.Handlers().SetScript("A013", [this](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
        w.sim.Fund()->Answer("A013", rq, a);
        std::string body = a.packet.GetBody();
        const std::size_t ratio = body.find("AG000000000001"), fixed = body.find("AG000000000002");
        if (ratio != std::string::npos && fixed != std::string::npos) {
            body[ratio + 85] = '0';
            body.replace(fixed + 101, 15, "25050          ");
        }
        a.SetBody(body);
    });
    auto* change = Open<CJJDTXGDlg>(6);
    ASSERT_NE(change, nullptr);
    Select(change->Grid(), RowOf(change->Grid(), 0, "AG000000000001"));
    // The ratio plan is selected before the fixed plan, so the fields must be refilled from the
    // second plan and not keep the first one's formatting.
    Select(change->Grid(), RowOf(change->Grid(), 0, "AG000000000002"));
    ASSERT_NE(change->ChosenPlan(), nullptr);
    EXPECT_EQ(shellwin::Text(change, IDC_JJ_PLAN_NEXT_AMOUNT), "250.50");
    SetCtrlDate("20261220", change->FirstDatePicker());
    Password();
    shellwin::Click(change, IDC_JJ_QUERY);
    // The whole 250.50 is sent as 25050 cents.
    EXPECT_EQ(LastRequest("A006").substr(310, 15), "25050          ");
}

TEST_F(FundPages, PlanChangeOfACancelledPlanDisablesConfirmWithoutItsPictures)
{
    auto* change = Open<CJJDTXGDlg>(6);
    ASSERT_NE(change, nullptr);
    const int active = RowOf(change->Grid(), 0, "AG000000000001");
    shellwin::NotifyRowClick(change, change->Grid(), active);
    EXPECT_TRUE(change->GetDlgItem(IDC_JJ_QUERY)->IsWindowEnabled());
    EXPECT_TRUE(ShowsButtonPicture(change, IDC_JJ_QUERY));
    // The confirm button is disabled for the revoked plan and loses its picture. Choosing the
    // active plan again restores both.
    shellwin::NotifyRowClick(change, change->Grid(), RowOf(change->Grid(), 0, "AG000000000003"));   // "撤消"
    EXPECT_FALSE(change->GetDlgItem(IDC_JJ_QUERY)->IsWindowEnabled());
    EXPECT_FALSE(ShowsButtonPicture(change, IDC_JJ_QUERY));
    shellwin::NotifyRowClick(change, change->Grid(), active);
    EXPECT_TRUE(change->GetDlgItem(IDC_JJ_QUERY)->IsWindowEnabled());
    EXPECT_TRUE(ShowsButtonPicture(change, IDC_JJ_QUERY));
}

TEST_F(FundPages, DividendChangeShowsInHoldings)
{
    auto* page = Open<CJJFHFSHBGDlg>(8);
    ASSERT_NE(page, nullptr);
    Select(page->Grid(), RowOf(page->Grid(), 0, "990001"));
    EXPECT_EQ(Utf8(shellwin::Text(page, IDC_JJ_DIV_CURRENT)), Utf8("现金分红"));
    // Index 1 of the new-method combo, which the holdings page afterwards shows as 红利转投资.
    page->NewMethodCombo().SetCurSel(1);
    prompts.Answer(services, 1);
    Password();
    shellwin::Click(page, IDC_JJ_DIV_SUBMIT);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("分红方式修改成功"));
    // The seven characters at offset 264 are the fund code 990001 followed by a "0".
    EXPECT_EQ(LastRequest("A008").substr(264, 7), "9900010");

    auto* holdings = Open<CJJDQCHYCHPCHXDlg>(9);
    ASSERT_NE(holdings, nullptr);
    const int row = RowOf(holdings->Grid(), 0, "990001");
    ASSERT_GE(row, 0);
    EXPECT_EQ(Utf8(std::string(holdings->Grid().GetItemText(row, 7).GetString())), Utf8("红利转投资"));
}

TEST_F(FundPages, HistoryChecksItsDatesAndPagesToTheEnd)
{
    auto* page = Open<CJJLSJYMXCHXDlg>(11);
    ASSERT_NE(page, nullptr);
    CDateTimeCtrl* begin = &page->BeginPicker();
    // The default begin date is one month before the clock set in SetUp.
    EXPECT_EQ(GetCtrlDate(*begin), "20261114");

    SetCtrlDate("20261214", *begin);
    prompts.Answer(services, 1);
    // A begin equal to today is refused with a prompt, and nothing is listed.
    shellwin::Click(page, IDC_JJ_HIS_QUERY);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("历史交易查询起始时间必须早于今天"));
    EXPECT_EQ(page->Grid().GetItemCount(), 0);

    SetCtrlDate("20260801", *begin);
    shellwin::Click(page, IDC_JJ_HIS_QUERY);
    EXPECT_EQ(page->CurrentPage(), 1);
    EXPECT_EQ(page->Grid().GetItemCount(), 10);
    EXPECT_TRUE(page->GetDlgItem(CListBaseDlg::IDC_NEXTPAGE)->IsWindowEnabled());
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);
    EXPECT_EQ(page->CurrentPage(), 3);
    // A request past the last page leaves the page number at 3 and disables the next-page button.
    shellwin::Click(page, CListBaseDlg::IDC_NEXTPAGE);   // past the end: "YY0053"
    EXPECT_EQ(page->CurrentPage(), 3);
    EXPECT_FALSE(page->GetDlgItem(CListBaseDlg::IDC_NEXTPAGE)->IsWindowEnabled());
    shellwin::Click(page, CListBaseDlg::IDC_PREVPAGE);
    EXPECT_EQ(page->CurrentPage(), 2);
    // Going back shows a full page of ten again.
    EXPECT_EQ(page->Grid().GetItemCount(), 10);
    shellwin::WriteArtifact(page, "fund_history");
}

TEST_F(FundPages, FailuresAreShownAndLeaveEmptyLists)
{
    // With the B6C route refusing connections, opening the holdings prompts with the connection
    // failure prefixed by the A011 command. The list is left empty with page number 0.
    w.sim.Route(ERoute::B6C).SetRefuse(true);
    prompts.Answer(services, 1);
    auto* holdings = Open<CJJDQCHYCHPCHXDlg>(9);
    ASSERT_NE(holdings, nullptr);
    ASSERT_FALSE(prompts.prompts.empty());
    EXPECT_EQ(Utf8(prompts.prompts.back().text), Utf8("A011 : 连接服务器失败！"));
    EXPECT_EQ(holdings->Grid().GetItemCount(), 0);
    EXPECT_EQ(holdings->Paging().pageNo, 0);
    // The route is restored before the next part, since every fund query goes through it.
    w.sim.Route(ERoute::B6C).SetRefuse(false);

    prompts.prompts.clear();
    // A refused A009 shows the answer's message as it stands, and the orders list stays empty.
    w.sim.Fund()->Refuse("A009", "YY3001", "系统维护中");
    prompts.Answer(services, 1);
    auto* orders = Open<CJJCHDDlg>(3);
    ASSERT_NE(orders, nullptr);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("系统维护中"));
    EXPECT_EQ(orders->Grid().GetItemCount(), 0);

    // counts above the rows sent and short answers read only what came
    w.sim.ResetKnobs();
    // Even with an announced count 5 higher, the grid lists only the 3 rows actually sent.
    w.sim.Fund()->Overcount("A011", 5);
    auto* again = Open<CJJDQCHYCHPCHXDlg>(9);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Grid().GetItemCount(), 3);

    prompts.prompts.clear();
    // This code on the holdings query makes the program exit. The services double records a single
    // exit with code 0 instead of ending the process.
    w.sim.Fund()->Refuse("A011", "YY4945", "已在其他地方登录");
    prompts.Answer(services, 1);
    Open<CJJFHFSHBGDlg>(8);   // also reads the holdings
    EXPECT_EQ(services.Exits(), std::vector<int>{0});
}

TEST_F(FundPages, BusinessPagePicture)
{
    // Item 4 is a folder. Selecting it opens no page, and when no page is open the current page
    // stays null.
    main->SelectTreeItem(4);   // the folder keeps the current page (none)
    EXPECT_EQ(main->GetCurrentPage(), nullptr);
    // Quick button 3 opens the holdings page, item 9, which the folder selection afterwards leaves
    // in place.
    shellwin::Click(main, CMainBaseDlg::IDC_QUICK3);
    CDialog* holdings = main->GetCurrentPage();
    EXPECT_NE(dynamic_cast<CJJDQCHYCHPCHXDlg*>(holdings), nullptr);
    main->SelectTreeItem(4);   // a folder opens nothing and keeps the page
    EXPECT_EQ(main->GetCurrentPage(), holdings);
    EXPECT_EQ(main->GetCurrentItemData(), 9u);
    shellwin::WriteArtifact(main, "fund_business_page");
}

// ---- the handler's services against scripted answers ----

// An answer of `code` with a count prefix (or a page prefix) and `rows`
// rows of `rowSize` blanks, each starting with its number.
frontsim::HandlerTable::Handler Script(const char* code, int rows, std::size_t rowSize, bool pagePrefix,
                                       int announced = -1)
{
    // Builds an answer from the first 200 characters of the request, padded to 200, with the
    // return code written over six characters at offset 6. A count follows, in two characters, or
    // in four after the fixed text "3   0   " when pagePrefix is set. Then come the rows, each
    // rowSize blanks with its index at the start. For example, code "000000" with 4 rows and no
    // page prefix gives the header, then "4 ", then rows starting 0, 1, 2 and 3. Announced counts
    // must fit the width.
    return [=](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
        std::string body = rq.packet.GetBody().substr(0, 200);
        body.resize(200, ' ');
        body.replace(6, 6, code);
        // announced lets a test claim more rows than it sends, to check that only the rows present
        // are read.
        const std::string n = std::to_string(announced < 0 ? rows : announced);
        if (pagePrefix)
            body += std::string("3   0   ") + n + std::string(4 - n.size(), ' ');
        else
            body += n + std::string(2 - n.size(), ' ');
        for (int i = 0; i < rows; ++i) {
            std::string row(rowSize, ' ');
            row.replace(0, std::to_string(i).size(), std::to_string(i));
            body += row;
        }
        a.SetBody(body);
        a.SetReturnCode(code);
    };
}

TEST_F(FundPages, IndexPagingStatesOfTheHandler)
{
    // Each case gives the answer and the paging state before QueryHoldings, then the expected
    // state after it and the number of holdings the handler keeps.
    struct Case {
        const char* name;
        const char* code;
        int rows;
        int startBefore;
        bool forward;
        int pageBefore;
        int start, page;
        bool atFirst, atLast;
        std::size_t kept;
    };
    // A full page of 10 leaves atLast false. The second page of 4 sets it. A refusal resets start
    // to 1 and the page to 0 and keeps nothing. Past the end, start falls back from 21 to 11, the
    // page in hand.
    const Case cases[] = {
        {"full first page", "000000", 10, 1, true, 0, 1, 1, true, false, 10},
        {"short second page", "000000", 4, 11, true, 1, 11, 2, false, true, 4},
        {"past the end", "YY0053", 0, 21, true, 2, 11, 2, false, true, 10},
        {"no holdings", "000000", 0, 1, true, 0, 1, 0, true, true, 0},
        {"refused", "YY3001", 0, 11, true, 1, 1, 0, true, true, 0},
        {"back to the first", "000000", 10, 1, false, 2, 1, 1, true, false, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        theJJTranHandler.ClearKept();
        // Kept rows were just cleared, so for the past-the-end case a full page is first queried
        // to give the handler the ten rows that "no more rows" must keep.
        if (std::string(c.code) == "YY0053") {   // a page in hand, which "no more rows" keeps
            w.sim.Handlers().SetScript("A011", Script("000000", 10, FundsPkt::tagHoldingRow::kSize, false));
            JJTranHandler::IndexPaging first;
            theJJTranHandler.QueryHoldings(first, true);
        }
        w.sim.Handlers().SetScript("A011", Script(c.code, c.rows, FundsPkt::tagHoldingRow::kSize, false));
        // Only the refusal raises a prompt, so only that case queues an answer.
        if (std::string(c.code) == "YY3001")
            prompts.Answer(services, 1);
        JJTranHandler::IndexPaging p;
        p.start = c.startBefore;
        p.pageNo = c.pageBefore;
        theJJTranHandler.QueryHoldings(p, c.forward);
        EXPECT_EQ(p.start, c.start);
        EXPECT_EQ(p.pageNo, c.page);
        EXPECT_EQ(p.atFirst, c.atFirst);
        EXPECT_EQ(p.atLast, c.atLast);
        EXPECT_EQ(theJJTranHandler.Holdings().size(), c.kept);
        // Clearing the script lets the next case, and later tests, fall back to the simulator's
        // default A011 answer.
        w.sim.Handlers().ClearScripts();
    }
}

TEST_F(FundPages, RedemptionOfAFundWithoutProductDetailsSaysWhy)
{
    auto* page = Open<CJJSHHDlg>(2);
    ASSERT_NE(page, nullptr);
    // A product answer with zero rows: the lookup succeeds but finds no details, so the limits
    // stay unloaded.
    w.sim.Handlers().SetScript("A012", Script("000000", 0, FundsPkt::tagProductRow::kSize, true));
    Select(page->Grid(), RowOf(page->Grid(), 0, "990001"));
    EXPECT_FALSE(page->LimitsLoaded());
    page->SetDlgItemText(IDC_JJ_SHARES, "100");
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_JJ_REDEEM);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("未查询到该基金的产品信息，无法赎回！"));
    EXPECT_TRUE(LastRequest("A004").empty());

    // a refusal has shown its own message: nothing more
    w.sim.Handlers().ClearScripts();
    w.sim.Fund()->Refuse("A012", "YY3001", "系统维护中");
    prompts.prompts.clear();
    prompts.Answer(services, 1);
    shellwin::Click(page, IDC_JJ_REDEEM);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("系统维护中"));
    EXPECT_TRUE(LastRequest("A004").empty());
}

TEST_F(FundPages, HistoryPageOfTenMayContinueAndOfNineIsTheLast)
{
    for (int rows : {10, 9}) {
        SCOPED_TRACE(rows);
        // With page 2 asked, a full page of ten leaves last at 0 because more may follow, while
        // nine sets last to 2. In both cases QueryHistory returns 1 and keeps every row sent.
        w.sim.Handlers().SetScript("A010", Script("000000", rows, FundsPkt::tagHistoryRow::kSize, true));
        int page = 2;
        int last = 0;
        EXPECT_EQ(theJJTranHandler.QueryHistory("20260101", "20261201", page, last), 1);
        EXPECT_EQ(last, rows == 10 ? 0 : 2);
        EXPECT_EQ(theJJTranHandler.History().size(), std::size_t(rows));
    }
    // a count above the rows sent yields the rows that came
    w.sim.Handlers().SetScript("A010", Script("000000", 3, FundsPkt::tagHistoryRow::kSize, true, 9));
    int page = 1;
    int last = 0;
    theJJTranHandler.QueryHistory("20260101", "20261201", page, last);
    EXPECT_EQ(theJJTranHandler.History().size(), 3u);
}

TEST_F(FundPages, SettlementBalancesKeptReplacedAndLookedUp)
{
    // The balance answer is the 200-character request header with the code written at offset 6,
    // then 32 blanks, the record count, three blanks and the 19-character records.
    auto answer = [](const char* code, const std::string& records, int count) {
        return [=](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
            std::string body = rq.packet.GetBody().substr(0, 200);
            body.replace(6, 6, code);
            body += std::string(32, ' ') + std::to_string(count) + "   " + records;
            a.SetBody(body);
            a.SetReturnCode(code);
        };
    };
    // The 钞 lookup finds the record ending in C, where 12345 becomes 123.45. The 汇 lookup finds
    // the record ending in R, where 100 becomes 1.00.
    w.sim.Handlers().SetScript("D002", answer("000000", "USD000000000000100RRMB000000000012345C", 2));
    ASSERT_EQ(JJQuerySettlementBalances("ANY", "人民币"), 1);
    // The request carries the account padded to 62 characters and then RMB for the currency name
    // 人民币.
    EXPECT_EQ(LastRequest("D002").substr(200, 65), "ANY" + std::string(59, ' ') + "RMB");
    EXPECT_EQ(JJFindSettlementBalance("钞"), "123.45");
    EXPECT_EQ(JJFindSettlementBalance("汇"), "1.00");

    prompts.Answer(services, 1);
    w.sim.Handlers().SetScript("D002", answer("YY3001", "", 0));
    // A refused query returns 0 and leaves the balances from the previous answer in place.
    EXPECT_EQ(JJQuerySettlementBalances("ANY", "人民币"), 0);
    EXPECT_EQ(JJFindSettlementBalance("钞"), "123.45");   // kept

    // The count claims two records but only one is sent. The kept set is replaced by that one
    // record, so the 钞 lookup now finds nothing.
    w.sim.Handlers().SetScript("D002", answer("000000", "USD000000000000100R", 2));   // one record of two
    EXPECT_EQ(JJQuerySettlementBalances("ANY", "人民币"), 1);
    EXPECT_EQ(KeptSettlementBalances().size(), 1u);
    EXPECT_EQ(JJFindSettlementBalance("钞"), "");
}

TEST_F(FundPages, RiskFlagTwoGoesOnForInstitutionsAndStopsIndividuals)
{
    auto answer = [](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
        std::string body = rq.packet.GetBody().substr(0, 200);
        body.replace(6, 6, "000000");
        // The answer carries a flag of "2" after 72 blanks.
        body += std::string(72, ' ') + "2   ";
        a.SetBody(body);
        a.SetReturnCode("000000");
    };
    w.sim.Handlers().SetScript("A015", answer);
    // The session's customer type is saved here and put back at the end, because the session is
    // shared by every test.
    const std::string type = sessionInfo.customerType;
    sessionInfo.customerType = "00";
    std::string flag;
    // With customer type "00", flag 2 lets the check pass, returning 1 with the flag set to "1".
    // With "01" it returns 0 and prompts for a risk assessment.
    EXPECT_EQ(theJJTranHandler.CheckRiskMatch("990001", flag), 1);
    EXPECT_EQ(flag, "1");
    sessionInfo.customerType = "01";
    prompts.Answer(services, 1);
    EXPECT_EQ(theJJTranHandler.CheckRiskMatch("990001", flag), 0);
    ASSERT_EQ(prompts.prompts.size(), 1u);
    EXPECT_EQ(Utf8(prompts.prompts[0].text), Utf8("无风险评估信息，请先进行风险评估！"));
    sessionInfo.customerType = type;
}

} // namespace
