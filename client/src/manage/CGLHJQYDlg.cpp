/*
 * Runs the gold sign-up page. Opening copies the session's customer values into the bound strings,
 * sets the input filters, runs the manager check and then the level query E012, followed by the
 * fee query E011. m_levels and the level combo hold at most one level; m_strFeeValue keeps the fee
 * from the last accepted E011, which Submit sends and the displayed fee text is derived from.
 * Submit runs the checks, the trading-password window and E010, marks the session and opens a
 * modeless receipt. m_pReport and m_hReport track that receipt until its closed message arrives.
 */
#include "CGLHJQYDlg.h"

#include "CDataExchange.h"
#include "CMainBaseDlg.h"
#include "CPromptDlg.h"
#include "CReportDlg.h"
#include "SessionInfo.h"
#include "SessionText.h"
#include "SessionValues.h"
#include "SignUpChecks.h"
#include "SignUpForms.h"
#include "SignUpResource.h"

static_assert(CGLHJQYDlg::IDD == IDD_SU_GOLD);

BEGIN_MESSAGE_MAP(CGLHJQYDlg, SignUpPage)
    ON_BN_CLICKED(IDC_SU_QUERY_FEE, &CGLHJQYDlg::OnQueryFee)
    ON_BN_CLICKED(IDC_SU_QUERY_LEVEL, &CGLHJQYDlg::OnQueryLevel)
    ON_BN_CLICKED(IDC_SU_SUBMIT, &CGLHJQYDlg::OnSubmit)
    ON_CBN_SELCHANGE(IDC_SU_LEVEL_LIST, &CGLHJQYDlg::OnQueryFee)
    ON_EN_CHANGE(IDC_SU_TRADE_CODE, &CGLHJQYDlg::OnTradeCodeChanged)
    ON_MESSAGE(CReportDlg::kClosedMessage, &CGLHJQYDlg::OnReceiptClosed)
END_MESSAGE_MAP()

namespace {

// Index i binds to m_labels[i]; the count 17 is repeated in the member array, the DDX loop and
// RightAlign, so all must change together.
constexpr int kLabelIds[17] = {
    IDC_SU_G_NAME_LABEL,       IDC_SU_G_BRANCH_LABEL,       IDC_SU_G_CERT_TYPE_LABEL, IDC_SU_G_CERT_NO_LABEL,
    IDC_SU_G_LEVEL_LABEL,      IDC_SU_G_ACCOUNT_LABEL,      IDC_SU_G_TRADE_CODE_LABEL, IDC_SU_G_FEE_LABEL,
    IDC_SU_G_MOBILE_LABEL,     IDC_SU_G_PHONE_LABEL,        IDC_SU_G_EMAIL_LABEL,     IDC_SU_G_ZIP_LABEL,
    IDC_SU_G_MANAGER_NO_LABEL, IDC_SU_G_MANAGER_NAME_LABEL, IDC_SU_G_ADDRESS_LABEL,   IDC_SU_G_PASSWORD_LABEL,
    IDC_SU_G_FUND_PASSWORD_LABEL,
};

// Read-only value fields, bound in this order to m_values.
constexpr int kValueIds[7] = {IDC_SU_NAME,  IDC_SU_BRANCH_NO,    IDC_SU_CERT_TYPE, IDC_SU_CERT_NO,
                              IDC_SU_LEVEL, IDC_SU_BANK_ACCOUNT, IDC_SU_FEE};

using SignUpForms::Bytes;
using SignUpForms::Trimmed;

} // namespace

CGLHJQYDlg::CGLHJQYDlg() : SignUpPage(IDD) {}

CGLHJQYDlg::~CGLHJQYDlg() = default;

