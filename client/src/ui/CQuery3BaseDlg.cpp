/*
 * Paints a criteria band and a result band, each with a title label. The result band grows to
 * cover the template controls recorded before the base initialisation runs.
 */
#include "CQuery3BaseDlg.h"

#include "CPaintDC.h"

BEGIN_MESSAGE_MAP(CQuery3BaseDlg, CBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQuery3BaseDlg::CQuery3BaseDlg(UINT nIDTemplate, CWnd* pParent) : CBaseDlg(nIDTemplate, pParent) {}

CQuery3BaseDlg::~CQuery3BaseDlg() = default;

BOOL CQuery3BaseDlg::OnInitDialog()
{
    m_resultControls = TemplateControls(65);
    CBaseDlg::OnInitDialog();
    m_picCriteriaBand.Load(SkinFile("query_bk2.bmp"));
    m_picResultBand.Load(SkinFile("TradeBK.bmp"));
    CreateTitleLabel(0xFFFF, m_lblCriteria, "查询条件");
    CreateTitleLabel(0xFFFF, m_lblResult, "查询结果");
    return TRUE;
}

void CQuery3BaseDlg::OnSize(UINT nType, int cx, int cy)
{
    CBaseDlg::OnSize(nType, cx, cy);
    // The labels are moved only once they exist, since WM_SIZE can arrive first.
    if (::IsWindow(m_lblCriteria.GetSafeHwnd()))
        m_lblCriteria.MoveWindow(20, 15, 100, 30);
    if (::IsWindow(m_lblResult.GetSafeHwnd()))
        m_lblResult.MoveWindow(20, 70, 200, 30);
}

void CQuery3BaseDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect criteria(10, 10, client.Width() - 10, 54);
    m_picCriteriaBand.DrawBand(&dc, &criteria);
    // With an 800-wide client both bands run from x 10 to 790, and the result band's bottom is at
    // least 165.
    const CRect result(10, 65, client.Width() - 10, BandBottom(m_resultControls, 165));
    m_picResultBand.DrawBand(&dc, &result);
}
