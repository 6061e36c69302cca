/*
 * A frame is always created as a top-level window: WS_CHILD and WS_VISIBLE are stripped from its
 * style. Closing it runs the print-preview close procedure when one is set and destroys the window
 * otherwise. Resizing stretches the active view and the preview view over the whole client area.
 */
#include "CFrameWnd.h"

#include "CPreviewView.h"

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CLOSE()
    ON_WM_SIZE()
END_MESSAGE_MAP()

CFrameWnd::CFrameWnd() = default;
CFrameWnd::~CFrameWnd() = default;

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR, DWORD dwExStyle, void*)
{
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle & ~(WS_CHILD | WS_VISIBLE), rect, pParentWnd, 0);
}

void CFrameWnd::OnClose()
{
    if (m_pPreviewState && m_pPreviewState->lpfnCloseProc) {
        m_pPreviewState->lpfnCloseProc(this);
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // Panes fill the client area.
    for (CWnd* pane : {static_cast<CWnd*>(m_pActiveView), static_cast<CWnd*>(m_pPreviewView)})
        if (pane && ::IsWindow(pane->GetSafeHwnd()))
            pane->MoveWindow(0, 0, cx, cy);
}
