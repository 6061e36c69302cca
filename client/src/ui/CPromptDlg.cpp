/*
 * Shows one modal prompt box. ShowPrompt stores the text, icon and flags with SetPrompt and then
 * calls DoModal. OnInitDialog sets the background before the base class sizes the window from it,
 * then skins the icon, text and three buttons, and hides or moves buttons according to the flags.
 * The dialog ends with IDOK, IDCANCEL or, through OnNo, IDNO.
 */
#include "CPromptDlg.h"

#include "AppPaths.h"
#include "SettingsFiles.h"

#include "CDataExchange.h"
#include "WinGdi.h"

#include "resource.h"

// Keeps the enum's template id in step with the resource id.
static_assert(CPromptDlg::IDD == IDD_PROMPT);

BEGIN_MESSAGE_MAP(CPromptDlg, CPopupBaseDlg)
    ON_BN_CLICKED(IDNO, &CPromptDlg::OnNo)
END_MESSAGE_MAP()

CPromptDlg::CPromptDlg(CWnd* pParent) : CPopupBaseDlg(IDD, pParent) {}

void CPromptDlg::SetPrompt(const CString& text, int icon, int okOnly, int yesNo)
{
    m_strText = text;
    m_nIcon = icon;
    m_bOkOnly = okOnly;
    m_bYesNo = yesNo;
}

const char* CPromptDlg::IconFile(int icon)
{
    switch (icon) {
    case kIconSuccess:
        return "yes.bmp";
    case kIconError:
        return "no.bmp";
    default:
        // Any value other than success or error, including out-of-range ones, shows the warning
        // picture.
        return "warn.bmp";
    }
}

void CPromptDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROMPT_ICON, m_icon);
    DDX_Control(pDX, IDC_PROMPT_TEXT, m_label);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDNO, m_btnNo);
}

void CPromptDlg::SkinPromptButton(CButtonST& button, const char* caption)
{
    const CString folder = SkinFolder();
    HBITMAP normal = static_cast<HBITMAP>(LoadImage(nullptr, folder + "Btn.bmp", IMAGE_BITMAP, 0, 0,
                                                    LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    HBITMAP hover = static_cast<HBITMAP>(LoadImage(nullptr, folder + "Btn2.bmp", IMAGE_BITMAP, 0, 0,
                                                   LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (normal != nullptr || hover != nullptr) {
        button.SetBitmaps(hover != nullptr ? hover : normal, RGB(0, 0, 0), hover != nullptr ? normal : nullptr,
                          RGB(0, 0, 0));
        button.SetAlign(ST_ALIGN_OVERLAP);
        button.SizeToContent();
    }
    // The caption is set even when neither picture loads, so the button stays a plain labelled
    // button.
    button.SetWindowText(caption);
}

BOOL CPromptDlg::OnInitDialog()
{
    // Must come before the base call, which reads the background to size the window; that call
    // also binds the controls through DoDataExchange, so they are used only after it.
    SetBackground(SkinFolder() + "prompt.bmp");
    CPopupBaseDlg::OnInitDialog();

    SetWindowText(GetAppTitle());

    m_icon.SetBkPicture(SkinFolder() + IconFile(m_nIcon));
    m_icon.SetWindowText("");
    m_icon.MoveWindow(17, 10, 48, 48);

    m_label.SetFormat(DT_CENTER);
    m_label.SetLineSpace(5);
    m_label.SetWindowText(m_strText);

    SkinPromptButton(m_btnOk, "确   定");
    SkinPromptButton(m_btnNo, "否");
    SkinPromptButton(m_btnCancel, "取  消");

    // With yesNo the OK button becomes "是" and still returns IDOK; without it "否" is hidden.
    if (m_bYesNo)
        m_btnOk.SetWindowText("是");
    else
        m_btnNo.ShowWindow(SW_HIDE);

    if (m_bOkOnly) {
        m_btnCancel.ShowWindow(SW_HIDE);
        CRect client;
        GetClientRect(client);
        CRect button;
        m_btnOk.GetWindowRect(button);
        ScreenToClient(button);
        // GetWindowRect gives screen coordinates, hence ScreenToClient; a 300-wide client and an
        // 80-wide button give x = 150 - 40 = 110.
        m_btnOk.MoveWindow(client.Width() / 2 - button.Width() / 2, button.top, button.Width(), button.Height());
    }
    return TRUE;
}

void CPromptDlg::OnNo()
{
    EndDialog(IDNO);
}

int ShowPrompt(const CString& text, int icon, int okOnly, int yesNo)
{
    CPromptDlg dlg;
    dlg.SetPrompt(text, icon, okOnly, yesNo);
    return static_cast<int>(dlg.DoModal());
}
