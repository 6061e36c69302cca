/*
 * Converts the quotation board's settings texts, where every item ends with the same separator.
 * ParseQuotationList and FormatQuotationList read and write the contract list, in which each item
 * is a code optionally followed by a flag. FormatBoardColumnChoice writes the column choice with
 * the board's four fixed columns in front. BoardColumnChoices builds the choosable columns from
 * the column names and the indexes currently listed.
 */
#include "QuotationList.h"

#include "GoldTextFunctions.h"

#include <set>

namespace {

const char kItemEnd[] = "∧";
const char kFlagSeparator[] = "｜";

} // namespace

std::vector<QuotationItem> ParseQuotationList(const CString& text)
{
    CStringArray pieces;
    SplitCString(text, kItemEnd, pieces);
    std::vector<QuotationItem> items;
    for (int i = 0; i < pieces.GetSize(); ++i) {
        const std::string item = CStringToStd(pieces[i]);
        QuotationItem q;
        const std::size_t bar = item.find(kFlagSeparator);
        if (bar == std::string::npos) {
            q.code = item;
        } else {
            q.code = item.substr(0, bar);
            // Only a flag of exactly "1" after the separator sets shown; "0", empty or anything
            // else gives false. The expression sizeof - 1 skips the separator's bytes without its
            // terminator. An item with no separator keeps QuotationItem's default for shown.
            q.shown = item.compare(bar + sizeof(kFlagSeparator) - 1, std::string::npos, "1") == 0;
        }
        items.push_back(std::move(q));
    }
    return items;
}

CString FormatQuotationList(const std::vector<QuotationItem>& items)
{
    std::string out;
    for (const QuotationItem& q : items)
        out += q.code + kFlagSeparator + (q.shown ? "1" : "0") + kItemEnd;
    return CString(out.c_str());
}

CString FormatColumnPositions(const std::vector<int>& positions)
{
    std::string out;
    for (int p : positions)
        out += std::to_string(p) + kItemEnd;
    return CString(out.c_str());
}

CString FormatBoardColumnChoice(const std::vector<int>& indexes)
{
    // Indexes 0 to 3 are always written first, so {5,7} gives "0∧1∧2∧3∧5∧7∧", and a 0 to 3 already
    // in indexes appears twice.
    std::vector<int> all = {0, 1, 2, 3};
    all.insert(all.end(), indexes.begin(), indexes.end());
    return FormatColumnPositions(all);
}

std::vector<ColumnChoice> BoardColumnChoices(const std::vector<CString>& names, const std::vector<int>& listed)
{
    std::vector<ColumnChoice> out;
    std::set<int> seen;
    const int count = static_cast<int>(names.size());
    for (int index : listed) {
        // Indexes out of the names' range or seen before are skipped. Indexes 0 to 3 are marked
        // seen but never offered.
        if (index < 0 || index >= count || !seen.insert(index).second)
            continue;
        if (index > 3)
            out.push_back({index, names[static_cast<std::size_t>(index)], true});
    }
    // Each index from 4 to count-1 appears exactly once, listed ones first and in their order.
    // Example: 6 names with listed {5,0,5} give {5 checked, 4 unchecked}.
    for (int index = 4; index < count; ++index)
        if (!seen.count(index))
            out.push_back({index, names[static_cast<std::size_t>(index)], false});
    return out;
}
