/*
 * Asks for the trading password before a money operation. OnOK reads the edit, hands a clear copy
 * to VerifyTradingPassword on the handler given at construction, overwrites both copies, and ends
 * with IDOK only on Accepted. The keyboard button toggles the on-screen keyboard, and any move of
 * the window closes it.
 */
#include "CGLJYMMYZHDlg.h"

#include "AppPaths.h"
#include "CKeyBoard.h"
#include "GLTranHandler.h"
#include "PasswordText.h"
#include "ShellSkin.h"
#include "TradingPasswordCheck.h"

#include "CDataExchange.h"

#include "resource.h"

static_assert(CGLJYMMYZHDlg::IDD == IDD_TRADING_PASSWORD);

BEGIN_MESSAGE_MAP(CGLJYMMYZHDlg, CPopupBaseDlg)
    ON_BN_CLICKED(IDC_KEYBOARD_BUTTON, &CGLJYMMYZHDlg::OnKeyboard)
    ON_WM_MOVE()
END_MESSAGE_MAP()

CGLJYMMYZHDlg::CGLJYMMYZHDlg(CWnd* pParent, CTranHandler* handler)
    : CPopupBaseDlg(IDD, pParent), m_pHandler(handler ? handler : &glTranHandler)
{
}

CGLJYMMYZHDlg::~CGLJYMMYZHDlg()
{
    if (m_pKeyboard)
        CKeyBoard::Close();
}

void CGLJYMMYZHDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRADEPWD_LABEL, m_label);
    DDX_Control(pDX, IDC_TRADEPWD_EDIT, m_editPassword);
    DDX_Control(pDX, IDC_KEYBOARD_BUTTON, m_btnKeyboard);
    DDX_Control(pDX, IDOK, m_btnOk);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
}

BOOL CGLJYMMYZHDlg::OnInitDialog()
{
    SetBackground(CommonSkinFolder() + "bk_password.bmp");
    CPopupBaseDlg::OnInitDialog();

    // Ten characters at most, the same limit the login and unlock windows set.
    m_editPassword.LimitText(10);
    m_label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    SkinCommonButton(m_btnOk, "login_1.bmp", "login_2.bmp", "       确  定");
    SkinCommonButton(m_btnCancel, "exit_1.bmp", "exit_2.bmp", "       取  消");
    SkinCommonButton(m_btnKeyboard, "keyboard.bmp", nullptr, "");
    m_editPassword.SetFocus();
    // Returns FALSE because the focus was put on the password edit above; TRUE would let the
    // framework move it to the first control.
    return FALSE;
}

void CGLJYMMYZHDlg::OnOK()
{
    CString entry;
    m_editPassword.GetWindowText(entry);
    std::string password(entry.GetString(), static_cast<std::size_t>(entry.GetLength()));
    WipeText(entry);
    const ETradingPasswordResult result = VerifyTradingPassword(m_pHandler, password);
    WipeText(password);
    // Any other result leaves the window open with the edit as typed, so the user can correct it
    // and try again.
    if (result == ETradingPasswordResult::Accepted)
        EndDialog(IDOK);
}

void CGLJYMMYZHDlg::OnKeyboard()
{
    CKeyBoard::Toggle(&m_editPassword, &m_pKeyboard);
}

void CGLJYMMYZHDlg::OnMove(int, int)
{
    if (m_pKeyboard)
        CKeyBoard::Close();
}
