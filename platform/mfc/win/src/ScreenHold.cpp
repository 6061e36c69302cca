#include "ScreenHold.h"

#include "CDialog.h"
#include "CWnd.h"
#include "WndActivation.h"
#include "WndHost.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <vector>

using mfc_win::WndActivation;

namespace {

struct Entry {
    HWND wnd;
    int show;   // how it comes back
};

struct HoldState {
    bool held = false;
    std::vector<Entry> hidden;    // hidden by the hold, in the order they were made
    std::vector<Entry> waiting;   // shown during the hold, in the order they came
    QPointer<QWidget> active;     // the window active when the hold began
};

HoldState& State()
{
    static HoldState state;
    return state;
}

std::vector<Entry>::iterator Find(std::vector<Entry>& list, HWND wnd)
{
    return std::find_if(list.begin(), list.end(), [wnd](const Entry& e) { return e.wnd == wnd; });
}

// Modal windows, and windows owned by a modal window that the hold did not
// hide, show during the hold.
bool ShowsDuringHold(CWnd* wnd)
{
    HoldState& s = State();
    int depth = 0;
    for (CWnd* w = wnd; w && depth < 64; w = w->GetOwner(), ++depth) {
        const auto* dialog = dynamic_cast<const CDialog*>(w);
        if (dialog && dialog->IsModal() && Find(s.hidden, w->GetSafeHwnd()) == s.hidden.end())
            return true;
    }
    return false;
}

} // namespace

void ScreenHold::Begin()
{
    HoldState& s = State();
    if (s.held)
        return;
    s.held = true;
    s.active = QApplication::activeWindow();
    s.hidden.clear();
    s.waiting.clear();
    std::vector<CWnd*> shown;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        WndHostBase* host = WndHostBase::Of(top);
        CWnd* wnd = host ? host->Owner() : nullptr;
        if (wnd && ::IsWindow(wnd->GetSafeHwnd()) && top->isVisible())
            shown.push_back(wnd);
    }
    // Handles grow with every window made: this is the order they were made.
    std::sort(shown.begin(), shown.end(), [](const CWnd* a, const CWnd* b) {
        return reinterpret_cast<std::uintptr_t>(a->GetSafeHwnd()) < reinterpret_cast<std::uintptr_t>(b->GetSafeHwnd());
    });
    for (CWnd* wnd : shown) {
        const int show = wnd->IsIconic() ? SW_SHOWMINNOACTIVE : wnd->IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOWNA;
        s.hidden.push_back({wnd->GetSafeHwnd(), show});
    }
    for (const Entry& e : s.hidden)
        if (CWnd* wnd = CWnd::FromHandle(e.wnd); wnd && wnd->GetQWidget())
            wnd->GetQWidget()->hide();   // not through ShowWindow: that would take it off the list
}

void ScreenHold::End(bool restore)
{
    HoldState& s = State();
    if (!s.held)
        return;
    s.held = false;
    std::vector<Entry> back = std::move(s.hidden);
    back.insert(back.end(), s.waiting.begin(), s.waiting.end());
    s.hidden.clear();
    s.waiting.clear();
    QWidget* active = s.active;
    s.active = nullptr;
    if (!restore)
        return;
    for (const Entry& e : back) {
        CWnd* wnd = CWnd::FromHandle(e.wnd);
        if (!wnd || !::IsWindow(e.wnd))
            continue;
        wnd->ShowWindow(e.show);
        if (QWidget* w = wnd->GetQWidget())
            WndActivation::HandBackTo(w, active);
    }
    if (active && active->isVisible()) {
        WndActivation::Allow(active);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        // Qt forgets the active window when it hides but may keep the
        // window system's focus on it, and then takes no note of the focus
        // coming back to the same window.
        QApplication::setActiveWindow(active);
#endif
        active->activateWindow();
    }
}

bool ScreenHold::IsHeld()
{
    return State().held;
}

bool ScreenHold::Defer(CWnd* wnd, int nCmdShow)
{
    HoldState& s = State();
    if (!s.held || !wnd)
        return false;
    const HWND h = wnd->GetSafeHwnd();
    if (nCmdShow == SW_HIDE) {   // the program hides it itself: it stays hidden
        if (auto it = Find(s.hidden, h); it != s.hidden.end())
            s.hidden.erase(it);
        if (auto it = Find(s.waiting, h); it != s.waiting.end())
            s.waiting.erase(it);
        return false;
    }
    if (Find(s.hidden, h) != s.hidden.end())
        return true;
    if (auto it = Find(s.waiting, h); it != s.waiting.end()) {
        it->show = nCmdShow;
        return true;
    }
    if (ShowsDuringHold(wnd))
        return false;
    s.waiting.push_back({h, nCmdShow});
    return true;
}
