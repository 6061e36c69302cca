// Icons, the system menu, BITMAP and ICON resources, hot keys, topmost
// windows, PreSubclassWindow on creation, windows shown without taking the
// keyboard, and the screen hold.
#include <gtest/gtest.h>

#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CBitmap.h"
#include "CDC.h"
#include "CEdit.h"
#include "CMenu.h"
#include "CResourceScript.h"
#include "ScreenHold.h"
#include "CWinApp.h"
#include "TestServices.h"
#include "WinTestSupport.h"
#include "WndTestInput.h"

namespace {

// The low four bits are zero, so the (nID & 0xFFF0) test in OnSysCommand matches this entry
// exactly.
constexpr UINT kAboutId = 0x0010;
// The F2 and F3 virtual keys, derived from VK_F1 by offset.
constexpr UINT kVkF2 = VK_F1 + 1;
constexpr UINT kVkF3 = VK_F1 + 2;

// ---- resources -----------------------------------------------------------------

// A script with one ICON and one BITMAP beside it, loaded into the
// program's resources once.
class Resources : public ::testing::Test {
protected:
    // Runs once for the suite. It writes a 32×32 icon (top half magenta, bottom half transparent)
    // and an opaque 48×16 bitmap into subfolders of a temporary directory. It then writes a script
    // naming both with backslash paths relative to the script, plus resource 301, whose file is
    // never written.
    static void SetUpTestSuite()
    {
        // The directory is kept on the heap so its files last until TearDownTestSuite, after every
        // test that loads them.
        dir = new QTemporaryDir;
        ASSERT_TRUE(dir->isValid());
        QDir(dir->path()).mkpath("res");
        QDir(dir->path()).mkpath("pics");
        QImage icon(32, 32, QImage::Format_ARGB32);
        icon.fill(Qt::transparent);
        QPainter(&icon).fillRect(0, 0, 32, 16, QColor(255, 0, 255));   // top half magenta
        ASSERT_TRUE(icon.save(dir->filePath("res/app.png")));
        QImage strip(48, 16, QImage::Format_RGB32);
        strip.fill(QColor(0, 128, 255));
        ASSERT_TRUE(strip.save(dir->filePath("pics/strip.bmp")));
        const std::string script = dir->filePath("extra.rc").toStdString();
        FILE* f = fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        // Each "\\\\" in the C++ literal becomes an escaped backslash in the script file. The
        // lookups below show these resolving to the files beside the script.
        fputs("#define IDI_APP 128\n"
              "#define IDB_STRIP 226\n"
              "IDI_APP ICON \"res\\\\app.png\"\n"
              "IDB_STRIP BITMAP DISCARDABLE \"pics\\\\strip.bmp\"\n"
              "301 BITMAP \"missing.bmp\"\n",
              f);
        fclose(f);
        wintest::LoadFixture();
        std::string error;
        ASSERT_TRUE(mfc::CResourceScript::Global().LoadFile(script, &error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete dir;
        dir = nullptr;
    }
    static QTemporaryDir* dir;
};

QTemporaryDir* Resources::dir = nullptr;

TEST_F(Resources, BitmapAndIconStatementsNameFilesBesideTheScript)
{
    const mfc::CResourceScript& rc = mfc::CResourceScript::Global();
    EXPECT_EQ(rc.BitmapFile(226), dir->filePath("pics/strip.bmp").toStdString());
    EXPECT_EQ(rc.IconFile(128), dir->filePath("res/app.png").toStdString());
    // ID 128 is an ICON, so asking for it as a BITMAP gives an empty path: lookups keep the
    // resource types apart.
    EXPECT_EQ(rc.BitmapFile(128), "");

    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(226));
    EXPECT_EQ(strip.GetWidth(), 48);
    EXPECT_EQ(strip.image().pixelColor(5, 5), QColor(0, 128, 255));
    CBitmap none;
    // Resource 301 is in the script but its file does not exist; 999 is not in the script at all.
    // Both loads fail.
    EXPECT_FALSE(none.LoadBitmap(301));   // the file is not there
    EXPECT_FALSE(none.LoadBitmap(999));   // no such resource
}

TEST_F(Resources, IconsLoadShareAndDraw)
{
    CWinApp app("t");
    const HICON icon = app.LoadIcon(128);
    ASSERT_NE(icon, nullptr);
    // Loading by ID with the instance handle, by ID without it, and by the name from the script's
    // #define all return one shared handle. An unknown ID gives null.
    EXPECT_EQ(::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(128)), icon);   // shared
    EXPECT_EQ(::LoadIcon(nullptr, "IDI_APP"), icon);
    EXPECT_EQ(::LoadIcon(nullptr, MAKEINTRESOURCE(127)), nullptr);
    const HICON warning = ::LoadIcon(nullptr, IDI_WARNING);
    ASSERT_NE(warning, nullptr);
    EXPECT_NE(warning, icon);
    EXPECT_EQ(app.LoadStandardIcon(IDI_WARNING), warning);
    // DestroyIcon on a shared stock icon reports success, yet a later LoadIcon returns the same
    // handle.
    EXPECT_TRUE(DestroyIcon(warning));
    EXPECT_EQ(::LoadIcon(nullptr, IDI_WARNING), warning);   // shared icons survive

