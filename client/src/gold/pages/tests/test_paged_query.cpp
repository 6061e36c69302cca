// The paged query without a window: the column file, the request as built,
// the answer's rows with their conversions, the page sizes and the paging
// moves.
#include "GoldPagedQuery.h"
#include "GoldQueryColumns.h"

#include "AppFolder.h"
#include "CHJTranHandler.h"
#include "CommCtrl.h"
#include "GoldRecords.h"
#include "HJSessionInfo.h"
#include "ReqHead.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

// Each cell is added as a std::string value in the given order, so the result is one ArrayListMsg
// row that the tests use for view fields and answer rows.
ArrayListMsg Row(std::initializer_list<const char*> cells)
{
    ArrayListMsg row;
    for (const char* c : cells)
        row.AddValue(std::string(c));
    return row;
}

// Collects each parsed column's field id in column order, so a case can compare the result of
// Parse with a plain vector of strings.
std::vector<std::string> Fields(const CGoldQueryColumns& c)
{
    std::vector<std::string> out;
    for (const auto& col : c.Columns())
        out.push_back(col.field.GetString());
    return out;
}

// Each case holds the five "∧"-separated lists as a column file stores them, and the fields
// expected to survive, in the order the shown indexes give.
TEST(GoldQueryColumns, ShownIndexesPickColumnsInOrderAndSkipIncompleteOnes)
{
    struct Case {
        const char* user;
        const char* names;
        const char* ids;
        const char* widths;
        const char* aligns;
        std::vector<std::string> fields;
    } cases[] = {
        // shown in the order of the indexes
        {"2∧0∧", "甲∧乙∧丙∧", "a∧b∧c∧", "10∧20∧30∧", "1∧2∧3∧", {"c", "a"}},
        // the last item without its separator, empty items skipped
        {"0∧∧1", "甲∧乙", "a∧b", "10∧20", "1∧3", {"a", "b"}},
        // index 2 lacks its width, 5 every entry, -1 is no index: left out
        {"2∧5∧-1∧1∧", "甲∧乙∧丙∧", "a∧b∧c∧", "10∧20∧", "1∧2∧3∧", {"b"}},
        // no shown indexes, or no lists at all
        {"", "甲∧", "a∧", "10∧", "1∧", {}},
        {"0∧", "", "", "", "", {}},
    };
    for (const Case& c : cases) {
        CGoldQueryColumns cols;
        cols.Parse(c.user, c.names, c.ids, c.widths, c.aligns);
        // The user indexes and widths are printed with a failure to tell the cases apart.
        EXPECT_EQ(Fields(cols), c.fields) << c.user << " / " << c.widths;
        // the view fields ask for exactly the columns' fields, as one row
        const ArrayListMsg view = cols.ViewFields();
        // With no column, ViewFields is expected to hold no row at all, not one empty row.
        if (c.fields.empty()) {
            EXPECT_EQ(view.size(), 0);
            continue;
        }
        // Otherwise the view fields are one row whose cells are the fields in column order; the
        // first case gives the row "c", "a".
        ASSERT_EQ(view.size(), 1);
        ASSERT_EQ(view.GetValue(0).size(), static_cast<int>(c.fields.size()));
        for (std::size_t i = 0; i < c.fields.size(); ++i)
            EXPECT_EQ(view.GetValue(0).GetStringEx(static_cast<int>(i)), c.fields[i]);
    }

    // Indexes 2, 0, 1 take column 丙 first, with its width 30 and align code 3, which maps to
    // LVCFMT_RIGHT; code 1 maps to LVCFMT_LEFT and code 2 to LVCFMT_CENTER. Aligns returns the raw
    // codes in shown order, so the result is {3, 1, 2}.
    CGoldQueryColumns cols;
    cols.Parse("2∧0∧1∧", "甲∧乙∧丙∧", "a∧b∧c∧", "10∧20∧30∧", "1∧2∧3∧");
    ASSERT_EQ(cols.Columns().size(), 3u);
    EXPECT_EQ(cols.Columns()[0].name, CString("丙"));
    EXPECT_EQ(cols.Columns()[0].width, 30);
    EXPECT_EQ(cols.Columns()[0].format, LVCFMT_RIGHT);
    EXPECT_EQ(cols.Columns()[1].format, LVCFMT_LEFT);
    EXPECT_EQ(cols.Columns()[2].format, LVCFMT_CENTER);
    EXPECT_EQ(cols.Aligns(), (std::vector<int>{3, 1, 2}));
}

