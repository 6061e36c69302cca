// CPreviewPrint - the report's preview pane.  Its close command (58112)
// hands the application's main window back to the print frame's saved main
// window and destroys the frame, which shows that window again; the frame's
// own close box does exactly the same (PreviewCloseProc), so there is
// always a way out.  Its print command (58116) sends the print command
// (57607) to the print view; printing runs while the preview stays open.
// User-interface thread only.
#pragma once

#include "CPreviewView.h"

class CFrameWnd;

class CPreviewPrint : public CPreviewView {
public:
    CPreviewPrint() = default;

    void OnPreviewClose() override;
    void OnPreviewPrint() override;

    // The print frame's close procedure while the preview is up.
    static BOOL PreviewCloseProc(CFrameWnd* frame);

    bool IsClosing() const { return m_bClosing; }

private:
    bool m_bClosing = false;
};
