// WndScrollBar - one of a window's own scroll bars (SB_HORZ / SB_VERT): a
// QScrollBar child of the window's widget that keeps the bar's SCROLLINFO,
// sits along the bottom or right edge, and turns what the user does with
// it into WM_HSCROLL / WM_VSCROLL for the window instead of moving (see
// CWnd.h).  User-interface thread only.
#pragma once

#include "CWnd.h"

#include <QScrollBar>

class WndScrollBar : public QScrollBar {
public:
    WndScrollBar(QWidget* window, Qt::Orientation orientation, HWND owner);

    // The bar of a window's widget, or nullptr when it has none yet.
    static WndScrollBar* Of(const QWidget* window, Qt::Orientation orientation);
    // The room the visible bars take from a window's client area.
    static QSize Room(const QWidget* window);
    // Puts the window's bars back along its edges (after a resize or a
    // scroll that moved the children).
    static void PlaceAll(QWidget* window);

    SCROLLINFO info{sizeof(SCROLLINFO), 0, 0, 0, 0, 0, 0};
    bool wanted = false;            // shown by its range or ShowScrollBar
    bool disableNoScroll = false;   // SIF_DISABLENOSCROLL: disabled instead of hidden

    // The highest position the range and page allow.
    int Limit() const;
    // Mirrors info into the Qt bar and shows or hides it; true when the
    // visibility changed (the client area changed with it).
    bool Sync();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnAction(int action);
    void OnReleased();
    void OnValueChanged(int value);
    void Send(UINT code, int pos = 0);

    HWND m_owner;
    bool m_syncing = false;
    bool m_pressed = false;
    bool m_stepped = false;   // a line or page request came during this press
};
