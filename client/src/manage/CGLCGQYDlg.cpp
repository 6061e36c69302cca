/*
 * Signs the client up for custody with a firm. Initialisation asks the custody handler for firms
 * with C009, fills the combo in that order, fixes the currency, sets input limits and right-aligns
 * the captions. Submit reads all entries and checks them against the firm list and the session's
 * custody accounts. It then checks the manager number, asks for the trading password and sends
 * C001. On acceptance the new account is appended to the custody list that the cancellation dialog
 * reads. The fund password is wiped from each copy of the entries once that copy has been used.
 */
#include "CGLCGQYDlg.h"

#include "CDataExchange.h"
#include "CGSignUpForm.h"
#include "CGuiLabel.h"
#include "CMainBaseDlg.h"
#include "CPromptDlg.h"
#include "CustodyAccounts.h"
#include "CustodyPageSupport.h"
#include "CustodyText.h"
#include "PasswordText.h"
#include "SessionInfo.h"
#include "SignUp2Resource.h"
#include "SignUpForms.h"
#include "TextFormat.h"

static_assert(CGLCGQYDlg::IDD == SV_IDD_CUSTODY_SIGNUP);

BEGIN_MESSAGE_MAP(CGLCGQYDlg, SignUpPage)
    ON_BN_CLICKED(SV_IDC_SUBMIT, &CGLCGQYDlg::OnSubmit)
END_MESSAGE_MAP()

namespace {

// Returns a copy of the window's current text.
CString Text(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

} // namespace

CGLCGQYDlg::CGLCGQYDlg() : SignUpPage(IDD) {}

CGLCGQYDlg::~CGLCGQYDlg() = default;

void CGLCGQYDlg::DoDataExchange(CDataExchange* pDX)
{
    SignUpPage::DoDataExchange(pDX);
    DDX_Control(pDX, SV_IDC_FIRM, m_cmbFirm);
    DDX_Control(pDX, SV_IDC_CG_CURRENCY_LIST, m_cmbCurrency);
    DDX_Control(pDX, SV_IDC_FUND_ACCOUNT, m_editFundAccount);
    DDX_Control(pDX, SV_IDC_CG_FUND_PASSWORD, m_editFundPassword);
    DDX_Control(pDX, SV_IDC_FAX, m_editFax);
    DDX_Control(pDX, SV_IDC_ZIP, m_editZip);
    DDX_Control(pDX, SV_IDC_MOBILE, m_editMobile);
    DDX_Control(pDX, SV_IDC_CG_PHONE, m_editPhone);
    DDX_Control(pDX, SV_IDC_EMAIL, m_editEmail);
    DDX_Control(pDX, SV_IDC_ADDRESS, m_editAddress);
    DDX_Control(pDX, SV_IDC_REMARK, m_editRemark);
}

BOOL CGLCGQYDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    InitSignUpControls();
    FillFirmList();
    m_cmbCurrency.AddString("人民币");
    m_cmbCurrency.SetCurSel(0);
    SetDlgItemText(SV_IDC_CURRENCY, "人民币");
    SetDlgItemText(SV_IDC_CUSTOMER_KIND, CustodyText::GetCustomerTypeName().c_str());
    UpdateData(FALSE);   // manager number and masked bank account

    m_editFundAccount.SetLengthAndFilter(22, "num");
    m_editFundPassword.SetLengthAndFilter(16, "max");
    m_editFax.SetLengthAndFilter(16, "phone");
    m_editZip.SetLengthAndFilter(6, "num");
    m_editMobile.SetLengthAndFilter(11, "num");
    m_editPhone.SetLengthAndFilter(16, "phone");
    m_editEmail.SetLengthAndFilter(60, "max");
    m_editAddress.SetLengthAndFilter(128, "max");
    m_editRemark.SetLengthAndFilter(40, "max");

    CustodyPages::RightAlignedCaptions(
        this,
        {SV_IDC_CG_CAP_FIRM, SV_IDC_CG_CAP_CURRENCY, SV_IDC_CG_CAP_BANK_ACCOUNT, SV_IDC_CG_CAP_KIND,
         SV_IDC_CG_CAP_FUND_ACCOUNT, SV_IDC_CG_CAP_FUND_PASSWORD, SV_IDC_CG_CAP_FAX, SV_IDC_CG_CAP_ZIP,
         SV_IDC_CG_CAP_MOBILE, SV_IDC_CG_CAP_PHONE, SV_IDC_CG_CAP_MANAGER_NO, SV_IDC_CG_CAP_MANAGER_NAME,
         SV_IDC_CG_CAP_EMAIL, SV_IDC_CG_CAP_ADDRESS, SV_IDC_CG_CAP_REMARK},
        m_captions);
    CheckManagerNo();
    return TRUE;
}

