// The gold trading day of the front end on its own: an order the board has
// not reached rests until it does or is cancelled, a broadcast login gets
// the customer's day right behind its login answer, and the board's open and
// previous settlement stay while the change follows the price.
#include "frontsim/BroadcastServer.h"
#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldDemoData.h"
#include "frontsim/GoldTradeAnswers.h"
#include "frontsim/Net.h"

#include "strutils.h"

#include <gtest/gtest.h>

#include "ProgramRun.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

using namespace frontsim;

namespace {

std::string Param(const CPairPacket& p, const char* key)
{
    std::string v;
    p.GetParameterVal(key, v);
    return v;
}

// Builds a short request whose header command key is the first four bytes of key, adds each
// parameter, and runs the handler that the table holds under that key. The header starts zeroed,
// and key must have at least four readable bytes, since memcpy copies exactly four.
ShortAnswer Ask(HandlerTable& handlers, const char* key, const std::map<std::string, std::string>& params)
{
    ShortRequest rq;
    tagReqHead h{};
    std::memcpy(h.commandKey, key, 4);
    rq.packet.SetHeader(h);
    for (const auto& [k, v] : params)
        rq.packet.AddParameter(k, v);
    ShortAnswer a;
    handlers.Find(key)(rq, a);
    return a;
}

TEST(GoldDay, AnOrderTheBoardHasNotReachedRestsUntilItDoesOrIsCancelled)
{
    BroadcastServer server;   // not started: returns go nowhere
    GoldTradeAnswers trade(server);
    ASSERT_TRUE(trade.Load(GoldDemoData::DefaultPath()));
    ManualClock clock;
    trade.SetClock(clock);
    // The quotation source reads board by reference on every call, so assigning board later in the
    // test moves the market that resting orders are checked against.
    double board = 389.10;
    trade.SetQuotationSource([&](const std::string&) { return std::optional<double>(board); });
    HandlerTable handlers;
    trade.Install(handlers);
    // Read before any order, so the later difference shows what the orders took from the usable
    // balance.
    const double funds = std::atof(trade.CustomerValue("f_can_use_bal").c_str());
    // A "b" order is sent as 4041 and anything else as 4042. The order number is taken from the
    // last entry of Orders().
    auto order = [&](const char* bs, const char* price) {
        Ask(handlers, bs[0] == 'b' ? "4041" : "4042",
            {{"prod_code", "Au(T+D)"}, {"b_market_id", "02"}, {"bs", bs}, {"offset_flag", "0"}, {"entr_price", price},
             {"entr_amount", "2"}});
        return trade.Orders().back().orderNo;
    };
    // Maps each order number to "status/remaining amount", for example "o/2" for an open order
    // with two remaining.
    auto states = [&] {
        std::map<std::string, std::string> out;   // order number -> status
        const auto rows = trade.DayRows("AcctEntrFlow");
        for (const auto& row : *rows)
            out[row.at("order_no")] = row.at("entr_stat") + "/" + row.at("remain_amount");
        return out;
    };

    const std::string reached = order("b", "390.00");      // at or above the board: at once, at the board
    const std::string buyBelow = order("b", "388.00");     // rests
    const std::string sellAbove = order("s", "390.50");    // rests
    const std::string cancelled = order("b", "380.00");    // rests, then cancelled
    EXPECT_EQ(states()[reached], "m/0");
    EXPECT_EQ(states()[buyBelow], "o/2");
    EXPECT_EQ(states()[sellAbove], "o/2");
    // Only the order that reached the board moved the balance: 2 × 389.10 = 778.20, within 0.006.
    // The three resting orders leave it as it was.
    EXPECT_NEAR(funds - std::atof(trade.CustomerValue("f_can_use_bal").c_str()), 389.10 * 2, 0.006);

    EXPECT_EQ(trade.MatchResting(), 0) << "the board has not moved";
    board = 387.95;
    // At 387.95 the buy at 388.00 is reached, because 388.00 ≥ 387.95. The buy at 380.00 and the
    // sell at 390.50 are not reached.
    EXPECT_EQ(trade.MatchResting(), 2) << "this buy at 388.00 and the data set's";
    EXPECT_EQ(states()[buyBelow], "m/0");
    EXPECT_EQ(states()[sellAbove], "o/2");
    // At 390.60 the sell at 390.50 is reached, because the board is at or above its price.
    board = 390.60;
    EXPECT_EQ(trade.MatchResting(), 1);
    EXPECT_EQ(states()[sellAbove], "m/0");

    // Cancelling a resting order gives status c and keeps its remaining amount of 2.
    EXPECT_EQ(Param(Ask(handlers, "4061", {{"cancel_order_no", cancelled}}).packet, "rsp_msg"), "撤单成功");
    EXPECT_EQ(states()[cancelled], "c/2");
    // An order that has already matched cannot be cancelled, and the reply is the same as for an
    // unknown order number.
    EXPECT_EQ(Param(Ask(handlers, "4061", {{"cancel_order_no", reached}}).packet, "rsp_msg"), "报单不存在");
    // At 379.00 the cancelled buy at 380.00 would otherwise be reached, so a match count of 0
    // shows that the cancel removed it.
    board = 379.00;
    EXPECT_EQ(trade.MatchResting(), 0) << "a cancelled order does not match";

    // The matches at the board's price when each was reached.
    std::map<std::string, std::string> prices;
    // Each match price is the board's price when the order was reached, not the order's own price.
    // The buy at 390.00 matched at 389.10.
    const auto matches = trade.DayRows("AcctMatchFlow");
    for (const auto& row : *matches)
        prices[row.at("order_no")] = row.at("match_price");
    EXPECT_EQ(prices[reached], "389.10");
    EXPECT_EQ(prices[buyBelow], "387.95");
    EXPECT_EQ(prices[sellAbove], "390.60");
    EXPECT_FALSE(trade.DayRows("AcctEntrFlowHis").has_value());
}

// Reads one broadcast frame (8 digits of length, then the pairs).
bool ReadFrame(int fd, CBroadcastPacket& p)
{
    // A frame is eight ASCII decimal digits giving the body length, followed by the body. Decode
    // is given the header and the body together.
    std::string frame(8, '\0');
    auto readExact = [fd](char* to, std::size_t n) {
        std::size_t got = 0;
        while (got < n) {
            pollfd f{fd, POLLIN, 0};
            // Converts the ceiling into poll's milliseconds, taking its count as seconds. A
            // timeout or error ends the read as a failure.
            if (::poll(&f, 1, static_cast<int>(frontsim_test::kCeiling.count() * 1000)) <= 0)
                return false;
            const ssize_t r = ::recv(fd, to + got, n - got, 0);
            if (r <= 0)
                return false;
            got += static_cast<std::size_t>(r);
        }
        return true;
    };
    if (!readExact(frame.data(), 8))
        return false;
    // strtoul stops at the first non-digit, so a header that is not a number gives a length of 0
    // and an empty body.
    const std::size_t len = std::strtoul(frame.c_str(), nullptr, 10);
    // Resizing keeps the eight header bytes already read, and the body is read in after them.
    frame.resize(8 + len);
    return readExact(frame.data() + 8, len) &&
           p.Decode(frame.data(), static_cast<unsigned int>(frame.size())) == 0;
}

TEST(GoldDay, ABroadcastLoginGetsTheDayRightBehindItsAnswer)
{
    BroadcastServer server;
    ASSERT_EQ(server.Start(), 0);
    int greetings = 0;
    // The greeting runs once for each login. The test expects its packets to arrive directly after
    // the login answer.
    server.SetGreeting([&] {
        ++greetings;
        CBroadcastPacket order("onRecvRtnDeferOrder");
        order.AddParameter("orderNo", std::string("E000001"));
        CBroadcastPacket match("onRecvRtnDeferMatch");
        match.AddParameter("matchNo", std::string("M000001"));
        return std::vector<CBroadcastPacket>{order, match};
    });
    // Two logins in turn check that each one gets its own greeting, not only the first.
    for (int login = 1; login <= 2; ++login) {
        SCOPED_TRACE(login);
        const int fd = ConnectTcp("127.0.0.1", server.Port(), frontsim_test::kCeiling);
        ASSERT_GE(fd, 0);
        CBroadcastPacket hello;
        hello.AddParameter("user_id", std::string("8800012345"));
        unsigned int n = 0;
        const char* bytes = hello.Encode(n);
        ASSERT_EQ(::send(fd, bytes, n, MSG_NOSIGNAL), static_cast<ssize_t>(n));
        std::vector<std::string> got;
        for (int i = 0; i < 3; ++i) {
            CBroadcastPacket p;
            ASSERT_TRUE(ReadFrame(fd, p)) << i;
            got.push_back(p.GetCmdID());
        }
        EXPECT_EQ(got, (std::vector<std::string>{"RspLogin", "onRecvRtnDeferOrder", "onRecvRtnDeferMatch"}));
        ::close(fd);
    }
    EXPECT_EQ(greetings, 2);
    server.Stop();
}

// The packed items of a quotation: field number -> value.
std::map<int, std::uint64_t> Unpack(const std::string& base64)
{
    // CR and LF are removed before decoding, so a line-wrapped base64 text still decodes to the
    // same bytes.
    std::string text;
    for (char c : base64)
        if (c != '\r' && c != '\n')
            text += c;
    const std::string bytes = strutils::base64Decode(text);
    std::map<int, std::uint64_t> items;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto head = static_cast<unsigned char>(bytes[i++]);
        // The head byte holds the field number in its high six bits and the value length minus
        // three in its low two bits, so values are 3 to 6 bytes long. For example, 0x14 means
        // field 5 with 3 bytes, and the bytes 03 2B 8F give 207759.
        const std::size_t len = (head & 3u) + 3;
        std::uint64_t v = 0;
        // The value is read big-endian. A truncated last item keeps only the bytes that are
        // present.
        for (std::size_t k = 0; k < len && i < bytes.size(); ++k)
            v = (v << 8) | static_cast<unsigned char>(bytes[i++]);
        // If a field number appears twice, the later value replaces the earlier one.
        items[head >> 2] = v;
    }
    return items;
}

