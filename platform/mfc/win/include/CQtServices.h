// CQtServices - the services interface over Qt, installed by the layer when
// the program starts (AfxWinMain) or the first window is made, unless a
// program or test installed its own.
//
//   MessageBox      a QMessageBox: GBK caption and text, the buttons and icon
//                   of the MB_ style (MB_OK, MB_OKCANCEL, MB_YESNO,
//                   MB_YESNOCANCEL, MB_RETRYCANCEL, MB_ABORTRETRYIGNORE),
//                   the MB_DEFBUTTONn default; returns IDOK, IDCANCEL, IDYES...
//                   (closing the box answers IDCANCEL, or the only button)
//   ShellOpen       QDesktopServices::openUrl: an address (scheme://, mailto:)
//                   unchanged, anything else a file path in the program's
//                   form converted with ToLocalPath
//   StartProcess    QProcess::startDetached with the program (ToLocalPath;
//                   a bare name is found beside the program first, then in
//                   PATH) and the argument list as given, never a shell
//   StartTimer      a QTimer on the user-interface thread
//   ScreenSize,     the primary QScreen's size and available geometry;
//   WorkArea,       QCursor::pos
//   CursorPos
//   ExitProcess, Now, Monotonic, InterceptModal: as CBasicServices.
//
// Threading: MessageBox, ShellOpen and the timers on the user-interface
// thread; the rest on any thread.
#pragma once

#include "BasicServices.h"

#include <map>
#include <memory>

class QTimer;

namespace mfc {

class CQtServices : public CBasicServices {
public:
    CQtServices();
    ~CQtServices() override;

    int MessageBox(const char* text, const char* caption, UINT type) override;
    bool ShellOpen(const std::string& target) override;
    bool StartProcess(const std::string& program, const std::vector<std::string>& args) override;
    TimerId StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) override;
    void StopTimer(TimerId id) override;
    SIZE ScreenSize() override;
    RECT WorkArea() override;
    POINT CursorPos() override;

    // The process-wide instance the layer installs.
    static CQtServices& Instance();

private:
    std::map<TimerId, QTimer*> m_timers;
    TimerId m_next = 1;
};

} // namespace mfc
