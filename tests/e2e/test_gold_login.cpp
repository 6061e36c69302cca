// The gold login against the simulated front end: base tables downloaded,
// cached in HJDATA.ini and refreshed by version, a refused login, the gold
// user id in the request header, the logout and the broadcast channel with
// broadcasts reaching the caches.
#include "E2eEnv.h"

#include "CHJTranHandler.h"
#include "CProtocolCpCli.h"
#include "HJSessionInfo.h"
#include "ProfileFile.h"
#include "ReqHead.h"
#include "SessionInfo.h"
#include "frontsim/GoldAnswers.h"
#include "frontsim/GoldBroadcaster.h"

#include "CBroadcastPacket.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace e2e;
using namespace std::chrono_literals;

namespace {

// Loaded once for the whole test program; a failed load is recorded as a test failure, but the
// data is returned all the same.
frontsim::GoldDemoData& Demo()
{
    static frontsim::GoldDemoData data = [] {
        frontsim::GoldDemoData d;
        EXPECT_TRUE(d.Load(frontsim::GoldDemoData::DefaultPath()));
        return d;
    }();
    return data;
}

// One answer set for all tests, built on the demo data; SetUp and TearDown reset it so that
// settings such as a version or a refusal do not carry over.
frontsim::GoldAnswers& Answers()
{
    static frontsim::GoldAnswers answers(Demo());
    return answers;
}

class GoldLogin : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.Reset();
        Answers().Reset();
        Answers().Install(env.Sim().Handlers());
        // theHJTranHandler is one object for the whole program, so it is initialised and
        // registered as a receiver only once; every step after this repeats for each test.
        static bool initialised = false;
        if (!initialised) {
            theHJTranHandler.Init(&env.Comm());
            env.Comm().RegisterReceiver(&theHJTranHandler);
            initialised = true;
        }
        sessionInfo.loginAddress = "127.0.0.1";
        sessionInfo.goldUserId = "G1001";
        sessionInfo.bankNo = "0001";
        sessionInfo.loginPasswordDigest = "d47674ac2c7e54972b55dccb0338e717";
        // No cache file, the server's current version and is_down_para 0: each test starts from
        // that state unless it writes something else.
        std::filesystem::remove(DataPath());
        WriteConfigValue("HJ.ver_num", Answers().Version());
        WriteConfigValue("HJ.is_down_para", "0");
        // Prompts left by an earlier test are taken and dropped.
        env.Prompts().Take();
    }

    void TearDown() override
    {
        // Stops the broadcast channel a test opened; GetYC is null when none was opened.
        if (CProtocolCpCli* yc = env.Comm().GetYC())
            yc->Stop();
        Answers().Reset();
    }

    std::string DataPath() const { return env.AppFolder() + "HJDATA.ini"; }
    std::string ConfigValue(const char* key) const
    {
        // Reads the Info section of Config.ini in the application folder; a missing key reads as
        // empty.
        return mfc::CProfileFile::Lookup("Info", key, env.AppFolder() + "Config.ini").value_or("");
    }
    void WriteConfigValue(const char* key, const std::string& value) const
    {
        mfc::CProfileFile::WriteString("Info", key, value.c_str(), env.AppFolder() + "Config.ini");
    }
    std::string DataValue(const char* key) const
    {
        // The same lookup in the cache file; the file is removed in SetUp, so before any login
        // every key reads as empty.
        return mfc::CProfileFile::Lookup("Info", key, DataPath()).value_or("");
    }

    // The command keys B2C received since the last call.
    std::vector<std::string> Keys()
    {
        // The records are cleared after reading, so each call returns only the requests made since
        // the previous call; a call whose result is ignored just resets the record.
        std::vector<std::string> keys;
        for (const auto& r : env.Sim().Route(ERoute::B2C).Requests())
            keys.push_back(r.CommandKey());
        env.Sim().Route(ERoute::B2C).ClearRecords();
        return keys;
    }

    E2eEnv& env = E2eEnv::Get();
};

