// Test support for window tests outside the layer: input and pictures of
// windows in the layer's own terms (CWnd, CPoint, COLORREF, Picture), so
// that tests of the program's windows need no toolkit of their own.  Runs
// under the offscreen platform; the events take the same road as real input
// (the application's input filter, WM_SETCURSOR, the PreTranslateMessage
// walk).
//
//   Pump()                  delivers posted messages and pending events
//   PumpUntil(done)         pumps until done() holds (false after a generous
//                           ceiling), for messages posted by other threads
//   CoversWorkArea(w)       the top-level window w lies exactly over its
//                           screen's work area, as a maximised window does
//                           (the layer's maximise, where no window manager
//                           does it, happens when the window is exposed)
//   MouseMove(w, pt)        the mouse moves to pt (client coordinates of w)
//   Click(w, pt)            left button down and up at pt
//   ClickItem(parent, id)   a click in the middle of the dialog item id
//   TypeText(w, text)       ASCII text typed key by key ("\b" backspace)
//   ExpandAsUser(tree, i)   the user opens top-level item i of a tree (the
//                           program's Expand sends no notices; this does)
//   Grab(w)                 w painted now, as a Picture (whole window)
//   GrabListRows(list)      the list's item area painted now (no header)
//   DragColumnEdge(list, c, dx) the user drags the right edge of the list's
//                           column c in its header dx pixels (negative:
//                           narrower) with the mouse and lets go
//   ScrollListToRightEnd(list)  the list scrolled sideways as far as it goes;
//                           gives the pixels scrolled
//   ListRowHeight(list, i)  the height the list's view gives row i
//   PixelAt(w, x, y)        the colour of w's pixel as painted now
//   SavePicture(w, path)    w painted into a PNG file (for a person to look at)
//   GrabScreen(area, ws, c) the screen area (screen coordinates) as the
//                           top-level windows ws cover it, each painted now
//                           at its place in the given order over colour c:
//                           the offscreen platform has no screen to grab
//   GrabShown(w)            what the screen shows of w's client area once
//                           w's window is exposed: under a real window
//                           system (xcb) the screen's own pixels there, any
//                           window over w included; on the offscreen
//                           platform, which has no screen, what w's painting
//                           left in its window's backing store.  Unlike
//                           Grab, which paints w afresh into a picture, this
//                           is what the painting put on screen.  Null when
//                           the window is not shown.
//   TypeWhereTheFocusIs(t)  digits typed as the window system delivers keys:
//                           to the window that has the keyboard focus, which
//                           hands them to its focus widget
//   HasKeyboardFocus(w)     the window system's keyboard focus is in the
//                           top-level window w
//   IsToolWindow(w)         the top-level window w is a tool window
//   HasMinMaxBox(w)         w asks for a minimise or a maximise box
//   HasFixedSize(w)         nobody but the program can size the top-level w
//   PlatformName()          the window system's name ("xcb", "offscreen")
//   OnRealScreen()          true under a window system with a screen of its
//                           own (not the offscreen platform)
//   PumpUntilShownExposed() pumps until every shown top-level window is
//                           exposed and painted (false after a ceiling)
//   SaveScreenWhenAsked(n)  with QUORIN_SCREENSHOTS set to a folder (a run
//                           under a real X server): once every shown window
//                           is exposed and painted, the whole screen as the
//                           server shows it, window manager frames included,
//                           as <folder>/<n>.png; nothing without it
//
// Threading: the user-interface thread of the test.
#pragma once

#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "CWnd.h"
#include "WndTestPicture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTreeWidget>
#include <QWidget>
#include <QWindow>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace wndtest {

