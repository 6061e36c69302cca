// CPrintView - the report on paper: a view (the print frame's pane) that is
// also the report (CReportBase) with the print layout (1/600 inch).  Each
// job sets the scale from the device's dots per inch (a 300-dpi printer
// gets 0.5, the PDF and the preview 600 dpi get 1.0), computes the pages
// (ComputeHeight sets the last page) and draws each page with RenderPage,
// which ends with the footer "第%d页   共%d页" (10-point "宋体", left-aligned
// at footerX, footerY).
//
// StartPrintPreview puts the preview pane (CPreviewPrint) in the frame;
// when the preview cannot start the command-failure message shows in the
// system message box.  Ending the preview destroys the frame.
// The print command (ID_FILE_PRINT) prints through the system print dialog
// (or into m_strPrintFile when set); PrintToPdf writes a PDF file.
//
// Life: made by the print frame; deletes itself when its window ends.
// User-interface thread only.
#pragma once

#include "CReportBase.h"
#include "CView.h"

class CPrintView : public CView, public CReportBase {
public:
    CPrintView();
    ~CPrintView() override;

    BOOL StartPrintPreview();

    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void DrawPageFooter(CDC* dc, CPrintInfo* info) override;

    // The footer text of a page.
    static CString FooterText(int page, int pages);

protected:
    void PostNcDestroy() override;

private:
    CPrintPreviewState m_state;
};