// Each test gets a fresh temporary folder with a QueryConfig subfolder, set as the application
// folder, so Load reads only the files that Write puts there; TearDown removes the folder,
// ignoring errors.
class ColumnFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the trailing XXXXXX in place, which is why the template sits in a
        // writable std::string; the ASSERT stops SetUp when no folder could be made.
        std::string tmpl = (std::filesystem::temp_directory_path() / "gq-cols-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        std::filesystem::create_directory(m_dir + "/QueryConfig");
        mfc::SetAppFolder(m_dir + "/");
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // Binary mode writes the bytes unchanged, "\r\n" and NUL bytes included; the temporary stream
    // is flushed and closed at the end of the statement, before any Load.
    void Write(const char* name, const std::string& gbk)
    {
        std::ofstream(m_dir + "/QueryConfig/" + name, std::ios::binary) << gbk;
    }
    std::string m_dir;
};

TEST_F(ColumnFile, ReadsTheFileOfTheQueryIdAndToleratesMissingOrGarbledOnes)
{
    // UserColumnIndexs lists 1 before 0, so prod_code is expected before match_no.
    Write("AcctMatchFlow.ini", "[Info]\r\nUserColumnIndexs=1∧0∧\r\nAllColumnNames=成交编号∧合约代码∧\r\n"
                               "AllColumnIDs=match_no∧prod_code∧\r\nAllColumnWidths=110∧80∧\r\n"
                               "AllColumnAligns=2∧1∧\r\n");
    CGoldQueryColumns cols;
    cols.Load("AcctMatchFlow");
    EXPECT_EQ(Fields(cols), (std::vector<std::string>{"prod_code", "match_no"}));
    EXPECT_EQ(cols.Columns()[0].name, CString("合约代码"));

    // Loading a query with no file after a good one must leave no columns, so Load is expected to
    // replace the earlier result rather than add to it.
    cols.Load("NoSuchQuery");
    EXPECT_TRUE(cols.Columns().empty());
    EXPECT_EQ(cols.ViewFields().size(), 0);

    // No section, binary noise, widths that are no numbers.
    Write("Noise.ini", std::string("\x01\xff[Inf\r\nUserColumnIndexs=0\r\n\0\0", 30));
    // The string was built with an explicit length of 30 so that its two trailing NUL bytes reach
    // the file; its section header "[Inf" has no closing bracket.
    cols.Load("Noise");
    EXPECT_TRUE(cols.Columns().empty());
    // Here the indexes hold a word, the widths are words and the alignment list holds only an
    // empty item.
    Write("Words.ini", "[Info]\r\nUserColumnIndexs=x∧1∧\r\nAllColumnNames=甲∧乙∧\r\nAllColumnIDs=a∧b∧\r\n"
                       "AllColumnWidths=wide∧narrow∧\r\nAllColumnAligns=∧\r\n");
    cols.Load("Words");
    EXPECT_TRUE(cols.Columns().empty());   // no alignments: nothing complete
}

