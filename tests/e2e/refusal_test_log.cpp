// Every refusal and failure that a prompt shows is also in the log: one row
// a case, what the simulated front end does, the prompt the user sees and
// the log line, with the management login, the trading-password check, the
// gold login and a gold page's request against the front end.  Refusals
// that show nothing (the statement layout, the pending risk notice) are
// logged all the same.
#include "CCommHandler.h"
#include "CHJStatementQuery.h"
#include "CHJTranHandler.h"
#include "CPromptCommUi.h"
#include "CPromptDlg.h"
#include "GLTranHandler.h"
#include "GoldPasswordChange.h"
#include "HJNoticeRequests.h"
#include "ProgramWorld.h"
#include "SessionInfo.h"
#include "ShellTestSupport.h"
#include "ShellWindowTestSupport.h"
#include "TradingPasswordCheck.h"
#include "frontsim/FrontSim.h"

#include "AppFolder.h"
#include "BankHead.h"
#include "ReqHead.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using frontsim::EFault;
using frontsim::ERoute;
using frontsim::ShortAnswer;
using frontsim::ShortRequest;
using shellwin::Utf8;

// One front end (demo data) and one communication handler for the program;
// the log lines of every level reach a sink.
struct World {
    shellwin::AppFolder app;
    frontsim::FrontSim sim;
    CommHandler::CCommHandler comm;
    CPromptCommUi commUi;

    World()
    {
        EXPECT_TRUE(shellwin::LoadClientResources());
        sim.UseDemoData(frontsim::DemoData::Default());
        EXPECT_EQ(sim.Start(), 0);
        EXPECT_EQ(sim.WriteConfig(app.Path() + "/"), 0);
        mfc::SetAppFolder(app.Path() + "/");
        EXPECT_EQ(comm.Init(app.Path() + "/"), 0);
        theHJTranHandler.Init(&comm);
        CCommUi::Set(&commUi);   // the gold engine prompts through the prompt box too
    }
    ~World()
    {
        CCommUi::Set(nullptr);
        comm.Finish();
        sim.Stop();
        mfc::SetAppFolder("");
    }
};

using WorldEnvironment = ProgramEnvironment<World>;
const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

// The rows of the table act on the fixture through their own functions, so
// its members are public.
class RefusalsLogged : public ::testing::Test {
public:
    void SetUp() override
    {
        w.sim.ResetKnobs();
        sessionInfo = SessionInfo();
        sessionInfo.requestTimeout = 30;
        bankHeadTemplate = BankHead();
    }

    int LogIn(const std::string& user, const std::string& password, const char* bankNo = "0001")
    {
        handler = std::make_unique<GLTranHandler::CGLTranHandler>();
        handler->Init(&w.comm);
        sessionInfo.bankNo = bankNo;
        std::string clear = password;
        return handler->Login("127.0.0.1", user, clear, std::to_string(w.sim.Route(ERoute::B1C).Port()), true);
    }
    void LogInToGold()
    {
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = "G1001";
        theHJTranHandler.Login();
    }

    World& w = *WorldEnvironment::Get();
    mfc::CGTestServices services;
    shellwin::PromptLog prompts;
    shelltest::LogSink log;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
};

// A script that answers a gold exchange key with a return code and, when
// given, an rsp_msg.
std::function<void(const ShortRequest&, ShortAnswer&)> GoldAnswer(const std::string& code, const std::string& msg)
{
    return [code, msg](const ShortRequest&, ShortAnswer& a) {
        a.SetReturnCode(code);
        if (!msg.empty())
            a.packet.AddParameter("rsp_msg", msg);
    };
}

