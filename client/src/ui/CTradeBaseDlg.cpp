#include "CTradeBaseDlg.h"

#include "CPaintDC.h"

BEGIN_MESSAGE_MAP(CTradeBaseDlg, CListBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CTradeBaseDlg::CTradeBaseDlg(UINT nIDTemplate, CWnd* pParent) : CListBaseDlg(nIDTemplate, pParent) {}

CTradeBaseDlg::~CTradeBaseDlg() = default;

int CTradeBaseDlg::GetListTop()
{
    return m_nListTop;
}

int CTradeBaseDlg::GetListHeight(int clientHeight)
{
    return clientHeight - m_nTradeBandHeight - GetListTop() - 36 - (m_bShowPagingBar ? 27 : 0);
}

void CTradeBaseDlg::GetMovableControls(std::vector<int>& ids)
{
    ids.clear();
}

BOOL CTradeBaseDlg::OnInitDialog()
{
    CListBaseDlg::OnInitDialog();
    m_picTradeBand.Load(SkinFile("TradeBK.bmp"));
    CreateTitleLabel(0xFFFF, m_lblTrade, "交易信息");
    m_bInitialised = true;
    return TRUE;
}

void CTradeBaseDlg::OnSize(UINT nType, int cx, int cy)
{
    CListBaseDlg::OnSize(nType, cx, cy);
    if (::IsWindow(m_lblTrade.GetSafeHwnd()))
        m_lblTrade.MoveWindow(20, cy - m_nTradeBandHeight, 200, 30);
    const int d = 768 - ::GetSystemMetrics(SM_CYSCREEN);
    if (d <= 0 || m_bMovedOnce || !m_bInitialised)
        return;
    m_bMovedOnce = true;
    std::vector<int> ids;
    GetMovableControls(ids);
    for (int id : ids) {
        CWnd* ctrl = GetDlgItem(id);
        if (ctrl == nullptr)
            continue;
        CRect r;
        ctrl->GetWindowRect(&r);
        ScreenToClient(&r);
        ctrl->MoveWindow(r.left, r.top - d, r.Width(), r.Height());
    }
}

void CTradeBaseDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const int w = client.Width();
    const int top = client.Height() - m_nTradeBandHeight;
    const CRect band(10, top, w - 10, top + 100);
    m_picTradeBand.Draw(&dc, &band);
    const int t = GetListTop();
    const CRect title(10, t, w - 10, t + 31);
    m_picTitleBand.Draw(&dc, &title);
    const CRect paging(10, top - 32, w - 10, top - 5);
    m_picPagingBand.Draw(&dc, &paging);
}
