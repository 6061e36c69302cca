/*
 * Shows held wealth products one page at a time. Opening the dialog skins the grid, adds ten
 * centred columns and asks for page 1. Each paging button only changes m_page, and Refresh does
 * the rest: the B010 query fills m_rows and the page count, each row becomes grid texts numbered
 * from its page and index, and then the grid and the paging bar are filled.
 */
#include "CLCCHYCHPFECHXDlg.h"

#include "CDataExchange.h"

#include "FinanceMagPkt.h"
#include "GridSkin.h"
#include "SessionValues.h"
#include "WealthPageKit.h"

BEGIN_MESSAGE_MAP(CLCCHYCHPFECHXDlg, CListBaseDlg)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCCHYCHPFECHXDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCCHYCHPFECHXDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCCHYCHPFECHXDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCCHYCHPFECHXDlg::OnLastPage)
END_MESSAGE_MAP()

void CLCCHYCHPFECHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
}

BOOL CLCCHYCHPFECHXDlg::OnInitDialog()
{
    // The grid is assigned to m_pList before the base class initialises, so it is already set
    // while that runs.
    m_pList = &m_grid;
    CListBaseDlg::OnInitDialog();
    InitGridSkin(m_grid, 21, 25);
    wealth::InsertCentredColumns(m_grid, {{"序号", 60}, {"卡号", 150}, {"产品名称", 250}, {"产品代码", 80},
                                          {"成本金额", 100}, {"当前余额", 100}, {"预期年化收益率", 100},
                                          {"收益附加说明", 100}, {"成立日", 80}, {"到期日", 80}});
    m_page = 1;
    m_pages = 0;
    Refresh();
    return TRUE;
}

void CLCCHYCHPFECHXDlg::Query()
{
    FinanceMagPkt::tagReq1010 req(m_page, SessionValues::WealthAccount(), SessionValues::WealthSettleAccount());
    FinanceMagPkt::tagRsp1010 rsp;
    wealth::QueryListPage("B010", req, rsp, m_page, m_pages, m_rows);
}

void CLCCHYCHPFECHXDlg::Refresh()
{
    Query();
    std::vector<wealth::RowTexts> texts;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        texts.push_back(wealth::HeldShareTexts(m_rows[i], m_page, static_cast<int>(i)));
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

// The handlers only move m_page; Refresh then queries that page and redraws the grid and the
// paging bar from the reply.
void CLCCHYCHPFECHXDlg::OnFirstPage() { m_page = 1; Refresh(); }
void CLCCHYCHPFECHXDlg::OnPrevPage() { --m_page; Refresh(); }
void CLCCHYCHPFECHXDlg::OnNextPage() { ++m_page; Refresh(); }
void CLCCHYCHPFECHXDlg::OnLastPage() { m_page = m_pages; Refresh(); }