bool CGLCGQYDlg::QueryFirms()
{
    DepositeMagPkt::tagReq1009 req;
    DepositeMagPkt::tagRsp1009 rsp;
    if (!SignUpForms::SendSignUp(SignUpForms::BusinessHandler(CMainBaseDlg::kCustody), "C009", req, rsp))
        return false;
    // m_firms is indexed by combo position in GetSelectedFirmCode and OnSubmit, so it must stay in
    // step with the combo's entries.
    m_firms = rsp.firms;
    return true;
}

void CGLCGQYDlg::FillFirmList()
{
    // On failure m_firms is unchanged and the combo stays without firms, so later checks see that
    // list.
    if (!QueryFirms()) {
        CustodyPages::PromptError("获取券商代码失败");
        return;
    }
    for (std::size_t i = 0; i < m_firms.size(); ++i)
        m_cmbFirm.InsertString(static_cast<int>(i), m_firms[i].name.c_str());
}

std::string CGLCGQYDlg::GetSelectedFirmCode() const
{
    const int sel = m_cmbFirm.GetCurSel();
    // Gives an empty code for no selection (-1) or for a position past the firm list.
    if (sel < 0 || sel >= static_cast<int>(m_firms.size()))
        return std::string();
    return m_firms[static_cast<std::size_t>(sel)].code;
}

CGSignUpForm::Entries CGLCGQYDlg::TakeEntries()
{
    CGSignUpForm::Entries e;
    e.firmSel = m_cmbFirm.GetCurSel();
    // The bank account is read from the control by id, in its displayed form, not through a
    // member.
    e.bankAccountShown = Text(*GetDlgItem(SV_IDC_BANK_ACCOUNT));
    e.fundAccount = Text(m_editFundAccount);
    e.fundPassword = Text(m_editFundPassword);
    e.managerNo = Text(m_editManagerNo);
    e.fax = Text(m_editFax);
    e.zip = Text(m_editZip);
    e.mobile = Text(m_editMobile);
    e.phone = Text(m_editPhone);
    e.email = Text(m_editEmail);
    e.address = Text(m_editAddress);
    e.remark = Text(m_editRemark);
    return e;
}

bool CGLCGQYDlg::CheckInput()
{
    CGSignUpForm::Entries e = TakeEntries();
    // A failure carries a message and the id of the control to focus.
    const auto failure = CGSignUpForm::Check(e, m_firms, sessionInfo.custodyAccounts);
    // The password copy is wiped before either return, so it does not outlive the check.
    WipeText(e.fundPassword);
    if (!failure)
        return true;
    CustodyPages::PromptError(failure->message.GetString());
    if (CWnd* w = GetDlgItem(failure->controlId))
        w->SetFocus();
    return false;
}

void CGLCGQYDlg::OnSubmit()
{
    // The busy scope lasts for the whole handler and ends at every return.
    BusyScope busy(*this);
    if (!CheckInput())
        return;
    // A rejected manager number clears the shown manager name before returning.
    if (!CheckManagerNo()) {
        m_strManagerName.Empty();
        UpdateData(FALSE);
        return;
    }
    const int sel = m_cmbFirm.GetCurSel();
    CString firmName;
    // The firm name is read before the password prompt for use in the success text.
    m_cmbFirm.GetLBText(sel, firmName);
    if (!AskTradingPassword())
        return;

    // The entries are read again because the copy made in CheckInput had its password wiped.
    CGSignUpForm::Entries e = TakeEntries();
    const DepositeMagPkt::tagFirm firm = m_firms[static_cast<std::size_t>(sel)];
    DepositeMagPkt::tagRsp1001 rsp;
    bool accepted;
    {
        DepositeMagPkt::tagReq1001 req(CGSignUpForm::Request(e, firm.code, sessionInfo));
        WipeText(e.fundPassword);
        accepted = SignUpForms::SendSignUp(SignUpForms::BusinessHandler(CMainBaseDlg::kCustody), "C001", req, rsp);
    }
    if (!accepted)
        return;
    // The signed account is built from the session, the entries, the chosen firm and this page's
    // branch code.
    CustodyAccounts::Append(CGSignUpForm::SignedAccount(sessionInfo, e, firm, SignUpForms::Bytes(BranchCode())));
    CString fund = e.fundAccount;
    // The fund account is trimmed only for the success text; the appended account was built from
    // the untrimmed entries.
    fund.Trim();
    ShowPrompt(CGSignUpForm::SuccessText(firmName, Text(*GetDlgItem(SV_IDC_BANK_ACCOUNT)), fund),
               CPromptDlg::kIconSuccess, 1, 0);
}
