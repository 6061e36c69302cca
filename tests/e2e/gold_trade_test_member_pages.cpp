// The member bulletin query and today's deposits and withdrawals, opened
// from the tree of the real gold business page, against the simulated front
// end: the conditions on the wire, the rows shown, a bulletin opened from
// its row with its text decoded, the date check, the refusals and lost
// connections, and pictures of both pages.
#include "E2eEnv.h"

#include "BulletinText.h"
#include "CommCtrl.h"
#include "CHJCHRJLSHCHXDlg.h"
#include "CHJHYGGCHXDlg.h"
#include "CHJHYGGCHXXXDlg.h"
#include "CHJMainDlg.h"
#include "CHJTranHandler.h"
#include "DatePicker.h"
#include "HJSessionInfo.h"
#include "SessionInfo.h"
#include "ShellWindowTestSupport.h"
#include "TestServicesGTest.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldFlowAnswers.h"
#include "frontsim/GoldNoticeAnswers.h"

#include <filesystem>

using namespace e2e;

namespace {

const char* const kGoldAccount = "6222020200112233445";

// The windowing layer as the handler's notify target.
class WndTarget : public CNotifyTarget {
public:
    // Forwards through SendMessage, so a notification from the handler is handled by the window
    // before this call returns.
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::SendMessage(wnd, message, wParam, lParam);
    }
    // PostMessage only queues the message; its BOOL result becomes false when the post fails.
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override
    {
        return ::PostMessage(wnd, message, wParam, lParam) != FALSE;
    }
};

// Built once and shared by every test in this file: the demo data, the front end's answer handlers
// and a gold handler that has logged in.
struct World {
    frontsim::GoldDemoData demo;
    // Held by pointer because it is constructed from `demo` and must wait until `demo` has loaded.
    std::unique_ptr<frontsim::GoldAnswers> answers;
    frontsim::GoldNoticeAnswers notices;
    frontsim::GoldFlowAnswers flow;
    WndTarget target;
    // True only when the login succeeds; each SetUp asserts it, so a failed login fails every test
    // instead of running them without a session.
    bool ready = false;

    World()
    {
        E2eEnv& env = E2eEnv::Get();
        env.Reset();
        std::error_code ec;
        // The error_code overload does not throw, so a link that already exists does not stop the
        // setup.
        std::filesystem::create_directory_symlink(QUORIN_SKIN_DIR, env.AppFolder() + "skin", ec);
        mfc::SetAppFolder(env.AppFolder());
        EXPECT_TRUE(shellwin::LoadClientResources());
        EXPECT_TRUE(demo.Load(frontsim::GoldDemoData::DefaultPath()));
        // All three answer sets read the same default demo file and register with the simulator
        // before the login, so the login and the later page queries are answered.
        answers = std::make_unique<frontsim::GoldAnswers>(demo);
        answers->Install(env.Sim().Handlers());
        EXPECT_TRUE(notices.Load(frontsim::GoldDemoData::DefaultPath()));
        notices.Install(env.Sim().Handlers());
        EXPECT_TRUE(flow.Load(frontsim::GoldDemoData::DefaultPath()));
        flow.Install(env.Sim().Handlers());
        // The notify target and the receiver are registered before Login, so the handler's replies
        // and notifications have a path to the windows.
        CNotifyTarget::Set(&target);
        theHJTranHandler.Init(&env.Comm());
        env.Comm().RegisterReceiver(&theHJTranHandler);
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = demo.Session("user_id");
        sessionInfo.bankNo = "0001";
        sessionInfo.loginPasswordDigest = "d47674ac2c7e54972b55dccb0338e717";
        // The services double is scoped to the login only; prompts raised while logging in go to
        // it and are not recorded.
        mfc::CTestServices services;
        mfc::CScopedServices scope(services);
        ready = theHJTranHandler.Login();
    }
};

World& TheWorld()
{
    // Allocated on first use and never deleted, so the shared world outlives every test and runs
    // no destructor at exit.
    static World* world = new World();
    return *world;
}

class GoldMemberPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.ready);
        // Request counts, refusals and drops go back to their defaults, so counts such as
        // Requests("8031") start at zero and no fault carries over from an earlier test.
        w.notices.Reset();
        w.flow.Reset();
        // The today-flow page takes the account from the first sign-up field, which is why the
        // fault test can change it to get an empty answer.
        sessionInfo.goldSignUp.isSigned = true;
        sessionInfo.goldSignUp.fields[0] = kGoldAccount;
        // No statement reminder and no unread bulletins: the page opens quietly.
        HJSessionValues v;
        v.user_id = sessionInfo.goldUserId;
        hjSessionInfo.Set(v);
        // The fixed time is 2026-12-14 10:00, the last day of the bulletin ranges queried below
        // and the day in the flow serial numbers.
        services.SetNow(CTime(2026, 12, 14, 10, 0, 0));
        // A popup parent of 1024x728 holds the 1000x700 business page.
        ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 728), nullptr, 0));
        page = new CHJMainDlg;
        ASSERT_TRUE(page->Create(CMainBaseDlg::IDD, &main));
        page->ShowWindow(SW_SHOW);
        page->MoveWindow(0, 0, 1000, 700);
        // Pumping lets the creation and layout messages run before a test reads the page.
        shellwin::Pump();
    }
    void TearDown() override
    {
        // The guard covers a SetUp that stopped before `main` was created.
        if (::IsWindow(main.m_hWnd))
            main.DestroyWindow();
        shellwin::Pump();
    }

    CHJHYGGCHXDlg* OpenBulletins()
    {
        // dynamic_cast gives null when the tree position opens another kind of page; EXPECT_NE
        // records this, and each caller then asserts.
        page->SelectTreeItem(6);
        auto* query = dynamic_cast<CHJHYGGCHXDlg*>(page->GetCurrentPage());
        EXPECT_NE(query, nullptr);
        return query;
    }
    CHJCHRJLSHCHXDlg* OpenTodayFlow()
    {
        page->SelectTreeItem(25);
        auto* flow = dynamic_cast<CHJCHRJLSHCHXDlg*>(page->GetCurrentPage());
        EXPECT_NE(flow, nullptr);
        return flow;
    }

    // One bulletin query with the given conditions; `prompts` answers ready.
    void QueryBulletins(CHJHYGGCHXDlg* query, const char* id, const char* title, const char* start,
                        const char* end, int prompts = 0)
    {
        // The conditions go into the dialog's controls because the query button reads them from
        // there.
        query->SetDlgItemText(1028, id);
        query->SetDlgItemText(1030, title);
        ASSERT_TRUE(SetCtrlDate(start, query->StartPicker()));
        ASSERT_TRUE(SetCtrlDate(end, query->EndPicker()));
        // Answers are queued before the click because the prompts appear during the click itself.
        log.Answer(services, prompts);
        shellwin::Click(query, CHJHYGGCHXDlg::IDC_QUERY);
    }

    // Texts of one column from the top row down; an empty grid gives an empty vector.
    static std::vector<std::string> Column(CListCtrl& grid, int column)
    {
        std::vector<std::string> cells;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            cells.push_back(grid.GetItemText(i, column).GetString());
        return cells;
    }

    E2eEnv& env = E2eEnv::Get();
    World& w = TheWorld();
    mfc::CGTestServices services;
    shellwin::PromptLog log;
    CWnd main;
    CHJMainDlg* page = nullptr;
};

