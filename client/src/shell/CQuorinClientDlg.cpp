/*
 * Builds and runs the main window. OnInitDialog starts the updater, loads the header pictures,
 * shows the business buttons allowed by the session, opens the management page and arms the lock
 * timer. The static rules HeaderOffsets, IsShown, GateMessage and ComputeLayout hold the
 * arithmetic and the refusals. OpenBusiness checks a button's gate and then ShowPage creates or
 * reveals that page. The lock timer runs Lock, which shares ScreenLockFlag with OnCancel and
 * RearmLockTimer. Pages are tracked by both pointer and window handle so that a page that has
 * destroyed itself is never used.
 */
#include "CQuorinClientDlg.h"
#include "ShownReport.h"

#include "AppPaths.h"
#include "CAboutDlg.h"
#include "CGLUnlockDlg.h"
#include "CMainBaseDlg.h"
#include "CPromptDlg.h"
#include "SessionInfo.h"
#include "SettingsFiles.h"
#include "ShellBusinesses.h"

#include "AppFolder.h"
#include "CDC.h"
#include "CDataExchange.h"
#include "CMenu.h"
#include "CPaintDC.h"
#include "OwnedWindows.h"
#include "ScreenHold.h"
#include "WinIcon.h"
#include "WinSystem.h"
#include "Services.h"
#include "Logger.h"

#include "resource.h"

#include <filesystem>

static_assert(CQuorinClientDlg::IDD == IDD_QUORINCLIENT_DIALOG);

// Lock sets the flag before running the unlock window and clears it only on IDOK. On any other end
// it stays 1, so the close that follows skips its question.
int ScreenLockFlag = 0;

const char CQuorinClientDlg::kRiskPrompt[] =
    "你尚没有做过风险评估或风险评估已到期！\n请点击【管理】->【风险评估】->【风险评估】进行评估。";

namespace {

constexpr int kGold = CMainBaseDlg::kGold;
constexpr int kFund = CMainBaseDlg::kFund;
constexpr int kWealth = CMainBaseDlg::kWealth;
constexpr int kCustody = CMainBaseDlg::kCustody;
constexpr int kManage = CMainBaseDlg::kManage;

// Both tables are indexed by the business constants in the order gold, fund, wealth management,
// custody, management. Management needs no code because IsShown accepts it before any lookup.
const char* const kCodes[5] = {"1101", "1201", "0601", "0802", nullptr};
const char* const kNames[5] = {"黄金", "基金", "理财", "存管", "管理"};

// __LINE__ here is always this helper's own line, so log entries do not point at the caller.
void Log(VELL_LOG_LEVEL level, const char* fmt, const char* arg)
{
    CSingleton<CLogger>::Instance()->Log("CQuorinClientDlg", __LINE__, level, 0, fmt, arg);
}

} // namespace

BEGIN_MESSAGE_MAP(CQuorinClientDlg, CDialog)
    ON_BN_CLICKED(IDC_BTN_GOLD, &CQuorinClientDlg::OnGold)
    ON_BN_CLICKED(IDC_BTN_FUND, &CQuorinClientDlg::OnFund)
    ON_BN_CLICKED(IDC_BTN_WEALTH, &CQuorinClientDlg::OnWealth)
    ON_BN_CLICKED(IDC_BTN_CUSTODY, &CQuorinClientDlg::OnCustody)
    ON_BN_CLICKED(IDC_BTN_MANAGE, &CQuorinClientDlg::OnManage)
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_MOVE()
    ON_WM_SYSCOMMAND()
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQuorinClientDlg::CQuorinClientDlg(CWnd* pParent, ShellBusinesses* businesses)
    : CDialog(IDD, pParent), m_pBusinesses(businesses ? businesses : &TheBusinesses())
{
    FillStandIns(*m_pBusinesses);
}

CQuorinClientDlg::~CQuorinClientDlg()
{
    DestroyPages();
}

void CQuorinClientDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HEAD_BK, m_head);
    DDX_Control(pDX, IDC_MAIN_LOGO, m_mainLogo);
    DDX_Control(pDX, IDC_BANK_LOGO, m_bankLogo);
    DDX_Control(pDX, IDC_HEAD_SEP1, m_separators[0]);
    DDX_Control(pDX, IDC_HEAD_SEP2, m_separators[1]);
    DDX_Control(pDX, IDC_HEAD_SEP3, m_separators[2]);
    DDX_Control(pDX, IDC_HEAD_SEP4, m_separators[3]);
    DDX_Control(pDX, IDC_BTN_GOLD, m_buttons[kGold]);
    DDX_Control(pDX, IDC_BTN_FUND, m_buttons[kFund]);
    DDX_Control(pDX, IDC_BTN_WEALTH, m_buttons[kWealth]);
    DDX_Control(pDX, IDC_BTN_CUSTODY, m_buttons[kCustody]);
    DDX_Control(pDX, IDC_BTN_MANAGE, m_buttons[kManage]);
}

// ---- rules --------------------------------------------------------------

std::array<int, 5> CQuorinClientDlg::HeaderOffsets(const std::array<bool, 5>& shown)
{
    // Worked example with all five shown: management 15+97=112, custody 210, wealth 308, fund 406,
    // gold 504, so gold is the leftmost. A hidden button keeps the running offset unchanged, the
    // same as its right neighbour's. With only management and gold shown, custody, wealth and fund
    // are all 112 and gold is 210.
    std::array<int, 5> offsets{};
    int running = 15;
    for (int b : {kManage, kCustody, kWealth, kFund, kGold}) {
        if (shown[static_cast<std::size_t>(b)])
            running += b == kManage ? 97 : 98;
        offsets[static_cast<std::size_t>(b)] = running;
    }
    return offsets;
}

// The code is matched as a plain substring anywhere in the enabled list; no separator format is
// parsed. Indices outside 0 to kManage are never shown.
bool CQuorinClientDlg::IsShown(int business, const std::string& enabledBusinesses)
{
    if (business == kManage)
        return true;
    if (business < 0 || business > kManage)
        return false;
    return enabledBusinesses.find(kCodes[business]) != std::string::npos;
}

// Fund asks for a risk level only from customer type "01", while wealth management asks every
// customer. Management and any other index are always open.
std::string CQuorinClientDlg::GateMessage(int business, const SessionInfo& session)
{
    switch (business) {
    case kGold:
        return session.goldSignUp.isSigned ? std::string() : "黄金还没签约";
    case kFund:
        if (!session.fundSignUp.isSigned)
            return "基金还没签约";
        return session.customerType == "01" && session.riskLevel.empty() ? kRiskPrompt : std::string();
    case kWealth:
        if (!session.wealthSignUp.isSigned)
            return "理财还没签约";
        return session.riskLevel.empty() ? kRiskPrompt : std::string();
    case kCustody:
        return session.custodyAccounts.empty() ? "存管还没签约" : std::string();
    default:
        return std::string();
    }
}

// Worked example with w=1280 and all buttons shown: custody at x 1070 with separator 1457 at 1069,
// management at 1168 with separator 1456 at 1167. The page runs from y 93 to h-1, one pixel short
// of the right and bottom edges.
CQuorinClientDlg::Layout CQuorinClientDlg::ComputeLayout(int w, int h) const
{
    Layout l;
    l.head = CRect(0, 0, w, kHeaderHeight);
    l.mainLogo = CRect(5, 20, 5 + 124, 20 + 66);
    l.bankLogo = CRect(129, 20, 129 + 200, 20 + 66);
    for (int b = 0; b < 4; ++b) {
        const int x = w - m_offsets[static_cast<std::size_t>(b)];
        l.buttons[b] = CRect(x, 20, x + 97, 20 + 73);
    }
    l.buttons[kManage] = CRect(w - 112, 20, w - 112 + 97, 20 + 73);
    const int sepX[4] = {w - 113, w - m_offsets[kCustody] - 1, w - m_offsets[kWealth] - 1,
                         w - m_offsets[kFund] - 1};
    for (int i = 0; i < 4; ++i)
        l.separators[i] = CRect(sepX[i], 20, sepX[i] + 1, 20 + 73);
    l.page = CRect(0, kHeaderHeight, w - 1, kHeaderHeight + (h - 94));
    return l;
}

// ---- opening ------------------------------------------------------------

