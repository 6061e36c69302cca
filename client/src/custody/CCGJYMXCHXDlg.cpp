/*
 * Runs the paged transfer-detail query for one custody account, in today's or history mode.
 * OnQuery checks the inputs, stores the criteria in m_paging and asks for page 1. The paging
 * buttons reuse those stored criteria and only move the page, so QueryPage always builds its
 * request from m_paging, never from the controls. QueryPage either fills the grid through ShowRows
 * and updates the buttons and label, or falls back to ShowNoResult, which clears m_paging.
 * SetHistoryMode writes to the pickers, so it must run after the window exists.
 */
#include "CCGJYMXCHXDlg.h"

#include "ClockDates.h"
#include "CustodyAccounts.h"
#include "CustodyForms.h"
#include "CustodyPageSupport.h"
#include "DatePicker.h"
#include "GridSkin.h"

#include "CDataExchange.h"

#include "CustodyResource.h"

static_assert(CCGJYMXCHXDlg::IDD_TODAY == IDD_CG_DETAILS_TODAY);
static_assert(CCGJYMXCHXDlg::IDD_HISTORY == IDD_CG_DETAILS_HISTORY);

BEGIN_MESSAGE_MAP(CCGJYMXCHXDlg, CQueryBaseDlg)
    ON_BN_CLICKED(IDC_CG_QUERY, &CCGJYMXCHXDlg::OnQuery)
    ON_BN_CLICKED(CListBaseDlg::IDC_PREVPAGE, &CCGJYMXCHXDlg::OnPrevPage)
    ON_BN_CLICKED(CListBaseDlg::IDC_NEXTPAGE, &CCGJYMXCHXDlg::OnNextPage)
END_MESSAGE_MAP()

CCGJYMXCHXDlg::CCGJYMXCHXDlg(int criteriaRows) : CQueryBaseDlg(IDD_TODAY, nullptr)
{
    SetCriteriaRows(criteriaRows);
}

void CCGJYMXCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CQueryBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CG_FIRM, m_cmbFirm);
    DDX_Control(pDX, IDC_CG_START_DATE, m_dtStart);
    DDX_Control(pDX, IDC_CG_END_DATE, m_dtEnd);
    DDX_Control(pDX, IDC_CG_GRID, m_grid);
    DDX_Control(pDX, IDC_CG_QUERY, m_btnQuery);
}

BOOL CCGJYMXCHXDlg::OnInitDialog()
{
    // Set before the base initialization runs, so the grid is already in place when the base sets
    // itself up.
    m_pList = &m_grid;
    CQueryBaseDlg::OnInitDialog();
    CustodyPages::FillCustodyAccountCombo(m_cmbFirm);
    const struct {
        const char* title;
        int width;
    } columns[] = {{"交易日期", 100}, {"交易类型", 100}, {"交易金额", 150}, {"币种", 100}, {"银行账号", 150}};
    int i = 0;
    for (const auto& c : columns)
        m_grid.InsertColumn(i++, c.title, LVCFMT_LEFT, c.width);
    SkinQueryButton(m_btnQuery);
    InitGridSkin(m_grid, 21, 25);
    ShowPagingControls(false, true, true, false, true, true, false);
    // the day the page is made: today's mode asks for it, whenever it is sent
    const CTime now = CTime::GetCurrentTime();
    m_dtStart.SetTime(now);
    m_dtEnd.SetTime(now);
    // No criteria are kept yet, so both page buttons start disabled and the label shows page 0.
    EnablePaging(false, false);
    SetCurPageText(0);
    return TRUE;
}

void CCGJYMXCHXDlg::SetHistoryMode(bool history)
{
    m_bHistory = history;
    if (!history)
        return;
    SetCtrlDateMonthAgo(m_dtStart);
    // 86400 seconds is one day, so the end picker shows yesterday at the current time of day.
    // SetHistoryMode(false) only records the flag and leaves both pickers as they are.
    m_dtEnd.SetTime(CTime::GetCurrentTime() - CTimeSpan(0, 0, 0, 86400));
}

