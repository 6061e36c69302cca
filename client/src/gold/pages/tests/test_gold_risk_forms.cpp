// The rules of the forced-liquidation, statement, delivery and close-out
// trial pages without a window: the checks in their order, the grid rows
// made from answers, the lists of stores and certificate types, the month
// texts, and the requests as they are filled.
#include "GoldRiskForms.h"
#include "GoldRiskRequests.h"

#include "CHJTranHandler.h"
#include "GoldRecords.h"

#include "ArrayListMsg.h"
#include "HashtableMsg.h"

#include <gtest/gtest.h>

namespace {

using goldrisk::Refusal;

// Each test loads a small code table and one variety into the shared handler. TearDown empties
// both, so no names leak into other test files.
class GoldRiskForms : public ::testing::Test {
protected:
    void SetUp() override
    {
        theHJTranHandler.LoadCodeItems({{"fc_order_state", "1", "已报入"},
                                        {"b_sheet_stat", "1", "已申请"},
                                        {"b_sheet_stat", "2", "已撤销"},
                                        {"b_pickup_type", "1", "本人提货"},
                                        {"cert_type", "s", "身份证"},
                                        {"cert_type", "h", "护照"}},
                                       true);
        VarietyInfo au;
        au.variety_id = "AU9999";
        au.name = "标准金锭";
        theHJTranHandler.LoadVarieties({au});
    }
    void TearDown() override
    {
        theHJTranHandler.LoadCodeItems({}, true);
        theHJTranHandler.LoadVarieties({});
    }
};

// A refusal tests false when the check passed, and that case reads as an empty text, so a pass
// compares equal to a null expected text.
std::string Text(const Refusal& r)
{
    return r ? r.text : "";
}

TEST_F(GoldRiskForms, TrialChecksInOrder)
{
    // The cases fix the order of the checks: contract, side, empty price, empty quantity, price
    // format, quantity format, zero quantity, zero price. Each refusal carries the id of the
    // control that should take focus, or 0 on a pass. A price may have at most two decimals, so
    // "0.001" fails on format before the zero check. The quantity "2.9" passes, while ".5" counts
    // as zero and eleven nines overflow the request's integer.
    struct Case {
        bool contract, side;
        const char* price;
        const char* quantity;
        const char* text;
        unsigned focus;
    } cases[] = {
        {false, false, "", "", "合约代码没有选中", 1255},
        {true, false, "", "", "平仓类型没有选中", 1089},
        {true, true, "", "", "价格不能为空", 1090},
        {true, true, "400", "", "数量不能为空", 1091},
        {true, true, "400.123", "1", "价格格式错误", 1090},
        {true, true, "4.0.1", "1", "价格格式错误", 1090},
        {true, true, "40a", "1", "价格格式错误", 1090},
        {true, true, "400", "1a", "数量格式错误", 1091},
        {true, true, "400", "99999999999", "数量格式错误", 1091},   // beyond the request's integer
        {true, true, "400", "0", "数量不能为0！", 1091},
        {true, true, "400", "000", "数量不能为0！", 1091},
        {true, true, "400", ".5", "数量不能为0！", 1091},
        {true, true, "0.00", "1", "价格不能为0！", 1090},
        {true, true, "0.001", "1", "价格格式错误", 1090},
        {true, true, "0.01", "1", nullptr, 0},
        {true, true, "405.5", "2.9", nullptr, 0},
    };
    for (const Case& c : cases) {
        goldrisk::TrialInput in{c.contract, c.side, c.price, c.quantity};
        const Refusal r = goldrisk::CheckTrial(in);
        EXPECT_EQ(Text(r), c.text ? c.text : "") << c.price << " / " << c.quantity;
        EXPECT_EQ(r.focus, c.focus) << c.price << " / " << c.quantity;
    }
    // CoverSide maps 0 to "b" and 1 to "s", and WholeQuantity drops the fraction, so "2.9" becomes
    // 2.
    EXPECT_STREQ(goldrisk::CoverSide(0), "b");
    EXPECT_STREQ(goldrisk::CoverSide(1), "s");
    EXPECT_EQ(goldrisk::WholeQuantity("2.9"), 2);
}

TEST_F(GoldRiskForms, TrialAnswerWithEmptyAmountsShowsZeros)
{
    tagRsp4071 rsp;
    // Empty amounts show as "0.00", but the remaining long and short quantities stay empty.
    goldrisk::TrialResults r = goldrisk::ReadTrial(rsp);
    EXPECT_STREQ(r.fee, "0.00");
    EXPECT_STREQ(r.surplus, "0.00");
    EXPECT_STREQ(r.canUse, "0.00");
    EXPECT_STREQ(r.remainLong, "");
    EXPECT_STREQ(r.remainShort, "");
    rsp.cov_exch_fare = "328.4";
    rsp.cov_surplus = "-4300";
    rsp.can_use_bal = "68162.1";
    rsp.remain_long = "1";
    r = goldrisk::ReadTrial(rsp);
    // The amounts are formatted as money: "-4300" becomes "-4,300.00", while remain_long passes
    // through as "1".
    EXPECT_STREQ(r.fee, "328.40");
    EXPECT_STREQ(r.surplus, "-4,300.00");
    EXPECT_STREQ(r.canUse, "68,162.10");
    EXPECT_STREQ(r.remainLong, "1");
}

TEST_F(GoldRiskForms, DeliveryChecksInOrder)
{
    VarietyInfo v;
    v.min_pickup = 1000;
    v.pickup_base = 2;
    // The variety has a minimum of 1000 and a step of 2. The checks run in this order: city,
    // store, person, certificate type, variety, weight format, minimum, step, certificate number,
    // password, digits of the confirmation, and match of the two passwords. An empty weight fails
    // as below the minimum, 999 fails the minimum, 1001 fails the step and 1002 passes. The
    // 23-digit weight passes the format and minimum checks and is refused by the step check.
    struct Case {
        bool city, store, person, cert, variety;
        const char* weight;
        const char* certNum;
        const char* password;
        const char* confirm;
        const char* text;
        unsigned focus;
    } cases[] = {
        {false, true, true, true, true, "1000", "1", "1", "1", "请选择提货城市", 1073},
        {true, false, true, true, true, "1000", "1", "1", "1", "请选择提货仓库", 1227},
        {true, true, false, true, true, "1000", "1", "1", "1", "请选择提货人", 1081},
        {true, true, true, false, true, "1000", "1", "1", "1", "请选择证件类型", 1241},
        {true, true, true, true, false, "1000", "1", "1", "1", "请选择交割品种", 1075},
        {true, true, true, true, true, "10a0", "1", "1", "1", "提货重量格式错误", 1249},
        {true, true, true, true, true, "", "1", "1", "1", "输入提货重量小于最小提货重量", 1249},
        {true, true, true, true, true, "999", "1", "1", "1", "输入提货重量小于最小提货重量", 1249},
        {true, true, true, true, true, "1001", "1", "1", "1", "输入提货重量不满足步长要求", 1249},
        {true, true, true, true, true, "1000", "", "1", "1", "请输入证件编号", 1083},
        {true, true, true, true, true, "1000", "1", "", "1", "密码不能为空", 1199},
        {true, true, true, true, true, "1000", "1", "12a", "1", "密码必须为数字", 1199},
        {true, true, true, true, true, "1000", "1", "12", "", "确认密码不能为空", 1230},
        {true, true, true, true, true, "1000", "1", "12", "1x", "确认密码必须为数字", 1230},
        {true, true, true, true, true, "1000", "1", "12", "13", "两次输入密码不一致", 1230},
        {true, true, true, true, true, "1000", "1", "12", "12", nullptr, 0},
        {true, true, true, true, true, "1002", "1", "12", "12", nullptr, 0},
        {true, true, true, true, true, "99999999999999999999999", "1", "12", "12", "输入提货重量不满足步长要求", 1249},
    };
    for (const Case& c : cases) {
        goldrisk::DeliveryInput in;
        in.city = c.city;
        in.store = c.store;
        in.person = c.person;
        in.certType = c.cert;
        in.variety = c.variety ? &v : nullptr;
        in.weight = c.weight;
        in.certNum = c.certNum;
        in.password = c.password;
        in.confirm = c.confirm;
        const Refusal r = goldrisk::CheckDelivery(in);
        EXPECT_EQ(Text(r), c.text ? c.text : "") << c.weight;
        EXPECT_EQ(r.focus, c.focus) << c.weight;
    }
    // A step below one gram cannot divide: every weight from the minimum on.
    v.pickup_base = 0;
    goldrisk::DeliveryInput in;
    in.city = in.store = in.person = in.certType = true;
    in.variety = &v;
    in.weight = "1001";
    in.certNum = in.password = in.confirm = "1";
    // A step of 0 turns the step check off, so 1001, which is above the minimum, is accepted.
    EXPECT_FALSE(goldrisk::CheckDelivery(in));
    v.pickup_base = 2;
    // The rule text is built from min_pickup 1000 and pickup_base 2.
    EXPECT_STREQ(goldrisk::WeightRuleText(v), "提货重量最小为1000克，且为2的整数倍。");
}

TEST_F(GoldRiskForms, StoresAndCertificateTypes)
{
    HashtableMsg t;
    // Each row fills the four columns StoresOf reads. city_code may hold several cities separated
    // by commas.
    auto add = [&t](const char* id, const char* name, const char* take, const char* cities) {
        const int r = t.AddRow();
        t.SetString(r, "stor_id", id);
        t.SetString(r, "stor_name", name);
        t.SetString(r, "is_take", take);
        t.SetString(r, "city_code", cities);
    };
    add("S1", "沪一库", "1", "310000");
    add("S2", "两地库", "1", "110000,310000");
    add("S3", "停用库", "0", "310000");
    const std::vector<goldrisk::StoreInfo> stores = goldrisk::StoresOf(t);
    // Only stores with is_take "1" whose city list holds the city are kept, in table order. S3 is
    // excluded although it lists 310000.
    EXPECT_EQ(goldrisk::StoreNamesOfCity(stores, "310000"), (std::vector<std::string>{"沪一库", "两地库"}));
    EXPECT_EQ(goldrisk::StoreNamesOfCity(stores, "110000"), (std::vector<std::string>{"两地库"}));
    EXPECT_EQ(goldrisk::StoreIdOfName(stores, "两地库"), "S2");
    // A name with no matching store is returned unchanged as the id.
    EXPECT_EQ(goldrisk::StoreIdOfName(stores, "无此库"), "无此库");

    EXPECT_EQ(goldrisk::CertTypeCodes("s,h"), (std::vector<std::string>{"s", "h"}));
    // CertTypeCodes splits on commas, so an empty text gives one empty code. An unloaded
    // description is returned as its own code.
    EXPECT_EQ(goldrisk::CertTypeCodes(""), (std::vector<std::string>{""}));
    EXPECT_EQ(goldrisk::CertTypeCodeOfDesc("护照"), "h");
    EXPECT_EQ(goldrisk::CertTypeCodeOfDesc("军官证"), "军官证");
}

TEST_F(GoldRiskForms, ForcedOrderRows)
{
    // Builds a 28-value positional row. Every position is empty except those listed, and a later
    // pair for the same position wins.
    auto row = [](std::initializer_list<std::pair<int, const char*>> cells) {
        ArrayListMsg r;
        for (int i = 0; i < 28; ++i) {
            std::string v;
            for (const auto& [at, text] : cells)
                if (at == i)
                    v = text;
            r.AddValue(v);
        }
        return r;
    };
    std::vector<CString> cells = goldrisk::ForcedRowCells(
        row({{4, "Au(T+D)"}, {5, "b"}, {6, "405.5"}, {7, "2"}, {9, "1"}, {20, "-1520.5"}, {22, "0.85"}, {27, "405.6"}}));
    ASSERT_EQ(cells.size(), 16u);
    EXPECT_STREQ(cells[0], "Au(T+D)");
    EXPECT_STREQ(cells[1], "买");
    EXPECT_STREQ(cells[2], "405.50");
    EXPECT_STREQ(cells[3], "2");
    EXPECT_STREQ(cells[5], "已报入");
    EXPECT_STREQ(cells[11], "-1,520.50");
    EXPECT_STREQ(cells[13], "85.00%");
    EXPECT_STREQ(cells[15], "405.60");

    // Unknown side and state codes pass through unchanged. A zero or empty risk shows "0.00%", and
    // an empty money cell shows "0.00".
    cells = goldrisk::ForcedRowCells(row({{5, "x"}, {9, "7"}, {22, "0"}}));
    EXPECT_STREQ(cells[1], "x");
    EXPECT_STREQ(cells[5], "7");
    EXPECT_STREQ(cells[13], "0.00%");
    EXPECT_STREQ(cells[6], "0.00");

    // A short row reads its missing positions as empty.
    ArrayListMsg shortRow;
    shortRow.AddValue(std::string("20261211"));
    cells = goldrisk::ForcedRowCells(shortRow);
    EXPECT_STREQ(cells[0], "");
    EXPECT_STREQ(cells[13], "0.00%");
    // 1.052 times 100 gives "105.20%".
    EXPECT_STREQ(goldrisk::RiskPercentText("1.052"), "105.20%");
}

TEST_F(GoldRiskForms, DeliveryRows)
{
    HashtableMsg t;
    const int r = t.AddRow();
    // The first row sets every column DeliveryRowCells reads. The second row sets only a variety,
    // a store and a state that none of the tables know.
    for (const auto& [k, v] : std::vector<std::pair<const char*, const char*>>{
             {"local_sheet_no", "L1"}, {"variety_id", "AU9999"}, {"stor_id", "S1"}, {"stat", "1"},
             {"app_date", "20261210"}, {"app_time", "093015"}, {"app_end_date", "2026122"}, {"take_margin", "1200"},
             {"draw_type", "1"}, {"cert_type_id", "h"}, {"cancel_time", ""}})
        t.SetString(r, k, v);
    const int r2 = t.AddRow();
    t.SetString(r2, "variety_id", "XX");
    t.SetString(r2, "stor_id", "S9");
    t.SetString(r2, "stat", "5");
    goldrisk::StoreInfo shanghai;
    shanghai.stor_id = "S1";
    shanghai.stor_name = "上海一号库";
    const std::vector<goldrisk::StoreInfo> stores{shanghai};
    // The variety and store ids become names, stat goes through b_sheet_stat, draw_type through
    // b_pickup_type and cert_type_id through cert_type. The eight-character date and six-character
    // time are formatted, the seven-character end date is left as sent, and the margin shows as
    // money.
    std::vector<CString> cells = goldrisk::DeliveryRowCells(t, r, stores);
    ASSERT_EQ(cells.size(), 20u);
    EXPECT_STREQ(cells[0], "L1");
    EXPECT_STREQ(cells[2], "标准金锭");
    EXPECT_STREQ(cells[5], "上海一号库");
    EXPECT_STREQ(cells[6], "已申请");
    EXPECT_STREQ(cells[7], "2026-12-10");
    EXPECT_STREQ(cells[8], "09:30:15");
    EXPECT_STREQ(cells[9], "2026122");
    EXPECT_STREQ(cells[10], "1,200.00");
    EXPECT_STREQ(cells[13], "本人提货");
    EXPECT_STREQ(cells[17], "护照");
    // Ids with no match pass through unchanged.
    cells = goldrisk::DeliveryRowCells(t, r2, stores);
    EXPECT_STREQ(cells[2], "XX");
    EXPECT_STREQ(cells[5], "S9");
    EXPECT_STREQ(cells[6], "5");
}

TEST_F(GoldRiskForms, MonthTexts)
{
    // An eight-character date gives its year and month as "yyyy-mm". An empty date falls back to
    // the year and month arguments without padding, giving "2027-1".
    EXPECT_STREQ(goldrisk::MonthText("20260315", 2027, 1), "2026-03");
    EXPECT_STREQ(goldrisk::MonthText("", 2027, 1), "2027-1");
    // The month is padded to two digits either way, and MonthOfText reads it back as an integer.
    EXPECT_EQ(goldrisk::MonthDateText("2026-3"), "202603");
    EXPECT_EQ(goldrisk::MonthDateText("2026-03"), "202603");
    EXPECT_EQ(goldrisk::MonthDateText("2026-12"), "202612");
    EXPECT_EQ(goldrisk::MonthOfText("2026-03"), 3);
}

TEST_F(GoldRiskForms, DeliveryRequestsByOperation)
{
    // oper_flag 1 is the query: it carries the customer id and both dates and leaves acct_no
    // empty.
    tagReq5101 q;
    goldrisk::Build5101Query(q, "8800012345", "20261201", "20261214");
    EXPECT_EQ(q.oper_flag, 1);
    EXPECT_EQ(q.cust_id, "8800012345");
    EXPECT_EQ(q.acct_no, "");
    EXPECT_EQ(q.start_date, "20261201");
    EXPECT_EQ(q.end_date, "20261214");

    goldrisk::DeliveryApplication app{"8800012345", "AU9999", "2000", "310000", "S001", "演示客户", "s", "1101", "123"};
    tagReq5101 a;
    // oper_flag 2 is the application: the account number fills acct_no, cust_id and app_record,
    // and the dates stay empty.
    goldrisk::Build5101Apply(a, app);
    EXPECT_EQ(a.oper_flag, 2);
    for (const std::string* f : {&a.acct_no, &a.cust_id, &a.app_record})
        EXPECT_EQ(*f, "8800012345");
    EXPECT_EQ(a.variety_id, "AU9999");
    EXPECT_EQ(a.app_amount, "2000");
    EXPECT_EQ(a.stor_id, "S001");
    EXPECT_EQ(a.app_pwd, "123");
    EXPECT_EQ(a.start_date, "");

    tagReq5101 c;
    // oper_flag 3 is the cancel: it carries the account and sheet number with the take man, and
    // leaves cust_id empty.
    goldrisk::Build5101Cancel(c, "8800012345", "L1", "演示客户");
    EXPECT_EQ(c.oper_flag, 3);
    EXPECT_EQ(c.local_sheet_no, "L1");
    EXPECT_EQ(c.acct_no, "8800012345");
    EXPECT_EQ(c.cust_id, "");
    EXPECT_EQ(c.take_man, "演示客户");
}

} // namespace
