/*
 * Edits the proxy settings. OnInitDialog copies proxySettings into the member strings, and
 * FillEdits pushes them to the edits through DoDataExchange. OnTypeChange resets the fields for
 * the chosen type. OnOK reads the edits back, checks them, writes a copy with SaveProxySettings
 * and only then replaces proxySettings.
 */
#include "CGLCommSetupDlg.h"

#include "AppPaths.h"
#include "CKeyBoard.h"
#include "CPromptDlg.h"
#include "PasswordText.h"
#include "ProxySettingsFile.h"
#include "SessionInfo.h"
#include "ShellSkin.h"

#include "CDataExchange.h"

#include "resource.h"

#include <cstdio>

static_assert(CGLCommSetupDlg::IDD == IDD_COMMSETUP);

namespace {

const char* const kTypes[] = {"不使用代理", "HTTP1.1代理", "SOCKES4代理", "SOCKES5代理"};

// Reads the leading decimal digits of text and stops at the first non-digit, so "8080x" gives 8080
// and "" or "abc" give 0. Reading also stops once the value passes 214748364, so "1234567890123"
// gives 123456789 (nine digits).
int DecimalPrefix(const CString& text)
{
    long value = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 0x7fffffffL / 10)
            break;
    }
    return static_cast<int>(value);
}

} // namespace

BEGIN_MESSAGE_MAP(CGLCommSetupDlg, CPopupBaseDlg)
    ON_CBN_SELCHANGE(IDC_COMMSETUP_TYPE, &CGLCommSetupDlg::OnTypeChange)
    ON_BN_CLICKED(IDC_KEYBOARD_BUTTON, &CGLCommSetupDlg::OnKeyboard)
    ON_WM_MOVE()
END_MESSAGE_MAP()

CGLCommSetupDlg::CGLCommSetupDlg(CWnd* pParent) : CPopupBaseDlg(IDD, pParent) {}

CGLCommSetupDlg::~CGLCommSetupDlg()
{
    // An open on-screen keyboard is closed with the window, and the password string is overwritten
    // so its clear text does not outlive the window.
    if (m_pKeyboard)
        CKeyBoard::Close();
    WipeText(m_strPassword);
}

void CGLCommSetupDlg::DoDataExchange(CDataExchange* pDX)
{
    CPopupBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMMSETUP_TYPE_LABEL, m_labels[0]);
    DDX_Control(pDX, IDC_COMMSETUP_ADDR_LABEL, m_labels[1]);
    DDX_Control(pDX, IDC_COMMSETUP_PORT_LABEL, m_labels[2]);
    DDX_Control(pDX, IDC_COMMSETUP_USER_LABEL, m_labels[3]);
    DDX_Control(pDX, IDC_COMMSETUP_PWD_LABEL, m_labels[4]);
    DDX_Control(pDX, IDC_COMMSETUP_TYPE, m_comboType);
    DDX_Control(pDX, IDC_COMMSETUP_ADDR, m_editAddress);
    DDX_Control(pDX, IDC_COMMSETUP_PORT, m_editPort);
    DDX_Control(pDX, IDC_COMMSETUP_USER, m_editUser);
    DDX_Control(pDX, IDC_COMMSETUP_PWD, m_editPassword);
    DDX_Control(pDX, IDC_KEYBOARD_BUTTON, m_btnKeyboard);
    DDX_Control(pDX, IDOK, m_btnSave);
    DDX_Control(pDX, IDCANCEL, m_btnClose);
    DDX_Text(pDX, IDC_COMMSETUP_ADDR, m_strAddress);
    DDX_Text(pDX, IDC_COMMSETUP_PORT, m_strPort);
    DDX_Text(pDX, IDC_COMMSETUP_USER, m_strUser);
    // The four strings are bound to their edits: UpdateData(FALSE) writes them into the edits, and
    // UpdateData(TRUE) reads the edits back into them.
    DDX_Text(pDX, IDC_COMMSETUP_PWD, m_strPassword);
}

BOOL CGLCommSetupDlg::OnInitDialog()
{
    SetBackground(CommonSkinFolder() + "bk_password.bmp");
    CPopupBaseDlg::OnInitDialog();

    for (CGuiLabel& label : m_labels)
        label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    SkinCommonButton(m_btnKeyboard, "keyboard.bmp", nullptr, "");
    SkinCommonButton(m_btnSave, "commsetup_1.bmp", "commsetup_2.bmp", "保  存");
    SkinCommonButton(m_btnClose, "commsetup_1.bmp", "commsetup_2.bmp", "关  闭");

    for (const char* type : kTypes)
        m_comboType.AddString(type);
    // A stored type outside 0 to 3 would select no list entry, so it is shown as no proxy.
    const int type = proxySettings.type >= 0 && proxySettings.type <= 3 ? proxySettings.type : 0;
    m_comboType.SetCurSel(type);

    m_strAddress = proxySettings.address.c_str();
    m_strUser = proxySettings.user.c_str();
    m_strPassword = proxySettings.password.c_str();
    char port[16];
    std::snprintf(port, sizeof port, "%d", proxySettings.port);
    m_strPort = port;
    FillEdits();
    return TRUE;
}

void CGLCommSetupDlg::FillEdits()
{
    UpdateData(FALSE);
}

void CGLCommSetupDlg::OnTypeChange()
{
    const int type = m_comboType.GetCurSel();
    m_strAddress.Empty();
    m_strUser.Empty();
    WipeText(m_strPassword);
    // The list index is the type: 1 is HTTP, and 2 and 3 are SOCKS. No selection (-1) gets an
    // empty port, like type 0.
    m_strPort = type == 1 ? "8080" : (type == 2 || type == 3) ? "1080" : "";
    // Only index 2 (SOCKS4) disables the user and password edits.
    m_editUser.EnableWindow(type != 2);
    m_editPassword.EnableWindow(type != 2);
    FillEdits();
}

void CGLCommSetupDlg::OnOK()
{
    UpdateData(TRUE);
    // With nothing selected the form is saved as type 0, which skips the address and port checks.
    const int type = m_comboType.GetCurSel() < 0 ? 0 : m_comboType.GetCurSel();
    if (type != 0) {
        if (m_strAddress.IsEmpty()) {
            ShowPrompt("使用代理则地址不能为空！", CPromptDlg::kIconError, 1, 0);
            return;
        }
        if (m_strPort.IsEmpty()) {
            ShowPrompt("使用代理则端口不能为空！", CPromptDlg::kIconError, 1, 0);
            return;
        }
    }
    // Starting from a copy keeps any field the form does not show. proxySettings stays as it was
    // unless the file write succeeds.
    ProxySettings next = proxySettings;
    next.type = type;
    next.address = m_strAddress.GetString();
    next.port = DecimalPrefix(m_strPort);
    next.user = m_strUser.GetString();
    next.password = m_strPassword.GetString();
    const bool saved = SaveProxySettings(next);
    if (!saved) {
        WipeText(next.password);
        ShowPrompt("通讯设置保存失败！", CPromptDlg::kIconError, 1, 0);
        return;
    }
    proxySettings = next;
    WipeText(next.password);
    EndDialog(IDOK);
}

void CGLCommSetupDlg::OnKeyboard()
{
    CKeyBoard::Toggle(&m_editPassword, &m_pKeyboard);
}

void CGLCommSetupDlg::OnMove(int, int)
{
    if (m_pKeyboard)
        CKeyBoard::Close();
}
