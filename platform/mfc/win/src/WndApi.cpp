// The Windows-shaped free functions over window handles.
#include "CWnd.h"

#include "Services.h"
#include "WndInternal.h"

// ---- free functions --------------------------------------------------------

BOOL IsWindowVisible(HWND h)
{
    // Each wrapper maps the handle to its CWnd with FromHandle first. A handle that names no live
    // window gives FALSE, 0 or a null handle rather than a call through a null pointer.
    CWnd* w = CWnd::FromHandle(h);
    return w && w->IsWindowVisible();
}

BOOL IsWindowEnabled(HWND h)
{
    CWnd* w = CWnd::FromHandle(h);
    return w && w->IsWindowEnabled();
}

BOOL EnableWindow(HWND h, BOOL bEnable)
{
    CWnd* w = CWnd::FromHandle(h);
    return w ? w->EnableWindow(bEnable) : FALSE;
}

BOOL ShowWindow(HWND h, int nCmdShow)
{
    CWnd* w = CWnd::FromHandle(h);
    return w ? w->ShowWindow(nCmdShow) : FALSE;
}

BOOL DestroyWindow(HWND h)
{
    CWnd* w = CWnd::FromHandle(h);
    return w ? w->DestroyWindow() : FALSE;
}

HWND GetParent(HWND h)
{
    CWnd* w = CWnd::FromHandle(h);
    // A window without a parent gives nullptr, the same as an unknown handle, so the two cases
    // cannot be told apart.
    CWnd* p = w ? w->GetParent() : nullptr;
    return p ? p->GetSafeHwnd() : nullptr;
}

HWND GetFocus()
{
    CWnd* w = CWnd::GetFocus();
    return w ? w->GetSafeHwnd() : nullptr;
}

HWND SetFocus(HWND h)
{
    CWnd* w = CWnd::FromHandle(h);
    // The result is the window that had the focus before, as a handle. It is null when h is
    // unknown or when nothing had the focus.
    CWnd* old = w ? w->SetFocus() : nullptr;
    return old ? old->GetSafeHwnd() : nullptr;
}

HWND GetDlgItem(HWND hDlg, int nID)
{
    CWnd* w = CWnd::FromHandle(hDlg);
    CWnd* item = w ? w->GetDlgItem(nID) : nullptr;
    return item ? item->GetSafeHwnd() : nullptr;
}

int GetDlgCtrlID(HWND h)
{
    CWnd* w = CWnd::FromHandle(h);
    return w ? w->GetDlgCtrlID() : 0;
}

BOOL InvalidateRect(HWND h, LPCRECT lpRect, BOOL bErase)
{
    CWnd* w = CWnd::FromHandle(h);
    // InvalidateRect and the calls below return nothing on CWnd, so TRUE here means only that the
    // handle was found.
    if (!w)
        return FALSE;
    w->InvalidateRect(lpRect, bErase);
    return TRUE;
}

BOOL UpdateWindow(HWND h)
{
    CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return FALSE;
    w->UpdateWindow();
    return TRUE;
}

BOOL GetWindowRect(HWND h, LPRECT lpRect)
{
    CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return FALSE;
    w->GetWindowRect(lpRect);
    return TRUE;
}

BOOL GetClientRect(HWND h, LPRECT lpRect)
{
    CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return FALSE;
    w->GetClientRect(lpRect);
    return TRUE;
}

BOOL ScreenToClient(HWND h, LPPOINT p)
{
    CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return FALSE;
    w->ScreenToClient(p);
    return TRUE;
}

BOOL ClientToScreen(HWND h, LPPOINT p)
{
    CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return FALSE;
    w->ClientToScreen(p);
    return TRUE;
}

BOOL SetWindowText(HWND h, LPCTSTR lpString)
{
    CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return FALSE;
    w->SetWindowText(lpString);
    return TRUE;
}

LONG GetWindowLong(HWND h, int nIndex)
{
    CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return 0;
    // Only the style, the extended style and the control ID are answered. Any other index reads as
    // 0, which callers cannot tell from a real zero.
    switch (nIndex) {
    case GWL_STYLE: return static_cast<LONG>(w->GetStyle());
    case GWL_EXSTYLE: return static_cast<LONG>(w->GetExStyle());
    case GWL_ID: return w->GetDlgCtrlID();
    default: return 0;
    }
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    *lpPoint = mfc::GetServices().CursorPos();
    return TRUE;
}

int GetSystemMetrics(int nIndex)
{
    switch (nIndex) {
    case SM_CXSCREEN: return mfc::GetServices().ScreenSize().cx;
    case SM_CYSCREEN: return mfc::GetServices().ScreenSize().cy;
    // The full-screen sizes are the work area's, not the screen's. For a work area of {0, 40,
    // 1920, 1080}, SM_CYFULLSCREEN gives 1080 - 40 = 1040.
    case SM_CXFULLSCREEN: {
        const RECT r = mfc::GetServices().WorkArea();
        return r.right - r.left;
    }
    case SM_CYFULLSCREEN: {
        const RECT r = mfc::GetServices().WorkArea();
        return r.bottom - r.top;
    }
    default: return mfc_win::MoreSystemMetrics(nIndex);
    }
}

BOOL PtInRect(const RECT* lprc, POINT pt)
{
    // The right and bottom edges are outside. With {0, 0, 10, 10}, the point (9, 9) is inside and
    // (10, 5) is not. A null rectangle contains nothing.
    return lprc && pt.x >= lprc->left && pt.x < lprc->right && pt.y >= lprc->top && pt.y < lprc->bottom;
}

BOOL SetRect(LPRECT lprc, int xLeft, int yTop, int xRight, int yBottom)
{
    if (!lprc)
        return FALSE;
    *lprc = RECT{xLeft, yTop, xRight, yBottom};
    return TRUE;
}

