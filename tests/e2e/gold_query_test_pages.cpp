// The paged gold query pages against the simulated front end: the request
// each page sends (fixed keys, the column file's fields, its conditions),
// the rows shown, paging through the pages of an answer, the date check,
// a failed exchange and a refused query id, the column settings, the
// export, and a page opened from the gold business page's own tree.
#include "E2eEnv.h"

#include "CHJBZHJZHZHMXCHXDlg.h"
#include "CHJCHJCHXDlg.h"
#include "CHJLSHCHJCHXDlg.h"
#include "CHJLSHKCCHXDlg.h"
#include "CHJLSHWTSHBCHXDlg.h"
#include "CHJLSHYQCHCMXCHXDlg.h"
#include "CHJLSHZJCHXDlg.h"
#include "CHJMainDlg.h"
#include "CHJSetColumnDlg.h"
#include "CHJTranHandler.h"
#include "CHJWTSHBCHXDlg.h"
#include "CHJYQCHCMXCHXDlg.h"
#include "DatePicker.h"
#include "HJSessionInfo.h"
#include "ProfileFile.h"
#include "SessionInfo.h"
#include "ShellWindowTestSupport.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldQueryAnswers.h"

#include "AutomationTestSupport.h"
#include "XlsxReadBack.h"

#include <filesystem>
#include <fstream>
#include <functional>

using namespace e2e;

namespace {

// Routes notifications to real window messages: Send waits for the window's handler and returns
// its result, while Post only queues the message and reports whether queuing succeeded.
class WndTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::SendMessage(wnd, message, wParam, lParam);
    }
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::PostMessage(wnd, message, wParam, lParam) != FALSE;
    }
};

// Shared world for every test in this file, built once: it prepares the app folder, installs the
// gold and query answer handlers on the simulated front end and logs the gold handler in; `ready`
// keeps the login result so that each test can assert it.
struct World {
    frontsim::GoldDemoData demo;
    std::unique_ptr<frontsim::GoldAnswers> answers;
    frontsim::GoldQueryAnswers queries;
    WndTarget target;
    bool ready = false;

    World()
    {
        E2eEnv& env = E2eEnv::Get();
        env.Reset();
        std::error_code ec;
        // The error_code overloads do not throw, so a link that cannot be made, for example one
        // that already exists, does not stop setup; the result is not checked.
        std::filesystem::create_directory_symlink(QUORIN_SKIN_DIR, env.AppFolder() + "skin", ec);
        std::filesystem::create_directory_symlink(std::string(QUORIN_CLIENT_APP_DIR) + "/Template", env.AppFolder() + "Template", ec);
        // QueryConfig is copied rather than linked because the column-settings test rewrites
        // AcctMatchFlow.ini in the app folder; overwrite_existing replaces any earlier copy.
        std::filesystem::copy(std::string(QUORIN_CLIENT_APP_DIR) + "/QueryConfig", env.AppFolder() + "QueryConfig",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              ec);
        mfc::SetAppFolder(env.AppFolder());
        EXPECT_TRUE(shellwin::LoadClientResources());
        EXPECT_TRUE(demo.Load(frontsim::GoldDemoData::DefaultPath()));
        answers = std::make_unique<frontsim::GoldAnswers>(demo);
        answers->Install(env.Sim().Handlers());
        queries.Install(env.Sim().Handlers());
        // Installed globally; the target lives inside World, which is never destroyed, so it stays
        // valid for every page.
        CNotifyTarget::Set(&target);
        // The handler is bound to the environment's connection and registered as its receiver, so
        // that answers from the simulated front end reach it.
        theHJTranHandler.Init(&env.Comm());
        env.Comm().RegisterReceiver(&theHJTranHandler);
        // These session fields are set before the Login call below.
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = demo.Session("user_id");
        sessionInfo.bankNo = "0001";
        sessionInfo.loginPasswordDigest = "d47674ac2c7e54972b55dccb0338e717";
        // The scoped test services are active only until the constructor ends, so anything the
        // login shows goes to them.
        mfc::CTestServices services;
        mfc::CScopedServices scope(services);
        // A failed login is not fatal here; SetUp asserts `ready` instead.
        ready = theHJTranHandler.Login();
    }
};

