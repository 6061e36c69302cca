/*
 * Loads the gold demo data set from a DemoData source. It holds a fixed list of session values,
 * several row tables whose rows are '|'-separated lines stored under keys 1, 2, 3 and so on, and a
 * price per product code. Session returns an empty string for keys that were not loaded.
 */
#include "frontsim/GoldDemoData.h"

#include "frontsim/DemoData.h"

namespace frontsim {

namespace {

// Splits on every bar and keeps empty cells: "a||b" gives three cells, a trailing bar adds an
// empty last cell, and empty text gives one empty cell.
GoldDemoData::Row SplitRow(const std::string& text)
{
    GoldDemoData::Row row;
    std::size_t start = 0;
    for (;;) {
        const std::size_t bar = text.find('|', start);
        row.push_back(text.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
        if (bar == std::string::npos)
            break;
        start = bar + 1;
    }
    return row;
}

// Reads keys 1, 2, 3 in order and stops at the first missing number, so a gap hides every later
// row.
std::vector<GoldDemoData::Row> ReadRows(const DemoData& data, const char* section)
{
    std::vector<GoldDemoData::Row> rows;
    for (int i = 1; data.Has(section, std::to_string(i)); ++i)
        rows.push_back(SplitRow(data.Get(section, std::to_string(i))));
    return rows;
}

} // namespace

// DemoData::Load signals success with 0; any other result makes this return false.
bool GoldDemoData::Load(const std::string& path)
{
    DemoData data;
    return data.Load(path) == 0 && Load(data);
}

bool GoldDemoData::Load(const DemoData& data)
{
    static const char* const kSessionKeys[] = {
        "user_id",  "user_name",  "member_id",      "member_name", "branch_id",  "branch_name",
        "acct_type", "sys_date",  "exch_date",      "exch_time",   "last_exch_date", "m_sys_stat",
        "b_sys_stat", "version",  "no_affirm_rpt_num",
    };
    session.clear();
    for (const char* key : kSessionKeys)
        if (data.Has("GoldSession", key))
            session[key] = data.Get("GoldSession", key);
    // A source with none of the session keys counts as not loaded. The tables and prices then keep
    // their previous contents, though the session map has already been cleared.
    if (session.empty())
        return false;
    products = ReadRows(data, "GoldProducts");
    varieties = ReadRows(data, "GoldVarieties");
    codeRows = ReadRows(data, "GoldCodeTable");
    stores = ReadRows(data, "GoldStores");
    cities = ReadRows(data, "GoldCities");
    prices.clear();
    for (const std::string& key : data.Keys("gold.trade.prices"))
        prices[key] = data.Get("gold.trade.prices", key);
    return true;
}

std::string GoldDemoData::Session(const std::string& key) const
{
    auto it = session.find(key);
    return it == session.end() ? std::string() : it->second;
}

std::string GoldDemoData::DefaultPath()
{
    return DemoData::DefaultPath();
}

} // namespace frontsim
