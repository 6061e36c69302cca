// Icon and system-menu vocabulary: icon handles and resources (LoadIcon,
// IDI_ system icons, MAKEINTRESOURCE), WM_SETICON / WM_GETICON, and the
// system-command values beyond the SC_ ones of WinTypes.h.  Qt-free.
//
// Icons: LoadIcon(nullptr, IDI_...) gives a system icon (drawn from the Qt
// style's standard pictures), LoadIcon(instance, MAKEINTRESOURCE(id)) the
// program's ICON resource (see CResourceScript); both are shared handles
// that live for the process, so DestroyIcon of them does nothing.  An icon
// is 32 x 32 pixels when drawn (DrawIcon), with the small size 16 x 16 in
// the same handle.
#pragma once

#include "WinTypes.h"

#define MAKEINTRESOURCE(i) ((LPCTSTR)(ULONG_PTR)(WORD)(i))
#define IS_INTRESOURCE(p) (((ULONG_PTR)(p) >> 16) == 0)

#define IDI_APPLICATION MAKEINTRESOURCE(32512)
#define IDI_HAND MAKEINTRESOURCE(32513)
#define IDI_QUESTION MAKEINTRESOURCE(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCE(32515)
#define IDI_ASTERISK MAKEINTRESOURCE(32516)
#define IDI_WINLOGO MAKEINTRESOURCE(32517)
#define IDI_SHIELD MAKEINTRESOURCE(32518)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

#define WM_ICONERASEBKGND 0x0027
#define WM_GETICON 0x007F
#define WM_SETICON 0x0080
#define ICON_SMALL 0
#define ICON_BIG 1

#define SC_KEYMENU 0xF100

// The program's icon resource (instance is ignored: there is one module),
// or a system icon for IDI_ values; nullptr when there is none.
HICON LoadIcon(HINSTANCE hInstance, LPCTSTR lpIconName);
BOOL DestroyIcon(HICON hIcon);
// Draws an icon at (x, y) on a device context handle (CDC::DrawIcon).
BOOL DrawIcon(HDC hDC, int x, int y, HICON hIcon);
// The module handle of the program (a constant; nothing uses its value).
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
