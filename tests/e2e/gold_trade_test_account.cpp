// The margin-transfer page, the history deposit and withdrawal page and the
// gold password pages against the simulated front end: the real pages on a
// test parent window, the gold handler logged in, the management handler
// for the settlement balance, prompts answered through the services double
// (an unexpected prompt fails the test).  Pictures of the pages.
#include "E2eEnv.h"

#include "AppFolder.h"
#include "CGLJYMMYZHDlg.h"
#include "CHJBZHJZHZHDlg.h"
#include "CHJLSCHRJLSHCHXDlg.h"
#include "CHJMMXGDlg.h"
#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "DatePicker.h"
#include "GLTranHandler.h"
#include "HJSessionInfo.h"
#include "MD5.h"
#include "ProfileFile.h"
#include "SessionInfo.h"
#include "ShellBusinesses.h"
#include "ShellWindowTestSupport.h"
#include "TestServicesGTest.h"
#include "TextFormat.h"
#include "frontsim/DemoData.h"
#include "frontsim/GoldAccountAnswers.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldTradeAnswers.h"

#include "GoldAccountResource.h"

#include <filesystem>

using namespace e2e;
using frontsim::GoldAccountAnswers;

namespace {

// The settlement account number goes into the sign-up fields; it is shown masked on the transfer
// page and is padded into the fixed-width E009 and E014 bodies.
constexpr const char* kSettlement = "6222020200112233445";

// Built once per run like the risk pages' world, plus the generic demo data, trade answers fed by
// the simulator's broadcast, and a management handler registered in TheBusinesses for the
// settlement balance.
struct World {
    frontsim::GoldDemoData demo;
    std::unique_ptr<frontsim::GoldAnswers> answers;
    std::unique_ptr<frontsim::GoldTradeAnswers> trade;
    std::unique_ptr<GoldAccountAnswers> account;
    frontsim::ManualClock clock;   // the data set's trading day
    GLTranHandler::CGLTranHandler management;
    bool ready = false;

    World()
    {
        E2eEnv& env = E2eEnv::Get();
        env.Reset();
        std::error_code ec;
        std::filesystem::create_directory_symlink(QUORIN_SKIN_DIR, env.AppFolder() + "skin", ec);
        mfc::SetAppFolder(env.AppFolder());
        EXPECT_TRUE(shellwin::LoadClientResources());
        // The generic demo data is installed on the simulator before the gold answers are added.
        env.Sim().UseDemoData(frontsim::DemoData::Default());
        EXPECT_TRUE(demo.Load(frontsim::GoldDemoData::DefaultPath()));
        answers = std::make_unique<frontsim::GoldAnswers>(demo);
        answers->Install(env.Sim().Handlers());
        trade = std::make_unique<frontsim::GoldTradeAnswers>(env.Sim().Broadcast());
        EXPECT_TRUE(trade->Load(frontsim::GoldDemoData::DefaultPath()));
        trade->Install(env.Sim().Handlers());
        account = std::make_unique<GoldAccountAnswers>(frontsim::DemoData::Default());
        account->SetClock(clock);
        account->Install(env.Sim().Handlers());
        theHJTranHandler.Init(&env.Comm());
        management.Init(&env.Comm());
        // Registering the handler in TheBusinesses makes it reachable through the shared
        // businesses structure.
        TheBusinesses().management = &management;
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = demo.Session("user_id");
        sessionInfo.bankNo = "0001";
        // The session is marked as signed up, with the settlement account number in fields[0],
        // before the login.
        sessionInfo.goldSignUp.isSigned = true;
        sessionInfo.goldSignUp.fields[0] = kSettlement;
        mfc::CTestServices services;
        // These services are scoped only to the login and end when the constructor returns.
        mfc::CScopedServices scope(services);
        ready = theHJTranHandler.Login();
    }
};

World& TheWorld()
{
    // Never deleted, so all tests share one World and one login.
    static World* world = new World();
    return *world;
}

class GoldAccountPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(w.ready);
        w.account->Reset();
        w.trade->Reset();
        // The branch cache is emptied before each test, so the first refresh fetches "9010"; one
        // test writes an unreadable value here itself.
        mfc::CProfileFile::WriteString("Info", "Branch", "", env.AppFolder() + "HJDATA.ini");
        // The services scope covers the test and ends in TearDown, after the host is destroyed and
        // pumped.
        scope = std::make_unique<mfc::CScopedServices>(services);
        ASSERT_TRUE(host.CreateEx(0, nullptr, "gold", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1000, 600), nullptr, 0));
    }
    void TearDown() override
    {
        if (::IsWindow(host.m_hWnd))
            host.DestroyWindow();
        shellwin::Pump();
        scope.reset();
    }

    template <class Page>
    Page* Make()
    {
        auto* page = new Page;
        EXPECT_TRUE(page->Create(Page::IDD, &host));
        page->MoveWindow(0, 0, 1000, 600);
        page->ShowWindow(SW_SHOW);
        shellwin::Pump();
        return page;
    }

    // Clicks with `n` prompts expected; their texts.
    std::vector<std::string> ClickExpecting(CWnd* page, int id, int n)
    {
        // The double is scripted to answer `n` prompts with its default answer, and the texts
        // collected are returned.
        log.prompts.clear();
        log.Answer(services, n);
        shellwin::Click(page, id);
        shellwin::Pump();
        return log.Texts();
    }

    static void Transfer(CWnd* page, int position, const char* amount)
    {
        // Position -1 clears the selection. The page's WM_USER + 1 handler then runs, and
        // afterwards the amount in words is filled, e.g. "1000" gives "壹仟元整".
        static_cast<CComboBox*>(page->GetDlgItem(GA_IDC_DIRECTION))->SetCurSel(position);
        page->SetDlgItemText(GA_IDC_AMOUNT, amount);
        page->SendMessage(WM_USER + 1);
    }

    static std::vector<std::string> Column(CListCtrl& grid, int column)
    {
        std::vector<std::string> cells;
        for (int i = 0; i < grid.GetItemCount(); ++i)
            cells.push_back(grid.GetItemText(i, column).GetString());
        return cells;
    }

    using Texts = std::vector<std::string>;

    E2eEnv& env = E2eEnv::Get();
    World& w = TheWorld();
    mfc::CGTestServices services;
    std::unique_ptr<mfc::CScopedServices> scope;
    shellwin::PromptLog log;
    CWnd host;
};

