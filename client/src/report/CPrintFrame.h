// CPrintFrame - the temporary top-level window ("打印预览", 800 x 600,
// centred) in which a report is previewed and printed.  While its preview
// is up the main window it was made for is hidden and the frame is the
// application's main window; when the frame's window ends the main window
// (kept as a checked handle: one that is gone is left alone) becomes the
// application's main window again and is shown.
//
// Use:
//   CPrintFrame* frame = new CPrintFrame(AfxGetMainWnd());
//   if (CPrintView* view = frame->GetView()) { fill view; frame->ShowPreview(); }
// The frame deletes itself when its window ends; a frame whose window could
// not be made says "Failed to create view window" (error prompt) and has no
// view, and the caller deletes it.
// PreviewDeliverySlip shows a delivery slip ("5103" answer) this way.
// User-interface thread only.
#pragma once

#include "CFrameWnd.h"

class CPrintView;
struct tagRsp5103;

class CPrintFrame : public CFrameWnd {
public:
    explicit CPrintFrame(CWnd* mainWnd);
    ~CPrintFrame() override;

    CPrintView* GetView() const;
    CWnd* GetSavedMainWnd() const { return CWnd::FromHandle(m_hMainWnd); }
    void ShowPreview();

    static void PreviewDeliverySlip(const tagRsp5103& answer);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    void PostNcDestroy() override;
    DECLARE_MESSAGE_MAP()

private:
    HWND m_hMainWnd = nullptr;
    HWND m_hView = nullptr;
};
