/*
 * Changes the gold login or fund password. OnSubmit reads the three edits into member strings,
 * validates them, builds the request and sends it through the handler. The member copies are wiped
 * when validation fails, right after the request is built, and again in the destructor, so the
 * clear texts are held only for the check and the build.
 */
#include "CHJMMXGDlg.h"

#include "CHJTranHandler.h"
#include "CPromptDlg.h"
#include "GoldPasswordChange.h"
#include "HJSessionInfo.h"
#include "PasswordText.h"

#include "CDataExchange.h"

#include "GoldAccountResource.h"

static_assert(CHJMMXGDlg::IDD == GA_IDD_PASSWORD);

BEGIN_MESSAGE_MAP(CHJMMXGDlg, CBaseDlg)
    ON_BN_CLICKED(GA_IDC_PWD_SUBMIT, &CHJMMXGDlg::OnSubmit)
END_MESSAGE_MAP()

CHJMMXGDlg::CHJMMXGDlg() : m_pHandler(&theHJTranHandler) {}

CHJMMXGDlg::~CHJMMXGDlg()
{
    WipeEntries();
}

void CHJMMXGDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, GA_IDC_OLD_PWD, m_editOld);
    DDX_Control(pDX, GA_IDC_NEW_PWD, m_editNew);
    DDX_Control(pDX, GA_IDC_CONFIRM_PWD, m_editConfirm);
}

BOOL CHJMMXGDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    for (CFilterEdit* edit : {&m_editOld, &m_editNew, &m_editConfirm})
        edit->SetLengthAndFilter(16, "max");
    return TRUE;
}

void CHJMMXGDlg::WipeEntries()
{
    WipeText(m_strOld);
    WipeText(m_strNew);
    WipeText(m_strConfirm);
}

void CHJMMXGDlg::OnSubmit()
{
    m_editOld.GetWindowText(m_strOld);
    m_editNew.GetWindowText(m_strNew);
    m_editConfirm.GetWindowText(m_strConfirm);
    if (const auto refusal = goldpassword::ValidatePasswords(m_strOld, m_strNew, m_strConfirm)) {
        WipeEntries();
        ShowPrompt(*refusal, CPromptDlg::kIconError, 1, 0);
        return;
    }
    tagReq2022 req;
    goldpassword::MakePasswordRequest(req, hjSessionInfo.UserId(), IsLoginPassword(), m_strOld, m_strNew);
    // The texts are wiped before sending, because the send may run a modal loop or destroy the
    // page before it returns.
    WipeEntries();
    const HWND self = m_hWnd;
    // After the send only the saved handle is checked, and the edits are emptied only on kOk while
    // the window still exists.
    if (goldpassword::ChangePassword(m_pHandler, req) != goldpassword::EOutcome::kOk || !::IsWindow(self))
        return;
    m_editOld.SetWindowText("");
    m_editNew.SetWindowText("");
    m_editConfirm.SetWindowText("");
}
