// The gold user-interface functions: amounts, the number check, dates,
// splitting, code conversions and the drop-down lists over the gold
// handler's tables.
#include "GoldUiFunctions.h"

#include "CComboBox.h"
#include "CDialog.h"
#include "CHJTranHandler.h"

#include <gtest/gtest.h>

namespace {

TEST(GoldText, FormatMoney)
{
    // Each case gives the input text, whether an empty input counts as zero, and the expected
    // output. A digit beyond the third decimal carries leftward: "0.1245" ends at 0.13 while
    // "0.12444" ends at 0.12. "999.995" carries into a new group as 1,000.00. An upper-case
    // exponent is expanded ("1.5E3" becomes 1,500.00), but a lower-case one, an exponent out of
    // range and any other non-number are returned as sent. Integer parts above 32 bits still round
    // and group correctly.
    struct Case {
        const char* in;
        bool emptyAsZero;
        const char* out;
    } cases[] = {
        {"2345678.911", false, "2,345,678.91"},
        {"-1234.5", false, "-1,234.50"},
        {"100", false, "100.00"},
        {"0.125", false, "0.13"},
        {"0.124", false, "0.12"},
        {"0.1245", false, "0.13"},
        {"0.12444", false, "0.12"},
        {"999.995", false, "1,000.00"},
        {"9.995", false, "10.00"},
        {"-.5", false, "-0.50"},
        {"abc", false, "abc"},
        {"", true, "0.00"},
        {"", false, ""},
        {"1.5E3", false, "1,500.00"},
        {"1e3", false, "1e3"},
        {"-2.5E-3", false, "-0.00"},
        {"1.2345E2", false, "123.45"},
        {"007.5", false, "007.50"},             // leading zeros stay without rounding
        {"007.555", false, "7.56"},             // rounding reads the integer as a number
        {"123456", false, "123,456.00"},
        {"1234567", false, "1,234,567.00"},
        // integer parts beyond 32 bits carry as text
        {"99999999999.999", false, "100,000,000,000.00"},
        {"4294967296.125", false, "4,294,967,296.13"},
        {"1E99999", false, "1E99999"},          // an exponent out of range stays as sent
        {"xE3", false, "xE3"},
        // the shapes at the edges of a number with at most two decimals
        {"12.34", false, "12.34"},
        {"-0", false, "-0.00"},
        {"1234.5", false, "1,234.50"},
        {"-123456.78", false, "-123,456.78"},
        {"5.", false, "5."},
        {".5", false, ".5"},
        {"-", false, "-"},
        {"1-2", false, "1-2"},
        {"1.2.3", false, "1.2.3"},
        {"-12.345", false, "-12.35"},
    };
    // The input is streamed on failure so the failing case can be named.
    for (const Case& c : cases)
        EXPECT_STREQ(FormatMoney(c.in, c.emptyAsZero).GetString(), c.out) << c.in;
}

TEST(GoldText, NumberCheckAndMoneyFields)
{
    // A number is an optional leading minus followed by digits, with an optional dot that needs
    // digits on both sides. After a minus the integer digits may be missing ("-.5" passes), but a
    // plain ".5" fails. Spaces, commas, a second minus and a second dot are all refused.
    for (const char* yes : {"-5", "-.5", "0.25", "7", "12.0"})
        EXPECT_TRUE(IsNumberText(yes)) << yes;
    for (const char* no : {"", "-", ".5", "5.", "1.2.3", "5-", "1,000", "--5", " 5"})
        EXPECT_FALSE(IsNumberText(no)) << no;
    // The money-field names are matched exactly and with case: "day_long_froz " passes only with
    // its trailing space, and "Price" is refused.
    EXPECT_TRUE(IsMoneyField("entr_price"));
    EXPECT_TRUE(IsMoneyField("day_long_froz "));
    EXPECT_FALSE(IsMoneyField("day_long_froz"));
    EXPECT_TRUE(IsMoneyField("fee_value"));
    EXPECT_FALSE(IsMoneyField("Price"));
}

TEST(GoldText, DatesTimesAndSplits)
{
    // Dashes are inserted only into an eight-character date and colons only into a six-character
    // time. Any other length is returned unchanged.
    EXPECT_STREQ(FormatGoldDate("20261214").GetString(), "2026-12-14");
    EXPECT_STREQ(FormatGoldDate("2026121").GetString(), "2026121");
    EXPECT_STREQ(FormatGoldTime("093005").GetString(), "09:30:05");
    EXPECT_STREQ(FormatGoldTime("9305").GetString(), "9305");
    EXPECT_EQ(FormatDate8Std("20261214"), "2026-12-14");
    // DateTextToTime returns 0 for a wrong length, for a month of 13 and for a non-digit.
    EXPECT_EQ(DateTextToTime("2026121"), 0);
    EXPECT_EQ(DateTextToTime("20261314"), 0);
    EXPECT_EQ(DateTextToTime("2026120x"), 0);
    // A valid date becomes local midnight. tm_year 126 is 2026 minus 1900, and tm_mon 11 is
    // December because months count from 0.
    const std::time_t t = DateTextToTime("20261214");
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(tm.tm_year, 126);
    EXPECT_EQ(tm.tm_mon, 11);
    EXPECT_EQ(tm.tm_mday, 14);
    EXPECT_EQ(tm.tm_hour, 0);
    EXPECT_STREQ(DropLastTwoChars("12345").GetString(), "123");
    // A text shorter than two characters becomes empty.
    EXPECT_STREQ(DropLastTwoChars("1").GetString(), "");

    CStringArray pieces;
    // Empty pieces between and after separators are dropped, so "a∧∧b∧" yields only "a" and "b".
    SplitCString("a∧∧b∧", "∧", pieces);
    ASSERT_EQ(pieces.GetSize(), 2);
    EXPECT_STREQ(pieces[0].GetString(), "a");
    EXPECT_STREQ(pieces[1].GetString(), "b");
    std::vector<int> ints;
    // The empty piece is skipped, but "x" still adds an entry and reads as 0.
    SplitToInts("10,,20,x", ",", ints);
    EXPECT_EQ(ints, (std::vector<int>{10, 20, 0}));
    std::vector<StringPair> conditions;
    AddCondition("prod_code", "Au99.99", conditions);
    ASSERT_EQ(conditions.size(), 1u);
    EXPECT_EQ(conditions[0].first, "prod_code");
    EXPECT_EQ(conditions[0].second, "Au99.99");
}

// Before each test the handler caches are cleared. Then four products are loaded with market codes
// "00", "01", "02" and "02", along with one variety and a code table in which the true argument
// replaces the earlier entries. A popup window is created to hold a drop-down list as its child.
class GoldTables : public ::testing::Test {
protected:
    void SetUp() override
    {
        theHJTranHandler.ClearCaches();
        theHJTranHandler.LoadProducts({{"Au99.99", "黄金9999", "", "", 0, 0, 0, "", "", 0, "00"},
                                       {"Au(T+5)", "黄金T+5", "", "", 0, 0, 0, "", "", 0, "01"},
                                       {"Au(T+D)", "黄金延期", "", "", 0, 0, 0, "", "", 0, "02"},
                                       {"Ag(T+D)", "白银延期", "", "", 0, 0, 0, "", "", 0, "02"}});
        theHJTranHandler.LoadVarieties({{"AU9999", "标准金锭", "", "", 1000, 1000, "g", "0"}});
        theHJTranHandler.LoadCodeItems({{"exch_code", "4011", "现货买"},
                                        {"exch_code", "4012", "现货卖"},
                                        {"exch_code", "4021", "远期买"},
                                        {"exch_code", "4022", "远期卖"},
                                        {"exch_code", "4041", "延期开多"},
                                        {"exch_code", "4042", "延期开空"},
                                        {"exch_code", "4043", "延期平多"},
                                        {"b_offset_flag", "0", "开仓"},
                                        {"b_offset_flag", "1", "平仓"},
                                        {"b_sheet_stat", "1", "已申请"},
                                        {"cert_type", "s", "身份证"}},
                                       true);
        ASSERT_TRUE(dlg.CreateEx(0, nullptr, "gold", WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(combo.Create(WS_VISIBLE | CBS_DROPDOWNLIST, CRect(0, 0, 200, 200), &dlg, 1001));
    }
    void TearDown() override
    {
        // The window is destroyed and the caches cleared, so the next test starts from empty
        // tables.
        dlg.DestroyWindow();
        theHJTranHandler.ClearCaches();
    }

    // Returns the text of every combo entry in list order, so a whole fill can be compared at
    // once.
    std::vector<std::string> Items()
    {
        std::vector<std::string> out;
        for (int i = 0; i < combo.GetCount(); ++i) {
            CString s;
            combo.GetLBText(i, s);
            out.emplace_back(s.GetString());
        }
        return out;
    }

    CWnd dlg;
    CComboBox combo;
};

TEST_F(GoldTables, ConversionsFallBackToTheCode)
{
    EXPECT_STREQ(GetProductName("Au(T+D)").GetString(), "黄金延期");
    // "Pt99.95" was not loaded, so the lookup returns the code itself.
    EXPECT_STREQ(GetProdName("Pt99.95").GetString(), "Pt99.95");
    EXPECT_STREQ(VarietyName("AU9999").GetString(), "标准金锭");
    // 4061 is not in the loaded code table, yet it still gets a name.
    EXPECT_STREQ(ExchCodeName("4061").GetString(), "撤单");
    EXPECT_STREQ(ExchCodeName("4041").GetString(), "延期开多");
    EXPECT_STREQ(OffsetFlagName("1").GetString(), "平仓");
    EXPECT_STREQ(OffsetFlagName("9").GetString(), "9");
    EXPECT_STREQ(CertTypeDesc("s").GetString(), "身份证");
    // Only the lower-case "b" and "s" are translated, and "B" passes through.
    EXPECT_STREQ(BsName("s").GetString(), "卖");
    EXPECT_STREQ(BsName("b").GetString(), "买");
    EXPECT_STREQ(BsName("B").GetString(), "B");
    EXPECT_STREQ(YesName("1").GetString(), "是");
    EXPECT_STREQ(SheetStatCode("已申请").GetString(), "1");
    // An unknown description makes SheetStatCode return the text itself, while AccessWayCode
    // returns an empty code.
    EXPECT_STREQ(SheetStatCode("未知").GetString(), "未知");
    EXPECT_STREQ(AccessWayCode("未知").GetString(), "");
}

TEST_F(GoldTables, ExchangeTypesByMarket)
{
    // The expected exchange types follow the product's market code: "00" gives spot, "01" forward
    // and "02" deferred. An empty or unloaded product code gives all seven. Every list starts with
    // an empty entry.
    struct Case {
        const char* code;
        std::vector<std::string> types;
    } cases[] = {
        {"Au99.99", {"", "现货买", "现货卖"}},
        {"Au(T+5)", {"", "远期买", "远期卖"}},
        {"Au(T+D)", {"", "延期开多", "延期开空", "延期平多"}},
        {"", {"", "现货买", "现货卖", "远期买", "远期卖", "延期开多", "延期开空", "延期平多"}},
        {"Unknown", {"", "现货买", "现货卖", "远期买", "远期卖", "延期开多", "延期开空", "延期平多"}},
    };
    for (const Case& c : cases) {
        CStringArray out;
        GetExchTypesOfProduct(c.code, out);
        std::vector<std::string> got;
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            got.emplace_back(out[i].GetString());
        EXPECT_EQ(got, c.types) << c.code;
    }
    // LoadProducts replaces the product table. A market code of "09" matches no group, so only the
    // empty entry is left.
    theHJTranHandler.LoadProducts({{"X", "x", "", "", 0, 0, 0, "", "", 0, "09"}});
    CStringArray none;
    GetExchTypesOfProduct("X", none);
    EXPECT_EQ(none.GetSize(), 1);
}

TEST_F(GoldTables, ListsAndTheirSelections)
{
    // Only the products with market code "02" are listed, each as "[code]name" after an empty
    // entry.
    FillProductCombo(combo, "02", true, true);
    EXPECT_EQ(Items(), (std::vector<std::string>{"", "[Au(T+D)]黄金延期", "[Ag(T+D)]白银延期"}));
    combo.SetCurSel(2);
    // With true, the code is read from inside the brackets of the selected text. When nothing is
    // selected, the result is empty.
    EXPECT_STREQ(GetComboProductCode(combo, true).GetString(), "Ag(T+D)");
    CString text;
    GetComboText(combo, text, false);
    EXPECT_STREQ(text.GetString(), "[Ag(T+D)]白银延期");
    combo.SetCurSel(-1);
    EXPECT_STREQ(GetComboProductCode(combo, true).GetString(), "");

    FillOffsetFlagCombo(combo);
    EXPECT_EQ(Items(), (std::vector<std::string>{"", "开仓", "平仓"}));
    combo.SetCurSel(2);
    // Index 0 is the empty entry, so index 2 is the second row of b_offset_flag, code "1", and
    // index 1 is code "0".
    EXPECT_STREQ(GetComboOffsetFlag(combo).GetString(), "1");   // the second row
    combo.SetCurSel(0);
    EXPECT_STREQ(GetComboOffsetFlag(combo).GetString(), "");
    combo.SetCurSel(1);
    EXPECT_STREQ(GetCodeOfComboIndex(combo, kCodeOffsetFlag).GetString(), "0");

    FillExchCodeCombo(combo);
    // The exchange-code list holds the empty entry plus the seven loaded codes. Index 3 is the
    // third code, 4021.
    ASSERT_EQ(combo.GetCount(), 8);
    combo.SetCurSel(3);
    EXPECT_STREQ(GetComboExchCode(combo, true).GetString(), "4021");
    combo.SetCurSel(0);
    EXPECT_STREQ(GetComboExchCode(combo, true).GetString(), "");
    CString code;
    // With false, the lookup goes through the item text, and the empty entry matches no row in the
    // table.
    GetExchCodeOfCombo(combo, code, false);
    EXPECT_STREQ(code.GetString(), "");   // the empty item matches no row

    // Index 1 follows the empty entry and is the only loaded variety.
    FillVarietyCombo(combo);
    combo.SetCurSel(1);
    EXPECT_STREQ(GetComboVarietyId(combo).GetString(), "AU9999");
}

} // namespace
