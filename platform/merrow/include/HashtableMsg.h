// HashtableMsg: rows of keyed text values, carried as one parameter value.
// Text form (one line, no CR/LF):  <(k=v,k2=v2);(k=v)>  -- "<" rows separated
// by ";" ">", a row "(" key=value pairs separated by "," ")"; in keys and
// values the bytes 0x00-0x1F, 0x7F and % ' ( ) , ; < = > are written as %XX
// (MerrowFormat.h), so keys keep trailing blanks and values any byte.  Parse
// accepts exactly that form (blanks and tabs around the whole text ignored)
// and returns 0, or -1 leaving the table empty.  Within a row keys are unique
// (a repeated key replaces the value) and keep their order.  GetString of a
// missing row or key is empty; GetDouble reads the text's leading number (0
// when there is none).
#pragma once

#include <string>
#include <utility>
#include <vector>

class HashtableMsg {
public:
    int Parse(const std::string& text);
    std::string ToString() const;
    void clear() { m_rows.clear(); }
    int size() const { return static_cast<int>(m_rows.size()); }

    int AddRow();                                            // index of the new row
    int SetString(int row, const std::string& key, const std::string& value);
    std::string GetString(int row, const std::string& key) const;
    double GetDouble(int row, const std::string& key) const;
    bool HasKey(int row, const std::string& key) const;
    std::vector<std::string> GetKeys(int row) const;

    bool operator==(const HashtableMsg& other) const { return m_rows == other.m_rows; }

private:
    using Row = std::vector<std::pair<std::string, std::string>>;
    const std::string* Find(int row, const std::string& key) const;

    std::vector<Row> m_rows;
};