TEST_F(RefusalsLogged, EveryRefusalShownIsLoggedWithKeyCodeAndMessage)
{
    struct Row {
        const char* serverDoes;
        std::function<void(RefusalsLogged&)> script;   // the front end's behaviour for the case
        std::function<void(RefusalsLogged&)> act;      // what the client does
        std::vector<std::string> prompts;
        const char* logLine;
    };
    const auto tradingPasswordCheck = [](RefusalsLogged& t) {
        ASSERT_EQ(t.LogIn("demo01", "123456"), 0);
        VerifyTradingPassword(t.handler.get(), "111111");
    };
    const auto changeGoldPassword = [](RefusalsLogged&) {
        tagReq2022 req;
        goldpassword::MakePasswordRequest(req, "G1001", true, "111111", "222222");
        goldpassword::ChangePassword(&theHJTranHandler, req);
    };
    const auto none = [](RefusalsLogged&) {};
    // The daily statement page's query; with a refused 6007 it makes no
    // report window, so it needs no page.
    const auto queryStatement = [](RefusalsLogged&) {
        CHJStatementQuery query(&theHJTranHandler);
        query.Run(nullptr, true, [] { return std::string("20260105"); });
        EXPECT_EQ(query.Report(), nullptr);
    };
    const Row rows[] = {
        {"refuses the login password", none, [](RefusalsLogged& t) { t.LogIn("demo01", "999999"); },
         {"登录密码错误"}, "E_ERROR:D001 refused: return code YY1001, message 登录密码错误"},
        {"answers the login with HJER02",
         [](RefusalsLogged& t) { t.w.sim.Route(ERoute::B1C).SetFault({EFault::Hjer02, {}}); },
         [](RefusalsLogged& t) { t.LogIn("demo01", "123456"); }, {"前置机连接服务器失败！"},
         "E_ERROR:D001 refused: return code HJER02, message 前置机连接服务器失败！"},
        {"answers the login for another bank", none, [](RefusalsLogged& t) { t.LogIn("demo01", "123456", "0002"); },
         {"登录用户非法,请与银行联系!"},
         "E_ERROR:D001 refused by the client: the answer's bank number 0001 is not Config.ini's LOGIN.bank_no 0002"},
        {"refuses the trading password", none, tradingPasswordCheck, {"交易密码错误"},
         "E_ERROR:D009 refused: return code YY1003, message 交易密码错误"},
        {"refuses the trading password: other channel", none,
         [](RefusalsLogged& t) {
             ASSERT_EQ(t.LogIn("demo04", "123456"), 0);
             EXPECT_EQ(VerifyTradingPassword(t.handler.get(), "654321"), ETradingPasswordResult::OtherChannel);
         },
         {"你已通过其他渠道登录并进行过资金类交易，\n如要通过客户端进行资金类交易，请退出后重新登录，\n查询类可继续进行。"},
         "E_ERROR:D009 refused: return code YY4940, message 已通过其他渠道进行过资金类交易"},
        {"answers a management request with HJER02",
         [](RefusalsLogged& t) {
             t.w.sim.Handlers().SetScript("D009", [](const ShortRequest&, ShortAnswer& a) {
                 a.fault.kind = EFault::Hjer02;
             });
         },
         // the request call shows its prompt, then the check its own
         tradingPasswordCheck, {"前置机连接服务器失败！", "D009 : 连接服务器失败！"},
         "E_ERROR:D009 refused: return code HJER02, message 前置机连接服务器失败！"},
        {"refuses the gold login",
         [](RefusalsLogged& t) { t.w.sim.Handlers().SetScript("8001", GoldAnswer("HJ100001", "用户不存在")); },
         [](RefusalsLogged& t) { t.LogInToGold(); }, {"用户不存在"},
         "E_ERROR:8001 refused: return code HJ100001, message 用户不存在"},
        {"refuses the gold login without a message",
         [](RefusalsLogged& t) { t.w.sim.Handlers().SetScript("8001", GoldAnswer("HJER99", "")); },
         [](RefusalsLogged& t) { t.LogInToGold(); }, {"HJER99"},
         "E_ERROR:8001 refused: return code HJER99, message (none)"},
        {"refuses a gold page's request without a message",
         [](RefusalsLogged& t) { t.w.sim.Handlers().SetScript("2022", GoldAnswer("HJER99", "")); }, changeGoldPassword,
         {"HJER99"}, "E_ERROR:2022 refused: return code HJER99, message (none)"},
        // the layout's refusal shows nothing; the statement is still asked
        // for, and only its refusal is shown
        {"refuses the statement layout and the statement",
         [](RefusalsLogged& t) {
             t.w.sim.Handlers().SetScript("6005", GoldAnswer("HJ600501", "报表格式不存在"));
             t.w.sim.Handlers().SetScript("6007", GoldAnswer("HJ600701", "报表数据不存在"));
         },
         queryStatement, {"报表数据不存在"}, "E_ERROR:6005 refused: return code HJ600501, message 报表格式不存在"},
        {"refuses the pending risk notice (nothing shown)",
         [](RefusalsLogged& t) { t.w.sim.Handlers().SetScript("3064", GoldAnswer("HJ306401", "风险通知查询失败")); },
         [](RefusalsLogged& t) {
             // the risk server's route as the gold login opens it
             ASSERT_EQ(t.w.comm.OpenInterfaceB4C("127.0.0.1"), 0);
             sessionInfo.sessionKey = commKeys.builtInKey;
             sessionInfo.sessionId = commKeys.builtInSessionId;
             EXPECT_EQ(hjnotice::QueryPendingRiskNotice(&theHJTranHandler, "G1001").outcome, hjnotice::EOutcome::kNone);
         },
         {}, "E_ERROR:3064 refused: return code HJ306401, message 风险通知查询失败"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.serverDoes);
        SetUp();
        row.script(*this);
        prompts.prompts.clear();
        prompts.Answer(services, static_cast<int>(row.prompts.size()));
        const std::string before = log.All();
        row.act(*this);
        EXPECT_EQ(prompts.Texts(), row.prompts);
        for (const auto& p : prompts.prompts)
            EXPECT_EQ(p.icon, CPromptDlg::kIconError) << Utf8(p.text);
        const std::string logged = log.All().substr(before.size());
        EXPECT_NE(logged.find(row.logLine), std::string::npos) << Utf8(logged);
    }
}

} // namespace
