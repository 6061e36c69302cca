// The gold risk and delivery pages against the simulated front end: the
// real pages on a test parent window, the gold handler logged in, prompts
// answered through the services double.  Statements reaching the report
// window (daily, monthly with the month picker, one window at a time),
// forced-liquidation rows, the delivery application from the city list to
// the application, its cancellation and its slip, the close-out trial, the
// front end's refusals and dropped connections; the statement query and the
// delivery application once more through the gold business page's tree;
// pictures of the delivery and trial pages.
#include "E2eEnv.h"

#include "CHJMainDlg.h"
#include "CHJNotifyTarget.h"
#include "CHJQPDCHXDlg.h"
#include "CHJRJDCHXDlg.h"
#include "CHJTHSHQDlg.h"
#include "CHJTranHandler.h"
#include "CHJYJDCHXDlg.h"
#include "CHJYQPCSHSDlg.h"
#include "CPreviewPrint.h"
#include "CPrintFrame.h"
#include "CPrintView.h"
#include "CReportDlg.h"
#include "CReportView.h"
#include "GoldBaseTables.h"
#include "HJSessionInfo.h"
#include "ReqHead.h"
#include "SessionInfo.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldRiskAnswers.h"
#include "frontsim/ReportAnswers.h"

#include "CComboBox.h"
#include "CWinApp.h"

#include "GoldRiskResource.h"

#include <cstring>
#include <filesystem>

using namespace e2e;

namespace {

// The single application object for the run; SetUp points its m_pMainWnd at the host, so
// AfxGetMainWnd returns the host, and the delivery test checks that it does again once the print
// preview closes.
CWinApp g_app;

// The request header's two-character field that "3069" sets for its call.
std::string FlagC()
{
    // strnlen caps the read at the field's size, so a field filled to the end with no terminator
    // still yields both characters, e.g. "21", and never reads past the field.
    return std::string(reqHead.flagC, strnlen(reqHead.flagC, sizeof(reqHead.flagC)));
}

// Returns the value of the first pair whose key matches, scanning in order, or an empty string
// when the key is absent, so a missing key and an empty value look the same to the caller.
std::string SheetValue(const frontsim::GoldRiskAnswers::Sheet& sheet, const std::string& key)
{
    for (const auto& [k, v] : sheet)
        if (k == key)
            return v;
    return std::string();
}

// Built once for the whole run: the demo data, the three answer sets installed on the simulator's
// handlers, the manual clock and a logged-in gold handler. Every test's SetUp asserts ready, which
// holds the login's result.
struct World {
    frontsim::GoldDemoData demo;
    std::unique_ptr<frontsim::GoldAnswers> answers;
    frontsim::ReportAnswers report;
    frontsim::GoldRiskAnswers risk;
    frontsim::ManualClock clock;   // the data set's trading day
    bool ready = false;

