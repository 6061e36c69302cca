/*
 * Two tab buttons sit on a 30-pixel strip at the top and switch between two child pages below it:
 * the orders page and the funds page, one shown at a time. OnInitDialog skins the buttons, groups
 * them, creates both children, lays everything out through OnSize and selects the first tab. Each
 * tab click goes through SelectTab, which sets the group's key and shows the matching child.
 * OnSize and SelectTab check each window before touching it.
 */
#include "CHJWTSHBDlg.h"

#include "CHJBDHCHJLSHDlg.h"
#include "CHJKHXXDlg.h"
#include "SettingsFiles.h"

#include "CPaintDC.h"
#include "CDataExchange.h"

#include "GoldTradeResource.h"

static_assert(CHJWTSHBDlg::IDD == IDD_HJ_ORDER_PANEL);

namespace {
constexpr int kStripHeight = 30;
}

BEGIN_MESSAGE_MAP(CHJWTSHBDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_BN_CLICKED(IDC_HJT_TAB_ORDERS, &CHJWTSHBDlg::OnOrdersTab)
    ON_BN_CLICKED(IDC_HJT_TAB_FUNDS, &CHJWTSHBDlg::OnFundsTab)
END_MESSAGE_MAP()

CHJWTSHBDlg::CHJWTSHBDlg() = default;

void CHJWTSHBDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HJT_TAB_ORDERS, m_tabs[0]);
    DDX_Control(pDX, IDC_HJT_TAB_FUNDS, m_tabs[1]);
}

BOOL CHJWTSHBDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_tabBk.LoadQuiet(SkinFile("TabBK.bmp"));
    const bool yellow = CSettingsFiles::IsYellowSkinStyle();
    // The yellow skin style gives the tabs their own normal text colour; every other style shares
    // the second colour.
    const COLORREF normal = yellow ? RGB(234, 85, 3) : RGB(3, 131, 196);
    for (int i = 0; i < 2; ++i) {
        SkinBitmapButton(m_tabs[i], "TabBtnUnSel.bmp", "TabBtnSel.bmp", RGB(255, 255, 255), normal);
        // Each button's key is its tab index, the same index SelectTab writes as the group key (0
        // orders, 1 funds).
        m_tabs[i].m_nKey = i;
    }
    m_tabGroup.m_pGroup = m_tabs;
    m_tabGroup.m_nGroupCount = 2;

    m_pOrders = new CHJBDHCHJLSHDlg();
    m_pOrders->Create(CHJBDHCHJLSHDlg::IDD, this);
    m_pFunds = new CHJKHXXDlg();
    m_pFunds->Create(CHJKHXXDlg::IDD, this);

    CRect rc;
    GetClientRect(&rc);
    OnSize(0, rc.Width(), rc.Height());
    SelectTab(0);
    ShowWindow(SW_SHOW);
    return TRUE;
}

void CHJWTSHBDlg::SelectTab(int index)
{
    m_tabGroup.m_nKey = index;
    CGuiBitmapButton::UpdateGroup(&m_tabGroup);
    if (m_pOrders && ::IsWindow(m_pOrders->m_hWnd))
        m_pOrders->ShowWindow(index == 0 ? SW_SHOW : SW_HIDE);
    if (m_pFunds && ::IsWindow(m_pFunds->m_hWnd))
        m_pFunds->ShowWindow(index == 1 ? SW_SHOW : SW_HIDE);
}

void CHJWTSHBDlg::OnOrdersTab()
{
    SelectTab(0);
}

void CHJWTSHBDlg::OnFundsTab()
{
    SelectTab(1);
}

void CHJWTSHBDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before the buttons are attached to their controls, so nothing is moved
    // then.
    if (!::IsWindow(m_tabs[0].m_hWnd))
        return;
    CRect tab;
    m_tabs[0].GetWindowRect(&tab);
    // The tabs rest on the bottom of the strip, so a 24-pixel button starts at y 6; the second tab
    // starts where the first ends.
    m_tabs[0].MoveWindow(10, kStripHeight - tab.Height(), tab.Width(), tab.Height());
    m_tabs[1].MoveWindow(10 + tab.Width(), kStripHeight - tab.Height(), tab.Width(), tab.Height());
    // Both children fill the area below the strip. The height is clamped to zero when the window
    // is shorter than the strip, so cy 20 gives 0.
    const int h = cy > kStripHeight ? cy - kStripHeight : 0;
    if (m_pOrders && ::IsWindow(m_pOrders->m_hWnd))
        m_pOrders->MoveWindow(0, kStripHeight, cx, h);
    if (m_pFunds && ::IsWindow(m_pFunds->m_hWnd))
        m_pFunds->MoveWindow(0, kStripHeight, cx, h);
    Invalidate();
}

void CHJWTSHBDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const CRect strip(10, 0, rc.Width() - 10, kStripHeight);
    m_tabBk.DrawBand(&dc, &strip);
}
