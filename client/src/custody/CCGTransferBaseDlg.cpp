/*
 * Holds what the two transfer pages share: the account fields filled from the selected firm, the
 * amount edit with its spelled-out label, and the submit flow. OnTransfer runs the derived
 * Validate, checks the firm and the trading password, then hands a copy of the account to the
 * derived Send and reports success.
 */
#include "CCGTransferBaseDlg.h"

#include "CPromptDlg.h"
#include "CustodyAccounts.h"
#include "CustodyForms.h"
#include "CustodyPageSupport.h"
#include "CustodyText.h"
#include "MoneyFormat.h"
#include "TextFormat.h"

#include "CDataExchange.h"

#include "CustodyResource.h"

BEGIN_MESSAGE_MAP(CCGTransferBaseDlg, CModifyBaseDlg)
    ON_BN_CLICKED(IDC_CG_SUBMIT, &CCGTransferBaseDlg::OnTransfer)
    ON_MESSAGE(WM_USER + 1, &CCGTransferBaseDlg::OnAmountChanged)
    ON_CBN_SELCHANGE(IDC_CG_FIRM, &CCGTransferBaseDlg::OnFirmChanged)
    ON_EN_KILLFOCUS(IDC_CG_AMOUNT, &CCGTransferBaseDlg::OnAmountKillFocus)
END_MESSAGE_MAP()

CCGTransferBaseDlg::CCGTransferBaseDlg(UINT nIDTemplate) : CModifyBaseDlg(nIDTemplate, nullptr) {}

void CCGTransferBaseDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CG_FIRM, m_cmbFirm);
    DDX_Control(pDX, IDC_CG_FUND_ACCOUNT_EDIT, m_editFundAccount);
    DDX_Control(pDX, IDC_CG_CURRENCY, m_editCurrency);
    DDX_Control(pDX, IDC_CG_BANK_ACCOUNT_EDIT, m_editBankAccount);
    DDX_Control(pDX, IDC_CG_AMOUNT, m_editAmount);
    DDX_Control(pDX, IDC_CG_AMOUNT_WORDS, m_lblWords);
    DDX_Control(pDX, IDC_CG_SUBMIT, m_btnSubmit);
}

BOOL CCGTransferBaseDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    CustodyPages::FillCustodyAccountCombo(m_cmbFirm);
    ShowAccount(0);
    m_editAmount.SetRmb(10);
    SkinButton(m_btnSubmit);
    return TRUE;
}

void CCGTransferBaseDlg::ShowAccount(int position)
{
    const CustodyAccount* a = CustodyAccounts::At(position);
    if (!a)
        return;
    m_editCurrency.SetWindowText(CustodyText::GetCurrencyName(a->LinkCurrency).c_str());
    // Both account numbers pass through MaskAccountNo before display, unlike on the signed-account
    // change page.
    m_editFundAccount.SetWindowText(MaskAccountNo(a->FundAccount.c_str()));
    m_editBankAccount.SetWindowText(MaskAccountNo(a->BankAccount.c_str()));
}

void CCGTransferBaseDlg::OnFirmChanged()
{
    const int sel = m_cmbFirm.GetCurSel();
    if (sel != -1)
        ShowAccount(sel);
}

std::string CCGTransferBaseDlg::AmountText() const
{
    CString t;
    m_editAmount.GetWindowText(t);
    return t.GetString();
}

LRESULT CCGTransferBaseDlg::OnAmountChanged(WPARAM, LPARAM)
{
    m_lblWords.SetWindowText(AmountInWords(AmountText().c_str()));
    m_lblWords.Invalidate();
    // UpdateWindow repaints the label at once instead of waiting for the next paint cycle.
    m_lblWords.UpdateWindow();
    return 0;
}

void CCGTransferBaseDlg::OnAmountKillFocus()
{
    const std::string amount = AmountText();
    const std::string shown = CustodyText::FormatAmountText(amount);
    // The edit is rewritten only when formatting changes the text, so an already formatted amount
    // is left untouched.
    if (shown != amount)
        m_editAmount.SetWindowText(shown.c_str());
}

void CCGTransferBaseDlg::FocusAndPrompt(const std::string& text, int control)
{
    CustodyPages::PromptError(text);
    if (CWnd* w = GetDlgItem(control))
        w->SetFocus();
}

void CCGTransferBaseDlg::OnTransfer()
{
    if (!Validate())
        return;
    // Checked before the password window, so no password is asked for without an account.
    if (!CustodyPages::SelectedAccount(m_cmbFirm)) {
        CustodyPages::PromptError(CustodyForms::kNoFirm);
        return;
    }
    if (!CustodyPages::TradingPasswordAccepted(this))
        return;
    // Fetched again after the modal password window. A null here ends without a prompt.
    const CustodyAccount* account = CustodyPages::SelectedAccount(m_cmbFirm);
    if (!account)
        return;
    // Send gets a copy, not a pointer into the account list.
    const CustodyAccount a = *account;
    if (Send(a))
        ShowPrompt("转账成功", CPromptDlg::kIconSuccess, 1, 0);
}
