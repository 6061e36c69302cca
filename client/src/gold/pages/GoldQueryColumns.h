// CGoldQueryColumns - the columns of a paged gold query page, read from its
// column file QueryConfig\<query id>.ini (section "Info"; GBK text; list
// items separated by "∧", empty items skipped; 2000-byte buffers):
//   "UserColumnIndexs"  all-column indexes shown, in grid order
//   "AllColumnNames"    column titles            "AllColumnIDs"  answer field names
//   "AllColumnWidths"   widths in pixels         "AllColumnAligns"  1 left,
//                                                 3 right, other centred
// Only "UserColumnIndexs" is ever written (by the column settings dialog).
//
// Columns(): one entry per shown index, in order.  An index that any of the
// four lists lacks (or a negative one) is left out altogether, so the grid's
// column n and field n of the view fields always describe the same value.
// A missing file or key gives no columns.
//
// ViewFields(): the field list sent as "alm_view_field": one row holding
// the field names of Columns() in order (an empty list without columns).
// Aligns(): the alignment codes of Columns(), for the spreadsheet export.
//
// Parsing needs no window; Load reads the file through the profile functions.
// Threading: plain values; any thread.
#pragma once

#include "ArrayListMsg.h"
#include "CString.h"

#include <vector>

class CGoldQueryColumns {
public:
    struct Column {
        int index = 0;
        CString name;
        CString field;
        int width = 0;
        int align = 0;    // the file's code
        int format = 0;   // list-column format of the code
    };

    static constexpr int kBufferSize = 2000;

    void Load(const CString& queryId);
    void Parse(const CString& userIndexes, const CString& names, const CString& ids, const CString& widths,
               const CString& aligns);

    const std::vector<Column>& Columns() const { return m_columns; }
    std::vector<CString> FieldNames() const;
    ArrayListMsg ViewFields() const;
    std::vector<int> Aligns() const;

    // "%sQueryConfig\\%s.ini" with the application folder.
    static CString FilePath(const CString& queryId);

private:
    std::vector<Column> m_columns;
};
