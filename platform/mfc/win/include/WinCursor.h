// Cursors, the mouse capture and the wait cursor.
//
// System cursors
//   LoadCursor(nullptr, IDC_...) (and CWinApp::LoadStandardCursor) gives the
//   handle of a system cursor; each IDC_ value has one handle for the life of
//   the process, never destroyed.  The program has no cursor resources of its
//   own: LoadCursor with an instance, or an id that is not a system cursor,
//   gives nullptr.  Shapes are Qt's: IDC_ARROW arrow, IDC_IBEAM I-beam,
//   IDC_WAIT busy, IDC_APPSTARTING busy arrow, IDC_CROSS cross, IDC_UPARROW
//   up arrow, IDC_SIZENWSE / IDC_SIZENESW diagonal, IDC_SIZEWE horizontal,
//   IDC_SIZENS vertical, IDC_SIZEALL / IDC_SIZE four arrows, IDC_NO
//   forbidden, IDC_HAND pointing hand, IDC_ICON arrow; the help cursor is
//   MAKEINTRESOURCE(32651) (what's-this: no IDC_HELP macro, the program
//   uses that name for a control id).
//
// The current cursor
//   SetCursor(h) makes h the current cursor and returns the previous one
//   (nullptr hides the cursor; a handle that is not a cursor handle is
//   refused: nothing changes and nullptr comes back).  The cursor shows over
//   the window that has the mouse capture, else over the window that the
//   mouse message being handled went to, else over the window under the
//   mouse (the last window that got WM_SETCURSOR).  Every window keeps its
//   own shape, so a cursor set over one window does not leak into others.
//   GetCursor returns the current cursor (nullptr before any SetCursor).
//
// WM_SETCURSOR
//   Every mouse move and button press over a window, while no window has the
//   capture, first sends WM_SETCURSOR(window under the mouse, MAKELPARAM(
//   HTCLIENT, mouse message)) to that window, before the message loop sees
//   the mouse message.  The default handling (DefWindowProc / OnSetCursor
//   without a map entry) first asks the parent (a child window's parent
//   answering TRUE ends it) and then shows the window's own cursor (the
//   widget's: an I-beam over edits, an arrow elsewhere) and answers FALSE.
//   A window keeps its own cursor by calling SetCursor in OnSetCursor and
//   answering TRUE.
//
// Capture
//   SetCapture / CWnd::SetCapture send every mouse message to the capturing
//   window; ReleaseCapture ends any capture; GetCapture names the capturing
//   window (nullptr when none).
//
// The wait cursor
//   BeginWaitCursor / EndWaitCursor (members of every CCmdTarget, CWinApp::
//   DoWaitCursor(1 / -1), CWaitCursor's constructor and destructor, or
//   mfc::BeginWaitCursor / mfc::EndWaitCursor) count nesting for the whole
//   process: the first Begin shows the busy cursor over every window of the
//   program, the matching last End takes it away; the calls in between only
//   count.  An End without a Begin is ignored.  RestoreWaitCursor shows the
//   busy cursor again while the count is not zero (after something changed
//   the cursor, such as a message box).
//
// Threading: user-interface thread only.
#pragma once

#include "WinTypes.h"

#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE(i) ((LPCTSTR)(ULONG_PTR)(WORD)(i))
#endif

#define IDC_ARROW MAKEINTRESOURCE(32512)
#define IDC_IBEAM MAKEINTRESOURCE(32513)
#define IDC_WAIT MAKEINTRESOURCE(32514)
#define IDC_CROSS MAKEINTRESOURCE(32515)
#define IDC_UPARROW MAKEINTRESOURCE(32516)
#define IDC_SIZE MAKEINTRESOURCE(32640)
#define IDC_ICON MAKEINTRESOURCE(32641)
#define IDC_SIZENWSE MAKEINTRESOURCE(32642)
#define IDC_SIZENESW MAKEINTRESOURCE(32643)
#define IDC_SIZEWE MAKEINTRESOURCE(32644)
#define IDC_SIZENS MAKEINTRESOURCE(32645)
#define IDC_SIZEALL MAKEINTRESOURCE(32646)
#define IDC_NO MAKEINTRESOURCE(32648)
#define IDC_HAND MAKEINTRESOURCE(32649)
#define IDC_APPSTARTING MAKEINTRESOURCE(32650)

#ifndef WM_MOUSEFIRST
#define WM_MOUSEFIRST 0x0200
#define WM_MOUSELAST 0x020E
#endif

// Hit-test code of WM_SETCURSOR's low word.
#ifndef HTCLIENT
#define HTCLIENT 1
#endif

HCURSOR LoadCursor(HINSTANCE hInstance, LPCTSTR lpCursorName);
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
HWND SetCapture(HWND hWnd);
HWND GetCapture();
BOOL ReleaseCapture();

namespace mfc {
void BeginWaitCursor();
void EndWaitCursor();
void RestoreWaitCursor();
/// How many Begins are not yet ended.
int WaitCursorCount();
}  // namespace mfc

// The wait cursor for the life of a scope.
class CWaitCursor {
public:
    CWaitCursor() { mfc::BeginWaitCursor(); }
    ~CWaitCursor() { mfc::EndWaitCursor(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    void Restore() { mfc::RestoreWaitCursor(); }
};
