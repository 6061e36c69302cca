// CWorkbookModel - one workbook of the spreadsheet stand-in: its sheets in
// order and the name its file is given when it is shown.
//
// Sheet names follow the server's rules (RenameSheet raises
// CAutomationError otherwise): not empty, at most 31 characters, none of
// [ ] : * ? / \, not starting or ending with an apostrophe, and different
// from every other sheet's name without regard to ASCII case.  FindSheet
// compares names the same way.
//
// Threading: one thread at a time.
#pragma once

#include "CSheetModel.h"

#include <memory>
#include <string>
#include <vector>

namespace automation {

class CWorkbookModel {
public:
    // baseName: UTF-8 stem of the file written when the workbook is shown.
    explicit CWorkbookModel(std::string baseName) : m_baseName(std::move(baseName)) {}
    CWorkbookModel(const CWorkbookModel&) = delete;
    CWorkbookModel& operator=(const CWorkbookModel&) = delete;

    CSheetModel& AddSheet(const std::string& name);  // name checked as in RenameSheet
    void RenameSheet(CSheetModel& sheet, const std::string& name);
    CSheetModel* FindSheet(const std::string& name) const;
    int SheetCount() const { return static_cast<int>(m_sheets.size()); }
    CSheetModel& Sheet(int index) const { return *m_sheets[static_cast<std::size_t>(index)]; }

    const std::string& BaseName() const { return m_baseName; }
    // The local path of the file once written (empty before).
    const std::string& FilePath() const { return m_filePath; }
    void SetFilePath(std::string path) { m_filePath = std::move(path); }

private:
    void CheckName(const CSheetModel* self, const std::string& name) const;

    std::string m_baseName;
    std::string m_filePath;
    std::vector<std::unique_ptr<CSheetModel>> m_sheets;
};

} // namespace automation