TEST(GoldDay, TheBoardKeepsItsOpenAndSettlementWhileTheChangeFollowsThePrice)
{
    GoldDemoData data;
    ASSERT_TRUE(data.Load(GoldDemoData::DefaultPath()));
    BroadcastServer server;
    GoldBroadcaster board(server, data);
    // ContractCount() serves as "not found", and the assertion below fails if no contract is
    // Au(T+D).
    std::size_t td = board.ContractCount();
    for (std::size_t i = 0; i < board.ContractCount(); ++i)
        if (board.ContractCode(i) == "Au(T+D)")
            td = i;
    ASSERT_LT(td, board.ContractCount());

    std::set<std::string> lasts;
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        CBroadcastPacket plain = board.NextQuotation(td, false);
        const double last = std::atof(Param(plain, "last").c_str());
        lasts.insert(Param(plain, "last"));
        EXPECT_EQ(Param(plain, "open"), "388.600");
        EXPECT_EQ(Param(plain, "lastSettle"), "388.100");
        // The change is last minus the previous settlement of 388.10. The rate is that change as a
        // percent of 388.10, with a tolerance for rounding to two decimals.
        EXPECT_NEAR(std::atof(Param(plain, "upDown").c_str()), last - 388.10, 1e-9);
        EXPECT_NEAR(std::atof(Param(plain, "upDownRate").c_str()), (last - 388.10) / 388.10 * 100, 0.005 + 1e-9);
        EXPECT_GE(std::atof(Param(plain, "high").c_str()), last);
        EXPECT_LE(std::atof(Param(plain, "low").c_str()), last);

        CBroadcastPacket packed = board.NextQuotation(td, true);
        const std::string zip = Param(packed, "sZipBuff");
        // An empty packed buffer means the quotation was sent in plain form.
        if (zip.empty()) {
            EXPECT_LT(std::atof(Param(packed, "last").c_str()), 388.10) << "plain only below the settlement";
            continue;
        }
        const std::map<int, std::uint64_t> items = Unpack(zip);
        // Packed prices are in thousandths, so 388.100 is carried as 388100.
        EXPECT_EQ(items.at(0), 388100u);   // lastSettle
        EXPECT_EQ(items.at(2), 388600u);   // open
        EXPECT_EQ(items.at(33), items.at(5) - 388100u);
        // Field 38 divided by 100000 gives the percent change. For example, a last of 389.100 is
        // 389100, which gives (1000 / 388100) × 100 ≈ 0.26.
        EXPECT_NEAR(static_cast<double>(items.at(38)) / 100000.0,
                    (static_cast<double>(items.at(5)) - 388100.0) / 388100.0 * 100, 0.005 + 1e-9);
    }
    // Forty steps must produce more than five distinct last prices, which shows the price keeps
    // moving.
    EXPECT_GT(lasts.size(), 5u) << "the price walks";
}

} // namespace