BOOL CQuorinClientDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    // The About entry and its separator are added only when the string resource loads.
    if (CMenu* menu = GetSystemMenu(FALSE)) {
        CString about;
        about.LoadString(IDS_ABOUTBOX);
        if (!about.IsEmpty()) {
            menu->AppendMenu(MF_SEPARATOR);
            menu->AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
        }
    }
    m_hIcon = ::LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME));
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    StartUpdater();
    LoadPictures();
    BuildButtons();

    m_crBackground = IsYellowSkin() ? RGB(252, 219, 168) : RGB(123, 194, 250);
    // This one brush serves OnCtlColor for every control.
    m_brush.CreateSolidBrush(m_crBackground);

    // m_nCurrent is still -1, so the management page is created and shown here. LayoutAll after
    // maximising then fits it to the maximised client area.
    OnManage();
    ShowWindow(SW_SHOWMAXIMIZED);
    LayoutAll();
    SetWindowText(GetAppTitle());
    // The lock period is handed to SetTimer, which counts in milliseconds.
    SetTimer(kLockTimer, static_cast<UINT>(sessionInfo.lockPeriod));
    return TRUE;
}

void CQuorinClientDlg::StartUpdater()
{
    const std::filesystem::path updater = std::filesystem::path(mfc::GetAppFolderLocal()) / "qcupdate1";
    std::error_code ec;
    if (!std::filesystem::is_regular_file(updater, ec)) {
        Log(E_NOTICE, "updater %s not found, not started", updater.string().c_str());
        return;
    }
    if (!mfc::GetServices().StartProcess(updater.string(), {"1"}))
        Log(E_WARNING, "updater %s could not be started", updater.string().c_str());
}

void CQuorinClientDlg::LoadPictures()
{
    const CString skin = SkinFolder();
    m_head.SetBkPicture(skin + "head.bmp");
    m_mainLogo.SetBkPicture(skin + "MainLogo.bmp");
    // The bank logo's file name is the session's bankNo plus ".bmp", looked up in the logo folder.
    m_bankLogo.SetBkPicture(LogoFolder() + sessionInfo.bankNo.c_str() + ".bmp");
    for (CGuiStatic& sep : m_separators)
        sep.SetBkPicture(skin + "菜单间隔线.bmp");
    for (CGuiStatic* s : {&m_head, &m_mainLogo, &m_bankLogo, &m_separators[0], &m_separators[1], &m_separators[2],
                          &m_separators[3]})
        s->SetWindowText("");
}

void CQuorinClientDlg::BuildButtons()
{
    const CString skin = SkinFolder();
    // m_group has no window of its own: it leads the five buttons, and ShowPage selects one of
    // them by setting m_nKey and calling UpdateGroup.
    m_group.m_pGroup = m_buttons;
    m_group.m_nGroupCount = 5;
    for (int b : {kManage, kCustody, kWealth, kFund, kGold}) {
        CGuiBitmapButton& button = m_buttons[b];
        button.SetWindowText("");
        button.m_crNormalText = RGB(0, 0, 0);
        button.m_crSelectedText = RGB(255, 255, 255);
        button.LoadBitmaps(skin + kNames[b] + "_1.bmp", skin + kNames[b] + "_2.bmp");
        button.SizeToContent();
        // m_nKey ties each button to its business index, which is the value ShowPage puts in the
        // group.
        button.m_nKey = b;
        button.ShowWindow(SW_HIDE);
        // Every button is hidden first and shown again only when allowed. m_shown then drives
        // HeaderOffsets and IsButtonShown.
        m_shown[static_cast<std::size_t>(b)] = IsShown(b, sessionInfo.enabledBusinesses);
        if (m_shown[static_cast<std::size_t>(b)])
            button.ShowWindow(SW_SHOW);
    }
    m_offsets = HeaderOffsets(m_shown);
}

// ---- pages --------------------------------------------------------------

CDialog* CQuorinClientDlg::GetPage(int business) const
{
    // The handle saved at creation is checked, not the pointer, because a destroyed page deletes
    // itself and leaves m_pages dangling.
    if (business < 0 || business > kManage || !::IsWindow(m_hPages[business]))
        return nullptr;
    return m_pages[business];
}

