// System colours and metrics, the work area, shell and program start through
// the services, the multimedia clock and the free SetWindowPos.
#include "CWnd.h"
#include "CBrush.h"
#include "TestServicesGTest.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds a COLORREF from the colour's red, green and blue; the alpha channel is dropped.
COLORREF Ref(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

TEST(SystemColors, FollowTheApplicationPalette)
{
    // The palette is saved here and restored before the checks on indices outside the table, so
    // later tests see the original palette.
    const QPalette saved = QApplication::palette();
    QPalette pal = saved;
    pal.setColor(QPalette::Button, QColor(10, 20, 30));
    pal.setColor(QPalette::Base, QColor(250, 240, 230));
    pal.setColor(QPalette::Highlight, QColor(1, 2, 3));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(99, 98, 97));
    QApplication::setPalette(pal);
    // COLOR_3DFACE and COLOR_BTNFACE both come from the Button role, COLOR_WINDOW from Base,
    // COLOR_HIGHLIGHT from Highlight, and COLOR_GRAYTEXT from the disabled Text colour.
    EXPECT_EQ(::GetSysColor(COLOR_3DFACE), RGB(10, 20, 30));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), RGB(10, 20, 30));
    EXPECT_EQ(::GetSysColor(COLOR_WINDOW), RGB(250, 240, 230));
    EXPECT_EQ(::GetSysColor(COLOR_HIGHLIGHT), RGB(1, 2, 3));
    EXPECT_EQ(::GetSysColor(COLOR_GRAYTEXT), RGB(99, 98, 97));
    EXPECT_EQ(::GetSysColor(COLOR_BTNTEXT), Ref(pal.color(QPalette::ButtonText)));

    // The brush is the system's: one handle per index, following the palette.
    const HBRUSH face = ::GetSysColorBrush(COLOR_3DFACE);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(CBrush::ColorOf(face), RGB(10, 20, 30));
    // DeleteObject refuses the system brush.
    EXPECT_FALSE(::DeleteObject(face));
    pal.setColor(QPalette::Button, QColor(40, 50, 60));
    QApplication::setPalette(pal);
    // After the palette change, the same handle carries the new Button colour.
    EXPECT_EQ(::GetSysColorBrush(COLOR_3DFACE), face);
    EXPECT_EQ(CBrush::ColorOf(face), RGB(40, 50, 60));
    QApplication::setPalette(saved);

    // Indices outside the supported set give colour 0 and a null brush.
    for (int outside : {-1, 25, 31, 1000}) {
        EXPECT_EQ(::GetSysColor(outside), 0u) << outside;
        EXPECT_EQ(::GetSysColorBrush(outside), nullptr) << outside;
    }
}

