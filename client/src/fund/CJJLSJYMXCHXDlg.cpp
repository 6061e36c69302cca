/*
 * Queries fund transaction history over a date range, one page at a time. OnQuery reads and checks
 * the two pickers, stores the range in m_strBegin and m_strEnd, and requests page 1. The paging
 * buttons move m_nPage and request again with that stored range. QueryHistory fills the handler's
 * history list and is passed m_nLastPage. UpdatePaging derives the four button states from the two
 * counters, where page 0 means no query is in effect.
 */
#include "CJJLSJYMXCHXDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "ClockDates.h"
#include "DatePicker.h"
#include "FundChecks.h"
#include "FundPageSupport.h"
#include "FundResource.h"
#include "GridSkin.h"
#include "JJTranHandler.h"

BEGIN_MESSAGE_MAP(CJJLSJYMXCHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(IDC_JJ_HIS_QUERY, &CJJLSJYMXCHXDlg::OnQuery)
    ON_BN_CLICKED(CListBaseDlg::IDC_FIRSTPAGE, &CJJLSJYMXCHXDlg::OnFirstPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CJJLSJYMXCHXDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CJJLSJYMXCHXDlg::OnNextPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_LASTPAGE, &CJJLSJYMXCHXDlg::OnLastPage)
END_MESSAGE_MAP()

CJJLSJYMXCHXDlg::CJJLSJYMXCHXDlg() : CQueryBaseDlg(IDD_JJ_LSJYMXCHX, nullptr) {}

void CJJLSJYMXCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_JJ_GRID, m_grid);
    DDX_Control(pDX, IDC_JJ_HIS_BEGIN, m_pickBegin);
    DDX_Control(pDX, IDC_JJ_HIS_END, m_pickEnd);
    DDX_Control(pDX, IDC_JJ_HIS_QUERY, m_btnQuery);
}

BOOL CJJLSJYMXCHXDlg::OnInitDialog()
{
    CQueryBaseDlg::OnInitDialog();
    m_pList = &m_grid;
    InitGridSkin(m_grid, 25, 21);
    AddColumns(m_grid, {{"交易流水号", 120, LVCFMT_CENTER},
                        {"交易名称", 150, LVCFMT_CENTER},
                        {"基金代码", 80, LVCFMT_CENTER},
                        {"基金名称", 250, LVCFMT_CENTER},
                        {"申请(金/份)额", 120, LVCFMT_CENTER},
                        {"申请日期", 80, LVCFMT_CENTER},
                        {"委托状态", 120, LVCFMT_CENTER}});
    // Both counters at 0 mark that no query has run, so UpdatePaging turns every button off.
    m_nPage = 0;
    m_nLastPage = 0;
    UsePrevNextOnly(*this);
    UpdatePaging();
    SkinQueryButton(m_btnQuery);
    // The end date starts at today and the begin date one month earlier.
    m_pickEnd.SetTime(CTime::GetCurrentTime());
    SetCtrlDateMonthAgo(m_pickBegin);
    return TRUE;
}

void CJJLSJYMXCHXDlg::OnQuery()
{
    m_strEnd = GetCtrlDate(m_pickEnd);
    m_strBegin = GetCtrlDate(m_pickBegin);
    if (const auto refusal = FundChecks::CheckHistoryDates(m_strBegin, m_strEnd, TodayString())) {
        ShowPrompt(refusal->message, CPromptDlg::kIconError, 1, 0);
        // A refusal clears the counters, the handler's history and the grid, so no stale page
        // remains to page through.
        Reset();
        return;
    }
    // Page and last page both start at 1; the last-page value left after QueryHistory decides the
    // buttons.
    m_nPage = 1;
    m_nLastPage = 1;
    QueryPage();
}

void CJJLSJYMXCHXDlg::Reset()
{
    m_nPage = 0;
    m_nLastPage = 0;
    theJJTranHandler.ClearHistory();
    m_grid.DeleteAllItems();
    UpdatePaging();
}

void CJJLSJYMXCHXDlg::QueryPage()
{
    theJJTranHandler.QueryHistory(m_strBegin.Str(), m_strEnd.Str(), m_nPage, m_nLastPage);
    FillGrid();
    UpdatePaging();
}

void CJJLSJYMXCHXDlg::FillGrid()
{
    FillHistoryGrid(m_grid, theJJTranHandler.History());
}

void CJJLSJYMXCHXDlg::UpdatePaging()
{
    const int p = m_nPage;
    const int last = m_nLastPage;
    // For example, P = 2 and L = 3 turns all four buttons on; P = 3 and L = 3 leaves first and
    // previous on and turns next and last off.
    if (last == 1 || p == 0) {
        EnableFirstPageButton(false);
        EnablePrevPageButton(false);
        EnableNextPageButton(false);
        EnableLastPageButton(false);
    } else {
        EnableFirstPageButton(p != 1);
        EnablePrevPageButton(p != 1);
        EnableNextPageButton(p != last);
        EnableLastPageButton(p != last);
    }
    SetCurPageText(p);
}

void CJJLSJYMXCHXDlg::OnFirstPage()
{
    m_nPage = 1;
    QueryPage();
}

void CJJLSJYMXCHXDlg::OnPrevPage()
{
    // The previous button is enabled only when P is not 1, so the page never drops below 1 this
    // way.
    --m_nPage;
    QueryPage();
}

void CJJLSJYMXCHXDlg::OnNextPage()
{
    ++m_nPage;
    QueryPage();
}

void CJJLSJYMXCHXDlg::OnLastPage()
{
    // Jumps to the last page known from the previous answer.
    m_nPage = m_nLastPage;
    QueryPage();
}
