/*
 * Runs the wealth-management sign-up page on top of SignUpPage. OnInitDialog fills the identity
 * fields and contact edits from sessionInfo and SessionValues, sets the input limits and combo
 * lists, right-aligns the captions and runs the manager check. OnSubmit collects the page into
 * LCSignUpForm::Entries through TakeEntries and checks them. It then runs the manager check again,
 * asks for the trading password and sends B001. On success it applies the result to the session,
 * calls FinishSignUp and opens the receipt through m_receipt, which forgets the window when
 * WM_USER+2 arrives.
 */
#include "CGLLCQYDlg.h"

#include "CDataExchange.h"
#include "CGuiLabel.h"
#include "CMainBaseDlg.h"
#include "CodeTables.h"
#include "CPromptDlg.h"
#include "CReportDlg.h"
#include "CustodyPageSupport.h"
#include "FinanceMagPkt.h"
#include "LCSignUpForm.h"
#include "SessionInfo.h"
#include "SessionText.h"
#include "SessionValues.h"
#include "SignUp2Resource.h"
#include "SignUpForms.h"
#include "TextFormat.h"

static_assert(CGLLCQYDlg::IDD == SV_IDD_WEALTH_SIGNUP);

BEGIN_MESSAGE_MAP(CGLLCQYDlg, SignUpPage)
    ON_BN_CLICKED(SV_IDC_SUBMIT, &CGLLCQYDlg::OnSubmit)
    ON_MESSAGE(WM_USER + 2, &CGLLCQYDlg::OnReceiptClosed)
END_MESSAGE_MAP()

namespace {

CString Text(const CWnd& wnd)
{
    CString text;
    wnd.GetWindowText(text);
    return text;
}

} // namespace

CGLLCQYDlg::CGLLCQYDlg() : SignUpPage(IDD) {}

CGLLCQYDlg::~CGLLCQYDlg() = default;

void CGLLCQYDlg::DoDataExchange(CDataExchange* pDX)
{
    SignUpPage::DoDataExchange(pDX);
    DDX_Control(pDX, SV_IDC_ZIP, m_editZip);
    DDX_Control(pDX, SV_IDC_MOBILE, m_editMobile);
    DDX_Control(pDX, SV_IDC_LC_PHONE, m_editPhone);
    DDX_Control(pDX, SV_IDC_FAX, m_editFax);
    DDX_Control(pDX, SV_IDC_EMAIL, m_editEmail);
    DDX_Control(pDX, SV_IDC_ADDRESS, m_editAddress);
    DDX_Control(pDX, SV_IDC_LC_DELIVERY, m_cmbDelivery);
    DDX_Control(pDX, SV_IDC_LC_KIND, m_cmbKind);
}

BOOL CGLLCQYDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    InitSignUpControls();
    const SessionInfo& s = sessionInfo;
    SetDlgItemText(SV_IDC_LC_NAME, s.customerName.c_str());
    SetDlgItemText(SV_IDC_LC_PARTNER_BANK, SessionValues::PartnerBankNo().c_str());
    SetDlgItemText(SV_IDC_LC_CERT_TYPE, CertTypeName());
    SetDlgItemText(SV_IDC_LC_CERT_NO, s.certNo.c_str());
    SetDlgItemText(SV_IDC_CUSTOMER_KIND, CustomerKindName(s.customerType.c_str()));
    m_editAddress.SetWindowText(s.address.c_str());
    m_editZip.SetWindowText(s.postcode.c_str());
    m_editPhone.SetWindowText(s.phone.c_str());
    m_editMobile.SetWindowText(s.mobile.c_str());
    m_editFax.SetWindowText(SessionValues::Fax().c_str());
    m_editEmail.SetWindowText(s.email.c_str());
    UpdateData(FALSE);   // manager number and masked bank account

    // The limits are: zip code 6 digits, mobile 11 digits, phone and fax 16 in phone format,
    // e-mail 60, address 200.
    m_editZip.SetLengthAndFilter(6, "num");
    m_editMobile.SetLengthAndFilter(11, "num");
    m_editPhone.SetLengthAndFilter(16, "phone");
    m_editFax.SetLengthAndFilter(16, "phone");
    m_editEmail.SetLengthAndFilter(60, "max");
    m_editAddress.SetLengthAndFilter(200, "max");
    // TakeEntries passes only the selected indices, so the order of these strings is what
    // LCSignUpForm receives.
    for (const char* kind : {"对账单", "短信平台", "Vesperin"})
        m_cmbKind.AddString(kind);
    m_cmbKind.SetCurSel(0);
    for (const char* way : {"", "邮寄", "电邮"})
        m_cmbDelivery.AddString(way);
    // Index 0 is the empty delivery way.
    m_cmbDelivery.SetCurSel(0);

    CustodyPages::RightAlignedCaptions(
        this,
        {SV_IDC_LC_CAP_NAME, SV_IDC_LC_CAP_PARTNER_BANK, SV_IDC_LC_CAP_CERT_TYPE, SV_IDC_LC_CAP_CERT_NO,
         SV_IDC_LC_CAP_KIND, SV_IDC_LC_CAP_BANK_ACCOUNT, SV_IDC_LC_CAP_MANAGER_NO, SV_IDC_LC_CAP_MANAGER_NAME,
         SV_IDC_LC_CAP_DELIVERY, SV_IDC_LC_CAP_ZIP, SV_IDC_LC_CAP_MOBILE, SV_IDC_LC_CAP_PHONE, SV_IDC_LC_CAP_FAX,
         SV_IDC_LC_CAP_EMAIL, SV_IDC_LC_CAP_ADDRESS},
        m_captions);
    // Here the check runs on the manager number that UpdateData has just shown, and its result is
    // not used; OnSubmit acts on the result.
    CheckManagerNo();
    return TRUE;
}

