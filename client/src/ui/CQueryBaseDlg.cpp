/*
 * Puts a criteria band above the list of CListBaseDlg. The criteria row count chooses the list
 * top, the list height, the band picture and the band's painted bottom, and these four must stay
 * in step.
 */
#include "CQueryBaseDlg.h"

#include "CPaintDC.h"

BEGIN_MESSAGE_MAP(CQueryBaseDlg, CListBaseDlg)
    ON_WM_SIZE()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CQueryBaseDlg::CQueryBaseDlg(UINT nIDTemplate, CWnd* pParent) : CListBaseDlg(nIDTemplate, pParent) {}

CQueryBaseDlg::~CQueryBaseDlg() = default;

int CQueryBaseDlg::GetListTop()
{
    const int r = m_nCriteriaRows;
    if (r < 3)
        return 65;
    if (r <= 4)
        return 110;
    if (r <= 6)
        return 136;
    // Above 6 rows the count itself is the top in pixels, so 120 gives a top of 120.
    return r;
}

int CQueryBaseDlg::GetListHeight(int clientHeight)
{
    const int h = clientHeight - GetListTop() - 68;
    // A 600-high client with 3 rows gives 600 - 110 - 68 = 422, or 449 with the paging bar hidden.
    return m_bShowPagingBar ? h : h + 27;
}

BOOL CQueryBaseDlg::OnInitDialog()
{
    CListBaseDlg::OnInitDialog();
    // Uses the same split at 3 rows as GetListTop and GetCriteriaBandBottom.
    m_picCriteriaBand.Load(SkinFile(m_nCriteriaRows < 3 ? "query_bk2.bmp" : "TradeBK.bmp"));
    CreateTitleLabel(0xFFFF, m_lblCriteria, "查询条件");
    return TRUE;
}

void CQueryBaseDlg::ShowPagingControls(bool first, bool prev, bool next, bool last, bool sep1, bool curPage,
                                       bool sep2)
{
    const std::pair<CWnd*, bool> controls[] = {
        {&m_btnFirst, first}, {&m_btnPrev, prev}, {&m_btnNext, next},         {&m_btnLast, last},
        {&m_sep1, sep1},      {&m_lblCurPage, curPage}, {&m_sep2, sep2}, {&m_lblPageCount, false},
    };
    for (const auto& [wnd, show] : controls)
        if (::IsWindow(wnd->GetSafeHwnd()))
            wnd->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void CQueryBaseDlg::OnSize(UINT nType, int cx, int cy)
{
    CListBaseDlg::OnSize(nType, cx, cy);
    if (::IsWindow(m_lblCriteria.GetSafeHwnd()))
        m_lblCriteria.MoveWindow(20, 15, 100, 30);
}

void CQueryBaseDlg::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    const CRect criteria(10, 10, client.Width() - 10, GetCriteriaBandBottom());
    m_picCriteriaBand.DrawBand(&dc, &criteria);
    PaintListBands(dc, client.Width());
}
