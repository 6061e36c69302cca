// AutomationError.h - the error every member of the spreadsheet stand-in
// raises when the server would refuse a call (a bad cell address, an unknown
// sheet, an unreadable template, a file that cannot be written or opened).
// what() is a GBK text meant for the user.
#pragma once

#include <stdexcept>
#include <string>

namespace automation {

class CAutomationError : public std::runtime_error {
public:
    explicit CAutomationError(const std::string& gbkText) : std::runtime_error(gbkText) {}
};

} // namespace automation