TEST_F(GoldMemberPages, BulletinQuerySendsItsConditionsAndListsTheAnswer)
{
    CHJHYGGCHXDlg* query = OpenBulletins();
    ASSERT_NE(query, nullptr);
    // Opening the page asks nothing: no rows and no 8031 request until the query button is
    // clicked.
    EXPECT_EQ(query->GetList().GetItemCount(), 0);   // nothing is asked before "查询"
    EXPECT_EQ(w.notices.Requests("8031"), 0);

    // Each demo bulletin row has its title in field 1, its encoded content in field 2 and its date
    // in field 3, as the row checks below use them.
    const auto bulletins = w.notices.MemberBulletins();
    ASSERT_GE(bulletins.size(), 2u);
    struct Case {
        const char* name;
        const char* id;
        const char* title;
        const char* start;
        const char* end;
        std::vector<std::string> ids;
    };
    // The range 20261201–20261214 holds both bulletins; the title condition and the single day
    // 20261214 each match only B0001.
    const Case cases[] = {
        {"every bulletin of the range", "", "", "20261201", "20261214", {"B0001", "B0002"}},
        {"by number", "B0002", "", "20261201", "20261214", {"B0002"}},
        {"by title", "", "交易时间", "20261201", "20261214", {"B0001"}},
        {"one day", "", "", "20261214", "20261214", {"B0001"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case must add exactly one request, and its conditions must reach the wire
        // unchanged, empty ones as empty strings.
        const int before = w.notices.Requests("8031");
        QueryBulletins(query, c.id, c.title, c.start, c.end);
        EXPECT_TRUE(log.prompts.empty());
        EXPECT_EQ(w.notices.Requests("8031"), before + 1);
        EXPECT_EQ(w.notices.LastParam("8031", "oper_flag"), "1");
        EXPECT_EQ(w.notices.LastParam("8031", "bulletin_id"), c.id);
        EXPECT_EQ(w.notices.LastParam("8031", "title"), c.title);
        EXPECT_EQ(w.notices.LastParam("8031", "s_exch_date"), c.start);
        EXPECT_EQ(w.notices.LastParam("8031", "e_exch_date"), c.end);
        // The id column must equal the expected ids exactly, so each query replaces the rows
        // rather than adding to them.
        EXPECT_EQ(Column(query->GetList(), 0), c.ids);
    }

    // The whole range again: titles, decoded contents and dates as the rows.
    QueryBulletins(query, "", "", "20261201", "20261214");
    ASSERT_EQ(query->GetList().GetItemCount(), 2);
    for (int r = 0; r < 2; ++r) {
        const auto& b = bulletins[static_cast<std::size_t>(r)];
        EXPECT_EQ(std::string(query->GetList().GetItemText(r, 1)), b[1]);
        // The content column holds the decoded text, not the encoded text that comes from the
        // front end.
        EXPECT_EQ(std::string(query->GetList().GetItemText(r, 2)),
                  std::string(DecodeBulletinText(CString(b[2].c_str()))));
        EXPECT_EQ(std::string(query->GetList().GetItemText(r, 3)), b[3]);
    }
    const std::string content = query->GetList().GetItemText(0, 2).GetString();
    // rfind with position 0 checks for a prefix; Utf8 makes the failure message readable.
    EXPECT_EQ(content.rfind("因节假日调整", 0), 0u) << shellwin::Utf8(content);
    // The decoded text keeps CRLF line breaks.
    EXPECT_NE(content.find("\r\n"), std::string::npos);
    // The second row is selected before the picture so the picture shows a selection.
    query->GetList().SetSelectionMark(1);
    shellwin::Pump();
    shellwin::WriteArtifact(page, "gold_member_bulletins");
}

TEST_F(GoldMemberPages, DetailShowsTheSelectedBulletinDecodedOnce)
{
    CHJHYGGCHXDlg* query = OpenBulletins();
    ASSERT_NE(query, nullptr);

    // Nothing selected yet.
    log.Answer(services);
    // With no row selected, the detail button only prompts.
    shellwin::Click(query, CHJHYGGCHXDlg::IDC_DETAIL);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"请先选中项"});
    log.prompts.clear();

    QueryBulletins(query, "", "", "20261201", "20261214");
    ASSERT_EQ(query->GetList().GetItemCount(), 2);
    query->GetList().SetSelectionMark(0);
    std::string title, time, content;
    // ScriptModal takes over the detail dialog's modal run; the lambda reads the fields while the
    // dialog exists and returns IDOK as if the user had closed it.
    services.ScriptModal(CHJHYGGCHXXXDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        auto& detail = static_cast<CHJHYGGCHXXXDlg&>(*info.dialog);
        title = detail.GetTitle().GetString();
        time = detail.GetTime().GetString();
        content = shellwin::Text(info.dialog, 1143);
        shellwin::WriteArtifact(info.dialog, "gold_member_bulletin_detail");
        return IDOK;
    });
    shellwin::Click(query, CHJHYGGCHXDlg::IDC_DETAIL);
    const auto b = w.notices.MemberBulletins().at(0);
    EXPECT_EQ(title, b[1]);
    EXPECT_EQ(time, b[3]);
    // The text the list shows, not a second decoding of it.
    EXPECT_EQ(content, std::string(query->GetList().GetItemText(0, 2)));
    EXPECT_EQ(content.rfind("因节假日调整", 0), 0u) << shellwin::Utf8(content);
    EXPECT_TRUE(log.prompts.empty());

    // A double click on the second row opens that one; one beside the rows
    // opens nothing.
    auto doubleClick = [&](int item) {
        // Builds the notification that a list control sends on a double click, so the dialog's
        // WM_NOTIFY handler runs as it does for a real one; iItem -1 is a click away from the
        // rows.
        NMITEMACTIVATE nm{};
        nm.hdr.hwndFrom = query->GetList().GetSafeHwnd();
        nm.hdr.idFrom = CHJHYGGCHXDlg::IDC_LIST;
        nm.hdr.code = NM_DBLCLK;
        nm.iItem = item;
        query->SendMessage(WM_NOTIFY, CHJHYGGCHXDlg::IDC_LIST, reinterpret_cast<LPARAM>(&nm));
    };
    title.clear();
    services.ScriptModal(CHJHYGGCHXXXDlg::IDD, [&](const mfc::ModalInfo& info) -> INT_PTR {
        title = static_cast<CHJHYGGCHXXXDlg&>(*info.dialog).GetTitle().GetString();
        return IDOK;
    });
    // Only the double click on row 1 opens a dialog, so the count rises by exactly one across the
    // two clicks.
    const std::size_t modals = services.Modals().size();
    doubleClick(1);
    EXPECT_EQ(title, w.notices.MemberBulletins().at(1)[1]);
    doubleClick(-1);
    EXPECT_EQ(services.Modals().size(), modals + 1);
}

