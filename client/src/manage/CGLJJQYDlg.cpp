/*
 * Runs the fund sign-up page. Opening fills the mail-way and mail-period lists and both ID-type
 * lists, copies session values into the bound strings, sets the filters, hides the legal and agent
 * controls for customer type "01" and runs the manager check. Changing the mail period refills the
 * period-value list. Submit builds FundEntries from the bound strings and the combo selections,
 * checks them with SignUpChecks::CheckFund, repeats the manager check, asks for the trading
 * password and sends A001. After an accepted answer it writes the branch code and, for type "00",
 * the agent's details into the session's fund record.
 */
#include "CGLJJQYDlg.h"

#include "CDataExchange.h"
#include "CMainBaseDlg.h"
#include "CPromptDlg.h"
#include "CodeTables.h"
#include "SessionInfo.h"
#include "SessionValues.h"
#include "SignUpChecks.h"
#include "SignUpForms.h"
#include "SignUpResource.h"

// Ties the enum to the resource id; a mismatch stops the build.
static_assert(CGLJJQYDlg::IDD == IDD_SU_FUND);

BEGIN_MESSAGE_MAP(CGLJJQYDlg, SignUpPage)
    ON_BN_CLICKED(IDC_SU_SUBMIT, &CGLJJQYDlg::OnSubmit)
    ON_CBN_SELCHANGE(IDC_SU_MAIL_PERIOD, &CGLJJQYDlg::OnMailPeriodChanged)
END_MESSAGE_MAP()

namespace {

// Index i binds to m_labels[i]; the count 22 also appears in the DDX loop and RightAlign.
constexpr int kLabelIds[22] = {
    IDC_SU_F_NAME_LABEL,       IDC_SU_F_ACCOUNT_LABEL,    IDC_SU_F_KIND_LABEL,         IDC_SU_F_EMAIL_LABEL,
    IDC_SU_F_PHONE_LABEL,      IDC_SU_F_ZIP_LABEL,        IDC_SU_F_FAX_LABEL,          IDC_SU_F_MOBILE_LABEL,
    IDC_SU_F_ADDRESS_LABEL,    IDC_SU_F_MANAGER_NO_LABEL, IDC_SU_F_REMARK_LABEL,       IDC_SU_F_MANAGER_NAME_LABEL,
    IDC_SU_LEGAL_NAME_LABEL,   IDC_SU_LEGAL_TYPE_LABEL,   IDC_SU_LEGAL_NO_LABEL,       IDC_SU_AGENT_NAME_LABEL,
    IDC_SU_AGENT_TYPE_LABEL,   IDC_SU_AGENT_NO_LABEL,     IDC_SU_F_MAIL_WAY_LABEL,     IDC_SU_F_MAIL_PERIOD_LABEL,
    IDC_SU_F_MAIL_VALUE_LABEL, IDC_SU_F_EDUCATION_LABEL,
};

// Read-only value fields, bound in this order to m_values.
constexpr int kValueIds[3] = {IDC_SU_NAME, IDC_SU_BANK_ACCOUNT, IDC_SU_CUSTOMER_KIND};

} // namespace

CGLJJQYDlg::CGLJJQYDlg() : SignUpPage(IDD) {}

CGLJJQYDlg::~CGLJJQYDlg() = default;

