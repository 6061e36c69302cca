// The wealth-management handler's services and the settlement balances
// against the front end: each outcome (answer, "YY0053" past the end, a
// refusal, not sent), the products-on-sale page taken by value, and the
// business's own balance list.
#include "WealthTestSupport.h"

#include "LCCommon.h"

namespace {

using namespace wealthtest;

// A D002 answer with the given 19-byte records.
void ScriptBalances(frontsim::FrontSim& sim, const std::string& records, int count)
{
    sim.Handlers().SetScript("D002", [records, count](const frontsim::ShortRequest& rq, frontsim::ShortAnswer& a) {
        std::string body = rq.packet.GetBody().substr(0, 200);
        body.replace(6, 6, "000000");
        std::string head(36, ' ');
        const std::string n = std::to_string(count);
        head.replace(32, n.size(), n);
        a.SetBody(body + head + records);
        a.SetReturnCode("000000");
    });
}

TEST_F(WealthPages, RealtimeBalancesAndProductsOnEveryOutcome)
{
    EXPECT_EQ(lcTranHandler.RouteCount(), 17u);   // B001 to B017
    int page = 1, pages = 0;
    EXPECT_EQ(lcTranHandler.QueryRealtimeBalances(page, pages), 1);
    EXPECT_EQ(lcTranHandler.RealtimeBalances().size(), 3u);
    EXPECT_EQ(pages, 1);

    page = 2;   // past the end: back one page, no message, the answer's rows (none)
    EXPECT_EQ(lcTranHandler.QueryRealtimeBalances(page, pages), 1);
    EXPECT_EQ(page, 1);
    EXPECT_TRUE(lcTranHandler.RealtimeBalances().empty());

    answers->SetFault("B017", {"YY3001", "查询失败", 0, -1});
    prompts.Answer(services, 1);
    page = 1;
    EXPECT_EQ(lcTranHandler.QueryRealtimeBalances(page, pages), 0);
    EXPECT_EQ(prompts.Texts().back(), "查询失败");
    EXPECT_EQ(page, 0);
    EXPECT_EQ(pages, 0);

    std::vector<std::string> list;
    page = 4;
    EXPECT_EQ(lcTranHandler.ReloadProductsOnSale(page, pages, list), 1);
    EXPECT_EQ(page, 4);   // by value: the caller's page never changes
    EXPECT_EQ(pages, 3);
    EXPECT_TRUE(list.empty());

    lcTranHandler.ClearRoutes();
    prompts.Answer(services, 2);
    page = 1;
    EXPECT_EQ(lcTranHandler.QueryProductsOnSale(page, pages, list), 0);
    EXPECT_EQ(prompts.Texts().back(), "B011 : 连接服务器失败！");
    EXPECT_EQ(page, 0);
    EXPECT_EQ(lcTranHandler.QueryProductDetail("112026001"), 0);
    EXPECT_EQ(prompts.Texts().back(), "B012 : 连接服务器失败！");
    lcTranHandler.Init(&env.Comm());

    prompts.Answer(services, 1);
    EXPECT_EQ(lcTranHandler.QueryProductDetail(""), 0);
    EXPECT_EQ(prompts.Texts().back(), "产品编号为空，无法查询产品明细！");
    EXPECT_EQ(lcTranHandler.QueryProductDetail("112026003"), 1);
    EXPECT_EQ(lcTranHandler.ProductDetail().BodyField(13, 3), "USD");
}

TEST_F(WealthPages, SettlementBalancesAreThisBusinessesOwnList)
{
    ScriptBalances(sim, "RMB000000000012345C" "RMB000000000099999C" "USD000000000000500R", 3);
    ASSERT_EQ(LCQuerySettlementBalances("人民币"), 1);
    EXPECT_EQ(LCFindSettlementBalance("钞"), "000000000012345");   // the first of two, hundredths
    EXPECT_EQ(LCFindSettlementBalance("汇"), "000000000000500");
    const auto& requests = sim.Route(frontsim::ERoute::B6C).Requests();
    ASSERT_FALSE(requests.empty());

    // A count above the records sent reads only the records sent.
    ScriptBalances(sim, "RMB000000000000100C", 5);
    ASSERT_EQ(LCQuerySettlementBalances("人民币"), 1);
    EXPECT_EQ(LCFindSettlementBalance("钞"), "000000000000100");
    EXPECT_EQ(LCFindSettlementBalance("汇"), "");

    // A failed query empties the list first.
    glTranHandler.ClearRoutes();
    prompts.Answer(services, 1);
    EXPECT_EQ(LCQuerySettlementBalances("人民币"), 0);
    EXPECT_EQ(prompts.Texts().back(), "D002 : 连接服务器失败！");
    EXPECT_EQ(LCFindSettlementBalance("钞"), "");
}

} // namespace
