#include "CHJUnReadBulletins.h"

#include "AppPaths.h"
#include "CHJHYGGCHXXXDlg.h"
#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "GridSkin.h"
#include "HJNoticeRequests.h"
#include "HJSessionInfo.h"

#include "CDC.h"
#include "CDataExchange.h"

#include "GoldResource.h"

static_assert(CHJUnReadBulletins::IDD == IDD_HJ_UNREAD_BULLETINS);
static_assert(CHJUnReadBulletins::IDC_GRID == IDC_HJUNREAD_GRID && CHJUnReadBulletins::IDC_VIEW == IDC_HJUNREAD_VIEW);

BEGIN_MESSAGE_MAP(CHJUnReadBulletins, CPopupBaseDlg)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(CHJUnReadBulletins::IDC_VIEW, &CHJUnReadBulletins::OnView)
END_MESSAGE_MAP()

CHJUnReadBulletins::CHJUnReadBulletins(CWnd* pParent) : CPopupBaseDlg(IDD, pParent), m_pHandler(&theHJTranHandler) 
{
    SetToolWindow(true);
}

void CHJUnReadBulletins::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRID, m_grid);
    DDX_Control(pDX, IDC_VIEW, m_btnView);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
}

BOOL CHJUnReadBulletins::OnInitDialog()
{
    CPopupBaseDlg::OnInitDialog();
    m_brush.DeleteObject();
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
    InitGridSkin(m_grid, 21, 25);
    m_grid.InsertColumn(0, "序号", LVCFMT_LEFT, 45);
    m_grid.InsertColumn(1, "标题", LVCFMT_LEFT, 290);
    const ArrayListMsg list = hjSessionInfo.Get().alm_noread_bulletin_list;
    int row = 0;
    for (int i = 0; i < list.size(); ++i) {
        if (!list.IsList(i))
            continue;
        const ArrayListMsg item = list.GetValue(i);
        const std::string id = item.size() > 0 && !item.IsList(0) ? item.GetStringEx(0) : std::string();
        const std::string title = item.size() > 1 && !item.IsList(1) ? item.GetStringEx(1) : std::string();
        m_grid.InsertItem(row, id.c_str());
        m_grid.SetItemText(row, 1, title.c_str());
        ++row;
    }
    SkinButton(m_btnView, "Btn2.bmp", "Btn.bmp");
    SkinButton(m_btnClose, "Btn2.bmp", "Btn.bmp");
    return TRUE;
}

HBRUSH CHJUnReadBulletins::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    CPopupBaseDlg::OnCtlColor(pDC, pWnd, nCtlColor);
    return m_brush;
}

void CHJUnReadBulletins::OnView()
{
    const int row = m_grid.GetSelectionMark();
    if (row < 0) {
        ShowPrompt("请先选中项", CPromptDlg::kIconError, 1, 0);
        return;
    }
    const CString id = m_grid.GetItemText(row, 0);
    const hjnotice::BulletinAnswer a = hjnotice::QueryMemberBulletin(m_pHandler, id.GetString());
    switch (a.outcome) {
    case hjnotice::EOutcome::kNotSent: ShowPrompt("连接服务器失败！", CPromptDlg::kIconError, 1, 0); break;
    case hjnotice::EOutcome::kRefused: ShowPrompt(a.message.c_str(), CPromptDlg::kIconError, 1, 0); break;
    case hjnotice::EOutcome::kOk: {
        CHJHYGGCHXXXDlg dlg(this);
        dlg.SetBulletin(a.title.c_str(), a.date.c_str(), a.content.c_str());
        dlg.DoModal();
        break;
    }
    default: break;
    }
}