    World()
    {
        E2eEnv& env = E2eEnv::Get();
        // Reset comes first so the app folder and the simulator are empty before any answers are
        // installed or files are written.
        env.Reset();
        std::error_code ec;
        // The error code absorbs a failure, for example a link left by an earlier run, so the
        // constructor goes on either way.
        std::filesystem::create_directory_symlink(QUORIN_SKIN_DIR, env.AppFolder() + "skin", ec);
        mfc::SetAppFolder(env.AppFolder());
        EXPECT_TRUE(shellwin::LoadClientResources());
        EXPECT_TRUE(demo.Load(frontsim::GoldDemoData::DefaultPath()));
        answers = std::make_unique<frontsim::GoldAnswers>(demo);
        answers->Install(env.Sim().Handlers());
        report.Install(env.Sim().Handlers());
        // The risk answers load from the same data path as the demo data, so both describe one
        // account.
        EXPECT_TRUE(risk.Load(frontsim::GoldDemoData::DefaultPath()));
        risk.SetClock(clock);
        risk.Install(env.Sim().Handlers());
        // The handler is bound to the environment's communication before Login, which is called at
        // the end of the constructor.
        theHJTranHandler.Init(&env.Comm());
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = demo.Session("user_id");
        sessionInfo.bankNo = "0001";
        sessionInfo.loginPasswordDigest = "d47674ac2c7e54972b55dccb0338e717";
        // These services are scoped only to the login: any prompt it raises goes to this local
        // double, and the scope ends when the constructor returns.
        mfc::CTestServices services;
        mfc::CScopedServices scope(services);
        ready = theHJTranHandler.Login();
    }
};

World& TheWorld()
{
    // Allocated on first use and never deleted, so every test in the run shares one World and one
    // login.
    static World* world = new World();
    return *world;
}

// Each test puts one real page on a fresh popup host, answers prompts through services, and reads
// results from the shared World's answer sets.
class GoldRiskPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // If the shared login failed, every test stops here instead of failing later in confusing
        // ways.
        ASSERT_TRUE(w.ready);
        // Both answer sets are reset so the recorded requests, and any Drop or Refuse left by an
        // earlier test, do not carry over.
        w.risk.Reset();
        w.report.Reset();
        // Take discards prompts left over from earlier tests so the log starts empty.
        env.Prompts().Take();
        // The scope lives until TearDown resets it, after the windows are destroyed, so prompts
        // raised while windows close still go to this double.
        scope = std::make_unique<mfc::CScopedServices>(services);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "gold", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 600), nullptr, 0));
        // Setting the main window to the host makes the host the main window that the pages and
        // the print preview see.
        g_app.m_pMainWnd = &host;
    }
    void TearDown() override
    {
        // Report windows can outlive their pages, so the handles recorded by Keep are destroyed
        // explicitly; IsWindow skips any the test already closed.
        for (HWND h : reports)
            if (::IsWindow(h))
                ::DestroyWindow(h);
        if (::IsWindow(host.m_hWnd))
            host.DestroyWindow();
        // Pumping lets the destroy messages run while the services scope is still in place.
        shellwin::Pump();
        g_app.m_pMainWnd = nullptr;
        scope.reset();
    }

    template <class Page>
    Page* Make()
    {
        // The test keeps only the pointer; the window is a child of host, so destroying the host
        // in TearDown takes it down too.
        auto* page = new Page;
        EXPECT_TRUE(page->Create(Page::IDD, &host));
        page->MoveWindow(0, 0, 1000, 600);
        page->ShowWindow(SW_SHOW);
        shellwin::Pump();
        return page;
    }

    // Chooses a list entry by its text as the user would.
    static void Choose(CWnd* page, int id, const std::string& text)
    {
        auto* list = static_cast<CComboBox*>(page->GetDlgItem(id));
        ASSERT_NE(list, nullptr);
        // A start index of -1 searches the whole list; when the text is missing, the assertion
        // prints it in UTF-8.
        const int i = list->FindStringExact(-1, text.c_str());
        ASSERT_GE(i, 0) << shellwin::Utf8(text);
        list->SetCurSel(i);
        // SetCurSel raises no notification by itself, so CBN_SELCHANGE is sent by hand to run the
        // page's handler, the way choosing a city fills the store list.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list->m_hWnd));
    }
    static void SetText(CWnd* page, int id, const std::string& text) { page->SetDlgItemText(id, text.c_str()); }
    static void SetDate(CWnd* page, int id, const char* date)
    {
        auto* picker = static_cast<CDateTimeCtrl*>(page->GetDlgItem(id));
        // The string is read as YYYYMMDD: "20261211" gives year 2026 from the first four
        // characters, month 12 from the next two, and day 11 from atoi of the rest. The page is
        // not notified and reads the picker when the query runs.
        picker->SetTime(CTime(std::atoi(std::string(date, 4).c_str()), std::atoi(std::string(date + 4, 2).c_str()),
                              std::atoi(date + 6), 0, 0, 0));
    }
    static std::vector<std::string> Column(CListCtrl& grid, int column)
    {
        std::vector<std::string> cells;
        // Rows are read top to bottom, so the forced-liquidation grid's column 0 comes back as
        // {"Au(T+D)", "Ag(T+D)"}.
        for (int i = 0; i < grid.GetItemCount(); ++i)
            cells.push_back(grid.GetItemText(i, column).GetString());
        return cells;
    }
    // Clicks a button, answering `answers` prompts with `answer`; the
    // prompts' texts.
    std::vector<std::string> Press(CWnd* page, int id, int answers = 1, INT_PTR answer = IDOK)
    {
        // The log is cleared, then the double is scripted to answer the next `answers` prompts
        // with `answer`; passing 0 means the click should raise no prompt at all.
        log.prompts.clear();
        log.Answer(services, answers, answer);
        shellwin::Click(page, id);
        shellwin::Pump();
        return log.Texts();
    }
    // How many requests of a command key went out on the gold route.
    int Sent(const std::string& key)
    {
        // The count covers every request recorded on the gold route since the last ClearRecords,
        // which need not be the start of the test.
        int n = 0;
        for (const auto& r : env.Sim().Route(ERoute::B2C).Requests())
            n += r.CommandKey() == key ? 1 : 0;
        return n;
    }
    // The report's window is recorded so TearDown closes it; a null report is passed through
    // unchanged so callers can still assert on it.
    CReportDlg* Keep(CReportDlg* report)
    {
        if (report)
            reports.push_back(report->GetSafeHwnd());
        return report;
    }

    E2eEnv& env = E2eEnv::Get();
    World& w = TheWorld();
    mfc::CTestServices services;
    std::unique_ptr<mfc::CScopedServices> scope;
    shellwin::PromptLog log;
    CWnd host;
    std::vector<HWND> reports;
};

