// TestServices.h - the test double of the services interface.
//
// Modal dialogs: a test scripts the answers of the modals it expects, by
// template id, in order (ScriptModal).  Each modal that asks consumes the
// first answer queued for its id; an answer may be a fixed end code or an
// action that looks at the dialog (fills its fields) and returns the code.
// A modal with no queued answer is a failure: the failure handler gets a
// message with the template id, the caption and the texts (as UTF-8), and
// the modal ends with IDCANCEL.  Every modal seen is recorded (Modals()).
//
// Message boxes, shell opens, process starts and exits are recorded and
// answered at once: message boxes with the next queued answer
// (ScriptMessageBox) or else the style's default button; shell opens and
// process starts with true unless set otherwise.
//
// The clocks start at a fixed moment (2026-01-05 09:30:00 local time) and
// move only when the test says so (SetNow, Advance).  Advance runs the due
// timers in deadline order, each with the clocks set to its deadline, so a
// periodic timer of 1 s fires three times in Advance(3s).  A timer stopped
// from inside a callback does not fire again.
//
// Failures: without a handler (SetFailureHandler) a failure is written to
// standard error and kept in Failures(); TestServicesGTest.h gives a double
// that turns each failure into a GoogleTest failure.
//
// Threading: single-threaded, like the user-interface thread it stands in for.
#pragma once

#include "Services.h"
#include "CTime.h"

#include <deque>
#include <map>

namespace mfc {

class CTestServices : public CServices {
public:
    struct MessageBoxCall {
        std::string text;     // GBK
        std::string caption;  // GBK
        UINT type;
    };
    struct ProcessStart {
        std::string program;
        std::vector<std::string> args;
    };
    using ModalAction = std::function<INT_PTR(const ModalInfo&)>;

    CTestServices();

    // Scripts.
    void ScriptModal(UINT templateId, INT_PTR answer);
    void ScriptModal(UINT templateId, ModalAction action);
    void ScriptMessageBox(int answer);
    void SetShellOpenResult(bool ok) { m_shellOpenResult = ok; }
    void SetStartProcessResult(bool ok) { m_startProcessResult = ok; }
    void SetScreen(SIZE size, RECT workArea) { m_screen = size; m_workArea = workArea; }
    void SetCursorPos(POINT pt) { m_cursor = pt; }
    void SetFailureHandler(std::function<void(const std::string&)> handler) { m_onFailure = std::move(handler); }

    // Clock.
    void SetNow(const CTime& time);
    void SetNow(std::chrono::system_clock::time_point time);
    void Advance(std::chrono::milliseconds by);
    std::size_t ActiveTimers() const { return m_timers.size(); }

    // What happened.
    const std::vector<ModalInfo>& Modals() const { return m_modals; }
    const std::vector<MessageBoxCall>& MessageBoxes() const { return m_messageBoxes; }
    const std::vector<std::string>& ShellOpens() const { return m_shellOpens; }
    const std::vector<ProcessStart>& ProcessStarts() const { return m_processStarts; }
    const std::vector<int>& Exits() const { return m_exits; }
    const std::vector<std::string>& Failures() const { return m_failures; }
    std::size_t PendingModalAnswers() const;

    // CServices
    int MessageBox(const char* text, const char* caption, UINT type) override;
    bool ShellOpen(const std::string& target) override;
    bool StartProcess(const std::string& program, const std::vector<std::string>& args) override;
    void ExitProcess(int code) override;
    std::chrono::system_clock::time_point Now() override { return m_now; }
    std::chrono::steady_clock::time_point Monotonic() override { return m_monotonic; }
    TimerId StartTimer(std::chrono::milliseconds interval, std::function<void()> callback) override;
    void StopTimer(TimerId id) override;
    SIZE ScreenSize() override { return m_screen; }
    RECT WorkArea() override { return m_workArea; }
    POINT CursorPos() override { return m_cursor; }
    std::optional<INT_PTR> InterceptModal(const ModalInfo& info) override;

protected:
    void Fail(const std::string& message);

private:
    struct Timer {
        std::chrono::milliseconds interval;
        std::chrono::steady_clock::time_point due;
        std::function<void()> callback;
    };

    std::map<UINT, std::deque<ModalAction>> m_modalScripts;
    std::deque<int> m_messageBoxAnswers;
    bool m_shellOpenResult = true;
    bool m_startProcessResult = true;
    SIZE m_screen{1024, 768};
    RECT m_workArea{0, 0, 1024, 728};
    POINT m_cursor{0, 0};
    std::function<void(const std::string&)> m_onFailure;

    std::chrono::system_clock::time_point m_now;
    std::chrono::steady_clock::time_point m_monotonic;
    std::map<TimerId, Timer> m_timers;
    TimerId m_nextTimer = 1;

    std::vector<ModalInfo> m_modals;
    std::vector<MessageBoxCall> m_messageBoxes;
    std::vector<std::string> m_shellOpens;
    std::vector<ProcessStart> m_processStarts;
    std::vector<int> m_exits;
    std::vector<std::string> m_failures;
};

} // namespace mfc