TEST_F(GoldAccountPages, TransferMovesTheBalanceAndListsTheFlow)
{
    auto* page = Make<CHJBZHJZHZHDlg>();
    // Nothing is asked when the page opens.
    EXPECT_TRUE(w.account->Requests("1020").empty());
    EXPECT_EQ(page->FlowGrid().GetItemCount(), 0);

    EXPECT_EQ(ClickExpecting(page, GA_IDC_REFRESH_INFO, 0), Texts{});
    // The recorded request is the packet's parameters as key=value lines, in the order sent.
    EXPECT_EQ(w.account->Requests("1020").back(),
              "oper_flag=1\nacct_no=8800012345\nqry_cust_info=1\nqry_fund=1\nqry_storage=0\nqry_forward=0\n"
              "qry_defer=0\nqry_surplus=0\nis_check_stat=1\n");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_ACCT_NO), "8800012345");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_ACCOUNT_NO), std::string(MaskAccountNo(kSettlement).GetString()));
    EXPECT_EQ(shellwin::Text(page, GA_IDC_CUST_ABBR), "张三");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_ACCT_STAT), "正常");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_BRANCH), "演示分行营业部");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_CURR_BAL), "1,000,000.00");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_CAN_GET), "700,000.00");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_CAN_USE), "800,000.00");
    EXPECT_FALSE(shellwin::Text(page, GA_IDC_SETTLE_BAL).empty());
    // The branch table is fetched once, then read from HJDATA.ini.
    EXPECT_EQ(w.account->Requests("9010").size(), 1u);
    EXPECT_EQ(ClickExpecting(page, GA_IDC_REFRESH_INFO, 0), Texts{});
    EXPECT_EQ(w.account->Requests("9010").size(), 1u);
    EXPECT_EQ(shellwin::Text(page, GA_IDC_BRANCH), "演示分行营业部");

    EXPECT_EQ(ClickExpecting(page, GA_IDC_REFRESH_FLOW, 0), Texts{});
    ASSERT_EQ(page->FlowGrid().GetItemCount(), 1);
    // From offset 200, the body holds the 19-character settlement number padded with 14 spaces, 33
    // characters in all.
    EXPECT_EQ(std::string(w.account->Requests("E009").back().substr(200, 33)), std::string(kSettlement) + std::string(14, ' '));

    // "取出" 1000: the trading password, the transfer, both panels again.
    Transfer(page, 1, "1000");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_WORDS), "壹仟元整");
    // The trading-password dialog is scripted to close with OK; only the success prompt is
    // counted.
    services.ScriptModal(CGLJYMMYZHDlg::IDD, IDOK);
    EXPECT_EQ(ClickExpecting(page, GA_IDC_TRANSFER_OK, 1), Texts{"转账成功"});
    EXPECT_EQ(log.prompts[0].icon, CPromptDlg::kIconSuccess);
    const std::string sent = w.account->Requests("E013").back();
    // The E013 body is fixed width: 248 characters, starting with "911003" and ending with a
    // 16-character field at offset 232.
    ASSERT_EQ(sent.size(), 248u);
    EXPECT_EQ(sent.substr(0, 6), "911003");
    EXPECT_EQ(sent.substr(232, 16), "100000         2");
    // Both panels are reloaded after the transfer: 1,000,000.00 − 1,000.00 = 999,000.00 current
    // balance, and 700,000.00 − 1,000.00 = 699,000.00 available to withdraw.
    EXPECT_EQ(shellwin::Text(page, GA_IDC_CURR_BAL), "999,000.00");
    EXPECT_EQ(shellwin::Text(page, GA_IDC_CAN_GET), "699,000.00");
    ASSERT_EQ(page->FlowGrid().GetItemCount(), 2);
    EXPECT_EQ(Column(page->FlowGrid(), 2).back(), "1,000.00");
    EXPECT_EQ(Column(page->FlowGrid(), 4).back(), "保证金转银行");
    // Direction and amount stay.
    EXPECT_EQ(shellwin::Text(page, GA_IDC_AMOUNT), "1000");
    shellwin::WriteArtifact(page, "gold_margin_transfer");
}