using Texts = std::vector<std::string>;

TEST_F(GoldRiskPages, DailyStatementReachesTheReportWindowOnce)
{
    auto* page = Make<CHJRJDCHXDlg>();
    // The picker starts at the last trading date of the login.
    SetDate(page, GR_IDC_STATEMENT_DATE, "20261211");
    // A first query with the picker set raises no prompt and opens the report window.
    EXPECT_EQ(Press(page, GR_IDC_QUERY, 0), Texts{});
    CReportDlg* report = Keep(page->Report());
    ASSERT_NE(report, nullptr);
    // The daily statement goes out as a "6005" request carrying this report id.
    EXPECT_EQ(w.risk.LastParam("6005", "report_id"), "RptAcctSettleCollectTrader");
    EXPECT_STREQ(report->View()->m_title, "客户日结单2026年12月11日");
    EXPECT_GT(report->View()->m_customerLines.size(), 0u);

    // A second query while the window is open sends nothing.
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"报表窗口已经打开"});
    // The refused second query leaves the "6005" count at one.
    EXPECT_EQ(w.risk.Requests("6005"), 1);

    // Closing the window lets the next query run.
    report->SendMessage(WM_COMMAND, IDCANCEL);
    shellwin::Pump();
    EXPECT_EQ(page->Report(), nullptr);
    // No click is needed here: the page's WM_USER + 26 handler runs the query again, and the count
    // rising to 2 shows that it did.
    page->SendMessage(WM_USER + 26);
    shellwin::Pump();
    EXPECT_EQ(w.risk.Requests("6005"), 2);
    report = Keep(page->Report());
    ASSERT_NE(report, nullptr);

    // The window outlives its page and closes without telling it.
    const HWND reportWnd = report->GetSafeHwnd();
    // Destroying the page leaves the report window alive; the report then closes on its own, which
    // shows it holds no link back to the page.
    page->DestroyWindow();
    shellwin::Pump();
    ASSERT_TRUE(::IsWindow(reportWnd));
    report->SendMessage(WM_COMMAND, IDCANCEL);
    shellwin::Pump();
    EXPECT_FALSE(::IsWindow(reportWnd));
}