TEST(GoldPagedQuery, RequestCarriesTheFixedKeysThenTheConditionsInOrder)
{
    // The request head's branch id and the session's user id feed the login_branch_id and
    // login_teller_id keys.
    ResetReqHead();
    SetReqHeadBranchId("B0101");
    HJSessionValues v;
    v.user_id = "8800012345";
    hjSessionInfo.Set(v);

    goldquery::Request in;
    in.pageSize = 20;
    in.page = 3;
    in.queryId = "AcctMatchFlowHis";
    in.viewFields.AddValue(Row({"match_no", "prod_code"}));
    // The condition with an empty value is still expected among the keys, and the conditions keep
    // their given order.
    in.conditions = {{"prod_code", ""}, {"exch_code", "4041"}, {"start_date", "20261201"}};
    tagReq6002 req;
    // The extras list already holds a pair before BuildRequest, yet "left" is absent from the
    // expected keys, so the call is expected to replace the list's content.
    CTranHandler::ExtraPairs extras;
    extras.emplace_back("left", "over");
    goldquery::BuildRequest(in, req, extras);

    // Pack writes the fixed fields, then the extras are added; GetKeys lists keys in the order
    // they were added, so the expectation checks seven fixed keys followed by the conditions.
    CTradePacket packet;
    req.Pack(packet);
    for (const auto& [k, v] : extras)
        packet.AddParameter(k, v);
    const std::vector<std::string> keys = packet.GetKeys();
    EXPECT_EQ(keys, (std::vector<std::string>{"oper_flag", "login_branch_id", "login_teller_id", "paginal_num",
                                              "curr_page", "query_id", "alm_view_field", "prod_code", "exch_code",
                                              "start_date"}));
    auto value = [&](const char* k) {
        std::string s;
        packet.GetParameterVal(k, s);
        return s;
    };
    EXPECT_EQ(value("oper_flag"), "1");
    EXPECT_EQ(value("login_branch_id"), "B0101       ");   // the field's 12 places
    EXPECT_EQ(value("login_teller_id"), "8800012345");
    EXPECT_EQ(value("paginal_num"), "20");
    EXPECT_EQ(value("curr_page"), "3");
    EXPECT_EQ(value("query_id"), "AcctMatchFlowHis");
    EXPECT_EQ(value("alm_view_field"), in.viewFields.ToString());
    EXPECT_EQ(value("prod_code"), "");
    EXPECT_EQ(value("exch_code"), "4041");
    // An empty session is set again so that later tests do not see this user id.
    hjSessionInfo.Set(HJSessionValues());
}

// Before each test the handler's code cache is cleared and filled with this table; value
// conversions and page sizes look their codes up there, and TearDown clears the cache again.
class GoldAnswerRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        theHJTranHandler.ClearCaches();
        theHJTranHandler.LoadCodeItems({{"exch_code", "4041", "延期开多"},
                                        {"b_offset_flag", "1", "平仓"},
                                        {"b_market_id", "02", "延期"},
                                        {"b_longorshort", "s", "空头"},
                                        {"b_entr_stat", "m", "已成交"},
                                        {"access_way", "2", "取出"},
                                        {"check_stat", "1", "已复核"},
                                        {"term_type", "1", "网银"},
                                        {"paginal_num", "20", "20条"},
                                        {"paginal_num", "100", "100条"}},
                                       true);
    }
    void TearDown() override { theHJTranHandler.ClearCaches(); }
};

