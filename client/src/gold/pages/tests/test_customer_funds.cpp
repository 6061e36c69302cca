// The customer answer as the three grids of the funds panel and as the
// "1020" request.
#include "GoldCustomerFunds.h"

#include "CHJTranHandler.h"

#include <gtest/gtest.h>

using namespace goldfunds;

namespace {

// MakeCustomerRequest must set oper_flag to 1, copy the account number unchanged and set each of
// the seven query flags to the text "1". The loop reaches the flags through pointers, so one
// expectation covers all seven.
TEST(CustomerFunds, RequestCarriesAllSevenFlags)
{
    tagReq1020 req;
    MakeCustomerRequest(req, "8800012345");
    EXPECT_EQ(req.oper_flag, 1);
    EXPECT_EQ(req.acct_no, "8800012345");
    for (const std::string* flag : {&req.qry_cust_info, &req.qry_fund, &req.qry_storage, &req.qry_forward,
                                    &req.qry_defer, &req.qry_surplus, &req.is_check_stat})
        EXPECT_EQ(*flag, "1");
}

TEST(CustomerFunds, RowsOfTheAnswer)
{
    // The handler is shared by every test, so one variety is loaded here for the storage name
    // lookup and the table is emptied again at the end.
    theHJTranHandler.LoadVarieties({{"AU9999", "标准金锭", "", "", 0, 0, "", ""}});
    tagRsp1020 rsp;
    rsp.r_surplus = "-2500";
    rsp.f_can_use_bal = "800000.005";
    const Row funds = FundsRow(rsp);
    ASSERT_EQ(funds.size(), 11u);
    // Money cells take two decimals and group separators: "-2500" becomes "-2,500.00" and
    // "800000.005" rounds up to "800,000.01". Cell 1 was never set on the answer.
    EXPECT_EQ(funds[0], "-2,500.00");
    EXPECT_EQ(funds[2], "800,000.01");
    EXPECT_EQ(funds[1], "");   // empty stays empty
    // No storage or position rows: those grids stay empty.
    EXPECT_TRUE(StorageRows(rsp).empty());
    EXPECT_TRUE(PositionRows(rsp).empty());

    // One storage row uses a variety the handler knows and one uses a variety it does not, so both
    // name paths are covered.
    for (const char* id : {"AU9999", "XX"}) {
        const int r = rsp.hlm_stor_info.AddRow();
        rsp.hlm_stor_info.SetString(r, "s_variety_id", id);
        rsp.hlm_stor_info.SetString(r, "s_curr_amt", "5000");
        rsp.hlm_stor_info.SetString(r, "s_unit_cost", "380.5");
    }
    const auto storage = StorageRows(rsp);
    ASSERT_EQ(storage.size(), 2u);
    // The variety id becomes its name, the amount "5000" passes through unformatted, and the unit
    // cost 380.5 is shown with two decimals.
    EXPECT_EQ(storage[0], (Row{"标准金锭", "5000", "", "", "", "", "", "", "380.50"}));
    EXPECT_EQ(storage[1][0], "XX");   // unknown variety: the id itself

    int r = rsp.htm_t5_info.AddRow();
    rsp.htm_t5_info.SetString(r, "t5_prod_code", "Au(T+5)");
    rsp.htm_t5_info.SetString(r, "t5_long_amt", "2");
    r = rsp.htm_td_info.AddRow();
    rsp.htm_td_info.SetString(r, "td_prod_code", "Au(T+D)");
    rsp.htm_td_info.SetString(r, "td_day_deli_short_forz", "1");
    rsp.htm_td_info.SetString(r, "td_long_open_avg_price", "385.2");
    rsp.htm_td_info.SetString(r, "td_last_settle_price", "386");
    // The key ends in a space, so it does not match the margin column and cell 19 must stay empty.
    rsp.htm_td_info.SetString(r, "td_long_margin ", "999");   // padded key: not read
    const auto positions = PositionRows(rsp);
    ASSERT_EQ(positions.size(), 2u);
    // The deferred row is added after the forward row yet comes first, so the order comes from the
    // kind of position and not from the order of insertion.
    EXPECT_EQ(positions[0][0], "Au(T+D)");   // deferred above forward
    EXPECT_EQ(positions[0][14], "1");
    EXPECT_EQ(positions[0][15], "385.20");
    EXPECT_EQ(positions[0][19], "");
    EXPECT_EQ(positions[0][21], "386.00");
    EXPECT_EQ(positions[1][0], "Au(T+5)");
    EXPECT_EQ(positions[1][1], "2");
    // On the forward row every column from 7 through 21 holds "--".
    for (int c = 7; c < 22; ++c)
        EXPECT_EQ(positions[1][static_cast<std::size_t>(c)], "--") << c;
    // Empties the variety table so later tests do not see AU9999.
    theHJTranHandler.LoadVarieties({});
}

} // namespace