TEST_F(GoldRiskPages, MonthlyStatementTakesThePickedMonth)
{
    auto* page = Make<CHJYJDCHXDlg>();
    EXPECT_EQ(shellwin::Text(page, GR_IDC_STATEMENT_MONTH), "2026-12");   // last trading date 20261211
    CMonthCalendarDlg& picker = page->Picker();
    EXPECT_FALSE(picker.IsWindowVisible());
    // The calendar button shows the month picker, which starts hidden.
    shellwin::Click(page, GR_IDC_STATEMENT_CALENDAR);
    EXPECT_TRUE(picker.IsWindowVisible());
    const int year = picker.Year();

    shellwin::Click(&picker, 1121);   // "3月"
    shellwin::Pump();
    // The field takes the month without padding ("-3"), while the report title further down pads
    // it ("03月").
    EXPECT_EQ(shellwin::Text(page, GR_IDC_STATEMENT_MONTH), std::to_string(year) + "-3");
    EXPECT_FALSE(picker.IsWindowVisible());

    // The next-year button keeps the month.
    shellwin::Click(&picker, GR_IDC_CAL_NEXT_YEAR);
    shellwin::Pump();
    EXPECT_EQ(picker.Year(), year + 1);
    EXPECT_EQ(shellwin::Text(page, GR_IDC_STATEMENT_MONTH), std::to_string(year + 1) + "-3");

    EXPECT_EQ(Press(page, GR_IDC_QUERY, 0), Texts{});
    // The monthly statement uses its own report id on the same "6005" command.
    EXPECT_EQ(w.risk.LastParam("6005", "report_id"), "RptAcctSettleCollectMonthTrader");
    CReportDlg* report = Keep(page->Report());
    ASSERT_NE(report, nullptr);
    EXPECT_STREQ(report->View()->m_title, ("客户月结单" + std::to_string(year + 1) + "年03月").c_str());
}

TEST_F(GoldRiskPages, StatementFailuresMakeNoWindow)
{
    auto* page = Make<CHJRJDCHXDlg>();
    // Drop makes the simulator cut the connection on "6005", and the page turns that into the
    // connection-failure prompt.
    w.risk.Drop("6005");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"连接服务器失败！"});
    EXPECT_EQ(page->Report(), nullptr);

    // Reset clears the drop so only the replaced "6007" handler below fails.
    w.risk.Reset();
    // The "6007" business handler is replaced by one that returns a failure code and a rsp_msg,
    // and the page shows that message as its prompt. The report answers are installed again at the
    // end of the test to put back the handler replaced here for later tests.
    env.Sim().Handlers().SetBusiness("6007", [](const frontsim::ShortRequest&, frontsim::ShortAnswer& a) {
        a.SetReturnCode("HJ6007");
        a.packet.AddParameter("rsp_msg", "结单尚未生成");
    });
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"结单尚未生成"});
    EXPECT_EQ(page->Report(), nullptr);
    w.report.Install(env.Sim().Handlers());
}

TEST_F(GoldRiskPages, ForcedLiquidationRows)
{
    auto* page = Make<CHJQPDCHXDlg>();
    SetDate(page, GR_IDC_START_DATE, "20261212");
    // A start date after the end date is refused before any "3069" request goes out.
    SetDate(page, GR_IDC_END_DATE, "20261211");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"开始时间不能大于结束时间"});
    EXPECT_EQ(w.risk.Requests("3069"), 0);

    SetDate(page, GR_IDC_START_DATE, "20261211");
    EXPECT_EQ(Press(page, GR_IDC_QUERY, 0), Texts{});
    // With no contract chosen, instid goes out empty; acct_no is the session's gold user id.
    EXPECT_EQ(w.risk.LastParam("3069", "instid"), "");
    EXPECT_EQ(w.risk.LastParam("3069", "begin_date"), "20261211");
    EXPECT_EQ(w.risk.LastParam("3069", "acct_no"), w.demo.Session("user_id"));
    CGuiGridCtrl& grid = page->Grid();
    EXPECT_EQ(Column(grid, 0), (Texts{"Au(T+D)", "Ag(T+D)"}));
    EXPECT_EQ(Column(grid, 1), (Texts{"卖", "买"}));
    EXPECT_EQ(Column(grid, 5), (Texts{"已报入", "9"}));
    // Ratios are shown as percentages with two decimals, and amounts with thousands separators.
    EXPECT_EQ(Column(grid, 13), (Texts{"105.20%", "85.00%"}));
    EXPECT_EQ(Column(grid, 14), (Texts{"82,000.00", "82,000.00"}));
    // The "3069" call leaves the header field set to "21", and the refusal and drop below keep it
    // there.
    EXPECT_EQ(FlagC(), "21");

    // One contract; then a refusal and a dropped answer empty the grid and
    // leave the header field at "21".
    Choose(page, GR_IDC_CONTRACT, "Au(T+D)");
    Press(page, GR_IDC_QUERY, 0);
    EXPECT_EQ(w.risk.LastParam("3069", "instid"), "Au(T+D)");
    EXPECT_EQ(grid.GetItemCount(), 1);
    // A contract with no rows gives the empty-result prompt rather than a plain empty grid.
    Choose(page, GR_IDC_CONTRACT, "mAu(T+D)");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"当前查询结果为空！"});
    // Refuse returns the given code and message, the page shows the message, and the grid is
    // cleared.
    w.risk.Refuse("3069", "HJ3069", "风控服务暂停");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"风控服务暂停"});
    EXPECT_EQ(grid.GetItemCount(), 0);
    EXPECT_EQ(FlagC(), "21");
    w.risk.Drop("3069");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"连接服务器失败！"});
    EXPECT_EQ(FlagC(), "21");
}

