// The front end as the program serves it, driven in-process: the customer
// its answers name, the price its matches are made at, the margin transfers
// in the day's flow and the balances, and the pace of its quotations and
// notices on a hand-driven clock.
#include "frontsim/DemoFrontEnd.h"
#include "frontsim/FixedFields.h"
#include "frontsim/ManageAnswers.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

#include <gtest/gtest.h>

#include "ProgramRun.h"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <thread>

using namespace frontsim;
using namespace std::chrono_literals;

namespace {

struct Front {
    ManualClock clock;
    DemoFrontEnd front{DemoFrontEnd::Options{true, std::string(), false, &clock, std::string()}};

    Front() { EXPECT_EQ(front.Load(), ""); }

    ShortAnswer Ask(const char* key, const std::function<void(CTradePacket&)>& fill)
    {
        ShortRequest rq;
        tagReqHead h{};
        std::memcpy(h.commandKey, key, 4);
        rq.packet.SetHeader(h);
        fill(rq.packet);
        ShortAnswer a;
        front.Sim().Handlers().Find(key)(rq, a);
        return a;
    }
    // A bank-side request: the 200-byte head, then the fields at their places.
    std::string AskBank(const char* key, std::size_t size, std::vector<std::pair<std::size_t, std::string>> fields)
    {
        std::string body(size, ' ');
        for (const auto& [at, text] : fields)
            Put(body, at, text.size(), text);
        return Ask(key, [&](CTradePacket& p) { p.SetBody(body.data(), static_cast<unsigned>(body.size())); })
            .packet.GetBody();
    }
    void LogIn(const std::string& userId)
    {
        const std::string body = AskBank("D001", 244, {{200, userId}, {212, Md5Hex("123456")}});
        ASSERT_EQ(body.substr(6, 6), "000000") << userId;
    }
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
};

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

        const ShortAnswer slip = f.Ask("5103", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); });
        ArrayListMsg rows;
        slip.packet.GetParameterVal("alm_take_sheet_detail", rows);
        EXPECT_EQ(rows.GetValue(0).GetStringEx(4), c.name);    // 客户名称
        EXPECT_EQ(rows.GetValue(0).GetStringEx(19), c.name);   // 提货人姓名
    }
}

TEST(DemoFrontEndMatches, LimitPriceOrTheBetterQuotation)
{
    struct Case {
        const char* bs;
        double limit, quotation, match;
    };
    for (const Case& c : {Case{"b", 400.00, 389.10, 389.10}, Case{"b", 385.00, 389.10, 385.00},
                          Case{"s", 380.00, 389.10, 389.10}, Case{"s", 395.00, 389.10, 395.00},
                          Case{"b", 0, 389.10, 389.10}})
        EXPECT_DOUBLE_EQ(GoldTradeAnswers::MatchPrice(c.bs, c.limit, c.quotation), c.match)
            << c.bs << " " << c.limit;

    // The program matches against the board the client sees.
    Front f;
    const std::optional<double> board = f.front.Quotations().LastPrice("Au(T+D)");
    ASSERT_TRUE(board.has_value());
    EXPECT_NEAR(*board, 389.10, 1e-9);   // the walk starts at the data set's price
    f.front.Quotations().Step();
    const double quoted = *f.front.Quotations().LastPrice("Au(T+D)");
    for (double limit : {400.00, quoted - 1.00}) {
        const double before = f.CanUse();
        f.Ask("4041", [&](CTradePacket& p) {
            p.AddParameter("prod_code", "Au(T+D)");
            p.AddParameter("bs", "b");
            p.AddParameter("entr_price", std::to_string(limit));
            p.AddParameter("entr_amount", "1");
        });
        EXPECT_NEAR(before - f.CanUse(), std::min(limit, quoted), 0.006) << limit;
    }
}

TEST(DemoFrontEndMargin, TransfersShowInTheDayFlowAndTheBalances)
{
    Front f;
    const std::string account = "6222020200112233445";
    auto flow = [&](const std::string& direction) {
        const std::string body = f.AskBank("E009", 233, {{200, account}, {232, direction}});
        return std::atoi(body.substr(200, 4).c_str());
    };
    auto canGet = [&] {
        return f.Param(f.Ask("1020", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); }), "f_can_get_bal");
    };
    const int in = flow("1"), out = flow("2"), all = flow(" ");
    EXPECT_EQ(all, in + out);
    const std::string before = canGet();

    std::string answer = f.AskBank("E013", 248, {{200, account}, {232, "500000"}, {247, "1"}});   // 5,000.00 in
    EXPECT_EQ(answer.substr(6, 6), "000000");
    answer = f.AskBank("E013", 248, {{200, account}, {232, "120000"}, {247, "2"}});   // 1,200.00 out
    EXPECT_EQ(answer.substr(6, 6), "000000");

    EXPECT_EQ(flow("1"), in + 1);
    EXPECT_EQ(flow("2"), out + 1);
    EXPECT_EQ(flow(" "), all + 2);
    EXPECT_NEAR(std::atof(canGet().c_str()) - std::atof(before.c_str()), 3800.00, 0.001);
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
