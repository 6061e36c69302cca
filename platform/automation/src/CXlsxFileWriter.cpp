/*
 * Writes a workbook model to an .xlsx file with libxlsxwriter. Each sheet is written in order:
 * column widths, row heights, merged ranges with their top-left text, then every present cell.
 * Formats are made lazily, once per style index the cells use. Text is converted from GBK to UTF-8
 * and cut to what a cell can hold. Any failure removes the partly written file and rethrows.
 */
#include "CXlsxFileWriter.h"

#include "AutomationError.h"
#include "CWorkbookModel.h"
#include "GbkText.h"

#include <xlsxwriter.h>

#include <cstdio>
#include <vector>

namespace automation {
namespace {

constexpr std::size_t kMaxCellChars = 32767;

lxw_color_t FileColour(std::int32_t colour)
{
    auto c = static_cast<std::uint32_t>(colour);
    // Converts back from 0x00BBGGRR to the library's 0xRRGGBB: 0x0080FF gives 0xFF8000.
    lxw_color_t rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    return rgb == 0 ? static_cast<lxw_color_t>(LXW_COLOR_BLACK) : rgb;  // 0 means "unset" to the library
}

std::uint8_t FileBorder(int weight)
{
    switch (weight) {
    case kBorderHairline: return LXW_BORDER_HAIR;
    case kBorderThin: return LXW_BORDER_THIN;
    case kBorderMedium: return LXW_BORDER_MEDIUM;
    case kBorderThick: return LXW_BORDER_THICK;
    default: return LXW_BORDER_NONE;
    }
}

// GBK text to what the file can hold: UTF-8, no XML-invalid control
// characters, at most kMaxCellChars characters.
std::string FileText(const std::string& gbk)
{
    std::string utf8 = mfc::GbkToUtf8(gbk);
    std::string out;
    out.reserve(utf8.size());
    std::size_t chars = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        auto b = static_cast<unsigned char>(utf8[i]);
        // Tab, LF and CR are kept; all other control bytes are dropped.
        if (b < 0x20 && b != '\t' && b != '\n' && b != '\r')
            continue;
        // Characters are counted at lead bytes only, so the cut falls between whole characters:
        // 40000 characters give the first 32767.
        if ((b & 0xC0) != 0x80 && ++chars > kMaxCellChars)
            break;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

class FileBook {
public:
    explicit FileBook(const std::string& path) : m_book(workbook_new(path.c_str())) {}
    ~FileBook()
    {
        if (m_book != nullptr)
            workbook_close(m_book);  // only after a failure: the caller removes the file
    }
    lxw_workbook* Get() const { return m_book; }
    // Clearing m_book after the close keeps the destructor from closing the workbook a second
    // time.
    lxw_error Close()
    {
        lxw_error e = workbook_close(m_book);
        m_book = nullptr;
        return e;
    }

private:
    lxw_workbook* m_book;
};

void Check(lxw_error e, const char* what)
{
    if (e != LXW_NO_ERROR)
        throw CAutomationError(std::string(what) + "：" + lxw_strerror(e));
}

lxw_format* MakeFormat(lxw_workbook* book, const CCellStyle& s)
{
    lxw_format* f = workbook_add_format(book);
    if (f == nullptr)
        throw CAutomationError("内存不足");
    // General alignment sets nothing and leaves the library default.
    switch (s.hAlign) {
    case kAlignLeft: format_set_align(f, LXW_ALIGN_LEFT); break;
    case kAlignCenter: format_set_align(f, LXW_ALIGN_CENTER); break;
    case kAlignRight: format_set_align(f, LXW_ALIGN_RIGHT); break;
    default: break;
    }
    if (s.bold)
        format_set_bold(f);
    if (s.fontSize > 0)
        format_set_font_size(f, s.fontSize);
    if (s.fontColour != kNoColour)
        format_set_font_color(f, FileColour(s.fontColour));
    if (!s.fontName.empty())
        format_set_font_name(f, FileText(s.fontName).c_str());
    // A fill needs a solid pattern for the background colour to show.
    if (s.fill != kNoColour) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        format_set_bg_color(f, FileColour(s.fill));
    }
    auto border = [&](const CBorderLine& line, void (*setStyle)(lxw_format*, std::uint8_t),
                      void (*setColour)(lxw_format*, lxw_color_t)) {
        // A side with no line sets neither style nor colour.
        if (line.weight == kBorderNone)
            return;
        setStyle(f, FileBorder(line.weight));
        if (line.colour != kNoColour)
            setColour(f, FileColour(line.colour));
    };
    border(s.top, format_set_top, format_set_top_color);
    border(s.bottom, format_set_bottom, format_set_bottom_color);
    border(s.left, format_set_left, format_set_left_color);
    border(s.right, format_set_right, format_set_right_color);
    return f;
}

void WriteSheet(lxw_workbook* book, const CSheetModel& sheet)
{
    lxw_worksheet* ws = workbook_add_worksheet(book, FileText(sheet.Name()).c_str());
    if (ws == nullptr)
        throw CAutomationError("工作表名称无效：" + sheet.Name());

    // Formats are made on first use and cached per style index, so styles no cell uses create
    // nothing; index 0 is written without a format.
    std::vector<lxw_format*> formats(sheet.StyleCount(), nullptr);
    auto format = [&](std::uint32_t index) -> lxw_format* {
        if (index == 0)
            return nullptr;
        if (formats[index] == nullptr)
            formats[index] = MakeFormat(book, sheet.Style(index));
        return formats[index];
    };

    // Model rows and columns count from 1 and the library's from 0, hence the - 1.
    for (const auto& [column, width] : sheet.ColumnWidths())
        Check(worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1), static_cast<lxw_col_t>(column - 1), width,
                                   nullptr),
              "列宽");
    for (const auto& [row, height] : sheet.RowHeights())
        Check(worksheet_set_row(ws, static_cast<lxw_row_t>(row - 1), height, nullptr), "行高");

