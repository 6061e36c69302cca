/*
 * Hosts a report's print view in a temporary top-level window that stands in for the application's
 * main window while the preview runs. Creating the frame also creates the view, so a caller reads
 * GetView right after construction, fills it and calls ShowPreview. Both windows are held by
 * handle and looked up on demand. Destroying the frame destroys the view first, then PostNcDestroy
 * restores and shows the saved main window and deletes the frame.
 */
#include "CPrintFrame.h"

#include "CPrintView.h"
#include "CPromptDlg.h"
#include "CWinApp.h"
#include "GoldRecords.h"
#include "ReportLoaders.h"

BEGIN_MESSAGE_MAP(CPrintFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CPrintFrame::CPrintFrame(CWnd* mainWnd) : m_hMainWnd(mainWnd ? mainWnd->GetSafeHwnd() : nullptr)
{
    // Create triggers OnCreate, so the view exists by the time the constructor returns; on failure
    // m_hView stays null.
    if (!Create(nullptr, "打印预览", 0xCF8000, CRect(0, 0, 800, 600), nullptr)) {
        ShowPrompt("Failed to create view window", CPromptDlg::kIconError, 1, 0);
        return;
    }
    CenterWindow();
}

CPrintFrame::~CPrintFrame() = default;

int CPrintFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    auto* view = new CPrintView;
    CRect client;
    GetClientRect(client);
    // The view fills the client area with the first-pane id; if it cannot be made, the frame still
    // exists and GetView returns null.
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, this, AFX_IDW_PANE_FIRST)) {
        delete view;
        return 0;
    }
    m_hView = view->GetSafeHwnd();
    return 0;
}

CPrintView* CPrintFrame::GetView() const
{
    return dynamic_cast<CPrintView*>(CWnd::FromHandle(m_hView));
}

void CPrintFrame::ShowPreview()
{
    CPrintView* view = GetView();
    if (view) {
        view->ShowWindow(SW_SHOW);
        SetActiveView(view);
    }
    if (CWnd* main = GetSavedMainWnd()) {
        SetIcon(main->GetIcon(FALSE), FALSE);
        SetIcon(main->GetIcon(TRUE), TRUE);
    }
    // The frame is shown and made the application's main window before the main window is hidden,
    // and the preview starts last.
    ShowWindow(SW_SHOWMAXIMIZED);
    if (CWnd* main = GetSavedMainWnd())
        main->ShowWindow(SW_HIDE);
    if (CWinApp* app = AfxGetApp())
        app->m_pMainWnd = this;
    if (view)
        view->StartPrintPreview();
}

void CPrintFrame::OnDestroy()
{
    if (CPrintView* view = GetView())
        view->DestroyWindow();
    CWnd::OnDestroy();
}

void CPrintFrame::PostNcDestroy()
{
    CWnd* main = GetSavedMainWnd();
    if (CWinApp* app = AfxGetApp())
        app->m_pMainWnd = main;  // null when the saved window is gone: never this dying frame
    if (main)
        main->ShowWindow(SW_SHOW);
    CFrameWnd::PostNcDestroy();
    delete this;
}

void CPrintFrame::PreviewDeliverySlip(const tagRsp5103& answer)
{
    auto* frame = new CPrintFrame(AfxGetMainWnd());
    CPrintView* view = frame->GetView();
    if (!view) {
        // A live window is destroyed, and PostNcDestroy deletes the frame; otherwise the object is
        // deleted directly.
        if (::IsWindow(frame->GetSafeHwnd()))
            frame->DestroyWindow();
        else
            delete frame;
        return;
    }
    view->m_kind = CReportBase::kDeliverySlip;
    LoadDeliverySlip(*view, answer);
    frame->ShowPreview();
}
