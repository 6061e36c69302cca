/*
 * Closes the print preview from the pane's own command or the frame's close procedure, handing the
 * application's main window back to the frame's saved one and destroying the frame.
 */
#include "CPreviewPrint.h"

#include "CPrintFrame.h"
#include "CWinApp.h"

void CPreviewPrint::OnPreviewClose()
{
    CPrintFrame* frame = dynamic_cast<CPrintFrame*>(GetFrame());
    if (!frame)
        return;
    if (CWinApp* app = AfxGetApp())
        app->m_pMainWnd = frame->GetSavedMainWnd();
    frame->DestroyWindow();
}

void CPreviewPrint::OnPreviewPrint()
{
    CPreviewView::OnPreviewPrint();
}

BOOL CPreviewPrint::PreviewCloseProc(CFrameWnd* frame)
{
    if (!frame)
        return FALSE;
    auto* pane = dynamic_cast<CPreviewPrint*>(frame->m_pPreviewView);
    if (!pane)
        return FALSE;
    // Set before closing so IsClosing reports true while OnPreviewClose runs.
    pane->m_bClosing = true;
    pane->OnPreviewClose();
    return TRUE;
}
