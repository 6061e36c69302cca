// The front end as the program serves it, driven in-process: the customer
// its answers name, the price its matches are made at, the margin transfers
// in the day's flow and the balances, and the pace of its quotations and
// notices on a hand-driven clock.
#include "DemoFrontFixture.h"
#include "frontsim/DemoFrontEnd.h"
#include "frontsim/FixedFields.h"
#include "frontsim/ManageAnswers.h"

#include "ArrayListMsg.h"
#include "CPairPacket.h"
#include "HashtableMsg.h"

#include <gtest/gtest.h>

#include "ProgramRun.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

using namespace frontsim;
using namespace std::chrono_literals;

namespace {

struct Front : DemoFront {
    std::string Param(const ShortAnswer& a, const char* key)
    {
        std::string v;
        a.packet.GetParameterVal(key, v);
        return v;
    }
    std::string Cell(const ShortAnswer& a, const char* table, const char* key)
    {
        HashtableMsg t;
        a.packet.GetParameterVal(table, t);
        return t.size() > 0 ? t.GetString(0, key) : std::string("(no row)");
    }
    double CanUse() { return std::atof(front.Trade().CustomerValue("f_can_use_bal").c_str()); }
    // Places an order; its exchange order number.
    std::string Order(const char* key, const char* bs, double price, int amount, const char* contract = "Au(T+D)",
                      const char* market = "02")
    {
        Ask(key, [&](CTradePacket& p) {
            p.AddParameter("prod_code", contract);
            p.AddParameter("b_market_id", market);
            p.AddParameter("bs", bs);
            p.AddParameter("entr_price", std::to_string(price));
            p.AddParameter("entr_amount", std::to_string(amount));
        });
        return front.Trade().Orders().back().orderNo;
    }
    // The state of an order of the day's book.
    std::string Status(const std::string& orderNo)
    {
        const auto rows = front.Trade().DayRows("AcctEntrFlow");
        for (const auto& row : *rows)
            if (row.at("order_no") == orderNo)
                return row.at("entr_stat");
        return "(none)";
    }
    // A day query's rows as "value|value|...", the fields asked in order.
    std::vector<std::string> Query(const char* queryId, const std::vector<std::string>& fields,
                                   const std::string& contract = std::string())
    {
        const ShortAnswer a = Ask("6002", [&](CTradePacket& p) {
            ArrayListMsg names;
            for (const std::string& n : fields)
                names.AddValue(n);
            ArrayListMsg asked;
            asked.AddValue(names);
            p.AddParameter("query_id", queryId);
            p.AddParameter("paginal_num", 50);
            p.AddParameter("curr_page", 1);
            p.AddParameter("alm_view_field", asked);
            p.AddParameter("prod_code", contract);
        });
        ArrayListMsg result;
        a.packet.GetParameterVal("alm_result", result);
        std::vector<std::string> out;
        for (int r = 0; r < result.size(); ++r) {
            std::string line;
            for (int i = 0; i < result.GetValue(r).size(); ++i)
                line += (i ? "|" : "") + result.GetValue(r).GetStringEx(i);
            out.push_back(line);
        }
        return out;
    }
    // The fields of the delivery slip of a sheet.
    std::vector<std::string> Slip(const std::string& sheetNo)
    {
        const ShortAnswer a = Ask("5103", [&](CTradePacket& p) {
            p.AddParameter("oper_flag", 1);
            p.AddParameter("sheet_no", sheetNo);
        });
        ArrayListMsg rows;
        a.packet.GetParameterVal("alm_take_sheet_detail", rows);
        std::vector<std::string> out;
        if (rows.size() > 0)
            for (int i = 0; i < rows.GetValue(0).size(); ++i)
                out.push_back(rows.GetValue(0).GetStringEx(i));
        return out;
    }
};

std::string Param(const CPairPacket& p, const char* key)
{
    std::string v;
    p.GetParameterVal(key, v);
    return v;
}

TEST(DemoFrontEndCustomer, AnswersNameTheCustomerWhoLoggedIn)
{
    struct Case {
        const char* login;   // nullptr: nobody yet
        const char* name;
        const char* maskedAccount;
    };
    for (const Case& c : {Case{nullptr, "张三", "6222***********3445"}, Case{"demo02", "李四", "6222***********7889"},
                          Case{"demo01", "张三", "6222***********3445"}}) {
        SCOPED_TRACE(c.name);
        Front f;
        if (c.login)
            f.LogIn(c.login);
        const ShortAnswer login = f.Ask("8001", [](CTradePacket& p) { p.AddParameter("is_down_para", "0"); });
        EXPECT_EQ(f.Param(login, "user_name"), c.name);
        ArrayListMsg takeMen;
        login.packet.GetParameterVal("alm_take_man_list", takeMen);
        EXPECT_EQ(takeMen.GetValue(0).GetStringEx(0), c.name);

        for (const char* date : {"20261211", "202612"}) {
            const bool monthly = std::strlen(date) == 6;
            const ShortAnswer st = f.Ask("6007", [&](CTradePacket& p) { p.AddParameter("exch_date", date); });
            const char* table = monthly ? "AcctSettleRiskMonth" : "AcctSettleRisk";
            EXPECT_EQ(f.Cell(st, table, "cust_abbr"), c.name) << date;
            EXPECT_EQ(f.Cell(st, table, "account_no"), c.maskedAccount) << date;
            EXPECT_EQ(f.Cell(st, table, "acct_no"), "8800012345") << date;
        }
        const ShortAnswer cust = f.Ask("1020", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); });
        EXPECT_EQ(f.Param(cust, "c_cust_abbr"), c.name);