    // Draws into a 40×40 memory bitmap filled white. The icon at (4,4) spans 4–35 on both axes,
    // and its magenta half covers rows 4–19. So (10,10) is magenta, (10,30) falls in the
    // transparent half and stays white, and (2,2) lies outside the icon.
    CDC dc;
    CBitmap bmp;
    dc.CreateCompatibleDC(nullptr);
    bmp.CreateCompatibleBitmap(&dc, 40, 40);
    dc.SelectObject(&bmp);
    dc.FillSolidRect(0, 0, 40, 40, RGB(255, 255, 255));
    EXPECT_TRUE(dc.DrawIcon(4, 4, icon));
    EXPECT_EQ(dc.GetPixel(10, 10), RGB(255, 0, 255));
    EXPECT_EQ(dc.GetPixel(10, 30), RGB(255, 255, 255));   // transparent part
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(255, 255, 255));
    EXPECT_FALSE(dc.DrawIcon(0, 0, nullptr));
}

// ---- window icons and the system menu --------------------------------------------

class MainWindow : public CWnd {
public:
    // IDs of every WM_SYSCOMMAND in order of arrival, including those passed on to the default
    // handling.
    std::vector<UINT> commands;
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam)
    {
        commands.push_back(nID);
        // Only the appended About entry is handled here; any other command, SC_KEYMENU included,
        // goes to CWnd's default handling.
        if ((nID & 0xFFF0) != kAboutId)
            CWnd::OnSysCommand(nID, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(MainWindow, CWnd)
    ON_WM_SYSCOMMAND()
END_MESSAGE_MAP()

class SystemMenu : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(wnd.CreateEx(0, nullptr, "main", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE,
                                 CRect(0, 0, 200, 100), nullptr, 0));
    }
    void TearDown() override
    {
        if (::IsWindow(wnd.GetSafeHwnd()))
            wnd.DestroyWindow();
    }
    // Members are built in declaration order, so services and its scope exist before SetUp creates
    // the window.
    mfc::CTestServices services;
    mfc::CScopedServices scope{services};
    MainWindow wnd;
};

TEST_F(SystemMenu, BigAndSmallIconsAreKeptAndBecomeTheWindowIcon)
{
    const HICON big = ::LoadIcon(nullptr, IDI_INFORMATION);
    const HICON small = ::LoadIcon(nullptr, IDI_QUESTION);
    // SetIcon returns the icon previously set at that size, which is null the first time.
    EXPECT_EQ(wnd.SetIcon(big, TRUE), nullptr);
    EXPECT_EQ(wnd.SetIcon(small, FALSE), nullptr);
    EXPECT_EQ(wnd.GetIcon(TRUE), big);
    // WM_GETICON with ICON_SMALL returns the icon set with FALSE.
    EXPECT_EQ(reinterpret_cast<HICON>(wnd.SendMessage(WM_GETICON, ICON_SMALL, 0)), small);
    EXPECT_FALSE(wnd.GetQWidget()->windowIcon().isNull());
    EXPECT_EQ(wnd.SetIcon(small, TRUE), big);   // the previous one comes back
}

