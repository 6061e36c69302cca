/*
 * Implements the base of the sign-up pages: the data exchange of the manager number, name and bank
 * account, the first setup of those controls, and the manager check run when the number loses the
 * focus. BusyScope counts nested busy sections in m_nBusy. CheckManagerNo and AskTradingPassword
 * each hold one, so OnManagerNoFocusLost ignores the focus loss their prompts cause. Requests go
 * on the handler given to SetManagementHandler, else on ManageHandler().
 */
#include "SignUpPage.h"

#include "CDataExchange.h"
#include "CGLJYMMYZHDlg.h"
#include "ManageHandler.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "TextFormat.h"

BEGIN_MESSAGE_MAP(SignUpPage, CModifyBaseDlg)
    ON_EN_KILLFOCUS(SignUpPage::IDC_MANAGER_NO, &SignUpPage::OnManagerNoFocusLost)
END_MESSAGE_MAP()

SignUpPage::SignUpPage(UINT nIDTemplate, CWnd* pParent) : CModifyBaseDlg(nIDTemplate, pParent) {}

SignUpPage::~SignUpPage() = default;

CTranHandler* SignUpPage::ManagementHandler() const
{
    return m_pManageHandler ? m_pManageHandler : ManageHandler();
}

void SignUpPage::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MANAGER_NO, m_editManagerNo);
    DDX_Control(pDX, IDC_SUBMIT, m_btnSubmit);
    DDX_Text(pDX, IDC_MANAGER_NO, m_strManagerNo);
    DDX_Text(pDX, IDC_MANAGER_NAME, m_strManagerName);
    DDX_Text(pDX, IDC_BANK_ACCOUNT, m_strBankAccount);
}

void SignUpPage::InitSignUpControls()
{
    // The number starts from the session's value, and the account is shown masked, so
    // m_strBankAccount never holds the full number.
    m_strManagerNo = SessionValues::ManagerNo().c_str();
    m_strBankAccount = MaskAccountNo(CString(sessionInfo.bankAccount.c_str()));
    m_editManagerNo.SetLengthAndFilter(8, "max");
    if (CWnd* name = GetDlgItem(IDC_MANAGER_NAME))
        name->EnableWindow(FALSE);
    SkinButton(m_btnSubmit);
}

bool SignUpPage::CheckManagerNo()
{
    BusyScope busy(*this);
    UpdateData(TRUE);
    // Seeding info with the current name and branch code means a failed check hands them back
    // unchanged; only kPassed copies them over.
    SignUpForms::ManagerInfo info{m_strManagerName, m_strBranchCode};
    // kNotSent and kRefused fall to default: their prompt was already shown and the focus is left
    // where it went.
    switch (SignUpForms::RunManagerCheck(ManagementHandler(), m_strManagerNo, info)) {
    case SignUpForms::ManagerCheck::kPassed:
        m_strManagerName = info.name;
        m_strBranchCode = info.branchCode;
        UpdateData(FALSE);
        return true;
    case SignUpForms::ManagerCheck::kEmpty:
    case SignUpForms::ManagerCheck::kTooLong:
        m_editManagerNo.SetFocus();
        return false;
    default:
        return false;
    }
}

void SignUpPage::OnManagerNoFocusLost()
{
    // Not while a check or submit of this page runs (its prompt took the
    // focus), nor while the page is hidden on its way out.
    if (IsBusy() || !::IsWindow(GetSafeHwnd()) || !IsWindowVisible())
        return;
    OnManagerNoKillFocus();
}

void SignUpPage::OnManagerNoKillFocus()
{
    if (!CheckManagerNo()) {
        // Only the name is emptied; m_strBranchCode keeps the value of an earlier success.
        m_strManagerName.Empty();
        UpdateData(FALSE);
    }
    // Runs on both outcomes; UpdateWindow inside RepaintControl paints the name's area at once
    // rather than on a later message.
    RepaintControl(IDC_MANAGER_NAME);
}

bool SignUpPage::AskTradingPassword()
{
    // The page stays busy for as long as the modal window is up, so 1401 losing the focus to it
    // starts no check.
    BusyScope busy(*this);
    CGLJYMMYZHDlg check(this, ManagementHandler());
    return check.DoModal() == IDOK;
}

void SignUpPage::FinishSignUp()
{
    m_btnSubmit.FreeResources();
    m_btnSubmit.EnableWindow(FALSE);
}

void SignUpPage::RepaintControl(int id)
{
    CWnd* control = GetDlgItem(id);
    if (control == nullptr)
        return;
    CRect rc;
    control->GetWindowRect(&rc);
    // GetWindowRect gives screen coordinates, and InvalidateRect takes the page's client
    // coordinates, so the rectangle must be converted first.
    ScreenToClient(&rc);
    InvalidateRect(&rc);
    UpdateWindow();
}

void SignUpPage::RightAlign(CGuiLabel* labels, int count)
{
    for (int i = 0; i < count; ++i) {
        // labels must point to at least count labels; each is invalidated so it redraws with the
        // new format.
        labels[i].SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        labels[i].Invalidate();
    }
}
