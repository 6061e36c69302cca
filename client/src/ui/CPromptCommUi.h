// CPromptCommUi - what the request call of the communication core shows:
// its prompts go through the prompt box (ShowPrompt, no Yes/No), and the
// wait cursor shows while a request blocks the user-interface thread (the
// windowing layer's wait cursor: nested Begin/End pairs are counted, an End
// without a Begin is ignored).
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
