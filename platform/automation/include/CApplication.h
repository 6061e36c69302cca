// CApplication - the in-process stand-in for the spreadsheet automation
// server: its Workbooks and its Visible property.
//
// The workbooks live in memory (CWorkbookModel).  Setting Visible to true
// shows them: every workbook not shown yet is written to a new .xlsx file
// (CXlsxFileWriter) in the workbook folder and opened with the desktop's
// default program through the services' shell open
// (mfc::GetServices().ShellOpen, given the file in the program's form).
// Changes made to a workbook after it was shown are not written.
//
// Files: <workbook folder>/<name>_<YYYYMMDD>_<HHMMSS>.xlsx, the name being
// the template's name without extension ("报表"), the time the services'
// clock in local time; when that name is taken, "_2", "_3" ... is added
// before the extension.  Each name is reserved by creating the file
// exclusively (mode 0600), so two exports never share a file.  A file that
// cannot be written completely is removed.
//
// Workbook folder: $XDG_CACHE_HOME/Quorin/workbooks, or
// ~/.cache/Quorin/workbooks when XDG_CACHE_HOME is unset, empty or not
// absolute; made with mode 0700 when missing.  SetWorkbookFolder replaces it
// for the whole process (tests); an empty text returns to the default.
// These are the unsaved workbooks of the spreadsheet program, which the
// user saves elsewhere, hence a cache folder.
//
// Create returns nullptr when the server cannot start: when the workbook
// folder cannot be made.  Every other failure raises CAutomationError; a
// workbook written but not opened (no program for it) raises its kind
// CWorkbookNotOpened, which names the file.
//
// Threading: one thread at a time per application (the user-interface
// thread); the folder setting is guarded by a mutex.
#pragma once

#include "CWorkbooks.h"

#include <memory>
#include <string>
#include <vector>

namespace automation {

class CApplication {
public:
    static std::unique_ptr<CApplication> Create();

    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;

    CWorkbooks GetWorkbooks() const { return CWorkbooks(m_books); }
    bool GetVisible() const { return m_visible; }
    void SetVisible(bool visible);

    // Local paths of the files written so far, in order.
    const std::vector<std::string>& WrittenFiles() const { return m_written; }

    static void SetWorkbookFolder(const std::string& localFolder);
    static std::string WorkbookFolder();

private:
    explicit CApplication(std::string folder);
    std::string ReserveFile(const std::string& baseName) const;

    std::string m_folder;
    std::shared_ptr<CWorkbooks::List> m_books = std::make_shared<CWorkbooks::List>();
    std::vector<std::string> m_written;
    bool m_visible = false;
};

} // namespace automation
