/*
 * Holdings list: each refresh has theJJTranHandler query one page of holdings by m_paging. It then
 * fills the nine-column grid from the handler's Holdings() and updates the previous and next
 * buttons. Unlike the order lists, the rows are kept in the handler, not in this dialog.
 */
#include "CJJDQCHYCHPCHXDlg.h"

#include "CDataExchange.h"

#include "FundPageSupport.h"
#include "FundResource.h"
#include "GridSkin.h"

BEGIN_MESSAGE_MAP(CJJDQCHYCHPCHXDlg, CListBaseDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJDQCHYCHPCHXDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJDQCHYCHPCHXDlg::OnNextPage)
END_MESSAGE_MAP()

CJJDQCHYCHPCHXDlg::CJJDQCHYCHPCHXDlg() : CListBaseDlg(IDD_JJ_DQCHYCHPCHX, nullptr) {}

void CJJDQCHYCHPCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
}

BOOL CJJDQCHYCHPCHXDlg::OnInitDialog()
{
    CListBaseDlg::OnInitDialog();
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    UsePrevNextOnly(*this);
    AddColumns(m_grid, {{"基金代码", 120, LVCFMT_CENTER},
                        {"基金名称", 200, LVCFMT_CENTER},
                        {"可用份额（份）", 150, LVCFMT_CENTER},
                        {"冻结份额（份）", 150, LVCFMT_CENTER},
                        {"最新净值", 120, LVCFMT_CENTER},
                        {"累计净值", 120, LVCFMT_CENTER},
                        {"市值（元）", 120, LVCFMT_CENTER},
                        {"分红方式", 120, LVCFMT_CENTER},
                        {"基金状态", 120, LVCFMT_CENTER}});
    // Paging starts from its reset state before the first query is made.
    m_paging.Reset();
    Refresh(true);
    return TRUE;
}

void CJJDQCHYCHPCHXDlg::Refresh(bool forward)
{
    // The grid is drawn from what the handler holds after this query, not from a copy kept by the
    // dialog.
    theJJTranHandler.QueryHoldings(m_paging, forward);
    FillHoldingsGrid(m_grid, theJJTranHandler.Holdings(), true);
    ShowIndexPaging(*this, m_paging);
}

// Previous steps the start index back one page size and queries backward, while next steps it
// forward and queries forward.
void CJJDQCHYCHPCHXDlg::OnPrevPage()
{
    m_paging.start -= m_paging.pageSize;
    Refresh(false);
}

void CJJDQCHYCHPCHXDlg::OnNextPage()
{
    m_paging.start += m_paging.pageSize;
    Refresh(true);
}
