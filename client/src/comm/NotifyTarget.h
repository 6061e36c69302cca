// CNotifyTarget: how the communication core reaches windows -- send (wait
// until the window has handled the message) or post (queue it) a message
// with two parameters to a window handle.  The windowing layer installs its
// implementation with Set at start-up; tests install a recorder.  Without a
// target nothing is delivered (Send returns 0, Post false).
//
// Set before any connection starts; Get may be called from any thread (the
// pointer is atomic; the target itself must be thread-safe).
//
// Also here: the message the broadcast connection posts about its state,
// WM_HJ_CONN_STATE (WM_USER + 33; WPARAM 1 connected, 2 closed; LPARAM 0),
// and the process-wide handle it goes to (`g_hConnStateWnd`, set by the gold
// business page; nothing is posted while it is null).
#pragma once

#include <atomic>
#include <cstdint>

struct HWND__;
typedef HWND__* HWND;

class CNotifyTarget {
public:
    CNotifyTarget() = default;
    CNotifyTarget(const CNotifyTarget&) = delete;
    CNotifyTarget& operator=(const CNotifyTarget&) = delete;
    virtual ~CNotifyTarget() = default;

    virtual std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) = 0;
    virtual bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) = 0;

    static void Set(CNotifyTarget* target);
    static CNotifyTarget* Get();

    // Through the installed target; 0 / false without one.
    static std::intptr_t SendTo(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam);
    static bool PostTo(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam);
};

constexpr unsigned int kWmUser = 0x0400;
constexpr unsigned int WM_HJ_CONN_STATE = kWmUser + 33;

extern std::atomic<HWND> g_hConnStateWnd;
