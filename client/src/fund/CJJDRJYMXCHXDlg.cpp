/*
 * Today's fund orders: Refresh queries one page into m_orders through theJJTranHandler and then
 * redraws through OnRefill. The first and last page buttons are also mapped to OnRefill. That only
 * redraws the grid and the paging buttons from the rows already held, without a new query.
 */
#include "CJJDRJYMXCHXDlg.h"

#include "CDataExchange.h"

#include "FundPageSupport.h"
#include "FundResource.h"
#include "GridSkin.h"

// First and last do not page; both only redraw the current rows.
BEGIN_MESSAGE_MAP(CJJDRJYMXCHXDlg, CListBaseDlg)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJDRJYMXCHXDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJDRJYMXCHXDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CJJDRJYMXCHXDlg::OnRefill)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CJJDRJYMXCHXDlg::OnRefill)
END_MESSAGE_MAP()

CJJDRJYMXCHXDlg::CJJDRJYMXCHXDlg() : CListBaseDlg(IDD_JJ_DRJYMXCHX, nullptr) {}

void CJJDRJYMXCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
}

BOOL CJJDRJYMXCHXDlg::OnInitDialog()
{
    CListBaseDlg::OnInitDialog();
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    UsePrevNextOnly(*this);
    AddOrderColumns(m_grid);
    m_paging.Reset();
    Refresh(true);
    return TRUE;
}

void CJJDRJYMXCHXDlg::Refresh(bool forward)
{
    theJJTranHandler.QueryOrders(m_orders, m_paging, forward);
    OnRefill();
}

void CJJDRJYMXCHXDlg::OnRefill()
{
    FillOrdersGrid(m_grid, m_orders);
    ShowIndexPaging(*this, m_paging);
}

// The start index moves by one page size; previous queries backward and next queries forward.
void CJJDRJYMXCHXDlg::OnPrevPage()
{
    m_paging.start -= m_paging.pageSize;
    Refresh(false);
}

void CJJDRJYMXCHXDlg::OnNextPage()
{
    m_paging.start += m_paging.pageSize;
    Refresh(true);
}
