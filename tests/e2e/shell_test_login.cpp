// The management login, the sign-up list, the risk level and the trading-
// password check against the simulated front end answering from its demo
// data set, with the prompts they show captured through the services double.
#include "CPromptCommUi.h"
#include "CPromptDlg.h"
#include "BankHead.h"
#include "CCommHandler.h"
#include "CProcessInterfaceB1C.h"
#include "GLTranHandler.h"
#include "LoginFlow.h"
#include "PasswordText.h"
#include "ProfileFile.h"
#include "ReqHead.h"
#include "SessionInfo.h"
#include "TradingPasswordCheck.h"
#include "frontsim/FrontSim.h"
#include "frontsim/ManageAnswers.h"
#include "resource.h"

#include "AppFolder.h"
#include "CResourceScript.h"
#include "Config.h"
#include "GbkText.h"
#include "Logger.h"
#include "Subscriber.h"
#include "TestServicesGTest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

namespace {

using frontsim::EFault;
using frontsim::ERoute;
using frontsim::ShortAnswer;
using frontsim::ShortRequest;

// Collects every log line of the process while it lives.
class LogSink : public CSubscriber {
public:
    void Notify(const std::string& line) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        m_text += line + "\n";
    }
    std::string Text()
    {
        std::lock_guard<std::mutex> g(m_lock);
        return m_text;
    }

private:
    std::mutex m_lock;
    std::string m_text;
};

// One front end, one communication handler and one application folder for
// the whole program, as the client runs them.
struct World {
    std::unique_ptr<frontsim::FrontSim> sim = std::make_unique<frontsim::FrontSim>();
    std::unique_ptr<CommHandler::CCommHandler> comm = std::make_unique<CommHandler::CCommHandler>();
    std::string app;
    CPromptCommUi commUi;
    LogSink log;

    World()
    {
        const bool loaded = mfc::CResourceScript::Global().LoadFile(
            (std::filesystem::path(QUORIN_CLIENT_RES_DIR) / "QuorinClient.rc").string());
        EXPECT_TRUE(loaded);
        sim->UseDemoData(frontsim::DemoData::Default());
        EXPECT_NE(frontsim::DemoData::Default(), nullptr);
        EXPECT_EQ(sim->Start(), 0);
        app = sim->Folder() + "/app/";
        WriteConfig({});
        mfc::SetAppFolder(app);
        // Every level reaches the log file and the sink.
        EXPECT_EQ(comm->Init(app), 0);
        CConfigImpl cfg;
        cfg.SetProperty("type", "sink");
        cfg.SetProperty("sink.device", "netlog");
        cfg.SetProperty("sink.level", std::vector<std::string>{"E_CRITICAL", "E_ERROR", "E_WARNING", "E_NOTICE",
                                                               "E_SYSINFO", "E_PROINFO", "E_APPINFO", "E_DEBUG"});
        CLogger* logger = CSingleton<CLogger>::Instance();
        EXPECT_EQ(logger->Initial(&cfg), 0);
        EXPECT_EQ(logger->Start(), 0);
        EXPECT_TRUE(logger->RegisterNetLog(&log));
        CCommUi::Set(&commUi);
    }
    ~World()
    {
        CCommUi::Set(nullptr);
        CSingleton<CLogger>::Instance()->UnRegisterNetLog(&log);
        comm->Finish();
        sim->Stop();
        mfc::SetAppFolder("");
    }
    void WriteConfig(const std::map<std::string, std::string>& overrides)
    {
        EXPECT_EQ(sim->WriteConfig(app, overrides), 0);
    }
};

World* g_world = nullptr;

class WorldEnvironment : public ::testing::Environment {
public:
    void SetUp() override { g_world = new World(); }
    void TearDown() override
    {
        delete g_world;
        g_world = nullptr;
    }
};

const auto* const kWorld = ::testing::AddGlobalTestEnvironment(new WorldEnvironment());

std::string ReadFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

struct Prompt {
    std::vector<std::string> texts;
    int icon = 0;
    bool Shows(const std::string& text) const
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
};

