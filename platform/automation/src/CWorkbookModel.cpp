/*
 * Owns a workbook's sheets in order and keeps their names valid and unique. GBK names are compared
 * without regard to ASCII case.
 */
#include "CWorkbookModel.h"

#include "AutomationError.h"
#include "GbkText.h"

#include <algorithm>
#include <cctype>

namespace automation {
namespace {

// ASCII letters compare without case; double-byte characters (whose second
// byte may look like a letter) compare exactly.
bool SameName(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size();) {
        // The character length is taken from a; since both sizes match, b is compared over the
        // same bytes.
        std::size_t n = mfc::GbkCharLength(a, i);
        if (n == 1) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        } else if (a.compare(i, n, b, i, n) != 0) {
            return false;
        }
        i += n;
    }
    return true;
}

std::size_t CharCount(const std::string& gbk)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < gbk.size(); i += mfc::GbkCharLength(gbk, i))
        ++n;
    return n;
}

} // namespace

void CWorkbookModel::CheckName(const CSheetModel* self, const std::string& name) const
{
    // The limit of 31 counts characters, not bytes, so a name of 20 double-byte characters (40
    // bytes) passes.
    bool bad = name.empty() || CharCount(name) > 31 || name.front() == '\'' || name.back() == '\'';
    // Only single-byte characters are tested, so a trail byte equal to '\\' or '[' inside a
    // double-byte character is not rejected.
    for (std::size_t i = 0; !bad && i < name.size(); i += mfc::GbkCharLength(name, i))
        bad = mfc::GbkCharLength(name, i) == 1 && std::string_view("[]:*?/\\").find(name[i]) != std::string_view::npos;
    if (bad)
        throw CAutomationError("工作表名称无效：" + name.substr(0, 64));
    // The sheet being renamed is skipped, so renaming it to its own name in another case succeeds.
    for (const auto& sheet : m_sheets)
        if (sheet.get() != self && SameName(sheet->Name(), name))
            throw CAutomationError("工作表名称重复：" + name);
}

CSheetModel& CWorkbookModel::AddSheet(const std::string& name)
{
    CheckName(nullptr, name);
    m_sheets.push_back(std::make_unique<CSheetModel>(name));
    return *m_sheets.back();
}

void CWorkbookModel::RenameSheet(CSheetModel& sheet, const std::string& name)
{
    CheckName(&sheet, name);
    sheet.SetName(name);
}

CSheetModel* CWorkbookModel::FindSheet(const std::string& name) const
{
    for (const auto& sheet : m_sheets)
        if (SameName(sheet->Name(), name))
            return sheet.get();
    return nullptr;
}

} // namespace automation
