// CFrameWnd - a top-level frame window that hosts a view (its first pane,
// id AFX_IDW_PANE_FIRST) filling its client area.
//
// Create(class, title, style, rect, parent) makes the window (hidden).  The
// active view (SetActiveView) and the preview state (set by
// CView::DoPrintPreview while a preview is up) belong to the caller.
// Asked to close (WM_CLOSE, the close box) while a preview is up, it runs
// the state's close procedure instead of closing (the procedure decides,
// for example by ending the preview); otherwise it destroys itself.
// User-interface thread only.
#pragma once

#include "CView.h"

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    using CWnd::Create;   // the window-class form stays callable beside this one
    BOOL Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle = WS_OVERLAPPEDWINDOW,
                const RECT& rect = CRect(0, 0, 800, 600), CWnd* pParentWnd = nullptr, LPCTSTR lpszMenuName = nullptr,
                DWORD dwExStyle = 0, void* pContext = nullptr);

    void SetActiveView(CView* pView) { m_pActiveView = pView; }
    CView* GetActiveView() const { return m_pActiveView; }

    CPrintPreviewState* m_pPreviewState = nullptr;
    CPreviewView* m_pPreviewView = nullptr;

protected:
    afx_msg void OnClose();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    DECLARE_MESSAGE_MAP()

private:
    CView* m_pActiveView = nullptr;
};
