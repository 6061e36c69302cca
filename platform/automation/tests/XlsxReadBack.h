// Reads an .xlsx file back for tests, through read_xlsx.py (openpyxl) run by
// the system's python3: sheets with their cells (text, type and format),
// merged areas, column widths and row heights.  Texts come back as GBK, so
// tests compare them with the program's own literals.
#pragma once

#include "GbkText.h"

#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace xlsxtest {

// One "cell" line of the reader's output, filled in column order from its fields 2 to 13. Only
// value and fontName are unescaped and turned from UTF-8 into GBK; the other texts stay exactly as
// the reader wrote them.
struct Cell {
    std::string type;        // "s" text, "n" number or empty, "f" formula
    std::string value;       // GBK
    bool bold = false;
    double size = 0;
    std::string fontColour;  // RRGGBB or "-"
    std::string fontName;
    std::string align;       // "left", "center", "right" or "-"
    std::string fill;        // RRGGBB or "-"
    std::string top, bottom, left, right;  // "thin:000000" or "-"
};

// Cells are keyed by the address text the reader prints, such as "A1". Widths are keyed by column
// letters and heights by row number. Reading into one sheet again with the same key overwrites the
// earlier entry.
struct Sheet {
    std::string name;  // GBK
    std::map<std::string, Cell> cells;
    std::set<std::string> merges;
    std::map<std::string, double> widths;
    std::map<int, double> heights;

    // The pointer points into the map and stays valid only while the sheet is not changed. It is
    // nullptr for any address the file did not hold.
    const Cell* Find(const std::string& address) const
    {
        auto it = cells.find(address);
        return it == cells.end() ? nullptr : &it->second;
    }
    // Gives an empty string both for a missing cell and for an empty one; use Find when the two
    // must be told apart.
    std::string Text(const std::string& address) const
    {
        const Cell* c = Find(address);
        return c == nullptr ? std::string() : c->value;
    }
};

struct Book {
    bool ok = false;
    std::string error;
    std::vector<Sheet> sheets;
};

inline std::string Unescape(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out.push_back(s[i]);
            continue;
        }
        char c = s[++i];
        out.push_back(c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c);
    }
    return out;
}

// Always returns at least one part, even for an empty line, so the caller may read p[0] without
// checking. On the last part tab is npos, and the huge count makes substr take the rest. Example:
// "width\tA\t15.5" gives {"width", "A", "15.5"}.
inline std::vector<std::string> Split(const std::string& line)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t tab = line.find('\t', start);
        parts.push_back(line.substr(start, tab - start));
        if (tab == std::string::npos)
            return parts;
        start = tab + 1;
    }
}

inline Book Read(const std::string& localPath)
{
    Book book;
    // The interpreter and the script path come from the two macros. stderr is merged into the
    // pipe, so a failing run hands its traceback back as book.error.
    std::string command = std::string("'") + QUORIN_PYTHON3 + "' '" + QUORIN_XLSX_READER + "' '" + localPath + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        book.error = "cannot run the reader";
        return book;
    }
    std::string output;
    char buffer[65536];
    std::size_t n;
    // Reads in 64 KiB chunks until EOF; the whole output is buffered before any of it is parsed.
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        output.append(buffer, n);
    // Any nonzero status counts as failure, a signal included, and the parsing below is then
    // skipped entirely.
    int status = ::pclose(pipe);
    if (status != 0) {
        book.error = output;
        return book;
    }
    std::istringstream lines(output);
    std::string line;
    while (std::getline(lines, line)) {
        auto p = Split(line);
        // Lines that come before the first "sheet" line are skipped. So are unknown tags and lines
        // with the wrong number of fields.
        if (p[0] == "sheet" && p.size() == 2) {
            book.sheets.push_back({});
            book.sheets.back().name = mfc::Utf8ToGbk(Unescape(p[1]));
        } else if (book.sheets.empty()) {
            continue;
        } else if (p[0] == "cell" && p.size() == 14) {
            // std::stod throws std::invalid_argument when the size field is not a number; this is
            // not turned into book.error.
            Cell c{p[2], mfc::Utf8ToGbk(Unescape(p[3])), p[4] == "1", std::stod(p[5]), p[6],
                   mfc::Utf8ToGbk(Unescape(p[7])), p[8], p[9], p[10], p[11], p[12], p[13]};
            book.sheets.back().cells[p[1]] = c;
        } else if (p[0] == "merge" && p.size() == 2) {
            book.sheets.back().merges.insert(p[1]);
        } else if (p[0] == "width" && p.size() == 3) {
            book.sheets.back().widths[p[1]] = std::stod(p[2]);
        } else if (p[0] == "height" && p.size() == 3) {
            book.sheets.back().heights[std::stoi(p[1])] = std::stod(p[2]);
        }
    }
    // ok only means the reader ran and exited with 0; a book with no sheets still counts as ok.
    book.ok = true;
    return book;
}

} // namespace xlsxtest