        EXPECT_EQ(f.Slip("TH20261210001").at(4), c.name);   // 客户名称
    }
}

// The program matches against the board the client sees: at once where the
// board reaches the order, else as its steps come to it.
TEST(DemoFrontEndMatches, AtTheBoardOrAsTheBoardComesToTheOrder)
{
    Front f;
    f.LogIn("demo01");
    const std::optional<double> board = f.front.Quotations().LastPrice("Au(T+D)");
    ASSERT_TRUE(board.has_value());
    EXPECT_NEAR(*board, 389.10, 1e-9);   // the walk starts at the data set's price
    f.front.Quotations().Step();
    const double quoted = *f.front.Quotations().LastPrice("Au(T+D)");

    double before = f.CanUse();
    const std::string reached = f.Order("4041", "b", 400.00, 1);
    EXPECT_NEAR(before - f.CanUse(), quoted, 0.006);
    EXPECT_EQ(f.Status(reached), "m");

    before = f.CanUse();
    const double limit = quoted - 0.30;
    const std::string resting = f.Order("4041", "b", limit, 1);
    EXPECT_EQ(f.Status(resting), "o");
    EXPECT_DOUBLE_EQ(f.CanUse(), before);
    // The walk is seeded: the same steps every run.
    int steps = 0;
    while (f.Status(resting) == "o" && steps < 5000) {
        f.front.Quotations().Step();
        ++steps;
    }
    ASSERT_EQ(f.Status(resting), "m") << steps << " steps";
    const double at = *f.front.Quotations().LastPrice("Au(T+D)");
    EXPECT_LE(at, limit + 1e-9);
    EXPECT_NEAR(before - f.CanUse(), at, 0.006);
}

