/*
 * Shows one risk notice record that the caller has put in m_record. DoDataExchange binds the six
 * caption labels, the content edit and the close button. OnInitDialog skins them, writes the
 * record's fields into the edits and centres the window on the screen.
 */
#include "CHJRiskNotifyDlg.h"

#include "AppPaths.h"
#include "GoldTextFunctions.h"

#include "CDataExchange.h"

#include "GoldResource.h"

static_assert(CHJRiskNotifyDlg::IDD == IDD_HJ_RISK_NOTIFY);

namespace {
// The order matches m_labels: DoDataExchange binds m_labels[i] to kLabelIds[i].
const int kLabelIds[6] = {IDC_HJRISK_TITLE_LABEL,  IDC_HJRISK_ACCT_LABEL, IDC_HJRISK_MARGIN_LABEL,
                          IDC_HJRISK_DEGREE_LABEL, IDC_HJRISK_DATE_LABEL, IDC_HJRISK_CONTENT_LABEL};
}

CHJRiskNotifyDlg::CHJRiskNotifyDlg(CWnd* pParent) : CPopupBaseDlg(IDD, pParent) 
{
    SetToolWindow(true);
}

void CHJRiskNotifyDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    for (int i = 0; i < 6; ++i)
        DDX_Control(pDX, kLabelIds[i], m_labels[i]);
    DDX_Control(pDX, IDC_HJRISK_CONTENT, m_editContent);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
}

BOOL CHJRiskNotifyDlg::OnInitDialog()
{
    // The background picture is given before the base class's initialisation runs.
    SetBackground(SkinFolder() + "查看公告详情.bmp");
    CPopupBaseDlg::OnInitDialog();
    for (CGuiLabel& label : m_labels) {
        label.SetTextColor(RGB(0, 0, 0));
        label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        label.RedrawWindow();
    }
    SkinButton(m_btnClose, "Btn2.bmp", "Btn.bmp");

    SetDlgItemText(IDC_HJRISK_TITLE, m_record.notify_title.c_str());
    SetDlgItemText(IDC_HJRISK_ACCT, m_record.acct_no.c_str());
    SetDlgItemText(IDC_HJRISK_DEGREE, m_record.risk_idx2.c_str());
    SetDlgItemText(IDC_HJRISK_MARGIN, FormatMoney(CString(m_record.call_margin.c_str()), true));
    // substr(0, 8) keeps the whole text when exch_date is shorter than eight characters, and an
    // empty exch_date stays empty.
    SetDlgItemText(IDC_HJRISK_DATE, FormatDate8Std(m_record.exch_date.substr(0, 8)).c_str());
    SetDlgItemText(IDC_HJRISK_CONTENT, m_record.notify_content.c_str());

    CRect rect;
    GetWindowRect(&rect);
    // For a 1920-pixel screen and a 600-pixel window, x = (1920 - 600) / 2 = 660. SWP_NOSIZE keeps
    // the window's size and SWP_NOZORDER its z-order.
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - rect.Width()) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - rect.Height()) / 2;
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    return TRUE;
}
