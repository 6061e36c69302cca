// CQuotationColumns - the column file of a gold grid (QueryConfig\<id>.ini)
// and the texts of the quotation board's columns.
//
// The file, section "Info", each key a list of items separated by "∧" (an
// item may be followed by "∧" or not; empty items are skipped), read with
// 2000-byte buffers through the profile functions:
//   "AllColumnNames"    the title of every all-column index, in index order
//   "AllColumnWidths"   widths in pixels (integers)
//   "AllColumnAligns"   1 left, 3 right, any other value centred
//   "UserColumnIndexs"  the all-column indexes shown, in grid order
//   "Default"           the default choice of the quotation board
// A missing file or key gives empty lists.
//
// Columns(): the shown columns, one for every entry of "UserColumnIndexs"
// that has a name, a width and an alignment; an index that any of the three
// lists lacks (or a negative one) is left out, so a grid column is never
// read from outside a list.  The board's column list is the indexes of
// Columns(), in order.
//
// The board's all-column indexes (FormatQuotationColumn):
//   0 row number, 1 contract code, 2 contract name, 3 trade state: filled by
//   the board itself, "" here
//   4-11    lastSettle lastClose open high low last close settle   amount
//   12-31   bid1 bidLot1 ... bid5 bidLot5 ask1 askLot1 ... askLot5
//           (prices amount, lots as sent)
//   32 volume (as sent)  33 weight  34 highLimit  35 lowLimit (amounts)
//   36 Posi (as sent)    37 upDown  38 upDownRate  39 turnOver  40 average
//   41 quoteDate "yyyy-mm-dd"  42 quoteTime  43 sequenceNo (as sent)
//   any other index ""
// Amounts are FormatMoney with an empty text as "0.00".
//
// FirstQuotationColumn(indexes, previous): the position of the first index
// greater than 3; previous when there is none.
// AlignFormat(align): the list-column format: kFormatLeft (LVCFMT_LEFT) for
// 1, kFormatRight (LVCFMT_RIGHT) for 3, else kFormatCenter (LVCFMT_CENTER).
// DepthLevels(q): the eleven rows of the depth grid, top to bottom: ask5 to
// ask1, an empty row, bid1 to bid5, each {price as amount, lot as sent}.
//
// The parsing needs no window (QuotationColumns.cpp); Load and FilePath use
// the profile functions and the application folder (QuotationColumnsFile.cpp).
//
// Threading: plain values; any thread.
#pragma once

#include "CString.h"
#include "GoldBroadcastRecords.h"

#include <string>
#include <utility>
#include <vector>

class CQuotationColumns {
public:
    struct Column {
        int index = 0;
        CString name;
        int width = 0;
        int format = 0;   // kFormat*
    };

    static constexpr int kBufferSize = 2000;
    // The list-column formats (LVCFMT_LEFT, LVCFMT_RIGHT, LVCFMT_CENTER).
    static constexpr int kFormatLeft = 0x0000;
    static constexpr int kFormatRight = 0x0001;
    static constexpr int kFormatCenter = 0x0002;
    static constexpr int kAllColumnCount = 44;

    // Reads the file (program form of the path).
    void Load(const CString& path);
    // The same from the key texts (tests, fuzzing).
    void Parse(const CString& names, const CString& widths, const CString& aligns, const CString& userIndexes,
               const CString& defaults);

    const std::vector<CString>& Names() const { return m_names; }
    const std::vector<int>& UserIndexes() const { return m_userIndexes; }
    const std::vector<int>& DefaultIndexes() const { return m_defaultIndexes; }
    std::vector<Column> Columns() const;

    // "%sQueryConfig\\%s.ini" with the application folder and the id.
    static CString FilePath(const CString& queryId);
    static std::vector<int> ParseIndexes(const CString& text);
    static int AlignFormat(int align);
    static int FirstQuotationColumn(const std::vector<int>& indexes, int previous);

private:
    std::vector<CString> m_names;
    std::vector<int> m_widths;
    std::vector<int> m_aligns;
    std::vector<int> m_userIndexes;
    std::vector<int> m_defaultIndexes;
};

CString FormatQuotationColumn(int index, const tagQuotation& q);
std::vector<std::pair<CString, CString>> DepthLevels(const tagQuotation& q);