TEST(SystemMetrics, ScreenFromServicesAndSizesFromTheStyle)
{
    mfc::CGTestServices services;
    // The screen is 1280 x 1024 with a work area starting at y 30. SM_CYFULLSCREEN is then the
    // work-area height, 1024 - 30 = 994.
    services.SetScreen(SIZE{1280, 1024}, RECT{0, 30, 1280, 1024});
    EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), 1280);
    EXPECT_EQ(::GetSystemMetrics(SM_CYFULLSCREEN), 994);
    // Scroll-bar sizes come from the style's PM_ScrollBarExtent. Icon sizes 32 and 16 and border 1
    // are fixed, and an unknown index gives 0.
    const int bar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    EXPECT_EQ(::GetSystemMetrics(SM_CXVSCROLL), bar);
    EXPECT_EQ(::GetSystemMetrics(SM_CYHSCROLL), bar);
    EXPECT_EQ(::GetSystemMetrics(SM_CXICON), 32);
    EXPECT_EQ(::GetSystemMetrics(SM_CYSMICON), 16);
    EXPECT_EQ(::GetSystemMetrics(SM_CXBORDER), 1);
    EXPECT_EQ(::GetSystemMetrics(999), 0);

    RECT work{};
    EXPECT_TRUE(::SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(CRect(work), CRect(0, 30, 1280, 1024));
    // An unknown action or a null output buffer makes SystemParametersInfo return FALSE.
    EXPECT_FALSE(::SystemParametersInfo(0x1234, 0, &work, 0));
    EXPECT_FALSE(::SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
}

TEST(Shell, OpenGoesToTheServicesAndReportsTheWindowsWay)
{
    mfc::CGTestServices services;
    // ShellExecute returns its status as an HINSTANCE; values above 32 mean success.
    auto code = [](HINSTANCE h) { return reinterpret_cast<intptr_t>(h); };
    EXPECT_GT(code(::ShellExecute(nullptr, "open", "http://example.com/新闻", nullptr, nullptr, SW_SHOWNORMAL)), 32);
    EXPECT_GT(code(::ShellExecute(nullptr, nullptr, "C:\\docs\\a.txt", nullptr, nullptr, SW_SHOWNORMAL)), 32);
    // The "print" verb fails with SE_ERR_ACCESSDENIED and is not added to ShellOpens, which lists
    // only the three opens.
    EXPECT_EQ(code(::ShellExecute(nullptr, "print", "C:\\docs\\a.txt", nullptr, nullptr, SW_SHOWNORMAL)),
              SE_ERR_ACCESSDENIED);
    // Once opens are set to fail, they return SE_ERR_NOASSOC but are still recorded.
    services.SetShellOpenResult(false);
    EXPECT_EQ(code(::ShellExecute(nullptr, "open", "", nullptr, nullptr, SW_SHOWNORMAL)), SE_ERR_NOASSOC);
    EXPECT_EQ(services.ShellOpens(), (std::vector<std::string>{"http://example.com/新闻", "C:\\docs\\a.txt", ""}));
}

TEST(Shell, CommandLinesSplitTheWindowsWay)
{
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // A program path with spaces ends at its .exe, matched in any case. Quotes group words and are
    // removed, runs of spaces separate only once, and an empty line gives no words.
    const Case cases[] = {
        {"C:\\Quorin\\qcupdate1.exe 1", {"C:\\Quorin\\qcupdate1.exe", "1"}},
        {"C:\\Program Files\\Quorin\\qcupdate1.EXE 1 2", {"C:\\Program Files\\Quorin\\qcupdate1.EXE", "1", "2"}},
        {"\"C:\\a b\\x.exe\" \"one two\" three", {"C:\\a b\\x.exe", "one two", "three"}},
        {"notepad  readme.txt", {"notepad", "readme.txt"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mfc::SplitCommandLine(c.line), c.words) << c.line;

    mfc::CGTestServices services;
    // On success WinExec returns more than 31. The line is split the same way into the program and
    // its arguments.
    EXPECT_GT(::WinExec("C:\\Program Files\\Quorin\\qcupdate1.exe 1", SW_SHOWNORMAL), 31u);
    ASSERT_EQ(services.ProcessStarts().size(), 1u);
    EXPECT_EQ(services.ProcessStarts()[0].program, "C:\\Program Files\\Quorin\\qcupdate1.exe");
    EXPECT_EQ(services.ProcessStarts()[0].args, (std::vector<std::string>{"1"}));
    services.SetStartProcessResult(false);
    // When the start is set to fail, and also for an empty line, WinExec returns
    // ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(::WinExec("missing.exe", SW_SHOWNORMAL), UINT(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(::WinExec("", SW_SHOWNORMAL), UINT(ERROR_FILE_NOT_FOUND));
}

TEST(Clock, MultimediaTimeMovesWithTheServicesClock)
{
    mfc::CGTestServices services;
    // timeGetTime reads the services clock, so Advance moves it by exactly 1234 ms.
    const DWORD start = ::timeGetTime();
    services.Advance(std::chrono::milliseconds(1234));
    EXPECT_EQ(::timeGetTime() - start, 1234u);
}

TEST(StartUp, ClassRegistrationAndOleSucceed)
{
    INITCOMMONCONTROLSEX icc{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
    EXPECT_TRUE(::InitCommonControlsEx(&icc));
    EXPECT_TRUE(::AfxOleInit());
    EXPECT_TRUE(::AfxInitRichEdit2());
}

TEST(WindowPos, TopmostKeepsAShownWindowShownAndMoves)
{
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, "P", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 40), nullptr, 0));
    // Changing window flags in Qt hides a shown widget, so the test checks that the topmost popup
    // stays visible. SWP_NOSIZE keeps its 50 x 40 size while it moves to (20, 30).
    EXPECT_TRUE(::SetWindowPos(popup.GetSafeHwnd(), HWND_TOPMOST, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_TRUE(popup.GetQWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(popup.IsWindowVisible());
    CRect r;
    popup.GetWindowRect(&r);
    EXPECT_EQ(r.TopLeft(), CPoint(20, 30));
    EXPECT_EQ(r.Size(), CSize(50, 40));
    // HWND_NOTOPMOST clears the stays-on-top hint, and the window again stays visible.
    EXPECT_TRUE(::SetWindowPos(popup.GetSafeHwnd(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_FALSE(popup.GetQWidget()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(popup.IsWindowVisible());
    popup.DestroyWindow();
    // Once the window is destroyed, its handle no longer names a window and SetWindowPos fails.
    EXPECT_FALSE(::SetWindowPos(popup.GetSafeHwnd(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
}

} // namespace
