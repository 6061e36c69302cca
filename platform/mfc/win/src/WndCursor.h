// The cursor side of mouse input (see WinCursor.h): the window under the
// mouse gets WM_SETCURSOR before each mouse move or button press is
// translated.  User-interface thread only.
#pragma once

#include "CWnd.h"

class QWidget;

namespace mfc_win {

// Called by the input filter for a mouse move or press over the hosted
// widget of wnd, before the message walk; message is the mouse message.
void MouseOverWindow(CWnd* wnd, QWidget* hosted, UINT message);

} // namespace mfc_win
