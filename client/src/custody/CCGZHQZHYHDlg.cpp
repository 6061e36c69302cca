/*
 * Adds the fund password, appointment number and keyboard button to the transfer base page and
 * supplies its securities-to-bank rules. Validate and Send each read the controls afresh, taking
 * the password through TakePassword, and each wipes its copy after use. Send also empties the
 * password edit before the C005 request runs, and OnDestroy closes a keyboard that this page
 * holds.
 */
#include "CCGZHQZHYHDlg.h"

#include "CKeyBoard.h"
#include "CustodyForms.h"
#include "CustodyPageSupport.h"
#include "PasswordText.h"

#include "CDataExchange.h"

#include "CustodyResource.h"

static_assert(CCGZHQZHYHDlg::IDD == IDD_CG_SECURITIES_TO_BANK);

BEGIN_MESSAGE_MAP(CCGZHQZHYHDlg, CCGTransferBaseDlg)
    ON_BN_CLICKED(IDC_CG_KEYBOARD, &CCGZHQZHYHDlg::ToggleKeyBoard)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void CCGZHQZHYHDlg::DoDataExchange(CDataExchange* pDX)
{
    CCGTransferBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CG_FUND_PASSWORD, m_editPassword);
    DDX_Control(pDX, IDC_CG_APPOINTMENT, m_editAppointment);
    DDX_Control(pDX, IDC_CG_KEYBOARD, m_btnKeyboard);
}

BOOL CCGZHQZHYHDlg::OnInitDialog()
{
    CCGTransferBaseDlg::OnInitDialog();
    // Both limits match the 16-byte password and 12-byte appointment rules in
    // CheckSecuritiesToBank and the C005 fields they fill.
    m_editPassword.SetLengthAndFilter(16, "max");
    m_editAppointment.SetLengthAndFilter(12, "max");
    SkinButtonImages(m_btnKeyboard, "keyboard.bmp", "keyboard.bmp");
    return TRUE;
}

std::string CCGZHQZHYHDlg::TakePassword()
{
    CString entry;
    m_editPassword.GetWindowText(entry);
    std::string password(entry.GetString(), static_cast<std::size_t>(entry.GetLength()));
    // Only the returned std::string still carries the password, and every caller must wipe it.
    WipeText(entry);
    return password;
}

bool CCGZHQZHYHDlg::Validate()
{
    CString appointment;
    m_editAppointment.GetWindowText(appointment);
    CustodyForms::SecuritiesToBankForm form{AmountText(), TakePassword(), appointment.GetString()};
    const CustodyForms::Refusal r = CustodyForms::CheckSecuritiesToBank(form);
    // Wiped before the refusal is shown, so the copy is gone whichever way Validate returns.
    WipeText(form.password);
    if (r) {
        FocusAndPrompt(r.text, r.control);
        return false;
    }
    return true;
}

bool CCGZHQZHYHDlg::Send(const CustodyAccount& account)
{
    CString appointment;
    m_editAppointment.GetWindowText(appointment);
    CustodyForms::SecuritiesToBankForm form{AmountText(), TakePassword(), appointment.GetString()};
    DepositeMagPkt::tagRsp1005 rsp;
    CustodyPages::ERequest result;
    {
        // Kept inside the block so the record holding the password ends right after the request.
        DepositeMagPkt::tagReq1005 req;
        CustodyForms::BuildSecuritiesToBank(req, account, form, sessionInfo);
        WipeText(form.password);
        m_editPassword.SetWindowText("");
        result = CustodyPages::RunCustodyRequest("C005", req, rsp);
    }
    return result == CustodyPages::ERequest::kDone;
}

void CCGZHQZHYHDlg::ToggleKeyBoard()
{
    CKeyBoard::Toggle(&m_editPassword, &m_pKeyboard);
}

void CCGZHQZHYHDlg::OnDestroy()
{
    if (m_pKeyboard)
        CKeyBoard::Close();
    CCGTransferBaseDlg::OnDestroy();
}
