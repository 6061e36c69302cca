// CHJNotifyTarget - the program's notify target: how the communication
// core and the gold handler reach the windows registered under their notify
// ids, through the windowing layer.
//
//   Send  ::SendMessage: from the broadcast thread it waits until the
//         user-interface thread has handled the message (0 when the window
//         is gone)
//   Post  ::PostMessageOrDrop: queued for the user-interface thread.  The
//         gold broadcasts that carry a heap record (WM_HJ_BOURSE_BULLETIN,
//         WM_HJ_MEMBER_BULLETIN, WM_HJ_RISK_NOTIFY) belong to the window
//         they reach; when the window is gone by the time of delivery the
//         record is deleted here instead.  A post refused at once returns
//         false and the record stays with the poster (the gold handler
//         frees it).
//
// Install() makes one process-wide target current (CNotifyTarget::Set) and
// returns it; Uninstall() removes it when it is current.  FreeDropped is
// the drop function, public for tests.
//
// Threading: Send and Post from any thread; Install and Uninstall on the
// user-interface thread before the broadcast connection starts and after it
// stopped.
#pragma once

#include "NotifyTarget.h"

#include "MfcTypes.h"

class CHJNotifyTarget : public CNotifyTarget {
public:
    std::intptr_t Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override;
    bool Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam) override;

    static CHJNotifyTarget& Install();
    static void Uninstall();
    static void FreeDropped(UINT message, WPARAM wParam, LPARAM lParam);
};