void CGLHJQYDlg::DoDataExchange(CDataExchange* pDX)
{
    SignUpPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SU_TRADE_CODE, m_editTradeCode);
    DDX_Control(pDX, IDC_SU_MOBILE, m_editMobile);
    DDX_Control(pDX, IDC_SU_PHONE, m_editPhone);
    DDX_Control(pDX, IDC_SU_EMAIL, m_editEmail);
    DDX_Control(pDX, IDC_SU_ZIP, m_editZip);
    DDX_Control(pDX, IDC_SU_ADDRESS, m_editAddress);
    DDX_Control(pDX, IDC_SU_GOLD_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_SU_GOLD_FUND_PASSWORD, m_editFundPassword);
    DDX_Control(pDX, IDC_SU_LEVEL_LIST, m_comboLevel);
    // Fixed counts match the two id tables above; a longer table would run past the member arrays.
    for (int i = 0; i < 17; ++i)
        DDX_Control(pDX, kLabelIds[i], m_labels[i]);
    for (int i = 0; i < 7; ++i)
        DDX_Control(pDX, kValueIds[i], m_values[i]);
    DDX_Text(pDX, IDC_SU_NAME, m_strName);
    DDX_Text(pDX, IDC_SU_BRANCH_NO, m_strBranchNo);
    DDX_Text(pDX, IDC_SU_CERT_TYPE, m_strCertType);
    DDX_Text(pDX, IDC_SU_CERT_NO, m_strCertNo);
    DDX_Text(pDX, IDC_SU_LEVEL, m_strLevel);
    DDX_Text(pDX, IDC_SU_TRADE_CODE, m_strTradeCode);
    DDX_Text(pDX, IDC_SU_FEE, m_strFee);
    DDX_Text(pDX, IDC_SU_MOBILE, m_strMobile);
    DDX_Text(pDX, IDC_SU_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_SU_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_SU_ZIP, m_strZip);
    DDX_Text(pDX, IDC_SU_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_SU_GOLD_PASSWORD, m_strPassword);
    DDX_Text(pDX, IDC_SU_GOLD_FUND_PASSWORD, m_strFundPassword);
}

BOOL CGLHJQYDlg::OnInitDialog()
{
    SignUpPage::OnInitDialog();
    // The busy state lasts for the whole opening; OnTradeCodeChanged returns early while the page
    // is busy, so the change notices raised by UpdateData(FALSE) here do not run it.
    BusyScope busy(*this);
    m_strName = sessionInfo.customerName.c_str();
    m_strCertType = CertTypeName();
    m_strBranchNo = SessionValues::BranchNo().c_str();
    m_strCertNo = sessionInfo.certNo.c_str();
    m_strPhone = sessionInfo.phone.c_str();
    m_strMobile = sessionInfo.mobile.c_str();
    m_strEmail = sessionInfo.email.c_str();
    m_strZip = sessionInfo.postcode.c_str();
    m_strAddress = sessionInfo.address.c_str();
    InitSignUpControls();   // masked bank account, manager number, 1402 disabled, submit skinned
    // Pushes the session values into the controls before the filters and queries below.
    UpdateData(FALSE);
    m_editTradeCode.SetLengthAndFilter(10, "max");
    m_editMobile.SetFilter("num", 11);
    m_editPhone.SetFilter("phone", 20);
    m_editEmail.SetLengthAndFilter(30, "max");
    m_editZip.SetFilter("num", 6);
    m_editAddress.SetLengthAndFilter(60, "max");
    m_editPassword.SetLengthAndFilter(32, "max");
    m_editFundPassword.SetLengthAndFilter(32, "max");
    RightAlign(m_labels, 17);
    // The result is not used here: the level and fee queries run whether or not the check passes,
    // unlike OnManagerNoKillFocus.
    CheckManagerNo();
    if (QueryLevel())
        QueryFee();
    else
        m_strFee.Empty();
    // Shows the level and fee that the queries set.
    UpdateData(FALSE);
    return TRUE;
}

CTranHandler* CGLHJQYDlg::GoldHandler() const
{
    return SignUpForms::BusinessHandler(CMainBaseDlg::kGold);
}

void CGLHJQYDlg::EmptyLevels()
{
    m_levels.clear();
    m_comboLevel.ResetContent();
}