void CCGJYMXCHXDlg::EnablePaging(bool prev, bool next)
{
    EnablePrevPageButton(prev);
    EnableNextPageButton(next);
    if (CWnd* w = GetDlgItem(IDC_CG_PREV_HIDDEN))
        w->EnableWindow(prev);
    if (CWnd* w = GetDlgItem(IDC_CG_NEXT_HIDDEN))
        w->EnableWindow(next);
}

void CCGJYMXCHXDlg::OnQuery()
{
    const std::string start = GetCtrlDate(m_dtStart).GetString();
    const std::string end = GetCtrlDate(m_dtEnd).GetString();
    if (m_bHistory) {
        // A refusal tests true when the dates are rejected. Today's mode skips this check because
        // both pickers hold the creation day.
        if (const CustodyForms::Refusal r = CustodyForms::CheckHistoryDates(start, end, TodayString().GetString())) {
            CustodyPages::PromptError(r.text);
            return;
        }
    }
    if (!CustodyPages::SelectedAccount(m_cmbFirm)) {
        CustodyPages::PromptError(CustodyForms::kNoFirm);
        return;
    }
    // The combo's selection index is kept as the firm and later passed to CustodyAccounts::At, so
    // the combo order is taken to match the account list.
    m_paging.Start({start, end, m_cmbFirm.GetCurSel()});
    QueryPage();
}

void CCGJYMXCHXDlg::OnPrevPage()
{
    const CDetailPaging::Criteria& c = m_paging.LastCriteria();
    m_cmbFirm.SetCurSel(c.firm);
    // Puts the kept criteria back into the controls, so any edits since the last query are
    // discarded and the screen matches the page asked for. When Step refuses, nothing is sent.
    SetCtrlDate(c.start.c_str(), m_dtStart);
    SetCtrlDate(c.end.c_str(), m_dtEnd);
    if (m_paging.Step(-1))
        QueryPage();
}

void CCGJYMXCHXDlg::OnNextPage()
{
    const CDetailPaging::Criteria& c = m_paging.LastCriteria();
    m_cmbFirm.SetCurSel(c.firm);
    SetCtrlDate(c.start.c_str(), m_dtStart);
    SetCtrlDate(c.end.c_str(), m_dtEnd);
    if (m_paging.Step(1))
        QueryPage();
}

void CCGJYMXCHXDlg::ShowNoResult()
{
    EnablePaging(false, false);
    m_paging.Clear();
    SetCurPageText(0);
}

void CCGJYMXCHXDlg::QueryPage()
{
    m_grid.DeleteAllItems();
    const CDetailPaging::Criteria& c = m_paging.LastCriteria();
    const CustodyAccount* account = CustodyAccounts::At(c.firm);
    if (!account)
        return ShowNoResult();
    DepositeMagPkt::tagReq1008 req;
    DepositeMagPkt::tagRsp1008 rsp;
    CustodyForms::BuildDetails(req, *account, c.start, c.end, m_paging.Page());
    // Any outcome other than kDone ends the same way as an empty result.
    if (CustodyPages::RunCustodyRequest("C008", req, rsp, "YY0053") != CustodyPages::ERequest::kDone)
        return ShowNoResult();
    ShowRows(rsp.rows);
    // The reply's last-page flag goes to CDetailPaging, which decides whether the next button
    // stays enabled.
    EnablePaging(m_paging.PrevEnabled(), m_paging.NextEnabled(rsp.IsLastPage()));
    SetCurPageText(m_paging.Page());
}

void CCGJYMXCHXDlg::ShowRows(const std::vector<DepositeMagPkt::tagDetailRow>& rows)
{
    m_grid.SetRedraw(FALSE);   // one repaint for the whole page of rows
    // Cleared again because ShowRows is public and may be called without QueryPage.
    m_grid.DeleteAllItems();
    int n = 0;
    for (const DepositeMagPkt::tagDetailRow& row : rows) {
        const auto texts = CDetailPaging::RowTexts(row);
        // RowTexts must yield at least five strings: the first fills the item, and indices 1 to 4
        // fill the sub-items of the returned item index.
        const int item = m_grid.InsertItem(n++, texts[0].c_str());
        for (int col = 1; col < 5; ++col)
            m_grid.SetItemText(item, col, texts[static_cast<std::size_t>(col)].c_str());
    }
    m_grid.SetRedraw(TRUE);
    m_grid.Invalidate();
}
