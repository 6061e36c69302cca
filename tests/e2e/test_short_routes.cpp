// Every short route through TranRequest against the simulated front end:
// what goes on the wire, the answer forms each route takes and refuses, and
// the session values that pick keys and ids.
#include "E2eEnv.h"

#include "Config.h"
#include "ReqHead.h"
#include "SessionInfo.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <cstring>

using namespace e2e;
using frontsim::EFault;
using frontsim::ShortAnswer;
using frontsim::ShortRequest;

namespace {

class ShortRoutes : public ::testing::Test {
protected:
    void SetUp() override
    {
        env.Reset();
    }

    E2eEnv& env = E2eEnv::Get();
    frontsim::FrontSim& sim = env.Sim();
};

std::string Trimmed(const char* field)
{
    std::string s(field);
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// A body with GBK text, line breaks, zero bytes and trailing blanks.
std::string AwkwardBody()
{
    std::string body = "黄金 T+D\r\n";
    body.push_back('\0');
    body += std::string(300, 'x') + "  ";
    return body;
}

class EveryRoute : public ShortRoutes, public ::testing::WithParamInterface<ERoute> {};

TEST_P(EveryRoute, CarriesBodyAndParametersBothWays)
{
    const ERoute route = GetParam();
    const std::string key = RouteKey(route);
    sim.Handlers().SetScript(key, [](const ShortRequest& rq, ShortAnswer& a) {
        a.SetBody("echo:" + rq.packet.GetBody());
        std::string v;
        rq.packet.GetParameterVal("k1", v);
        a.packet.AddParameter("k1", v + "!");
        a.packet.AddParameter("rsp_msg", std::string("成功"));
        a.SetReturnCode("00000000");
    });

    BodyReq req;
    req.body = AwkwardBody();
    req.params = {{"k1", "值 with blanks  "}, {"k2 ", "a\nb"}};
    BodyRsp rsp;
    tagRspHead head;
    ASSERT_EQ(env.Request(route, req, rsp, head), 0);

    // The front end saw exactly what the record packed, under the key and
    // serial number of the request header.
    const auto seen = sim.Route(route).Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].CommandKey(), key);
    EXPECT_EQ(seen[0].packet.GetBody(), req.body);
    std::string v;
    ASSERT_EQ(seen[0].packet.GetParameterVal("k2 ", v), 0);
    EXPECT_EQ(v, "a\nb");
    EXPECT_EQ(std::string(seen[0].Head().serialNo), std::string(reqHead.serialNo));
    if (route == ERoute::B1C) {
        EXPECT_EQ(seen[0].flag, 1);
        EXPECT_EQ(seen[0].sessionId, std::string(10, ' '));
    } else {
        EXPECT_EQ(seen[0].flag, 3);
        EXPECT_EQ(seen[0].sessionId, commKeys.builtInSessionId);
    }

    ASSERT_TRUE(rsp.unpacked);
    EXPECT_EQ(rsp.body, "echo:" + req.body);
    EXPECT_EQ(rsp.Param("k1"), "值 with blanks  !");
    EXPECT_EQ(rsp.Param("rsp_msg"), "成功");
    EXPECT_EQ(Trimmed(head.returnCode), "00000000");
    EXPECT_EQ(std::string(head.serialNo), std::string(reqHead.serialNo));
    // B4C answers read as if flagB were "2"; the others keep the request's "1".
    EXPECT_EQ(std::string(head.flagB), route == ERoute::B4C ? "2" : "1");
}

INSTANTIATE_TEST_SUITE_P(Routes, EveryRoute,
                         ::testing::Values(ERoute::B1C, ERoute::B2C, ERoute::B3C, ERoute::B4C, ERoute::B6C),
                         [](const auto& info) { return std::string(frontsim::RouteName(info.param)); });

