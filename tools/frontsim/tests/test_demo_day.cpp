// The demo's one clock: with the front end's clock on a day D, everything
// the demo data calls today carries D -- the session, bulletins, risk
// notices, delivery applications, the day's flow and orders, the
// quotations -- and the rows of earlier days carry days before D.
#include "DemoFrontFixture.h"
#include "frontsim/DemoDays.h"
#include "frontsim/DemoFrontEnd.h"
#include "frontsim/FixedFields.h"
#include "frontsim/ManageAnswers.h"

#include "ArrayListMsg.h"
#include "CPairPacket.h"
#include "HashtableMsg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>

using namespace frontsim;

namespace {

constexpr const char* kDay = "20270302";   // a day of another month and year than the data was written on

struct Front : DemoFront {
    Front() : DemoFront((std::string(kDay) + "100000").c_str()) {}

    static std::string Param(const CPairPacket& p, const char* key)
    {
        std::string v;
        p.GetParameterVal(key, v);
        return v;
    }
    // Column `column` of every row of a list answer.
    static std::vector<std::string> Column(const ShortAnswer& a, const char* list, int column)
    {
        ArrayListMsg rows;
        a.packet.GetParameterVal(list, rows);
        std::vector<std::string> out;
        for (int r = 0; r < rows.size(); ++r)
            out.push_back(rows.GetValue(r).GetStringEx(column));
        return out;
    }
};

TEST(DemoDay, TodayIsTheClocksDayEverywhereAndEarlierRowsComeBeforeIt)
{
    Front f;
    const std::string day = kDay;
    const std::string bank = "6222020200112233445";
    ASSERT_NO_FATAL_FAILURE(f.LogIn("demo01"));

    // The gold session.
    const ShortAnswer login = f.Ask("8001", [](CTradePacket&) {});
    EXPECT_EQ(Front::Param(login.packet, "exch_date"), day);
    EXPECT_EQ(Front::Param(login.packet, "sys_date"), day);
    EXPECT_LT(Front::Param(login.packet, "last_exch_date"), day);

    // Risk notices and member bulletins: today's carry D, the older one an earlier day.
    const ShortAnswer notices = f.Ask("3064", [](CTradePacket&) {});
    EXPECT_EQ(Front::Column(notices, "alm_result", 0), std::vector<std::string>{day});
    const ShortAnswer bulletins = f.Ask("8031", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); });
    const std::vector<std::string> published = Front::Column(bulletins, "alm_result", 3);
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[0].substr(0, 8), day);
    EXPECT_LT(published[1], day);
    // Only today's bulletin is within today.
    const ShortAnswer todays = f.Ask("8031", [&](CTradePacket& p) {
        p.AddParameter("oper_flag", 1);
        p.AddParameter("s_exch_date", day);
        p.AddParameter("e_exch_date", day);
    });
    EXPECT_EQ(Front::Column(todays, "alm_result", 0), std::vector<std::string>{"B0001"});

    // The quotations and the broadcast notices.
    CBroadcastPacket quotation = f.front.Quotations().NextQuotation(0, false);
    EXPECT_EQ(Front::Param(quotation, "quoteDate"), day);

    // The day's bank flow of the margin account: the data's row of today is D.
    const std::string flow = f.AskBank("E009", 233, {{200, bank}, {232, " "}});
    ASSERT_GE(std::atoi(flow.substr(200, 4).c_str()), 1);
    EXPECT_EQ(Field(flow.substr(204, 261), 92, 8), day);

    // An order of the day and its local number.
    f.Ask("4041", [](CTradePacket& p) {
        p.AddParameter("prod_code", "Au(T+D)");
        p.AddParameter("b_market_id", "02");
        p.AddParameter("bs", "b");
        p.AddParameter("entr_price", "300.00");
        p.AddParameter("entr_amount", "1");
    });
    ASSERT_FALSE(f.front.Trade().Orders().empty());
    EXPECT_EQ(f.front.Trade().Orders().back().localOrderNo.substr(0, 4), day.substr(0, 4));
    const auto entrusts = f.front.Trade().DayRows("AcctEntrFlow");
    ASSERT_TRUE(entrusts && !entrusts->empty());
    for (const auto& row : *entrusts)
        EXPECT_EQ(row.at("exch_date"), day) << row.at("order_no");

    // Delivery applications: the data's are of earlier days, a new one is D's.
    const ShortAnswer applied = f.Ask("5101", [](CTradePacket& p) {
        p.AddParameter("oper_flag", 2);
        for (const auto& [k, v] : std::vector<std::pair<const char*, std::string>>{
                 {"variety_id", "AU9995"}, {"app_amount", "12500"}, {"city_code", "110000"}, {"stor_id", "S002"},
                 {"take_man", "王提货"}, {"cert_type_id", "s"}, {"cert_num", "110101199001011234"}})
            p.AddParameter(k, v);
    });
    ASSERT_EQ(Front::Param(applied.packet, "rsp_msg"), "处理成功");
    const ShortAnswer listed = f.Ask("5101", [](CTradePacket& p) { p.AddParameter("oper_flag", 1); });
    HashtableMsg sheets;
    listed.packet.GetParameterVal("htm_take_sheet_detail", sheets);
    ASSERT_EQ(sheets.size(), 3);
    EXPECT_LT(sheets.GetString(0, "app_date"), day);
    EXPECT_LT(sheets.GetString(1, "app_date"), day);
    EXPECT_EQ(sheets.GetString(2, "app_date"), day);
    EXPECT_EQ(sheets.GetString(2, "sheet_no").substr(2, 8), day);

    // The history queries: earlier days only.
    const ShortAnswer history = f.Ask("6002", [](CTradePacket& p) {
        ArrayListMsg names;
        names.AddValue(std::string("exch_date"));
        ArrayListMsg asked;
        asked.AddValue(names);
        p.AddParameter("query_id", "AcctMatchFlowHis");
        p.AddParameter("paginal_num", 50);
        p.AddParameter("curr_page", 1);
        p.AddParameter("alm_view_field", asked);
    });
    const std::vector<std::string> earlier = Front::Column(history, "alm_result", 0);
    ASSERT_FALSE(earlier.empty());
    for (const std::string& d : earlier)
        EXPECT_LT(d, day);
}

