// QuotationList - the user's list of quotation contracts and the written
// forms of the three settings dialogs.
//
// Config.ini, section "Info" (section names match without case):
//   "HJ.user_quotation"     the user's list, read whole and written by the
//                           quotation-list settings
//   "HJ.default_quotation"  the same form, read only ("恢复默认")
// An item is the contract code, "｜" and a flag ("1" shown, anything else
// listed without a row), each item followed by "∧"; empty items are skipped
// when reading.
//
//   ParseQuotationList(text)        the items in order: code = the text
//                                   before the first "｜" (the whole item
//                                   when it has none), shown = the text after
//                                   it is exactly "1"
//   FormatQuotationList(items)      code + "｜" + "1"/"0" + "∧" per item
//   ReadUserQuotationList(), ReadDefaultQuotationList(),
//   WriteUserQuotationList(items)   the two keys of Config.ini
//
// Column choices (the "UserColumnIndexs" written by the column dialogs):
//   FormatColumnPositions(positions)   each position in decimal + "∧"
//   FormatBoardColumnChoice(indexes)   "0∧1∧2∧3∧" + each index + "∧"
//   BoardColumnChoices(names, listed)  the entries of the board's column
//       chooser: the listed indexes in order (checked), then every other
//       index of the names in ascending order (unchecked), without the fixed
//       indexes 0 to 3; a listed index without a name, negative, or listed
//       twice is left out
//
// The file functions are in QuotationListFile.cpp, the texts (no window
// needed) in QuotationList.cpp.
//
// Threading: user-interface thread for the file functions; the rest any.
#pragma once

#include "CString.h"

#include <string>
#include <vector>

struct QuotationItem {
    std::string code;
    bool shown = false;
};

struct ColumnChoice {
    int index = 0;
    CString name;
    bool checked = false;
};

std::vector<QuotationItem> ParseQuotationList(const CString& text);
CString FormatQuotationList(const std::vector<QuotationItem>& items);
std::vector<QuotationItem> ReadUserQuotationList();
std::vector<QuotationItem> ReadDefaultQuotationList();
void WriteUserQuotationList(const std::vector<QuotationItem>& items);

CString FormatColumnPositions(const std::vector<int>& positions);
CString FormatBoardColumnChoice(const std::vector<int>& indexes);
std::vector<ColumnChoice> BoardColumnChoices(const std::vector<CString>& names, const std::vector<int>& listed);
