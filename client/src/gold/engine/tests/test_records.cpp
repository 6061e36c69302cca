// The gold records: key order and types, padded and odd-case keys, missing
// keys, the monthly statement keys, shared answers and broadcast records.
#include "GoldBaseRecords.h"
#include "GoldBroadcastRecords.h"
#include "GoldRecords.h"

#include "CBroadcastPacket.h"
#include "CTradePacket.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

// Returns the keys in the order Pack wrote them.
std::vector<std::string> PackedKeys(tagReq& req)
{
    CTradePacket p;
    req.Pack(p);
    return p.GetKeys();
}

// A missing key fails the test at that key and returns empty text.
std::string Val(const CPairPacket& p, const std::string& key)
{
    std::string v;
    EXPECT_EQ(p.GetParameterVal(key, v), 0) << key;
    return v;
}

// The integer oper_flag packs as the text "1". Keys that were not set are still packed in their
// fixed place.
TEST(GoldRecords, LoginRequestPacksItsTenKeysInOrder)
{
    tagReq8001 req;
    req.oper_flag = 1;
    req.user_id = "gold01";
    req.is_down_para = "1";
    CTradePacket p;
    req.Pack(p);
    EXPECT_EQ(p.GetKeys(), (std::vector<std::string>{"oper_flag", "user_type", "user_id_type", "user_id", "user_pwd",
                                                     "login_ip", "ver_num", "is_down_para", "bank_no",
                                                     "login_server_code"}));
    EXPECT_EQ(Val(p, "oper_flag"), "1");
    EXPECT_EQ(Val(p, "user_id"), "gold01");
    EXPECT_EQ(Val(p, "is_down_para"), "1");
}

// Some keys carry trailing blanks, 9 characters wide for 1006 and 13 for cust_id in 5103. The
// blanks are part of the key on both request and answer.
TEST(GoldRecords, PaddedKeysTravelWithTheirBlanks)
{
    tagReq1006 req1006;
    req1006.stor_id = "S01";
    const auto keys1006 = PackedKeys(req1006);
    ASSERT_EQ(keys1006.size(), 11u);
    EXPECT_EQ(keys1006[1], "stor_id  ");
    EXPECT_EQ(keys1006[3], "addr     ");
    EXPECT_EQ(keys1006[6], "link_man ");
    EXPECT_EQ(keys1006[7], "zip_code ");
    EXPECT_EQ(keys1006[2], "stor_name");

    tagReq5103 req5103;
    const auto keys5103 = PackedKeys(req5103);
    EXPECT_EQ(keys5103[4], "cust_id      ");
    EXPECT_EQ(keys5103[4].size(), 13u);

    // Answers read the padded key and only that one.
    CTradePacket a;
    a.AddParameter("stor_id  ", std::string("S09"));
    a.AddParameter("addr", std::string("plain key"));
    tagRsp1006 rsp;
    rsp.Unpack(a);
    EXPECT_EQ(rsp.stor_id, "S09");
    EXPECT_EQ(rsp.addr, "");
}

// Six keys are padded to 23 characters, the length of the longest, td_short_open_avg_price.
// Unpadded keys such as td_day_deli_long_forz are read as written, and hlm_stor_info is parsed as
// a table.
TEST(GoldRecords, CustomerInformationReadsTheTwentyThreeCharacterKeys)
{
    const auto fields = tagRsp1020::Fields();
    int padded = 0;
    for (const auto& f : fields) {
        const std::string key = f.key;
        if (key.back() == ' ') {
            ++padded;
            EXPECT_EQ(key.size(), 23u) << key;
        }
    }
    EXPECT_EQ(padded, 6);
    CTradePacket a;
    a.AddParameter("td_long_margin         ", std::string("12.50"));
    a.AddParameter("td_short_open_avg_price", std::string("401.2"));
    a.AddParameter("td_day_deli_long_forz", std::string("3"));
    a.AddParameter("hlm_stor_info", std::string("<(variety_id=Au99.99,curr_amt=10)>"));
    tagRsp1020 rsp;
    rsp.Unpack(a);
    EXPECT_EQ(rsp.td_long_margin, "12.50");
    EXPECT_EQ(rsp.td_short_open_avg_price, "401.2");
    EXPECT_EQ(rsp.td_day_deli_long_forz, "3");
    ASSERT_EQ(rsp.hlm_stor_info.size(), 1);
    EXPECT_EQ(rsp.hlm_stor_info.GetString(0, "variety_id"), "Au99.99");
}

