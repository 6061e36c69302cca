/*
 * Turns the gold base tables into ProdInfo, VarietyInfo and CodeItem vectors, and reads and writes
 * keys of the HJDATA.ini cache file. Each table has two readers: one takes a nested row list and
 * reads columns by position, and the other takes a table and reads columns by name. A cached list
 * text goes through ParseCachedList before its list reader runs. SplitPieces also feeds
 * IsServerVersionNewer, which compares dotted version texts.
 */
#include "GoldBaseTables.h"

#include "ProfileFile.h"

#include <cstdlib>

namespace gold {

namespace {

// std::atof reads only a leading number, so "12.5x" gives 12.5. Text with no leading number,
// including a missing column's empty text, gives 0.
double Number(const std::string& text)
{
    return std::atof(text.c_str());
}

} // namespace

std::vector<ProdInfo> ProductsFromList(const ArrayListMsg& rows)
{
    std::vector<ProdInfo> out;
    // rows.size() is the row count, so the vector is sized once before the loop fills it.
    out.reserve(static_cast<std::size_t>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        // Each row is itself a list whose columns are taken by position with GetStringEx, in the
        // order the header gives.
        const ArrayListMsg row = rows.GetValue(i);
        ProdInfo p;
        p.prod_code = row.GetStringEx(0);
        p.prod_name = row.GetStringEx(1);
        p.variety_type = row.GetStringEx(2);
        p.variety_id = row.GetStringEx(3);
        // Columns 4, 5, 6 and 9 are the only numeric product columns. They go through Number, and
        // the rest stay as text.
        p.tick = Number(row.GetStringEx(4));
        p.upper_limit_value = Number(row.GetStringEx(5));
        p.lower_limit_value = Number(row.GetStringEx(6));
        p.active_flag = row.GetStringEx(7);
        p.exch_unit = row.GetStringEx(8);
        p.measure_unit = Number(row.GetStringEx(9));
        p.market_id = row.GetStringEx(10);
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<VarietyInfo> VarietiesFromList(const ArrayListMsg& rows)
{
    std::vector<VarietyInfo> out;
    out.reserve(static_cast<std::size_t>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ArrayListMsg row = rows.GetValue(i);
        VarietyInfo v;
        v.variety_id = row.GetStringEx(0);
        v.name = row.GetStringEx(1);
        v.abbr = row.GetStringEx(2);
        v.variety_type = row.GetStringEx(3);
        v.min_pickup = Number(row.GetStringEx(4));
        v.pickup_base = Number(row.GetStringEx(5));
        v.weight_unit = row.GetStringEx(6);
        v.destroy_flag = row.GetStringEx(7);
        out.push_back(std::move(v));
    }
    return out;
}

std::vector<CodeItem> CodeItemsFromList(const ArrayListMsg& rows)
{
    std::vector<CodeItem> out;
    out.reserve(static_cast<std::size_t>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const ArrayListMsg row = rows.GetValue(i);
        // The braces fill CodeItem in declaration order, so columns 0, 1 and 2 become code_type,
        // code_id and code_desc.
        out.push_back({row.GetStringEx(0), row.GetStringEx(1), row.GetStringEx(2)});
    }
    return out;
}

std::vector<ProdInfo> ProductsFromTable(const HashtableMsg& t)
{
    std::vector<ProdInfo> out;
    // Every table row becomes a product, with no filtering. VarietiesFromTable is the reader that
    // skips rows.
    for (int i = 0; i < t.size(); ++i) {
        ProdInfo p;
        p.prod_code = t.GetString(i, "prod_code");
        p.prod_name = t.GetString(i, "prod_name");
        p.variety_type = t.GetString(i, "variety_type");
        p.variety_id = t.GetString(i, "variety_id");
        p.tick = t.GetDouble(i, "tick");
        p.upper_limit_value = t.GetDouble(i, "upper_limit_value");
        p.lower_limit_value = t.GetDouble(i, "lower_limit_value");
        p.active_flag = t.GetString(i, "active_flag");
        p.exch_unit = t.GetString(i, "exch_unit");
        p.measure_unit = t.GetDouble(i, "measure_unit");
        p.market_id = t.GetString(i, "market_id");
        out.push_back(std::move(p));
    }
    return out;
}

std::vector<VarietyInfo> VarietiesFromTable(const HashtableMsg& t)
{
    std::vector<VarietyInfo> out;
    for (int i = 0; i < t.size(); ++i) {
        // Any destroy_flag other than exactly "0" drops the row, and an empty text is dropped too.
        // The list reader VarietiesFromList keeps every row whatever its flag.
        if (t.GetString(i, "destroy_flag") != "0")
            continue;
        VarietyInfo v;
        v.variety_id = t.GetString(i, "variety_id");
        v.name = t.GetString(i, "name");
        v.abbr = t.GetString(i, "abbr");
        v.variety_type = t.GetString(i, "variety_type");
        v.min_pickup = t.GetDouble(i, "min_pickup");
        v.pickup_base = t.GetDouble(i, "pickup_base");
        v.weight_unit = t.GetString(i, "weight_unit");
        // A variety built here always carries destroy_flag "0".
        v.destroy_flag = t.GetString(i, "destroy_flag");
        out.push_back(std::move(v));
    }
    return out;
}

std::vector<CodeItem> CodeItemsFromTable(const HashtableMsg& t)
{
    std::vector<CodeItem> out;
    for (int i = 0; i < t.size(); ++i)
        out.push_back({t.GetString(i, "code_type"), t.GetString(i, "code_id"), t.GetString(i, "code_desc")});
    return out;
}

bool ParseCachedList(const std::string& text, ArrayListMsg& rows)
{
    // The list is cleared first, so an empty text returns false without leaving rows from an
    // earlier call. Parse returning 0 is the only success.
    rows.clear();
    if (text.empty())
        return false;
    return rows.Parse(text) == 0;
}

std::vector<std::string> SplitPieces(const std::string& text, const std::string& separator)
{
    std::vector<std::string> out;
    // An empty separator would match at every position without moving start, so the whole text
    // becomes a single piece instead.
    if (separator.empty()) {
        if (!text.empty())
            out.push_back(text);
        return out;
    }
    std::size_t start = 0;
    for (;;) {
        // For example, "1..2." split at "." pushes "1", skips the empty piece between the dots,
        // pushes "2", skips the empty tail and stops, giving {"1","2"}.
        const std::size_t at = text.find(separator, start);
        const std::size_t end = at == std::string::npos ? text.size() : at;
        if (end > start)
            out.push_back(text.substr(start, end - start));
        if (at == std::string::npos)
            break;
        start = at + separator.size();
    }
    return out;
}

bool IsServerVersionNewer(const std::string& local, const std::string& server)
{
    if (local.empty() || server.empty())
        return false;
    // Non-numeric pieces count as 0 under atoi. For example, local "1.2.9" against server "1.3.0"
    // is decided at part 1, where 3 > 2.
    const auto l = SplitPieces(local, ".");
    const auto s = SplitPieces(server, ".");
    // Only the first three parts, at most, are compared. A fourth part matters only through the
    // part-count check below.
    const std::size_t m = std::min({l.size(), s.size(), std::size_t{3}});
    for (std::size_t i = 0; i < m; ++i)
        if (std::atoi(s[i].c_str()) > std::atoi(l[i].c_str()))
            return true;
    // For example, local "1.5" against server "1.4.1": neither shared part is greater on the
    // server side, but 2 < 3 parts, so the result is true.
    return l.size() < s.size();
}

namespace {
// Every key this class reads or writes lives in this one section.
constexpr const char* kDataSection = "Info";
}

std::string CGoldDataFile::Read(const char* key) const
{
    // A missing key and an empty value both come back as empty text, so callers cannot tell them
    // apart.
    return mfc::CProfileFile::Lookup(kDataSection, key, m_path).value_or(std::string());
}

std::string CGoldDataFile::ReadText(std::string_view content, const char* key)
{
    // Works on text already in memory and never touches m_path, which is why it can be static.
    return mfc::CProfileFile::LookupText(content, kDataSection, key).value_or(std::string());
}

bool CGoldDataFile::Write(const char* key, const std::string& value) const
{
    // Passes the kOwnerOnly access mode and returns WriteString's result unchanged.
    return mfc::CProfileFile::WriteString(kDataSection, key, value.c_str(), m_path,
                                          mfc::CProfileFile::EAccess::kOwnerOnly);
}

} // namespace gold
