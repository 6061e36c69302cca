// Printing in the layer: the page loop of a view (pages, the printer's
// resolution, an early end), the print dialog asked through the services,
// the recording device, and a frame's close box during a preview.
#include "CDC.h"
#include "CFrameWnd.h"
#include "CPreviewView.h"
#include "DrawRecorder.h"
#include "TestServicesGTest.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// A view of n pages that records the pages it printed and the DC's dpi.
class PagedView : public CView {
public:
    // pages is the page count set in OnBeginPrinting. stopAfter 0 never stops early; any other
    // value stops the loop after the page with that number.
    explicit PagedView(UINT pages, UINT stopAfter = 0) : m_pages(pages), m_stopAfter(stopAfter) {}
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override
    {
        // The DC's LOGPIXELSY is recorded, so a test can check the resolution the page loop
        // printed at.
        dpi = pDC->GetDeviceCaps(LOGPIXELSY);
        pInfo->SetMaxPage(m_pages);
    }
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override
    {
        printed.push_back(pInfo->m_nCurPage);
        pDC->TextOut(100, 100, "page");
        // Clearing m_bContinuePrinting ends the loop after this page. With (5, 2), pages 1 and 2
        // print and page 3 never does.
        if (m_stopAfter && pInfo->m_nCurPage >= m_stopAfter)
            pInfo->m_bContinuePrinting = FALSE;
    }
    std::vector<UINT> printed;
    int dpi = 0;

private:
    UINT m_pages;
    UINT m_stopAfter;
};

std::string TempPdf(const char* name)
{
    return (std::filesystem::temp_directory_path() / name).string();
}

TEST(Printing, ThePageLoopPrintsEveryPageAtThePdfResolutionOrStopsWhenAsked)
{
    const std::string path = TempPdf("quorin-layer-print.pdf");
    PagedView three(3);
    // The resolution is given here as 300. The second call passes none, and its DC then reports
    // 600.
    ASSERT_TRUE(three.PrintToPdf(path.c_str(), 300));
    EXPECT_EQ(three.printed, (std::vector<UINT>{1, 2, 3}));
    EXPECT_EQ(three.dpi, 300);
    EXPECT_GT(std::filesystem::file_size(path), 0u);

    PagedView stopping(5, 2);
    ASSERT_TRUE(stopping.PrintToPdf(path.c_str()));
    EXPECT_EQ(stopping.printed, (std::vector<UINT>{1, 2}));
    EXPECT_EQ(stopping.dpi, 600);
    std::filesystem::remove(path);
}

TEST(Printing, ThePrintCommandAsksThePrintDialogThroughTheServices)
{
    mfc::CGTestServices services;
    PagedView view(1);
    // The script for template 0 answers the print dialog. Cancelling it makes OnFilePrint return
    // false before any page is printed.
    services.ScriptModal(0, IDCANCEL);
    EXPECT_FALSE(view.OnFilePrint());
    EXPECT_TRUE(view.printed.empty());
    ASSERT_EQ(services.Modals().size(), 1u);
    EXPECT_EQ(services.Modals()[0].caption, "打印");

    const std::string path = TempPdf("quorin-layer-print-command.pdf");
    // With m_strPrintFile set, the second OnFilePrint prints its one page to that file, although
    // no second answer is scripted.
    view.m_strPrintFile = path.c_str();
    EXPECT_TRUE(view.OnFilePrint());
    EXPECT_EQ(view.printed, (std::vector<UINT>{1}));
    std::filesystem::remove(path);
}

TEST(Printing, TheRecorderKeepsTextsLinesAndFramesAtItsResolution)
{
    // The recorder reports its own resolution through GetDeviceCaps once attached. It is detached
    // with nullptr before its ops are read.
    CDrawRecorder rec(300);
    CDC dc;
    AttachRecorder(dc, &rec);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 300);
    CFont font;
    // 100 is in tenths of a point, so 10 points. At 300 dpi that is 10 * 300 / 72 = 41.7, recorded
    // as 42.
    font.CreatePointFont(100, "宋体", &dc);
    dc.SelectObject(&font);
    dc.SetTextAlign(TA_RIGHT | TA_TOP);
    dc.TextOut(500, 40, "右");
    // MoveTo adds no op of its own; with LineTo it gives one Line op. That is why four ops are
    // expected: text, line, frame and DrawText.
    dc.MoveTo(1, 2);
    dc.LineTo(30, 2);
    dc.Rectangle(5, 6, 70, 80);
    CRect r(0, 0, 100, 20);
    dc.DrawText("中", &r, DT_CENTER);
    AttachRecorder(dc, nullptr);
    ASSERT_EQ(rec.ops.size(), 4u);
    EXPECT_EQ(rec.ops[0].kind, CDrawOp::Text);
    EXPECT_EQ(rec.ops[0].align & TA_RIGHT, static_cast<unsigned>(TA_RIGHT));
    EXPECT_EQ(rec.ops[0].fontHeight, 42);  // 10 points at 300 dpi
    EXPECT_EQ(rec.ops[1].kind, CDrawOp::Line);
    EXPECT_EQ(rec.ops[1].x2, 30);
    EXPECT_EQ(rec.ops[2].kind, CDrawOp::Frame);
    EXPECT_EQ(rec.ops[2].y2, 80);
    EXPECT_TRUE(rec.ops[3].drawText);
    EXPECT_EQ(rec.ops[3].format, static_cast<unsigned>(DT_CENTER));
}

// Counts the calls to the preview close procedure; the test below expects exactly one.
int g_closeProcRuns = 0;
BOOL CountingCloseProc(CFrameWnd*)
{
    ++g_closeProcRuns;
    return TRUE;
}

TEST(Printing, AFrameAskedToCloseDuringAPreviewRunsTheCloseProcedure)
{
    mfc::CGTestServices services;
    PagedView pane(2);
    PagedView* view = &pane;
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "frame"));
    ASSERT_TRUE(view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), frame, AFX_IDW_PANE_FIRST));
    CPrintPreviewState state;
    state.lpfnCloseProc = &CountingCloseProc;
    // The preview installs m_pPreviewView in the frame with the view's two pages and hides the
    // view.
    ASSERT_TRUE(view->DoPrintPreview(AFX_IDD_PREVIEW_TOOLBAR, view, new CPreviewView, &state));
    ASSERT_NE(frame->m_pPreviewView, nullptr);
    EXPECT_EQ(frame->m_pPreviewView->PageCount(), 2);
    EXPECT_FALSE(view->IsWindowVisible());

    // During the preview, WM_CLOSE runs lpfnCloseProc instead of destroying the frame.
    frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(g_closeProcRuns, 1);
    EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd()));

    // The standard close command ends the preview and shows the view again.
    frame->m_pPreviewView->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    // The frame's preview pointer is cleared only after pending events are processed.
    QApplication::processEvents();
    EXPECT_EQ(frame->m_pPreviewView, nullptr);
    // With the preview over, WM_CLOSE destroys the frame window.
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(::IsWindow(frame->GetSafeHwnd()));
    delete frame;
}

}  // namespace