// Built on first use, on the heap and never deleted, so every test shares the one login and its
// destructor never runs.
World& TheWorld()
{
    static World* world = new World();
    return *world;
}

using Params = frontsim::GoldQueryAnswers::Params;

// Returns the first value under `key`; "<missing>" differs from every value the tests expect,
// including an empty one, so an absent key fails the comparison.
std::string Param(const Params& p, const std::string& key)
{
    for (const auto& [k, v] : p)
        if (k == key)
            return v;
    return "<missing>";
}

// Keeps the keys in sent order, with any duplicates, so comparing against a vector checks both the
// set of keys and their order.
std::vector<std::string> Keys(const Params& p)
{
    std::vector<std::string> keys;
    for (const auto& kv : p)
        keys.push_back(kv.first);
    return keys;
}

class GoldQueryPages : public ::testing::Test {
protected:
    // Each test starts with the recorded queries cleared, its own scoped services, and a visible
    // 1000x600 popup that parents the pages it creates.
    void SetUp() override
    {
        ASSERT_TRUE(w.ready);
        w.queries.Reset();
        scope = std::make_unique<mfc::CScopedServices>(services);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "gold", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 600), nullptr, 0));
    }
    void TearDown() override
    {
        // Destroying the host also destroys any pages still parented to it. The pump handles the
        // resulting messages while this test's services are still in scope.
        if (::IsWindow(host.m_hWnd))
            host.DestroyWindow();
        shellwin::Pump();
        scope.reset();
    }

    // Creates a page of type Page as a child of the host and sizes it to fill the host. The
    // pointer is not deleted here.
    template <class Page>
    Page* Make()
    {
        auto* page = new Page();
        // Every query page uses the base query template.
        EXPECT_TRUE(page->Create(CHJBaseQueryDlg::IDD, &host));
        page->MoveWindow(0, 0, 1000, 600);
        shellwin::Pump();
        return page;
    }

    // Chooses a list entry by its text, as the user would (selection change).
    static void Choose(CHJBaseQueryDlg* page, CComboBox& list, const std::string& text)
    {
        // Starting index -1 searches the whole list. The ASSERT only returns from this helper.
        const int i = list.FindStringExact(-1, text.c_str());
        ASSERT_GE(i, 0) << shellwin::Utf8(text);
        list.SetCurSel(i);
        // SetCurSel does not send CBN_SELCHANGE, so the notification is sent by hand to run the
        // page's selection handler.
        page->SendMessage(WM_COMMAND, MAKEWPARAM(list.GetDlgCtrlID(), CBN_SELCHANGE),
                          reinterpret_cast<LPARAM>(list.m_hWnd));
    }
    static std::vector<std::string> Items(CComboBox& list)
    {
        std::vector<std::string> items;
        for (int i = 0; i < list.GetCount(); ++i) {
            CString t;
            list.GetLBText(i, t);
            items.push_back(t.GetString());
        }
        return items;
    }
    static std::vector<std::string> Column(CListCtrl& grid, int column)
    {
        std::vector<std::string> cells;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            cells.push_back(grid.GetItemText(i, column).GetString());
        return cells;
    }
    // The query button pressed, with `prompts` prompts answered.
    void Query(CHJBaseQueryDlg* page, int prompts = 0)
    {
        // Answers are queued before the press, because a prompt may be shown during OnQuery. The
        // pump then handles posted messages, so the grid has been filled when this returns.
        log.Answer(services, prompts);
        page->OnQuery();
        shellwin::Pump();
    }
    // Gives an empty Params when nothing was sent, so every Param lookup on it yields "<missing>".
    Params LastRequest()
    {
        const auto r = w.queries.Requests();
        return r.empty() ? Params() : r.back();
    }

    E2eEnv& env = E2eEnv::Get();
    World& w = TheWorld();
    mfc::CTestServices services;
    std::unique_ptr<mfc::CScopedServices> scope;
    shellwin::PromptLog log;
    CWnd host;
};

