/*
 * Keeps a bulletin's title and content and copies both into the title and content edits once the
 * dialog window exists.
 */
#include "CHJBulletinDlg.h"

#include "GoldResource.h"

static_assert(CHJBulletinDlg::IDD == IDD_HJ_BULLETIN);

void CHJBulletinDlg::SetBulletin(const CString& title, const CString& content)
{
    m_strTitle = title;
    m_strContent = content;
}

BOOL CHJBulletinDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_TITLE, m_strTitle);
    SetDlgItemText(IDC_CONTENT, m_strContent);
    return TRUE;
}
