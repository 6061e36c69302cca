/*
 * Queries transaction history over a date range the user chooses, one page at a time. On opening
 * nothing is sent: the paging bar shows no data, and the pickers default to yesterday and a month
 * ago. OnQuery and the paging buttons set m_page and then call Refresh. Refresh runs Query, which
 * reads both pickers and checks the range against today before sending B008. A refused range shows
 * its message and goes through ClearResult, which resets the paging state to 0 of 0, empties
 * m_rows and the grid, and turns the paging bar off. Because the pickers are read on every call,
 * paging after a date is edited queries the new range.
 */
#include "CLCLSJYMXCHXDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "ClockDates.h"
#include "DatePicker.h"
#include "FinanceMagPkt.h"
#include "GridSkin.h"
#include "SessionValues.h"
#include "WealthChecks.h"
#include "WealthPageKit.h"

BEGIN_MESSAGE_MAP(CLCLSJYMXCHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(IDC_LC_QUERY, &CLCLSJYMXCHXDlg::OnQuery)
    ON_BN_CLICKED(IDC_LC_FIRST, &CLCLSJYMXCHXDlg::OnFirstPage)
    ON_BN_CLICKED(IDC_LC_PREV, &CLCLSJYMXCHXDlg::OnPrevPage)
    ON_BN_CLICKED(IDC_LC_NEXT, &CLCLSJYMXCHXDlg::OnNextPage)
    ON_BN_CLICKED(IDC_LC_LAST, &CLCLSJYMXCHXDlg::OnLastPage)
END_MESSAGE_MAP()

void CLCLSJYMXCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_FROM, m_from);
    DDX_Control(pDX, IDC_LC_TO, m_to);
    DDX_Control(pDX, IDC_LC_GRID, m_grid);
    DDX_Control(pDX, IDC_LC_CAP1, m_capFrom);
    DDX_Control(pDX, IDC_LC_CAP2, m_capTo);
    DDX_Control(pDX, IDC_LC_QUERY, m_btnQuery);
}

BOOL CLCLSJYMXCHXDlg::OnInitDialog()
{
    m_pList = &m_grid;
    // The number of criteria rows is set before the base OnInitDialog.
    SetCriteriaRows(2);
    CQueryBaseDlg::OnInitDialog();
    InitGridSkin(m_grid, 21, 25);
    SkinQueryButton(m_btnQuery);
    for (CGuiLabel* l : {&m_capFrom, &m_capTo}) {
        l->SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        l->Invalidate();
    }
    wealth::InsertCentredColumns(m_grid, {{"序号", 40}, {"产品名称", 250}, {"交易时间", 120}, {"状态", 80},
                                          {"卡号", 120}, {"交易类别", 120}, {"成交金额", 80}, {"当前余额", 80},
                                          {"交易渠道", 80}});
    // Starts with paging at 0 of 0, so no request is sent when the page opens.
    wealth::ApplyPaging(*this, 0, 0);
    // Subtracting 86400 seconds makes the last date yesterday; opened at 10:00 on the 15th, it
    // shows the 14th.
    m_to.SetTime(CTime::GetCurrentTime() - CTimeSpan(0, 0, 0, 86400));
    SetCtrlDateMonthAgo(m_from);
    return TRUE;
}

void CLCLSJYMXCHXDlg::ClearResult()
{
    m_page = m_pages = 0;
    m_rows.clear();
    m_grid.DeleteAllItems();
    wealth::ApplyPaging(*this, 0, 0);
}

bool CLCLSJYMXCHXDlg::Query()
{
    const CString from = GetCtrlDate(m_from), to = GetCtrlDate(m_to);
    // An empty string means the range is accepted, and any other text is the message to show.
    const CString refused = wealth::CheckHistoryRange(from, to, TodayString());
    if (!refused.IsEmpty()) {
        ShowPrompt(refused, 2, 1, 0);
        // The old result is dropped too, so no grid is left on screen for a range that was
        // refused.
        ClearResult();
        return false;
    }
    FinanceMagPkt::tagReq1008 req(m_page, SessionValues::WealthAccount(), from.Str(), to.Str());
    FinanceMagPkt::tagRsp1008 rsp;
    wealth::QueryListPage("B008", req, rsp, m_page, m_pages, m_rows);
    return true;
}

void CLCLSJYMXCHXDlg::Refresh()
{
    // After a refusal ClearResult has already reset the grid and the paging bar, so there is
    // nothing left to fill.
    if (!Query())
        return;
    std::vector<wealth::RowTexts> texts;
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        texts.push_back(wealth::TransactionTexts(m_rows[i], m_page, static_cast<int>(i)));
    wealth::FillGrid(m_grid, texts);
    wealth::ApplyPaging(*this, m_page, m_pages);
}

// A new query also resets m_pages, so the page count from an older range is not kept.
void CLCLSJYMXCHXDlg::OnQuery() { m_page = 1; m_pages = 0; Refresh(); }
void CLCLSJYMXCHXDlg::OnFirstPage() { m_page = 1; Refresh(); }
void CLCLSJYMXCHXDlg::OnPrevPage() { --m_page; Refresh(); }
void CLCLSJYMXCHXDlg::OnNextPage() { ++m_page; Refresh(); }
// Uses the page count from the last reply; after a refusal that count is 0.
void CLCLSJYMXCHXDlg::OnLastPage() { m_page = m_pages; Refresh(); }
