#include "CReportDlg.h"

CReportDlg::CReportDlg() : CDialog(IDD, nullptr) {}

CReportDlg::~CReportDlg() = default;

void CReportDlg::SetOwnerPage(CWnd* owner)
{
    m_hOwner = owner ? owner->GetSafeHwnd() : nullptr;
}

void CReportDlg::ShowStatement(bool daily, const tagRsp6007&, const std::string& date)
{
    m_daily = daily;
    m_date = date;
    SetWindowText(daily ? "日结单查询" : "月结单查询");
    ShowWindow(SW_SHOW);
}

void CReportDlg::ShowDetailList(const std::vector<ReportLine>& lines, const CString& title, const CString& heading)
{
    SetWindowText(title);
    m_heading = heading;
    m_lines = lines;
    ShowWindow(SW_SHOW);
}

BOOL CReportDlg::OnInitDialog()
{
    return CDialog::OnInitDialog();
}

void CReportDlg::OnOK() {}

void CReportDlg::OnCancel()
{
    if (m_hOwner && ::IsWindow(m_hOwner))
        ::SendMessage(m_hOwner, kClosedMessage, 0, 0);
    DestroyWindow();
}

void CReportDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    delete this;
}