TEST_F(GoldAccountPages, TransferRefusalsAndFaultsChangeNothing)
{
    auto* page = Make<CHJBZHJZHZHDlg>();
    ClickExpecting(page, GA_IDC_REFRESH_INFO, 0);

    // A check: the message, the focus, nothing sent, no password asked.
    Transfer(page, -1, "100");
    EXPECT_EQ(ClickExpecting(page, GA_IDC_TRANSFER_OK, 1), Texts{"请选择转账方向"});
    EXPECT_EQ(::GetFocus(), page->GetDlgItem(GA_IDC_DIRECTION)->GetSafeHwnd());
    Transfer(page, 0, "0.00");
    EXPECT_EQ(ClickExpecting(page, GA_IDC_TRANSFER_OK, 1), Texts{"转账金额不能为0！"});
    EXPECT_EQ(::GetFocus(), page->GetDlgItem(GA_IDC_AMOUNT)->GetSafeHwnd());

    // The trading-password window left without OK: nothing sent.
    Transfer(page, 0, "100");
    // Cancelling the password dialog ends the transfer with no prompt and no E013.
    services.ScriptModal(CGLJYMMYZHDlg::IDD, IDCANCEL);
    EXPECT_EQ(ClickExpecting(page, GA_IDC_TRANSFER_OK, 0), Texts{});
    EXPECT_TRUE(w.account->Requests("E013").empty());

    struct Case {
        const char* name;
        std::function<void()> arrange;
        int position;
        const char* amount;
        Texts prompts;
    };
    // 700000.01 is one cent over the 700,000.00 that can be withdrawn; 123456.79 is, as the case
    // name says, over the settlement balance. Both are refused locally with the same message.
    const Case cases[] = {
        {"more than the margin's cash", [] {}, 1, "700000.01", {"可用余额不足"}},
        {"more than the settlement balance", [] {}, 0, "123456.79", {"可用余额不足"}},
        {"bank refuses", [this] { w.account->Refuse("E013", "BK0099", "银行系统维护"); }, 0, "10", {"银行系统维护"}},
        {"connection closes", [this] { w.account->Fail("E013"); }, 0, "10", {"连接服务器失败！"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset per case so a Refuse or Fail from the previous case does not carry over.
        w.account->Reset();
        c.arrange();
        Transfer(page, c.position, c.amount);
        services.ScriptModal(CGLJYMMYZHDlg::IDD, IDOK);
        EXPECT_EQ(ClickExpecting(page, GA_IDC_TRANSFER_OK, static_cast<int>(c.prompts.size())), c.prompts);
        // A zero margin delta and an unchanged balance show that no case moved any money.
        EXPECT_EQ(w.account->MarginDelta(), 0);
        EXPECT_EQ(shellwin::Text(page, GA_IDC_CURR_BAL), "1,000,000.00");
    }

    // A refused customer answer and a failed flow query leave the panels.
    w.account->Reset();
    w.account->Refuse("1020", "HJ001020", "客户状态异常");
    EXPECT_EQ(ClickExpecting(page, GA_IDC_REFRESH_INFO, 1), Texts{"客户状态异常"});
    EXPECT_EQ(shellwin::Text(page, GA_IDC_CURR_BAL), "1,000,000.00");
    w.account->Fail("E009");
    EXPECT_EQ(ClickExpecting(page, GA_IDC_REFRESH_FLOW, 1), Texts{"连接服务器失败！"});
    EXPECT_EQ(page->FlowGrid().GetItemCount(), 0);

    // A flow answer of no rows: an empty grid and no message.
    env.Sim().Handlers().SetScript("E009", [](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
        std::string body = rq.packet.GetBody().substr(0, 200);
        body.replace(6, 6, "000000");
        a.SetBody(body + "0000");
        a.SetReturnCode("000000");
    });
    EXPECT_EQ(ClickExpecting(page, GA_IDC_REFRESH_FLOW, 0), Texts{});
    EXPECT_EQ(page->FlowGrid().GetItemCount(), 0);
    env.Sim().Handlers().ClearScripts();

    // An unreadable branch cache: the message and the id instead of a name.
    w.account->Reset();
    // When the cache does not parse, the page prompts, shows the branch id "B0001" in place of a
    // name, and does not fetch "9010".
    mfc::CProfileFile::WriteString("Info", "Branch", "<(branch_id=B0001", env.AppFolder() + "HJDATA.ini");
    EXPECT_EQ(ClickExpecting(page, GA_IDC_REFRESH_INFO, 1), Texts{"解析配置文件中代理机构信息错误"});
    EXPECT_EQ(shellwin::Text(page, GA_IDC_BRANCH), "B0001");
    EXPECT_TRUE(w.account->Requests("9010").empty());
}

TEST_F(GoldAccountPages, HistoryFlowOfOneDay)
{
    auto* page = Make<CHJLSCHRJLSHCHXDlg>();
    auto* date = static_cast<CDateTimeCtrl*>(page->GetDlgItem(GA_IDC_HIS_DATE));
    auto* direction = static_cast<CComboBox*>(page->GetDlgItem(GA_IDC_HIS_DIRECTION));
    // The date starts at the session's last exchange date, and the end-date control stays hidden.
    EXPECT_EQ(std::string(GetCtrlDate(*date).GetString()), hjSessionInfo.LastExchDate());
    EXPECT_FALSE(page->GetDlgItem(GA_IDC_HIS_END)->IsWindowVisible());

    EXPECT_EQ(ClickExpecting(page, GA_IDC_HIS_QUERY, 0), Texts{});
    std::string sent = w.account->Requests("E014").back();
    ASSERT_EQ(sent.size(), 253u);
    // From offset 200: 19 characters of account number plus 13 spaces make 32, then the start and
    // end dates make 16 more, then 5 trailing characters, 53 in all; the first of those 5 sits at
    // 200 + 32 + 16 = 248.
    EXPECT_EQ(sent.substr(200, 53), std::string(kSettlement) + std::string(13, ' ') + "2026121120261211     ");
    ASSERT_EQ(page->Grid().GetItemCount(), 2);
    EXPECT_EQ(Column(page->Grid(), 1), (Texts{"2026-12-11", "2026-12-11"}));
    EXPECT_EQ(Column(page->Grid(), 2), (Texts{"9,876,543.21", "1,500.00"}));
    EXPECT_EQ(Column(page->Grid(), 3), (Texts{"B000000091", "B000000092"}));
    shellwin::WriteArtifact(page, "gold_history_flow");

    direction->SetCurSel(2);
    EXPECT_EQ(ClickExpecting(page, GA_IDC_HIS_QUERY, 0), Texts{});
    // Choosing direction index 2 puts "2" at offset 248, and only the matching row remains.
    EXPECT_EQ(w.account->Requests("E014").back().substr(248, 1), "2");
    EXPECT_EQ(Column(page->Grid(), 4), Texts{"保证金转银行"});

    // A day after the hidden end date is refused before anything is sent.
    const std::size_t asked = w.account->Requests("E014").size();
    // The hidden end date stays at 20261211, as the request above shows, so choosing 20261212 puts
    // the start after the end.
    SetCtrlDate("20261212", *date);
    EXPECT_EQ(ClickExpecting(page, GA_IDC_HIS_QUERY, 1), Texts{"查询的开始日期不能大于结束日期"});
    EXPECT_EQ(w.account->Requests("E014").size(), asked);

    direction->SetCurSel(0);
    // 20261209 has no rows, which gives the empty-result prompt and an empty grid.
    SetCtrlDate("20261209", *date);
    EXPECT_EQ(ClickExpecting(page, GA_IDC_HIS_QUERY, 1), Texts{"当前查询结果为空！"});
    EXPECT_EQ(page->Grid().GetItemCount(), 0);

    SetCtrlDate("20261211", *date);
    w.account->Refuse("E014", "BK0001", "查询失败");
    EXPECT_EQ(ClickExpecting(page, GA_IDC_HIS_QUERY, 1), Texts{"查询失败"});
    EXPECT_EQ(page->Grid().GetItemCount(), 0);
    w.account->Fail("E014");
    EXPECT_EQ(ClickExpecting(page, GA_IDC_HIS_QUERY, 1), Texts{"连接服务器失败！"});
}

TEST_F(GoldAccountPages, PasswordPagesChangeTheirOwnPassword)
{
    auto* login = Make<CHJDLMMXGDlg>();
    auto fill = [](CWnd* page, const char* oldPwd, const char* newPwd, const char* confirm) {
        page->SetDlgItemText(GA_IDC_OLD_PWD, oldPwd);
        page->SetDlgItemText(GA_IDC_NEW_PWD, newPwd);
        page->SetDlgItemText(GA_IDC_CONFIRM_PWD, confirm);
    };

    fill(login, "11223", "778899", "778899");
    // The five-character old password is refused before any "2022" is sent.
    EXPECT_EQ(ClickExpecting(login, GA_IDC_PWD_SUBMIT, 1), Texts{"密码不能小于6位"});
    EXPECT_TRUE(w.account->Requests("2022").empty());
    shellwin::WriteArtifact(login, "gold_password_change");

    fill(login, "112233", "778899", "778899");
    EXPECT_EQ(ClickExpecting(login, GA_IDC_PWD_SUBMIT, 1), Texts{"修改密码成功"});
    // The passwords go out as MD5 hashes; the login page fills only the exch fields and leaves the
    // fund fields empty, and all three entries are cleared after success.
    EXPECT_EQ(w.account->Requests("2022").back(),
              "oper_flag=1\nacct_no=8800012345\nacct_type=\nold_exch_pwd=" + MD5::ToMD5("112233") +
                  "\nexch_pwd=" + MD5::ToMD5("778899") + "\nold_fund_pwd=\nfund_pwd=\n");
    for (int id : {GA_IDC_OLD_PWD, GA_IDC_NEW_PWD, GA_IDC_CONFIRM_PWD})
        EXPECT_EQ(shellwin::Text(login, id), "");

    // The old password is now wrong: the server's message, the entries stay.
    fill(login, "112233", "665544", "665544");
    // The same old password is now wrong in the simulator; a failed change keeps what was typed.
    EXPECT_EQ(ClickExpecting(login, GA_IDC_PWD_SUBMIT, 1), Texts{"原密码错误"});
    EXPECT_EQ(shellwin::Text(login, GA_IDC_NEW_PWD), "665544");
    w.account->Fail("2022");
    EXPECT_EQ(ClickExpecting(login, GA_IDC_PWD_SUBMIT, 1), Texts{"连接服务器失败！"});
    EXPECT_EQ(shellwin::Text(login, GA_IDC_OLD_PWD), "112233");
    login->DestroyWindow();

    // Reset so the fund page's request starts a fresh "2022" record.
    w.account->Reset();
    auto* fund = Make<CHJZJMMXGDlg>();
    fill(fund, "445566", "998877", "998877");
    EXPECT_EQ(ClickExpecting(fund, GA_IDC_PWD_SUBMIT, 1), Texts{"修改密码成功"});
    // The fund page fills only the fund fields, the reverse of the login page.
    EXPECT_EQ(w.account->Requests("2022").back(),
              "oper_flag=1\nacct_no=8800012345\nacct_type=\nold_exch_pwd=\nexch_pwd=\nold_fund_pwd=" +
                  MD5::ToMD5("445566") + "\nfund_pwd=" + MD5::ToMD5("998877") + "\n");
}

} // namespace