class Login : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.sim->ResetKnobs();
        w.WriteConfig({});
        sessionInfo = SessionInfo();
        sessionInfo.requestTimeout = 10;
        bankHeadTemplate = BankHead();
        handler = std::make_unique<GLTranHandler::CGLTranHandler>();
        handler->Init(w.comm.get());
    }

    // The next `n` prompt boxes are answered OK and recorded.
    void ExpectPrompts(int n)
    {
        for (int i = 0; i < n; ++i)
            services.ScriptModal(IDD_PROMPT, [this](const mfc::ModalInfo& info) {
                Prompt p;
                p.texts = info.texts;
                if (auto* dlg = dynamic_cast<CPromptDlg*>(info.dialog))
                    p.icon = dlg->GetIcon();
                prompts.push_back(p);
                return static_cast<INT_PTR>(IDOK);
            });
    }

    int LoginAs(const std::string& user, std::string password, bool showFailure = true)
    {
        sessionInfo.bankNo = "0001";
        return handler->Login("127.0.0.1", user, password,
                              std::to_string(w.sim->Route(ERoute::B1C).Port()), showFailure);
    }

    std::vector<ShortRequest> Seen(ERoute route) { return w.sim->Route(route).Requests(); }

    // A script that answers as the demo data would, then lets `change` edit
    // the answer body.
    frontsim::HandlerTable::Handler DemoThen(const std::string& key, std::function<void(std::string&)> change)
    {
        auto table = std::make_shared<frontsim::HandlerTable>();
        frontsim::RegisterManageAnswers(*table, frontsim::DemoData::Default());
        return [table, key, change](const ShortRequest& rq, ShortAnswer& a) {
            table->Find(key)(rq, a);
            std::string body = a.packet.GetBody();
            change(body);
            a.SetBody(body);
        };
    }

    World& w = *g_world;
    mfc::CGTestServices services;
    std::vector<Prompt> prompts;
    std::unique_ptr<GLTranHandler::CGLTranHandler> handler;
};

std::string Put(std::string body, std::size_t offset, std::size_t width, const std::string& text)
{
    std::string t = text.substr(0, width);
    body.replace(offset, width, t + std::string(width - t.size(), ' '));
    return body;
}

TEST_F(Login, DemoCustomerLogsInWithEverySignUp)
{
    std::string password = "123456";
    const std::string digest = DigestPassword(password);
    const std::size_t logBefore = w.log.Text().size();
    sessionInfo.bankNo = "0001";
    ASSERT_EQ(handler->Login("127.0.0.1", "demo01", password, std::to_string(w.sim->Route(ERoute::B1C).Port()), true),
              0);
    EXPECT_TRUE(password.empty()) << "the clear password is overwritten once digested";

    // The login request on B1C: body, header and the proposed session key.
    const auto b1c = Seen(ERoute::B1C);
    ASSERT_EQ(b1c.size(), 1u);
    const std::string body = b1c[0].packet.GetBody();
    EXPECT_EQ(body.size(), 244u);
    EXPECT_EQ(body.substr(0, 6), "900008");
    EXPECT_EQ(body.substr(200, 12), "demo01      ");
    EXPECT_EQ(body.substr(212, 32), digest);
    const tagReqHead h = b1c[0].Head();
    EXPECT_EQ(std::string(h.commandKey), "D001");
    EXPECT_EQ(std::string(h.branchId), commKeys.builtInKey.substr(0, 12));
    EXPECT_EQ(std::string(h.ext1), commKeys.builtInKey.substr(12, 10));
    EXPECT_EQ(std::string(h.ext2), commKeys.builtInKey.substr(22, 2) + std::string(8, ' '));
    EXPECT_EQ(std::string(h.userIdField), "demo01    ");
    EXPECT_EQ(std::string(h.serialNo).size(), 8u);
    EXPECT_LT(std::string(h.serialNo), "f0000001");

    // Then D003 and D008 on B6C, with the session's certificate and customer.
    const auto b6c = Seen(ERoute::B6C);
    ASSERT_EQ(b6c.size(), 2u);
    EXPECT_EQ(b6c[0].CommandKey(), "D003");
    EXPECT_EQ(b6c[0].packet.GetBody().substr(232, 34), "10110101199001011234              ");
    EXPECT_EQ(b6c[0].packet.GetBody().substr(160, 8), "MG000000") << "management requests carry mgmtAccount";
    EXPECT_EQ(b6c[1].CommandKey(), "D008");
    EXPECT_EQ(b6c[1].packet.GetBody().substr(200, 32), "C00000000110110101199001011234  ");

    // The session values.
    EXPECT_EQ(sessionInfo.userId, "demo01");
    EXPECT_EQ(sessionInfo.customerName, "张三");
    EXPECT_EQ(sessionInfo.customerNo, "C000000001");
    EXPECT_EQ(sessionInfo.enabledBusinesses, "0601|0802|1101|1201|0001");
    EXPECT_EQ(sessionInfo.email, "demo01@demo.cn");
    EXPECT_EQ(sessionInfo.custField5, "010-88886667");
    EXPECT_EQ(sessionInfo.loginPasswordDigest, digest);
    EXPECT_EQ(sessionInfo.loginAddress, "127.0.0.1");
    EXPECT_EQ(sessionInfo.sessionKey, commKeys.builtInKey);
    EXPECT_EQ(sessionInfo.sessionId, commKeys.builtInSessionId);
    EXPECT_TRUE(sessionInfo.goldSignUp.isSigned);
    EXPECT_EQ(sessionInfo.goldSignUp.Account(), "GOLD0001");
    EXPECT_EQ(sessionInfo.goldUserId, "HJ00000001");
    EXPECT_TRUE(sessionInfo.fundSignUp.isSigned);
    EXPECT_EQ(sessionInfo.fundSignUp.Account(), "FUND0001");
    EXPECT_TRUE(sessionInfo.wealthSignUp.isSigned);
    EXPECT_EQ(sessionInfo.wealthField10, "LC00000001");
    ASSERT_EQ(GetCustodyAccountCount(), 2);
    EXPECT_EQ(GetCustodyAccount(0)->HeadCode, "CUST0001");
    EXPECT_EQ(GetCustodyAccount(0)->FirmName, "苒峤证券股份有限公司");
    EXPECT_EQ(GetCustodyAccount(1)->FundAccount, "880000000002");
    EXPECT_EQ(sessionInfo.riskLevel, "3");

    // The bank-head template and Config.ini.
    EXPECT_EQ(bankHeadTemplate.Field(12, 100), "DEMO-SESSION-0001" + std::string(83, ' '));
    EXPECT_EQ(bankHeadTemplate.Field(156, 4), "0001");
    const std::string ini = ReadFile(w.app + "Config.ini");
    EXPECT_NE(ini.find("QUORIN.UserID=demo01"), std::string::npos);

    // Neither the password nor its digest reaches the log or the ini file.
    const std::string log = w.log.Text().substr(logBefore);
    for (const std::string& secret : {std::string("123456"), digest}) {
        EXPECT_EQ(log.find(secret), std::string::npos);
        EXPECT_EQ(ini.find(secret), std::string::npos);
    }

    // A second login sends nothing.
    std::string again = "whatever";
    EXPECT_EQ(handler->Login("127.0.0.1", "demo01", again, "1", true), 0);
    EXPECT_EQ(Seen(ERoute::B1C).size(), 1u);
}