TEST_F(SystemMenu, AddedEntryComesBackAsSystemCommand)
{
    // Each GetSystemMenu(FALSE) call returns the same CMenu, so entries added to it stay.
    CMenu* menu = wnd.GetSystemMenu(FALSE);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(wnd.GetSystemMenu(FALSE), menu);
    const int standard = menu->GetMenuItemCount();
    // The last standard entry is SC_CLOSE, so appended entries come after it.
    EXPECT_EQ(menu->GetMenuItemID(standard - 1), UINT(SC_CLOSE));
    menu->AppendMenu(MF_SEPARATOR);
    menu->AppendMenu(MF_STRING, kAboutId, "关于 QuorinClient(&A)...");

    // Alt+Space (SC_KEYMENU) shows it; the About entry is chosen.
    services.ScriptModal(0, INT_PTR(kAboutId));
    wnd.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' ');
    EXPECT_EQ(wnd.commands, (std::vector<UINT>{SC_KEYMENU, kAboutId}));
    ASSERT_FALSE(services.Modals().empty());
    EXPECT_EQ(services.Modals().back().caption, "#menu");
    EXPECT_EQ(services.Modals().back().texts.back(), "关于 QuorinClient(&A)...");
    EXPECT_TRUE(::IsWindow(wnd.GetSafeHwnd()));

    // Standard entries get the default handling.
    wnd.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, 0);
    EXPECT_TRUE(wnd.IsIconic());
    wnd.SendMessage(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_FALSE(wnd.IsIconic());
    // Choosing SC_CLOSE from the menu destroys the window, so TearDown finds no window to destroy.
    services.ScriptModal(0, INT_PTR(SC_CLOSE));
    wnd.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' ');
    EXPECT_FALSE(::IsWindow(wnd.GetSafeHwnd()));
}

// The entries follow the window's state whenever the menu is asked for:
// restore only for a maximised or minimised window; maximise, move and size
// only for a normal one.
TEST_F(SystemMenu, EntriesFollowTheWindowState)
{
    MainWindow sizable;
    ASSERT_TRUE(sizable.CreateEx(0, nullptr, "main", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(10, 20, 310, 220), nullptr, 0));
    // Builds one letter per standard entry, or '-' where that entry is grayed. "-MSNX" means every
    // entry but restore is enabled.
    const auto entries = [&] {
        const CMenu* menu = sizable.GetSystemMenu(FALSE);
        const std::pair<UINT, char> standard[] = {
            {SC_RESTORE, 'R'}, {SC_MOVE, 'M'}, {SC_SIZE, 'S'}, {SC_MINIMIZE, 'N'}, {SC_MAXIMIZE, 'X'}};
        std::string s;
        for (const auto& [id, letter] : standard)
            s += (menu->GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) ? '-' : letter;
        return s;
    };
    EXPECT_EQ(entries(), "-MSNX");
    sizable.ShowWindow(SW_SHOWMAXIMIZED);
    ASSERT_TRUE(wndtest::PumpUntil([&] { return wndtest::CoversWorkArea(&sizable); }));
    // Once maximised, only restore and minimise are enabled.
    EXPECT_EQ(entries(), "R--N-");
    sizable.ShowWindow(SW_MINIMIZE);
    // Minimising the maximised window enables restore, move and maximise.
    EXPECT_EQ(entries(), "RM--X");
    sizable.ShowWindow(SW_RESTORE);
    // The first SW_RESTORE of the minimised window brings it back maximised. Only the second
    // SW_RESTORE gives a normal window with the first set of entries.
    EXPECT_EQ(entries(), "R--N-");
    sizable.ShowWindow(SW_RESTORE);
    EXPECT_EQ(entries(), "-MSNX");
    sizable.DestroyWindow();
}

