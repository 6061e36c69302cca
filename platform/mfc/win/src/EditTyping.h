// Characters that the program sends to an edit (SendMessage / PostMessage of
// WM_CHAR) edit it as typed ones do; see CEdit.h.  User-interface thread only.
#pragma once

#include "WinTypes.h"

class CEdit;

namespace mfc_win {

// The default handling of WM_CHAR (already past ES_NUMBER and the limit) for
// a character that did not come from a Qt key event: types it into the
// widget and returns true.  False when the character came from Qt, whose
// own handling then runs.
bool TypeSentChar(CEdit* edit, UINT ch);

} // namespace mfc_win
