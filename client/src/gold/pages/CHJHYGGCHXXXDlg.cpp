/*
 * Shows one member bulletin in a modal pop-up. SetBulletin stores the title, the time and the
 * decoded content before the window exists, and OnInitDialog copies the three texts into the
 * controls once the template is loaded. DoDataExchange attaches the caption labels, the content
 * edit and the close button, which OnInitDialog then styles, and the close button ends the dialog.
 */
#include "CHJHYGGCHXXXDlg.h"

#include "AppPaths.h"
#include "BulletinText.h"

#include "CDataExchange.h"

#include "GoldResource.h"

// Both asserts stop the build if the class's ids and the resource header stop agreeing.
static_assert(CHJHYGGCHXXXDlg::IDD == IDD_HJ_MEMBER_BULLETIN_DETAIL);
static_assert(CHJHYGGCHXXXDlg::IDC_CLOSE == IDC_HJDETAIL_CLOSE);

BEGIN_MESSAGE_MAP(CHJHYGGCHXXXDlg, CPopupBaseDlg)
    ON_BN_CLICKED(CHJHYGGCHXXXDlg::IDC_CLOSE, &CHJHYGGCHXXXDlg::OnCloseButton)
END_MESSAGE_MAP()

namespace {
const int kLabelIds[3] = {IDC_HJDETAIL_TITLE_LABEL, IDC_HJDETAIL_TIME_LABEL, IDC_HJDETAIL_CONTENT_LABEL};
}

CHJHYGGCHXXXDlg::CHJHYGGCHXXXDlg(CWnd* pParent) : CPopupBaseDlg(IDD, pParent) 
{
    SetToolWindow(true);
}

void CHJHYGGCHXXXDlg::SetBulletin(const CString& title, const CString& time, const CString& content)
{
    m_strTitle = title;
    m_strTime = time;
    // Decoding happens here, so GetContent returns the decoded text. A call made after the window
    // exists changes nothing on screen.
    m_strContent = DecodeBulletinText(content);
}

void CHJHYGGCHXXXDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, kLabelIds[i], m_labels[i]);
    DDX_Control(pDX, IDC_HJDETAIL_CONTENT, m_editContent);
    DDX_Control(pDX, IDC_CLOSE, m_btnClose);
}

BOOL CHJHYGGCHXXXDlg::OnInitDialog()
{
    SetBackground(SkinFolder() + "查看公告详情.bmp");
    CPopupBaseDlg::OnInitDialog();
    SetDlgItemText(IDC_HJDETAIL_TITLE, m_strTitle);
    SetDlgItemText(IDC_HJDETAIL_TIME, m_strTime);
    SetDlgItemText(IDC_HJDETAIL_CONTENT, m_strContent);
    for (CGuiLabel& label : m_labels) {
        label.SetTextColor(RGB(0, 0, 0));
        label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        label.RedrawWindow();
    }
    SkinButton(m_btnClose, "Btn2.bmp", "Btn.bmp");
    return TRUE;
}

void CHJHYGGCHXXXDlg::OnCloseButton()
{
    EndDialog(IDOK);
}