TEST_F(SystemMenu, RevertDropsAddedEntriesAndWindowsWithoutOneHaveNone)
{
    CMenu* menu = wnd.GetSystemMenu(FALSE);
    const int standard = menu->GetMenuItemCount();
    menu->AppendMenu(MF_STRING, kAboutId, "about");
    // GetSystemMenu(TRUE) reverts the menu and returns null. The next GetSystemMenu(FALSE) has
    // only the standard entries again.
    EXPECT_EQ(wnd.GetSystemMenu(TRUE), nullptr);
    EXPECT_EQ(wnd.GetSystemMenu(FALSE)->GetMenuItemCount(), standard);

    CWnd plain;
    ASSERT_TRUE(plain.CreateEx(0, nullptr, "p", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    // A window without WS_SYSMENU has no system menu, and SC_KEYMENU shows no modal.
    EXPECT_EQ(plain.GetSystemMenu(FALSE), nullptr);
    plain.SendMessage(WM_SYSCOMMAND, SC_KEYMENU, ' ');   // nothing to show
    EXPECT_TRUE(services.Modals().empty());
    plain.DestroyWindow();
}

// ---- hot keys ----------------------------------------------------------------

class KeyWindow : public CWnd {
public:
    // Each entry holds the hot key ID, then the modifiers, then the virtual key, as the expected
    // values below read them.
    std::vector<std::vector<UINT>> hotKeys;
    std::vector<UINT> keys;
    afx_msg void OnHotKey(UINT nHotKeyId, UINT nKey1, UINT nKey2) { hotKeys.push_back({nHotKeyId, nKey1, nKey2}); }
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT) { keys.push_back(nChar); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(KeyWindow, CWnd)
    ON_WM_HOTKEY()
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

TEST(HotKey, KeyGoesToTheRegisteringWindowFromAnyWindowOfTheProgram)
{
    KeyWindow page, other;
    ASSERT_TRUE(page.CreateEx(0, nullptr, "page", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0));
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP | WS_VISIBLE, CRect(60, 0, 110, 50), nullptr, 0));
    ASSERT_TRUE(RegisterHotKey(page.GetSafeHwnd(), 1054, 0, kVkF2));
    // A key and modifier pair already registered by one window cannot be registered by another.
    EXPECT_FALSE(RegisterHotKey(other.GetSafeHwnd(), 7, 0, kVkF2));   // taken
    ASSERT_TRUE(RegisterHotKey(page.GetSafeHwnd(), 1055, MOD_CONTROL | MOD_NOREPEAT, kVkF3));

    // F2 typed in the other window is posted to page as WM_HOTKEY, which is why the pump is
    // needed. No WM_KEYDOWN reaches the window typed in.
    wintest::Type(&other, Qt::Key_F2);
    wintest::Pump();
    EXPECT_EQ(page.hotKeys, (std::vector<std::vector<UINT>>{{1054, 0, kVkF2}}));
    EXPECT_TRUE(other.keys.empty());   // the key itself reaches no window

    // Other modifiers are other keys.
    wintest::Type(&other, Qt::Key_F2, QString(), Qt::ShiftModifier);
    wintest::Pump();
    EXPECT_EQ(page.hotKeys.size(), 1u);
    EXPECT_EQ(other.keys, (std::vector<UINT>{kVkF2}));

    // MOD_NOREPEAT: an auto-repeated press posts nothing.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_F3, Qt::ControlModifier);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F3, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(other.GetQWidget(), &first);
    QApplication::sendEvent(other.GetQWidget(), &repeat);
    wintest::Pump();
    ASSERT_EQ(page.hotKeys.size(), 2u);
    EXPECT_EQ(page.hotKeys[1], (std::vector<UINT>{1055, MOD_CONTROL, kVkF3}));

    // A second unregister of the same ID fails. After the first one, F2 is an ordinary key again.
    EXPECT_TRUE(UnregisterHotKey(page.GetSafeHwnd(), 1054));
    EXPECT_FALSE(UnregisterHotKey(page.GetSafeHwnd(), 1054));
    other.keys.clear();
    wintest::Type(&other, Qt::Key_F2);
    wintest::Pump();
    EXPECT_EQ(page.hotKeys.size(), 2u);
    EXPECT_EQ(other.keys, (std::vector<UINT>{kVkF2}));

    // A destroyed window's keys are free again.
    page.DestroyWindow();
    EXPECT_TRUE(RegisterHotKey(other.GetSafeHwnd(), 9, MOD_CONTROL, kVkF3));
    EXPECT_TRUE(UnregisterHotKey(other.GetSafeHwnd(), 9));
    other.DestroyWindow();
}

// ---- placement and creation ------------------------------------------------------

TEST(Placement, TopmostWindowStaysShownWhereItWas)
{
    CWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "kbd", WS_POPUP | WS_VISIBLE, CRect(30, 40, 130, 90), nullptr, 0));
    wintest::Pump();
    CRect before;
    wnd.GetWindowRect(&before);
    // With SWP_NOMOVE | SWP_NOSIZE, only the z-order setting applies. It sets both the stay-on-top
    // window flag and WS_EX_TOPMOST, and the window stays visible with its rectangle unchanged.
    EXPECT_TRUE(wnd.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.GetQWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(wnd.GetExStyle() & WS_EX_TOPMOST);
    CRect after;
    wnd.GetWindowRect(&after);
    EXPECT_EQ(after, before);

    // HWND_NOTOPMOST clears both marks again. The same call moves the window to (5,6), and
    // SWP_NOSIZE keeps its size.
    EXPECT_TRUE(::SetWindowPos(wnd.GetSafeHwnd(), HWND_NOTOPMOST, 5, 6, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE));
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_FALSE(wnd.GetQWidget()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(wnd.GetExStyle() & WS_EX_TOPMOST);
    wnd.GetWindowRect(&after);
    EXPECT_EQ(after.TopLeft(), CPoint(5, 6));
    EXPECT_EQ(after.Size(), before.Size());
    wnd.DestroyWindow();
}

// A window that logs the kinds of its WM_SIZE messages.
class Sized : public CWnd {
public:
    // The nType of every WM_SIZE in order; the tests read the last one.
    std::vector<UINT> kinds;
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        kinds.push_back(nType);
        CWnd::OnSize(nType, cx, cy);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Sized, CWnd)
    ON_WM_SIZE()
END_MESSAGE_MAP()

// A shown top-level window at `normal`, to maximise.
struct ZoomWindow {
    // Creates a hidden pop-up at CRect(10,20,490,320). That is QRect(10,20,480,300) in position
    // and size (480 = 490 − 10, 300 = 320 − 20), which is the normal rectangle.
    ZoomWindow()
    {
        EXPECT_TRUE(wnd.CreateEx(0, nullptr, "main", WS_POPUP, CRect(10, 20, 490, 320), nullptr, 0));
        w = wnd.GetQWidget();
    }
    ~ZoomWindow() { wnd.DestroyWindow(); }

    // Maximised (by a window manager, whose word comes when it comes, or,
    // where there is none, by the layer once the window is exposed) and
    // covering the work area.
    bool Maximise()
    {
        wnd.ShowWindow(SW_SHOWMAXIMIZED);
        // Pumps until the window both covers the work area and reports itself zoomed; the two can
        // come at different times.
        return wndtest::PumpUntil([&] { return wndtest::CoversWorkArea(&wnd) && wnd.IsZoomed(); });
    }
    bool At(const QRect& where)
    {
        return wndtest::PumpUntil([&] { return w->geometry() == where; }, std::chrono::seconds(10));
    }

    const QRect normal{10, 20, 480, 300};
    Sized wnd;
    QWidget* w = nullptr;
};

// A maximised window covers its screen's work area (the layer sizes it
// itself where no window manager does) and stays maximised while hidden, so
// that it shows maximised again (the screen lock hides and shows the main
// window so); SW_RESTORE gives its size back.
TEST(Placement, AMaximisedWindowCoversTheWorkAreaAndRestoringGivesItsSizeBack)
{
    ZoomWindow z;
    Sized& wnd = z.wnd;
    QWidget* w = z.w;
    // The work area is the available geometry of the screen the widget is on.
    const QRect area = w->screen()->availableGeometry();
    ASSERT_TRUE(z.Maximise());
    EXPECT_EQ(w->geometry(), area);
    CRect client;
    wnd.GetClientRect(&client);
    EXPECT_EQ(client.Width(), area.width());
    EXPECT_EQ(client.Height(), area.height());
    ASSERT_FALSE(wnd.kinds.empty());
    EXPECT_EQ(wnd.kinds.back(), UINT(SIZE_MAXIMIZED));

    // Hiding keeps the window zoomed, so the re-show picks SW_SHOWMAXIMIZED and it comes back over
    // the work area.
    wnd.ShowWindow(SW_HIDE);
    EXPECT_TRUE(wnd.IsZoomed());
    wnd.ShowWindow(wnd.IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOW);
    wintest::Pump();
    EXPECT_TRUE(wnd.IsWindowVisible());
    EXPECT_TRUE(wnd.IsZoomed());
    EXPECT_TRUE(z.At(area));

    // SW_RESTORE clears the zoomed state at once. The geometry goes back to the normal rectangle
    // as events are pumped, and the last WM_SIZE kind is SIZE_RESTORED.
    wnd.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(wnd.IsZoomed());
    EXPECT_TRUE(z.At(z.normal));
    EXPECT_FALSE(wnd.IsZoomed());
    EXPECT_EQ(wnd.kinds.back(), UINT(SIZE_RESTORED));
}

// What ends a maximise: the program moving and sizing the window elsewhere
// and a state the window system reports (a window manager's word) end it; minimising does not, and SW_RESTORE of the minimised
// window shows it maximised again.
TEST(Placement, MovingAwayOrAReportedStateEndsTheMaximiseAndMinimisingKeepsIt)
{
    ZoomWindow z;
    Sized& wnd = z.wnd;
    QWidget* w = z.w;
    ASSERT_TRUE(z.Maximise());
    // Moving and sizing the maximised window ends the maximise, with a SIZE_RESTORED WM_SIZE. A
    // later SW_RESTORE keeps the rectangle the program gave.
    wnd.MoveWindow(50, 60, 300, 200);
    wintest::Pump();
    EXPECT_FALSE(wnd.IsZoomed()) << "moved and sized";
    EXPECT_EQ(wnd.kinds.back(), UINT(SIZE_RESTORED));
    wnd.ShowWindow(SW_RESTORE);   // stays where the program put it
    EXPECT_TRUE(z.At(QRect(50, 60, 300, 200)));

    ASSERT_TRUE(z.Maximise());
    QWindow* window = w->windowHandle();
    ASSERT_NE(window, nullptr);
    // The state is set first, then the change event is sent. QWindowStateChangeEvent carries the
    // old state, so this reports maximised becoming no state.
    window->setWindowStates(Qt::WindowNoState);   // as a platform reports a state: set, then the event
    QWindowStateChangeEvent report(Qt::WindowMaximized);
    QCoreApplication::sendEvent(window, &report);
    wintest::Pump();
    EXPECT_FALSE(wnd.IsZoomed()) << "reported state";

    ASSERT_TRUE(z.Maximise());
    // Minimising the maximised window makes it iconic and not zoomed. SW_RESTORE brings it back
    // zoomed and over the work area again; a further SW_RESTORE ends the maximise.
    wnd.ShowWindow(SW_MINIMIZE);
    EXPECT_TRUE(wnd.IsIconic());
    EXPECT_FALSE(wnd.IsZoomed());
    wnd.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(wnd.IsIconic());
    EXPECT_TRUE(wnd.IsZoomed()) << "restored from the task bar";
    EXPECT_TRUE(wndtest::PumpUntil([&] { return wndtest::CoversWorkArea(&wnd); }, std::chrono::seconds(10)));
    wnd.ShowWindow(SW_RESTORE);
    EXPECT_FALSE(wnd.IsZoomed());
}

// PreSubclassWindow logs and adds WS_CLIPSIBLINGS. OnCreate logs and checks that the style is
// already present, so both the order and the style change are checked.
class Styled : public CWnd {
public:
    std::vector<std::string> order;
    void PreSubclassWindow() override
    {
        order.push_back("pre");
        ModifyStyle(0, WS_CLIPSIBLINGS);
        CWnd::PreSubclassWindow();
    }
    afx_msg int OnCreate(LPCREATESTRUCT cs)
    {
        order.push_back("create");
        EXPECT_TRUE(GetStyle() & WS_CLIPSIBLINGS);
        return CWnd::OnCreate(cs);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Styled, CWnd)
    ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(Placement, CreateRunsPreSubclassWindowBeforeCreateMessage)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "p", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    Styled child;
    ASSERT_TRUE(child.Create(nullptr, "c", WS_VISIBLE, CRect(0, 0, 10, 10), &parent, 5));
    EXPECT_EQ(child.order, (std::vector<std::string>{"pre", "create"}));
    parent.DestroyWindow();
}


// ---- activation and the screen hold ------------------------------------------

// A top-level window with an edit, the edit focused and the window active.
struct TypingWindow {
    CWnd frame;
    CEdit edit;
    // Waits until the frame has the keyboard and the edit holds the focus. An ASSERT failure here
    // returns from Open only.
    void Open(const CRect& at)
    {
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "typing", WS_POPUP | WS_CAPTION, at, nullptr, 0));
        ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 200, 34), &frame, 1001));
        frame.ShowWindow(SW_SHOW);
        edit.SetFocus();
        ASSERT_TRUE(wndtest::PumpUntil([&] {
            return wndtest::HasKeyboardFocus(&frame) && CWnd::GetFocus() == &edit;
        }));
    }
    CString Text()
    {
        CString t;
        edit.GetWindowText(t);
        return t;
    }
};

