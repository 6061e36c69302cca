/*
 * Passes the communication core's prompts to the prompt box, never as Yes/No, and its wait-cursor
 * calls to the windowing layer.
 */
#include "CPromptCommUi.h"

#include "CPromptDlg.h"
#include "WinCursor.h"

void CPromptCommUi::ShowPrompt(const std::string& text, int icon, bool okOnly)
{
    ::ShowPrompt(CString(text), icon, okOnly ? 1 : 0, 0);
}

void CPromptCommUi::BeginWaitCursor()
{
    mfc::BeginWaitCursor();
}

void CPromptCommUi::EndWaitCursor()
{
    mfc::EndWaitCursor();
}
