/*
 * Runs the password-change page: three filtered entries, two buttons that change the login or the
 * trading password through request D020, and three buttons that toggle the shared on-screen
 * keyboard over an entry. A change runs CheckInput, then a confirming question, then puts digests
 * of the old and new texts into the request; the CString copies and the digests are wiped on each
 * way out. Only a successful change empties the entries, and only a successful login change
 * replaces the session's login digest. CKeyBoard fills and clears m_pKeyBoard, and OnDestroy
 * closes the keyboard the page still holds.
 */
#include "CGLMMXGDlg.h"

#include "CDataExchange.h"
#include "CKeyBoard.h"
#include "CPromptDlg.h"
#include "ManageForms.h"
#include "ManageHandler.h"
#include "ManageRecords.h"
#include "ManageResource.h"
#include "PasswordText.h"
#include "RspCheck.h"
#include "SessionInfo.h"

// Ties the class's template number to the resource identifier at compile time, so a mismatch stops
// the build instead of creating the page from the wrong template.
static_assert(CGLMMXGDlg::IDD == IDD_GL_PASSWORD);

BEGIN_MESSAGE_MAP(CGLMMXGDlg, CModifyBaseDlg)
    ON_BN_CLICKED(IDC_GL_CHANGE_LOGIN, &CGLMMXGDlg::OnChangeLoginPassword)
    ON_BN_CLICKED(IDC_GL_CHANGE_TRADING, &CGLMMXGDlg::OnChangeTradingPassword)
    ON_BN_CLICKED(IDC_GL_OLD_KEYBOARD, &CGLMMXGDlg::OnOldKeyBoard)
    ON_BN_CLICKED(IDC_GL_NEW_KEYBOARD, &CGLMMXGDlg::OnNewKeyBoard)
    ON_BN_CLICKED(IDC_GL_CONFIRM_KEYBOARD, &CGLMMXGDlg::OnConfirmKeyBoard)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Copies exactly GetLength bytes of the CString into a std::string, the form the digest step
// takes.
std::string Bytes(const CString& text)
{
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

} // namespace

CGLMMXGDlg::CGLMMXGDlg() = default;

CGLMMXGDlg::~CGLMMXGDlg() = default;

void CGLMMXGDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GL_OLD_PASSWORD, m_editOld);
    DDX_Control(pDX, IDC_GL_NEW_PASSWORD, m_editNew);
    DDX_Control(pDX, IDC_GL_CONFIRM_PASSWORD, m_editConfirm);
    DDX_Control(pDX, IDC_GL_OLD_LABEL, m_lblOld);
    DDX_Control(pDX, IDC_GL_NEW_LABEL, m_lblNew);
    DDX_Control(pDX, IDC_GL_CONFIRM_LABEL, m_lblConfirm);
    DDX_Control(pDX, IDC_GL_CHANGE_LOGIN, m_btnLogin);
    DDX_Control(pDX, IDC_GL_CHANGE_TRADING, m_btnTrading);
    DDX_Control(pDX, IDC_GL_OLD_KEYBOARD, m_btnKeyOld);
    DDX_Control(pDX, IDC_GL_NEW_KEYBOARD, m_btnKeyNew);
    DDX_Control(pDX, IDC_GL_CONFIRM_KEYBOARD, m_btnKeyConfirm);
}

BOOL CGLMMXGDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    // All three entries share one filter and a limit of 10 characters, so the old, new and
    // confirmation texts are bounded alike.
    for (CFilterEdit* edit : {&m_editOld, &m_editNew, &m_editConfirm})
        edit->SetLengthAndFilter(10, "max");
    // Each label is set to right-aligned single-line text and repainted at once, so the new format
    // shows without waiting for another paint.
    for (CGuiLabel* label : {&m_lblOld, &m_lblNew, &m_lblConfirm}) {
        label->SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        label->Invalidate();
    }
    SkinButton(m_btnLogin);
    SkinButton(m_btnTrading);
    for (CButtonST* key : {&m_btnKeyOld, &m_btnKeyNew, &m_btnKeyConfirm})
        SkinPictureButton(*key, "keyboard.bmp", "keyboard.bmp", RGB(0, 0, 0));
    return TRUE;
}

