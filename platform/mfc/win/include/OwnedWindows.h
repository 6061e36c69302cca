// OwnedWindows - the top-level windows that a window owns, directly or
// through other windows (an owner's child page, a pop-up of a pop-up).
//
// GetOwnedWindows(owner, visibleOnly) lists their handles in the order the
// application knows its top-level windows; the owner itself is not listed.
// A window that is destroyed meanwhile simply becomes an invalid handle
// (IsWindow false), so callers check each handle before they use it.
//
// The main window ends its pop-ups with it this way when it closes.
//
// Threading: user-interface thread only.
#pragma once

#include "WinTypes.h"

#include <vector>

std::vector<HWND> GetOwnedWindows(HWND owner, bool visibleOnly);
