// Two customers at once against one demo front end: two clients, each with
// its own handler set and its own request head, logged in as demo01 and
// demo02 over the client's communication core.  Each sees its own name on
// the delivery slip and in the gold answers and its own balances after the
// other's transfer, whoever logged in last; a wealth purchase lowers the
// settlement balance that the pages show.
#include "CCommHandler.h"
#include "CTradePacket.h"
#include "ReqHead.h"
#include "SessionInfo.h"
#include "TranHandler.h"
#include "frontsim/DemoFrontEnd.h"
#include "frontsim/FixedFields.h"
#include "frontsim/ManageAnswers.h"

#include "ArrayListMsg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

struct BodyReq : tagReq {
    std::string body;
    std::vector<std::pair<std::string, std::string>> params;
    void Pack(CTradePacket& packet) override
    {
        packet.SetBody(body.data(), static_cast<unsigned int>(body.size()));
        for (const auto& [k, v] : params)
            packet.AddParameter(k, v);
    }
};

struct BodyRsp : tagRsp {
    CTradePacket packet;
    int Unpack(CTradePacket& p) override
    {
        packet = p;
        return 0;
    }
    std::string Param(const std::string& key) const
    {
        std::string v;
        packet.GetParameterVal(key, v);
        return v;
    }
};

const char* const kKeys[] = {"D002", "E010", "E013", "B003", "8001", "1020", "5103"};

// One client: its handler set (the login on B1C, the rest on B6C) and the
// user id its request head carries -- the bank user id after its login, the
// gold user id after its gold login -- which its own process keeps in its
// request head.
class Client : public CTranHandler {
public:
    explicit Client(std::string headUser) : m_headUser(std::move(headUser)) {}

    void Init(CommHandler::CCommHandler* comm) override
    {
        CTranHandler::Init(comm);
        SetRoute("D001", comm->GetB1C());
        for (const char* key : kKeys)
            SetRoute(key, comm->GetB6C());
    }
    void SetHeadUser(std::string id) { m_headUser = std::move(id); }

    BodyRsp Ask(const char* key, std::string body, std::vector<std::pair<std::string, std::string>> params = {})
    {
        ClearReqHeadUserId();
        SetReqHeadUserId(m_headUser);
        BodyReq req;
        req.body = std::move(body);
        req.params = std::move(params);
        BodyRsp rsp;
        tagRspHead head{};
        EXPECT_EQ(TranRequest(head, this, key, req, rsp), 0) << key;
        return rsp;
    }
    // A bank-side request: a 200-byte head, then the fields at their places.
    std::string AskBank(const char* key, std::size_t size, const std::vector<std::pair<std::size_t, std::string>>& fields)
    {
        std::string body(size, ' ');
        for (const auto& [at, text] : fields)
            frontsim::Put(body, at, text.size(), text);
        return Ask(key, body).packet.GetBody();
    }

private:
    std::string m_headUser;
};