    // Merges are written before the cells; each merge takes its top-left cell's text and style, so
    // the cell loop below skips those cells.
    for (const CCellRect& m : sheet.Merges()) {
        const CSheetModel::Cell* first = sheet.CellAt(m.top, m.left);
        std::string text = first != nullptr ? FileText(first->text) : std::string();
        Check(worksheet_merge_range(ws, static_cast<lxw_row_t>(m.top - 1), static_cast<lxw_col_t>(m.left - 1),
                                    static_cast<lxw_row_t>(m.bottom - 1), static_cast<lxw_col_t>(m.right - 1),
                                    text.c_str(), format(first != nullptr ? first->style : 0)),
              "合并单元格");
    }
    auto mergeTopLeft = [&](int row, int column) {
        for (const CCellRect& m : sheet.Merges())
            if (m.top == row && m.left == column)
                return true;
        return false;
    };

    for (int r = 1; r <= sheet.RowCount(); ++r) {
        const auto& cells = sheet.Row(r);
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const auto& cell = cells[c];
            if (!cell.present)
                continue;
            auto row = static_cast<lxw_row_t>(r - 1);
            auto col = static_cast<lxw_col_t>(c);
            if (!sheet.Merges().empty() && mergeTopLeft(r, static_cast<int>(c + 1)))
                continue;
            // Cells that have a style but no text are written blank so their format still appears.
            if (cell.text.empty())
                Check(worksheet_write_blank(ws, row, col, format(cell.style)), "写入单元格");
            else
                Check(worksheet_write_string(ws, row, col, FileText(cell.text).c_str(), format(cell.style)),
                      "写入单元格");
        }
    }
}

} // namespace

void CXlsxFileWriter::Write(const CWorkbookModel& workbook, const std::string& localPath)
{
    try {
        // FileBook closes the workbook on every path; on failure its destructor runs before the
        // catch removes the file.
        FileBook book(localPath);
        if (book.Get() == nullptr)
            throw CAutomationError("无法创建文件：" + mfc::Utf8ToGbk(localPath));
        for (int i = 0; i < workbook.SheetCount(); ++i)
            WriteSheet(book.Get(), workbook.Sheet(i));
        Check(book.Close(), "无法写入文件");
    } catch (...) {
        std::remove(localPath.c_str());
        throw;
    }
}

} // namespace automation
