// The order entry's plain work: the input checks, the order request of
// each command key, the client serial number, the exchange types of a
// market, the contract list, storage and position texts, and the largest
// quantity with its single-precision fees and contract rules.
#include "GoldOrderEntry.h"

#include <gtest/gtest.h>

#include <climits>

using namespace goldentry;

namespace {

TEST(OrderEntry, InputChecks)
{
    // Checks run in the order contract, exchange type, price, quantity, and the first failure
    // names its field. A price must be at most 14 characters (the 15-character one is refused
    // before its format is checked), positive, with digits before any point, at most two decimals,
    // and no sign, trailing point or exponent. A quantity must be a positive whole number that
    // fits an int: 2147483647 passes, 2147483648 and a leading space fail, and leading zeros pass.
    // When the price is disabled it is not checked, and success is an empty message with
    // EInputField::None.
    struct Case {
        const char* contract;
        const char* type;
        bool priceEnabled;
        const char* price;
        const char* qty;
        const char* message;
        EInputField field;
    } cases[] = {
        {"", "延期开多", true, "1", "1", "请选择合约代码", EInputField::Contract},
        {"Au(T+D)", "", true, "1", "1", "请选择交易方向", EInputField::ExchType},
        {"Au(T+D)", "延期开多", true, "", "1", "请输入委托价格", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "1", "", "请输入委托数量", EInputField::Quantity},
        {"Au(T+D)", "延期开多", true, "123456789012.50", "1", "委托价格不能大于14个字符！", EInputField::Price},
        {"Au(T+D)", "延期开多", true, ".", "1", "委托价格格式错误", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "0", "1", "委托价格格式错误", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "0.00", "1", "委托价格格式错误", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "388.123", "1", "委托价格格式错误", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "-388", "1", "委托价格格式错误", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "388.", "1", "委托价格格式错误", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "1e3", "1", "委托价格格式错误", EInputField::Price},
        {"Au(T+D)", "延期开多", true, "388.5", "1.5", "委托数量格式错误", EInputField::Quantity},
        {"Au(T+D)", "延期开多", true, "388.5", "0", "委托数量格式错误", EInputField::Quantity},
        {"Au(T+D)", "延期开多", true, "388.5", "-1", "委托数量格式错误", EInputField::Quantity},
        {"Au(T+D)", "延期开多", true, "388.5", "2147483648", "委托数量格式错误", EInputField::Quantity},
        {"Au(T+D)", "延期开多", true, "388.5", " 1", "委托数量格式错误", EInputField::Quantity},
        {"Au(T+D)", "延期开多", true, "388.50", "2147483647", "", EInputField::None},
        {"Au(T+D)", "延期开多", true, "0.01", "007", "", EInputField::None},
        {"Au(T+D)", "交割申报", false, "", "3", "", EInputField::None},   // priceless types
    };
    for (const Case& c : cases) {
        const InputCheck r = CheckOrderInput({c.contract, c.type, c.priceEnabled, c.price, c.qty});
        EXPECT_EQ(r.message, c.message) << c.price << " / " << c.qty;
        EXPECT_EQ(r.field, c.field) << c.price << " / " << c.qty;
    }
}

TEST(OrderEntry, PerKeyFieldsOfTheOrderRequest)
{
    // Keys 4011 and 4012 use market "00", 4021 and 4022 use "01" with offset "0", and the 404x
    // keys use "02". 4043 and 4044 add offset "1" and cov_type "1". 4045 to 4048 set deli_flag "1"
    // or "2" and no offset. An unlisted or empty key gets market "02" and no side.
    struct Case {
        const char* key;
        const char* market;
        const char* bs;
        const char* offset;
        const char* deli;
        const char* cov;
    } cases[] = {
        {"4011", "00", "b", "", "", ""},   {"4012", "00", "s", "", "", ""},   {"4021", "01", "b", "0", "", ""},
        {"4022", "01", "s", "0", "", ""},  {"4041", "02", "b", "0", "", ""},  {"4042", "02", "s", "0", "", ""},
        {"4043", "02", "s", "1", "", "1"}, {"4044", "02", "b", "1", "", "1"}, {"4045", "02", "b", "", "1", ""},
        {"4046", "02", "s", "", "1", ""},  {"4047", "02", "b", "", "2", ""},  {"4048", "02", "s", "", "2", ""},
        {"4061", "02", "", "", "", ""},    {"", "02", "", "", "", ""},
    };
    for (const Case& c : cases) {
        tagReq4001 req;
        // The account is also written as cust_id; the serial passed here has the form that
        // MakeClientSerialNo builds below.
        FillOrderRequest(req, c.key, "8800012345", "8800012345 7 42", "Au(T+D)", "388.50", "3");
        EXPECT_EQ(req.b_market_id, c.market) << c.key;
        EXPECT_EQ(req.bs, c.bs) << c.key;
        EXPECT_EQ(req.offset_flag, c.offset) << c.key;
        EXPECT_EQ(req.deli_flag, c.deli) << c.key;
        EXPECT_EQ(req.cov_type, c.cov) << c.key;
        // Fields common to every key: oper, match and send type are "1", the price text is read as
        // a double and the quantity as an int, while bank_no, src_match_no and auto_send_price
        // stay empty.
        EXPECT_EQ(req.oper_flag, "1");
        EXPECT_EQ(req.acct_no, "8800012345");
        EXPECT_EQ(req.cust_id, "8800012345");
        EXPECT_EQ(req.match_type, "1");
        EXPECT_EQ(req.order_send_type, "1");
        EXPECT_DOUBLE_EQ(req.entr_price, 388.5);
        EXPECT_EQ(req.entr_amount, 3);
        EXPECT_TRUE(req.bank_no.empty() && req.src_match_no.empty() && req.auto_send_price.empty());
    }
    tagReq4001 priceless;
    FillOrderRequest(priceless, "4045", "u", "s", "Au(T+D)", "", "2");
    // An empty price text gives 0 rather than a refusal; IsPricelessKey holds for 4048 and not for
    // 4044.
    EXPECT_EQ(priceless.entr_price, 0);
    EXPECT_TRUE(IsPricelessKey("4048") && !IsPricelessKey("4044"));

    // The two numbers are right-aligned in widths 2 and 3 after the account. So 7 and 42 give " 7"
    // and " 42", and 59 and 999 fill both widths exactly.
    EXPECT_EQ(MakeClientSerialNo("8800012345", 7, 42), "8800012345 7 42");
    EXPECT_EQ(MakeClientSerialNo("U", 59, 999), "U59999");
    EXPECT_EQ(MakeClientSerialNo("U", 0, 0), "U 0  0");
}

TEST(OrderEntry, MarketsContractsAndTexts)
{
    // The expected pairs fit a half-open index range [first, last) clipped to count: "00" is 0 to
    // 2, "01" is 2 to 4 and "02" is 4 to 8. With only 3 types, "02" becomes the empty 3 to 3 and
    // "01" becomes 2 to 3. An unknown or empty market gives 0 to 0.
    struct Range {
        const char* market;
        int count, first, last;
    } ranges[] = {{"00", 8, 0, 2}, {"01", 8, 2, 4}, {"02", 8, 4, 8}, {"02", 3, 3, 3},
                  {"01", 3, 2, 3}, {"03", 8, 0, 0}, {"", 8, 0, 0}};
    for (const Range& r : ranges) {
        int first = -1, last = -1;
        ExchTypeRange(r.market, r.count, first, last);
        EXPECT_EQ(first, r.first) << r.market << r.count;
        EXPECT_EQ(last, r.last) << r.market << r.count;
    }
    // 4041 and 4043 default to bid1, 4042 and 4044 to ask1, and other keys such as 4011 to last.
    EXPECT_STREQ(DefaultPriceField("4041"), "bid1");
    EXPECT_STREQ(DefaultPriceField("4043"), "bid1");
    EXPECT_STREQ(DefaultPriceField("4042"), "ask1");
    EXPECT_STREQ(DefaultPriceField("4044"), "ask1");
    EXPECT_STREQ(DefaultPriceField("4011"), "last");

    // Entries are split on "∧" and each is "code｜flag". Only a flag of exactly "1" is shown, so
    // empty entries, an entry without "｜" and a flag of "10" are dropped.
    EXPECT_EQ(ShownContracts("Ag(T+D)｜1∧Ag99.9｜0∧Pt99.95｜1∧"),
              (std::vector<std::string>{"Ag(T+D)", "Pt99.95"}));
    EXPECT_EQ(ShownContracts("∧∧Au99.99｜1∧bad∧Au(T+D)｜10∧"), (std::vector<std::string>{"Au99.99"}));

    tagRsp1020 rsp;
    int r = rsp.hlm_stor_info.AddRow();
    rsp.hlm_stor_info.SetString(r, "s_variety_id", "AU9999");
    rsp.hlm_stor_info.SetString(r, "s_can_use_amt", "1500");
    r = rsp.htm_td_info.AddRow();
    rsp.htm_td_info.SetString(r, "td_prod_code", "Au(T+D)");
    rsp.htm_td_info.SetString(r, "td_can_use_long", "4");
    rsp.htm_td_info.SetString(r, "td_can_use_short", "2");
    ProdInfo spot{"Au99.99", "", "1", "AU9999", 0, 0, 0, "", "", 1, "00"};
    ProdInfo silver{"Ag99.9", "", "2", "AG999", 0, 0, 0, "", "", 1, "00"};
    ProdInfo deferred{"Au(T+D)", "", "1", "AU9999", 0, 0, 0, "", "", 1000, "02"};
    ProdInfo forward{"Au(T+5)", "", "1", "AU9999", 0, 0, 0, "", "", 1000, "01"};
    ProdInfo forward3{"Au(T+5)", "", "3", "AU9999", 0, 0, 0, "", "", 1000, "01"};
    // Storage is looked up by variety id and divided by 1000 with three decimals: 1500 shows
    // "1.500 千克", and a missing variety shows "0 千克". It is shown for market "00", and for market
    // "01" only with "3" in the third field. Deferred, the other forward and an empty ProdInfo
    // give "".
    EXPECT_EQ(StorageText(rsp, spot), "1.500 千克");
    EXPECT_EQ(StorageText(rsp, silver), "0 千克");
    EXPECT_EQ(StorageText(rsp, deferred), "");
    EXPECT_EQ(StorageText(rsp, forward), "");
    EXPECT_EQ(StorageText(rsp, forward3), "1.500 千克");
    EXPECT_EQ(StorageText(rsp, ProdInfo()), "");
    // Positions come from the td rows by contract for markets "01" and "02", with a missing
    // contract giving zeros; spot gives "".
    EXPECT_EQ(PositionText(rsp, deferred), "多:4  空:2");
    EXPECT_EQ(PositionText(rsp, forward), "多:0  空:0");
    EXPECT_EQ(PositionText(rsp, spot), "");
}

// Builds a list of rows, each a list of string cells, in the shape of the fare answers.
ArrayListMsg Fares(std::initializer_list<std::vector<std::string>> rows)
{
    ArrayListMsg list;
    for (const auto& row : rows) {
        ArrayListMsg r;
        for (const auto& cell : row)
            r.AddValue(cell);
        list.AddValue(r);
    }
    return list;
}

TEST(OrderEntry, MaximumQuantity)
{
    tagRsp1020 customer;
    customer.f_can_use_bal = "10000";
    int r = customer.hlm_stor_info.AddRow();
    customer.hlm_stor_info.SetString(r, "s_variety_id", "AG999");
    customer.hlm_stor_info.SetString(r, "s_can_use_amt", "7500");
    r = customer.htm_td_info.AddRow();
    customer.htm_td_info.SetString(r, "td_prod_code", "Au(T+D)");
    customer.htm_td_info.SetString(r, "td_can_use_long", "4");
    customer.htm_td_info.SetString(r, "td_can_use_short", "");
    tagRsp2040 fares;
    // The cells read are 0 contract, 2 fee code, 4 mode and 6 value; "-" fills cells nothing
    // reads. As CalcFare below shows, mode 1 is value × price × unit, mode 2 is value × unit, mode
    // 3 is the value itself, and any other mode counts 0.
    fares.alm_b_fare_list = Fares({{"Au99.99", "-", "101", "-", "3", "-", "100"},
                                   {"Ag99.9", "-", "101", "-", "1", "-", "0.5"},
                                   {"Pt99.95", "-", "101", "-", "3", "-", "0"},
                                   {"Pt99.95", "-", "106", "-", "2", "-", "10"},
                                   {"Au(T+D)", "-", "103", "-", "1", "-", "0.1"},
                                   {"Au(T+D)", "-", "105", "-", "3", "-", "50"},
                                   {"Au(T+5)", "-", "103", "-", "2", "-", "0.5"}});
    fares.alm_m_fare_list = Fares({{"Au99.99", "-", "101", "-", "9", "-", "100"},   // unknown mode: 0
                                   {"Pt99.95", "-", "106", "-", "3", "-", "100"},
                                   {"Au(T+D)", "-", "105", "-", "3", "-", ""}});

    ProdInfo au{"Au99.99", "", "1", "AU9999", 0, 0, 0, "", "", 1, "00"};
    ProdInfo ag{"Ag99.9", "", "2", "AG999", 0, 0, 0, "", "", 1000, "00"};
    ProdInfo pt{"Pt99.95", "", "1", "PT", 0, 0, 0, "", "", 1, "00"};
    ProdInfo td{"Au(T+D)", "", "1", "AU9999", 0, 0, 0, "", "", 1000, "02"};
    ProdInfo t5{"Au(T+5)", "", "1", "AU9999", 0, 0, 0, "", "", 1000, "01"};

    // A spot buy divides usable funds by price × unit plus every matching fee from both lists; a
    // loss reduces the funds but a profit does not raise them. A spot sell is storage over unit,
    // 7500 / 1000 = 7. A forward uses the fee alone, 10000 / 500 = 20. A deferred open at 0.1 is
    // 10000 / (0.1f × 0.1f × 1000 + 50) = 166. A deferred close takes the usable long or short
    // position, with an empty one counting 0. Other keys, a zero divisor and negative results give
    // 0.
    struct Case {
        const char* name;
        ProdInfo product;
        const char* key;
        double price;
        const char* surplus;
        int expected;
    } cases[] = {
        // 10000 / (400 + 100): the unknown-mode fee counts 0
        {"spot buy", au, "4011", 400, "", 20},
        // a positive floating profit is not available ...
        {"spot buy, profit", au, "4011", 400, "500", 20},
        // ... a loss is: 9500 / 500
        {"spot buy, loss", au, "4011", 400, "-500", 19},
        // per thousand: V = 5 x 1000 / 1000 = 5, fee 0.5 x 5 x 1000 / 1000 = 2.5
        {"silver per thousand", ag, "4011", 5, "", 1333},
        // Pt adds both "106" fees: 10000 / (300 + 0 + 10 + 100)
        {"platinum 106", pt, "4011", 300, "", 24},
        // spot sell: storage / unit = 7500 / 1000
        {"spot sell", ag, "4012", 5, "", 7},
        {"spot other key", au, "4041", 400, "", 0},
        // forward: 10000 / (0.5 x 1000)
        {"forward", t5, "4021", 400, "", 20},
        // deferred open: 10000 / (0.1 x 400 x 1000 + 50)
        {"deferred open", td, "4042", 400, "", 0},
        {"deferred open cheap", td, "4041", 0.1, "", 166},   // 10000 / (10.000001f + 50)
        {"deferred close long", td, "4043", 400, "", 4},
        {"deferred close short, empty", td, "4044", 400, "", 0},
        {"deferred delivery", td, "4045", 400, "", 0},
        // no fees at all: division by zero is shown as 0
        {"no fare rows", ProdInfo{"X", "", "1", "", 0, 0, 0, "", "", 1, "01"}, "4021", 400, "", 0},
        // a loss beyond the funds: negative shows 0
        {"negative", au, "4011", 400, "-20000", 0},
    };
    for (const Case& c : cases) {
        // r_surplus is set per case on the shared customer answer, so each case sees only its own
        // floating result.
        customer.r_surplus = c.surplus;
        MaxQuantityInput in;
        in.contract = c.product.prod_code;
        in.product = c.product;
        in.key = c.key;
        in.price = c.price;
        in.customer = &customer;
        in.fares = &fares;
        EXPECT_EQ(CalcMaxQuantity(in), c.expected) << c.name;
    }

    // Fees are single precision: 0.1f x 0.3f x 1000 differs from the double.
    const FareRow row{"X", "1", "1", "0.1"};
    // CalcFare computes in float, so the expected value is built from float operands; the same
    // product in double would differ.
    EXPECT_EQ(CalcFare(row, 0.3, 1000, "X"), 0.1f * 0.3f * 1000.0f);
    EXPECT_EQ(CalcFare({"X", "1", "2", "0.1"}, 0.3, 1000, "X"), 0.1f * 1000.0f);
    EXPECT_EQ(CalcFare({"X", "1", "3", ""}, 0.3, 1000, "X"), 0.0f);
    // Huge funds do not wrap: beyond 32 bits shows 0.
    customer.r_surplus = "";
    // A quotient beyond the 32-bit range shows 0 instead of wrapping.
    customer.f_can_use_bal = "1e300";
    MaxQuantityInput big;
    big.contract = "Au99.99";
    big.product = au;
    big.key = "4011";
    big.price = 400;
    big.customer = &customer;
    big.fares = &fares;
    EXPECT_EQ(CalcMaxQuantity(big), 0);
    // Without answers everything counts as zero.
    EXPECT_EQ(CalcMaxQuantity(MaxQuantityInput()), 0);
    EXPECT_EQ(ContractRules().size(), 3u);
}

} // namespace
