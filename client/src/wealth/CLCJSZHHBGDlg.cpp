/*
 * Changes the session's wealth-management settlement account from a self-deleting child dialog.
 * OnInitDialog fills the document fields and the old account from the session and limits the
 * new-account edit to digits. OnSubmit checks the input, sends B013 and, on success, writes the
 * new account into the session and the form. The order is always UpdateData(TRUE), then the
 * checks, then the request, and finally UpdateData(FALSE) after success.
 */
#include "CLCJSZHHBGDlg.h"

#include "CDataExchange.h"

#include "CPromptDlg.h"
#include "FinanceMagPkt.h"
#include "LCTranHandler.h"
#include "RspCheck.h"
#include "SessionText.h"
#include "SessionValues.h"

BEGIN_MESSAGE_MAP(CLCJSZHHBGDlg, CDialog)
    ON_BN_CLICKED(IDC_LC_SUBMIT, &CLCJSZHHBGDlg::OnSubmit)
END_MESSAGE_MAP()

void CLCJSZHHBGDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LC_NEW_ACCOUNT, m_editNew);
    DDX_Text(pDX, IDC_LC_CERT_TYPE, m_certType);
    DDX_Text(pDX, IDC_LC_CERT_NO, m_certNo);
    DDX_Text(pDX, IDC_LC_OLD_ACCOUNT, m_oldAccount);
    DDX_Text(pDX, IDC_LC_NEW_ACCOUNT, m_newAccount);
}

BOOL CLCJSZHHBGDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_editNew.SetFilter("num", 32);
    m_certType = CertTypeName();
    m_certNo = sessionInfo.certNo;
    m_oldAccount = SessionValues::WealthSettleAccount();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CLCJSZHHBGDlg::PreTranslateMessage(MSG* pMsg)
{
    // Enter and Escape key messages are swallowed here, so the keyboard can neither submit nor
    // close the page.
    if ((pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) &&
        (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN))
        return TRUE;
    return CDialog::PreTranslateMessage(pMsg);
}

void CLCJSZHHBGDlg::PostNcDestroy()
{
    CDialog::PostNcDestroy();
    // The object deletes itself when its window goes away, so it must be created with new and must
    // not be used after the window is destroyed.
    delete this;
}

void CLCJSZHHBGDlg::OnSubmit()
{
    // Pulls the edits into the members, so the checks see what is typed now.
    UpdateData(TRUE);
    m_newAccount.Trim();
    if (m_newAccount.IsEmpty()) {
        ShowPrompt("请输入新银行账号", 2, 1, 0);
        m_editNew.SetFocus();
        return;
    }
    // The comparison happens after trimming, so " 6222 " counts as the same as "6222".
    if (m_newAccount == m_oldAccount) {
        ShowPrompt("新银行账号和就银行账号不能相同", 2, 1, 0);
        return;
    }
    FinanceMagPkt::tagReq1013 req(m_oldAccount.Str(), m_newAccount.Str(), SessionValues::WealthAccount(),
                                  sessionInfo.certType, m_certNo.Str(), SessionValues::LoginCode());
    FinanceMagPkt::tagRsp1013 rsp;
    tagRspHead head;
    // A nonzero result means the request did not complete, and no reply is checked.
    if (CTranHandler::TranRequest(head, &lcTranHandler, "B013", req, rsp) != 0) {
        ShowCommError("B013");
        return;
    }
    // CheckRspCode shows a refusal; on false the form keeps what the user typed.
    if (!CheckRspCode(RspMessage(rsp.ReturnMessage()), RspCode(rsp.ReturnCode()), "", true))
        return;
    // The session is updated before the form, and UpdateData(FALSE) then pushes the new
    // old-account and the emptied edit to the controls.
    SessionValues::SetWealthSettleAccount(m_newAccount.Str());
    m_oldAccount = m_newAccount;
    m_newAccount.Empty();
    UpdateData(FALSE);
    ShowPrompt("修改结算账户成功", 1, 1, 0);
}
