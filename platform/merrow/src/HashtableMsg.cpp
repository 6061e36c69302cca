/*
 * Reads and writes the HashtableMsg text form; TextEscape escapes and unescapes the keys and
 * values. Parse trims blanks and checks the '<' … '>' frame. ParseRow then reads each row into a
 * local vector, which is swapped in only if the whole text is valid. Rows keep key order, and a
 * repeated key keeps its first position but takes the later value, in parsing as in SetString.
 * Lookups go through Find, which treats a row out of range like a missing key.
 */
#include "HashtableMsg.h"

#include "TextEscape.h"

#include <cstdlib>

using namespace merrow;

namespace {

bool ParseRow(const std::string& t, std::size_t& pos, std::vector<std::pair<std::string, std::string>>& row)
{
    if (pos >= t.size() || t[pos] != '(')
        return false;
    ++pos;
    if (pos < t.size() && t[pos] == ')') {
        ++pos;
        return true;
    }
    for (;;) {
        std::string key, value;
        // Both key and value may be empty, so "(=)" is one row with an empty key; a missing '=',
        // as in "(a)", refuses the text.
        if (!ReadEscaped(t, pos, key) || pos >= t.size() || t[pos] != '=')
            return false;
        ++pos;
        if (!ReadEscaped(t, pos, value) || pos >= t.size())
            return false;
        bool replaced = false;
        for (auto& kv : row) {
            if (kv.first == key) {
                kv.second = value;
                replaced = true;
                break;
            }
        }
        if (!replaced)
            row.emplace_back(std::move(key), std::move(value));
        // After a value only ')' or ',' may follow, so "(a=1=2)" and "(a=1,)" fail.
        if (t[pos] == ')') {
            ++pos;
            return true;
        }
        if (t[pos] != ',')
            return false;
        ++pos;
    }
}

} // namespace

int HashtableMsg::Parse(const std::string& text)
{
    m_rows.clear();
    const std::string t = TrimBlanks(text);
    std::size_t pos = 0;
    if (t.empty() || t[0] != '<')
        return -1;
    ++pos;
    std::vector<Row> rows;
    if (pos < t.size() && t[pos] == '>') {
        ++pos;
    } else {
        for (;;) {
            Row row;
            if (!ParseRow(t, pos, row) || pos >= t.size())
                return -1;
            rows.push_back(std::move(row));
            if (t[pos] == '>') {
                ++pos;
                break;
            }
            if (t[pos] != ';')
                return -1;
            ++pos;
        }
    }
    // Text after the closing '>' refuses the whole table, for example "<(a=1)>>".
    if (pos != t.size())
        return -1;
    m_rows.swap(rows);
    return 0;
}

std::string HashtableMsg::ToString() const
{
    std::string out = "<";
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        if (r)
            out.push_back(';');
        out.push_back('(');
        for (std::size_t i = 0; i < m_rows[r].size(); ++i) {
            if (i)
                out.push_back(',');
            AppendEscaped(out, m_rows[r][i].first);
            out.push_back('=');
            AppendEscaped(out, m_rows[r][i].second);
        }
        out.push_back(')');
    }
    out.push_back('>');
    return out;
}

int HashtableMsg::AddRow()
{
    m_rows.emplace_back();
    // Returns the new row's index. SetString refuses rows not yet added, and lookups miss them.
    return size() - 1;
}

int HashtableMsg::SetString(int row, const std::string& key, const std::string& value)
{
    if (row < 0 || row >= size())
        return -1;
    for (auto& kv : m_rows[row]) {
        if (kv.first == key) {
            kv.second = value;
            return 0;
        }
    }
    m_rows[row].emplace_back(key, value);
    return 0;
}

const std::string* HashtableMsg::Find(int row, const std::string& key) const
{
    if (row < 0 || row >= size())
        return nullptr;
    for (const auto& kv : m_rows[row])
        if (kv.first == key)
            return &kv.second;
    return nullptr;
}

std::string HashtableMsg::GetString(int row, const std::string& key) const
{
    const std::string* v = Find(row, key);
    return v ? *v : std::string();
}

double HashtableMsg::GetDouble(int row, const std::string& key) const
{
    const std::string* v = Find(row, key);
    // strtod reads the leading number: "1234.56" gives 1234.56 and "n/a" gives 0.
    return v ? std::strtod(v->c_str(), nullptr) : 0.0;
}

bool HashtableMsg::HasKey(int row, const std::string& key) const
{
    return Find(row, key) != nullptr;
}

std::vector<std::string> HashtableMsg::GetKeys(int row) const
{
    std::vector<std::string> keys;
    if (row >= 0 && row < size())
        for (const auto& kv : m_rows[row])
            keys.push_back(kv.first);
    return keys;
}