// Unpinned, as the shipped demo runs it: the machine's date.
TEST(DemoDay, WithoutAClockOfItsOwnTheDemoRunsOnTheMachinesDate)
{
    DemoFrontEnd front{DemoFrontEnd::Options{true, std::string(), false, nullptr, std::string()}};
    ASSERT_EQ(front.Load(), "");
    for (int attempt = 0; attempt < 2; ++attempt) {   // the date may turn between the two readings
        const std::string before = PaceClock::Real().Today();
        const std::string quoted = Front::Param(front.Quotations().NextQuotation(0, false), "quoteDate");
        if (before == PaceClock::Real().Today()) {
            EXPECT_EQ(quoted, before);
            break;
        }
    }
}

TEST(DemoDay, DayMarksNameDaysAroundTheTradingDay)
{
    const struct {
        const char* text;
        const char* today;
        const char* resolved;
    } cases[] = {
        {"{T}", "20270302", "20270302"},
        {"{T-1}", "20270301", "20270228"},   // over a month's end
        {"{T-3}|x|{T+6}", "20261230", "20261227|x|20270105"},
        {"BS{T}000101", "20270302", "BS20270302000101"},
        {"{T-135}", "20261214", "20260801"},
        {"{T}", "2027-03-02", "{T}"},          // no day to read against: as written
        {"{T-}|{T+x}|{T-12345}|{t}", "20270302", "{T-}|{T+x}|{T-12345}|{t}"},
        {"\xB0{T}", "20270302", "\xB0{T}"},    // "{" as the second byte of a GBK character
        {"no marks", "20270302", "no marks"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResolveDays(c.text, c.today), c.resolved) << c.text;
}

} // namespace
