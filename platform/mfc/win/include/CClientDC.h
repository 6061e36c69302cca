// CClientDC / CWindowDC - a DC over a window (GetDC / GetWindowDC make one,
// ReleaseDC deletes it).  During the window's own paint event it draws on
// the window like CPaintDC.  At any other time it draws into the window's
// retained picture, which the window shows over its own painting from its
// next paint on (the window repaints when the DC goes), until the program
// invalidates that part of the window; so drawing through GetDC outside a
// paint, such as copying a bitmap onto a picture control, shows and stays.
// Made without a window (the screen) it only measures text and makes
// compatible memory DCs.  CWindowDC's coordinates start at the window's
// frame corner: for a top-level window the client area lies at the frame's
// offset, and the frame itself (drawn by the window manager) is not reached.
// User-interface thread only.
#pragma once

#include <QPointer>

#include "CDC.h"

class CWnd;
class QWidget;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    CClientDC(CWnd* pWnd, bool windowCoordinates);
    CWnd* m_pWnd;

private:
    QPointer<QWidget> m_retained;   // the widget whose retained picture this DC draws on
};

class CWindowDC : public CClientDC {
public:
    explicit CWindowDC(CWnd* pWnd) : CClientDC(pWnd, true) {}
};