void CQuorinClientDlg::ShowPage(int business)
{
    m_group.m_nKey = business;
    CGuiBitmapButton::UpdateGroup(&m_group);
    for (int b = 0; b < 5; ++b)
        if (CDialog* page = GetPage(b))
            page->ShowWindow(SW_HIDE);
    CDialog* page = GetPage(business);
    if (!page) {
        // A page that fails to create is deleted and its slots cleared, yet m_nCurrent still
        // becomes this business. GetPage stays null, so the next click on that button tries again.
        page = m_pBusinesses->makePage(business);
        if (page && page->Create(CMainBaseDlg::IDD, this)) {
            m_pages[business] = page;
            m_hPages[business] = page->GetSafeHwnd();
        } else {
            delete page;
            page = nullptr;
            m_pages[business] = nullptr;
            m_hPages[business] = nullptr;
        }
    }
    if (page)
        page->ShowWindow(SW_SHOW);
    m_nCurrent = business;
    LayoutPage();
}

void CQuorinClientDlg::OpenBusiness(int business)
{
    // The early return needs a live page, so a current business whose page is gone is rebuilt.
    if (business == m_nCurrent && GetPage(business))
        return;
    if (business == kGold) {
        IGoldBusiness* gold = m_pBusinesses->gold;
        // The sign-up gate and the login run only while gold is not logged in; a logged-in gold
        // session goes straight to its page.
        if (!gold->IsLoggedIn()) {
            const std::string refusal = GateMessage(kGold, sessionInfo);
            if (!refusal.empty()) {
                ShowPrompt(refusal.c_str(), CPromptDlg::kIconError, 1, 0);
                return;
            }
            if (!gold->Login()) {
                ShowPrompt("黄金登录失败", CPromptDlg::kIconError, 1, 0);
                return;
            }
        }
        // The page's absence is sampled before ShowPage so that the broadcast channel is opened
        // only when the page is first created. On failure the page stays shown.
        const bool created = GetPage(kGold) == nullptr;
        ShowPage(kGold);
        if (created && GetPage(kGold) && gold->OpenQuotationChannel() != 0)
            ShowPrompt("打开黄金广播报文端口失败", CPromptDlg::kIconError, 1, 0);
        if (CDialog* page = GetPage(kGold))
            page->SetFocus();
        return;
    }
    const std::string refusal = GateMessage(business, sessionInfo);
    if (!refusal.empty()) {
        // The icon follows the text: the risk prompt is a warning, every sign-up refusal is an
        // error.
        ShowPrompt(refusal.c_str(), refusal == kRiskPrompt ? CPromptDlg::kIconWarning : CPromptDlg::kIconError, 1,
                   0);
        return;
    }
    ShowPage(business);
}

void CQuorinClientDlg::OnGold() { OpenBusiness(kGold); }
void CQuorinClientDlg::OnFund() { OpenBusiness(kFund); }
void CQuorinClientDlg::OnWealth() { OpenBusiness(kWealth); }
void CQuorinClientDlg::OnCustody() { OpenBusiness(kCustody); }
void CQuorinClientDlg::OnManage() { OpenBusiness(kManage); }

void CQuorinClientDlg::DestroyPages()
{
    for (int b = 0; b < 5; ++b) {
        if (CDialog* page = GetPage(b))
            page->DestroyWindow();
        // The slots are cleared even when a page's window is already gone, so repeated calls, from
        // the destructor, OnCancel, RunWindows and Shutdown, do nothing more. m_nCurrent returns
        // to -1.
        m_pages[b] = nullptr;
        m_hPages[b] = nullptr;
    }
    m_nCurrent = -1;
}

// ---- layout -------------------------------------------------------------

void CQuorinClientDlg::LayoutAll()
{
    // WM_SIZE can arrive before the controls are attached; the head picture's window is the test.
    if (!::IsWindow(m_head.GetSafeHwnd()))
        return;
    CRect client;
    GetClientRect(&client);
    const Layout l = ComputeLayout(client.Width(), client.Height());
    m_head.MoveWindow(&l.head);
    m_mainLogo.MoveWindow(&l.mainLogo);
    m_bankLogo.MoveWindow(&l.bankLogo);
    for (int b = 0; b < 5; ++b)
        m_buttons[b].MoveWindow(&l.buttons[b]);
    for (int i = 0; i < 4; ++i)
        m_separators[i].MoveWindow(&l.separators[i]);
    LayoutPage();
    Invalidate();
}

void CQuorinClientDlg::LayoutPage()
{
    CDialog* page = GetPage(m_nCurrent);
    if (!page)
        return;
    CRect client;
    GetClientRect(&client);
    const Layout l = ComputeLayout(client.Width(), client.Height());
    page->MoveWindow(&l.page);
}

void CQuorinClientDlg::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    LayoutAll();
}

