// CClientDC - a DC over a window's client area (GetDC/ReleaseDC make one).
// Qt lets widgets be drawn only while they paint: during the window's paint
// event the DC draws on it like CPaintDC; at any other time it has no target
// and serves to measure text and to make compatible memory DCs.
// User-interface thread only.
#pragma once

#include "CPaintDC.h"

class CClientDC : public CPaintDC {
public:
    explicit CClientDC(CWnd* pWnd) : CPaintDC(pWnd) {}
};

class CWindowDC : public CPaintDC {
public:
    explicit CWindowDC(CWnd* pWnd) : CPaintDC(pWnd) {}
};