// Unpack overwrites only fields whose keys are present. tagRsp2022 decodes the same way as
// tagRsp4061.
TEST(GoldRecords, MissingKeysLeaveFieldsAsTheyWere)
{
    CTradePacket a;
    a.AddParameter("oper_flag", 1);
    tagRsp4061 rsp;
    rsp.rsp_msg = "kept";
    rsp.Unpack(a);
    EXPECT_EQ(rsp.rsp_msg, "kept");
    EXPECT_EQ(rsp.oper_flag, 1);

    tagRsp2022 shared;   // decodes as tagRsp4061
    CTradePacket b;
    b.AddParameter("rsp_msg", std::string("密码修改成功"));
    shared.Unpack(b);
    EXPECT_EQ(shared.rsp_msg, "密码修改成功");
}

// Numeric text becomes an integer, and a row list is read whole. A value that is not a list leaves
// an empty list without failing.
TEST(GoldRecords, LoginAnswerReadsNumbersAndRowLists)
{
    CTradePacket a;
    a.AddParameter("rsp_msg", std::string("ok"));
    a.AddParameter("no_affirm_rpt_num", std::string("3"));
    a.AddParameter("version", std::string("1.2.10"));
    ArrayListMsg products;
    for (const char* code : {"Au99.99", "Ag(T+D)"}) {
        ArrayListMsg row;
        row.AddValue(std::string(code));
        row.AddValue(std::string("名称"));
        products.AddValue(row);
    }
    a.AddParameter("alm_prod_code_list", products);
    a.AddParameter("alm_code_table_list", std::string("not a list"));
    tagRsp8001 rsp;
    rsp.Unpack(a);
    EXPECT_EQ(rsp.rsp_msg, "ok");
    EXPECT_EQ(rsp.no_affirm_rpt_num, 3);
    EXPECT_EQ(rsp.version, "1.2.10");
    ASSERT_EQ(rsp.alm_prod_code_list.size(), 2);
    EXPECT_EQ(rsp.alm_prod_code_list.GetValue(1).GetStringEx(0), "Ag(T+D)");
    EXPECT_EQ(rsp.alm_code_table_list.size(), 0);
}

// The static_asserts pin the type: oper_flag is text in 4001 but an int in 6002.
TEST(GoldRecords, OrderEntryWritesOperFlagAsText)
{
    static_assert(std::is_same_v<decltype(tagReq4001::oper_flag), std::string>);
    static_assert(std::is_same_v<decltype(tagReq6002::oper_flag), int>);
    tagReq4001 req;
    req.oper_flag = "1";
    req.entr_price = 401.25;
    req.entr_amount = 3;
    CTradePacket p;
    req.Pack(p);
    EXPECT_EQ(p.GetKeys().size(), 23u);
    EXPECT_EQ(Val(p, "oper_flag"), "1");
    double price = 0;
    p.GetParameterVal("entr_price", price);
    EXPECT_EQ(price, 401.25);
}

// The answer fills the daily fields from their Month-suffixed keys. Forward, match flow and fund
// in/out flow have no monthly key here and stay empty.
TEST(GoldRecords, StatementAnswerFillsDailyFieldsFromMonthlyKeys)
{
    CTradePacket monthly;
    const char* monthlyKeys[] = {"TitleMonth", "AcctSettleRiskMonth", "AcctSettleFundMonth",
                                 "AcctSettleFundDetailMonth", "AcctSettleStorageMonth", "AcctSettleDeferMonth",
                                 "AcctSettleSurplusMonth"};
    for (const char* k : monthlyKeys)
        monthly.AddParameter(k, std::string("<(k=") + k + ")>");
    tagRsp6007 rsp;
    rsp.Unpack(monthly);
    EXPECT_EQ(rsp.Title.GetString(0, "k"), "TitleMonth");
    EXPECT_EQ(rsp.AcctSettleRisk.GetString(0, "k"), "AcctSettleRiskMonth");
    EXPECT_EQ(rsp.AcctSettleFund.GetString(0, "k"), "AcctSettleFundMonth");
    EXPECT_EQ(rsp.AcctSettleFundDetail.GetString(0, "k"), "AcctSettleFundDetailMonth");
    EXPECT_EQ(rsp.AcctSettleStorage.GetString(0, "k"), "AcctSettleStorageMonth");
    EXPECT_EQ(rsp.AcctSettleDefer.GetString(0, "k"), "AcctSettleDeferMonth");
    EXPECT_EQ(rsp.AcctSettleSurplus.GetString(0, "k"), "AcctSettleSurplusMonth");
    EXPECT_EQ(rsp.AcctSettleForward.size(), 0);
    EXPECT_EQ(rsp.AcctSettleMatchFlow.size(), 0);
    EXPECT_EQ(rsp.AcctSettleFundInOutFlow.size(), 0);

    // A request never carries the monthly keys.
    tagReq6007 req;
    EXPECT_EQ(PackedKeys(req), (std::vector<std::string>{"oper_flag", "exch_date", "alm_ds_list"}));
}