bool CGLHJQYDlg::QueryLevel()
{
    // Emptied first, so every false return leaves both the vector and the combo empty.
    EmptyLevels();
    GoldSignUpPkt::tagReq1012 req(Bytes(m_strBranchCode));
    GoldSignUpPkt::tagRsp1012 rsp;
    if (!SignUpForms::SendSignUp(GoldHandler(), "E012", req, rsp))
        return false;
    // An accepted answer with no levels is treated like a failure.
    if (rsp.levels.empty())
        return false;
    m_levels.push_back(rsp.levels.front());   // only the first level counts
    for (std::size_t i = 0; i < m_levels.size(); ++i)
        m_comboLevel.InsertString(static_cast<int>(i), m_levels[i].name.c_str());
    m_comboLevel.SetCurSel(0);
    // The level name is also kept in m_strLevel, which feeds the value field, the checks and the
    // receipt.
    m_strLevel = m_levels.front().name.c_str();
    UpdateData(FALSE);
    return true;
}

CString CGLHJQYDlg::GetSelectedLevelCode()
{
    const int sel = m_comboLevel.GetCurSel();
    // GetCurSel gives -1 with no selection; that and any index beyond m_levels yield an empty
    // code.
    if (sel < 0 || static_cast<std::size_t>(sel) >= m_levels.size())
        return CString();
    return m_levels[static_cast<std::size_t>(sel)].code.c_str();
}

void CGLHJQYDlg::QueryFee()
{
    BusyScope busy(*this);
    m_strFee.Empty();
    // Reads the typed entries so the UpdateData(FALSE) at the end does not overwrite them with
    // stale members; this read also loads the fee field's text, hence the second Empty.
    UpdateData(TRUE);
    m_strFee.Empty();
    // Fails when there is no selection or the list is empty.
    if (m_comboLevel.GetCurSel() < 0 || m_comboLevel.GetCount() <= 0) {
        ShowPrompt("获取客户级别失败", CPromptDlg::kIconError, 1, 0);
        m_comboLevel.SetFocus();
        UpdateData(FALSE);
        return;
    }
    GoldSignUpPkt::tagReq1011 req(Bytes(m_strBranchCode), Bytes(GetSelectedLevelCode()));
    GoldSignUpPkt::tagRsp1011 rsp;
    // If E011 fails, m_strFee stays empty but m_strFeeValue keeps the previous accepted value.
    if (SignUpForms::SendSignUp(GoldHandler(), "E011", req, rsp)) {
        m_strFeeValue = SignUpChecks::FeeValue(rsp);
        m_strFee = SignUpChecks::FeeShown(m_strFeeValue);
    }
    UpdateData(FALSE);
}

void CGLHJQYDlg::OnTradeCodeChanged()
{
    // Only the trading code is read and only the fee written: the page's own
    // data exchange sets the code's text too, and must not be re-entered.
    if (!::IsWindow(GetSafeHwnd()) || IsBusy())
        return;
    // Reads this one control directly rather than through UpdateData, which would also write every
    // other member.
    GetDlgItemText(IDC_SU_TRADE_CODE, m_strTradeCode);
    m_strTradeCode.Trim(" ");
    // The result goes only to the displayed fee; m_strFeeValue, which Submit sends, is not
    // assigned here.
    m_strFee = SignUpChecks::TradeCodeFee(m_strTradeCode, m_strFeeValue);
    SetDlgItemText(IDC_SU_FEE, m_strFee);
    RepaintControl(IDC_SU_FEE);
}

void CGLHJQYDlg::OnManagerNoKillFocus()
{
    if (CheckManagerNo()) {
        if (QueryLevel())
            QueryFee();
        else
            m_strFee.Empty();
    } else {
        // A failed check clears everything derived from the manager, so a stale level cannot be
        // submitted.
        EmptyLevels();
        m_strFee.Empty();
        m_strManagerName.Empty();
        m_strLevel.Empty();
    }
    UpdateData(FALSE);
    // The value fields are repainted explicitly after the text update.
    RepaintControl(IDC_SU_LEVEL);
    RepaintControl(IDC_SU_FEE);
    RepaintControl(IDC_SU_MANAGER_NAME);
}