TEST_F(ShortRoutes, KeyWithoutRouteSendsNothing)
{
    BodyReq req;
    BodyRsp rsp;
    tagRspHead head;
    std::memset(&head, 'x', sizeof head);
    EXPECT_EQ(CTranHandler::TranRequest(head, &env.Handler(), "Z999", req, rsp), -2);
    EXPECT_FALSE(rsp.unpacked);
    EXPECT_EQ(head.returnCode[0], '\0');   // zeroed before anything else
    for (ERoute r : {ERoute::B1C, ERoute::B2C, ERoute::B3C, ERoute::B4C, ERoute::B6C})
        EXPECT_EQ(sim.Route(r).RequestCount(), 0);
}

// The answer forms: which flag, with or without the 8 leading bytes, on
// which route; accepted forms decode to the same answer, the others fail.
struct FormCase {
    ERoute route;
    int flag;
    int keep;       // -1 the route's own form, 0 without, 1 with the 8 leading bytes
    bool accepted;
};

class AnswerForms : public ShortRoutes, public ::testing::WithParamInterface<FormCase> {};

TEST_P(AnswerForms, AcceptsOnlyTheRoutesForms)
{
    const FormCase c = GetParam();
    sim.Handlers().SetScript(RouteKey(c.route), [c](const ShortRequest&, ShortAnswer& a) {
        a.flag = c.flag;
        if (c.keep >= 0)
            a.keepLeading = c.keep == 1;
        a.SetBody("form answer");
        a.packet.AddParameter("p", std::string("v"));
    });
    BodyReq req;
    req.body = "form";
    BodyRsp rsp;
    tagRspHead head;
    const int r = env.Request(c.route, req, rsp, head);
    if (c.accepted) {
        ASSERT_EQ(r, 0);
        EXPECT_EQ(rsp.body, "form answer");
        EXPECT_EQ(rsp.Param("p"), "v");
    } else {
        EXPECT_EQ(r, -1);
        EXPECT_FALSE(rsp.unpacked);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, AnswerForms,
    ::testing::Values(
        // B1C: 3DES only, whole encoding
        FormCase{ERoute::B1C, 3, -1, true}, FormCase{ERoute::B1C, 4, -1, true},
        FormCase{ERoute::B1C, 2, -1, false}, FormCase{ERoute::B1C, 3, 0, false},
        FormCase{ERoute::B1C, 7, -1, false},
        // B2C, B3C, B4C: 3DES without the 8 leading bytes, gzip of the whole
        FormCase{ERoute::B2C, 2, -1, true}, FormCase{ERoute::B2C, 3, -1, true}, FormCase{ERoute::B2C, 4, -1, true},
        FormCase{ERoute::B2C, 3, 1, false}, FormCase{ERoute::B2C, 2, 0, false}, FormCase{ERoute::B2C, 1, -1, false},
        FormCase{ERoute::B3C, 2, -1, true}, FormCase{ERoute::B3C, 4, -1, true}, FormCase{ERoute::B3C, 3, 1, false},
        FormCase{ERoute::B4C, 2, -1, true}, FormCase{ERoute::B4C, 3, -1, true}, FormCase{ERoute::B4C, 4, -1, true},
        FormCase{ERoute::B4C, 3, 1, false},
        // B6C: 3DES of the whole encoding, gzip of the whole
        FormCase{ERoute::B6C, 2, -1, true}, FormCase{ERoute::B6C, 3, -1, true}, FormCase{ERoute::B6C, 4, -1, true},
        FormCase{ERoute::B6C, 3, 0, false}, FormCase{ERoute::B6C, 0x33, -1, false}),
    [](const auto& info) {
        const FormCase& c = info.param;
        return std::string(frontsim::RouteName(c.route)) + "_flag" + std::to_string(c.flag) +
               (c.keep < 0 ? "" : (c.keep ? "_with8" : "_without8"));
    });

TEST_F(ShortRoutes, LargeGzipAnswerInflatesWhole)
{
    // Well past the 128 KiB a single inflate call would have stopped at.
    std::string big;
    for (int i = 0; big.size() < 600 * 1024; ++i)
        big += "row " + std::to_string(i) + ";";
    sim.Handlers().SetScript(RouteKey(ERoute::B4C), [&big](const ShortRequest&, ShortAnswer& a) {
        a.flag = 2;
        a.SetBody(big);
    });
    BodyReq req;
    BodyRsp rsp;
    tagRspHead head;
    ASSERT_EQ(env.Request(ERoute::B4C, req, rsp, head), 0);
    EXPECT_EQ(rsp.body, big);
}

TEST_F(ShortRoutes, SessionIdFollowsLogin)
{
    // Before the login the B2C frame carries the interface's session id (its
    // node value); every B1C answer sets the built-in one for the others.
    // The handler holds Config.ini's nodes; the route reads them when opened.
    CConfig* b2c = env.Comm().GetConfig()->GetProperties("IFB2C");
    ASSERT_NE(b2c, nullptr);
    b2c->SetProperty("SessionID", "1122334455");
    env.OpenShortRoutes();
    E2eEnv::SetLoggedOut();

    BodyReq req;
    BodyRsp rsp;
    tagRspHead head;
    ASSERT_EQ(env.Request(ERoute::B2C, req, rsp, head), 0);
    ASSERT_EQ(env.Request(ERoute::B1C, req, rsp, head), 0);
    EXPECT_EQ(sessionInfo.sessionId, commKeys.builtInSessionId);
    ASSERT_EQ(env.Request(ERoute::B2C, req, rsp, head), 0);

    const auto seen = sim.Route(ERoute::B2C).Requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].sessionId, "1122334455");
    EXPECT_EQ(seen[1].sessionId, commKeys.builtInSessionId);

    b2c->SetProperty("SessionID", commKeys.builtInSessionId);
}