TEST_F(GoldMemberPages, BulletinQueryRefusalsLeaveTheListEmpty)
{
    CHJHYGGCHXDlg* query = OpenBulletins();
    ASSERT_NE(query, nullptr);
    QueryBulletins(query, "", "", "20261201", "20261214");
    ASSERT_EQ(query->GetList().GetItemCount(), 2);

    // A start after the end: the prompt, nothing sent, the rows stay.
    const int before = w.notices.Requests("8031");
    QueryBulletins(query, "", "", "20261215", "20261214", 1);
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"查询的开始日期不能大于结束日期"});
    EXPECT_EQ(w.notices.Requests("8031"), before);
    EXPECT_EQ(query->GetList().GetItemCount(), 2);

    struct Case {
        const char* name;
        std::function<void()> arrange;
        const char* start;
        const char* end;
        std::string prompt;
    };
    // Every case must give one prompt with icon 2 and leave the list empty, even though the list
    // held two rows just before.
    const Case cases[] = {
        {"no bulletin in the range", [] {}, "20261101", "20261130", "当前查询结果为空！"},
        {"refused", [this] { w.notices.Refuse("8031", "HJ009999", "公告服务暂停"); }, "20261201", "20261214",
         "公告服务暂停"},
        {"connection lost", [this] { w.notices.Drop("8031"); }, "20261201", "20261214", "连接服务器失败！"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset removes the previous case's refusal or drop before the list is filled again with
        // two rows.
        w.notices.Reset();
        QueryBulletins(query, "", "", "20261201", "20261214");
        ASSERT_EQ(query->GetList().GetItemCount(), 2);
        // The fault is set after the refill, so only the second query meets it.
        c.arrange();
        log.prompts.clear();
        QueryBulletins(query, "", "", c.start, c.end, 1);
        EXPECT_EQ(log.Texts(), std::vector<std::string>{c.prompt});
        ASSERT_EQ(log.prompts.size(), 1u);
        EXPECT_EQ(log.prompts[0].icon, 2);
        EXPECT_EQ(query->GetList().GetItemCount(), 0);
    }
    // Leaves no refusal or drop in the shared world.
    w.notices.Reset();
}

