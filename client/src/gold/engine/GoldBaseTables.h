// The gold base tables in their two carried forms, and the HJDATA.ini file
// that caches them.
//
// Row lists (the login answer's alm_prod_code_list, alm_variety_list,
// alm_code_table_list and their cached text in HJDATA.ini) hold one nested
// list per row, read by position:
//   products   11 columns: prod_code, prod_name, variety_type, variety_id,
//              tick, upper_limit_value, lower_limit_value (numbers),
//              active_flag, exch_unit, measure_unit (number), market_id
//   varieties  8 columns: variety_id, name, abbr, variety_type, min_pickup,
//              pickup_base (numbers), weight_unit, destroy_flag
//   code rows  3 columns: code_type, code_id, code_desc
// A missing column reads empty (0 for a number).  Tables (the answers of
// "1001", "1002", "1004") hold the same values by column name; varieties
// from a table keep only rows whose destroy_flag is "0".
//
// HJDATA.ini (application folder, section "Info"): "code_table",
// "prod_code", "variety" (row-list texts), "store_code", "city_code" (table
// texts of "1006" and "1007"), "Branch" (the margin-transfer page).  Values
// are read whole, whatever their length.  ParseCachedList gives false for a
// text that is empty or does not parse whole, so that the table is fetched
// from the server instead.
//
// IsServerVersionNewer(local, server): false when either is empty; split at
// "." (empty pieces skipped); for each of the first min(parts, parts, 3)
// parts, a server part greater than the local one (as integers) means newer
// (a greater local part does not end the comparison); otherwise newer only
// when the local text has fewer parts.
//
// Threading: plain functions; the file functions read and write the file on
// each call.
#pragma once

#include "ArrayListMsg.h"
#include "GoldCacheTypes.h"
#include "HashtableMsg.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gold {

std::vector<ProdInfo> ProductsFromList(const ArrayListMsg& rows);
std::vector<VarietyInfo> VarietiesFromList(const ArrayListMsg& rows);
std::vector<CodeItem> CodeItemsFromList(const ArrayListMsg& rows);
std::vector<ProdInfo> ProductsFromTable(const HashtableMsg& table);
std::vector<VarietyInfo> VarietiesFromTable(const HashtableMsg& table);
std::vector<CodeItem> CodeItemsFromTable(const HashtableMsg& table);

bool ParseCachedList(const std::string& text, ArrayListMsg& rows);
bool IsServerVersionNewer(const std::string& local, const std::string& server);
// Every non-empty piece between separators (separators of any length).
std::vector<std::string> SplitPieces(const std::string& text, const std::string& separator);

// HJDATA.ini of a folder (a local path ending in '/').
class CGoldDataFile {
public:
    explicit CGoldDataFile(std::string folder) : m_path(std::move(folder) + "HJDATA.ini") {}

    std::string Read(const char* key) const;
    // The value of a key in the file's bytes held in memory.
    static std::string ReadText(std::string_view content, const char* key);
    bool Write(const char* key, const std::string& value) const;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace gold
