#include "frontsim/GoldDemoData.h"

#include "GbkText.h"
#include "ProfileFile.h"

namespace frontsim {

namespace {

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

std::vector<GoldDemoData::Row> ReadRows(const char* section, const std::string& path)
{
    std::vector<GoldDemoData::Row> rows;
    for (int i = 1;; ++i) {
        const auto v = mfc::CProfileFile::Lookup(section, std::to_string(i).c_str(), path);
        if (!v)
            break;
        rows.push_back(SplitRow(mfc::Utf8ToGbk(*v)));
    }
    return rows;
}

} // namespace

bool GoldDemoData::Load(const std::string& path)
{
    static const char* const kSessionKeys[] = {
        "user_id",  "user_name",  "member_id",      "member_name", "branch_id",  "branch_name",
        "acct_type", "sys_date",  "exch_date",      "exch_time",   "last_exch_date", "m_sys_stat",
        "b_sys_stat", "version",  "no_affirm_rpt_num",
    };
    session.clear();
    for (const char* key : kSessionKeys)
        if (auto v = mfc::CProfileFile::Lookup("GoldSession", key, path))
            session[key] = mfc::Utf8ToGbk(*v);
    if (session.empty())
        return false;
    products = ReadRows("GoldProducts", path);
    varieties = ReadRows("GoldVarieties", path);
    codeRows = ReadRows("GoldCodeTable", path);
    stores = ReadRows("GoldStores", path);
    cities = ReadRows("GoldCities", path);
    return true;
}

std::string GoldDemoData::Session(const std::string& key) const
{
    auto it = session.find(key);
    return it == session.end() ? std::string() : it->second;
}

std::string GoldDemoData::DefaultPath()
{
#ifdef FRONTSIM_DEMO_INI
    return FRONTSIM_DEMO_INI;
#else
    return "demo.ini";
#endif
}

} // namespace frontsim