TEST_F(GoldLogin, DownloadsThenCachesThenRefreshesByVersion)
{
    // 1: a current version and no cache: the three tables are downloaded.
    ASSERT_TRUE(theHJTranHandler.Login());
    EXPECT_TRUE(theHJTranHandler.IsLoggedIn());
    // With is_down_para 0 and no cache, the login 8001 is followed by the downloads 1002, 1004 and
    // 1001, and is_down_para is then set to 1.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"8001", "1002", "1004", "1001"}));
    EXPECT_EQ(theHJTranHandler.GetProducts().size(), Demo().products.size());
    EXPECT_EQ(theHJTranHandler.GetVarieties().size(), 3u);   // the destroyed variety is skipped
    const auto exch = theHJTranHandler.GetCodeTable(kCodeExchCode);
    ASSERT_EQ(exch.size(), 8u);                              // "4061" is never stored
    EXPECT_EQ(exch[0].code_id, "4011");
    EXPECT_EQ(ConfigValue("HJ.is_down_para"), "1");
    EXPECT_EQ(hjSessionInfo.UserId(), Demo().Session("user_id"));
    EXPECT_EQ(hjSessionInfo.ExchDate(), "20261214");
    EXPECT_EQ(hjSessionInfo.LastExchDate(), "20261211");
    EXPECT_EQ(hjSessionInfo.NoAffirmReportCount(), 1);
    // A clean login shows no prompt.
    EXPECT_TRUE(env.Prompts().Take().empty());

    // 2: the answer brings the tables: they are written, with stores and cities.
    ASSERT_TRUE(theHJTranHandler.Login());
    // With is_down_para 1 the login also sends 1006 and 1007; the tables are written to
    // HJDATA.ini, and is_down_para goes back to 0.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"8001", "1006", "1007"}));
    EXPECT_FALSE(DataValue("prod_code").empty());
    EXPECT_FALSE(DataValue("code_table").empty());
    EXPECT_NE(DataValue("store_code").find("S001"), std::string::npos);
    EXPECT_NE(DataValue("city_code").find("310000"), std::string::npos);
    EXPECT_EQ(ConfigValue("HJ.is_down_para"), "0");
    EXPECT_EQ(ConfigValue("HJ.ver_num"), Answers().Version());
    EXPECT_EQ(theHJTranHandler.GetVarieties().size(), 4u);   // a cached list keeps every row
    EXPECT_EQ(theHJTranHandler.GetCodeTable(kCodeExchCode).size(), 8u);
    EXPECT_EQ(theHJTranHandler.GetProducts().size(), Demo().products.size());

    // 3: everything from the cache.
    ASSERT_TRUE(theHJTranHandler.Login());
    // Only the login is sent; the tables come from HJDATA.ini.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"8001"}));

    // 4: a newer version on the server refreshes the cache.
    Answers().SetVersion("1.0.10");
    // Two copies of each table, so the product count doubles once the refreshed cache is read.
    Answers().SetTableCopies(2);
    ASSERT_TRUE(theHJTranHandler.Login());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"8001", "1006", "1007"}));
    // The server's newer version is stored as the client's own.
    EXPECT_EQ(ConfigValue("HJ.ver_num"), "1.0.10");
    EXPECT_EQ(theHJTranHandler.GetProducts().size(), 2 * Demo().products.size());
}

TEST_F(GoldLogin, HugeCachedTablesAreReadWhole)
{
    // Three hundred copies make the cached product entry longer than 30000 characters.
    Answers().SetTableCopies(300);
    WriteConfigValue("HJ.is_down_para", "1");
    ASSERT_TRUE(theHJTranHandler.Login());
    ASSERT_GT(DataValue("prod_code").size(), 30000u);
    // Clears the keys recorded for the first login.
    Keys();
    ASSERT_TRUE(theHJTranHandler.Login());
    EXPECT_EQ(Keys(), (std::vector<std::string>{"8001"}));
    // The second login downloads nothing and still finds every product, so the long entry was read
    // in full.
    EXPECT_EQ(theHJTranHandler.GetProducts().size(), 300 * Demo().products.size());
}

