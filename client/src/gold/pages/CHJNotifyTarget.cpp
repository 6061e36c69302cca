/*
 * Delivers gold broadcasts to windows: Send is a synchronous SendMessage, and Post goes through
 * PostMessageOrDrop with FreeDropped as its callback. A single function-local instance is made the
 * global notify target.
 */
#include "CHJNotifyTarget.h"

#include "GoldBroadcastRecords.h"
#include "HJMessages.h"

#include "CWnd.h"
#include "WinPostDrop.h"

std::intptr_t CHJNotifyTarget::Send(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    return ::SendMessage(wnd, message, wParam, lParam);
}

bool CHJNotifyTarget::Post(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    return ::PostMessageOrDrop(wnd, message, wParam, lParam, &CHJNotifyTarget::FreeDropped) != FALSE;
}

// For the three broadcast messages, this deletes the record whose pointer wParam carries, typed by
// the message; any other message is left alone.
void CHJNotifyTarget::FreeDropped(UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_HJ_BOURSE_BULLETIN: delete reinterpret_cast<tagTNewBourseBulletin*>(wParam); break;
    case WM_HJ_MEMBER_BULLETIN: delete reinterpret_cast<tagTNewMemberBulletin*>(wParam); break;
    case WM_HJ_RISK_NOTIFY: delete reinterpret_cast<tagTRiskNotity*>(wParam); break;
    default: break;
    }
}

namespace {
CHJNotifyTarget& Instance()
{
    static CHJNotifyTarget target;
    return target;
}
} // namespace

CHJNotifyTarget& CHJNotifyTarget::Install()
{
    CNotifyTarget::Set(&Instance());
    return Instance();
}

void CHJNotifyTarget::Uninstall()
{
    // It clears the target only when this instance is the installed one, so a target set elsewhere
    // afterwards is kept.
    if (CNotifyTarget::Get() == &Instance())
        CNotifyTarget::Set(nullptr);
}