// The base UnpackPairs reads nothing and returns 0, so ReadMatch is what fills a match. Keys are
// case-sensitive: "localOrderNo" does not fill LocalOrderNo. A match reads offsetFlag while an
// order reads offSetFlag.
TEST(GoldBroadcastRecords, KeysKeepTheirCase)
{
    CBroadcastPacket p("onRecvRtnDeferDeliveryAppMatch");
    p.AddParameter("localOrderNo", std::string("L1"));
    p.AddParameter("volume", std::string("7"));
    tagDeferDeliveryAppMatch m;
    EXPECT_EQ(m.UnpackPairs(p), 0);   // the base's: reads nothing
    EXPECT_EQ(m.volume, 0);
    ReadMatch(p, m);
    EXPECT_EQ(m.LocalOrderNo, "");
    EXPECT_EQ(m.volume, 7);

    CBroadcastPacket d;
    d.AddParameter("offsetFlag", std::string("0"));
    d.AddParameter("offSetFlag", std::string("1"));
    tagDeferMatch dm;
    ReadMatch(d, dm);
    tagDeferOrder order;
    order.UnpackPairs(d);
    EXPECT_EQ(dm.offsetFlag, "0");
    EXPECT_EQ(order.offSetFlag, "1");
}

// Numeric text becomes double or integer fields, and a copy keeps them all. A spot order reads the
// same orderNo, and its absent endorseInstID stays empty.
TEST(GoldBroadcastRecords, OrdersReadEveryFieldAndCopyWhole)
{
    CBroadcastPacket p("onRecvRtnDeferOrder");
    p.AddParameter("orderNo", std::string("A100"));
    p.AddParameter("price", std::string("401.37"));
    p.AddParameter("margin", std::string("1234.5"));
    p.AddParameter("amount", std::string("12"));
    p.AddParameter("remainAmount", std::string("5"));
    tagDeferOrder o;
    o.UnpackPairs(p);
    const tagDeferOrder copy = o;
    EXPECT_EQ(copy.orderNo, "A100");
    EXPECT_EQ(copy.price, 401.37);
    EXPECT_EQ(copy.margin, 1234.5);
    EXPECT_EQ(copy.amount, 12);
    EXPECT_EQ(copy.remainAmount, 5);

    tagSpotOrder spot;
    spot.UnpackPairs(p);
    EXPECT_EQ(spot.endorseInstID, "");
    EXPECT_EQ(spot.orderNo, "A100");
}

// The 42 fields are all text, in a fixed order. QuotationField maps index 7 to last and returns
// nullptr one past the end.
TEST(GoldBroadcastRecords, QuotationHasFortyTwoTextsInOrder)
{
    const auto fields = tagQuotation::Fields();
    ASSERT_EQ(fields.size(), 42u);
    EXPECT_STREQ(fields[0].key, "instID");
    EXPECT_STREQ(fields[11].key, "bidLot1");
    EXPECT_STREQ(fields[34].key, "Posi");
    EXPECT_STREQ(fields[41].key, "sequenceNo");
    for (const auto& f : fields)
        EXPECT_EQ(f.type, gold::EFieldType::Text) << f.key;
    EXPECT_EQ(QuotationField(7), &tagQuotation::last);
    EXPECT_EQ(QuotationField(42), nullptr);
}

} // namespace