TEST_F(GoldRiskPages, DeliveryApplicationFromCityToSlip)
{
    // Without cities in HJDATA.ini the page asks "1007" and keeps the answer.
    const gold::CGoldDataFile data(env.AppFolder());
    // Both stored tables are emptied so opening the page has to ask "1007" for cities.
    data.Write("city_code", "");
    data.Write("store_code", "");
    // Clearing the records makes Sent count only the requests from here on.
    env.Sim().Route(ERoute::B2C).ClearRecords();
    auto* page = Make<CHJTHSHQDlg>();
    ASSERT_EQ(page->Cities().size(), 2u);
    EXPECT_FALSE(data.Read("city_code").empty());
    EXPECT_TRUE(page->Stores().empty());
    // A second page reads the kept table instead.
    Make<CHJTHSHQDlg>()->DestroyWindow();
    EXPECT_EQ(Sent("1007"), 1);

    // Checks before anything is sent.
    EXPECT_EQ(Press(page, GR_IDC_DLV_APPLY), Texts{"请选择提货城市"});
    Choose(page, GR_IDC_DLV_CITY, "上海");
    // Choosing a city also stores the store table in the data file.
    EXPECT_FALSE(data.Read("store_code").empty());
    Choose(page, GR_IDC_DLV_STORE, "上海一号库");
    Choose(page, GR_IDC_DLV_VARIETY, "标准金锭");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_DLV_RULE), "提货重量最小为1000克，且为1000的整数倍。");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_DLV_CERT_NUM), "110101199001011234");
    // The weight checks come before the password check: an empty weight is below the 1000-gram
    // minimum, 1500 meets the minimum but is not a multiple of 1000, and 2000 passes both.
    EXPECT_EQ(Press(page, GR_IDC_DLV_APPLY), Texts{"输入提货重量小于最小提货重量"});
    SetText(page, GR_IDC_DLV_WEIGHT, "1500");
    EXPECT_EQ(Press(page, GR_IDC_DLV_APPLY), Texts{"输入提货重量不满足步长要求"});
    SetText(page, GR_IDC_DLV_WEIGHT, "2000");
    SetText(page, GR_IDC_DLV_PASSWORD, "123456");
    SetText(page, GR_IDC_DLV_CONFIRM, "123455");
    EXPECT_EQ(Press(page, GR_IDC_DLV_APPLY), Texts{"两次输入密码不一致"});
    SetText(page, GR_IDC_DLV_CONFIRM, "123456");
    // Cancelling the question sends nothing.
    EXPECT_EQ(Press(page, GR_IDC_DLV_APPLY, 1, IDCANCEL), Texts{"确实要申请提货吗?"});
    EXPECT_EQ(w.risk.Requests("5101"), 0);

    // Confirming the question gives a second prompt that reports the application was sent.
    EXPECT_EQ(Press(page, GR_IDC_DLV_APPLY, 2),
              (Texts{"确实要申请提货吗?", "已向交易所发送提货申请，您可以点击查询按钮重新查询提货申请列表！"}));
    const CTradePacket sent = w.risk.LastPacket("5101");
    std::string v;
    // v is cleared on each call, so a key missing from the packet reads as "" rather than as the
    // previous value.
    auto param = [&sent, &v](const char* k) {
        v.clear();
        sent.GetParameterVal(k, v);
        return v;
    };
    EXPECT_EQ(param("city_code"), "310000");
    EXPECT_EQ(param("stor_id"), "S001");
    EXPECT_EQ(param("variety_id"), "AU9999");
    EXPECT_EQ(param("app_amount"), "2000");
    EXPECT_EQ(param("cert_type_id"), "s");
    EXPECT_EQ(param("app_pwd"), "123456");
    EXPECT_EQ(param("start_date"), "");
    EXPECT_EQ(page->Grid().GetItemCount(), 0);   // the list is not refreshed

    // The next query shows it with the store's name.
    SetDate(page, GR_IDC_START_DATE, "20261201");
    EXPECT_EQ(Press(page, GR_IDC_QUERY, 0), Texts{});
    CGuiGridCtrl& grid = page->Grid();
    ASSERT_EQ(grid.GetItemCount(), 3);
    EXPECT_EQ(Column(grid, 5), (Texts{"上海一号库", "北京一号库", "上海一号库"}));
    EXPECT_EQ(Column(grid, 6), (Texts{"已申请", "已撤销", "已申请"}));
    // Row 2 is the application just made, with its 2000 grams.
    EXPECT_EQ(Column(grid, 3)[2], "2000");
    shellwin::WriteArtifact(page, "gold_risk_delivery_page");

    // The cancelled application has no slip; an accepted one's "5103"
    // answer goes to the print preview; then the new one is cancelled.
    grid.SetSelectionMark(1);
    EXPECT_EQ(Press(page, GR_IDC_DLV_PRINT), Texts{"该提货单没有申请成功！不能打印"});
    grid.SetSelectionMark(0);
    EXPECT_EQ(Press(page, GR_IDC_DLV_PRINT, 0), Texts{});
    // While the preview is open, the main window is a CPrintFrame; closing the preview makes the
    // host the main window again.
    auto* frame = dynamic_cast<CPrintFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetView(), nullptr);
    EXPECT_EQ(frame->GetView()->m_kind, CReportBase::kDeliverySlip);
    EXPECT_EQ(w.risk.LastParam("5103", "sheet_no"), "TH20261210001");
    // The slip is the selected application's: 2,000 g of 标准金锭 at 上海一号库.
    EXPECT_STREQ(frame->GetView()->m_slip[0], "TH20261210001");
    EXPECT_STREQ(frame->GetView()->m_slip[7], "上海一号库");
    EXPECT_STREQ(frame->GetView()->m_slipVariety, "标准金锭");
    // The 2000 grams entered appear on the slip as "2.00", that is, divided by 1000.
    EXPECT_STREQ(frame->GetView()->m_slipWeight, "2.00");
    auto* pane = dynamic_cast<CPreviewPrint*>(frame->m_pPreviewView);
    ASSERT_NE(pane, nullptr);
    // AFX_ID_PREVIEW_CLOSE is the preview pane's close command.
    pane->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    shellwin::Pump();
    EXPECT_EQ(AfxGetMainWnd(), &host);
    grid.SetSelectionMark(2);
    // The local sheet number is read before the cancel so the test can check that the cancel
    // request carries it.
    const std::string local = grid.GetItemText(2, 0).GetString();
    EXPECT_EQ(Press(page, GR_IDC_DLV_CANCEL, 2),
              (Texts{"确实要撤销申请吗?", "已向交易所发送撤单申请，您可点击查询按钮重新查询提货申请列表！"}));
    // The cancel goes out on "5101" as well, keyed by the row's local sheet number.
    EXPECT_EQ(w.risk.LastParam("5101", "local_sheet_no"), local);
    // After the cancel, the risk answers' last recorded sheet has stat "2".
    EXPECT_EQ(SheetValue(w.risk.Sheets().back(), "stat"), "2");
}

