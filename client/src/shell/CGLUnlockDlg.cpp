/*
 * Unlocks the locked session. OnOK checks the length of the entry, digests it and compares the
 * digest with sessionInfo.loginPasswordDigest. A match ends the window with IDOK, and kMaxFailures
 * wrong entries in a row end it with IDCANCEL. OnCancel asks for confirmation before ending with
 * IDCANCEL.
 */
#include "CGLUnlockDlg.h"

#include "AppPaths.h"
#include "CKeyBoard.h"
#include "CPromptDlg.h"
#include "PasswordText.h"
#include "SessionInfo.h"
#include "ShellSkin.h"

#include "CDataExchange.h"
#include "Logger.h"

#include "resource.h"

static_assert(CGLUnlockDlg::IDD == IDD_UNLOCK);

BEGIN_MESSAGE_MAP(CGLUnlockDlg, CPopupBaseDlg)
    ON_BN_CLICKED(IDC_KEYBOARD_BUTTON, &CGLUnlockDlg::OnKeyboard)
    ON_WM_MOVE()
END_MESSAGE_MAP()

CGLUnlockDlg::CGLUnlockDlg(CWnd* pParent) : CPopupBaseDlg(IDD, pParent) {}

CGLUnlockDlg::~CGLUnlockDlg()
{
    if (m_pKeyboard)
        CKeyBoard::Close();
}

void CGLUnlockDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UNLOCK_LABEL, m_label);
    DDX_Control(pDX, IDC_UNLOCK_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_KEYBOARD_BUTTON, m_btnKeyboard);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnExit);
}

BOOL CGLUnlockDlg::OnInitDialog()
{
    SetBackground(CommonSkinFolder() + "bk_password.bmp");
    CPopupBaseDlg::OnInitDialog();

    m_editPassword.LimitText(10);
    SkinCommonButton(m_btnKeyboard, "keyboard.bmp", nullptr, "");
    SkinCommonButton(m_btnOk, "login_1.bmp", "login_2.bmp", "       确  定");
    SkinCommonButton(m_btnExit, "exit_1.bmp", "exit_2.bmp", "       退  出");
    m_label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    m_editPassword.SetFocus();
    return FALSE;
}

void CGLUnlockDlg::OnOK()
{
    CString entry;
    m_editPassword.GetWindowText(entry);
    // An empty entry holds no text to overwrite, so only the prompt follows.
    if (entry.IsEmpty()) {
        ShowPrompt("请输入6-10位密码！", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (entry.GetLength() < 6 || entry.GetLength() > 10) {
        WipeText(entry);
        ShowPrompt("密码长度应为6-10位！", CPromptDlg::kIconError, 1, 0);
        return;
    }
    std::string clear(entry.GetString(), static_cast<std::size_t>(entry.GetLength()));
    WipeText(entry);
    // From here only the digest is kept; clear is handed to DigestAndWipe and not used afterwards.
    std::string digest = DigestAndWipe(clear);
    const bool match = digest == sessionInfo.loginPasswordDigest;
    WipeText(digest);
    if (match) {
        // The count is of failures in a row, so a match resets it to zero.
        m_nFailures = 0;
        EndDialog(IDOK);
        return;
    }
    ++m_nFailures;
    CSingleton<CLogger>::Instance()->Log("CGLUnlockDlg::OnOK", __LINE__, E_WARNING, 0,
                                         "unlock refused: wrong password %d of %d in a row", m_nFailures,
                                         kMaxFailures);
    ShowPrompt("密码错误", CPromptDlg::kIconError, 1, 0);
    // The refusal prompt is shown first. Once the count reaches kMaxFailures, the window ends with
    // IDCANCEL, the same result as a confirmed exit.
    if (m_nFailures >= kMaxFailures) {
        CSingleton<CLogger>::Instance()->Log("CGLUnlockDlg::OnOK", __LINE__, E_WARNING, 0,
                                             "unlock refused %d times in a row, ending the program", m_nFailures);
        EndDialog(IDCANCEL);
    }
}

void CGLUnlockDlg::OnCancel()
{
    // Only an answer of IDOK ends the window; any other answer keeps it open.
    if (ShowPrompt("确定要退出吗？", CPromptDlg::kIconWarning, 0, 0) == IDOK)
        EndDialog(IDCANCEL);
}

void CGLUnlockDlg::OnKeyboard()
{
    CKeyBoard::Toggle(&m_editPassword, &m_pKeyboard);
}

void CGLUnlockDlg::OnMove(int, int)
{
    if (m_pKeyboard)
        CKeyBoard::Close();
}