// Three turns of the event loop, and more while posted messages wait for a
// later batch (a batch stops after 10 ms, which a slow build reaches sooner),
// so what was posted before the call is delivered however slow the machine.
inline void Pump()
{
    for (int i = 0; i < 3 || (::PostedMessagesWaiting() && i < 200); ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds ceiling = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + ceiling;
    for (;;) {
        Pump();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

inline bool CoversWorkArea(CWnd* wnd)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    if (!w || !w->isWindow() || !w->screen())
        return false;
    const QMargins frame = w->windowHandle() ? w->windowHandle()->frameMargins() : QMargins();
    return w->geometry() == w->screen()->availableGeometry().marginsRemoved(frame);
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

inline void DragColumnEdge(CListCtrl& list, int column, int dx)
{
    QTableView* view = list.View();
    QHeaderView* header = view ? view->horizontalHeader() : nullptr;
    if (!header || column < 0 || column >= header->count())
        return;
    QWidget* port = header->viewport();
    const int edge = header->sectionViewportPosition(column) + header->sectionSize(column) - 1;
    const int y = header->height() / 2;
    auto send = [&](QEvent::Type type, int x, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(x, y);
        QMouseEvent ev(type, local, port->mapToGlobal(local), button, buttons, Qt::NoModifier);
        ev.setTimestamp(NextTimestamp());
        QApplication::sendEvent(port, &ev);
    };
    send(QEvent::MouseMove, edge, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, edge, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, edge + dx / 2, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, edge + dx, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, edge + dx, Qt::LeftButton, Qt::NoButton);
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

/// w painted now (the whole window, children included).
inline Picture Grab(CWnd* wnd)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    return w ? Picture(w->grab().toImage()) : Picture();
}

/// The list's rows as painted now: its item area, without header or frame
/// (row 0 starts at the top, column 0 at the left).
inline Picture GrabListRows(CListCtrl& list)
{
    QTableView* view = list.View();
    return view ? Picture(view->viewport()->grab().toImage()) : Picture();
}

inline int ScrollListToRightEnd(CListCtrl& list)
{
    QTableView* view = list.View();
    if (!view)
        return 0;
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum());
    QApplication::processEvents();
    return view->horizontalHeader()->offset();
}

/// The height the list's view gives row (-1 without a view or row).
inline int ListRowHeight(CListCtrl& list, int row)
{
    QTableView* view = list.View();
    return view && row >= 0 && row < list.GetItemCount() ? view->rowHeight(row) : -1;
}

inline COLORREF PixelAt(CWnd* wnd, int x, int y) { return Grab(wnd).Pixel(x, y); }

inline bool SavePicture(CWnd* wnd, const std::string& path) { return Grab(wnd).Save(path); }

inline void TypeWhereTheFocusIs(const char* digits)
{
    for (const char* p = digits; p && *p; ++p) {
        QWindow* target = QGuiApplication::focusWindow();
        if (!target)
            return;
        const QString text = QString(QChar(*p));
        const int key = *p >= '0' && *p <= '9' ? Qt::Key_0 + (*p - '0') : Qt::Key_unknown;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        press.setTimestamp(NextTimestamp());
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        release.setTimestamp(NextTimestamp());
        QApplication::sendEvent(target, &release);
    }
}

inline bool HasKeyboardFocus(CWnd* wnd)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    return w && QGuiApplication::focusWindow() && QGuiApplication::focusWindow() == w->window()->windowHandle();
}

inline bool IsToolWindow(CWnd* wnd)
{
    return wnd && wnd->GetQWidget() && (wnd->GetQWidget()->windowFlags() & Qt::WindowType_Mask) == Qt::Tool;
}

inline bool HasMinMaxBox(CWnd* wnd)
{
    return wnd && wnd->GetQWidget() &&
           (wnd->GetQWidget()->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
}

inline bool HasFixedSize(CWnd* wnd)
{
    const QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    return w && w->minimumSize() == w->maximumSize() && w->maximumSize() == w->size();
}

inline std::string PlatformName() { return QGuiApplication::platformName().toStdString(); }

inline bool OnRealScreen() { return PlatformName() != "offscreen"; }

/// Pumps until the native window of every shown top-level widget is exposed
/// (the window system maps a window some time after it is shown) and the
/// paintings that follow are done; false after a generous ceiling.
inline bool PumpUntilShownExposed()
{
    const bool exposed = PumpUntil([] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && !(w->windowHandle() && w->windowHandle()->isExposed()))
                return false;
        }
        return true;
    });
    Pump();
    return exposed;
}

inline Picture GrabShown(CWnd* wnd)
{
    QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
    if (!w || !w->isVisible())
        return Picture();
    QWidget* top = w->window();
    if (!PumpUntil([top] { return top->windowHandle() && top->windowHandle()->isExposed(); }))
        return Picture();
    Pump();   // the paintings the exposure asked for
    QScreen* screen = top->screen();
    if (!screen)
        return Picture();
    CRect client;   // without the window's own scroll bars, as GetClientRect
    wnd->GetClientRect(&client);
    QPixmap shot;
    if (OnRealScreen()) {
        // The server keeps the order of one connection's requests, so the
        // screen is read after the painting has been put there.
        const QPoint at = w->mapToGlobal(QPoint(0, 0)) - screen->geometry().topLeft();
        shot = screen->grabWindow(0, at.x(), at.y(), client.Width(), client.Height());
    } else {
        const QPoint at = w->mapTo(top, QPoint(0, 0));
        shot = screen->grabWindow(top->winId(), at.x(), at.y(), client.Width(), client.Height());
    }
    return Picture(shot.toImage().convertToFormat(QImage::Format_RGB32));
}

inline bool SaveScreenWhenAsked(const std::string& name)
{
    const char* folder = std::getenv("QUORIN_SCREENSHOTS");
    if (folder == nullptr || *folder == '\0')
        return true;
    PumpUntilShownExposed();
    QScreen* screen = QGuiApplication::primaryScreen();
    // The root window's pixels as the server shows them.  (Not xwd -root: on
    // a server without a window manager it gives some painted windows black.)
    return screen && screen->grabWindow(0).save(QString::fromStdString(std::string(folder) + "/" + name + ".png"), "PNG");
}

inline Picture GrabScreen(const CRect& area, const std::vector<CWnd*>& windows, COLORREF desktop)
{
    QImage screen(area.Width(), area.Height(), QImage::Format_RGB32);
    screen.fill(QColor(GetRValue(desktop), GetGValue(desktop), GetBValue(desktop)));
    QPainter painter(&screen);
    for (CWnd* wnd : windows) {
        QWidget* w = wnd ? wnd->GetQWidget() : nullptr;
        if (w && w->isVisible())
            painter.drawPixmap(w->geometry().topLeft() - QPoint(area.left, area.top), w->grab());
    }
    painter.end();
    return Picture(screen);
}

} // namespace wndtest
