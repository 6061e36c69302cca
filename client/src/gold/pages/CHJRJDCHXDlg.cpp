/*
 * The daily statement page hands its query to m_query, a CHJStatementQuery bound to the global
 * gold handler, with daily set to true. The query button and the WM_HJ_RUN_STATEMENT_QUERY message
 * both take this path. The report window's WM_USER+2 clears m_query's hold on it, so that a later
 * query may open a new window.
 */
#include "CHJRJDCHXDlg.h"

#include "CHJTranHandler.h"
#include "GoldRiskPageSupport.h"
#include "GoldUiFunctions.h"
#include "HJPageMessages.h"
#include "HJSessionInfo.h"

#include "CDataExchange.h"

#include "GoldRiskResource.h"

static_assert(CHJRJDCHXDlg::IDD == GR_IDD_DAILY_STATEMENT);

BEGIN_MESSAGE_MAP(CHJRJDCHXDlg, CModifyBaseDlg)
    ON_BN_CLICKED(GR_IDC_QUERY, &CHJRJDCHXDlg::OnQuery)
    ON_MESSAGE(WM_USER + 2, &CHJRJDCHXDlg::OnReportClosed)
    ON_MESSAGE(WM_HJ_RUN_STATEMENT_QUERY, &CHJRJDCHXDlg::OnRunQuery)
END_MESSAGE_MAP()

CHJRJDCHXDlg::CHJRJDCHXDlg() : CModifyBaseDlg(IDD, nullptr), m_query(&theHJTranHandler) {}

CHJRJDCHXDlg::~CHJRJDCHXDlg() = default;

void CHJRJDCHXDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GR_IDC_STATEMENT_DATE, m_date);
    DDX_Control(pDX, GR_IDC_STATEMENT_LABEL, m_lblDate);
    DDX_Control(pDX, GR_IDC_QUERY, m_btnQuery);
}

BOOL CHJRJDCHXDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    // The picker starts at the session's last trading date, not the exchange date the other query
    // pages use.
    goldrisk::SetPickerDate(m_date, hjSessionInfo.LastExchDate());
    goldrisk::RightAligned(m_lblDate);
    SkinQueryButton(m_btnQuery);
    return TRUE;
}

void CHJRJDCHXDlg::OnQuery()
{
    // The date is read through a lambda, so it is taken only after Run has checked that no report
    // window of this page is open.
    m_query.Run(this, true, [this] { return std::string(GetDateText(m_date).GetString()); });
}

LRESULT CHJRJDCHXDlg::OnReportClosed(WPARAM, LPARAM)
{
    m_query.OnReportClosed();
    return 0;
}

LRESULT CHJRJDCHXDlg::OnRunQuery(WPARAM, LPARAM)
{
    OnQuery();
    return 0;
}