// For each page the request must carry the seven fixed keys and then that page's own conditions,
// in this order. The row counts are those of the query answers.
TEST_F(GoldQueryPages, EveryPageSendsTheFixedKeysItsColumnsAndItsConditions)
{
    const std::vector<std::string> fixed = {"oper_flag", "login_branch_id", "login_teller_id", "paginal_num",
                                            "curr_page", "query_id", "alm_view_field"};
    struct Case {
        std::function<CHJBaseQueryDlg*()> make;
        const char* queryId;
        std::vector<std::string> conditions;
        int rows;
    };
    // Untouched date pickers send the last trading day, which must be an eight-character date.
    const std::string last = hjSessionInfo.LastExchDate();
    ASSERT_EQ(last.size(), 8u);
    const Case cases[] = {
        {[&] { return Make<CHJWTSHBCHXDlg>(); }, "AcctEntrFlow", {"prod_code", "exch_code", "b_offset_flag"}, 12},
        {[&] { return Make<CHJCHJCHXDlg>(); }, "AcctMatchFlow", {"prod_code", "exch_code", "b_offset_flag"}, 20},
        {[&] { return Make<CHJYQCHCMXCHXDlg>(); }, "AcctDeferPosiDetail", {"prod_code", "long_short"}, 6},
        {[&] { return Make<CHJLSHWTSHBCHXDlg>(); }, "AcctEntrFlowHis",
         {"prod_code", "exch_code", "b_offset_flag", "start_date", "end_date"}, 8},
        {[&] { return Make<CHJLSHCHJCHXDlg>(); }, "AcctMatchFlowHis",
         {"prod_code", "exch_code", "b_offset_flag", "start_date", "end_date"}, 20},
        {[&] { return Make<CHJLSHYQCHCMXCHXDlg>(); }, "AcctDeferPosiHis", {"prod_code", "start_date", "end_date"}, 7},
        {[&] { return Make<CHJLSHKCCHXDlg>(); }, "AcctStorageHis", {"variety_id", "start_date", "end_date"}, 4},
        {[&] { return Make<CHJLSHZJCHXDlg>(); }, "AcctFundHis", {"start_date", "end_date"}, 5},
        {[&] { return Make<CHJBZHJZHZHMXCHXDlg>(); }, "AcctFundAutoInOutFlow", {"access_way"}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queryId);
        CHJBaseQueryDlg* page = c.make();
        EXPECT_EQ(std::string(page->GetQueryId().GetString()), c.queryId);
        ASSERT_FALSE(page->Columns().Columns().empty());
        EXPECT_EQ(page->Grid().GetColumnCount(), static_cast<int>(page->Columns().Columns().size()));
        Query(page);
        EXPECT_TRUE(log.prompts.empty());
        const Params p = LastRequest();
        std::vector<std::string> keys = fixed;
        keys.insert(keys.end(), c.conditions.begin(), c.conditions.end());
        EXPECT_EQ(Keys(p), keys);
        EXPECT_EQ(Param(p, "oper_flag"), "1");
        // Only the length of the branch id is checked.
        EXPECT_EQ(Param(p, "login_branch_id").size(), 12u);
        EXPECT_EQ(Param(p, "login_teller_id"), hjSessionInfo.UserId());
        EXPECT_EQ(Param(p, "paginal_num"), "20");
        EXPECT_EQ(Param(p, "curr_page"), "1");
        EXPECT_EQ(Param(p, "query_id"), c.queryId);
        // The view field must be exactly what the page's column file produces.
        EXPECT_EQ(Param(p, "alm_view_field"), page->Columns().ViewFields().ToString());
        // Untouched conditions: empty lists send empty values, dates the last trading day.
        for (const std::string& k : c.conditions)
            EXPECT_EQ(Param(p, k), k.ends_with("_date") ? last : std::string()) << k;
        // AcctMatchFlow gives 20 rows here, which is one full page out of its 45 rows.
        EXPECT_EQ(page->Grid().GetItemCount(), c.rows);
        // Each page is destroyed before the next case, so the host only ever has one page.
        page->DestroyWindow();
        shellwin::Pump();
    }
}