// Eight-digit dates get dashes and shorter ones stay as sent; six-digit times get colons and
// four-digit ones stay as sent. A code with no table entry, such as 9999, is shown raw. Amounts
// get thousands separators and two decimals, so 1234567.891 becomes 1,234,567.89, while
// match_amount is left as sent and an empty value stays empty.
TEST_F(GoldAnswerRows, ValuesAreConvertedByTheirFieldNames)
{
    struct Case {
        const char* field;
        const char* value;
        const char* shown;
    } cases[] = {
        {"exch_date", "20261214", "2026-12-14"}, {"bk_plat_date", "20261201", "2026-12-01"},
        {"stor_date", "2026121", "2026121"},     {"exch_time", "093005", "09:30:05"},
        {"accept_time", "0930", "0930"},         {"exch_code", "4041", "延期开多"},
        {"exch_code", "9999", "9999"},           {"offset_flag", "1", "平仓"},
        {"market_id", "02", "延期"},             {"long_short", "s", "空头"},
        {"entr_stat", "m", "已成交"},            {"access_way", "2", "取出"},
        {"check_stat2", "1", "已复核"},          {"o_term_type", "1", "网银"},
        {"bs", "b", "买"},                       {"in_account_flag", "1", "是"},
        {"exch_bal", "1234567.891", "1,234,567.89"}, {"exch_fare", "", ""},
        {"match_price", "-0.5", "-0.50"},        {"match_amount", "1234567", "1234567"},
        {"prod_code", "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(goldquery::ConvertValue(c.field, c.value), CString(c.shown)) << c.field << "=" << c.value;
}

// Each row is fitted to the four view fields: a short row is padded with empty cells, a long row
// loses its extra cell, and a value that is no row gives four empty cells.
TEST_F(GoldAnswerRows, RowsFollowTheViewFieldsAndPagesStayInRange)
{
    tagRsp6002 rsp;
    rsp.page_count = 4;
    rsp.curr_page = 2;
    rsp.alm_result.AddValue(Row({"M1", "20261214", "4041", "1000"}));
    rsp.alm_result.AddValue(Row({"M2"}));                          // short row
    rsp.alm_result.AddValue(Row({"M3", "20261211", "4041", "5", "extra"}));
    rsp.alm_result.AddValue(std::string("not a row"));
    const std::vector<CString> fields = {"match_no", "exch_date", "exch_code", "exch_bal"};
    const goldquery::Answer a = goldquery::ReadAnswer(rsp, fields);
    EXPECT_TRUE(a.sent);
    EXPECT_EQ(a.pageCount, 4);
    EXPECT_EQ(a.currPage, 2);
    ASSERT_EQ(a.rows.size(), 4u);
    EXPECT_EQ(a.rows[0], (std::vector<CString>{"M1", "2026-12-14", "延期开多", "1,000.00"}));
    EXPECT_EQ(a.rows[1], (std::vector<CString>{"M2", "", "", ""}));
    EXPECT_EQ(a.rows[2], (std::vector<CString>{"M3", "2026-12-11", "延期开多", "5.00"}));
    EXPECT_EQ(a.rows[3], (std::vector<CString>{"", "", "", ""}));

    struct Pages {
        int count, curr, shownCount, shownCurr;
    } pages[] = {{0, 0, 1, 1}, {-3, 5, 1, 1}, {3, 9, 3, 3}, {2000000000, 1, goldquery::kMaxPages, 1}};
    for (const Pages& p : pages) {
        tagRsp6002 r;
        r.page_count = p.count;
        r.curr_page = p.curr;
        const goldquery::Answer b = goldquery::ReadAnswer(r, fields);
        EXPECT_EQ(b.pageCount, p.shownCount) << p.count;
        EXPECT_EQ(b.currPage, p.shownCurr) << p.count;
        EXPECT_TRUE(b.rows.empty());
    }
}

// The texts follow the paginal_num rows in table order; a position outside the list, such as -1 or
// 7, falls back to the first row's size, and an empty cache gives 0.
TEST_F(GoldAnswerRows, PageSizesFollowTheTableOrder)
{
    EXPECT_EQ(goldquery::PageSizeTexts(), (std::vector<CString>{"20条", "100条"}));
    EXPECT_EQ(goldquery::PageSizeAt(0), 20);
    EXPECT_EQ(goldquery::PageSizeAt(1), 100);
    EXPECT_EQ(goldquery::PageSizeAt(-1), 20);   // nothing chosen: the first row
    EXPECT_EQ(goldquery::PageSizeAt(7), 20);
    theHJTranHandler.ClearCaches();
    EXPECT_EQ(goldquery::PageSizeAt(0), 0);
}

// A page of 0 means no move and comes with a refusal text. First and Prev are refused on page 1,
// and Next and Last on the last page; otherwise First goes to 1, Prev and Next go one step, and
// Last goes to the count. With a single page, every move is refused.
TEST(GoldPagedQuery, PagingMovesRefuseAtTheEnds)
{
    using goldquery::EPageMove;
    struct Case {
        EPageMove move;
        int current, count, page;
        const char* refusal;
    } cases[] = {
        {EPageMove::First, 1, 3, 0, "已经是首页"}, {EPageMove::Prev, 1, 3, 0, "已经是首页"},
        {EPageMove::First, 3, 3, 1, nullptr},     {EPageMove::Prev, 2, 3, 1, nullptr},
        {EPageMove::Next, 3, 3, 0, "已经是末页"}, {EPageMove::Last, 3, 3, 0, "已经是末页"},
        {EPageMove::Next, 1, 3, 2, nullptr},      {EPageMove::Last, 1, 3, 3, nullptr},
        {EPageMove::Next, 1, 1, 0, "已经是末页"}, {EPageMove::Prev, 1, 1, 0, "已经是首页"},
    };
    for (const Case& c : cases) {
        const goldquery::PageStep s = goldquery::StepPage(c.move, c.current, c.count);
        EXPECT_EQ(s.page, c.page) << static_cast<int>(c.move) << " at " << c.current;
        // A null refusal on either side is compared as an empty string, so a null pointer never
        // reaches the std::string constructor.
        EXPECT_EQ(s.refusal ? std::string(s.refusal) : std::string(), c.refusal ? std::string(c.refusal) : "");
    }
}

} // namespace
