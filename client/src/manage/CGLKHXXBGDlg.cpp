/*
 * Runs the customer-information page and its contact-change request. OnInitDialog reads the gold
 * sign-up flag once into m_bGoldSigned. That flag then decides whether ShowContactFields shows the
 * mobile, whether ReadEntries takes the mobile from the page or the session, and what CheckContact
 * is told. Submit runs CheckInput, a confirmation, the password window and D004. Only an accepted
 * reply writes the five contact values back to sessionInfo, so any earlier exit leaves the session
 * untouched.
 */
#include "CGLKHXXBGDlg.h"

#include "CDataExchange.h"
#include "CGLJYMMYZHDlg.h"
#include "CPromptDlg.h"
#include "ManageHandler.h"
#include "ManageRecords.h"
#include "ManageResource.h"
#include "RspCheck.h"
#include "SessionInfo.h"
#include "SessionText.h"

static_assert(CGLKHXXBGDlg::IDD == IDD_GL_CUSTOMER_INFO);

BEGIN_MESSAGE_MAP(CGLKHXXBGDlg, CModifyBaseDlg)
    ON_BN_CLICKED(IDC_GL_SUBMIT, &CGLKHXXBGDlg::OnSubmit)
END_MESSAGE_MAP()

namespace {

// The order matches the m_labels indices: 0 to 2 are identity captions, 3 to 6 are the address,
// zip, phone and e-mail captions, and 7 is the mobile caption.
constexpr int kLabelIds[8] = {IDC_GL_NAME_LABEL,    IDC_GL_CERT_TYPE_LABEL, IDC_GL_CERT_NO_LABEL,
                              IDC_GL_ADDRESS_LABEL, IDC_GL_ZIP_LABEL,       IDC_GL_PHONE_LABEL,
                              IDC_GL_EMAIL_LABEL,   IDC_GL_MOBILE_LABEL};

std::string Bytes(const CString& text)
{
    // This copies exactly GetLength characters, so the result holds the CString's whole content.
    return std::string(text.GetString(), static_cast<std::size_t>(text.GetLength()));
}

} // namespace

CGLKHXXBGDlg::CGLKHXXBGDlg() = default;

CGLKHXXBGDlg::~CGLKHXXBGDlg() = default;

void CGLKHXXBGDlg::DoDataExchange(CDataExchange* pDX)
{
    CModifyBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GL_ADDRESS, m_editAddress);
    DDX_Control(pDX, IDC_GL_ZIP, m_editZip);
    DDX_Control(pDX, IDC_GL_PHONE, m_editPhone);
    DDX_Control(pDX, IDC_GL_EMAIL, m_editEmail);
    DDX_Control(pDX, IDC_GL_MOBILE, m_editMobile);
    // The bound of 8 matches the sizes of both kLabelIds and m_labels.
    for (int i = 0; i < 8; ++i)
        DDX_Control(pDX, kLabelIds[i], m_labels[i]);
    DDX_Control(pDX, IDC_GL_SUBMIT, m_btnSubmit);
}

