// Printing: the page footer and the printer's scale, PDF files and PNG
// pages of each report kind (kept in build/artifacts/reports), and the print
// preview taking the main window's place and giving it back.
#include "CPreviewPrint.h"
#include "CPrintFrame.h"
#include "CPrintView.h"
#include "CReportDlg.h"
#include "CWinApp.h"
#include "ReportFixtures.h"
#include "ReportWindowSupport.h"
#include "WndTestPicture.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

using namespace reporttest;

namespace {

// The test application object; the fixture sets its main window to the owner page and clears it in
// TearDown.
CWinApp theTestApp;

int PdfPages(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string text = s.str();
    // Matches "/Type /Page" followed by any character but 's', so page objects are counted but the
    // "/Pages" tree node is not.
    const std::regex page("/Type\\s*/Page[^s]");
    return static_cast<int>(std::distance(std::sregex_iterator(text.begin(), text.end(), page), std::sregex_iterator()));
}

// Each page drawn at screen resolution into a memory bitmap, saved as PNG.
int SavePngPages(CPrintView& view, const std::string& stem)
{
    CDC screen;
    // A memory DC used only as the reference for creating compatible page bitmaps.
    screen.CreateCompatibleDC(nullptr);
    CPrintInfo info;
    CDC probe;
    probe.CreateCompatibleDC(nullptr);
    view.OnBeginPrinting(&probe, &info);  // 96 dpi: scale 0.16
    const int w = 794, h = 1123;           // A4 at 96 dpi
    int saved = 0;
    // Each page gets a fresh bitmap filled white before OnPrint, so anything the page does not
    // paint is saved white.
    for (UINT page = 1; page <= info.GetMaxPage(); ++page) {
        CBitmap bitmap;
        CDC dc;
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&screen, w, h);
        dc.SelectObject(&bitmap);
        dc.FillSolidRect(0, 0, w, h, RGB(255, 255, 255));
        info.m_nCurPage = page;
        view.OnPrint(&dc, &info);
        // Save's bool adds 0 or 1, so the result counts the PNG files written, which tests compare
        // with the expected page count.
        saved += wndtest::Picture::Of(bitmap).Save(reportwin::ArtifactPath(stem + "-page" + std::to_string(page) + ".png"));
    }
    return saved;
}

// Eighty lines at 300 dpi give a scale of 300 / 600 = 0.5 and two pages; the footer of page 2
// names both numbers.
TEST(PrintView, FooterCountsPagesAndTheScaleFollowsThePrinter)
{
    CPrintView view;
    view.m_kind = CReportBase::kLineList;
    view.m_title = "明细";
    view.m_listLines = Lines(80);
    CDrawRecorder rec(300);
    CDC dc;
    AttachRecorder(dc, &rec);
    CPrintInfo info;
    view.OnBeginPrinting(&dc, &info);
    EXPECT_FLOAT_EQ(view.m_scaleX, 0.5f);
    EXPECT_EQ(info.GetMaxPage(), 2u);
    info.m_nCurPage = 2;
    view.OnPrint(&dc, &info);
    AttachRecorder(dc, nullptr);
    const CDrawOp* footer = rec.FindText("第2页   共2页");
    ASSERT_NE(footer, nullptr);
    EXPECT_EQ(footer->x, 1250);
    EXPECT_EQ(footer->y, 3325);
    // A data row is 80 printer pixels high at 300 dpi.
    EXPECT_EQ(rec.FindText("值78")->y - rec.FindText("值76")->y, 80);

    // A delivery slip also gets a footer; OnPrint runs without setting m_nCurPage, and the
    // expected "第1页   共1页" shows it prints as page 1 of 1.
    CPrintView slip;
    slip.m_kind = CReportBase::kDeliverySlip;
    LoadDeliverySlip(slip, Slip());
    CDrawRecorder slipRec(600);
    CDC slipDc;
    AttachRecorder(slipDc, &slipRec);
    CPrintInfo slipInfo;
    slip.OnBeginPrinting(&slipDc, &slipInfo);
    slip.OnPrint(&slipDc, &slipInfo);
    AttachRecorder(slipDc, nullptr);
    EXPECT_NE(slipRec.FindText("第1页   共1页"), nullptr);
}