bool CGLHJQYDlg::CheckInput()
{
    UpdateData(TRUE);
    // Brace initialization is positional: the order here must follow the members of GoldEntries,
    // and two swapped strings would still compile.
    const SignUpChecks::GoldEntries entries{m_strManagerNo, m_strBankAccount, m_strLevel, m_strFee,   m_strMobile,
                                            m_strZip,       m_strAddress,     m_strPhone, m_strTradeCode, m_strEmail};
    const std::optional<SignUpChecks::CheckFailure> failure = SignUpChecks::CheckGold(entries);
    if (!failure)
        return true;
    ShowPrompt(failure->message, CPromptDlg::kIconError, 1, 0);
    // A controlId of 0 means the failure has no control to focus.
    if (failure->controlId != 0)
        if (CWnd* control = GetDlgItem(failure->controlId))
            control->SetFocus();
    return false;
}

void CGLHJQYDlg::Submit()
{
    BusyScope busy(*this);
    if (sessionInfo.goldSignUp.isSigned) {
        ShowPrompt("已经签约成功", CPromptDlg::kIconSuccess, 1, 0);
        return;
    }
    if (!CheckInput())
        return;
    if (!AskTradingPassword())
        return;
    // Zip, phone, e-mail and manager number are sent trimmed; passwords, trading code, mobile and
    // address go as typed.
    GoldSignUpPkt::tagReq1010::SignUp s;
    s.bankAccount = sessionInfo.bankAccount;
    s.tradingPassword = Bytes(m_strPassword);
    s.tradingCode = Bytes(m_strTradeCode);
    s.mobile = Bytes(m_strMobile);
    s.address = Bytes(m_strAddress);
    s.idType = sessionInfo.certType;
    s.idNo = sessionInfo.certNo;
    s.zipCode = Trimmed(m_strZip);
    s.phone = Trimmed(m_strPhone);
    s.email = Trimmed(m_strEmail);
    s.managerNo = Trimmed(m_strManagerNo);
    s.customerName = sessionInfo.customerName;
    s.levelCode = Bytes(GetSelectedLevelCode());
    s.fundPassword = Bytes(m_strFundPassword);
    s.branchNo = SessionValues::BranchNo();
    // The fee comes from the E011 value, not from the displayed text, so a typed trading code does
    // not change what is sent.
    s.feeHundredths = Bytes(SignUpChecks::FeeHundredths(m_strFeeValue));
    GoldSignUpPkt::tagReq1010 req(s);
    GoldSignUpPkt::tagRsp1010 rsp;
    if (!SignUpForms::SendSignUp(GoldHandler(), "E010", req, rsp))
        return;
    // The session is marked before the button is finished and the receipt is shown, so it counts
    // as signed even if the receipt cannot open.
    SignUpForms::MarkSigned(sessionInfo.goldSignUp, sessionInfo.bankAccount);
    // The business account is the trading code returned by the bank, which can differ from what
    // was typed.
    sessionInfo.goldUserId = rsp.TradingCode();
    FinishSignUp();
    ShowReceipt(rsp);
}

CReportDlg* CGLHJQYDlg::Receipt() const
{
    // The saved handle, not the pointer, decides whether the receipt is alive, because the window
    // can be destroyed while the pointer still holds a value.
    return ::IsWindow(m_hReport) ? m_pReport : nullptr;
}

void CGLHJQYDlg::ShowReceipt(const GoldSignUpPkt::tagRsp1010& answer)
{
    if (Receipt() != nullptr)
        return;
    m_pReport = new CReportDlg;
    m_pReport->Create(CReportDlg::IDD, this);
    // The handle is stored so Receipt() can check it later.
    m_hReport = m_pReport->GetSafeHwnd();
    m_pReport->SetOwnerPage(this);
    // The lines live in a member for as long as the page does.
    m_reportLines = SignUpChecks::GoldReceipt(
        answer, sessionInfo, {m_strBranchCode, m_strCertType, m_strBankAccount, m_strLevel, m_strFee});
    m_pReport->ShowDetailList(m_reportLines, GetTitle(), GetTitle() + "成功");
}

LRESULT CGLHJQYDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    // Clearing both makes Receipt() return null, so a later success can open a new receipt.
    m_pReport = nullptr;
    m_hReport = nullptr;
    return 1;
}

void CGLHJQYDlg::OnSubmit()
{
    Submit();
}

void CGLHJQYDlg::OnQueryFee()
{
    QueryFee();
}

void CGLHJQYDlg::OnQueryLevel()
{
    QueryLevel();
}