TEST_F(Login, RefusalsShowTheServersMessage)
{
    struct Case {
        const char* user;
        const char* password;
        const char* shown;
    } cases[] = {
        {"demo01", "999999", "登录密码错误"},
        {"nobody", "123456", "用户不存在"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        prompts.clear();
        ExpectPrompts(1);
        EXPECT_EQ(LoginAs(c.user, c.password), -1);
        ASSERT_EQ(prompts.size(), 1u);
        EXPECT_TRUE(prompts[0].Shows(c.shown));
        EXPECT_EQ(prompts[0].icon, CPromptDlg::kIconError);
        EXPECT_FALSE(handler->IsLoggedIn());
    }
    EXPECT_TRUE(Seen(ERoute::B6C).empty()) << "no sign-up query after a refusal";
}

TEST_F(Login, LoggedInElsewhereEndsTheProgram)
{
    ExpectPrompts(1);
    EXPECT_EQ(LoginAs("demo03", "123456"), -1);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("当前账号已在其他地方登录，您将被强制退出！"));
    EXPECT_EQ(prompts[0].icon, CPromptDlg::kIconWarning);
    EXPECT_EQ(services.Exits(), std::vector<int>{0});
}

TEST_F(Login, FrontEndFailureAndBankMismatch)
{
    w.sim->Route(ERoute::B1C).SetFault({EFault::Hjer02, {}});
    ExpectPrompts(1);
    EXPECT_EQ(LoginAs("demo01", "123456"), -1);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("前置机连接服务器失败！"));

    w.sim->Route(ERoute::B1C).ClearFault();
    prompts.clear();
    ExpectPrompts(1);
    w.WriteConfig({{"LOGIN.bank_no", "0002"}});
    std::string password = "123456";
    EXPECT_EQ(LoginFlow::SubmitLogin(*handler, "demo01", password), -1);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("登录用户非法,请与银行联系!"));
    EXPECT_EQ(sessionInfo.bankNo, "0002");
    EXPECT_TRUE(Seen(ERoute::B6C).empty());
}

