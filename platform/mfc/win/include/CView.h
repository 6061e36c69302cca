// CView - a window that prints: the printing steps a view overrides and the
// page loop that runs them on a printer, a PDF file or the print preview.
//
// The print job (OnFilePrint, the print command ID_FILE_PRINT 57607 sent
// to the view, or PrintToPdf):
//   OnPreparePrinting(info)      the view's preparation; the standard one,
//                                DoPreparePrinting, supplies the printer:
//                                for a preview the preview's device, for
//                                info.m_strPdfFile (or the view's
//                                m_strPrintFile) a PDF file at info.m_nPdfDpi,
//                                otherwise the system print dialog ("打印";
//                                asked through the services' InterceptModal
//                                first, so tests answer it: IDOK prints on the
//                                default printer, anything else cancels)
//   OnBeginPrinting(dc, info)    the DC is the printer's (GetDeviceCaps gives
//                                its dots per inch); the view sets the last
//                                page here (info.SetMaxPage)
//   per page min ... max:        StartPage, OnPrepareDC(dc, info),
//                                OnPrint(dc, info) with info.m_nCurPage, EndPage
//   OnEndPrinting(dc, info)
// A job ends early when a step clears info.m_bContinuePrinting.  Jobs return
// FALSE when the printer cannot be opened (a PDF path that cannot be
// written), and nothing is left half-written then.
//
// Print preview (DoPrintPreview): the preview pane (CPreviewView) takes the
// print view's place in its frame (the print view is hidden) and shows the
// pages the same page loop draws on the preview's device.  The frame's
// close box runs the state's close procedure when one is set.
// OnEndPrintPreview is called when the preview ends; the standard one
// removes the preview pane and shows the print view again.
//
// User-interface thread only.
#pragma once

#include <memory>

#include "CPrintInfo.h"
#include "CWnd.h"

class CDC;
class CFrameWnd;
class CPreviewView;
class QPrinter;

#define ID_FILE_PRINT 0xE107            // 57607
#define AFX_IDW_PANE_FIRST 0xE900       // 59648
#define AFX_ID_PREVIEW_CLOSE 0xE300     // 58112
#define AFX_ID_PREVIEW_PRINT 0xE304     // 58116
#define AFX_ID_PREVIEW_NEXT 0xE301
#define AFX_ID_PREVIEW_PREV 0xE302
#define AFX_ID_PREVIEW_ZOOMIN 0xE306
#define AFX_ID_PREVIEW_ZOOMOUT 0xE307
#define AFX_IDD_PREVIEW_TOOLBAR 30723
#define AFX_IDP_COMMAND_FAILURE 61705
#define FWS_ADDTOTITLE 0x00008000L

// What a preview needs besides the views: the procedure the frame runs
// when it is asked to close while the preview is up.
struct CPrintPreviewState {
    BOOL (*lpfnCloseProc)(CFrameWnd* frame) = nullptr;
};

class CView : public CWnd {
public:
    CView();
    ~CView() override;

    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView);
    virtual void OnDraw(CDC* pDC);

    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // The print command: prepares (print dialog) and prints all pages.
    // FALSE when cancelled or when the printer could not be opened.
    BOOL OnFilePrint();
    // Prints all pages into a PDF file (GBK path) at dpi dots per inch.
    BOOL PrintToPdf(const char* path, int dpi = 600);
    // Starts the preview in the parent frame; pPreview is a new preview
    // pane object that the frame's window tree then owns; pState stays the
    // caller's.  FALSE when the view has no frame or the pane cannot be made
    // (the pane object is deleted then).
    BOOL DoPrintPreview(UINT nIDResource, CView* pPrintView, CPreviewView* pPreview, CPrintPreviewState* pState);

    CFrameWnd* GetParentFrame() const;
    // Runs the page loop on an open printer device (the preview's too).
    BOOL RunPrintJob(CPrintInfo& info, QPrinter* printer);

    // When set, the print command writes this PDF file (GBK path) instead
    // of asking for a printer.
    CString m_strPrintFile;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    std::unique_ptr<QPrinter> m_printer;  // the printer DoPreparePrinting chose
};
