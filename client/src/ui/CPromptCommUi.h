// CPromptCommUi - what the request call of the communication core shows:
// its prompts go through the prompt box (ShowPrompt, no Yes/No), and the
// wait cursor is the application's override cursor while a request blocks
// the user-interface thread (nested Begin/End pairs are counted by Qt).
//
// Start-up installs one for the life of the program:
//     static CPromptCommUi commUi;
//     CCommUi::Set(&commUi);
//
// Threading: user-interface thread only.
#pragma once

#include "CommUi.h"

class CPromptCommUi : public CCommUi {
public:
    void ShowPrompt(const std::string& text, int icon, bool okOnly) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
};
