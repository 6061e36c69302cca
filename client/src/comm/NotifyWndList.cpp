#include "NotifyWndList.h"

#include <algorithm>

bool CNotifyWndList::Add(HWND wnd)
{
    std::lock_guard<std::mutex> g(m_lock);
    if (std::find(m_wnds.begin(), m_wnds.end(), wnd) != m_wnds.end())
        return false;
    m_wnds.push_back(wnd);
    return true;
}

bool CNotifyWndList::Remove(HWND wnd)
{
    std::lock_guard<std::mutex> g(m_lock);
    auto it = std::find(m_wnds.begin(), m_wnds.end(), wnd);
    if (it == m_wnds.end())
        return false;
    m_wnds.erase(it);
    return true;
}

std::vector<HWND> CNotifyWndList::Snapshot() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_wnds;
}

std::size_t CNotifyWndList::Size() const
{
    std::lock_guard<std::mutex> g(m_lock);
    return m_wnds.size();
}

void RegisterNotifyWnd(CNotifyWndList* list, HWND wnd)
{
    if (list)
        list->Add(wnd);
}

void UnregisterNotifyWnd(CNotifyWndList* list, HWND wnd)
{
    if (list)
        list->Remove(wnd);
}

void BroadcastToNotifyWnds(std::uintptr_t value, CNotifyWndList* list, unsigned int message, bool post)
{
    if (!list)
        return;
    for (HWND wnd : list->Snapshot()) {
        if (post)
            CNotifyTarget::PostTo(wnd, message, value, 0);
        else
            CNotifyTarget::SendTo(wnd, message, value, 0);
    }
}