TEST_F(GoldQueryPages, ChosenConditionsAreSentAsTheirCodes)
{
    CHJLSHCHJCHXDlg* matches = Make<CHJLSHCHJCHXDlg>();
    CComboBox& contract = *matches->Combo(CHJBaseQueryDlg::IDC_COND_CONTRACT);
    CComboBox& exch = *matches->Combo(CHJBaseQueryDlg::IDC_COND_EXCH);
    const std::vector<std::string> allTypes = Items(exch);
    ASSERT_GT(allTypes.size(), 5u);
    // A type is chosen here that the spot filter below removes, to show that the choice is dropped
    // and not kept hidden.
    Choose(matches, exch, "现货卖出");
    // A spot contract leaves the two spot types; the earlier choice is gone.
    Choose(matches, contract, "Au99.99");
    // Choosing a spot contract narrows the types to the empty entry and the two spot types, and
    // leaves no selection.
    EXPECT_EQ(Items(exch), (std::vector<std::string>{"", "现货买入", "现货卖出"}));
    EXPECT_EQ(exch.GetCurSel(), -1);
    Choose(matches, contract, "");
    // Clearing the contract restores the full list of types.
    EXPECT_EQ(Items(exch), allTypes);
    Choose(matches, contract, "Au(T+D)");
    Choose(matches, exch, "延期开空");
    Choose(matches, *matches->Combo(CHJBaseQueryDlg::IDC_COND_OFFSET), "平仓");
    // Only the start date is set, so the end date is sent as the last trading day.
    SetCtrlDate("20261201", *matches->Picker(CHJBaseQueryDlg::IDC_COND_START));
    Query(matches);
    Params p = LastRequest();
    EXPECT_EQ(Param(p, "prod_code"), "Au(T+D)");
    // Shown texts are sent as codes: "延期开空" goes out as "4042" and "平仓" as "1".
    EXPECT_EQ(Param(p, "exch_code"), "4042");
    EXPECT_EQ(Param(p, "b_offset_flag"), "1");
    EXPECT_EQ(Param(p, "start_date"), "20261201");
    EXPECT_EQ(Param(p, "end_date"), hjSessionInfo.LastExchDate());
    shellwin::WriteArtifact(matches, "gold_query_history_matches");

    CHJYQCHCMXCHXDlg* deferred = Make<CHJYQCHCMXCHXDlg>();
    // The four entries are the empty entry plus the three market 02 contracts.
    EXPECT_EQ(Items(*deferred->Combo(CHJBaseQueryDlg::IDC_COND_CONTRACT)).size(), 4u);   // "" and market 02
    Choose(deferred, *deferred->Combo(CHJBaseQueryDlg::IDC_COND_CONTRACT), "[Au(T+D)]黄金延期");
    Choose(deferred, *deferred->Combo(CHJBaseQueryDlg::IDC_COND_LONG_SHORT), "空头");
    Query(deferred);
    p = LastRequest();
    EXPECT_EQ(Param(p, "prod_code"), "Au(T+D)");
    // "空头" goes out as "s".
    EXPECT_EQ(Param(p, "long_short"), "s");

    CHJLSHKCCHXDlg* storage = Make<CHJLSHKCCHXDlg>();
    Choose(storage, *storage->Combo(CHJBaseQueryDlg::IDC_COND_VARIETY), "银锭");
    Query(storage);
    // "银锭" goes out as "AG999".
    EXPECT_EQ(Param(LastRequest(), "variety_id"), "AG999");

    CHJBZHJZHZHMXCHXDlg* transfers = Make<CHJBZHJZHZHMXCHXDlg>();
    Choose(transfers, *transfers->Combo(CHJBaseQueryDlg::IDC_COND_ACCESS), "取出");
    Query(transfers);
    // "取出" goes out as "2".
    EXPECT_EQ(Param(LastRequest(), "access_way"), "2");
    EXPECT_TRUE(log.prompts.empty());
}