// What each customer placed is that customer's, for the day: in the returns
// a broadcast login gets, and in the day queries, dated today by the clock.
TEST(DemoFrontEndDay, OrdersAndMatchesBelongToTheCustomerAndTheDay)
{
    Front f;
    f.LogIn("demo01");
    const std::string filled = f.Order("4011", "b", 400.00, 2, "Au99.99", "00");
    f.clock.Advance(std::chrono::minutes(1));
    const std::string open = f.Order("4041", "b", 300.00, 3);

    struct Return {
        std::string api, order, date, time, status;
        bool operator==(const Return&) const = default;
    };
    auto returns = [&] {
        std::vector<Return> out;
        for (const CBroadcastPacket& p : f.front.Trade().DayTrades()) {
            Return r{p.GetCmdID(), Param(p, "orderNo"), Param(p, "applyDate") + Param(p, "matchDate"),
                     Param(p, "applyTime") + Param(p, "matchTime"), Param(p, "status")};
            out.push_back(r);
        }
        return out;
    };
    const std::vector<Return> demo01 = {
        {"onRecvRtnDeferOrder", "E000001", "20261214", "090000", "o"},   // the data set's
        {"onRecvRtnSpotOrder", filled, "20261214", "093000", "m"},
        {"onRecvRtnDeferOrder", open, "20261214", "093100", "o"},
        {"onRecvRtnSpotMatch", "D000001", "20261214", "091500", ""},      // the data set's
        {"onRecvRtnSpotMatch", filled, "20261214", "093000", ""},
    };
    EXPECT_EQ(returns(), demo01);

    // The day queries list the same, newest last.
    EXPECT_EQ(f.Query("AcctEntrFlow", {"order_no", "exch_date", "accept_time", "entr_stat", "remain_amount"}),
              (std::vector<std::string>{"E000001|20261214|090000|o|2", filled + "|20261214|093000|m|0",
                                        open + "|20261214|093100|o|3"}));
    EXPECT_EQ(f.Query("AcctMatchFlow", {"order_no", "exch_date", "match_price", "match_amount", "exch_bal"}),
              (std::vector<std::string>{"D000001|20261214|387.90|1|387.90", filled + "|20261214|388.50|2|777.00"}));
    EXPECT_EQ(f.Query("AcctEntrFlow", {"order_no"}, "Au99.99"), (std::vector<std::string>{filled}));

    // Another customer's day is their own; the first one's stays while the
    // front end runs.
    f.LogIn("demo02");
    EXPECT_TRUE(returns().empty());
    EXPECT_TRUE(f.Query("AcctMatchFlow", {"order_no"}).empty());
    const std::string theirs = f.Order("4041", "s", 300.00, 1);
    EXPECT_EQ(f.Query("AcctEntrFlow", {"order_no", "entr_stat"}), (std::vector<std::string>{theirs + "|m"}));
    f.LogIn("demo01");
    EXPECT_EQ(returns(), demo01);

    // The next day starts empty.
    f.clock.Advance(std::chrono::hours(24));
    EXPECT_TRUE(returns().empty());
    EXPECT_TRUE(f.Query("AcctEntrFlow", {"order_no"}).empty());
}

