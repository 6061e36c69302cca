// ShellSkin - the picture buttons of the login, unlock, trading-password and
// communication-settings windows.
//
// SkinCommonButton(button, normalFile, hoverFile, caption) gives a CButtonST
// the two pictures of the common skin folder (CommonSkinFolder()) with pure
// black as the transparent colour, the caption drawn over the picture and
// the button sized to the picture.  A caption of nullptr leaves the window
// text as it is; an empty one removes it.  A picture that cannot be read
// leaves the button as the template made it (its caption still set).
//
// Threading: user-interface thread only.
#pragma once

#include "CString.h"

class CButtonST;

void SkinCommonButton(CButtonST& button, const char* normalFile, const char* hoverFile, const char* caption);