TEST_F(ShortRoutes, SessionKeyAnswerBeforeLoginFails)
{
    // A flag-4 answer needs the session key, which only the login sets; with
    // none the answer is refused instead of being decrypted with no key.
    E2eEnv::SetLoggedOut();
    sim.Handlers().SetScript(RouteKey(ERoute::B1C), [](const ShortRequest&, ShortAnswer& a) { a.flag = 4; });
    BodyReq req;
    BodyRsp rsp;
    tagRspHead head;
    EXPECT_EQ(env.Request(ERoute::B1C, req, rsp, head), -1);
    EXPECT_FALSE(rsp.unpacked);
}

TEST_F(ShortRoutes, RsaRequestSplitsIntoBlocks)
{
    // 100 bytes a block: request sizes on both sides of a block boundary
    // reach the front end whole.
    for (std::size_t extra : {std::size_t{0}, std::size_t{1}, std::size_t{99}, std::size_t{100}, std::size_t{101}}) {
        BodyReq req;
        // The encoding after the 8 dropped bytes is 64 header bytes, 8 digits
        // of body length, the body and 6 digits of parameter count.
        req.body.assign(200 - 64 - 8 - 6 + extra, 'r');
        BodyRsp rsp;
        tagRspHead head;
        ASSERT_EQ(env.Request(ERoute::B1C, req, rsp, head), 0) << extra;
    }
    const auto seen = sim.Route(ERoute::B1C).Requests();
    ASSERT_EQ(seen.size(), 5u);
    const auto modulus = static_cast<std::size_t>(EVP_PKEY_get_size(sim.Creds().PublicKey()));
    const std::size_t blocks[] = {2, 3, 3, 3, 4};
    const std::size_t extras[] = {0, 1, 99, 100, 101};
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].frame.size(), 19 + blocks[i] * modulus) << i;
        EXPECT_EQ(seen[i].packet.GetBodyLength(), 200 - 64 - 8 - 6 + extras[i]) << i;
    }
}

} // namespace