TEST(DemoFrontEndDelivery, TheSlipIsThatOfTheApplicationAskedFor)
{
    Front f;
    f.LogIn("demo01");
    const ShortAnswer applied = f.Ask("5101", [](CTradePacket& p) {
        p.AddParameter("oper_flag", 2);
        for (const auto& [k, v] : std::vector<std::pair<const char*, std::string>>{
                 {"variety_id", "AU9995"}, {"app_amount", "12500"}, {"city_code", "110000"}, {"stor_id", "S002"},
                 {"take_man", "王提货"}, {"cert_type_id", "s"}, {"cert_num", "110101199001011234"}})
            p.AddParameter(k, v);
    });
    ASSERT_EQ(f.Param(applied, "rsp_msg"), "处理成功");
    std::string sheetNo;
    for (const auto& sheet : f.front.Sim().Handlers().HasBusiness("5101") ? std::vector<int>{0} : std::vector<int>{})
        (void)sheet;
    const ShortAnswer listed = f.Ask("5101", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); });
    HashtableMsg sheets;
    listed.packet.GetParameterVal("htm_take_sheet_detail", sheets);
    ASSERT_GT(sheets.size(), 0);
    sheetNo = sheets.GetString(sheets.size() - 1, "sheet_no");
    EXPECT_EQ(sheetNo, "TH20261214001");

    struct Case {
        std::string sheet;
        std::vector<std::pair<int, std::string>> fields;
    };
    const Case cases[] = {
        {sheetNo,
         {{1, sheetNo}, {2, "8800012345"}, {4, "张三"}, {8, "金条"}, {9, "12500"}, {14, "S002"}, {15, "北京一号库"},
          {16, "北京市西城区"}, {17, "李四"}, {18, "010-00000001"}, {19, "王提货"}, {20, "身份证"}, {22, "20261214"},
          {24, "20261224"}, {25, "已申请"}}},
        {"TH20261210001",
         {{1, "TH20261210001"}, {8, "标准金锭"}, {9, "2000"}, {15, "上海一号库"}, {22, "20261210"}, {24, "20261220"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sheet);
        const std::vector<std::string> slip = f.Slip(c.sheet);
        ASSERT_EQ(slip.size(), 26u);
        for (const auto& [i, value] : c.fields)
            EXPECT_EQ(slip[static_cast<std::size_t>(i)], value) << i;
    }
    const ShortAnswer unknown = f.Ask("5103", [](CTradePacket& p) { p.AddParameter("sheet_no", "TH00000000000"); });
    EXPECT_EQ(f.Param(unknown, "rsp_msg"), "提货单不存在");
}

// Each transfer has a serial of its own, is dated today and moves both the
// margin and the settlement balance that the margin page shows ("D002").
TEST(DemoFrontEndMargin, TransfersShowInTheDayFlowAndBothBalances)
{
    Front f;
    f.LogIn("demo01");
    const std::string account = "6222020200112233445";
    // Rows of the day's flow: "date|serial|in or out".
    auto flow = [&](const std::string& direction) {
        const std::string body = f.AskBank("E009", 233, {{200, account}, {232, direction}});
        std::vector<std::string> rows;
        for (int i = 0; i < std::atoi(body.substr(200, 4).c_str()); ++i) {
            const std::string row = body.substr(204 + 261 * static_cast<std::size_t>(i), 261);
            rows.push_back(Field(row, 92, 8) + "|" + Field(row, 115, 16) + "|" + Field(row, 151, 10));
        }
        return rows;
    };
    auto canGet = [&] {
        return f.Param(f.Ask("1020", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); }), "f_can_get_bal");
    };
    auto settlement = [&] {
        const std::string body = f.AskBank("D002", 240, {{200, account}});
        return body.substr(236, 19);   // the first record: currency, hundredths, cash or remittance
    };
    EXPECT_EQ(flow(" "), (std::vector<std::string>{"20261214|B00000101|入金"}));
    const std::string before = canGet();
    EXPECT_EQ(settlement(), "RMB12345678       C");

    std::string answer = f.AskBank("E013", 248, {{200, account}, {232, "500000"}, {247, "1"}});   // 5,000.00 in
    EXPECT_EQ(answer.substr(6, 6), "000000");
    f.clock.Advance(std::chrono::seconds(5));
    answer = f.AskBank("E013", 248, {{200, account}, {232, "120000"}, {247, "2"}});   // 1,200.00 out
    EXPECT_EQ(answer.substr(6, 6), "000000");

    EXPECT_EQ(flow(" "), (std::vector<std::string>{"20261214|B00000101|入金", "20261214|B12140001|入金",
                                                   "20261214|B12140002|出金"}));
    EXPECT_EQ(flow("2"), (std::vector<std::string>{"20261214|B12140002|出金"}));
    EXPECT_NEAR(std::atof(canGet().c_str()) - std::atof(before.c_str()), 3800.00, 0.001);
    EXPECT_EQ(settlement(), "RMB11965678       C");   // 123,456.78 - 5,000.00 + 1,200.00

    // The flow is the day's: the next day shows the data set's standing row only.
    f.clock.Advance(std::chrono::hours(24));
    EXPECT_EQ(flow(" "), (std::vector<std::string>{"20261215|B00000101|入金"}));
}

