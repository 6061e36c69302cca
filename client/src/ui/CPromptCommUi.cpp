#include "CPromptCommUi.h"

#include "CPromptDlg.h"

#include <QCursor>
#include <QGuiApplication>

void CPromptCommUi::ShowPrompt(const std::string& text, int icon, bool okOnly)
{
    ::ShowPrompt(CString(text), icon, okOnly ? 1 : 0, 0);
}

void CPromptCommUi::BeginWaitCursor()
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void CPromptCommUi::EndWaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}