// Each of three ways shows a new pop-up owned by the user's frame, without activation. "12" typed
// after each lands in the user's edit, so its text grows "12", "1212", "121212". The pop-up's own
// edit stays empty and the user's frame stays active.
TEST(Activation, AWindowShownWithoutActivationLeavesTheKeysWithTheEditTheUserTypesIn)
{
    TypingWindow user;
    user.Open(CRect(0, 0, 300, 200));
    struct Way {
        const char* name;
        std::function<void(CWnd&)> show;
    };
    const Way ways[] = {
        {"SW_SHOWNOACTIVATE", [](CWnd& w) { w.ShowWindow(SW_SHOWNOACTIVATE); }},
        {"SW_SHOWNA", [](CWnd& w) { w.ShowWindow(SW_SHOWNA); }},
        {"SWP_SHOWWINDOW | SWP_NOACTIVATE",
         [](CWnd& w) {
             w.SetWindowPos(nullptr, 400, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
         }},
    };
    // The pop-ups are kept alive, so each later way is tried with the earlier pop-ups still shown.
    std::vector<std::unique_ptr<TypingWindow>> popups;
    QString typed;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // A pop-up with a focusable edit of its own, made while the user types.
        auto popup = std::make_unique<TypingWindow>();
        ASSERT_TRUE(popup->frame.CreateEx(0, nullptr, "notice", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                                          CRect(400, 300, 600, 400), &user.frame, 0));
        ASSERT_TRUE(popup->edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 10, 150, 34), &popup->frame, 1));
        way.show(popup->frame);
        wintest::Pump();
        EXPECT_TRUE(popup->frame.IsWindowVisible());
        typed += "12";
        wndtest::TypeWhereTheFocusIs("12");
        wintest::Pump();
        EXPECT_EQ(std::string(user.Text()), typed.toStdString());
        EXPECT_EQ(CWnd::GetActiveWindow(), &user.frame);
        EXPECT_EQ(std::string(popup->Text()), "");
        popups.push_back(std::move(popup));
    }

    // A click in a pop-up activates it; a show with activation does too.
    wndtest::Click(&popups[0]->edit, CPoint(5, 5));
    EXPECT_TRUE(wndtest::PumpUntil([&] { return CWnd::GetActiveWindow() == &popups[0]->frame; }));
    user.frame.SetActiveWindow();
    EXPECT_TRUE(wndtest::PumpUntil([&] { return CWnd::GetActiveWindow() == &user.frame; }));
    CWnd shown;
    ASSERT_TRUE(shown.CreateEx(0, nullptr, "shown", WS_POPUP | WS_CAPTION, CRect(0, 250, 100, 300), nullptr, 0));
    shown.ShowWindow(SW_SHOW);
    EXPECT_TRUE(wndtest::PumpUntil([&] { return CWnd::GetActiveWindow() == &shown; }));
    shown.DestroyWindow();
    for (auto& p : popups)
        p->frame.DestroyWindow();
    user.frame.DestroyWindow();
}