TEST_F(GoldRiskPages, DeliveryFailures)
{
    // A city table in HJDATA.ini that does not parse leaves the list empty.
    const gold::CGoldDataFile data(env.AppFolder());
    // The stored value does not parse, and the page prompts while it is being created, which is
    // why the answer is scripted before Make.
    data.Write("city_code", "<(city_code=310000");
    log.Answer(services);
    auto* broken = Make<CHJTHSHQDlg>();
    EXPECT_EQ(log.Texts(), Texts{"解析配置文件中城市信息错误"});
    EXPECT_TRUE(broken->Cities().empty());
    EXPECT_EQ(Press(broken, GR_IDC_DLV_APPLY), Texts{"请选择提货城市"});
    broken->DestroyWindow();
    // Emptying the value lets later pages in this test fetch the city table again.
    data.Write("city_code", "");

    auto* page = Make<CHJTHSHQDlg>();
    // With no row selected, both cancel and print stop at the same prompt.
    EXPECT_EQ(Press(page, GR_IDC_DLV_CANCEL), Texts{"请先选中项"});
    EXPECT_EQ(Press(page, GR_IDC_DLV_PRINT), Texts{"请先选中项"});
    SetDate(page, GR_IDC_START_DATE, "20261212");
    SetDate(page, GR_IDC_END_DATE, "20261201");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"查询的开始日期不能大于结束日期"});
    SetDate(page, GR_IDC_START_DATE, "20261101");
    SetDate(page, GR_IDC_END_DATE, "20261102");
    // This range holds no applications, so the page gives the empty-result prompt.
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"当前查询结果为空！"});
    w.risk.Refuse("5101", "HJ5101", "交割服务暂停");
    // The end date is moved out so the range would hold rows; the prompt comes from the refusal,
    // not from an empty result.
    SetDate(page, GR_IDC_END_DATE, "20261214");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"交割服务暂停"});
    EXPECT_EQ(page->Grid().GetItemCount(), 0);
    w.risk.Drop("5101");
    EXPECT_EQ(Press(page, GR_IDC_QUERY), Texts{"连接服务器失败！"});
}

