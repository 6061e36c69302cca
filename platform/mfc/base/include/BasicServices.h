// BasicServices.h - the services that need no window system; the base of
// the layer's Qt services, and what GetServices() gives before any are
// installed (tools, tests without windows).
//
//   MessageBox      writes caption and text (as UTF-8) to standard error and
//                   returns the style's default answer
//   ShellOpen       starts "xdg-open" with the target (a file path converted
//                   with ToLocalPath, an address unchanged)
//   StartProcess    fork and exec, no shell: the program (a Windows-form GBK
//                   path converted with ToLocalPath; a bare name is looked up
//                   in the application folder first, then in PATH) with the
//                   arguments converted from GBK to UTF-8; the child is
//                   detached (never a zombie), the call reports whether exec
//                   succeeded and does not wait for the program
//   ExitProcess     std::exit(code): global objects are destroyed as at any
//                   program end
//   Now, Monotonic  the system clocks
//   StartTimer      not available without an event loop: returns 0
//   ScreenSize      1024 x 768; WorkArea the same less 40 pixels at the
//                   bottom; CursorPos (0, 0)
//   InterceptModal  never answers
//
// Threading: every member may be called from any thread.
#pragma once

#include "Services.h"

namespace mfc {

class CBasicServices : public CServices {
public:
    int MessageBox(const char* text, const char* caption, UINT type) override;
    bool ShellOpen(const std::string& target) override;
    bool StartProcess(const std::string& program, const std::vector<std::string>& args) override;
    void ExitProcess(int code) override;

    std::chrono::system_clock::time_point Now() override;
    std::chrono::steady_clock::time_point Monotonic() override;
    TimerId StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) override;
    void StopTimer(TimerId id) override;

    SIZE ScreenSize() override;
    RECT WorkArea() override;
    POINT CursorPos() override;

    std::optional<INT_PTR> InterceptModal(const ModalInfo& info) override;

    // fork/exec of a local (UTF-8) program path with UTF-8 arguments, detached.
    static bool SpawnDetached(const std::string& localProgram, const std::vector<std::string>& args);
};

} // namespace mfc
