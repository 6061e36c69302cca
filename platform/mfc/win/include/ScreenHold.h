// ScreenHold - every window of the program out of sight while the screen is
// locked, and the windows that come meanwhile kept back until it is not.
//
// Begin() hides every visible top-level window of the program (with its
// maximised or minimised state) and remembers it, and the window that was
// active.  While the hold lasts, a top-level window that the program shows
// waits hidden and shows when the hold ends.  Modal windows (the unlock
// window and its messages) and the windows they own (its on-screen
// keyboard) show as usual; a window that the hold hid stays hidden whoever
// shows it.  Begin while a hold lasts does nothing.
//
// End(restore) ends the hold.  With restore the windows that it hid come
// back in the order the program made them, then the windows that waited in
// the order they came, all without taking the activation, and the window
// that was active before gets it back (so the keyboard focus is where the
// user left it).  Without restore nothing is shown again (the program is
// ending).  A window destroyed meanwhile is simply left out.
//
// IsHeld() says whether a hold lasts; Defer is the layer's own hook
// (CWnd::ShowWindow): true when the window must stay hidden for now.
//
// User-interface thread only.
#pragma once

#include "WinTypes.h"

class CWnd;

class ScreenHold {
public:
    ScreenHold() = delete;

    static void Begin();
    static void End(bool restore);
    static bool IsHeld();

    static bool Defer(CWnd* wnd, int nCmdShow);
};
