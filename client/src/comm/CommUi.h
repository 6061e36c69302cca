// CCommUi: what the request call needs of the user interface -- the prompt
// box (text, icon 1 success / 2 error / 3 warning, OK-only flag) and the wait
// cursor around a blocking exchange.  The user-interface layer installs its
// implementation with Set at start-up; tests install a recorder.  Without one
// the prompt is only logged and the wait cursor is not shown.
// Used on the user-interface thread only.
#pragma once

#include <string>

class CCommUi {
public:
    enum { kIconSuccess = 1, kIconError = 2, kIconWarning = 3 };

    CCommUi() = default;
    CCommUi(const CCommUi&) = delete;
    CCommUi& operator=(const CCommUi&) = delete;
    virtual ~CCommUi() = default;

    virtual void ShowPrompt(const std::string& text, int icon, bool okOnly) = 0;
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}

    static void Set(CCommUi* ui);
    static CCommUi* Get();
};
