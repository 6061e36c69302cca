// WndInput - input as the message loop sees it: every key and mouse event of
// the application is turned into a MSG and offered to the
// PreTranslateMessage walk before Qt delivers it (see CWnd.h).
//
// The walk starts at the window of the input and goes to each parent (for a
// top-level window, its owner) up to the application's main window, then to
// the application object.  True from any step eats the input.
//
// Threading: user-interface thread only.
#pragma once

#include "WinTypes.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <QEvent>

class WndInput : public QObject {
public:
    // Installs the application-wide filter once (needs a QApplication).
    static void Install();
    // The walk of one message; true when some window or the application ate it.
    static bool PreTranslate(MSG* msg);
    // The walk without the application object (CWinApp::PreTranslateMessage).
    static bool WalkWindows(MSG* msg);
    // Whether the key being translated is Shift+Tab.
    static bool LastKeyBackward();
    // Windows virtual-key code of a Qt key (0 when there is none).
    static UINT VirtualKey(int qtKey, bool keypad);
    // MK_* flags of the pressed buttons and modifier keys.
    static UINT MouseFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods);
    // WM_[LRM]BUTTON{DOWN,UP,DBLCLK} of a press, release or double click.
    static UINT MouseMessage(QEvent::Type type, Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QEvent* m_lastEvent = nullptr;
    QPointer<QWidget> m_lastReceiver;
    int m_lastType = 0;
    quint64 m_lastStamp = 0;
};