TEST_F(Login, SecondAddressWhenTheFirstIsDown)
{
    w.sim->SetFirstLoginAddressDown(true);
    w.WriteConfig({{"QUORIN.NETTIMEOUT", "7"}});
    std::string password = "123456";
    EXPECT_EQ(LoginFlow::SubmitLogin(*handler, " demo01 ", password), 0) << "no prompt at all";
    EXPECT_EQ(sessionInfo.loginAddress, "127.0.0.1");
    EXPECT_EQ(sessionInfo.requestTimeout, 7);
    EXPECT_EQ(sessionInfo.userId, "demo01");
    EXPECT_TRUE(password.empty());
}

TEST_F(Login, BothAddressesDownShowOneFailure)
{
    w.sim->Route(ERoute::B1C).SetRefuse(true);
    ExpectPrompts(1);
    std::string password = "123456";
    EXPECT_EQ(LoginFlow::SubmitLogin(*handler, "demo01", password), -2);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("连接服务器失败！"));
    EXPECT_TRUE(password.empty());
}

TEST_F(Login, UnconfigurableRouteFailsWithThePromptOnlyWhenAsked)
{
    GLTranHandler::CGLTranHandler unrouted;
    unrouted.Init(nullptr);
    std::string password = "123456";
    EXPECT_EQ(unrouted.Login("127.0.0.1", "demo01", password, "1", false), -2);
    EXPECT_TRUE(prompts.empty());
    ExpectPrompts(1);
    password = "123456";
    EXPECT_EQ(unrouted.Login("127.0.0.1", "demo01", password, "1", true), -2);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("连接服务器失败！"));
}

TEST_F(Login, CustomerWithoutSignUpsAndExpiredRisk)
{
    ASSERT_EQ(LoginAs("demo02", "123456"), 0);
    EXPECT_FALSE(sessionInfo.goldSignUp.isSigned);
    EXPECT_FALSE(sessionInfo.fundSignUp.isSigned);
    EXPECT_FALSE(sessionInfo.wealthSignUp.isSigned);
    EXPECT_EQ(GetCustodyAccountCount(), 0);
    EXPECT_EQ(sessionInfo.riskLevel, "") << "the assessment expired in 2020";
    EXPECT_EQ(sessionInfo.email, "") << "\"YY0181\" stores nothing";
}

TEST_F(Login, SignUpRecordsInAnswerOrderAndCountClamped)
{
    // A fund and two custody records, announced as nine.
    w.sim->Handlers().SetScript("D003", [](const ShortRequest& rq, ShortAnswer& a) {
        std::string body = rq.packet.GetBody().substr(0, 200);
        body = Put(body, 6, 6, "000000");
        body += std::string(198, ' ');
        body = Put(body, 394, 4, "9");
        const std::pair<const char*, const char*> recs[] = {
            {"1201", "0|1|2|FUNDAC01"}, {"0802", "0|1|2|CUSTAC01"}, {"0802", "0|1|2|CUSTAC02"}};
        for (const auto& [code, list] : recs) {
            std::string r(267, ' ');
            r = Put(r, 0, 4, code);
            r = Put(r, 203, 64, list);
            body += r;
        }
        a.SetBody(body);
    });
    const std::size_t logBefore = w.log.Text().size();
    ASSERT_EQ(LoginAs("demo01", "123456"), 0);
    EXPECT_TRUE(sessionInfo.fundSignUp.isSigned);
    EXPECT_EQ(sessionInfo.fundSignUp.Account(), "FUNDAC01");
    EXPECT_FALSE(sessionInfo.goldSignUp.isSigned);
    ASSERT_EQ(GetCustodyAccountCount(), 2);
    EXPECT_EQ(GetCustodyAccount(0)->HeadCode, "CUSTAC01");
    EXPECT_EQ(GetCustodyAccount(1)->HeadCode, "CUSTAC02");
    EXPECT_NE(w.log.Text().find("clamped", logBefore), std::string::npos);
}

TEST_F(Login, SignUpQueryFailureRefusesTheLogin)
{
    w.sim->Handlers().SetScript("D003", [](const ShortRequest&, ShortAnswer& a) { a.fault.kind = EFault::Close; });
    ExpectPrompts(1);
    EXPECT_EQ(LoginAs("demo01", "123456"), -1);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("D003 : 连接服务器失败！"));
    EXPECT_FALSE(handler->IsLoggedIn());
}

