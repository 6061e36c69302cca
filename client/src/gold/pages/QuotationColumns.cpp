/*
 * Parses a grid's column-file texts into lists and formats the quotation board's cells from a
 * tagQuotation. Parse splits each key text on one separator and stores five lists, and Columns
 * joins names, widths and alignments through the shown indexes. FormatQuotationColumn maps an
 * all-column index to a field through the kFields table of member pointers and formats it by kind.
 * DepthLevels builds the depth grid rows with the same amount formatting.
 */
#include "QuotationColumns.h"

#include "GoldTextFunctions.h"

namespace {

// The same separator splits the names and every integer list.
const char kSeparator[] = "∧";

// kAmount goes through FormatMoneyStd, kDate through FormatGoldDate, and kAsSent is copied as it
// is.
enum class EShown { kNone, kAmount, kAsSent, kDate };

// field is a pointer to a std::string member of tagQuotation; q.*field reads that member of a
// given quotation.
struct FieldShown {
    std::string tagQuotation::* field;
    EShown shown;
};

// All-column indexes 4 to 43 in order.
const FieldShown kFields[] = {
    {&tagQuotation::lastSettle, EShown::kAmount}, {&tagQuotation::lastClose, EShown::kAmount},
    {&tagQuotation::open, EShown::kAmount},       {&tagQuotation::high, EShown::kAmount},
    {&tagQuotation::low, EShown::kAmount},        {&tagQuotation::last, EShown::kAmount},
    {&tagQuotation::close, EShown::kAmount},      {&tagQuotation::settle, EShown::kAmount},
    {&tagQuotation::bid1, EShown::kAmount},       {&tagQuotation::bidLot1, EShown::kAsSent},
    {&tagQuotation::bid2, EShown::kAmount},       {&tagQuotation::bidLot2, EShown::kAsSent},
    {&tagQuotation::bid3, EShown::kAmount},       {&tagQuotation::bidLot3, EShown::kAsSent},
    {&tagQuotation::bid4, EShown::kAmount},       {&tagQuotation::bidLot4, EShown::kAsSent},
    {&tagQuotation::bid5, EShown::kAmount},       {&tagQuotation::bidLot5, EShown::kAsSent},
    {&tagQuotation::ask1, EShown::kAmount},       {&tagQuotation::askLot1, EShown::kAsSent},
    {&tagQuotation::ask2, EShown::kAmount},       {&tagQuotation::askLot2, EShown::kAsSent},
    {&tagQuotation::ask3, EShown::kAmount},       {&tagQuotation::askLot3, EShown::kAsSent},
    {&tagQuotation::ask4, EShown::kAmount},       {&tagQuotation::askLot4, EShown::kAsSent},
    {&tagQuotation::ask5, EShown::kAmount},       {&tagQuotation::askLot5, EShown::kAsSent},
    {&tagQuotation::volume, EShown::kAsSent},     {&tagQuotation::weight, EShown::kAmount},
    {&tagQuotation::highLimit, EShown::kAmount},  {&tagQuotation::lowLimit, EShown::kAmount},
    {&tagQuotation::Posi, EShown::kAsSent},       {&tagQuotation::upDown, EShown::kAmount},
    {&tagQuotation::upDownRate, EShown::kAmount}, {&tagQuotation::turnOver, EShown::kAmount},
    {&tagQuotation::average, EShown::kAmount},    {&tagQuotation::quoteDate, EShown::kDate},
    {&tagQuotation::quoteTime, EShown::kAsSent},  {&tagQuotation::sequenceNo, EShown::kAsSent},
};
// Ties the table to kAllColumnCount: a column index added without a kFields entry, or the reverse,
// fails to compile, which keeps kFields[index - 4] in range for every index below kAllColumnCount.
static_assert(sizeof(kFields) / sizeof(kFields[0]) == CQuotationColumns::kAllColumnCount - 4);

// The text up to a zero byte, as a C string reads it.
CString Amount(const std::string& text)
{
    return CString(FormatMoneyStd(text.c_str(), true));
}

// The pieces are copied from the CStringArray into a std::vector so that the class stores standard
// containers.
std::vector<CString> SplitTexts(const CString& text)
{
    CStringArray pieces;
    SplitCString(text, kSeparator, pieces);
    std::vector<CString> out;
    for (int i = 0; i < pieces.GetSize(); ++i)
        out.push_back(pieces[i]);
    return out;
}

} // namespace

void CQuotationColumns::Parse(const CString& names, const CString& widths, const CString& aligns,
                              const CString& userIndexes, const CString& defaults)
{
    // Every list is replaced rather than appended to, so calling Parse or Load again discards the
    // earlier file's values.
    m_names = SplitTexts(names);
    m_widths = ParseIndexes(widths);
    m_aligns = ParseIndexes(aligns);
    m_userIndexes = ParseIndexes(userIndexes);
    m_defaultIndexes = ParseIndexes(defaults);
}

std::vector<CQuotationColumns::Column> CQuotationColumns::Columns() const
{
    std::vector<Column> out;
    // The output follows the order of m_userIndexes, and a duplicate index there gives a duplicate
    // column.
    for (int index : m_userIndexes) {
        if (index < 0)
            continue;
        const std::size_t i = static_cast<std::size_t>(index);
        // Each index is checked against all three lists, because they can differ in length.
        if (i >= m_names.size() || i >= m_widths.size() || i >= m_aligns.size())
            continue;
        out.push_back({index, m_names[i], m_widths[i], AlignFormat(m_aligns[i])});
    }
    return out;
}

std::vector<int> CQuotationColumns::ParseIndexes(const CString& text)
{
    std::vector<int> out;
    SplitToInts(text, kSeparator, out);
    return out;
}

int CQuotationColumns::AlignFormat(int align)
{
    if (align == 1)
        return kFormatLeft;
    if (align == 3)
        return kFormatRight;
    return kFormatCenter;
}

// Example: {0,1,2,5,7} gives position 3, while {0,1} gives previous.
int CQuotationColumns::FirstQuotationColumn(const std::vector<int>& indexes, int previous)
{
    for (std::size_t pos = 0; pos < indexes.size(); ++pos)
        if (indexes[pos] > 3)
            return static_cast<int>(pos);
    return previous;
}

CString FormatQuotationColumn(int index, const tagQuotation& q)
{
    // The bound check must come before kFields[index - 4]; indexes 0 to 3 and out-of-range ones
    // give empty text.
    if (index < 4 || index >= CQuotationColumns::kAllColumnCount)
        return CString();
    const FieldShown& f = kFields[index - 4];
    // Reads the member that the table entry points at from this quotation.
    const std::string& text = q.*(f.field);
    switch (f.shown) {
    case EShown::kAmount: return Amount(text);
    case EShown::kDate: return FormatGoldDate(CString(text.c_str()));
    default: return CString(text.c_str());
    }
}

std::vector<std::pair<CString, CString>> DepthLevels(const tagQuotation& q)
{
    auto level = [](const std::string& price, const std::string& lot) {
        return std::make_pair(Amount(price), CString(lot.c_str()));
    };
    // Asks run from level 5 down to 1, so the best ask sits just above the empty middle row and
    // the best bid just below it.
    return {level(q.ask5, q.askLot5), level(q.ask4, q.askLot4), level(q.ask3, q.askLot3),
            level(q.ask2, q.askLot2), level(q.ask1, q.askLot1), {CString(), CString()},
            level(q.bid1, q.bidLot1), level(q.bid2, q.bidLot2), level(q.bid3, q.bidLot3),
            level(q.bid4, q.bidLot4), level(q.bid5, q.bidLot5)};
}
