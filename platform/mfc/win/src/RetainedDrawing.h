// RetainedDrawing - what a window DC (GetDC, CClientDC, CWindowDC) draws
// outside the window's paint event.  Qt lets a widget be drawn only while it
// paints, so such drawing goes into a transparent picture the size of the
// widget, kept as a child object of the widget; every paint of the widget
// lays the picture over the window's own painting (under its child windows),
// so the drawing stays on screen as it would on a Windows screen, until the
// program invalidates that part of the window (Invalidate, InvalidateRect,
// RedrawWindow), which drops it there: the repaint that follows shows only
// what the window paints.  When a DC's drawing ends the widget is repainted,
// unless the drawing came from the paint of one of its parents: the widget
// is painted right after its parent in that same pass anyway.
// User-interface thread only.
#pragma once

#include <QImage>
#include <QObject>
#include <QRect>

class QWidget;

class RetainedDrawing : public QObject {
public:
    // The picture to draw on for a widget, at least the widget's size (made
    // on first use).  Begin/End bracket a DC's drawing on it.
    static QImage* Begin(QWidget* widget);
    static void End(QWidget* widget);
    // Lays the picture over the widget; call inside the widget's paint event.
    static void PaintOver(QWidget* widget);
    // Drops the drawing inside r (all of it when r is null).
    static void Clear(QWidget* widget, const QRect* r = nullptr);

private:
    explicit RetainedDrawing(QWidget* widget);
    static RetainedDrawing* Of(const QWidget* widget);

    QImage m_image;
    int m_drawing = 0;   // DCs drawing on m_image now
};
