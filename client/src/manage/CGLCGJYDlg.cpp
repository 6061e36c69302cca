/*
 * Cancels a custody sign-up: the firm combo is filled from the custody account list, and selecting
 * entry i shows account i's currency, fund account and bank account. Submit checks that a firm
 * exists and that the remark is acceptable, then asks for confirmation and sends C002 through the
 * custody request helper. Only when that request is done is the account erased from the list and
 * the combo refilled. The dialog deletes itself after its window is destroyed.
 */
#include "CGLCGJYDlg.h"

#include "CDataExchange.h"
#include "CGSignUpForm.h"
#include "CPromptDlg.h"
#include "CustodyAccounts.h"
#include "CustodyPageSupport.h"
#include "CustodyText.h"
#include "DepositeMagPkt.h"
#include "SessionInfo.h"
#include "SignUp2Resource.h"

// Fails the build if the template number drifts from the resource id used for this dialog.
static_assert(CGLCGJYDlg::IDD == SV_IDD_CUSTODY_CANCEL);

BEGIN_MESSAGE_MAP(CGLCGJYDlg, CDialog)
    ON_BN_CLICKED(SV_IDC_SUBMIT, &CGLCGJYDlg::OnSubmit)
    ON_CBN_SELCHANGE(SV_IDC_FIRM, &CGLCGJYDlg::OnFirmChanged)
END_MESSAGE_MAP()

CGLCGJYDlg::CGLCGJYDlg() : CDialog(IDD, nullptr) {}

void CGLCGJYDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, SV_IDC_FIRM, m_cmbFirm);
    DDX_Control(pDX, SV_IDC_FUND_ACCOUNT, m_editFundAccount);
    DDX_Control(pDX, SV_IDC_BANK_ACCOUNT, m_editBankAccount);
    DDX_Control(pDX, SV_IDC_CURRENCY, m_editCurrency);
    DDX_Control(pDX, SV_IDC_REMARK, m_editRemark);
}

void CGLCGJYDlg::PostNcDestroy()
{
    // The object must come from new and must not be touched after its window is destroyed.
    delete this;
}

BOOL CGLCGJYDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The combo position is later used directly as the custody list index, so its entries must
    // keep the list's order.
    CustodyPages::FillCustodyAccountCombo(m_cmbFirm);
    // ShowAccount returns without touching the fields when At gives null, so an empty list leaves
    // them as loaded.
    ShowAccount(0);
    m_editRemark.SetLengthAndFilter(40, "max");
    return TRUE;
}

void CGLCGJYDlg::ShowAccount(int index)
{
    const CustodyAccount* a = CustodyAccounts::At(index);
    if (!a)
        return;
    m_editCurrency.SetWindowText(CustodyText::GetCurrencyName(a->LinkCurrency).c_str());
    m_editFundAccount.SetWindowText(a->FundAccount.c_str());
    m_editBankAccount.SetWindowText(a->BankAccount.c_str());
}

void CGLCGJYDlg::OnFirmChanged()
{
    const int sel = m_cmbFirm.GetCurSel();
    // GetCurSel gives -1 when nothing is selected, which would not be a list index.
    if (sel != -1)
        ShowAccount(sel);
}

void CGLCGJYDlg::OnSubmit()
{
    if (m_cmbFirm.GetCount() <= 0) {
        CustodyPages::PromptError("你当前没有签约，请签约后再解约！");
        return;
    }
    CString remark, firmName, bank, fund;
    m_editRemark.GetWindowText(remark);
    if (const auto failure = CGSignUpForm::CheckRemark(remark)) {
        ShowPrompt(failure->message, CPromptDlg::kIconError, 1, 0);
        m_editRemark.SetFocus();
        return;
    }
    const int position = m_cmbFirm.GetCurSel();
    const CustodyAccount* account = CustodyAccounts::At(position);
    if (!account) {   // a selection the list no longer has: nothing to cancel
        CustodyPages::PromptError("你当前没有签约，请签约后再解约！");
        return;
    }
    m_cmbFirm.GetLBText(position, firmName);
    m_editBankAccount.GetWindowText(bank);
    m_editFundAccount.GetWindowText(fund);
    // Any answer but OK leaves the list and the fields unchanged.
    if (ShowPrompt(CGSignUpForm::ConfirmText(firmName, bank, fund), CPromptDlg::kIconWarning, 0, 0) != IDOK)
        return;

    DepositeMagPkt::tagReq1002 req(CGSignUpForm::CancelRequest(*account, fund, bank, remark, sessionInfo));
    DepositeMagPkt::tagRsp1002 rsp;
    // Unless the request reports kDone, the account stays in the list and the combo is not
    // refilled.
    if (CustodyPages::RunCustodyRequest("C002", req, rsp) != CustodyPages::ERequest::kDone)
        return;

    // The account is erased before the refill so combo positions again match list indexes, e.g.
    // cancelling position 1 of three leaves two entries and shows position 0.
    CustodyAccounts::Erase(position);
    CustodyPages::FillCustodyAccountCombo(m_cmbFirm);
    if (CustodyAccounts::Count() > 0) {
        ShowAccount(0);
        ShowPrompt("解约成功！", CPromptDlg::kIconSuccess, 1, 0);
    } else {
        m_editCurrency.SetWindowText("");
        m_editFundAccount.SetWindowText("");
        m_editBankAccount.SetWindowText("");
    }
}