// A customer who signed up for gold moves money between the card of that
// sign-up and the margin; the trading-password check passes for demo02 and
// answers demo04 that money moved through another channel.
TEST(DemoFrontEndMargin, ANewGoldCustomerTransfersFromTheSignedCard)
{
    Front f;
    f.LogIn("demo02");
    const std::string card = "6222020200556677889";
    auto transfer = [&](const char* amount) {
        return f.AskBank("E013", 248, {{200, card}, {232, amount}, {247, "1"}}).substr(6, 6);
    };
    EXPECT_EQ(transfer("100000"), "HJ0001") << "not a settlement account before the sign-up";
    const std::string signUp = f.AskBank("E010", 542, {{200, card}, {345, "10"}, {347, "110101198502023456"}});
    ASSERT_EQ(signUp.substr(6, 6), "000000");
    EXPECT_EQ(transfer("100000"), "000000");
    EXPECT_EQ(f.AskBank("D002", 240, {{200, card}}).substr(236, 19), "RMB4900000        C");
    EXPECT_EQ(transfer("4900001"), "HJ0003") << "more than the card holds";

    auto tradingPassword = [&](const char* customerNo) {
        return f.AskBank("D009", 242, {{200, customerNo}, {210, Md5Hex("654321")}}).substr(6, 6);
    };
    EXPECT_EQ(tradingPassword("C000000002"), "000000");
    EXPECT_EQ(tradingPassword("C000000004"), "YY4940");
}

// Two customers logged in at once: every answer is that of the customer the
// request head names (the bank user id, or the gold one after the gold
// login), whoever logged in last; one customer's transfer moves neither the
// other's margin nor the other's card.
TEST(DemoFrontEndCustomers, EachRequestGetsTheStateOfItsSender)
{
    Front f;
    f.headUser = "demo01";
    f.LogIn("demo01");
    f.headUser = "demo02";
    f.LogIn("demo02");
    const std::string card02 = "6222020200556677889";
    ASSERT_EQ(f.AskBank("E010", 542, {{200, card02}, {345, "10"}, {347, "110101198502023456"}}).substr(6, 6),
              "000000");

    struct Customer {
        const char* headUser;   // the gold user id of its gold login
        const char* name;
        const char* card;
    };
    const Customer one{"HJ00000001", "张三", "6222020200112233445"};
    const Customer two{"HJ56677889", "李四", "6222020200556677889"};
    auto canGet = [&](const Customer& c) {
        f.headUser = c.headUser;
        return std::atof(f.Param(f.Ask("1020", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); }),
                                 "f_can_get_bal").c_str());
    };
    auto settlement = [&](const Customer& c) {
        f.headUser = c.headUser;
        return f.AskBank("D002", 240, {{200, c.card}}).substr(236, 19);
    };
    for (const Customer* c : {&one, &two}) {
        SCOPED_TRACE(c->name);
        f.headUser = c->headUser;
        EXPECT_EQ(f.Slip("TH20261210001").at(4), c->name);
        const ShortAnswer login = f.Ask("8001", [](CTradePacket& p) { p.AddParameter("is_down_para", "0"); });
        EXPECT_EQ(f.Param(login, "user_name"), c->name);
        EXPECT_EQ(f.Param(f.Ask("1020", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); }), "c_cust_abbr"),
                  c->name);
    }

    const double oneBefore = canGet(one), twoBefore = canGet(two);
    f.headUser = two.headUser;
    ASSERT_EQ(f.AskBank("E013", 248, {{200, two.card}, {232, "100000"}, {247, "1"}}).substr(6, 6), "000000");
    EXPECT_NEAR(canGet(two) - twoBefore, 1000.00, 0.001);
    EXPECT_NEAR(canGet(one), oneBefore, 0.001) << "the other customer's margin stays";
    EXPECT_EQ(settlement(two), "RMB4900000        C");
    EXPECT_EQ(settlement(one), "RMB12345678       C");

    f.headUser = one.headUser;
    ASSERT_EQ(f.AskBank("E013", 248, {{200, one.card}, {232, "250000"}, {247, "1"}}).substr(6, 6), "000000");
    EXPECT_NEAR(canGet(one) - oneBefore, 2500.00, 0.001);
    EXPECT_NEAR(canGet(two) - twoBefore, 1000.00, 0.001);
    EXPECT_EQ(f.front.Account().MarginDelta(), 100000) << "outside a request: the last login's, demo02's";

    // A matched buy takes from its customer's available funds only.
    auto canUse = [&](const Customer& c) {
        f.headUser = c.headUser;
        return std::atof(f.Param(f.Ask("1020", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); }),
                                 "f_can_use_bal").c_str());
    };
    const double oneFunds = canUse(one), twoFunds = canUse(two);
    f.headUser = one.headUser;
    const double quoted = *f.front.Quotations().LastPrice("Au(T+D)");
    f.Order("4041", "b", quoted + 10.0, 1);   // above the board: matched at once
    EXPECT_NEAR(oneFunds - canUse(one), quoted, 0.006);
    EXPECT_NEAR(canUse(two), twoFunds, 0.006);
}

