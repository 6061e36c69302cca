// CQuorinClientDlg - the main window that start-up runs modally after a
// successful login: a header of pictures and business buttons, one business
// page at a time under it, and the screen lock.
//
// Template 102.  Header: "head.bmp" (1162) across the window, "MainLogo.bmp"
// (1491), the bank logo (1161: the logo folder, sessionInfo.bankNo, ".bmp"),
// the separators "菜单间隔线.bmp" (1456-1459), the business buttons 1000 gold,
// 1001 fund, 1002 wealth management, 1003 custody, 1004 management with the
// pictures "<name>_1.bmp" (normal) and "<name>_2.bmp" (selected), one group.
// Pictures come from the skin folder, the bank logo from the logo folder.
// The background colour is RGB(252,219,168) with the yellow skin and
// RGB(123,194,250) with the blue one.
//
// Opening: an "About" entry (string 101) in the system menu and the program
// icon (128); the updater "qcupdate1" of the application folder started with
// the argument "1" through the services (an argument vector and an absolute
// path, never a shell; a missing updater or a failed start is logged and
// nothing else); the pictures; the buttons (management always shown, the
// others when sessionInfo.enabledBusinesses holds their code: gold "1101",
// fund "1201", wealth management "0601", custody "0802"); the management
// page; the window maximised and titled GetAppTitle(); timer 1 with
// sessionInfo.lockPeriod.
//
// Button offsets (HeaderOffsets): built in the order management, custody,
// wealth management, fund, gold; a running offset starts at 15 and grows by
// 98 for each shown button (97 for management), and each button's offset is
// the running offset after its own turn.  Layout with client width w: header
// (0,0) w x 93; MainLogo (5,20) 124 x 66; bank logo (129,20) 200 x 66;
// buttons 0-3 at (w - offset, 20), management at (w - 112, 20), each 97 x 73;
// separators 1 x 73 at y 20: 1456 at w - 113, 1457 at w - custody offset - 1,
// 1458 at w - wealth offset - 1, 1459 at w - fund offset - 1; the current
// page at (0, 93), (w - 1) x (h - 94).
//
// Business buttons (GateMessage gives the refusals; sign-up refusals use the
// error icon, the risk prompt the warning icon, OK only; the current page
// stays on a refusal; a button whose page is current does nothing):
//   gold       not logged in to gold: not signed "黄金还没签约", else the gold
//              login, whose failure gives "黄金登录失败"; the page is shown;
//              when it had to be created the broadcast connection is opened
//              and a failure gives "打开黄金广播报文端口失败" (the page stays)
//   fund       not signed "基金还没签约"; customer type "01" without a risk
//              level: kRiskPrompt
//   wealth     not signed "理财还没签约"; no risk level: kRiskPrompt
//   custody    no custody account "存管还没签约"
//   management always
// Showing a page: the button is selected in the group, every business page
// is hidden, the page is shown (created on first use by the businesses' page
// maker on template 118 as a child of this window) and laid out.
//
// Screen lock (timer 1; every input re-arms it through the application):
// when already locked nothing happens; otherwise ScreenLockFlag is set,
// timer 1 stops, every window of the program is hidden (this one, its
// pop-ups, notices, lists, receipts and report windows; a running modal
// loop keeps running) and the unlock window runs modally.  Windows that the
// program shows meanwhile (a notice that arrives) wait hidden (ScreenHold).
// IDOK: the flag is cleared, timer 1 starts again, the hidden windows come
// back, then those that waited, and the window the user was in is active
// again.  Any other end: the modal windows above this one end with
// IDCANCEL, its other pop-ups are destroyed, and the window closes without
// asking.
//
// Close (close box, the management page's exit): when not locked
// "您确认需要安全退出吗？" (warning, OK and Cancel), only OK closes; when locked
// it closes at once.  Closing destroys the business pages while the
// communication handler still exists and ends the modal run.
//
// System menu: the About entry runs the about box (template 100).  When
// minimised the window paints its icon centred.
//
// Threading: user-interface thread only.
#pragma once

#include "CDialog.h"

#include "CBrush.h"
#include "CGuiBitmapButton.h"
#include "CGuiStatic.h"
#include "CRect.h"

#include <array>
#include <string>
#include <vector>

struct SessionInfo;
struct ShellBusinesses;

// 1 while the unlock window runs; the main window's close then skips the
// exit question.  The gold page's forced logout sets it too.
extern int ScreenLockFlag;

class CQuorinClientDlg : public CDialog {
public:
    enum { IDD = 102 };
    enum : UINT { kLockTimer = 1 };
    enum : UINT { IDM_ABOUTBOX = 0x0010 };
    static constexpr int kHeaderHeight = 93;
    static const char kRiskPrompt[];

    explicit CQuorinClientDlg(CWnd* pParent = nullptr, ShellBusinesses* businesses = nullptr);
    ~CQuorinClientDlg() override;

    // Offsets of the five buttons (gold, fund, wealth, custody, management)
    // for the shown set.
    static std::array<int, 5> HeaderOffsets(const std::array<bool, 5>& shown);
    // Whether the login enabled a business's button.
    static bool IsShown(int business, const std::string& enabledBusinesses);
    // The refusal of a button's gate for the session (empty: open); gold
    // only for its sign-up.
    static std::string GateMessage(int business, const SessionInfo& session);

    struct Layout {
        CRect head, mainLogo, bankLogo;
        CRect buttons[5];
        CRect separators[4];
        CRect page;
    };
    Layout ComputeLayout(int width, int height) const;

    // Presses a business button (as a click does).
    void OpenBusiness(int business);
    int GetCurrentBusiness() const { return m_nCurrent; }
    CDialog* GetPage(int business) const;
    bool IsButtonShown(int business) const { return m_shown[static_cast<std::size_t>(business)]; }
    // Restarts the idle count (the application calls it on every input).
    void RearmLockTimer();
    // Destroys the business pages (their windows; each page deletes itself).
    void DestroyPages();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnCancel() override;
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGold();
    afx_msg void OnFund();
    afx_msg void OnWealth();
    afx_msg void OnCustody();
    afx_msg void OnManage();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMove(int x, int y);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void StartUpdater();
    void LoadPictures();
    void BuildButtons();
    void ShowPage(int business);
    void LayoutAll();
    void LayoutPage();
    void Lock();
    void CloseWithoutAsking();

    ShellBusinesses* m_pBusinesses;
    CGuiStatic m_head;
    CGuiStatic m_mainLogo;
    CGuiStatic m_bankLogo;
    CGuiStatic m_separators[4];
    CGuiBitmapButton m_buttons[5];
    CGuiBitmapButton m_group;   // the group's leader (no window)
    CBrush m_brush;
    HICON m_hIcon = nullptr;
    bool m_bReportedShown = false;   // ReportFirstPaint
    COLORREF m_crBackground = 0;
    CDialog* m_pages[5] = {};
    HWND m_hPages[5] = {};
    int m_nCurrent = -1;
    std::array<bool, 5> m_shown{};
    std::array<int, 5> m_offsets{};
};
