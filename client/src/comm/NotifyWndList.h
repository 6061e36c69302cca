// CNotifyWndList: the windows that want one kind of broadcast or event (one
// list per notify id of a transaction handler).
//
// Pages register and unregister their window handles on the user-interface
// thread; the broadcast connection's thread sends or posts to them.  Every
// operation takes the list's lock; BroadcastToNotifyWnds copies the handles
// under the lock and sends or posts outside it, so a page may unregister
// (or a sent message's handler register) while a broadcast runs.  A window
// is listed once; order is registration order.
//
// Free functions (null list: nothing):
//   RegisterNotifyWnd(list, wnd)     append unless listed
//   UnregisterNotifyWnd(list, wnd)   remove it (nothing when not listed)
//   BroadcastToNotifyWnds(value, list, message, post)
//       to every window in order: post (post true) or send (false) the
//       message with WPARAM value and LPARAM 0, through CNotifyTarget.
#pragma once

#include "NotifyTarget.h"

#include <cstdint>
#include <mutex>
#include <vector>

class CNotifyWndList {
public:
    CNotifyWndList() = default;
    CNotifyWndList(const CNotifyWndList&) = delete;
    CNotifyWndList& operator=(const CNotifyWndList&) = delete;

    bool Add(HWND wnd);
    bool Remove(HWND wnd);
    std::vector<HWND> Snapshot() const;
    std::size_t Size() const;

private:
    mutable std::mutex m_lock;
    std::vector<HWND> m_wnds;
};

void RegisterNotifyWnd(CNotifyWndList* list, HWND wnd);
void UnregisterNotifyWnd(CNotifyWndList* list, HWND wnd);
void BroadcastToNotifyWnds(std::uintptr_t value, CNotifyWndList* list, unsigned int message, bool post);