// A wealth purchase takes its amount from the settlement balance that the
// pages show (D002), as a fund purchase does; a cancellation gives it back.
TEST(DemoFrontEndCustomers, AWealthPurchaseLowersTheSettlementBalance)
{
    Front f;
    f.headUser = "demo01";
    f.LogIn("demo01");
    const std::string card = "6222020200112233445";
    auto settlement = [&] { return f.AskBank("D002", 240, {{200, card}}).substr(236, 19); };
    auto buy = [&](const char* amount) {
        return f.AskBank("B003", 328, {{200, "112026001"}, {288, amount}, {303, "C"}, {306, "01"}});
    };
    EXPECT_EQ(settlement(), "RMB12345678       C");
    ASSERT_EQ(buy("1000000").substr(6, 6), "000000");
    const std::string second = buy("1000000");
    ASSERT_EQ(second.substr(6, 6), "000000");
    EXPECT_EQ(settlement(), "RMB10345678       C");   // 123,456.78 - 2 x 10,000.00
    EXPECT_EQ(buy("10345679").substr(6, 6), "YY2003") << "more than the balance shown";

    ASSERT_EQ(f.AskBank("B006", 226, {{200, second.substr(200, 14)}, {214, "01"}}).substr(6, 6), "000000");
    EXPECT_EQ(settlement(), "RMB11345678       C");
}

// Waits (with a generous ceiling) until the count reaches `want`.
bool Reaches(const std::function<unsigned()>& count, unsigned want)
{
    return frontsim_test::WaitFor([&] { return count() >= want; });
}

TEST(DemoFrontEndPace, FourQuotationsASecondAndFewNotices)
{
    Front f;
    const std::string app =
        (std::filesystem::temp_directory_path() / ("frontsim-pace-" + std::to_string(::getpid()))).string();
    ASSERT_EQ(f.front.Start(app), "");
    auto quotations = [&] { return f.front.Quotations().Steps(); };
    auto notices = [&] { return f.front.Notices().Steps(); };

    // Steps due at a moment are all made, and none beyond it: the counts
    // are exact once reached.
    struct Step {
        std::chrono::milliseconds advance;
        unsigned quotations, notices;
    };
    for (const Step& s : {Step{1000ms, 4, 0}, Step{9000ms, 40, 1}, Step{20000ms, 120, 3},
                          Step{std::chrono::milliseconds(170s), 800, 3}, Step{10000ms, 840, 4}}) {
        f.clock.Advance(s.advance);
        EXPECT_TRUE(Reaches(quotations, s.quotations)) << quotations();
        EXPECT_TRUE(Reaches(notices, s.notices)) << notices();
        EXPECT_EQ(quotations(), s.quotations);
        EXPECT_EQ(notices(), s.notices);
    }
    f.front.Stop();
    std::filesystem::remove_all(app);
}

} // namespace