TEST_F(GoldQueryPages, PagingStepsThroughTheAnswersPages)
{
    CHJCHJCHXDlg* page = Make<CHJCHJCHXDlg>();
    CComboBox& pages = page->PageCombo();
    // Before any query the list holds only page 1, and the page-size list offers 20 and 50.
    EXPECT_EQ(Items(pages), std::vector<std::string>{"第1页"});
    EXPECT_EQ(Items(page->PageSizeCombo()), (std::vector<std::string>{"20条", "50条"}));

    // Paging does nothing before a query has shown rows.
    page->OnNextPage();
    // Paging with no rows shown sends nothing and shows no prompt.
    EXPECT_TRUE(w.queries.Requests().empty());
    EXPECT_TRUE(log.prompts.empty());

    Query(page);
    // 45 rows at 20 per page give ceil(45/20) = 3 pages, holding 20, 20 and 5 rows.
    EXPECT_EQ(Items(pages), (std::vector<std::string>{"第1页", "第2页", "第3页"}));
    EXPECT_EQ(pages.GetCurSel(), 0);
    const int matchNo = 0;   // the first column holds the match number
    EXPECT_EQ(Column(page->Grid(), matchNo).front(), "2026000001");

    // Walks the page buttons from page 1. A press at an edge is refused with a prompt and sends
    // nothing. Any other press asks for the target page; for example, the last-page button pressed
    // on page 2 asks for curr_page 3 and shows 5 rows.
    struct Step {
        void (CHJBaseQueryDlg::*press)();
        const char* prompt;   // a refusal, or null when the page is asked for
        int page;             // the page then shown (1-based)
        int rows;
    } steps[] = {
        {&CHJBaseQueryDlg::OnPrevPage, "已经是首页", 1, 20},  {&CHJBaseQueryDlg::OnFirstPage, "已经是首页", 1, 20},
        {&CHJBaseQueryDlg::OnNextPage, nullptr, 2, 20},       {&CHJBaseQueryDlg::OnLastPage, nullptr, 3, 5},
        {&CHJBaseQueryDlg::OnNextPage, "已经是末页", 3, 5},   {&CHJBaseQueryDlg::OnLastPage, "已经是末页", 3, 5},
        {&CHJBaseQueryDlg::OnPrevPage, nullptr, 2, 20},       {&CHJBaseQueryDlg::OnFirstPage, nullptr, 1, 20},
    };
    for (const Step& s : steps) {
        // The count from before the press shows whether the press sent a request.
        const std::size_t before = w.queries.Requests().size();
        log.prompts.clear();
        // One answer is queued only when a refusal prompt is expected.
        log.Answer(services, s.prompt ? 1 : 0);
        (page->*s.press)();
        shellwin::Pump();
        SCOPED_TRACE(s.page);
        if (s.prompt) {
            EXPECT_EQ(log.Texts(), std::vector<std::string>{s.prompt});
            EXPECT_EQ(w.queries.Requests().size(), before);
        } else {
            EXPECT_TRUE(log.prompts.empty());
            ASSERT_EQ(w.queries.Requests().size(), before + 1);
            EXPECT_EQ(Param(LastRequest(), "curr_page"), std::to_string(s.page));
        }
        EXPECT_EQ(pages.GetCurSel(), s.page - 1);
        EXPECT_EQ(page->Grid().GetItemCount(), s.rows);
        // The first cell of page k is the generator's value for row (k-1)*20; page 3, for example,
        // starts at row 40.
        EXPECT_EQ(Column(page->Grid(), matchNo).front(), frontsim::GoldQueryAnswers::Value("match_no", (s.page - 1) * 20, std::string()));
    }

    // A page chosen in the list is asked for at once.
    Choose(page, pages, "第2页");
    // Choosing a page in the list sends the request at once, with no button press.
    EXPECT_EQ(Param(LastRequest(), "curr_page"), "2");
    EXPECT_EQ(pages.GetCurSel(), 1);

    // Another page size starts again at page 1 without asking.
    const std::size_t before = w.queries.Requests().size();
    // Changing the page size resets the list to page 1 and sends no request; the next query asks
    // again.
    Choose(page, page->PageSizeCombo(), "50条");
    EXPECT_EQ(Items(pages), std::vector<std::string>{"第1页"});
    EXPECT_EQ(w.queries.Requests().size(), before);
    Query(page);
    EXPECT_EQ(Param(LastRequest(), "paginal_num"), "50");
    EXPECT_EQ(Param(LastRequest(), "curr_page"), "1");
    // At 50 per page all 45 rows fit on a single page.
    EXPECT_EQ(page->Grid().GetItemCount(), 45);
    EXPECT_EQ(Items(pages), std::vector<std::string>{"第1页"});
}

