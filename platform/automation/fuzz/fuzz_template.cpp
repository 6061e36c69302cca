// Template workbook text of any bytes: it is applied whole or refused with
// the automation error (never another exception), and what it built is
// consistent: at least one sheet, every cell's format exists, every merged
// area is a proper rectangle.
#include "FuzzCheck.h"
#include "AutomationError.h"
#include "CellRect.h"
#include "CSheetModel.h"
#include "CTemplateFile.h"
#include "CWorkbookModel.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

using quorin_fuzz::Check;

namespace {

// The model takes up to kMaxFormatCells cells a call, which under the
// sanitizers takes many seconds: inputs whose ranges pass a much smaller
// bound are left out so that the fuzzer keeps its pace.
bool SmallRanges(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string address;
        words >> address;
        try {
            if (automation::CCellRect::FromAddress(address).CellCount() > 65536)
                return false;
        } catch (const std::exception&) {
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace automation;
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!SmallRanges(text))
        return 0;
    CWorkbookModel book("fuzz");
    try {
        CTemplateFile::Apply(text, "t.xls", book);
    } catch (const CAutomationError&) {
        return 0;
    }
    Check(book.SheetCount() >= 1);
    for (int i = 0; i < book.SheetCount(); ++i) {
        const CSheetModel& sheet = book.Sheet(i);
        for (int r = 1; r <= sheet.RowCount(); ++r)
            for (const CSheetModel::Cell& cell : sheet.Row(r))
                Check(cell.style < sheet.StyleCount());
        for (const CCellRect& m : sheet.Merges())
            Check(m.top >= 1 && m.left >= 1 && m.top <= m.bottom && m.left <= m.right &&
                  (m.top != m.bottom || m.left != m.right));
    }
    return 0;
}