TEST_F(GoldLogin, EmptyServerVersionIsStoredAsOneZeroZero)
{
    Answers().SetVersion("");
    WriteConfigValue("HJ.is_down_para", "1");
    ASSERT_TRUE(theHJTranHandler.Login());
    // An empty server version is stored as 1.0.0, and the download flag is cleared as usual.
    EXPECT_EQ(ConfigValue("HJ.ver_num"), "1.0.0");
    EXPECT_EQ(ConfigValue("HJ.is_down_para"), "0");
}

TEST_F(GoldLogin, BrokenCachedTableIsDownloadedAgain)
{
    WriteConfigValue("HJ.is_down_para", "1");
    ASSERT_TRUE(theHJTranHandler.Login());
    // Cuts the cached product table off in the middle of a row.
    mfc::CProfileFile::WriteString("Info", "prod_code", "(('Au99.99','cut", DataPath());
    Keys();
    ASSERT_TRUE(theHJTranHandler.Login());
    // Only the product table is downloaded again; the other tables still come from the cache.
    EXPECT_EQ(Keys(), (std::vector<std::string>{"8001", "1002"}));
    EXPECT_EQ(theHJTranHandler.GetProducts().size(), Demo().products.size());
}

TEST_F(GoldLogin, RefusalPromptsAndStaysLoggedOut)
{
    // The handler is shared, so the test first logs out of whatever session an earlier test left;
    // the login that follows is refused.
    ASSERT_TRUE(theHJTranHandler.Logout());
    Answers().RefuseLogin("HJ100001", "用户不存在");
    EXPECT_FALSE(theHJTranHandler.Login());
    EXPECT_FALSE(theHJTranHandler.IsLoggedIn());
    const auto prompts = env.Prompts().Take();
    ASSERT_EQ(prompts.size(), 1u);
    // The refusal text is shown as the prompt, with icon 2 and an OK button only.
    EXPECT_EQ(prompts[0].text, "用户不存在");
    EXPECT_EQ(prompts[0].icon, 2);
    EXPECT_TRUE(prompts[0].okOnly);
}

TEST_F(GoldLogin, FailingDownloadPromptsAndLoginGoesOn)
{
    // Only the product download fails: the login still succeeds, the products stay empty, the
    // varieties are loaded and one prompt is shown.
    Answers().FailDownload("1002");
    ASSERT_TRUE(theHJTranHandler.Login());
    EXPECT_TRUE(theHJTranHandler.GetProducts().empty());
    EXPECT_FALSE(theHJTranHandler.GetVarieties().empty());
    const auto prompts = env.Prompts().Take();
    ASSERT_EQ(prompts.size(), 1u);
    EXPECT_EQ(prompts[0].text, "获取合约代码异常");
}

TEST_F(GoldLogin, HeaderCarriesTheWholeGoldUserIdAndNoDigestIsLogged)
{
    // A longer id is put in the request header first, so the gold login must write its own id over
    // all of it.
    SetReqHeadUserId("BANKUSER99");   // the management login's longer id
    sessionInfo.goldUserId = "G12";
    ASSERT_TRUE(theHJTranHandler.Login());
    const auto requests = env.Sim().Route(ERoute::B2C).Requests();
    ASSERT_FALSE(requests.empty());
    const tagReqHead head = requests[0].Head();
    EXPECT_EQ(requests[0].CommandKey(), "8001");
    // The id is padded with spaces to ten characters, so no character of the longer id is left
    // behind.
    EXPECT_EQ(std::string(head.userIdField), "G12       ");
    EXPECT_EQ(std::string(head.flagC), "21");
    EXPECT_EQ(std::string(head.flagD), "2 ");
    std::string v;
    requests[0].packet.GetParameterVal("user_id", v);
    EXPECT_EQ(v, "G12");
    requests[0].packet.GetParameterVal("user_pwd", v);
    // The digest does go out in the login request; the check at the end is that it never reaches a
    // log.
    EXPECT_EQ(v, sessionInfo.loginPasswordDigest);
    requests[0].packet.GetParameterVal("bank_no", v);
    EXPECT_EQ(v, "0001");
    // The session keeps the first eight characters of the login's serial number.
    EXPECT_EQ(hjSessionInfo.LoginSerialNo(), std::string(head.serialNo).substr(0, 8));

    // Later gold requests carry the answer's branch.
    env.Sim().Route(ERoute::B2C).ClearRecords();
    ASSERT_TRUE(theHJTranHandler.Logout());
    const auto logout = env.Sim().Route(ERoute::B2C).Requests();
    ASSERT_EQ(logout.size(), 1u);
    // The branch and the user id come from the login answer, not from the session set in SetUp;
    // the first five characters of the header field hold the branch.
    EXPECT_EQ(std::string(logout[0].Head().branchId).substr(0, 5), Demo().Session("branch_id"));
    logout[0].packet.GetParameterVal("user_id", v);
    EXPECT_EQ(v, Demo().Session("user_id"));
    logout[0].packet.GetParameterVal("session_id", v);
    EXPECT_EQ(v, "");
    EXPECT_FALSE(theHJTranHandler.IsLoggedIn());

    // The password digest never reaches the log files.
    for (const auto& e : std::filesystem::recursive_directory_iterator(env.Sim().Folder())) {
        // Only regular files whose path contains /log are read, whole and as bytes.
        if (!e.is_regular_file() || e.path().string().find("/log") == std::string::npos)
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_EQ(text.str().find(sessionInfo.loginPasswordDigest), std::string::npos) << e.path();
    }
}

