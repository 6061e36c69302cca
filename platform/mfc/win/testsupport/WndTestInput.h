// Test support for window tests outside the layer: input and pictures of
// windows in the layer's own terms (CWnd, CPoint, COLORREF), so that tests
// of the program's windows need no Qt of their own.  Runs under the
// offscreen platform; the events take the same road as real input (the
// application's input filter, WM_SETCURSOR, the PreTranslateMessage walk).
//
//   Pump()                  delivers posted messages and pending events
//   MouseMove(w, pt)        the mouse moves to pt (client coordinates of w)
//   Click(w, pt)            left button down and up at pt
//   ClickItem(parent, id)   a click in the middle of the dialog item id
//   TypeText(w, text)       ASCII text typed key by key ("\b" backspace)
//   ExpandAsUser(tree, i)   the user opens top-level item i of a tree (the
//                           program's Expand sends no notices; this does)
//   PixelAt(w, x, y)        the colour of w's pixel as painted now
//   SavePicture(w, path)    w painted into a PNG file (for a person to look at)
//
// Threading: the user-interface thread of the test.
#pragma once

#include "CTreeCtrl.h"
#include "CWnd.h"

#include <QApplication>
#include <QTreeWidget>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <string>

#ifndef CLR_INVALID
#define CLR_INVALID 0xFFFFFFFF
#endif

namespace wndtest {

inline void Pump()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Every event gets a time of its own, as real input has (the layer tells a
// new event from one that Qt hands on to a parent by it).
inline quint64 NextTimestamp()
{
    static quint64 stamp = 1;
    return ++stamp;
}

inline void SendMouse(CWnd* wnd, QEvent::Type type, CPoint pt, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    if (!w)
        return;
    const QPointF local(pt.x, pt.y);
    QMouseEvent ev(type, local, w->mapToGlobal(local), button, buttons, Qt::NoModifier);
    ev.setTimestamp(NextTimestamp());
    QApplication::sendEvent(w, &ev);
}

inline void MouseMove(CWnd* wnd, CPoint pt) { SendMouse(wnd, QEvent::MouseMove, pt, Qt::NoButton, Qt::NoButton); }

inline void Click(CWnd* wnd, CPoint pt)
{
    const HWND h = wnd ? wnd->GetSafeHwnd() : nullptr;
    SendMouse(wnd, QEvent::MouseButtonPress, pt, Qt::LeftButton, Qt::LeftButton);
    if (::IsWindow(h))
        SendMouse(wnd, QEvent::MouseButtonRelease, pt, Qt::LeftButton, Qt::NoButton);
}

inline bool ClickItem(CWnd* parent, int id)
{
    CWnd* item = parent ? parent->GetDlgItem(id) : nullptr;
    if (!item)
        return false;
    CRect rc;
    item->GetClientRect(&rc);
    Click(item, rc.CenterPoint());
    return true;
}

inline void TypeText(CWnd* wnd, const char* text)
{
    for (const char* p = text; p && *p; ++p) {
        const char c = *p;
        QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
        if (!w)
            return;
        int key = Qt::Key_unknown;
        if (c == '\b')
            key = Qt::Key_Backspace;
        else if (c >= 'a' && c <= 'z')
            key = Qt::Key_A + (c - 'a');
        else if (c >= ' ' && c < 0x7F)
            key = c;
        const QString s(QChar(static_cast<unsigned char>(c)));
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, s);
        press.setTimestamp(NextTimestamp());
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, s);
        release.setTimestamp(NextTimestamp());
        QApplication::sendEvent(w, &release);
    }
}

inline void ExpandAsUser(CTreeCtrl& tree, int topLevelIndex)
{
    if (QTreeWidget* w = tree.Tree())
        if (QTreeWidgetItem* item = w->topLevelItem(topLevelIndex))
            w->expandItem(item);
}

/// w painted now, for searches with the picture helpers (WndTestPictures.h).
inline QImage Grab(CWnd* wnd)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    return w ? w->grab().toImage() : QImage();
}

inline COLORREF PixelAt(CWnd* wnd, int x, int y)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    if (!w)
        return CLR_INVALID;
    const QImage img = w->grab().toImage();
    if (!img.valid(x, y))
        return CLR_INVALID;
    const QColor c = img.pixelColor(x, y);
    return RGB(c.red(), c.green(), c.blue());
}

inline bool SavePicture(CWnd* wnd, const std::string& path)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    return w && w->grab().save(QString::fromStdString(path), "PNG");
}

} // namespace wndtest
