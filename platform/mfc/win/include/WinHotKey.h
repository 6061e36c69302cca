// Hot keys: RegisterHotKey / UnregisterHotKey and WM_HOTKEY.  Qt-free.
//
// A hot key is application-wide: while any window of the program is
// active, the key (a virtual key with MOD_ modifiers) goes to no window at
// all; instead WM_HOTKEY(id, MAKELPARAM(modifiers, vk)) is posted to the
// window that registered it (OnHotKey through ON_WM_HOTKEY).  Keys pressed
// while another program is active do not reach it: a desktop-wide key
// needs the desktop's own grab, which Qt does not offer portably.
// Auto-repeat posts again unless MOD_NOREPEAT.  A key already registered
// (by any window) cannot be registered a second time; a second key under
// the same window and id is kept beside the first, and UnregisterHotKey
// drops every key of that window and id.  A destroyed window's hot keys
// are dropped.  User-interface thread only.
#pragma once

#include "WinTypes.h"

#define WM_HOTKEY 0x0312
#define MOD_ALT 0x0001
#define MOD_CONTROL 0x0002
#define MOD_SHIFT 0x0004
#define MOD_WIN 0x0008
#define MOD_NOREPEAT 0x4000

BOOL RegisterHotKey(HWND hWnd, int id, UINT fsModifiers, UINT vk);
BOOL UnregisterHotKey(HWND hWnd, int id);

// OnHotKey(UINT nHotKeyId, UINT nKey1 (MOD_ flags), UINT nKey2 (virtual key)).
#define ON_WM_HOTKEY() \
    AFX_WM_ENTRY_(WM_HOTKEY, self->OnHotKey((UINT)wParam_, (UINT)LOWORD(lParam_), (UINT)HIWORD(lParam_));)