TEST_F(GoldMemberPages, TodayFlowByDirection)
{
    CHJCHRJLSHCHXDlg* flow = OpenTodayFlow();
    ASSERT_NE(flow, nullptr);
    // Three directions; the cases show position 0 sending a space, 1 sending '1' and 2 sending
    // '2'.
    EXPECT_EQ(flow->GetDirectionList().GetCount(), 3);
    EXPECT_EQ(flow->GetGrid().GetItemCount(), 0);
    EXPECT_EQ(w.flow.Requests(), 0);

    struct Case {
        int position;
        char direction;
        std::vector<std::string> serials;
    };
    const Case cases[] = {
        {0, ' ', {"BS20261214000101", "BS20261214000102", "BS20261214000103"}},
        {1, '1', {"BS20261214000101", "BS20261214000103"}},
        {2, '2', {"BS20261214000102"}},
        {0, ' ', {"BS20261214000101", "BS20261214000102", "BS20261214000103"}},   // replaces, never adds
    };
    // `sent` counts the clicks, so each query must reach the front end as one new request.
    int sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        flow->GetDirectionList().SetCurSel(c.position);
        shellwin::Click(flow, CHJCHRJLSHCHXDlg::IDC_QUERY);
        EXPECT_EQ(w.flow.Requests(), ++sent);
        const std::string body = w.flow.LastBody();
        // The request is a fixed-length record of 233 bytes: a 6-character code at 0, "1101" at
        // 196, the account padded to 32 characters at 200, and the direction in the last byte at
        // 232. For example, the 19-digit account plus 13 spaces fills the 32 characters.
        ASSERT_EQ(body.size(), 233u);
        EXPECT_EQ(body.substr(0, 6), "911009");
        EXPECT_EQ(body.substr(196, 4), "1101");
        EXPECT_EQ(body.substr(200, 32), std::string(kGoldAccount) + std::string(13, ' '));
        EXPECT_EQ(body[232], c.direction);
        // Column 3 holds the serial numbers; the repeated first case shows that the rows are
        // replaced.
        EXPECT_EQ(Column(flow->GetGrid(), 3), c.serials);
    }
    EXPECT_TRUE(log.prompts.empty());

    CListCtrl& grid = flow->GetGrid();
    std::vector<std::string> first;
    for (int j = 0; j < 7; ++j)
        first.push_back(grid.GetItemText(0, j).GetString());
    // In the first row the account is masked except for its first four and last four digits, the
    // date has dashes, and the amount has thousands separators and two decimals.
    EXPECT_EQ(first, (std::vector<std::string>{"6222***********3445", "2026-12-14", "10,000.00", "BS20261214000101",
                                               "存入", "成功", "已处理"}));
    // 1234567.89 shows grouping in millions.
    EXPECT_EQ(std::string(grid.GetItemText(2, 2)), "1,234,567.89");
    shellwin::Pump();
    shellwin::WriteArtifact(page, "gold_today_flow");
}

TEST_F(GoldMemberPages, TodayFlowFaults)
{
    CHJCHRJLSHCHXDlg* flow = OpenTodayFlow();
    ASSERT_NE(flow, nullptr);
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> prompts;
    };
    const Case cases[] = {
        {"refused", [this] { w.flow.Refuse("E00123", "账户状态异常"); }, {"账户状态异常"}},
        {"connection lost", [this] { w.flow.Drop(); }, {"连接服务器失败！"}},
        {"no rows for the account", [] { sessionInfo.goldSignUp.fields[0] = "6222000000000000"; }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        w.flow.Reset();
        // The real account is restored before the refill, because the previous case may have
        // replaced it.
        sessionInfo.goldSignUp.fields[0] = kGoldAccount;
        shellwin::Click(flow, CHJCHRJLSHCHXDlg::IDC_QUERY);
        // The grid first holds three rows, so the check after the failing query shows that the
        // rows were emptied.
        ASSERT_EQ(flow->GetGrid().GetItemCount(), 3);
        c.arrange();
        log.prompts.clear();
        // One answer is queued for each expected prompt, none for the empty-account case.
        log.Answer(services, static_cast<int>(c.prompts.size()));
        shellwin::Click(flow, CHJCHRJLSHCHXDlg::IDC_QUERY);
        EXPECT_EQ(log.Texts(), c.prompts);
        EXPECT_EQ(flow->GetGrid().GetItemCount(), 0);
    }
    // Leaves no refusal or drop in the shared world.
    w.flow.Reset();
}

} // namespace
