/*
 * A placeholder business page: it reuses the CMainBaseDlg frame, shows the business's title and a
 * "not yet open" instruction, and hides the frame's three quick buttons.
 */
#include "CEmptyBusinessPage.h"

CEmptyBusinessPage::CEmptyBusinessPage(int business) : CMainBaseDlg(IDD, nullptr), m_nBusinessKind(business) {}

const char* CEmptyBusinessPage::TitleOf(int business)
{
    // Any value other than the four listed, kManage included, gets the management title.
    switch (business) {
    case kGold:
        return "黄金业务";
    case kFund:
        return "基金业务";
    case kWealth:
        return "理财业务";
    case kCustody:
        return "存管业务";
    default:
        return "管理业务";
    }
}

CString CEmptyBusinessPage::GetBusinessTitle()
{
    return TitleOf(m_nBusinessKind);
}

BOOL CEmptyBusinessPage::OnInitDialog()
{
    CMainBaseDlg::OnInitDialog();
    SetBusinessIndex(m_nBusinessKind);
    m_lblItemName.SetWindowText(GetBusinessTitle());
    m_lblInstruction.SetWindowText("本业务的页面尚未开放。");
    m_btnQuick1.ShowWindow(SW_HIDE);
    m_btnQuick2.ShowWindow(SW_HIDE);
    m_btnQuick3.ShowWindow(SW_HIDE);
    return TRUE;
}
