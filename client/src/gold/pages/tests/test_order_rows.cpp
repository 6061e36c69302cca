// The day's orders and matches as grid rows: exchange codes of every record
// kind, the order kind text, open and finished states, and the order and
// match grids under late, out-of-order and duplicate returns, cancellations
// and the new trading day; the cancellation run.
#include "GoldOrderRows.h"

#include <gtest/gtest.h>

using namespace goldorders;

namespace {

TEST(OrderRows, RecordsToExchangeCodeAndKeyAndPrice)
{
    tagSpotOrder spotB;
    spotB.buyOrSell = "b";
    spotB.localOrderNo = "L1";
    spotB.price = 388.5;
    tagSpotOrder spotS;
    spotS.buyOrSell = "S";   // anything but "b" sells
    tagForwardOrder fwd;
    fwd.buyOrSell = "b";
    tagDeferOrder openSell, closeBuy, closeSell;
    openSell.offSetFlag = "0";
    openSell.buyOrSell = "s";
    closeBuy.offSetFlag = "1";
    closeBuy.buyOrSell = "b";
    closeSell.offSetFlag = "";
    closeSell.buyOrSell = "s";
    tagDeferDeliveryAppOrder deli;
    deli.buyOrSell = "s";
    deli.localOrderID = "D9";
    tagMiddleAppOrder middle;
    middle.buyOrSell = "b";
    middle.localOrderID = "M9";

    struct Case {
        OrderReturn r;
        const char* code;
        const char* key;
        const char* price;
    } cases[] = {
        {ToOrderReturn(spotB), "4011", "L1", "388.50"}, {ToOrderReturn(spotS), "4012", "", "0.00"},
        {ToOrderReturn(fwd), "4021", "", "0.00"},       {ToOrderReturn(openSell), "4042", "", "0.00"},
        {ToOrderReturn(closeBuy), "4044", "", "0.00"},  {ToOrderReturn(closeSell), "4043", "", "0.00"},
        {ToOrderReturn(deli), "4046", "D9", "-"},       {ToOrderReturn(middle), "4047", "M9", "-"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.r.exchCode, c.code);
        EXPECT_EQ(c.r.localOrderNo, c.key) << c.code;
        EXPECT_EQ(c.r.price, c.price) << c.code;
    }

    tagDeferMatch dm;
    dm.offsetFlag = "0";
    dm.buyOrSell = "b";
    tagDeferDeliveryAppMatch dam0, dam1;
    dam0.middleFlag = "0";
    dam0.buyOrSell = "b";
    dam1.middleFlag = "1";
    dam1.buyOrSell = "s";
    tagForwardMatch fm;
    fm.buyOrSell = "s";
    EXPECT_EQ(ToMatchReturn(dm).exchCode, "4041");
    EXPECT_EQ(ToMatchReturn(dam0).exchCode, "4045");
    EXPECT_EQ(ToMatchReturn(dam1).exchCode, "4048");
    EXPECT_EQ(ToMatchReturn(dam1).price, "-");
    EXPECT_EQ(ToMatchReturn(fm).exchCode, "4022");
}

TEST(OrderRows, KindTextAndOpenStates)
{
    struct Kind {
        const char* local;
        const char* status;
        const char* text;
    } kinds[] = {
        {"202600018", "o", "正常报单"}, {"2026000181", "o", "强平报单"}, {"2026000181", "2", "失败报单"},
        {"8", "o", "正常报单"},         {"", "o", "正常报单"},           {"81", "1", "强平报单"},
    };
    for (const Kind& k : kinds)
        EXPECT_EQ(OrderKindText(k.local, k.status), k.text) << k.local << " " << k.status;

    for (const char* open : {"1", "o", "p", "2"})
        EXPECT_FALSE(IsOrderFinished(open, 1)) << open;
    EXPECT_TRUE(IsOrderFinished("o", 0));
    EXPECT_TRUE(IsOrderFinished("m", 5));
    EXPECT_TRUE(IsOrderFinished("c", 5));
}

OrderReturn Order(const std::string& local, const std::string& no, const std::string& status, int remain,
                  const std::string& msg = "")
{
    OrderReturn o;
    o.localOrderNo = local;
    o.orderNo = no;
    o.instID = "Au(T+D)";
    o.exchCode = "4041";
    o.price = "388.00";
    o.amount = 5;
    o.remainAmount = remain;
    o.status = status;
    o.applyTime = "093000";
    o.rspMsg = msg;
    return o;
}

MatchReturn Match(const std::string& matchNo, const std::string& orderNo)
{
    MatchReturn m;
    m.matchNo = matchNo;
    m.orderNo = orderNo;
    m.instID = "Au99.99";
    m.exchCode = "4011";
    m.price = "388.50";
    m.volume = 1;
    m.matchTime = "093001";
    return m;
}

TEST(OrderRows, OrderGridUnderReturnsAndCancels)
{
    CTableRows grid;
    std::set<std::string> finished;

    // An open order is listed with all eleven columns, newest first.
    ApplyOrderReturn(grid, Order("L1", "", "o", 5, "ok"), &finished);
    ApplyOrderReturn(grid, Order("L2", "E2", "2", 5), &finished);
    ASSERT_EQ(grid.Count(), 2);
    EXPECT_EQ(grid.Cell(0, 0), "L2");
    EXPECT_EQ(grid.Cell(0, 2), "失败报单");   // status 2 with lots left is open
    EXPECT_EQ(grid.Cell(1, 10), "ok");
    EXPECT_EQ(grid.Cell(1, 6), "5");

    // The exchange number arrives; a partial match lowers the remaining.
    ApplyOrderReturn(grid, Order("L1", "E1", "p", 3, "部分成交"), &finished);
    EXPECT_EQ(grid.Cell(1, 1), "E1");
    EXPECT_EQ(grid.Cell(1, 7), "3");
    EXPECT_EQ(grid.Cell(1, 10), "部分成交");
    // A late, older state: only the order number may change.
    ApplyOrderReturn(grid, Order("L1", "E1x", "o", 5, "旧状态消息"), &finished);
    EXPECT_EQ(grid.Cell(1, 1), "E1x");
    EXPECT_EQ(grid.Cell(1, 7), "3");
    EXPECT_EQ(grid.Cell(1, 10), "部分成交");
    // A short message does not replace the shown one.
    ApplyOrderReturn(grid, Order("L1", "", "p", 2, "ab"), &finished);
    EXPECT_EQ(grid.Cell(1, 7), "2");
    EXPECT_EQ(grid.Cell(1, 10), "部分成交");

    // Finished: the row goes; arriving first, it adds none -- and the older
    // open state that comes after it does not list the dead order.
    ApplyOrderReturn(grid, Order("L1", "E1x", "m", 0), &finished);
    EXPECT_EQ(FindOrderRow(grid, "L1"), -1);
    ApplyOrderReturn(grid, Order("L3", "E3", "m", 0), &finished);
    ApplyOrderReturn(grid, Order("L3", "E3", "o", 5), &finished);
    EXPECT_EQ(FindOrderRow(grid, "L3"), -1);
    EXPECT_EQ(grid.Count(), 1);

    // Cancellation by exchange number; an empty number removes nothing.
    ApplyOrderReturn(grid, Order("L4", "", "o", 5), &finished);
    RemoveCancelled(grid, "");
    EXPECT_EQ(grid.Count(), 2);
    RemoveCancelled(grid, "E2");
    ASSERT_EQ(grid.Count(), 1);
    EXPECT_EQ(grid.Cell(0, 0), "L4");
}

TEST(OrderRows, DuplicateMatchesAndNewDay)
{
    CTableRows matches;
    AddMatchReturn(matches, Match("M1", "E1"));
    AddMatchReturn(matches, Match("M1", "E1"));
    AddMatchReturn(matches, Match("M1", "E2"));
    ASSERT_EQ(matches.Count(), 2);
    EXPECT_EQ(matches.Cell(0, 1), "E2");
    EXPECT_EQ(matches.Cell(0, 4), "388.50");
    // The key joins the two numbers with ":"; no prefix trick merges them.
    AddMatchReturn(matches, Match("M1:E", "1"));
    EXPECT_EQ(matches.Count(), 3);
    matches.Clear();
    AddMatchReturn(matches, Match("M1", "E1"));
    EXPECT_EQ(matches.Count(), 1);
}

TEST(OrderRows, CancellationCollectsAndStopsAtFirstUnsentRequest)
{
    CTableRows grid;
    for (const char* no : {"E5", "E4", "", "E3", "E2", "E1"})
        grid.InsertTop({std::string("L") + no, no});
    // Top to bottom; the row without an exchange number is left out.
    EXPECT_EQ(CollectOrderNos(grid, true, -1), (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5"}));
    EXPECT_EQ(CollectOrderNos(grid, false, 1), (std::vector<std::string>{"E2"}));
    EXPECT_TRUE(CollectOrderNos(grid, false, 3).empty());   // no exchange number yet
    EXPECT_TRUE(CollectOrderNos(grid, false, -1).empty());

    std::vector<std::string> prompts, sent;
    CancelIo io;
    io.prompt = [&](const std::string& text, int icon, bool okOnly) {
        prompts.push_back(std::to_string(icon) + (okOnly ? "!" : "?") + text);
        return 1;
    };
    int call = 0;
    io.send = [&](const std::string& no, std::string& code, std::string& msg) {
        sent.push_back(no);
        ++call;
        code = call == 2 ? "HJ000009" : "00000000";
        msg = call == 2 ? "已成交不能撤单" : "";
        return call == 4 ? -1 : 0;
    };
    EXPECT_EQ(RunCancellation(grid, true, -1, io), 2);
    EXPECT_EQ(sent, (std::vector<std::string>{"E1", "E2", "E3", "E4"}));
    EXPECT_EQ(prompts, (std::vector<std::string>{
                           "3?确实对以下报单号进行撤单吗？\nE1\nE2\nE3\nE4\nE5\n",
                           "2!报单号为E1的撤单请求已发送！",
                           "2!已成交不能撤单",
                           "2!报单号为E3的撤单请求已发送！",
                           "2!连接服务器失败！",
                       }));

    // Empty grid, nothing selected, the question declined.
    prompts.clear();
    sent.clear();
    CTableRows empty;
    EXPECT_EQ(RunCancellation(empty, true, -1, io), 0);
    EXPECT_EQ(RunCancellation(grid, false, -1, io), 0);
    EXPECT_EQ(prompts, (std::vector<std::string>{"2!当前没有报单流水", "2!请选择报单"}));
    prompts.clear();
    io.prompt = [&](const std::string& text, int, bool) {
        prompts.push_back(text);
        return 2;
    };
    EXPECT_EQ(RunCancellation(grid, false, 0, io), 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(prompts.size(), 1u);
}

} // namespace
