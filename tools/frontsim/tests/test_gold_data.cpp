// The gold demo data set: every section loads with its columns, the code
// table keeps the order the client relies on, and the packed items the
// broadcast generator writes have the documented layout.
#include "frontsim/GoldBroadcaster.h"
#include "frontsim/GoldDemoData.h"

#include <gtest/gtest.h>

namespace {

TEST(GoldDemoData, SectionsLoadWithTheirColumns)
{
    frontsim::GoldDemoData d;
    ASSERT_TRUE(d.Load(frontsim::GoldDemoData::DefaultPath()));
    EXPECT_FALSE(d.Session("user_id").empty());
    EXPECT_EQ(d.Session("exch_date").size(), 8u);
    struct Section {
        const std::vector<frontsim::GoldDemoData::Row>* rows;
        std::size_t columns;
    } sections[] = {{&d.products, 11}, {&d.varieties, 8}, {&d.codeRows, 3}, {&d.stores, 10}, {&d.cities, 4}};
    for (const Section& s : sections) {
        ASSERT_FALSE(s.rows->empty());
        for (const auto& row : *s.rows)
            EXPECT_EQ(row.size(), s.columns) << row[0];
    }
    // exch_code: two spot, two forward, then the deferred types.
    std::vector<std::string> exch;
    for (const auto& row : d.codeRows)
        if (row[0] == "exch_code")
            exch.push_back(row[1]);
    ASSERT_GE(exch.size(), 5u);
    EXPECT_EQ(exch[0], "4011");
    EXPECT_EQ(exch[2], "4021");
    EXPECT_EQ(exch[4], "4041");
    // Texts are GBK once loaded: "黄金" is four bytes.
    EXPECT_EQ(d.products[0][1].find("99.99"), 4u);

    frontsim::GoldDemoData missing;
    EXPECT_FALSE(missing.Load("/nonexistent/demo.ini"));
}

TEST(GoldBroadcaster, PackedItemsUseTheShortestValueLength)
{
    using frontsim::GoldBroadcaster;
    EXPECT_EQ(GoldBroadcaster::PackItems({{5, 207759}}), std::string("\x14\x03\x2B\x8F", 4));
    EXPECT_EQ(GoldBroadcaster::PackItems({{9, 0x0100000000ULL}}), std::string("\x26\x01\x00\x00\x00\x00", 6));
    EXPECT_EQ(GoldBroadcaster::PackItems({{63, 0xFFFFFFFFFFFFULL}}).size(), 7u);
}

} // namespace
