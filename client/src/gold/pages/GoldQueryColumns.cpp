/*
 * Reads a query page's column layout from its settings file and turns it into the ordered list of
 * shown columns. Load reads five keys and hands them to Parse, which rebuilds m_columns from
 * scratch. The accessors derive field names, the view-field message and the alignment codes from
 * that one list, so they always stay in step with each other.
 */
#include "GoldQueryColumns.h"

#include "CStringArray.h"
#include "GoldTextFunctions.h"
#include "QuotationColumns.h"
#include "SettingsFiles.h"

namespace {

const char* const kSeparator = "∧";

std::vector<CString> Pieces(const CString& text)
{
    CStringArray parts;
    SplitCString(text, kSeparator, parts);
    std::vector<CString> out;
    for (int i = 0; i < parts.GetSize(); ++i)
        out.push_back(parts[i]);
    return out;
}

std::vector<int> Numbers(const CString& text)
{
    std::vector<int> out;
    SplitToInts(text, kSeparator, out);
    return out;
}

} // namespace

void CGoldQueryColumns::Load(const CString& queryId)
{
    const CString path = FilePath(queryId);
    // Every key is read with an empty default, so a key that cannot be read gives an empty text.
    auto read = [&](const char* key) { return CSettingsFiles::Read(path, "Info", key, "", kBufferSize); };
    Parse(read("UserColumnIndexs"), read("AllColumnNames"), read("AllColumnIDs"), read("AllColumnWidths"),
          read("AllColumnAligns"));
}

void CGoldQueryColumns::Parse(const CString& userIndexes, const CString& names, const CString& ids,
                              const CString& widths, const CString& aligns)
{
    m_columns.clear();
    const std::vector<CString> allNames = Pieces(names);
    const std::vector<CString> allIds = Pieces(ids);
    const std::vector<int> allWidths = Numbers(widths);
    const std::vector<int> allAligns = Numbers(aligns);
    // The loop walks the shown indexes, not all columns, so grid order follows UserColumnIndexs.
    // For example, indexes "2∧0" with four complete lists give column 2 and then column 0.
    for (const int i : Numbers(userIndexes)) {
        if (i < 0)
            continue;
        const auto n = static_cast<std::size_t>(i);
        // An index that is out of range for any of the four lists is dropped rather than padded,
        // so position n of every accessor still refers to the same column.
        if (n >= allNames.size() || n >= allIds.size() || n >= allWidths.size() || n >= allAligns.size())
            continue;
        Column c;
        c.index = i;
        c.name = allNames[n];
        c.field = allIds[n];
        c.width = allWidths[n];
        c.align = allAligns[n];
        c.format = CQuotationColumns::AlignFormat(c.align);
        m_columns.push_back(c);
    }
}

std::vector<CString> CGoldQueryColumns::FieldNames() const
{
    std::vector<CString> out;
    for (const Column& c : m_columns)
        out.push_back(c.field);
    return out;
}

ArrayListMsg CGoldQueryColumns::ViewFields() const
{
    ArrayListMsg list;
    // Without columns the list stays empty rather than holding one empty row.
    if (m_columns.empty())
        return list;
    ArrayListMsg row;
    for (const Column& c : m_columns)
        row.AddValue(std::string(c.field.GetString()));
    list.AddValue(row);
    return list;
}

std::vector<int> CGoldQueryColumns::Aligns() const
{
    std::vector<int> out;
    for (const Column& c : m_columns)
        out.push_back(c.align);
    return out;
}

CString CGoldQueryColumns::FilePath(const CString& queryId)
{
    return CQuotationColumns::FilePath(queryId);
}
