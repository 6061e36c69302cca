// AutomationError.h - the error every member of the spreadsheet stand-in
// raises when the server would refuse a call (a bad cell address, an unknown
// sheet, an unreadable template, a file that cannot be written or opened).
// what() is a GBK text meant for the user.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace automation {

class CAutomationError : public std::runtime_error {
public:
    explicit CAutomationError(const std::string& gbkText) : std::runtime_error(gbkText) {}
};

// A workbook that was written completely but that no program could open
// (the desktop has no spreadsheet program): the file is there for the user.
class CWorkbookNotOpened : public CAutomationError {
public:
    CWorkbookNotOpened(const std::string& gbkText, std::string gbkPath)
        : CAutomationError(gbkText), m_path(std::move(gbkPath))
    {
    }
    // Where the workbook was saved (GBK).
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

} // namespace automation