TEST(ScreenHold, HidesEveryWindowKeepsBackThoseThatComeAndBringsThemBackWithTheKeyboard)
{
    TypingWindow main;
    main.Open(CRect(0, 0, 300, 200));
    // owned is owned by the main frame, and report has no owner; both start visible. notice, owned
    // by owned, and dropped, owned by the main frame, start hidden.
    CWnd owned, report, notice, dropped;
    ASSERT_TRUE(owned.CreateEx(0, nullptr, "owned", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(310, 0, 400, 60),
                               &main.frame, 0));
    ASSERT_TRUE(report.CreateEx(0, nullptr, "report", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(0, 210, 90, 260),
                                nullptr, 0));
    ASSERT_TRUE(notice.CreateEx(0, nullptr, "notice", WS_POPUP | WS_CAPTION, CRect(310, 210, 400, 260), &owned, 0));
    ASSERT_TRUE(dropped.CreateEx(0, nullptr, "dropped", WS_POPUP | WS_CAPTION, CRect(410, 210, 500, 260),
                                 &main.frame, 0));
    wintest::Pump();
    main.frame.SetActiveWindow();
    main.edit.SetFocus();
    ASSERT_TRUE(wndtest::PumpUntil([&] { return CWnd::GetFocus() == &main.edit; }));

    // Begin hides every visible top-level window, owned or not.
    ScreenHold::Begin();
    EXPECT_TRUE(ScreenHold::IsHeld());
    for (CWnd* w : {&main.frame, &owned, &report})
        EXPECT_FALSE(w->IsWindowVisible()) << w->GetQWidget()->windowTitle().toStdString();
    // Shown meanwhile: the hidden stay hidden, a newcomer waits, one that
    // the program hides again before the end stays hidden.
    owned.ShowWindow(SW_SHOW);
    notice.ShowWindow(SW_SHOWNOACTIVATE);
    dropped.ShowWindow(SW_SHOW);
    dropped.ShowWindow(SW_HIDE);
    wintest::Pump();
    for (CWnd* w : {&main.frame, &owned, &report, &notice, &dropped})
        EXPECT_FALSE(w->IsWindowVisible()) << w->GetQWidget()->windowTitle().toStdString();

    // End(true) shows again the windows hidden at Begin and notice, which was shown meanwhile, but
    // not dropped. Activation and the keyboard return to the main frame, so "7" lands in the edit
    // focused before.
    ScreenHold::End(true);
    EXPECT_FALSE(ScreenHold::IsHeld());
    for (CWnd* w : {&main.frame, &owned, &report, &notice})
        EXPECT_TRUE(w->IsWindowVisible()) << w->GetQWidget()->windowTitle().toStdString();
    EXPECT_FALSE(dropped.IsWindowVisible());
    EXPECT_TRUE(wndtest::PumpUntil([&] {
        return CWnd::GetActiveWindow() == &main.frame && wndtest::HasKeyboardFocus(&main.frame);
    }));
    wndtest::TypeWhereTheFocusIs("7");
    wintest::Pump();
    EXPECT_EQ(std::string(main.Text()), "7");

    // Ended without restoring (the program ends): nothing comes back.
    ScreenHold::Begin();
    ScreenHold::End(false);
    wintest::Pump();
    for (CWnd* w : {&main.frame, &owned, &report, &notice})
        EXPECT_FALSE(w->IsWindowVisible()) << w->GetQWidget()->windowTitle().toStdString();
    // Windows are destroyed before their owners: notice before owned, and owned and dropped before
    // the main frame.
    for (CWnd* w : {&dropped, &notice, &report, &owned, &main.frame})
        w->DestroyWindow();
}

} // namespace

