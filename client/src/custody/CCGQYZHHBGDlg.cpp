/*
 * Changes the bank account signed to one custody account. The firm combo drives the read-only
 * fields through ShowAccount. OnSubmit validates, asks for confirmation, sends C003 and, on
 * success, updates the account list. The password travels from the edit into std::string copies,
 * and each path out of OnSubmit after Validate wipes them.
 */
#include "CCGQYZHHBGDlg.h"

#include "CPromptDlg.h"
#include "CustodyAccounts.h"
#include "CustodyForms.h"
#include "CustodyPageSupport.h"
#include "CustodyText.h"
#include "PasswordText.h"

#include "CDataExchange.h"

#include "CustodyResource.h"

static_assert(CCGQYZHHBGDlg::IDD == IDD_CG_ACCOUNT_CHANGE);

BEGIN_MESSAGE_MAP(CCGQYZHHBGDlg, CDialog)
    ON_BN_CLICKED(IDC_CG_SUBMIT, &CCGQYZHHBGDlg::OnSubmit)
    ON_CBN_SELCHANGE(IDC_CG_FIRM, &CCGQYZHHBGDlg::OnFirmChanged)
END_MESSAGE_MAP()

CCGQYZHHBGDlg::CCGQYZHHBGDlg() : CDialog(IDD, nullptr) {}

void CCGQYZHHBGDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CG_FIRM, m_cmbFirm);
    DDX_Control(pDX, IDC_CG_CURRENCY, m_editCurrency);
    DDX_Control(pDX, IDC_CG_FUND_ACCOUNT_EDIT, m_editFundAccount);
    DDX_Control(pDX, IDC_CG_OLD_BANK_ACCOUNT, m_editOldBank);
    DDX_Control(pDX, IDC_CG_CHANGE_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_CG_NEW_BANK_ACCOUNT, m_editNewBank);
    DDX_Control(pDX, IDC_CG_REMARK, m_editRemark);
}

void CCGQYZHHBGDlg::PostNcDestroy()
{
    // Frees the object when its window is destroyed, so the creator must allocate it with new and
    // never delete it.
    delete this;
}

BOOL CCGQYZHHBGDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CustodyPages::FillCustodyAccountCombo(m_cmbFirm);
    // Position 0 shows the first account. If At gives no account there, the fields stay as the
    // template left them.
    ShowAccount(0);
    m_editNewBank.SetFilter("num", 32);
    m_editPassword.SetLengthAndFilter(16, "max");
    return TRUE;
}

void CCGQYZHHBGDlg::ShowAccount(int position)
{
    const CustodyAccount* a = CustodyAccounts::At(position);
    if (!a)
        return;
    m_editCurrency.SetWindowText(CustodyText::GetCurrencyName(a->LinkCurrency).c_str());
    m_editFundAccount.SetWindowText(a->FundAccount.c_str());
    m_editOldBank.SetWindowText(a->BankAccount.c_str());
}

void CCGQYZHHBGDlg::OnFirmChanged()
{
    const int sel = m_cmbFirm.GetCurSel();
    if (sel != -1)
        ShowAccount(sel);
}

bool CCGQYZHHBGDlg::Validate(std::string& password)
{
    CString entry, newBank, remark;
    m_editPassword.GetWindowText(entry);
    m_editNewBank.GetWindowText(newBank);
    m_editRemark.GetWindowText(remark);
    // The text is copied with its explicit length before the CString buffer is wiped.
    password.assign(entry.GetString(), static_cast<std::size_t>(entry.GetLength()));
    WipeText(entry);
    const CustodyForms::Refusal r = CustodyForms::CheckAccountChange({password, newBank.GetString(), remark.GetString()});
    if (!r)
        return true;
    CustodyPages::PromptError(r.text);
    // The refusal names the control to focus. An id with no matching child is skipped.
    if (CWnd* w = GetDlgItem(r.control))
        w->SetFocus();
    return false;
}

void CCGQYZHHBGDlg::OnSubmit()
{
    std::string password;
    if (!Validate(password))
        return;
    const int position = m_cmbFirm.GetCurSel();
    const CustodyAccount* account = CustodyAccounts::At(position);
    if (!account) {
        WipeText(password);
        CustodyPages::PromptError(CustodyForms::kNoFirm);
        return;
    }
    CString newBank, remark;
    m_editNewBank.GetWindowText(newBank);
    m_editRemark.GetWindowText(remark);
    // Copied by value, so the confirmation and the request use the account as it was, even after
    // ChangeBankAccount edits the list entry.
    const CustodyAccount a = *account;
    const std::string question = "券商名称：" + a.FirmName + "\n" + "证券资金台账号：" + a.FundAccount + "\n" +
                                 "旧银行账号：" + a.BankAccount + "\n" + "新银行账号：" + newBank.GetString() + "\n" +
                                 "确定签约账户变更？\n";
    // Cancelling the confirmation still wipes the password before returning.
    if (ShowPrompt(question.c_str(), CPromptDlg::kIconWarning, 0, 0) != IDOK) {
        WipeText(password);
        return;
    }
    CustodyForms::AccountChangeForm form{password, newBank.GetString(), remark.GetString()};
    WipeText(password);
    DepositeMagPkt::tagRsp1003 rsp;
    CustodyPages::ERequest result;
    {
        DepositeMagPkt::tagReq1003 req;
        CustodyForms::BuildAccountChange(req, a, form, sessionInfo);
        // The password is wiped and the edit emptied before the send, and req goes out of scope
        // right after it.
        WipeText(form.password);
        m_editPassword.SetWindowText("");
        result = CustodyPages::RunCustodyRequest("C003", req, rsp);
    }
    if (result != CustodyPages::ERequest::kDone)
        return;
    // The list entry is changed only on kDone, using the stored position. The form's new account
    // still holds its text, since only the password was wiped.
    CustodyAccounts::ChangeBankAccount(position, form.newBankAccount);
    ShowPrompt("签约账号更改成功", CPromptDlg::kIconSuccess, 1, 0);
}