TEST_F(GoldLogin, FailedLogoutKeepsTheFlag)
{
    ASSERT_TRUE(theHJTranHandler.Login());
    // Closing the connection on the gold route makes the logout fail; the handler then still
    // counts as logged in, and a logout after the fault is cleared succeeds.
    env.Sim().Route(ERoute::B2C).SetFault({frontsim::EFault::Close, {}});
    EXPECT_FALSE(theHJTranHandler.Logout());
    EXPECT_TRUE(theHJTranHandler.IsLoggedIn());
    env.Sim().Route(ERoute::B2C).ClearFault();
    EXPECT_TRUE(theHJTranHandler.Logout());
}

TEST_F(GoldLogin, BroadcastChannelFeedsTheCaches)
{
    ASSERT_TRUE(theHJTranHandler.Login());
    frontsim::BroadcastServer& server = env.Sim().Broadcast();
    // A result of 0 means the channel was opened; its broadcast login carries the user id from the
    // gold login answer.
    ASSERT_EQ(theHJTranHandler.OpenQuotationChannel(), 0);
    ASSERT_TRUE(server.WaitLoggedIn(1, 3000ms));
    std::string user;
    server.Received()[0].GetParameterVal("user_id", user);
    EXPECT_EQ(user, Demo().Session("user_id"));

    frontsim::GoldBroadcaster gen(server, Demo());
    // One quotation entry per contract and one instrument state are added before the generator
    // runs.
    for (std::size_t i = 0; i < gen.ContractCount(); ++i) {
        tagQuotation q;
        q.instID = gen.ContractCode(i);
        theHJTranHandler.AddQuotation(q);
    }
    theHJTranHandler.AddInstState("Au(T+D)", "0");
    env.Messages().Clear();
    // Each step pushes one quotation per contract, the first step plain and the second packed.
    ASSERT_EQ(gen.Step(), static_cast<int>(gen.ContractCount()));   // plain
    ASSERT_EQ(gen.Step(), static_cast<int>(gen.ContractCount()));   // packed
    gen.InstState("Au(T+D)", "2");
    gen.Order("onRecvRtnDeferOrder", "D1", "Au(T+D)", 401.5, 2);
    gen.SysStat("20261215", "3");

    // The system-state broadcast is sent last, so seeing its exchange date means the earlier
    // broadcasts have been handled, since the connection delivers them in order.
    ASSERT_TRUE(E2eEnv::WaitUntil([] { return hjSessionInfo.ExchDate() == "20261215"; }, 3000ms));
    tagQuotation q;
    ASSERT_TRUE(theHJTranHandler.GetQuotation("Au(T+D)", q));
    EXPECT_FALSE(q.last.empty());
    // The fifth bid lot is held without a decimal point.
    EXPECT_EQ(q.bidLot5.find('.'), std::string::npos);
    EXPECT_EQ(q.quoteDate, "20261214");
    StringPair state;
    // Index 0 is the one state added above, now changed by the broadcast.
    ASSERT_TRUE(theHJTranHandler.GetInstState(0, state));
    EXPECT_EQ(state.second, "2");
    ASSERT_EQ(theHJTranHandler.GetDeferOrders().size(), 1u);
    EXPECT_EQ(theHJTranHandler.GetDeferOrders()[0].price, 401.5);
}

} // namespace