LCSignUpForm::Entries CGLLCQYDlg::TakeEntries() const
{
    LCSignUpForm::Entries e;
    // The value is -1 when nothing is selected.
    e.kindSel = m_cmbKind.GetCurSel();
    e.deliverySel = m_cmbDelivery.GetCurSel();
    e.zip = Text(m_editZip);
    e.managerNo = Text(m_editManagerNo);
    e.mobile = Text(m_editMobile);
    e.phone = Text(m_editPhone);
    e.fax = Text(m_editFax);
    e.email = Text(m_editEmail);
    e.address = Text(m_editAddress);
    return e;
}

bool CGLLCQYDlg::CheckInput()
{
    const auto failure = LCSignUpForm::Check(TakeEntries());
    if (!failure)
        return true;
    ShowPrompt(failure->message, CPromptDlg::kIconError, 1, 0);
    if (CWnd* w = GetDlgItem(failure->controlId))
        w->SetFocus();
    return false;
}

void CGLLCQYDlg::OnSubmit()
{
    // BusyScope lives for the whole handler, so its destructor runs on every return below.
    BusyScope busy(*this);
    // The session flag is tested first, so a signed customer is refused before any check or
    // password window.
    if (sessionInfo.wealthSignUp.isSigned) {
        ShowPrompt("已经签约成功", CPromptDlg::kIconError, 1, 0);
        return;
    }
    if (!CheckInput())
        return;
    // A failed manager check clears the manager name and pushes it to the screen before returning.
    if (!CheckManagerNo()) {
        m_strManagerName.Empty();
        UpdateData(FALSE);
        return;
    }
    if (!AskTradingPassword())
        return;

    // The entries are read again after the password window, so the request carries the page as it
    // is now.
    FinanceMagPkt::tagReq1001 req(LCSignUpForm::Request(TakeEntries(), sessionInfo));
    FinanceMagPkt::tagRsp1001 rsp;
    // On failure the session stays as it was, and a later submit can try again.
    if (!SignUpForms::SendSignUp(SignUpForms::BusinessHandler(CMainBaseDlg::kWealth), "B001", req, rsp))
        return;

    // The session is marked signed before the receipt opens, so another submit on this page stops
    // at the check at the top.
    LCSignUpForm::ApplySignUp(sessionInfo, rsp.WealthCustomerNo(), SignUpForms::Bytes(BranchCode()));
    FinishSignUp();

    LCSignUpForm::ReceiptValues v;
    v.date = rsp.Date().c_str();
    v.time = rsp.Time().c_str();
    v.wealthNo = rsp.WealthCustomerNo().c_str();
    // These values are read from the page's fields, so the receipt shows the type name and the
    // masked account exactly as displayed.
    GetDlgItemText(SV_IDC_LC_CERT_TYPE, v.certTypeName);
    GetDlgItemText(SV_IDC_LC_CERT_NO, v.certNo);
    GetDlgItemText(SV_IDC_BANK_ACCOUNT, v.maskedAccount);
    // The window title is "理财签约" and the heading is "理财签约成功".
    m_receipt.Show(this, LCSignUpForm::ReceiptLines(sessionInfo, v), GetTitle(), GetTitle() + "成功");
}

LRESULT CGLLCQYDlg::OnReceiptClosed(WPARAM, LPARAM)
{
    m_receipt.Forget();
    return 1;
}
