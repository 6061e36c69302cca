// CWnd: the z-order stand-ins of SetWindowPos (wndTop, wndTopMost ...) and
// the handle form of SetWindowPos.
#include "CWnd.h"

#include <QWidget>

namespace {

// A window object that only carries one of the special HWND_ values; it is
// never registered and never destroyed as a window.
class ZOrderMark : public CWnd {
public:
    explicit ZOrderMark(HWND mark) { m_hWnd = mark; }
    ~ZOrderMark() override { m_hWnd = nullptr; }
};

const ZOrderMark g_top(HWND_TOP);
const ZOrderMark g_bottom(HWND_BOTTOM);
const ZOrderMark g_topMost(HWND_TOPMOST);
const ZOrderMark g_noTopMost(HWND_NOTOPMOST);

} // namespace

const CWnd& CWnd::wndTop = g_top;
const CWnd& CWnd::wndBottom = g_bottom;
const CWnd& CWnd::wndTopMost = g_topMost;
const CWnd& CWnd::wndNoTopMost = g_noTopMost;

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags)
{
    CWnd* wnd = CWnd::FromHandle(hWnd);
    if (!wnd)
        return FALSE;
    const CWnd* after = nullptr;
    if (hWndInsertAfter == HWND_TOPMOST)
        after = &CWnd::wndTopMost;
    else if (hWndInsertAfter == HWND_NOTOPMOST)
        after = &CWnd::wndNoTopMost;
    else if (hWndInsertAfter == HWND_BOTTOM)
        after = &CWnd::wndBottom;
    else if (hWndInsertAfter != HWND_TOP)
        after = CWnd::FromHandle(hWndInsertAfter);
    return wnd->SetWindowPos(after, x, y, cx, cy, uFlags);
}

void CWnd::SetTopMost(bool topMost, UINT swpFlags)
{
    QWidget* w = m_pWidget;
    if (!w || !w->isWindow())
        return;   // only top-level windows have a topmost band
    if (topMost)
        m_dwExStyle |= WS_EX_TOPMOST;
    else
        m_dwExStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
    if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint) == topMost) {
        if (topMost)
            w->raise();
        return;
    }
    // Qt hides a window whose flags change: show it again as it was,
    // without taking the activation when the caller said so.
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (visible) {
        const bool noActivate = (swpFlags & SWP_NOACTIVATE) != 0;
        const bool hadAttr = w->testAttribute(Qt::WA_ShowWithoutActivating);
        if (noActivate)
            w->setAttribute(Qt::WA_ShowWithoutActivating, true);
        w->show();
        if (noActivate && !hadAttr)
            w->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
    if (topMost)
        w->raise();
}
