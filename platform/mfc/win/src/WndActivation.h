// WndActivation - top-level windows shown without taking the activation
// (ShowWindow's SW_SHOWNA, SW_SHOWNOACTIVATE and SW_SHOWMINNOACTIVE,
// SetWindowPos's SWP_SHOWWINDOW with SWP_NOACTIVATE).
//
// ShowInactive(w) shows the window with Qt::WA_ShowWithoutActivating, which
// asks the window system not to activate it.  Some activate it all the same
// (the offscreen platform always does, and so may a window manager): until
// the user presses a mouse button in the window, or the program activates
// it (Allow), an activation of the window is handed back at once to the
// window that was active when it showed, so the keyboard focus stays where
// the user types.  A press in the window activates it, as a click would.
//
// Allow(w) ends that for w (the program activates it or hides it).
// HandBackTo(w, back) names another window to give the activation back to
// (the screen lock gives it to the window the user was in before).
//
// User-interface thread only.
#pragma once

class QWidget;

namespace mfc_win {

class WndActivation {
public:
    WndActivation() = delete;

    static void ShowInactive(QWidget* w);
    static void Allow(QWidget* w);
    // A guarded w hands an activation back to `back` from now on.
    static void HandBackTo(QWidget* w, QWidget* back);
    // Whether w refuses activation now.
    static bool IsGuarded(const QWidget* w);
};

} // namespace mfc_win
