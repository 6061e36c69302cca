// The quotation board's files without a window: the column file, the texts
// of the 44 columns, the quotation lists and the written forms of the
// settings dialogs.
#include "QuotationColumns.h"
#include "QuotationList.h"

#include "AppFolder.h"
#include "CommCtrl.h"
#include "SettingsFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Converts a CString to std::string so that EXPECT_EQ can compare it and print it.
std::string S(const CString& s) { return std::string(s.GetString()); }

TEST(QuotationColumnText, EveryIndexShownAsItsTableSays)
{
    tagQuotation q;
    q.instID = "Au(T+D)";
    q.lastSettle = "401.5";
    q.last = "1234.567";
    q.close = "";
    q.bid1 = "400.1";
    q.bidLot1 = "0012";
    q.ask5 = "-3";
    q.askLot5 = "7";
    q.volume = "123456";
    q.weight = "2345678.911";
    q.Posi = "88";
    q.upDownRate = "0.1245";
    q.quoteDate = "20261214";
    q.quoteTime = "093005";
    q.sequenceNo = "000042";
    struct Case {
        int index;
        const char* shown;
    } cases[] = {
        {0, ""},          {1, ""},           {2, ""},          {3, ""},          // filled by the board
        {4, "401.50"},    {9, "1,234.57"},   {10, "0.00"},     {12, "400.10"},   // amounts
        {13, "0012"},     {30, "-3.00"},     {31, "7"},        {32, "123456"},   // lots and volume as sent
        {33, "2,345,678.91"}, {36, "88"},    {38, "0.13"},                       // weight, position, rate
        {41, "2026-12-14"}, {42, "093005"},  {43, "000042"},                     // date, time, sequence
        {44, ""},         {-1, ""},          {1000, ""},                         // outside the table
    };
    for (const Case& c : cases)
        EXPECT_EQ(S(FormatQuotationColumn(c.index, q)), c.shown) << c.index;

    // Every price level and lot lands in its own column.
    tagQuotation levels;
    // Pointers to the ten price fields and their ten lots let one loop fill level i with price
    // 100+i and lot i+1.
    std::string* prices[] = {&levels.bid1, &levels.bid2, &levels.bid3, &levels.bid4, &levels.bid5,
                             &levels.ask1, &levels.ask2, &levels.ask3, &levels.ask4, &levels.ask5};
    std::string* lots[] = {&levels.bidLot1, &levels.bidLot2, &levels.bidLot3, &levels.bidLot4, &levels.bidLot5,
                           &levels.askLot1, &levels.askLot2, &levels.askLot3, &levels.askLot4, &levels.askLot5};
    for (int i = 0; i < 10; ++i) {
        *prices[i] = std::to_string(100 + i);
        *lots[i] = std::to_string(i + 1);
    }
    // The columns alternate from index 12: the price of level i is at 12+2i and its lot at 13+2i,
    // so ask5 lands at 30 and askLot5 at 31.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(S(FormatQuotationColumn(12 + 2 * i, levels)), std::to_string(100 + i) + ".00");
        EXPECT_EQ(S(FormatQuotationColumn(13 + 2 * i, levels)), std::to_string(i + 1));
    }
    // The depth rows run from ask5 down to ask1 in rows 0 to 4, then an empty row 5, then bid1 to
    // bid5 in rows 6 to 10. For example, ask5 is level 9 and shows 109.00, and askLot1 is level 5,
    // lot 6.
    const auto depth = DepthLevels(levels);
    ASSERT_EQ(depth.size(), 11u);
    EXPECT_EQ(S(depth[0].first), "109.00");   // ask5 on top
    EXPECT_EQ(S(depth[4].second), "6");       // askLot1
    EXPECT_EQ(S(depth[5].first), "");
    EXPECT_EQ(S(depth[6].first), "100.00");   // bid1 under the gap
    EXPECT_EQ(S(depth[10].second), "5");      // bidLot5 at the bottom
}

TEST(QuotationColumnFile, ColumnsAlignmentsAndFirstQuotationColumn)
{
    CQuotationColumns file;
    // The fourth list holds the shown indexes 0, 1, 2, 3, 9, 12, -1 and 4. Only 12 and -1 drop
    // out, leaving six columns, with index 4 last. Align code 3 maps to right, code 1 to left, and
    // codes 2 and 0 to center.
    file.Parse("序号∧代码∧名称∧状态∧A∧B∧C∧D∧E∧最新价", "40∧80∧100∧70∧1∧2∧3∧4∧5∧75", "2∧1∧3∧0∧1∧1∧1∧1∧1∧3",
               "0∧1∧2∧3∧9∧12∧-1∧4", "0∧1∧2∧3∧");
    const auto columns = file.Columns();
    // 12 is past every list, -1 is no index: both left out.
    ASSERT_EQ(columns.size(), 6u);
    EXPECT_EQ(columns[4].index, 9);
    EXPECT_EQ(S(columns[4].name), "最新价");
    EXPECT_EQ(columns[4].width, 75);
    EXPECT_EQ(columns[4].format, LVCFMT_RIGHT);
    EXPECT_EQ(columns[0].format, LVCFMT_CENTER);   // 2
    EXPECT_EQ(columns[1].format, LVCFMT_LEFT);     // 1
    EXPECT_EQ(columns[3].format, LVCFMT_CENTER);   // 0
    EXPECT_EQ(columns[5].index, 4);

    // A list whose widths end early leaves those indexes out as well.
    CQuotationColumns shortWidths;
    // Only indexes 0 and 1 have a width, so index 4 drops out and the columns stay in list order.
    shortWidths.Parse("a∧b∧c∧d∧e", "1∧2", "1∧1∧1∧1∧1", "0∧4∧1", "");
    ASSERT_EQ(shortWidths.Columns().size(), 2u);
    EXPECT_EQ(shortWidths.Columns()[1].index, 1);

    // The expected result is the position of the first index above 3, such as 9 at position 4, or
    // else the given default when every index is 3 or less.
    EXPECT_EQ(CQuotationColumns::FirstQuotationColumn({0, 1, 2, 3, 9, 32}, 7), 4);
    EXPECT_EQ(CQuotationColumns::FirstQuotationColumn({0, 1, 2}, 7), 7);
    EXPECT_EQ(CQuotationColumns::FirstQuotationColumn({0, 9, 1}, 4), 1);
}