class TwoCustomers : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        front = new frontsim::DemoFrontEnd(
            frontsim::DemoFrontEnd::Options{true, std::string(), false, &clock, std::string()});
        ASSERT_EQ(front->Load(), "");
        folder = std::filesystem::temp_directory_path() / ("customers-" + std::to_string(::getpid()));
        ASSERT_EQ(front->Start(folder.string()), "");
        comm = new CommHandler::CCommHandler();
        ASSERT_EQ(comm->Init(folder.string() + "/"), 0);
        sessionInfo.sessionKey = commKeys.builtInKey;
        sessionInfo.sessionId = commKeys.builtInSessionId;
        sessionInfo.requestTimeout = 60;
        ASSERT_EQ(comm->OpenInterfaceB1C("127.0.0.1", std::to_string(front->Sim().Route(frontsim::ERoute::B1C).Port())),
                  0);
        ASSERT_EQ(comm->OpenInterfaceB6C("127.0.0.1"), 0);
    }
    static void TearDownTestSuite()
    {
        comm->Finish();
        front->Stop();
        delete comm;
        delete front;
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void LogIn(Client& c, const char* userId)
    {
        c.Init(comm);
        c.SetHeadUser(userId);
        const std::string body = c.AskBank("D001", 244, {{200, userId}, {212, frontsim::Md5Hex("123456")}});
        ASSERT_EQ(body.substr(6, 6), "000000") << userId;
    }
    static std::string SlipName(Client& c)
    {
        ArrayListMsg rows;
        c.Ask("5103", std::string(), {{"oper_flag", "1"}, {"sheet_no", "TH20261210001"}})
            .packet.GetParameterVal("alm_take_sheet_detail", rows);
        return rows.size() > 0 ? rows.GetValue(0).GetStringEx(4) : std::string("(no slip)");
    }
    static double CanGet(Client& c)
    {
        return std::atof(c.Ask("1020", std::string(), {{"oper_flag", "1"}}).Param("f_can_get_bal").c_str());
    }
    static std::string Settlement(Client& c, const std::string& card)
    {
        return c.AskBank("D002", 240, {{200, card}}).substr(236, 19);
    }

    static inline frontsim::ManualClock clock;
    static inline frontsim::DemoFrontEnd* front = nullptr;
    static inline CommHandler::CCommHandler* comm = nullptr;
    static inline std::filesystem::path folder;
};

TEST_F(TwoCustomers, EachSeesItsOwnNameAndBalances)
{
    const std::string card01 = "6222020200112233445", card02 = "6222020200556677889";
    Client one("demo01"), two("demo02");
    LogIn(one, "demo01");
    LogIn(two, "demo02");   // the latest login
    ASSERT_EQ(two.AskBank("E010", 542, {{200, card02}, {345, "10"}, {347, "110101198502023456"}}).substr(6, 6),
              "000000");
    // The gold logins: each head carries the customer's gold user id from now on.
    one.SetHeadUser("HJ00000001");
    two.SetHeadUser("HJ56677889");
    EXPECT_EQ(one.Ask("8001", std::string(), {{"is_down_para", "0"}}).Param("user_name"), "张三");
    EXPECT_EQ(two.Ask("8001", std::string(), {{"is_down_para", "0"}}).Param("user_name"), "李四");
    EXPECT_EQ(SlipName(one), "张三");
    EXPECT_EQ(SlipName(two), "李四");

    const double oneBefore = CanGet(one), twoBefore = CanGet(two);
    ASSERT_EQ(two.AskBank("E013", 248, {{200, card02}, {232, "100000"}, {247, "1"}}).substr(6, 6), "000000");
    EXPECT_NEAR(CanGet(two) - twoBefore, 1000.00, 0.001);
    EXPECT_NEAR(CanGet(one), oneBefore, 0.001) << "demo02's transfer leaves demo01's margin";
    EXPECT_EQ(Settlement(two, card02), "RMB4900000        C");
    EXPECT_EQ(Settlement(one, card01), "RMB12345678       C");
    ASSERT_EQ(one.AskBank("E013", 248, {{200, card01}, {232, "250000"}, {247, "1"}}).substr(6, 6), "000000");
    EXPECT_NEAR(CanGet(one) - oneBefore, 2500.00, 0.001);
    EXPECT_NEAR(CanGet(two) - twoBefore, 1000.00, 0.001) << "demo01's transfer leaves demo02's margin";
    EXPECT_EQ(Settlement(one, card01), "RMB12095678       C");

    // Two wealth purchases of 10,000.00 by demo01 lower its settlement balance.
    for (int i = 0; i < 2; ++i)
        ASSERT_EQ(one.AskBank("B003", 328, {{200, "112026001"}, {288, "1000000"}, {303, "C"}, {306, "01"}})
                      .substr(6, 6),
                  "000000");
    EXPECT_EQ(Settlement(one, card01), "RMB10095678       C");
    EXPECT_EQ(Settlement(two, card02), "RMB4900000        C");
}

} // namespace
