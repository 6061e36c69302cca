/*
 * Lists today's wealth-management transactions page by page, fetching the first page as soon as
 * the dialog opens. OnInitDialog sets up the grid and its columns, puts the paging state at page 1
 * of 0 and calls Refresh. Refresh asks Query for the page in m_page, turns each row in m_rows into
 * grid texts, fills the grid and updates the paging bar. Query sends B008 through QueryListPage
 * with m_page, m_pages and m_rows. Each paging button changes m_page first and then calls Refresh,
 * so every page is a new request.
 */
#include "CLCDRJYMXCHXDlg.h"

#include "CDataExchange.h"

#include "ClockDates.h"
#include "FinanceMagPkt.h"
#include "GridSkin.h"
#include "SessionValues.h"
#include "WealthPageKit.h"

BEGIN_MESSAGE_MAP(CLCDRJYMXCHXDlg, CListBaseDlg)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCDRJYMXCHXDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCDRJYMXCHXDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCDRJYMXCHXDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCDRJYMXCHXDlg::OnLastPage)
END_MESSAGE_MAP()

void CLCDRJYMXCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CListBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
}

BOOL CLCDRJYMXCHXDlg::OnInitDialog()
{
    // m_pList is set before the base OnInitDialog so that call, which runs next, can already find
    // the grid.
    m_pList = &m_grid;
    CListBaseDlg::OnInitDialog();
    InitGridSkin(m_grid, 21, 25);
    wealth::InsertCentredColumns(m_grid, {{"序号", 40}, {"产品名称", 250}, {"交易时间", 120}, {"状态", 80},
                                          {"卡号", 120}, {"交易类别", 120}, {"成交金额", 80}, {"当前余额", 80},
                                          {"交易渠道", 80}});
    m_page = 1;
    m_pages = 0;
    Refresh();
    return TRUE;
}

void CLCDRJYMXCHXDlg::Query()
{
    // Today's date is read again on every query, so a page fetched after midnight asks for the new
    // day's transactions.
    const std::string today = TodayString().Str();
    FinanceMagPkt::tagReq1008 req(m_page, SessionValues::WealthAccount(), today, today);
    FinanceMagPkt::tagRsp1008 rsp;
    wealth::QueryListPage("B008", req, rsp, m_page, m_pages, m_rows);
}

void CLCDRJYMXCHXDlg::Refresh()
{
    Query();
    std::vector<wealth::RowTexts> texts;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        texts.push_back(wealth::TransactionTexts(m_rows[i], m_page, static_cast<int>(i)));
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

void CLCDRJYMXCHXDlg::OnFirstPage() { m_page = 1; Refresh(); }
void CLCDRJYMXCHXDlg::OnPrevPage() { --m_page; Refresh(); }
void CLCDRJYMXCHXDlg::OnNextPage() { ++m_page; Refresh(); }
// Jumps to the page count from the most recent reply.
void CLCDRJYMXCHXDlg::OnLastPage() { m_page = m_pages; Refresh(); }