TEST(PrintView, EveryReportKindPrintsToPdfAndPngPages)
{
    struct Case {
        const char* name;
        int kind;
        int pages;
    };
    // Expected pages: the daily case with 30 match rows and 6 fund flows needs two; 200 list lines
    // need three, as the page-count table of the layout test shows for 153 to 228 lines.
    const Case cases[] = {{"daily-statement", CReportBase::kDaily, 2},
                          {"monthly-statement", CReportBase::kMonthly, 1},
                          {"delivery-slip", CReportBase::kDeliverySlip, 1},
                          {"receipt-200-lines", CReportBase::kLineList, 3}};
    for (const Case& c : cases) {
        CPrintView view;
        view.m_kind = c.kind;
        if (c.kind == CReportBase::kDaily) {
            view.m_title = "客户日结单2026年12月11日";
            LoadStatement(view, Statement(3, 2, 2, 30, 6, "上海分行营业部"));
        } else if (c.kind == CReportBase::kMonthly) {
            view.m_title = "客户月结单2026年11月";
            // With no fund-flow rows, that table is empty and its grid adds nothing to the monthly
            // page.
            LoadStatement(view, Statement(2, 2, 2, 3, 0));
        } else if (c.kind == CReportBase::kDeliverySlip) {
            LoadDeliverySlip(view, Slip());
        } else {
            view.m_title = "基金买入成功";
            view.m_listLines = Lines(200);
        }
        const std::string pdf = reportwin::ArtifactPath(std::string(c.name) + ".pdf");
        // Removing the file first keeps a PDF left from an earlier run from passing the page
        // count.
        std::filesystem::remove(pdf);
        ASSERT_TRUE(view.PrintToPdf(pdf.c_str(), 600)) << c.name;
        EXPECT_EQ(PdfPages(pdf), c.pages) << c.name;
        // The PNG pages, drawn at 96 dpi, must come out in the same number as the PDF pages drawn
        // at 600 dpi.
        EXPECT_EQ(SavePngPages(view, c.name), c.pages) << c.name;
    }
}

// Writing into a folder that does not exist must report failure and leave no file behind.
TEST(PrintView, APdfThatCannotBeWrittenFailsAndLeavesNothing)
{
    CPrintView view;
    view.m_kind = CReportBase::kLineList;
    view.m_listLines = Lines(3);
    EXPECT_FALSE(view.PrintToPdf("/nonexistent-folder/x.pdf"));
    EXPECT_FALSE(std::filesystem::exists("/nonexistent-folder/x.pdf"));
}

class PrintPreview : public ::testing::Test {
protected:
    // Resources, the main window and its visibility are set before each test, because Preview
    // finds the print frame through AfxGetMainWnd.
    void SetUp() override
    {
        ASSERT_TRUE(reportwin::LoadClientResources());
        theTestApp.m_pMainWnd = &main;
        main.ShowWindow(SW_SHOW);
    }
    // The main-window pointer is cleared before the members, the owner page among them, are
    // destroyed.
    void TearDown() override { theTestApp.m_pMainWnd = nullptr; }

    // A receipt of n lines in a report window owned by the main window,
    // then its print preview button.
    CPrintFrame* Preview(int lines)
    {
        // The dialog is not deleted here; the test waits for its window to be destroyed after the
        // preview button is clicked.
        auto* dlg = new CReportDlg;
        EXPECT_TRUE(dlg->Create(CReportDlg::IDD, &main));
        dlg->SetOwnerPage(&main);
        dlg->ShowDetailList(Lines(lines), "基金买入", "基金买入成功");
        const HWND report = dlg->GetSafeHwnd();
        EXPECT_TRUE(wndtest::ClickItem(dlg, IDC_REPORT_PREVIEW));
        EXPECT_TRUE(wndtest::PumpUntil([&] { return !::IsWindow(report); }));
        // dynamic_cast gives null when the main window is not a print frame, which each caller
        // asserts against.
        return dynamic_cast<CPrintFrame*>(AfxGetMainWnd());
    }

    // Pumps messages so the close completes, then expects the frame gone and the owner page again
    // the shown main window.
    void ExpectMainBack(HWND frame)
    {
        wndtest::Pump();
        EXPECT_FALSE(::IsWindow(frame));
        EXPECT_EQ(AfxGetMainWnd(), &main);
        EXPECT_TRUE(main.IsWindowVisible());
    }

    // Members are destroyed in reverse order, so the owner page goes before the application folder
    // is reset.
    mfc::CGTestServices services;
    reportwin::AppFolder app;
    reportwin::OwnerPage main;
};

TEST_F(PrintPreview, TakesTheMainWindowsPlaceAndTheCloseCommandGivesItBack)
{
    // 200 lines give three preview pages, the same count as the printed receipt.
    CPrintFrame* frame = Preview(200);
    ASSERT_NE(frame, nullptr);
    // Exactly one WM_USER + 2 message reached the owner page, counted by its WindowProc.
    EXPECT_EQ(main.closedMessages, 1);  // the report window told its owner and went
    EXPECT_TRUE(frame->IsWindowVisible());
    EXPECT_FALSE(main.IsWindowVisible());
    CString caption;
    frame->GetWindowText(caption);
    EXPECT_STREQ(caption, "打印预览");
    auto* pane = dynamic_cast<CPreviewPrint*>(frame->m_pPreviewView);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->PageCount(), 3);
    wndtest::Pump();
    wndtest::SavePicture(frame, reportwin::ArtifactPath("preview-receipt.png"));

    const HWND hframe = frame->GetSafeHwnd();
    // The close command is sent to the preview pane, not to the frame.
    pane->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    ExpectMainBack(hframe);
}