TEST_F(Login, RiskLevelByExpiryDate)
{
    // The services' clock reads 2026-01-05.
    struct Case {
        const char* expiry;
        const char* code;
        const char* level;
    } cases[] = {
        {"20260104", "000000", ""},
        {"20260105", "000000", "3"},
        {"20260106", "000000", "3"},
        {"20991231", "YY0025", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expiry) + " " + c.code);
        const std::string expiry = c.expiry, code = c.code;
        w.sim->Handlers().SetScript("D008", DemoThen("D008", [expiry, code](std::string& body) {
                                        body = Put(body, 6, 6, code);
                                        body = Put(body, 404, 8, expiry);
                                    }));
        handler = std::make_unique<GLTranHandler::CGLTranHandler>();
        handler->Init(w.comm.get());
        ASSERT_EQ(LoginAs("demo01", "123456"), 0);
        EXPECT_EQ(sessionInfo.riskLevel, c.level);
    }
}

TEST_F(Login, RiskQueryFailureStillLogsIn)
{
    w.sim->Handlers().SetScript("D008", [](const ShortRequest&, ShortAnswer& a) { a.fault.kind = EFault::Close; });
    ExpectPrompts(1);
    EXPECT_EQ(LoginAs("demo01", "123456"), 0);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("D008 : 连接服务器失败！"));
    EXPECT_EQ(sessionInfo.riskLevel, "");
    EXPECT_TRUE(handler->IsLoggedIn());
}

TEST_F(Login, MessageWithoutBarLeavesTheSessionTextBlank)
{
    w.sim->Handlers().SetScript("D001", DemoThen("D001", [](std::string& body) { body = Put(body, 12, 100, "OK"); }));
    bankHeadTemplate.SetSessionText("left over");
    ASSERT_EQ(LoginAs("demo01", "123456"), 0);
    EXPECT_EQ(bankHeadTemplate.Field(12, 100), std::string(100, ' '));
}

class TradingPassword : public Login {
protected:
    void SetUp() override
    {
        Login::SetUp();
    }
    void LogInAs(const std::string& user)
    {
        ASSERT_EQ(LoginAs(user, "123456"), 0);
        w.sim->Route(ERoute::B6C).ClearRecords();
    }
};

TEST_F(TradingPassword, CheckedByTheBank)
{
    LogInAs("demo01");
    EXPECT_EQ(VerifyTradingPassword(handler.get(), "654321"), ETradingPasswordResult::Accepted);
    const auto seen = Seen(ERoute::B6C);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].CommandKey(), "D009");
    const std::string body = seen[0].packet.GetBody();
    ASSERT_EQ(body.size(), 243u);
    EXPECT_EQ(body.substr(0, 6), "900024");
    EXPECT_EQ(body.substr(200, 43), "C000000001" + DigestPassword("654321") + "1");

    ExpectPrompts(3);
    EXPECT_EQ(VerifyTradingPassword(handler.get(), "111111"), ETradingPasswordResult::Refused);
    EXPECT_EQ(VerifyTradingPassword(handler.get(), ""), ETradingPasswordResult::Empty);
    EXPECT_EQ(VerifyTradingPassword(handler.get(), "12345"), ETradingPasswordResult::BadLength);
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_TRUE(prompts[0].Shows("交易密码错误"));
    EXPECT_TRUE(prompts[1].Shows("交易密码不能为空"));
    EXPECT_TRUE(prompts[2].Shows("密码长度在6-10之间！"));
    EXPECT_EQ(Seen(ERoute::B6C).size(), 2u) << "nothing is sent for an empty or short password";
}

TEST_F(TradingPassword, OtherChannelNeverAccepts)
{
    LogInAs("demo04");
    ExpectPrompts(1);
    EXPECT_EQ(VerifyTradingPassword(handler.get(), "654321"), ETradingPasswordResult::OtherChannel);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows(
        "你已通过其他渠道登录并进行过资金类交易，\n如要通过客户端进行资金类交易，请退出后重新登录，\n查询类可继续进行。"));
}

TEST_F(TradingPassword, FailuresOfTheExchange)
{
    LogInAs("demo01");
    w.sim->Handlers().SetScript("D009", [](const ShortRequest&, ShortAnswer& a) { a.fault.kind = EFault::Close; });
    ExpectPrompts(1);
    EXPECT_EQ(VerifyTradingPassword(handler.get(), "654321"), ETradingPasswordResult::CommError);
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_TRUE(prompts[0].Shows("D009 : 连接服务器失败！"));

    prompts.clear();
    w.sim->Handlers().SetScript("D009", DemoThen("D009", [](std::string& body) { body = Put(body, 6, 6, "YY4945"); }));
    ExpectPrompts(1);
    EXPECT_EQ(VerifyTradingPassword(handler.get(), "654321"), ETradingPasswordResult::Refused);
    EXPECT_EQ(services.Exits(), std::vector<int>{0});
}

} // namespace