TEST_F(GoldRiskPages, CloseOutTrial)
{
    auto* page = Make<CHJYQPCSHSDlg>();
    // The contract is checked first, before the price and quantity.
    EXPECT_EQ(Press(page, GR_IDC_TRIAL_RUN), Texts{"合约代码没有选中"});
    Choose(page, GR_IDC_CONTRACT, "Au(T+D)");
    Choose(page, GR_IDC_TRIAL_SIDE, "延期平多仓");
    SetText(page, GR_IDC_TRIAL_PRICE, "0.00");
    SetText(page, GR_IDC_TRIAL_QUANTITY, "1");
    // A zero price is refused before any "4071" request goes out.
    EXPECT_EQ(Press(page, GR_IDC_TRIAL_RUN), Texts{"价格不能为0！"});
    EXPECT_EQ(w.risk.Requests("4071"), 0);

    SetText(page, GR_IDC_TRIAL_PRICE, "405.5");
    EXPECT_EQ(Press(page, GR_IDC_TRIAL_RUN, 0), Texts{});
    // Closing the long side sends cov_bs "s", and the typed price is passed on as text.
    EXPECT_EQ(w.risk.LastParam("4071", "cov_bs"), "s");
    EXPECT_EQ(w.risk.LastParam("4071", "cov_price"), "405.5");
    EXPECT_EQ(w.risk.LastParam("4071", "prod_code"), "Au(T+D)");
    // The fee, surplus and usable funds shown are the answer's values, formatted with two decimals
    // and thousands separators.
    EXPECT_EQ(shellwin::Text(page, GR_IDC_TRIAL_FEE), "324.40");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_TRIAL_SURPLUS), "-4,300.00");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_TRIAL_CAN_USE), "68,166.10");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_TRIAL_REMAIN_LONG), "1");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_TRIAL_REMAIN_SHORT), "1");
    shellwin::WriteArtifact(page, "gold_risk_trial_page");

    // Closing the short side sends "b"; a refusal leaves the results empty.
    Choose(page, GR_IDC_TRIAL_SIDE, "延期平空仓");
    SetText(page, GR_IDC_TRIAL_QUANTITY, "5");
    // The refusal's message is shown and every result field is cleared.
    EXPECT_EQ(Press(page, GR_IDC_TRIAL_RUN), Texts{"可平仓数量不足"});
    EXPECT_EQ(w.risk.LastParam("4071", "cov_bs"), "b");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_TRIAL_FEE), "");
    EXPECT_EQ(shellwin::Text(page, GR_IDC_TRIAL_REMAIN_LONG), "");
}

