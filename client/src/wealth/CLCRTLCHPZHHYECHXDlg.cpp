/*
 * Lists real-time product balances page by page from the moment the page opens. Query passes the
 * paging state to lcTranHandler.QueryRealtimeBalances. Refresh then builds the grid from the
 * handler's kept RealtimeBalances list rather than from a member of this page. The paging buttons
 * change m_page and call Refresh, following the same pattern as the other list pages.
 */
#include "CLCRTLCHPZHHYECHXDlg.h"

#include "CDataExchange.h"

#include "GridSkin.h"
#include "LCTranHandler.h"
#include "WealthPageKit.h"

BEGIN_MESSAGE_MAP(CLCRTLCHPZHHYECHXDlg, CListBaseDlg)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCRTLCHPZHHYECHXDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCRTLCHPZHHYECHXDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCRTLCHPZHHYECHXDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCRTLCHPZHHYECHXDlg::OnLastPage)
END_MESSAGE_MAP()

void CLCRTLCHPZHHYECHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
}

BOOL CLCRTLCHPZHHYECHXDlg::OnInitDialog()
{
    m_pList = &m_grid;
    CListBaseDlg::OnInitDialog();
    InitGridSkin(m_grid, 21, 25);
    wealth::InsertCentredColumns(m_grid, {{"产品名称", 150}, {"产品号", 100}, {"单号", 60}, {"挂靠帐号", 150},
                                          {"当前份额", 150}, {"待结转份额", 150}});
    m_page = 1;
    m_pages = 0;
    Refresh();
    return TRUE;
}

void CLCRTLCHPZHHYECHXDlg::Query()
{
    // Both m_page and m_pages are handed to the handler, which does the request for this page.
    lcTranHandler.QueryRealtimeBalances(m_page, m_pages);
}

void CLCRTLCHPZHHYECHXDlg::Refresh()
{
    Query();
    std::vector<wealth::RowTexts> texts;
    // The rows come from the handler's kept list, so the page stores no rows of its own.
    for (const std::string& row : lcTranHandler.RealtimeBalances())
        texts.push_back(wealth::RealtimeTexts(row));
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

void CLCRTLCHPZHHYECHXDlg::OnFirstPage() { m_page = 1; Refresh(); }
void CLCRTLCHPZHHYECHXDlg::OnPrevPage() { --m_page; Refresh(); }
void CLCRTLCHPZHHYECHXDlg::OnNextPage() { ++m_page; Refresh(); }
void CLCRTLCHPZHHYECHXDlg::OnLastPage() { m_page = m_pages; Refresh(); }
