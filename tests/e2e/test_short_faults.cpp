// The front end's fault knobs against the short routes: every spoiled answer
// fails the request (never success, never a half-filled answer record), a
// "HJER02" answer shows its prompt, and the next request works again.
#include "E2eEnv.h"

#include "CProcessInterfaceB2C.h"
#include "CTcpShortCpCli.h"
#include "Config.h"
#include "ReqHead.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace e2e;
using frontsim::EFault;
using frontsim::Fault;
using frontsim::ShortAnswer;
using frontsim::ShortRequest;
using namespace std::chrono_literals;

namespace {

class ShortFaults : public ::testing::Test {
protected:
    void SetUp() override { env.Reset(); }

    int Send(ERoute route, BodyRsp& rsp, tagRspHead& head)
    {
        BodyReq req;
        req.body = std::string(300, 'q');
        return env.Request(route, req, rsp, head);
    }

    // After a fault the route answers plainly again.
    void ExpectRecovers(ERoute route)
    {
        env.Sim().Route(route).ClearFault();
        env.Sim().Route(route).SetRefuse(false);
        BodyRsp rsp;
        tagRspHead head;
        EXPECT_EQ(Send(route, rsp, head), 0);
        EXPECT_TRUE(rsp.unpacked);
    }

    E2eEnv& env = E2eEnv::Get();
};

struct FaultCase {
    ERoute route;
    EFault fault;
};

class EveryFault : public ShortFaults, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(EveryFault, FailsTheRequestWithoutAnAnswer)
{
    const FaultCase c = GetParam();
    env.Sim().Route(c.route).SetFault(Fault{c.fault, 0ms});
    BodyRsp rsp;
    tagRspHead head;
    std::memset(&head, 'x', sizeof head);
    EXPECT_EQ(Send(c.route, rsp, head), -1);
    EXPECT_FALSE(rsp.unpacked);
    EXPECT_EQ(head.returnCode[0], '\0');
    EXPECT_TRUE(env.Prompts().Take().empty());
    EXPECT_EQ(env.Sim().Route(c.route).RequestCount(), 1);
    ExpectRecovers(c.route);
}

std::vector<FaultCase> AllFaults()
{
    std::vector<FaultCase> out;
    for (EFault f : {EFault::Garbage, EFault::CutFrame, EFault::BadLengthText, EFault::LengthTooSmall,
                     EFault::LengthTooLarge, EFault::Close, EFault::Reset, EFault::BadPadding, EFault::UnknownFlag,
                     EFault::GzipCut, EFault::GzipTrailing})
        out.push_back({ERoute::B2C, f});
    // The login route and the routes with their own answer handling, for the
    // faults that reach their decoders.
    for (ERoute r : {ERoute::B1C, ERoute::B4C, ERoute::B6C})
        for (EFault f : {EFault::CutFrame, EFault::LengthTooSmall, EFault::BadPadding, EFault::UnknownFlag})
            out.push_back({r, f});
    out.push_back({ERoute::B1C, EFault::GzipTrailing});   // gzip is no answer form of B1C at all
    out.push_back({ERoute::B6C, EFault::GzipCut});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Faults, EveryFault, ::testing::ValuesIn(AllFaults()), [](const auto& info) {
    return std::string(frontsim::RouteName(info.param.route)) + "_" + frontsim::FaultName(info.param.fault);
});

TEST_F(ShortFaults, RefusedConnectionFails)
{
    env.Sim().Route(ERoute::B3C).SetRefuse(true);
    BodyRsp rsp;
    tagRspHead head;
    EXPECT_EQ(Send(ERoute::B3C, rsp, head), -1);
    EXPECT_FALSE(rsp.unpacked);
    EXPECT_EQ(env.Sim().Route(ERoute::B3C).RequestCount(), 0);
    ExpectRecovers(ERoute::B3C);
}

TEST_F(ShortFaults, ClosedPortIsAConnectFailure)
{
    // A port nobody listens on: the connect fails, -1, nothing unpacked.
    CConfig* node = env.Comm().GetConfig()->GetProperties("IFB6C");
    ASSERT_NE(node, nullptr);
    std::string port;
    node->GetProperty("port", port);
    {
        frontsim::Listener gone([](frontsim::Connection&) {});
        ASSERT_EQ(gone.Start(), 0);
        node->SetProperty("port", std::to_string(gone.Port()));
    }   // stopped: the port is free again
    env.OpenShortRoutes();
    BodyRsp rsp;
    tagRspHead head;
    EXPECT_EQ(Send(ERoute::B6C, rsp, head), -1);
    EXPECT_FALSE(rsp.unpacked);
    node->SetProperty("port", port);
    env.OpenShortRoutes();
    ExpectRecovers(ERoute::B6C);
}

TEST_F(ShortFaults, Hjer02ShowsThePromptAndFails)
{
    for (const char* code : {"HJER02", "  HJER02  "}) {
        env.Sim().Handlers().SetScript(RouteKey(ERoute::B2C), [code](const ShortRequest&, ShortAnswer& a) {
            a.SetReturnCode(code);
            a.SetBody("still an answer");
        });
        BodyRsp rsp;
        tagRspHead head;
        EXPECT_EQ(Send(ERoute::B2C, rsp, head), -1) << code;
        const auto prompts = env.Prompts().Take();
        ASSERT_EQ(prompts.size(), 1u) << code;
        EXPECT_EQ(prompts[0].text, "前置机连接服务器失败！");
        EXPECT_EQ(prompts[0].icon, CCommUi::kIconError);
        EXPECT_TRUE(prompts[0].okOnly);
    }
    // The knob form of the same answer.
    env.Sim().Handlers().ClearScripts();
    env.Sim().Route(ERoute::B4C).SetFault(Fault{EFault::Hjer02, 0ms});
    BodyRsp rsp;
    tagRspHead head;
    EXPECT_EQ(Send(ERoute::B4C, rsp, head), -1);
    EXPECT_EQ(env.Prompts().Take().size(), 1u);
    ExpectRecovers(ERoute::B4C);
}

TEST_F(ShortFaults, Hjer02IsOnlyReadFromARealAnswer)
{
    // A failed exchange leaves the header zeroed: no prompt, the failure code.
    env.Sim().Route(ERoute::B2C).SetFault(Fault{EFault::Close, 0ms});
    BodyRsp rsp;
    tagRspHead head;
    std::memcpy(head.returnCode, "HJER02    ", 10);
    EXPECT_EQ(Send(ERoute::B2C, rsp, head), -1);
    EXPECT_EQ(head.returnCode[0], '\0');
    EXPECT_TRUE(env.Prompts().Take().empty());
}

TEST_F(ShortFaults, SlowAnswerWithinTheTimeoutArrives)
{
    env.Sim().Route(ERoute::B2C).SetFault(Fault{EFault::Delay, 60ms});
    BodyRsp rsp;
    tagRspHead head;
    EXPECT_EQ(Send(ERoute::B2C, rsp, head), 0);
    EXPECT_TRUE(rsp.unpacked);
}

TEST_F(ShortFaults, AnswerPastTheTimeoutFails)
{
    // The route's own exchange with a short deadline (requests themselves
    // count the time-out in whole seconds).  The answer would come only
    // after kPatience: a time-out is the one way this exchange can end
    // before that; the front end's connection ends with the test program.
    env.Sim().Route(ERoute::B2C).SetFault(Fault{EFault::Delay, kPatience});
    auto* point = dynamic_cast<CTcpShortCpCli<CProcessInterfaceB2C>*>(env.Comm().GetB2C());
    ASSERT_NE(point, nullptr);
    ASSERT_EQ(point->Comm().Connect(), 0);
    CTradePacket request;
    request.SetHeader(reqHead);
    CTradePacket answer;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(point->Process()->SendPacketWithin(request, answer, 150ms), -1);
    EXPECT_EQ(point->Process()->GetLastError(), quillon::EError::Timeout);
    EXPECT_LT(std::chrono::steady_clock::now() - start, kPatience);
    point->Comm().DisConnect();
    ExpectRecovers(ERoute::B2C);
}

} // namespace