// Lets ManageForms::CheckPasswords pick the first failure and wipes the three copies before any
// prompt can show; returns true only when no failure came back.
bool CGLMMXGDlg::CheckInput()
{
    CString oldText, newText, confirm;
    m_editOld.GetWindowText(oldText);
    m_editNew.GetWindowText(newText);
    m_editConfirm.GetWindowText(confirm);
    const std::optional<ManageForms::CheckFailure> failure = ManageForms::CheckPasswords(oldText, newText, confirm);
    WipeText(oldText);
    WipeText(newText);
    WipeText(confirm);
    if (!failure)
        return true;
    ShowPrompt(failure->message, CPromptDlg::kIconError, 1, 0);
    // A control id of 0 means the failure names no entry, so the focus stays where it is; an id
    // not found on this page leaves it too.
    if (failure->controlId != 0)
        if (CWnd* edit = GetDlgItem(failure->controlId))
            edit->SetFocus();
    return false;
}

// login picks the password kind sent in the request: '0' for the login password, '1' for the
// trading password.
void CGLMMXGDlg::ChangePassword(bool login)
{
    if (!CheckInput())
        return;
    if (ShowPrompt(login ? "确认修改登录密码？" : "确认修改交易密码？", CPromptDlg::kIconWarning, 0, 0) != IDOK)
        return;

    // The entries are read again because CheckInput wiped its own copies.
    CString oldText, newText;
    m_editOld.GetWindowText(oldText);
    m_editNew.GetWindowText(newText);
    std::string oldPassword = Bytes(oldText);
    std::string newPassword = Bytes(newText);
    WipeText(oldText);
    WipeText(newText);
    // Only the returned digests go into the request; the plain-text strings are handed to
    // DigestAndWipe.
    std::string oldDigest = DigestAndWipe(oldPassword);
    std::string newDigest = DigestAndWipe(newPassword);

    ManagePkt::tagReq1020 req(sessionInfo.customerNo, login ? '0' : '1', oldDigest, newDigest);
    // The old digest is not needed once the request holds it; the new one is kept until the
    // outcome decides whether the session stores it.
    WipeText(oldDigest);
    ManagePkt::tagRsp1020 rsp;
    tagRspHead rspHead;
    const int result = CTranHandler::TranRequest(rspHead, ManageHandler(), "D020", req, rsp);
    // Once the transaction returns, the request's 64 bytes at offset 211 are overwritten with an
    // empty value, whether or not the send worked.
    req.Put(211, 64, std::string());
    // On a failed send or a refused response the entries keep what was typed so it can be
    // corrected; only the local digest is wiped.
    if (result != 0) {
        WipeText(newDigest);
        ShowCommError("D020");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true)) {
        WipeText(newDigest);
        return;
    }
    // The session's login digest changes only after an accepted login change; an accepted trading
    // change leaves it as it was.
    if (login)
        sessionInfo.loginPasswordDigest = newDigest;
    WipeText(newDigest);
    ClearEntries();
    ShowPrompt("修改密码成功", CPromptDlg::kIconSuccess, 1, 0);
}

// Skips any entry that has no window, so it can be called before the controls exist or after they
// are gone.
void CGLMMXGDlg::ClearEntries()
{
    for (CFilterEdit* edit : {&m_editOld, &m_editNew, &m_editConfirm})
        if (::IsWindow(edit->GetSafeHwnd()))
            edit->SetWindowText("");
}

void CGLMMXGDlg::ToggleKeyBoard(UINT editId)
{
    CWnd* edit = GetDlgItem(static_cast<int>(editId));
    if (edit == nullptr)
        return;
    // Passes the address of m_pKeyBoard so CKeyBoard can store the keyboard it opens there and
    // clear the pointer when it closes.
    CKeyBoard::Toggle(edit, &m_pKeyBoard);
}

void CGLMMXGDlg::OnChangeLoginPassword()
{
    ChangePassword(true);
}

void CGLMMXGDlg::OnChangeTradingPassword()
{
    ChangePassword(false);
}

void CGLMMXGDlg::OnOldKeyBoard()
{
    ToggleKeyBoard(IDC_GL_OLD_PASSWORD);
}

void CGLMMXGDlg::OnNewKeyBoard()
{
    ToggleKeyBoard(IDC_GL_NEW_PASSWORD);
}

void CGLMMXGDlg::OnConfirmKeyBoard()
{
    ToggleKeyBoard(IDC_GL_CONFIRM_PASSWORD);
}

void CGLMMXGDlg::OnDestroy()
{
    // Closes the keyboard only when this page holds one, before the base class finishes destroying
    // the page.
    if (m_pKeyBoard != nullptr)
        CKeyBoard::Close();   // clears the shared flag and our pointer
    CModifyBaseDlg::OnDestroy();
}
