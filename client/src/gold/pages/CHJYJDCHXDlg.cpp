/*
 * Runs the monthly statement page: a month edit, a month picker child placed under it, and a query
 * button. The picker posts kPickedMessage with a year and a month (0 from its year buttons); that
 * rewrites the edit and hides the picker. The query reads the edit only when CHJStatementQuery
 * asks for the date, and the report window's closing message is passed back to that query object.
 */
#include "CHJYJDCHXDlg.h"

#include "CHJTranHandler.h"
#include "GoldRiskForms.h"
#include "GoldRiskPageSupport.h"
#include "HJSessionInfo.h"

#include "CDataExchange.h"
#include "CTime.h"

#include "GoldRiskResource.h"

static_assert(CHJYJDCHXDlg::IDD == GR_IDD_MONTHLY_STATEMENT);

BEGIN_MESSAGE_MAP(CHJYJDCHXDlg, CModifyBaseDlg)
    ON_BN_CLICKED(GR_IDC_STATEMENT_CALENDAR, &CHJYJDCHXDlg::OnCalendar)
    ON_MESSAGE(CMonthCalendarDlg::kPickedMessage, &CHJYJDCHXDlg::OnMonthPicked)
    ON_BN_CLICKED(GR_IDC_QUERY, &CHJYJDCHXDlg::OnQuery)
    ON_MESSAGE(WM_USER + 2, &CHJYJDCHXDlg::OnReportClosed)
END_MESSAGE_MAP()

CHJYJDCHXDlg::CHJYJDCHXDlg() : CModifyBaseDlg(IDD, nullptr), m_query(&theHJTranHandler) {}

CHJYJDCHXDlg::~CHJYJDCHXDlg()
{
    // The picker is a member window, so it is destroyed here if it still exists when the page
    // object goes away.
    if (::IsWindow(m_picker.GetSafeHwnd()))
        m_picker.DestroyWindow();
}

void CHJYJDCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GR_IDC_STATEMENT_MONTH, m_editMonth);
    DDX_Control(pDX, GR_IDC_STATEMENT_LABEL, m_lblMonth);
    DDX_Control(pDX, GR_IDC_QUERY, m_btnQuery);
}

BOOL CHJYJDCHXDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    if (m_picker.Create(CMonthCalendarDlg::IDD, this)) {
        CRect edit;
        m_editMonth.GetWindowRect(&edit);
        // The edit's rectangle comes in screen coordinates. Converted to this page's client
        // coordinates, it places the picker right below the edit at the picker's own size.
        ScreenToClient(&edit);
        CRect own;
        m_picker.GetWindowRect(&own);
        m_picker.MoveWindow(edit.left, edit.bottom, own.Width(), own.Height());
        m_picker.ShowWindow(SW_HIDE);
    }
    const CTime now = CTime::GetCurrentTime();
    m_editMonth.SetWindowText(goldrisk::MonthText(hjSessionInfo.LastExchDate(), now.GetYear(), now.GetMonth()));
    goldrisk::RightAligned(m_lblMonth);
    SkinQueryButton(m_btnQuery);
    return TRUE;
}

void CHJYJDCHXDlg::OnCalendar()
{
    if (!::IsWindow(m_picker.GetSafeHwnd()))
        return;
    m_picker.ShowWindow(m_picker.IsWindowVisible() ? SW_HIDE : SW_SHOW);
}

LRESULT CHJYJDCHXDlg::OnMonthPicked(WPARAM year, LPARAM month)
{
    int m = static_cast<int>(month);
    // Month 0 comes from a year button, so the month already in the edit is kept: "2025-3" with
    // year 2026 posted becomes "2026-3".
    if (m == 0) {
        CString text;
        m_editMonth.GetWindowText(text);
        m = goldrisk::MonthOfText(text);
    }
    CString text;
    text.Format("%d-%d", static_cast<int>(year), m);
    m_editMonth.SetWindowText(text);
    if (::IsWindow(m_picker.GetSafeHwnd()))
        m_picker.ShowWindow(SW_HIDE);
    return 0;
}

void CHJYJDCHXDlg::OnQuery()
{
    // The date text is built inside the callback, so it reflects the edit at the moment the query
    // calls it.
    m_query.Run(this, false, [this] {
        CString text;
        m_editMonth.GetWindowText(text);
        return goldrisk::MonthDateText(text);
    });
}

LRESULT CHJYJDCHXDlg::OnReportClosed(WPARAM, LPARAM)
{
    m_query.OnReportClosed();
    return 0;
}
