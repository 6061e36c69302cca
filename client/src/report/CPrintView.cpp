/*
 * Connects the report to the framework's print and preview callbacks: OnBeginPrinting sets the
 * scale from the device and computes the page count, OnPrint draws the requested page, and
 * DrawPageFooter adds the page numbers. The preview runs inside the view's parent frame, which is
 * destroyed when the preview ends.
 */
#include "CPrintView.h"

#include "CDC.h"
#include "CFont.h"
#include "CFrameWnd.h"
#include "CPreviewPrint.h"

#include <cstdio>

CPrintView::CPrintView() : CReportBase(ReportLayout::Print())
{
    m_kind = kDaily;
    // During preview, the frame's close box is routed through CPreviewPrint::PreviewCloseProc.
    m_state.lpfnCloseProc = &CPreviewPrint::PreviewCloseProc;
}

CPrintView::~CPrintView() = default;

BOOL CPrintView::StartPrintPreview()
{
    if (DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, this, new CPreviewPrint, &m_state))
        return TRUE;
    MessageBox("命令失败。", nullptr, MB_OK | MB_ICONSTOP);
    return FALSE;
}

BOOL CPrintView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CPrintView::OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnBeginPrinting(pDC, pInfo);
    // 1200 dpi gives 2.0, so a 160-unit row spans 320 dots; ComputeHeight runs after this because
    // the plan is in scaled units.
    m_scaleX = static_cast<float>(pDC->GetDeviceCaps(LOGPIXELSX)) / 600.0f;
    m_scaleY = static_cast<float>(pDC->GetDeviceCaps(LOGPIXELSY)) / 600.0f;
    ComputeHeight(pInfo);
}

void CPrintView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    RenderPage(pDC, pInfo);
}

void CPrintView::OnEndPrinting(CDC* pDC, CPrintInfo* pInfo)
{
    CView::OnEndPrinting(pDC, pInfo);
}

void CPrintView::OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CPreviewView* pView)
{
    // The frame is fetched before the base call ends the preview; the IsWindow check skips a frame
    // that has already been destroyed.
    CFrameWnd* frame = GetParentFrame();
    CView::OnEndPrintPreview(pDC, pInfo, point, pView);
    if (frame && ::IsWindow(frame->GetSafeHwnd()))
        frame->DestroyWindow();
}

// Empty, so the base preparation is skipped and coordinates stay in device units scaled by X and
// Y.
void CPrintView::OnPrepareDC(CDC*, CPrintInfo*) {}

CString CPrintView::FooterText(int page, int pages)
{
    char buf[64];
    std::snprintf(buf, sizeof buf, "第%d页   共%d页", page, pages);
    return CString(buf);
}

void CPrintView::DrawPageFooter(CDC* dc, CPrintInfo* info)
{
    if (!dc || !info)
        return;
    CFont font;
    font.CreatePointFont(100, "宋体", dc);
    CFont* old = dc->SelectObject(&font);
    const unsigned align = dc->SetTextAlign(TA_LEFT | TA_TOP);
    dc->TextOut(X(m_layout.footerX), Y(m_layout.footerY), FooterText(static_cast<int>(info->m_nCurPage), m_pageCount));
    dc->SetTextAlign(align);
    dc->SelectObject(old);
}

void CPrintView::PostNcDestroy()
{
    CView::PostNcDestroy();
    // The view deletes itself, so the frame only destroys its window.
    delete this;
}