// The gold business page opens the pages from its tree: a daily statement
// and a delivery application, end to end.
TEST_F(GoldRiskPages, ThroughTheGoldBusinessPage)
{
    // The session is set to no_affirm_rpt_num 0 and an empty alm_noread_bulletin_list before the
    // main page is created, so the page starts from these values.
    HJSessionValues v = hjSessionInfo.Get();
    v.no_affirm_rpt_num = 0;
    v.alm_noread_bulletin_list = ArrayListMsg();
    hjSessionInfo.Set(v);
    // The notify target is installed before the main page exists and uninstalled only after the
    // page is destroyed.
    CHJNotifyTarget::Install();
    auto* main = new CHJMainDlg;
    // The handler is set before Create so the page has it from the start.
    main->SetHandler(&theHJTranHandler);
    ASSERT_TRUE(main->Create(CMainBaseDlg::IDD, &host));
    main->ShowWindow(SW_SHOW);
    main->MoveWindow(0, 0, 1000, 600);
    shellwin::Pump();

    main->PostMessage(WM_USER + 25);   // the reminder's "查看": daily statement and its query
    shellwin::Pump();
    ASSERT_EQ(main->GetCurrentItemData(), 41u);
    auto* daily = dynamic_cast<CHJRJDCHXDlg*>(main->GetCurrentPage());
    ASSERT_NE(daily, nullptr);
    // The query runs after the posted message has been handled, so the test pumps until the report
    // exists, up to kPatience.
    ASSERT_TRUE(wndtest::PumpUntil([daily] { return daily->Report() != nullptr; }, kPatience));
    Keep(daily->Report());
    EXPECT_EQ(w.risk.LastParam("6005", "report_id"), "RptAcctSettleCollectTrader");

    // Each of these tree items must show a page when selected.
    for (DWORD_PTR item : {42u, 43u, 5u}) {
        main->SelectTreeItem(item);
        shellwin::Pump();
        EXPECT_EQ(main->GetCurrentItemData(), item);
        EXPECT_NE(main->GetCurrentPage(), nullptr) << item;
    }

    main->SelectTreeItem(4);
    shellwin::Pump();
    auto* delivery = dynamic_cast<CHJTHSHQDlg*>(main->GetCurrentPage());
    ASSERT_NE(delivery, nullptr);
    Choose(delivery, GR_IDC_DLV_CITY, "北京");
    Choose(delivery, GR_IDC_DLV_STORE, "北京一号库");
    Choose(delivery, GR_IDC_DLV_VARIETY, "银锭");
    SetText(delivery, GR_IDC_DLV_WEIGHT, "30000");
    SetText(delivery, GR_IDC_DLV_PASSWORD, "8888");
    SetText(delivery, GR_IDC_DLV_CONFIRM, "8888");
    // Two prompts: the confirmation question and the sent notice.
    EXPECT_EQ(Press(delivery, GR_IDC_DLV_APPLY, 2).size(), 2u);
    // The Beijing store's id goes out as stor_id "S002".
    EXPECT_EQ(w.risk.LastParam("5101", "stor_id"), "S002");
    SetDate(delivery, GR_IDC_START_DATE, "20261201");
    Press(delivery, GR_IDC_QUERY, 0);
    // The newest row, last in the grid, carries the 30000 grams just applied for.
    EXPECT_EQ(Column(delivery->Grid(), 3).back(), "30000");
    shellwin::WriteArtifact(main, "gold_risk_delivery_in_gold_page");

    main->DestroyWindow();
    shellwin::Pump();
    CHJNotifyTarget::Uninstall();
}

} // namespace
