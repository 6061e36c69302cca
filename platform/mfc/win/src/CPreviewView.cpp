/*
 * Hosts a print preview as a view: a toolbar of preview commands sits above a QPrintPreviewWidget
 * driven by a 600-dpi printer. Whenever the preview needs pages it emits paintRequested, and the
 * handler runs the attached print view's print job into the preview's printer. Toolbar buttons
 * send WM_COMMAND ids to this view, and OnCommand turns them into paging, zooming, printing and
 * closing. The print view and the frame are kept as window handles and looked up through
 * CWnd::FromHandle on each use rather than held as pointers.
 */
#include "CPreviewView.h"

#include <QAction>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>

#include "CFrameWnd.h"
#include "GdiHandles.h"

CPreviewView::CPreviewView() = default;
CPreviewView::~CPreviewView() = default;

void CPreviewView::Attach(CView* printView, CFrameWnd* frame)
{
    // A null view or frame is stored as a null handle.
    m_hPrintView = printView ? printView->GetSafeHwnd() : nullptr;
    m_hFrame = frame ? frame->GetSafeHwnd() : nullptr;
}

CView* CPreviewView::GetPrintView() const
{
    // The dynamic_cast yields null when the handle maps to no CView.
    return dynamic_cast<CView*>(CWnd::FromHandle(m_hPrintView));
}

CFrameWnd* CPreviewView::GetFrame() const
{
    return dynamic_cast<CFrameWnd*>(CWnd::FromHandle(m_hFrame));
}

QWidget* CPreviewView::CreateQWidget(QWidget* parent, const CREATESTRUCT& cs)
{
    // The base view's widget becomes the host, and the layout fills it edge to edge with no
    // spacing.
    QWidget* host = CView::CreateQWidget(parent, cs);
    auto* layout = new QVBoxLayout(host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(host);
    layout->addWidget(bar);

    // This view owns the printer; the preview widget is given only a raw pointer to it.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setResolution(600);
    m_preview = new QPrintPreviewWidget(m_printer.get(), host);
    layout->addWidget(m_preview, 1);
    // With no print view the preview stays empty, and if OnPreparePrinting returns false no job
    // runs.
    QObject::connect(m_preview, &QPrintPreviewWidget::paintRequested, m_preview, [this](QPrinter* printer) {
        CView* view = GetPrintView();
        if (!view)
            return;
        CPrintInfo info;
        info.m_bPreview = TRUE;
        if (view->OnPreparePrinting(&info))
            view->RunPrintJob(info, printer);
    });

    // The labels are GBK literals converted to QString.
    auto command = [](const char* text, UINT id) {
        return std::make_pair(gdi::fromGbk(text), id);
    };
    for (const auto& [text, id] : {command("打印", AFX_ID_PREVIEW_PRINT), command("上一页", AFX_ID_PREVIEW_PREV),
                                   command("下一页", AFX_ID_PREVIEW_NEXT), command("放大", AFX_ID_PREVIEW_ZOOMIN),
                                   command("缩小", AFX_ID_PREVIEW_ZOOMOUT), command("关闭", AFX_ID_PREVIEW_CLOSE)}) {
        QAction* action = bar->addAction(text);
        // The id is copied so that each button's lambda captures its own value.
        const UINT cmd = id;
        QObject::connect(action, &QAction::triggered, bar, [this, cmd] {
            // Nothing is sent once this view's handle is no longer a window.
            if (::IsWindow(GetSafeHwnd()))
                SendMessage(WM_COMMAND, cmd, 0);
        });
    }
    return host;
}

int CPreviewView::PageCount() const
{
    if (!m_preview)
        return 0;
    // The page count is 0 until the preview has rendered once, so an update is forced; a document
    // with no pages repeats this on every call.
    if (m_preview->pageCount() == 0)
        m_preview->updatePreview();
    return m_preview->pageCount();
}

int CPreviewView::CurrentPage() const
{
    return m_preview ? m_preview->currentPage() : 0;
}

void CPreviewView::OnPreviewClose()
{
    if (CView* view = GetPrintView()) {
        CPoint none(0, 0);
        // The end-of-preview call gets a zero point and null info and frame arguments.
        view->OnEndPrintPreview(nullptr, nullptr, none, this);
    }
}

void CPreviewView::OnPreviewPrint()
{
    if (CView* view = GetPrintView())
        view->SendMessage(WM_COMMAND, ID_FILE_PRINT, 0);
}

BOOL CPreviewView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only the low word of wParam selects the command; anything not listed goes to CView.
    switch (LOWORD(wParam)) {
    case AFX_ID_PREVIEW_CLOSE: OnPreviewClose(); return TRUE;
    case AFX_ID_PREVIEW_PRINT: OnPreviewPrint(); return TRUE;
    case AFX_ID_PREVIEW_NEXT:
        if (m_preview)
            m_preview->setCurrentPage(m_preview->currentPage() + 1);
        return TRUE;
    case AFX_ID_PREVIEW_PREV:
        if (m_preview)
            m_preview->setCurrentPage(m_preview->currentPage() - 1);
        return TRUE;
    case AFX_ID_PREVIEW_ZOOMIN:
        if (m_preview)
            m_preview->zoomIn();
        return TRUE;
    case AFX_ID_PREVIEW_ZOOMOUT:
        if (m_preview)
            m_preview->zoomOut();
        return TRUE;
    default: return CView::OnCommand(wParam, lParam);
    }
}

void CPreviewView::PostNcDestroy()
{
    // The view deletes itself after the base cleanup, so it must be heap-allocated and must not be
    // used after its window is destroyed.
    CView::PostNcDestroy();
    delete this;
}
