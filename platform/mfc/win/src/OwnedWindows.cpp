/*
 * Lists the live top-level windows whose owner chain reaches a given window, optionally only the
 * visible ones, in Qt's top-level order. The owner itself and widgets with no live CWnd are left
 * out.
 */
#include "OwnedWindows.h"

#include "CWnd.h"
#include "WndHost.h"

#include <QApplication>
#include <QWidget>

std::vector<HWND> GetOwnedWindows(HWND owner, bool visibleOnly)
{
    std::vector<HWND> owned;
    if (!::IsWindow(owner))
        return owned;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* widget : tops) {
        WndHostBase* host = WndHostBase::Of(widget);
        CWnd* wnd = host ? host->Owner() : nullptr;
        if (!wnd || wnd->GetSafeHwnd() == owner || !::IsWindow(wnd->GetSafeHwnd()))
            continue;
        if (visibleOnly && !widget->isVisible())
            continue;
        int depth = 0;
        // The walk stops after 64 steps, so a cycle in the owner links cannot loop forever.
        for (CWnd* up = wnd->GetOwner(); up && depth < 64; up = up->GetOwner(), ++depth) {
            if (up->GetSafeHwnd() == owner) {
                owned.push_back(wnd->GetSafeHwnd());
                break;
            }
        }
    }
    return owned;
}