TEST(QuotationListText, ParsedAndWrittenForms)
{
    // Items are split on "∧" and code from flag on "｜". The empty item is skipped, leaving 5 items
    // from 6 pieces. A flag shows the item only when it is exactly "1", and an item with no flag
    // is hidden. When written back, every item gets 0 or 1 and a trailing "∧".
    const auto items = ParseQuotationList("Au(T+D)｜1∧∧Ag99.9｜0∧mAu(T+D)｜1x∧Au99.99∧Au(T+5)｜1");
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].code, "Au(T+D)");
    EXPECT_TRUE(items[0].shown);
    EXPECT_FALSE(items[1].shown);
    EXPECT_FALSE(items[2].shown);   // only "1" shows
    EXPECT_EQ(items[3].code, "Au99.99");
    EXPECT_FALSE(items[3].shown);
    EXPECT_TRUE(items[4].shown);    // the last item without its "∧"
    EXPECT_EQ(S(FormatQuotationList(items)),
              "Au(T+D)｜1∧Ag99.9｜0∧mAu(T+D)｜0∧Au99.99｜0∧Au(T+5)｜1∧");

    EXPECT_EQ(S(FormatColumnPositions({0, 2})), "0∧2∧");
    // The board choice is written with the fixed indexes 0 to 3 before the chosen ones.
    EXPECT_EQ(S(FormatBoardColumnChoice({9, 32})), "0∧1∧2∧3∧9∧32∧");
}

// The chosen indexes above 3 come first, checked, in list order; the rest of 4 to 7 follow
// unchecked and ascending. An index with no name, a negative index or a repeat is skipped, so {6,
// 4} gives 6, 4, 5, 7 with two checked.
TEST(QuotationListText, BoardColumnChooserEntries)
{
    std::vector<CString> names;
    for (int i = 0; i < 8; ++i)
        names.push_back(CString(("n" + std::to_string(i)).c_str()));
    struct Case {
        std::vector<int> listed;
        std::vector<int> order;
        int checked;
    } cases[] = {
        {{0, 1, 2, 3, 6, 4}, {6, 4, 5, 7}, 2},
        {{0, 1, 2, 3}, {4, 5, 6, 7}, 0},
        {{0, 1, 2, 3, 7, 99, -2, 7}, {7, 4, 5, 6}, 1},   // no name, negative, twice: left out
        {{5}, {5, 4, 6, 7}, 1},                           // fixed columns missing from the list
    };
    for (const Case& c : cases) {
        const auto entries = BoardColumnChoices(names, c.listed);
        std::vector<int> order;
        int checked = 0;
        for (const auto& e : entries) {
            order.push_back(e.index);
            EXPECT_EQ(S(e.name), "n" + std::to_string(e.index));
            checked += e.checked ? 1 : 0;
        }
        EXPECT_EQ(order, c.order);
        EXPECT_EQ(checked, c.checked);
    }
}

// The folder is removed first so that a leftover user list cannot be read back. The 120 items make
// the stored text longer than 1000 characters, and the default list comes from Config.ini's
// HJ.default_quotation key.
TEST(QuotationListFile, UserListReadsBackWholeAndDefaultIsItsOwnKey)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quorin-quotation-lists";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    mfc::SetAppFolder(dir.string());
    {
        std::ofstream f(dir / "Config.ini", std::ios::binary);
        f << "[info]\r\nHJ.default_quotation=Au99.99｜1∧Ag99.9｜0∧\r\n";
    }
    // Far past 500 bytes: 120 contracts.
    std::vector<QuotationItem> many;
    for (int i = 0; i < 120; ++i)
        many.push_back({"Au" + std::to_string(1000 + i), i % 3 != 0});
    WriteUserQuotationList(many);
    const auto back = ReadUserQuotationList();
    ASSERT_EQ(back.size(), many.size());
    for (std::size_t i = 0; i < many.size(); ++i) {
        EXPECT_EQ(back[i].code, many[i].code);
        EXPECT_EQ(back[i].shown, many[i].shown);
    }
    const auto defaults = ReadDefaultQuotationList();
    ASSERT_EQ(defaults.size(), 2u);
    EXPECT_EQ(defaults[1].code, "Ag99.9");
    EXPECT_GT(CSettingsFiles::UserQuotation().GetLength(), 1000);
    // The application folder is reset before the folder is deleted, so later tests do not read
    // from a missing path.
    mfc::SetAppFolder("");
    std::filesystem::remove_all(dir);
}

} // namespace
