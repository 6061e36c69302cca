// GoldDemoData: the gold side of the front end's demo data set
// (data/demo.ini, UTF-8 in the tree, GBK once loaded): the customer's gold
// session values, contracts, delivery varieties, code-table rows in their
// order, stores and cities.
//
// Load(path) reads the sections [GoldSession] (key=value), [GoldProducts],
// [GoldVarieties], [GoldCodeTable], [GoldStores] and [GoldCities] (rows under
// the keys 1, 2, ... until the first missing number, columns separated by
// "|") and [gold.trade.prices] (contract=price); false when the file has
// no [GoldSession].  DefaultPath() is the
// demo.ini of the source tree.
//
// Threading: load once, then read from any thread.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace frontsim {

class DemoData;

struct GoldDemoData {
    using Row = std::vector<std::string>;

    std::map<std::string, std::string> session;
    std::vector<Row> products;    // 11 columns
    std::vector<Row> varieties;   // 8 columns
    std::vector<Row> codeRows;    // 3 columns
    std::vector<Row> stores;      // 10 columns
    std::vector<Row> cities;      // 4 columns
    std::map<std::string, std::string> prices;   // contract = price ([gold.trade.prices])

    bool Load(const std::string& path);
    bool Load(const DemoData& data);
    std::string Session(const std::string& key) const;
    static std::string DefaultPath();
};

} // namespace frontsim
