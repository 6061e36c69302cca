// ScrollPane - a place in a window for one child window at a time (a page
// under a business page's header) that scrolls instead of cutting the child
// off or squeezing it.  The child is laid out at the pane's size (it gets
// WM_SIZE as before), but never smaller than the size it had when it was
// put in (a page's: its dialog template's): where the pane is narrower or
// lower, the child keeps that width or height and scroll bars show along
// the pane's right and bottom edges.  A pane larger than the child
// stretches it.
//
// The pane is no window of its own: the child's parent stays the window that
// made the pane (GetParent, notifications), and the child's own client
// coordinates do not change.  Destroying the child (DestroyWindow) takes it
// out of the pane.  User-interface thread only.
#pragma once

#include "CRect.h"

#include <QPointer>

class CWnd;
class QScrollArea;

class ScrollPane {
public:
    ScrollPane() = default;
    ~ScrollPane();
    ScrollPane(const ScrollPane&) = delete;
    ScrollPane& operator=(const ScrollPane&) = delete;

    // Puts the child into the pane (made on first use inside the child's
    // parent), replacing the one shown before, which stays alive.
    void SetChild(CWnd* child);
    // Places the pane, in the client coordinates of the child's parent.
    void Move(const CRect& rect);
    // The part of the child that shows, in the child's client coordinates.
    CRect VisibleRect() const;
    // True while a scroll bar shows (the child is larger than the pane).
    bool Scrolls() const;
    // Brings the child's point (x, y) to the pane's top-left corner, as far
    // as the scroll bars go.
    void ScrollTo(int x, int y);

private:
    QPointer<QScrollArea> m_area;   // a ScrollPaneArea
};