namespace {

TEST_F(GoldLogin, BroadcastFaultsAndTheForcedLogout)
{
    ASSERT_TRUE(theHJTranHandler.Login());
    frontsim::BroadcastServer& server = env.Sim().Broadcast();
    ASSERT_EQ(theHJTranHandler.OpenQuotationChannel(), 0);
    ASSERT_TRUE(server.WaitLoggedIn(1, 3000ms));
    frontsim::GoldBroadcaster gen(server, Demo());
    tagQuotation entry;
    entry.instID = "Au(T+D)";
    theHJTranHandler.AddQuotation(entry);
    // A handle value used only as the registered target; the posted messages must name it.
    const HWND page = reinterpret_cast<HWND>(0x4747);
    RegisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyForceLogout), page);
    int marker = 0;
    // Each call sends a system state with a date new to this test and waits until the session
    // shows it, so everything pushed before it has been handled.
    auto flush = [&] {
        const std::string date = "2027010" + std::to_string(++marker);
        gen.SysStat(date, "2");
        ASSERT_TRUE(E2eEnv::WaitUntil([&] { return hjSessionInfo.ExchDate() == date; }, 3000ms));
    };
    // The index is checked against the generator on the next line before it is used.
    const std::size_t au = 4;   // Au(T+D) in the demo data
    ASSERT_EQ(gen.ContractCode(au), "Au(T+D)");

    // Unknown api names change nothing.
    gen.SetUnknownApi(true);
    // With unknown api names, the step's quotations leave the Au(T+D) entry without a last price.
    gen.Step();
    flush();
    tagQuotation q;
    ASSERT_TRUE(theHJTranHandler.GetQuotation("Au(T+D)", q));
    EXPECT_EQ(q.last, "");
    gen.SetUnknownApi(false);

    // Unknown fields are skipped; a cut packed buffer keeps what came before
    // the cut and leaves the date alone.
    gen.SetUnknownFields(true);
    // A plain quotation with unknown fields still sets the last price: the fields the client knows
    // are taken and the rest are skipped.
    CBroadcastPacket plain = gen.NextQuotation(au, false);
    server.Push(plain);
    flush();
    ASSERT_TRUE(theHJTranHandler.GetQuotation("Au(T+D)", q));
    EXPECT_FALSE(q.last.empty());
    EXPECT_EQ(q.quoteDate, "20261214");
    // The packed buffer is cut before its end.
    gen.SetCutZipped(true);
    CBroadcastPacket cut = gen.NextQuotation(au, true);
    server.Push(cut);
    flush();
    tagQuotation after;
    ASSERT_TRUE(theHJTranHandler.GetQuotation("Au(T+D)", after));
    EXPECT_EQ(after.quoteDate, "20261214");
    EXPECT_NE(after.sequenceNo, q.sequenceNo);   // items before the cut were written

    // The forced logout: not for our own serial number, once for another.
    env.Messages().Clear();
    // A forced logout carrying the client's own login serial number posts nothing.
    gen.ForceLogout(hjSessionInfo.LoginSerialNo());
    flush();
    // Two forced logouts for other serial numbers before one flush give only one message, posted
    // to the registered window.
    gen.ForceLogout("someone-else");
    gen.ForceLogout("someone-else-again");
    flush();
    int forced = 0;
    for (const auto& m : env.Messages().Messages())
        if (m.message == WM_HJ_FORCE_LOGOUT) {
            ++forced;
            EXPECT_EQ(m.wnd, page);
            EXPECT_TRUE(m.posted);
        }
    EXPECT_EQ(forced, 1);
    // Unregistered at the end, so later tests do not post to this handle.
    UnregisterNotifyWnd(CTranHandler::GetNotifyWnds(&theHJTranHandler, HJTranHandler::kNotifyForceLogout), page);
}

} // namespace
