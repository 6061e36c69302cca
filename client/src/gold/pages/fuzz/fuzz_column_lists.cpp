// The column-list reader: the input's five lines are the column file's keys
// (names, widths, aligns, shown indexes, default).  Every shown column must
// come from inside the three lists, and the board's column chooser must list
// each index once and never a fixed column.
#include "QuotationColumns.h"
#include "QuotationList.h"

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (lines.size() < 5 && start <= input.size()) {
        const std::size_t end = input.find('\n', start);
        lines.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    lines.resize(5);

    CQuotationColumns columns;
    columns.Parse(lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), lines[3].c_str(), lines[4].c_str());
    std::vector<int> shown;
    for (const CQuotationColumns::Column& c : columns.Columns()) {
        if (c.index < 0 || static_cast<std::size_t>(c.index) >= columns.Names().size())
            std::abort();
        shown.push_back(c.index);
        (void)FormatQuotationColumn(c.index, tagQuotation());
    }
    (void)CQuotationColumns::FirstQuotationColumn(shown, 4);
    std::set<int> seen;
    for (const ColumnChoice& c : BoardColumnChoices(columns.Names(), columns.UserIndexes()))
        if (c.index < 4 || !seen.insert(c.index).second)
            std::abort();
    (void)FormatBoardColumnChoice(shown);
    return 0;
}