BOOL CGLKHXXBGDlg::OnInitDialog()
{
    CModifyBaseDlg::OnInitDialog();
    // The flag is read once; a later change in the session is not seen by this page.
    m_bGoldSigned = sessionInfo.goldSignUp.isSigned;
    SkinButton(m_btnSubmit);
    for (CGuiLabel& label : m_labels) {
        label.SetFormat(DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        label.Invalidate();
    }
    // The limits are: address 60, e-mail 30, zip code 6 digits, phone 20 in phone format, mobile
    // 11 digits.
    m_editAddress.SetLengthAndFilter(60, "max");
    m_editZip.SetFilter("num", 6);
    m_editPhone.SetFilter("phone", 20);
    m_editEmail.SetLengthAndFilter(30, "max");
    m_editMobile.SetFilter("num", 11);
    // Without gold sign-up the mobile stays hidden for good, because ShowContactFields only
    // touches it when m_bGoldSigned is set.
    if (!m_bGoldSigned) {
        m_labels[7].ShowWindow(SW_HIDE);
        m_editMobile.ShowWindow(SW_HIDE);
    }
    SetDlgItemText(IDC_GL_NAME, sessionInfo.customerName.c_str());
    SetDlgItemText(IDC_GL_CERT_TYPE, CertTypeName());
    SetDlgItemText(IDC_GL_CERT_NO, sessionInfo.certNo.c_str());
    m_editAddress.SetWindowText(sessionInfo.address.c_str());
    m_editZip.SetWindowText(sessionInfo.postcode.c_str());
    m_editPhone.SetWindowText(sessionInfo.phone.c_str());
    m_editEmail.SetWindowText(sessionInfo.email.c_str());
    m_editMobile.SetWindowText(sessionInfo.mobile.c_str());
    return TRUE;
}

void CGLKHXXBGDlg::ShowContactFields(bool show)
{
    const int cmd = show ? SW_SHOW : SW_HIDE;
    // Indices 3 to 6 are the contact captions; the identity captions 0 to 2 are left as they are.
    for (int i = 3; i < 7; ++i)
        m_labels[i].ShowWindow(cmd);
    for (CFilterEdit* edit : {&m_editAddress, &m_editZip, &m_editPhone, &m_editEmail}) {
        edit->ShowWindow(cmd);
        // Read-only follows visibility, so a hidden field cannot be edited.
        edit->SetReadOnly(!show);
    }
    if (m_bGoldSigned) {
        m_labels[7].ShowWindow(cmd);
        m_editMobile.ShowWindow(cmd);
        m_editMobile.SetReadOnly(!show);
    }
    m_btnSubmit.ShowWindow(cmd);
}

ManageForms::ContactEntries CGLKHXXBGDlg::ReadEntries()
{
    ManageForms::ContactEntries e;
    m_editAddress.GetWindowText(e.address);
    m_editZip.GetWindowText(e.zipCode);
    m_editPhone.GetWindowText(e.phone);
    m_editEmail.GetWindowText(e.email);
    // The edit is read only when the customer can see it.
    if (m_bGoldSigned)
        m_editMobile.GetWindowText(e.mobile);
    else
        e.mobile = sessionInfo.mobile.c_str();   // not shown, sent unchanged
    return e;
}

bool CGLKHXXBGDlg::CheckInput()
{
    // The first failure reported decides both the prompt text and which control gets the focus.
    const std::optional<ManageForms::CheckFailure> failure = ManageForms::CheckContact(ReadEntries(), m_bGoldSigned);
    if (!failure)
        return true;
    ShowPrompt(failure->message, CPromptDlg::kIconError, 1, 0);
    // If the failure names no control on this page, only the prompt is shown.
    if (CWnd* edit = GetDlgItem(failure->controlId))
        edit->SetFocus();
    return false;
}

void CGLKHXXBGDlg::Submit()
{
    if (!CheckInput())
        return;
    // Anything but OK here ends the submit with nothing sent.
    if (ShowPrompt("确认提交更改？", CPromptDlg::kIconWarning, 0, 0) != IDOK)
        return;
    {
        CGLJYMMYZHDlg check(this, ManageHandler());
        if (check.DoModal() != IDOK)
            return;
    }
    // The entries are read again after the modal windows, so the values sent are those in the
    // edits at this moment.
    const ManageForms::ContactEntries e = ReadEntries();
    CString certNo;
    // The document number is taken from the page's field, which OnInitDialog filled from the
    // session.
    GetDlgItemText(IDC_GL_CERT_NO, certNo);
    // The contact values go in this order: address, zip code, phone, mobile, e-mail.
    ManagePkt::tagReq1004 req(sessionInfo.certType, Bytes(certNo),
                              {Bytes(e.address), Bytes(e.zipCode), Bytes(e.phone), Bytes(e.mobile), Bytes(e.email)});
    ManagePkt::tagRsp1004 rsp;
    tagRspHead rspHead;
    if (CTranHandler::TranRequest(rspHead, ManageHandler(), "D004", req, rsp) != 0) {
        ShowCommError("D004");
        return;
    }
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), CString(), true))
        return;
    // The session changes only after an accepted reply; a failed send or a refusal returns above.
    sessionInfo.address = Bytes(e.address);
    sessionInfo.postcode = Bytes(e.zipCode);
    sessionInfo.phone = Bytes(e.phone);
    sessionInfo.mobile = Bytes(e.mobile);
    sessionInfo.email = Bytes(e.email);
    ShowPrompt("客户信息修改成功", CPromptDlg::kIconSuccess, 1, 0);
}

void CGLKHXXBGDlg::OnSubmit()
{
    Submit();
}
