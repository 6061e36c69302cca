/*
 * Builds a workbook model from a text template that is read whole from a file. Each trimmed line
 * is blank, a '#' comment, a "[name]" header that adds a sheet and makes it current, or "address
 * Member arguments" applied to the current sheet. A member line before any header adds "Sheet1"
 * first. Format errors raise std::invalid_argument; Apply turns these, like CAutomationError from
 * the model, into one CAutomationError prefixed with the template name and line number.
 */
#include "CTemplateFile.h"

#include "AutomationError.h"
#include "CWorkbookModel.h"
#include "GbkText.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

namespace automation {
namespace {

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // A trailing '\r' is stripped too, so CRLF files read like LF files.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The next blank-separated word of s (s moves past it).
std::string_view Word(std::string_view& s)
{
    // On input that is blank or empty, both the word and s become empty.
    s = Trim(s);
    std::size_t end = s.find_first_of(" \t");
    std::string_view word = s.substr(0, end);
    s = end == std::string_view::npos ? std::string_view() : s.substr(end);
    return word;
}

double Number(std::string_view word)
{
    double value = 0;
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be a number, so "12pt" fails instead of reading as 12.
    if (ec != std::errc() || end != word.data() + word.size())
        throw std::invalid_argument("number");
    return value;
}

// "#RRGGBB" to the server's 0x00BBGGRR.
std::int32_t Colour(std::string_view word)
{
    unsigned rgb = 0;
    if (word.size() != 7 || word[0] != '#')
        throw std::invalid_argument("colour");
    auto [end, ec] = std::from_chars(word.data() + 1, word.data() + 7, rgb, 16);
    if (ec != std::errc() || end != word.data() + 7)
        throw std::invalid_argument("colour");
    // Swaps the outer bytes: "#FF8000" parses to 0xFF8000 and returns 0x0080FF.
    return static_cast<std::int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
}

void ApplyLine(std::string_view line, CWorkbookModel& book, CSheetModel*& sheet)
{
    // The caller never passes an empty line, so front() and back() are valid. "[]" names an empty
    // sheet, which AddSheet rejects.
    if (line.front() == '[') {
        if (line.back() != ']')
            throw std::invalid_argument("sheet");
        sheet = &book.AddSheet(std::string(line.substr(1, line.size() - 2)));
        return;
    }
    if (sheet == nullptr)
        sheet = &book.AddSheet("Sheet1");
    std::string_view rest = line;
    CCellRect rect = CCellRect::FromAddress(Word(rest));
    std::string_view member = Word(rest);
    rest = Trim(rest);
    if (member == "Value") {
        // Value takes the rest of the line verbatim, inner blanks included: "A1 Value Total sales"
        // writes "Total sales".
        sheet->SetTextAll(rect, rest);
        return;
    }
    if (member == "Merge") {
        sheet->Merge(rect);
    } else if (member == "HorizontalAlignment") {
        int a = static_cast<int>(Number(rest));
        if (a < kAlignGeneral || a > kAlignRight)
            throw std::invalid_argument("alignment");
        sheet->ChangeStyle(rect, [a](CCellStyle& s) { s.hAlign = a; });
    } else if (member == "Font.Bold") {
        // Any arguments are ignored, so a template can only turn bold on.
        sheet->ChangeStyle(rect, [](CCellStyle& s) { s.bold = true; });
    } else if (member == "Font.Size") {
        double size = Number(rest);
        sheet->ChangeStyle(rect, [size](CCellStyle& s) { s.fontSize = size; });
    } else if (member == "Font.Color") {
        std::int32_t c = Colour(rest);
        sheet->ChangeStyle(rect, [c](CCellStyle& s) { s.fontColour = c; });
    } else if (member == "Font.Name") {
        std::string name(rest);
        sheet->ChangeStyle(rect, [&name](CCellStyle& s) { s.fontName = name; });
    } else if (member == "ColumnWidth") {
        sheet->SetColumnWidth(rect, Number(rest));
    } else if (member == "RowHeight") {
        sheet->SetRowHeight(rect, Number(rest));
    } else if (member == "Interior.Color") {
        std::int32_t c = Colour(rest);
        sheet->ChangeStyle(rect, [c](CCellStyle& s) { s.fill = c; });
    } else if (member == "BorderAround") {
        // Takes three words: line style, weight and a "#RRGGBB" colour, as in "A1:C3 BorderAround
        // 1 2 #000000". Only line style 1 is accepted.
        int style = static_cast<int>(Number(Word(rest)));
        int weight = static_cast<int>(Number(Word(rest)));
        std::int32_t colour = Colour(Trim(rest));
        if (style != 1 || weight < kBorderHairline || weight > kBorderThick)
            throw std::invalid_argument("border");
        sheet->BorderAround(rect, {weight, colour});
    } else {
        throw std::invalid_argument("member");
    }
}

} // namespace

void CTemplateFile::Load(const std::string& localPath, CWorkbookModel& workbook)
{
    std::ifstream in(localPath, std::ios::binary);
    if (!in)
        throw CAutomationError("无法打开模板文件：" + mfc::Utf8ToGbk(localPath));
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw CAutomationError("无法读取模板文件：" + mfc::Utf8ToGbk(localPath));
    Apply(text, mfc::Utf8ToGbk(localPath), workbook);
}

void CTemplateFile::Apply(const std::string& text, const std::string& name, CWorkbookModel& workbook)
{
    CSheetModel* sheet = nullptr;
    std::istringstream lines(text);
    std::string raw;
    // Counts every line, blank and comment lines included, so the reported number matches the line
    // in the file.
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#')
            continue;
        try {
            ApplyLine(line, workbook, sheet);
        } catch (const CAutomationError& e) {
            throw CAutomationError(name + "(" + std::to_string(number) + ")：" + e.what());
        } catch (const std::invalid_argument&) {
            throw CAutomationError(name + "(" + std::to_string(number) + ")：模板格式错误");
        }
    }
    // A template with only comments still yields one sheet.
    if (workbook.SheetCount() == 0)
        workbook.AddSheet("Sheet1");
}

} // namespace automation