void CGLJJQYDlg::DoDataExchange(CDataExchange* pDX)
{
    SignUpPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SU_EMAIL, m_editEmail);
    DDX_Control(pDX, IDC_SU_PHONE, m_editPhone);
    DDX_Control(pDX, IDC_SU_ZIP, m_editZip);
    DDX_Control(pDX, IDC_SU_FAX, m_editFax);
    DDX_Control(pDX, IDC_SU_MOBILE, m_editMobile);
    DDX_Control(pDX, IDC_SU_ADDRESS, m_editAddress);
    DDX_Control(pDX, IDC_SU_REMARK, m_editRemark);
    DDX_Control(pDX, IDC_SU_LEGAL_NAME, m_editLegalName);
    DDX_Control(pDX, IDC_SU_LEGAL_NO, m_editLegalNo);
    DDX_Control(pDX, IDC_SU_AGENT_NAME, m_editAgentName);
    DDX_Control(pDX, IDC_SU_AGENT_NO, m_editAgentNo);
    DDX_Control(pDX, IDC_SU_LEGAL_TYPE, m_comboLegalType);
    DDX_Control(pDX, IDC_SU_AGENT_TYPE, m_comboAgentType);
    DDX_Control(pDX, IDC_SU_MAIL_WAY, m_comboMailWay);
    DDX_Control(pDX, IDC_SU_MAIL_PERIOD, m_comboMailPeriod);
    DDX_Control(pDX, IDC_SU_MAIL_PERIOD_VALUE, m_comboMailValue);
    for (int i = 0; i < 22; ++i)
        DDX_Control(pDX, kLabelIds[i], m_labels[i]);
    for (int i = 0; i < 3; ++i)
        DDX_Control(pDX, kValueIds[i], m_values[i]);
    DDX_Text(pDX, IDC_SU_NAME, m_strName);
    DDX_Text(pDX, IDC_SU_CUSTOMER_KIND, m_strKind);
    DDX_Text(pDX, IDC_SU_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_SU_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_SU_ZIP, m_strZip);
    DDX_Text(pDX, IDC_SU_FAX, m_strFax);
    DDX_Text(pDX, IDC_SU_MOBILE, m_strMobile);
    DDX_Text(pDX, IDC_SU_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_SU_REMARK, m_strRemark);
    DDX_Text(pDX, IDC_SU_LEGAL_NAME, m_strLegalName);
    DDX_Text(pDX, IDC_SU_LEGAL_NO, m_strLegalNo);
    DDX_Text(pDX, IDC_SU_AGENT_NAME, m_strAgentName);
    DDX_Text(pDX, IDC_SU_AGENT_NO, m_strAgentNo);
}

BOOL CGLJJQYDlg::OnInitDialog()
{
    SignUpPage::OnInitDialog();
    BusyScope busy(*this);
    // The blank first entry leaves index 0 as "no choice".
    for (const char* way : {"", "余额对账", "余额+交易明细"})
        m_comboMailWay.AddString(way);
    // The period list's index is what OnMailPeriodChanged passes on, so index 0 is the blank
    // choice.
    for (const char* period : {"", "每周一次", "每月一次"})
        m_comboMailPeriod.AddString(period);
    // The legal-person type starts at the first table entry; the agent type starts at the
    // customer's own document type.
    FillIdTypeCombo(m_comboLegalType);
    m_comboLegalType.SetCurSel(0);
    FillIdTypeCombo(m_comboAgentType);
    SelectIdTypeOfCustomer(m_comboAgentType);
    m_strName = sessionInfo.customerName.c_str();
    m_strKind = CustomerKindName(CString(sessionInfo.customerType.c_str()));
    m_strZip = sessionInfo.postcode.c_str();
    m_strPhone = sessionInfo.phone.c_str();
    m_strMobile = sessionInfo.mobile.c_str();
    m_strEmail = sessionInfo.email.c_str();
    m_strAddress = sessionInfo.address.c_str();
    m_strFax = SessionValues::Fax().c_str();
    // Pre-filled from fields 3 and 5 of the session's fund record, the same fields Submit writes
    // for type "00".
    m_strAgentName = sessionInfo.fundSignUp.fields[3].c_str();
    m_strAgentNo = sessionInfo.fundSignUp.fields[5].c_str();
    InitSignUpControls();   // masked bank account, manager number, 1402 disabled, submit skinned
    m_editEmail.SetLengthAndFilter(30, "max");
    m_editPhone.SetFilter("phone", 15);
    m_editZip.SetFilter("num", 6);
    m_editFax.SetFilter("phone", 15);
    m_editMobile.SetFilter("num", 11);
    m_editAddress.SetLengthAndFilter(42, "max");
    m_editRemark.SetLengthAndFilter(30, "max");
    m_editLegalName.SetLengthAndFilter(20, "max");
    m_editLegalNo.SetLengthAndFilter(18, "max");
    m_editAgentName.SetLengthAndFilter(20, "max");
    m_editAgentNo.SetLengthAndFilter(30, "max");
    UpdateData(FALSE);
    // Hides every control whose id lies in the contiguous range from the legal-name label to the
    // agent-number edit, so a new control numbered inside that range is hidden too.
    if (sessionInfo.customerType == "01") {
        for (int id = IDC_SU_LEGAL_NAME_LABEL; id <= IDC_SU_AGENT_NO; ++id)
            if (CWnd* control = GetDlgItem(id))
                control->ShowWindow(SW_HIDE);
    }
    RightAlign(m_labels, 22);
    CheckManagerNo();
    return TRUE;
}

CTranHandler* CGLJJQYDlg::FundHandler() const
{
    return SignUpForms::BusinessHandler(CMainBaseDlg::kFund);
}