namespace {

// A tool window without a sizing border has no minimise or maximise box. Each MoveWindow gives it
// exactly the size asked for, and its size stays fixed after each move.
TEST(Placement, AToolWindowWithoutSizingBorderKeepsTheSizeTheProgramGivesIt)
{
    CWnd tool;
    ASSERT_TRUE(tool.CreateEx(WS_EX_TOOLWINDOW, nullptr, "tool", WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              CRect(20, 20, 220, 120), nullptr, 0));
    EXPECT_TRUE(wndtest::IsToolWindow(&tool));
    EXPECT_FALSE(wndtest::HasMinMaxBox(&tool));
    tool.ShowWindow(SW_SHOWNA);
    // The first size equals the created 200×100 (from CRect(20,20,220,120)); the second enlarges
    // it. The fixed size follows each MoveWindow.
    for (const CSize size : {CSize(200, 100), CSize(260, 150)}) {
        tool.MoveWindow(30, 40, size.cx, size.cy);
        wintest::Pump();
        CRect r;
        tool.GetWindowRect(&r);
        EXPECT_EQ(r.Size(), size);
        EXPECT_TRUE(wndtest::HasFixedSize(&tool));   // a window manager offers no sizing nor maximise
    }
    tool.DestroyWindow();
}

} // namespace