TEST_F(PrintPreview, TheFramesCloseBoxEndsThePreviewTheSameWay)
{
    CPrintFrame* frame = Preview(10);
    ASSERT_NE(frame, nullptr);
    const HWND hframe = frame->GetSafeHwnd();
    // WM_CLOSE on the frame must end the preview exactly like the pane's close command.
    frame->SendMessage(WM_CLOSE);
    ExpectMainBack(hframe);
}

TEST_F(PrintPreview, AMainWindowGoneMeanwhileIsNotBroughtBack)
{
    CPrintFrame* frame = Preview(5);
    ASSERT_NE(frame, nullptr);
    // The owner page is destroyed while the preview is open; on closing, the main window must stay
    // null instead of pointing to the destroyed page.
    main.DestroyWindow();
    const HWND hframe = frame->GetSafeHwnd();
    frame->SendMessage(WM_CLOSE);
    wndtest::Pump();
    EXPECT_FALSE(::IsWindow(hframe));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(PrintPreview, PrintCommandPrintsAllPagesWhileThePreviewStays)
{
    // 100 lines print on two pages.
    CPrintFrame* frame = Preview(100);
    ASSERT_NE(frame, nullptr);
    auto* pane = dynamic_cast<CPreviewPrint*>(frame->m_pPreviewView);
    ASSERT_NE(pane, nullptr);

    // Through the print dialog: cancelled, nothing printed.
    services.ScriptModal(0, IDCANCEL);
    pane->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
    ASSERT_EQ(services.Modals().size(), 1u);
    EXPECT_EQ(services.Modals()[0].caption, "打印");

    // Into a file.
    const std::string pdf = reportwin::ArtifactPath("preview-print.pdf");
    std::filesystem::remove(pdf);
    // With a print file set on the view, the second print command writes a two-page PDF and the
    // preview stays open as main window.
    frame->GetView()->m_strPrintFile = pdf.c_str();
    pane->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_PRINT, 0);
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_TRUE(::IsWindow(frame->GetSafeHwnd()));
    EXPECT_EQ(AfxGetMainWnd(), frame);

    const HWND hframe = frame->GetSafeHwnd();
    pane->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    ExpectMainBack(hframe);
}

TEST_F(PrintPreview, TheDeliverySlipPreviewsOnOnePage)
{
    // The slip preview opens without a report window; its weight field 3000 is shown as 3000 /
    // 1000 = "3.00".
    CPrintFrame::PreviewDeliverySlip(Slip());
    auto* frame = dynamic_cast<CPrintFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(frame->GetView(), nullptr);
    EXPECT_EQ(frame->GetView()->m_kind, CReportBase::kDeliverySlip);
    EXPECT_STREQ(frame->GetView()->m_slipWeight, "3.00");
    auto* pane = dynamic_cast<CPreviewPrint*>(frame->m_pPreviewView);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->PageCount(), 1);
    const HWND hframe = frame->GetSafeHwnd();
    pane->SendMessage(WM_COMMAND, AFX_ID_PREVIEW_CLOSE, 0);
    ExpectMainBack(hframe);
}

TEST_F(PrintPreview, AStatementPreviewUsesTheMonthlyLabels)
{
    auto* dlg = new CReportDlg;
    ASSERT_TRUE(dlg->Create(CReportDlg::IDD, &main));
    dlg->ShowStatement(false, Statement(1, 1, 1, 1, 1), "202611");
    const HWND report = dlg->GetSafeHwnd();
    ASSERT_TRUE(wndtest::ClickItem(dlg, IDC_REPORT_PREVIEW));
    ASSERT_TRUE(wndtest::PumpUntil([&] { return !::IsWindow(report); }));
    auto* frame = dynamic_cast<CPrintFrame*>(AfxGetMainWnd());
    ASSERT_NE(frame, nullptr);
    CPrintView* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_kind, CReportBase::kMonthly);
    EXPECT_STREQ(view->m_title, "客户月结单2026年11月");
    ASSERT_GE(view->m_fundLines.size(), 2u);
    EXPECT_STREQ(view->m_fundLines[1].label, "本期余额");
    const HWND hframe = frame->GetSafeHwnd();
    frame->SendMessage(WM_CLOSE);
    ExpectMainBack(hframe);
}

}  // namespace