// A page of the family with a query id the server does not know.
class UnknownQueryDlg : public CHJBaseQueryDlg {
public:
    // Supplies only the query id and adds no conditions, so the request carries the fixed keys
    // alone.
    void BuildConditions(std::vector<StringPair>&, std::string& queryId) override { queryId = "NoSuchQuery"; }
    CString GetQueryId() override { return "NoSuchQuery"; }
};

TEST_F(GoldQueryPages, DatesFaultsAndRefusalsAreReported)
{
    CHJLSHZJCHXDlg* funds = Make<CHJLSHZJCHXDlg>();
    CDateTimeCtrl& start = *funds->Picker(CHJBaseQueryDlg::IDC_COND_START);
    CDateTimeCtrl& end = *funds->Picker(CHJBaseQueryDlg::IDC_COND_END);
    // Setting a start date one day after the end date is refused with a prompt, and nothing is
    // sent.
    SetCtrlDate("20261210", end);
    SetCtrlDate("20261211", start);
    Query(funds, 1);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"查询的开始日期不能大于结束日期"});
    EXPECT_TRUE(w.queries.Requests().empty());
    log.prompts.clear();
    // A start date equal to the end date is accepted.
    SetCtrlDate("20261210", start);   // the same day is a range
    Query(funds);
    EXPECT_TRUE(log.prompts.empty());
    ASSERT_EQ(w.queries.Requests().size(), 1u);
    EXPECT_EQ(Param(LastRequest(), "start_date"), "20261210");
    EXPECT_EQ(funds->Grid().GetItemCount(), 5);

    // The connection closes: the grid stays empty, page 1 of 1.
    CHJCHJCHXDlg* page = Make<CHJCHJCHXDlg>();
    Query(page);
    ASSERT_EQ(page->PageCombo().GetCount(), 3);
    // Makes the simulated query exchange fail. The page shows the connection prompt, empties the
    // grid and falls back to a single page.
    w.queries.FailQueries(true);
    Query(page, 1);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"连接服务器失败！"});
    EXPECT_EQ(page->Grid().GetItemCount(), 0);
    EXPECT_EQ(Items(page->PageCombo()), std::vector<std::string>{"第1页"});
    w.queries.FailQueries(false);
    log.prompts.clear();

    // A refused query id: no rows, and the pages the answer states.
    w.queries.SetPageCount(2);
    auto* unknown = Make<UnknownQueryDlg>();
    // With no column file there are no columns, and the view field sent is "()".
    EXPECT_EQ(unknown->Grid().GetColumnCount(), 0);   // no column file
    Query(unknown, 1);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"当前查询结果为空！"});
    EXPECT_EQ(Param(LastRequest(), "alm_view_field"), "()");
    EXPECT_EQ(Items(unknown->PageCombo()), (std::vector<std::string>{"第1页", "第2页"}));
}

