/*
 * Provides the view's printing on QPrinter. DoPreparePrinting creates the printer in m_printer,
 * either for a PDF file, for direct output or after a print dialog. RunPrintJob drives the page
 * loop through the overridable OnBeginPrinting, OnPrepareDC, OnPrint and OnEndPrinting hooks.
 * OnFilePrint and PrintToPdf release the printer when the job ends. DoPrintPreview puts a preview
 * view in the frame in place of the printing view, and OnEndPrintPreview restores this view and
 * destroys the preview.
 */
#include "CView.h"

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

#include <filesystem>

#include "CDC.h"
#include "CFrameWnd.h"
#include "CPreviewView.h"
#include "GdiHandles.h"
#include "Services.h"

CView::CView() = default;
CView::~CView() = default;

BOOL CView::OnPreparePrinting(CPrintInfo* pInfo) { return DoPreparePrinting(pInfo); }
void CView::OnBeginPrinting(CDC*, CPrintInfo*) {}
void CView::OnPrepareDC(CDC*, CPrintInfo*) {}
void CView::OnPrint(CDC* pDC, CPrintInfo*) { OnDraw(pDC); }
void CView::OnEndPrinting(CDC*, CPrintInfo*) {}
void CView::OnDraw(CDC*) {}

void CView::OnEndPrintPreview(CDC*, CPrintInfo*, POINT, CPreviewView* pView)
{
    CFrameWnd* frame = GetParentFrame();
    if (frame) {
        // The frame's preview pointers are cleared before this view becomes active again.
        frame->m_pPreviewState = nullptr;
        frame->m_pPreviewView = nullptr;
        frame->SetActiveView(this);
    }
    // The preview window is destroyed only if it still exists, and this view is shown only if it
    // still exists.
    if (pView && ::IsWindow(pView->GetSafeHwnd()))
        pView->DestroyWindow();
    if (::IsWindow(GetSafeHwnd()))
        ShowWindow(SW_SHOW);
}

CFrameWnd* CView::GetParentFrame() const
{
    // Walks up the parent chain and returns the nearest CFrameWnd, skipping other containers.
    for (CWnd* w = GetParent(); w; w = w->GetParent())
        if (auto* frame = dynamic_cast<CFrameWnd*>(w))
            return frame;
    return nullptr;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo)
{
    if (!pInfo)
        return FALSE;
    // Preview needs no printer and succeeds without creating one.
    if (pInfo->m_bPreview)
        return TRUE;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!pInfo->m_strPdfFile.IsEmpty()) {
        // A file that cannot be written is refused here: the printer would
        // only find out when the painter starts, with a warning on the console.
        const QFileInfo file(gdi::fromGbk(pInfo->m_strPdfFile));
        const QFileInfo folder(file.absolutePath());
        // An existing file must be writable; a new file needs its folder to exist and be writable.
        if (file.exists() ? !file.isWritable() : !(folder.isDir() && folder.isWritable())) {
            m_printer.reset();
            return FALSE;
        }
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(gdi::fromGbk(pInfo->m_strPdfFile));
        // A DPI of zero or less falls back to 600.
        m_printer->setResolution(pInfo->m_nPdfDpi > 0 ? pInfo->m_nPdfDpi : 600);
        return TRUE;
    }
    // Direct printing keeps the default printer and shows no dialog.
    if (pInfo->m_bDirect)
        return TRUE;
    mfc::ModalInfo info;
    info.caption = "打印";
    // If the services answer the modal, that answer is used and no dialog opens; only IDOK counts
    // as acceptance.
    if (const std::optional<INT_PTR> answer = mfc::GetServices().InterceptModal(info))
        return *answer == IDOK;
    QPrintDialog dialog(m_printer.get(), GetQWidget());
    // The caption bytes are converted from GBK, the same as the intercepted caption.
    dialog.setWindowTitle(gdi::fromGbk("打印"));
    return dialog.exec() == QDialog::Accepted;
}

BOOL CView::RunPrintJob(CPrintInfo& info, QPrinter* printer)
{
    if (!printer)
        return FALSE;
    CDC dc;
    dc.AttachPrinter(printer);
    CString title;
    GetWindowText(title);
    // A StartDoc result of zero or less aborts before any hook runs.
    if (dc.StartDoc(title) <= 0)
        return FALSE;
    // The draw rectangle is the whole printable page in device pixels.
    info.m_rectDraw = CRect(0, 0, dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES));
    OnBeginPrinting(&dc, &info);
    // Pages run from min to max while m_bContinuePrinting holds; for min 1 and max 3, pages 1, 2
    // and 3 print. A failed StartPage ends the loop, but OnEndPrinting and EndDoc still run.
    for (UINT page = info.GetMinPage(); page <= info.GetMaxPage() && info.m_bContinuePrinting; ++page) {
        if (dc.StartPage() <= 0)
            break;
        info.m_nCurPage = page;
        OnPrepareDC(&dc, &info);
        OnPrint(&dc, &info);
        dc.EndPage();
    }
    OnEndPrinting(&dc, &info);
    dc.EndDoc();
    return TRUE;
}

BOOL CView::OnFilePrint()
{
    CPrintInfo info;
    info.m_strPdfFile = m_strPrintFile;
    if (!OnPreparePrinting(&info) || !m_printer)
        return FALSE;
    const BOOL ok = RunPrintJob(info, m_printer.get());
    // The printer is released after each job, so the next prepare starts from a new one.
    m_printer.reset();
    return ok;
}

BOOL CView::PrintToPdf(const char* path, int dpi)
{
    CPrintInfo info;
    info.m_strPdfFile = path;
    info.m_nPdfDpi = dpi;
    if (!OnPreparePrinting(&info) || !m_printer)
        return FALSE;
    const BOOL ok = RunPrintJob(info, m_printer.get());
    m_printer.reset();
    // A failed job removes the partly written PDF, and a removal error is ignored.
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(std::filesystem::path(gdi::fromGbk(path).toStdString()), ec);
    }
    return ok;
}

BOOL CView::DoPrintPreview(UINT, CView* pPrintView, CPreviewView* pPreview, CPrintPreviewState* pState)
{
    CFrameWnd* frame = GetParentFrame();
    if (!pPreview)
        return FALSE;
    // pPreview is deleted on every failure path except a null pointer, so the caller must not
    // reuse it after FALSE.
    if (!frame || !pPrintView) {
        delete pPreview;
        return FALSE;
    }
    CRect client;
    frame->GetClientRect(client);
    pPreview->Attach(pPrintView, frame);
    if (!pPreview->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, client, frame, AFX_IDW_PANE_FIRST + 1)) {
        delete pPreview;
        return FALSE;
    }
    // The printing view is hidden while the preview fills the frame; OnEndPrintPreview shows it
    // again.
    pPrintView->ShowWindow(SW_HIDE);
    frame->m_pPreviewState = pState;
    frame->m_pPreviewView = pPreview;
    frame->SetActiveView(pPreview);
    return TRUE;
}

BOOL CView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // ID_FILE_PRINT counts as handled whatever the print result.
    if (LOWORD(wParam) == ID_FILE_PRINT) {
        OnFilePrint();
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}
