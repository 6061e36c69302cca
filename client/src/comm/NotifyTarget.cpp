#include "NotifyTarget.h"

namespace {
std::atomic<CNotifyTarget*> g_target{nullptr};
}

std::atomic<HWND> g_hConnStateWnd{nullptr};

void CNotifyTarget::Set(CNotifyTarget* target)
{
    g_target.store(target);
}

CNotifyTarget* CNotifyTarget::Get()
{
    return g_target.load();
}

std::intptr_t CNotifyTarget::SendTo(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    CNotifyTarget* t = Get();
    return t ? t->Send(wnd, message, wParam, lParam) : 0;
}

bool CNotifyTarget::PostTo(HWND wnd, unsigned int message, std::uintptr_t wParam, std::intptr_t lParam)
{
    CNotifyTarget* t = Get();
    return t ? t->Post(wnd, message, wParam, lParam) : false;
}