void CGLJJQYDlg::FillIdTypeCombo(CComboBox& combo)
{
    // Combo index i is kIdTypes index i; SelectIdTypeOfCustomer and the type indexes in Entries
    // rely on that match, and 17 must equal the table's length.
    for (int i = 0; i < 17; ++i)
        combo.InsertString(i, SignUpChecks::kIdTypes[i].name);
}

void CGLJJQYDlg::SelectIdTypeOfCustomer(CComboBox& combo)
{
    combo.SetCurSel(SignUpChecks::IdTypeIndexOfCode(sessionInfo.certType));
}

CString CGLJJQYDlg::IdTypeCodeOfName(const CString& name)
{
    return SignUpChecks::IdTypeCodeOfName(name);
}

CString CGLJJQYDlg::SelectedName(CComboBox& combo)
{
    CString name;
    // With no selection the name stays empty, and IdTypeCodeOfName gets an empty string.
    if (combo.GetCurSel() >= 0)
        combo.GetLBText(combo.GetCurSel(), name);
    return name;
}

void CGLJJQYDlg::OnMailPeriodChanged()
{
    // Emptied first so entries from an earlier period do not pile up; an empty result leaves
    // nothing selected.
    m_comboMailValue.ResetContent();
    const std::vector<CString> values = SignUpChecks::MailPeriodValues(m_comboMailPeriod.GetCurSel());
    for (const CString& v : values)
        m_comboMailValue.AddString(v);
    if (!values.empty())
        m_comboMailValue.SetCurSel(0);
}

// String fields come from the members, so UpdateData(TRUE) must run first; the two ID types are
// read live from the combos as indexes.
SignUpChecks::FundEntries CGLJJQYDlg::Entries()
{
    SignUpChecks::FundEntries e;
    e.email = m_strEmail;
    e.zipCode = m_strZip;
    e.phone = m_strPhone;
    e.mobile = m_strMobile;
    e.fax = m_strFax;
    e.address = m_strAddress;
    e.remark = m_strRemark;
    e.managerNo = m_strManagerNo;
    e.legalName = m_strLegalName;
    e.legalIdType = m_comboLegalType.GetCurSel();
    e.legalIdNo = m_strLegalNo;
    e.agentName = m_strAgentName;
    e.agentIdType = m_comboAgentType.GetCurSel();
    e.agentIdNo = m_strAgentNo;
    return e;
}

bool CGLJJQYDlg::CheckInput()
{
    UpdateData(TRUE);
    const std::optional<SignUpChecks::CheckFailure> failure =
        SignUpChecks::CheckFund(Entries(), sessionInfo.customerType);
    if (!failure)
        return true;
    ShowPrompt(failure->message, CPromptDlg::kIconError, 1, 0);
    // A null GetDlgItem result, such as for an id with no control, skips the focus.
    if (CWnd* control = GetDlgItem(failure->controlId))
        control->SetFocus();
    return false;
}

void CGLJJQYDlg::Submit()
{
    BusyScope busy(*this);
    if (sessionInfo.fundSignUp.isSigned) {
        ShowPrompt("已经签约成功", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!CheckInput())
        return;
    // The manager check runs again here; on failure the manager name is cleared and shown empty.
    if (!CheckManagerNo()) {
        m_strManagerName.Empty();
        UpdateData(FALSE);
        return;
    }
    if (!AskTradingPassword())
        return;
    FundsPkt::tagReq1001 req(
        SignUpChecks::FundRequest(Entries(), sessionInfo, SessionValues::LoginCode(), SessionValues::CustomerValue1()));
    FundsPkt::tagRsp1001 rsp;
    if (!SignUpForms::SendSignUp(FundHandler(), "A001", req, rsp))
        return;
    SignUpRecord& fund = sessionInfo.fundSignUp;
    SignUpForms::MarkSigned(fund, sessionInfo.bankAccount);
    // The branch code from the page goes into field 6 of the fund record.
    fund.fields[6] = SignUpForms::Bytes(m_strBranchCode);
    // Only type "00" stores agent data: the selected agent type's name is turned back into its
    // code through the kIdTypes table before being stored.
    if (sessionInfo.customerType == "00") {
        fund.fields[3] = SignUpForms::Bytes(m_strAgentName);
        fund.fields[4] = SignUpForms::Bytes(IdTypeCodeOfName(SelectedName(m_comboAgentType)));
        fund.fields[5] = SignUpForms::Bytes(m_strAgentNo);
    }
    // The success prompt comes before FinishSignUp, so the page is finished only after the prompt
    // is dismissed.
    ShowPrompt("基金签约成功", CPromptDlg::kIconSuccess, 1, 0);
    FinishSignUp();
}

void CGLJJQYDlg::OnSubmit()
{
    Submit();
}
