// Every refusal and failure that a prompt shows is also in the log: one row
// a case, what the simulated front end does, the prompt the user sees and
// the log line, with the management login, the trading-password check, the
// gold login and a gold page's request against the front end.
#include "CCommHandler.h"
#include "CHJTranHandler.h"
#include "CPromptCommUi.h"
#include "CPromptDlg.h"
#include "GLTranHandler.h"
#include "GoldPasswordChange.h"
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