void CQuorinClientDlg::OnMove(int x, int y)
{
    CDialog::OnMove(x, y);
    LayoutPage();
}

HBRUSH CQuorinClientDlg::OnCtlColor(CDC*, CWnd*, UINT)
{
    return static_cast<HBRUSH>(m_brush.GetSafeHandle());
}

BOOL CQuorinClientDlg::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, m_crBackground);
    return TRUE;
}

// ---- keys, lock and close -----------------------------------------------

BOOL CQuorinClientDlg::PreTranslateMessage(MSG* pMsg)
{
    // Esc and Return are swallowed on key-down and key-up, so neither reaches the dialog's default
    // OK or Cancel handling. The window closes only through OnCancel.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) &&
        (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CQuorinClientDlg::RearmLockTimer()
{
    // Setting the same timer ID again restarts its count. Re-arming is skipped while locked, so
    // input in the unlock window does not restart the timer that Lock stopped.
    if (::IsWindow(m_hWnd) && !ScreenLockFlag)
        SetTimer(kLockTimer, static_cast<UINT>(sessionInfo.lockPeriod));
}

void CQuorinClientDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kLockTimer)
        Lock();
    else
        CDialog::OnTimer(nIDEvent);
}

void CQuorinClientDlg::Lock()
{
    if (ScreenLockFlag)
        return;
    ScreenLockFlag = 1;
    // The timer is stopped before the modal run so it cannot fire while the unlock window is open.
    KillTimer(kLockTimer);
    ScreenHold::Begin();
    CSingleton<CLogger>::Instance()->Log("CQuorinClientDlg::Lock", __LINE__, E_NOTICE, 0, "screen locked");

    CGLUnlockDlg unlock(this);
    const INT_PTR result = unlock.DoModal();
    // The main window can be destroyed during the unlock run. The hold then ends without restoring
    // the hidden windows, and nothing else touches this object.
    if (!::IsWindow(m_hWnd)) {
        ScreenHold::End(false);
        return;
    }
    if (result == IDOK) {
        ScreenLockFlag = 0;
        SetTimer(kLockTimer, static_cast<UINT>(sessionInfo.lockPeriod));
        ScreenHold::End(true);
        return;
    }
    ScreenHold::End(false);
    // ScreenLockFlag is still 1 here, so the WM_CLOSE sent below reaches OnCancel without the exit
    // question.
    CloseWithoutAsking();
}

void CQuorinClientDlg::CloseWithoutAsking()
{
    // Modal windows above this one end first, so that their loops unwind;
    // modeless pop-ups go with their windows.
    for (HWND h : GetOwnedWindows(m_hWnd, false)) {
        CWnd* w = CWnd::FromHandle(h);
        if (!w)
            continue;
        auto* dialog = dynamic_cast<CDialog*>(w);
        if (dialog && dialog->IsModal())
            dialog->EndDialog(IDCANCEL);
        else
            w->DestroyWindow();
    }
    SendMessage(WM_CLOSE);
}

void CQuorinClientDlg::OnCancel()
{
    // The question is skipped while locked. With buttons 0, ShowPrompt offers OK and Cancel, and
    // only OK goes on.
    if (!ScreenLockFlag &&
        ShowPrompt("您确认需要安全退出吗？", CPromptDlg::kIconWarning, 0, 0) != IDOK)
        return;
    // The timer stops and the pages are destroyed before EndDialog, while the communication
    // handler still exists.
    KillTimer(kLockTimer);
    DestroyPages();
    EndDialog(IDCANCEL);
}

void CQuorinClientDlg::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The low four bits of a system command are masked off before comparing; IDM_ABOUTBOX is
    // 0x0010, whose low bits are clear.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg about(this);
        about.DoModal();
        return;
    }
    CDialog::OnSysCommand(nID, lParam);
}

void CQuorinClientDlg::OnPaint()
{
    if (!IsIconic()) {
        CDialog::OnPaint();
        ReportFirstPaint(this, "main", m_bReportedShown);
        return;
    }
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    // Centring example: a client 36 wide with a 32-pixel icon gives x=(36-32+1)/2=2.
    const int x = (client.Width() - GetSystemMetrics(SM_CXICON) + 1) / 2;
    const int y = (client.Height() - GetSystemMetrics(SM_CYICON) + 1) / 2;
    dc.DrawIcon(x, y, m_hIcon);
}
