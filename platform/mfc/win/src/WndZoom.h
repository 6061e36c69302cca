// WndZoom - maximising, restoring and minimising a window (ShowWindow's
// SW_SHOWMAXIMIZED, SW_RESTORE, SW_MINIMIZE) and the maximised state that
// IsZoomed reports.
//
// A window manager maximises a top-level window on request.  Without one (a
// kiosk, a remote session, a bare X server) the request only sets Qt's state
// and the window keeps its size; so when the window shows (or at once when it
// is showing already) and still does not cover its screen's work area, the
// layer gives it that area itself.  Qt drops the maximised state of a window
// whose geometry is set, so the layer remembers that it maximised the window,
// and IsZoomed is true while either Qt or the layer says so (and the window
// is not minimised).  The layer's own maximise ends
//   - with SW_RESTORE, which puts the window back where it was before;
//   - with a move or resize that leaves the area it gave (MoveWindow, a
//     user's drag where some program lets the user drag);
//   - with a window state the window system reports that is not the one the
//     layer asked for (a window manager that started or took over).
// Minimising keeps it: SW_RESTORE of a minimised window gives it back the
// state it had, maximised or not (a second SW_RESTORE restores it).
//
// A window manager maximises a hidden window before it shows, so there the
// layer has nothing to do.  The maximise of a window already showing is
// checked at the next turn of the event loop, which a window manager may not
// have answered yet; the layer then sizes the window itself, and the window
// manager may take that as the end of its maximise.  Child windows are
// maximised as Qt does it.
//
// User-interface thread only.
#pragma once

class QWidget;

namespace mfc_win {

class WndZoom {
public:
    WndZoom() = delete;

    static void Maximise(QWidget* w);
    static void Restore(QWidget* w);
    static void Minimise(QWidget* w);
    static bool IsZoomed(const QWidget* w);
};

} // namespace mfc_win