TEST_F(GoldQueryPages, ColumnSettingsReloadTheColumnsAndTheExportTakesTheGrid)
{
    CHJCHJCHXDlg* page = Make<CHJCHJCHXDlg>();
    Query(page);
    ASSERT_EQ(page->Grid().GetItemCount(), 20);

    // The settings end with OK after the file has new shown columns.
    const std::string file = env.AppFolder() + "QueryConfig/AcctMatchFlow.ini";
    // The file is saved so that it can be restored below; the copied QueryConfig is shared by
    // every test, so the rewrite would otherwise persist.
    const std::string saved = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    services.ScriptModal(CHJSetColumnDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        EXPECT_EQ(static_cast<CHJSetColumnDlg*>(info.dialog)->m_strQueryId, CString("AcctMatchFlow"));
        // Writes three column indices. The expected shown fields are prod_code, exch_bal and
        // exch_time, in that order.
        mfc::CProfileFile::WriteString("Info", "UserColumnIndexs", "4∧10∧3∧", file);
        return IDOK;
    });
    page->OnSetColumns();
    // Ending the settings with OK clears the grid and rebuilds it with the three new columns.
    EXPECT_EQ(page->Grid().GetItemCount(), 0);
    ASSERT_EQ(page->Grid().GetColumnCount(), 3);
    Query(page);
    EXPECT_EQ(Param(LastRequest(), "alm_view_field"), "(('prod_code','exch_bal','exch_time'))");
    EXPECT_EQ(Column(page->Grid(), 0).front(), "Au99.99");
    EXPECT_EQ(Column(page->Grid(), 1).front(), "1,000.25");
    EXPECT_EQ(Column(page->Grid(), 2).front(), "09:30:00");
    // Restores the original column file. The page keeps its three columns for the export below.
    std::ofstream(file, std::ios::binary) << saved;

    // The export: title, header and the shown cells, aligned by the file's codes.
    xlsxtest::ScratchWorkbookFolder folder;
    // The export writes a workbook and opens it through the shell exactly once; the test then
    // reads back the opened file.
    page->OnExport();
    ASSERT_EQ(services.ShellOpens().size(), 1u);
    const xlsxtest::Book book = xlsxtest::Read(xlsxtest::ScratchWorkbookFolder::Opened(services));
    ASSERT_TRUE(book.ok) << book.error;
    const xlsxtest::Sheet& s = book.sheets.at(0);
    EXPECT_EQ(s.name, "成交查询");
    const auto cell = [&](const char* ref) {
        const auto* c = s.Find(ref);
        return c ? c->value : std::string("<none>");
    };
    EXPECT_EQ(cell("A1"), "成交查询");
    EXPECT_EQ(cell("A2"), "合约代码");
    EXPECT_EQ(cell("B2"), "成交金额");
    EXPECT_EQ(cell("A3"), "Au99.99");
    EXPECT_EQ(cell("B3"), "1,000.25");
    // Row 1 holds the title, row 2 the headers, and rows 3 to 22 the 20 grid rows, so C22 is the
    // third column of the last row.
    EXPECT_EQ(cell("C22"), Column(page->Grid(), 2).back());
    ASSERT_NE(s.Find("B3"), nullptr);
    // Amounts are right-aligned and codes left-aligned, following the column file's codes.
    EXPECT_EQ(s.Find("B3")->align, "right");
    EXPECT_EQ(s.Find("A3")->align, "left");
}

TEST_F(GoldQueryPages, TheGoldPagesTreeOpensAQueryPageThatPages)
{
    // The main gold dialog is created inside the host with the shared handler, so its tree opens
    // pages that query through the logged-in session.
    auto* main = new CHJMainDlg;
    main->SetHandler(&theHJTranHandler);
    ASSERT_TRUE(main->Create(CMainBaseDlg::IDD, &host));
    main->ShowWindow(SW_SHOW);
    main->MoveWindow(0, 0, 1000, 600);
    shellwin::Pump();

    // Each of these tree items must open a page of the query family.
    for (int item : {21, 23, 31, 33, 34, 35, 32}) {
        main->SelectTreeItem(item);
        shellwin::Pump();
        EXPECT_NE(dynamic_cast<CHJBaseQueryDlg*>(main->GetCurrentPage()), nullptr) << item;
    }
    main->SelectTreeItem(22);
    shellwin::Pump();
    auto* page = dynamic_cast<CHJCHJCHXDlg*>(main->GetCurrentPage());
    ASSERT_NE(page, nullptr);
    // Opening a page from the tree sends no query.
    EXPECT_TRUE(w.queries.Requests().empty());   // nothing runs by itself
    ASSERT_TRUE(wndtest::ClickItem(page, CHJBaseQueryDlg::IDC_QUERY));
    // Real clicks are answered through the message loop, so the test pumps until the grid or the
    // page list changes, up to kPatience.
    ASSERT_TRUE(wndtest::PumpUntil([&] { return page->Grid().GetItemCount() == 20; }, kPatience));
    ASSERT_TRUE(wndtest::ClickItem(page, CListBaseDlg::IDC_NEXTPAGE));
    ASSERT_TRUE(wndtest::PumpUntil([&] { return page->PageCombo().GetCurSel() == 1; }, kPatience));
    EXPECT_EQ(Param(LastRequest(), "curr_page"), "2");
    EXPECT_TRUE(log.prompts.empty());
    shellwin::WriteArtifact(main, "gold_query_match_page");
    main->DestroyWindow();
    shellwin::Pump();
}

} // namespace
