// The base tables: the server-version comparison, the row-list and table
// readers, and HJDATA.ini values read whole.
#include "GoldBaseTables.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Parts compare as numbers, so "1.2.10" beats "1.2.3". The server is newer for "1.2" against
// "1.2.0" but not for "1.3.0" against "1.3". An empty side always gives false, and only the first
// three parts are compared.
TEST(GoldBaseTables, ServerVersionComparison)
{
    struct Case {
        const char* local;
        const char* server;
        bool newer;
    } cases[] = {
        {"1.2.3", "1.2.10", true},  {"1.2", "1.2.0", true},    {"2.0", "1.5", true},
        {"1.2.3", "1.2.3", false},  {"", "9.9", false},        {"1.0", "", false},
        {"1.2.3.4", "1.2.3.9", false},                         // only three parts count
        {"1..2", "1.3", true},      {"1.3.0", "1.3", false},   {"x", "1", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(gold::IsServerVersionNewer(c.local, c.server), c.newer) << c.local << " vs " << c.server;
}

// Rows are read by position, so the eleventh value becomes market_id and a one-value row leaves
// later fields empty. "%28" and "%29" come back as parentheses.
TEST(GoldBaseTables, RowListsByPosition)
{
    ArrayListMsg products;
    ASSERT_EQ(products.Parse("(('Au99.99','黄金','1','Au','0.01','500.5','300','1','1','1000','00'),('Ag%28T+D%29'))"), 0);
    const auto p = gold::ProductsFromList(products);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].prod_name, "黄金");
    EXPECT_EQ(p[0].upper_limit_value, 500.5);
    EXPECT_EQ(p[0].measure_unit, 1000);
    EXPECT_EQ(p[0].market_id, "00");
    EXPECT_EQ(p[1].prod_code, "Ag(T+D)");
    EXPECT_EQ(p[1].market_id, "");

    ArrayListMsg varieties;
    ASSERT_EQ(varieties.Parse("(('Au9999','金','AU','1','1000','1000','g','1'))"), 0);
    const auto v = gold::VarietiesFromList(varieties);
    ASSERT_EQ(v.size(), 1u);   // a cached list keeps every row
    EXPECT_EQ(v[0].weight_unit, "g");
    EXPECT_EQ(v[0].min_pickup, 1000);

    HashtableMsg table;
    ASSERT_EQ(table.Parse("<(variety_id=A,destroy_flag=0,min_pickup=5);(variety_id=B,destroy_flag=1)>"), 0);
    const auto fromTable = gold::VarietiesFromTable(table);
    ASSERT_EQ(fromTable.size(), 1u);   // a download keeps destroy_flag "0" only
    EXPECT_EQ(fromTable[0].variety_id, "A");
    EXPECT_EQ(fromTable[0].min_pickup, 5);
}

// Only text that parses completely is accepted. An unbalanced list fails and leaves the rows
// empty, while "()" is accepted as an empty list.
TEST(GoldBaseTables, CachedListsMustParseWhole)
{
    ArrayListMsg rows;
    EXPECT_FALSE(gold::ParseCachedList("", rows));
    EXPECT_FALSE(gold::ParseCachedList("(('a','b')", rows));
    EXPECT_EQ(rows.size(), 0);
    EXPECT_TRUE(gold::ParseCachedList("()", rows));
    EXPECT_TRUE(gold::ParseCachedList("(('a'))", rows));
    EXPECT_EQ(rows.size(), 1);
}

// The whole separator is matched, even a multi-byte one. Empty pieces before, between or after
// separators are dropped.
TEST(GoldBaseTables, SplitSkipsEmptyPiecesAndTakesLongSeparators)
{
    EXPECT_EQ(gold::SplitPieces("a∧∧b∧", "∧"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(gold::SplitPieces("1.2.3", "."), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_TRUE(gold::SplitPieces("", ",").empty());
}

TEST(GoldBaseTables, DataFileValuesAreReadWhole)
{
    // The process id keeps parallel test runs from sharing a directory.
    const auto dir = std::filesystem::temp_directory_path() / ("gold-hjdata-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const gold::CGoldDataFile file(dir.string() + "/");
    // The value is built past 30000 bytes so that a reader with a fixed-size buffer would cut it.
    // Reading it back must still give all 4000 rows.
    std::string big = "(";
    for (int i = 0; i < 4000; ++i)
        big += std::string(i ? "," : "") + "('exch_code','" + std::to_string(4000 + i) + "','类型')";
    big += ")";
    ASSERT_GT(big.size(), 30000u);
    ASSERT_TRUE(file.Write("code_table", big));
    EXPECT_EQ(file.Read("code_table"), big);
    ArrayListMsg rows;
    EXPECT_TRUE(gold::ParseCachedList(file.Read("code_table"), rows));
    EXPECT_EQ(rows.size(), 4000);
    // A key that was never written reads as empty text.
    EXPECT_EQ(file.Read("missing"), "");

    // The file is the owner's only, also after an earlier file was wider.
    const std::string path = dir.string() + "/HJDATA.ini";
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The mode is widened first, so the next write has to narrow it back to owner-only.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(file.Write("ver_num", "1.0.1"));
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    std::filesystem::remove_all(dir);
}

} // namespace
