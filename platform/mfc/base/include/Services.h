// Services.h - the services interface: everything the windowing layer and
// the program ask of the system outside their own windows, behind one
// abstract class so tests can replace it.
//
//   MessageBox      the system's message box (GBK text and caption, MB_ style);
//                   returns IDOK, IDCANCEL, IDYES, IDNO ...
//   ShellOpen       the shell's "open" verb on a file path (Windows form, GBK)
//                   or an address (http:, https:, mailto:, file:)
//   StartProcess    starts a program with an argument list, without a shell
//                   and without waiting; true when the program started
//   ExitProcess     ends the process with the exit code; a test double
//                   records the call and returns, so callers return after it
//   Now / Monotonic the wall clock (for CTime) and the monotonic clock (for
//                   time-outs and timers)
//   StartTimer /    a periodic timer on the user-interface thread; the
//   StopTimer       callback runs there every interval until stopped
//   ScreenSize, WorkArea, CursorPos   in pixels, screen coordinates
//   InterceptModal  asked by every modal dialog before its loop runs: an
//                   answer ends the dialog with that code at once (test
//                   scripts), no answer lets the dialog run
//
// The process-wide accessor GetServices() returns the installed services,
// or the basic services (CBasicServices) when none is installed.  The layer
// installs its Qt implementation at start-up; a test installs a double with
// CScopedServices for the length of one test.  Installation is not
// synchronised: install before other threads use the services.
#pragma once

#include "MfcTypes.h"

// <chrono> does not compile with the GBK execution character set (its unit
// suffix literals); <mutex> brings the clock and duration types.
#include <mutex>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CDialog;

namespace mfc {

// What a modal dialog tells InterceptModal about itself.
struct ModalInfo {
    UINT templateId = 0;             // dialog template id (0: built in code)
    std::string caption;             // GBK
    std::vector<std::string> texts;  // GBK texts of its controls, in tab order
    CDialog* dialog = nullptr;       // the dialog (its window exists)
};

class CServices {
public:
    using TimerId = std::uint64_t;

    CServices() = default;
    CServices(const CServices&) = delete;
    CServices& operator=(const CServices&) = delete;
    virtual ~CServices() = default;

    virtual int MessageBox(const char* text, const char* caption, UINT type) = 0;
    virtual bool ShellOpen(const std::string& target) = 0;
    virtual bool StartProcess(const std::string& program, const std::vector<std::string>& args) = 0;
    virtual void ExitProcess(int code) = 0;

    virtual std::chrono::system_clock::time_point Now() = 0;
    virtual std::chrono::steady_clock::time_point Monotonic() = 0;
    virtual TimerId StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) = 0;
    virtual void StopTimer(TimerId id) = 0;

    virtual SIZE ScreenSize() = 0;
    virtual RECT WorkArea() = 0;
    virtual POINT CursorPos() = 0;

    virtual std::optional<INT_PTR> InterceptModal(const ModalInfo& info) = 0;
};

// The installed services (never null).
CServices& GetServices();

// Installs services (nullptr: back to the basic ones); returns the previous
// installation (nullptr when the basic ones were in use).  Not owning.
CServices* SetServices(CServices* services);

// Installs services for the length of a scope and puts the previous back.
class CScopedServices {
public:
    explicit CScopedServices(CServices& services) : m_previous(SetServices(&services)) {}
    ~CScopedServices() { SetServices(m_previous); }
    CScopedServices(const CScopedServices&) = delete;
    CScopedServices& operator=(const CScopedServices&) = delete;

private:
    CServices* m_previous;
};

// The id of the button that a message box of that style answers by default
// (the first button, or the one MB_DEFBUTTONn names).
int DefaultMessageBoxAnswer(UINT type);

} // namespace mfc
