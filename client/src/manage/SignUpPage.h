// SignUpPage - the base of the business sign-up pages of account management
// (an input page, CModifyBaseDlg): the controls every sign-up page has and
// the customer-manager check that runs on them.
//
// Controls (same id on every sign-up page):
//   1029  submit button (CButtonST, skinned by InitSignUpControls)
//   1401  customer-manager number (CFilterEdit "max", 8)  <-> m_strManagerNo
//   1402  customer-manager name, disabled                 <-> m_strManagerName
//   1207  the customer's bank account, masked (MaskAccountNo)
//                                                         <-> m_strBankAccount
// A derived page calls SignUpPage::DoDataExchange from its own and
// InitSignUpControls from its OnInitDialog (after the base's), then runs
// CheckManagerNo where its initialisation needs it.
//
// CheckManagerNo(): takes the dialog data, then SignUpForms::RunManagerCheck
//   on the management handler with m_strManagerNo (trimmed in place).
//   Passed: m_strManagerName and m_strBranchCode are the answer's and the
//   data goes back into the controls.  Empty or too long: focus to 1401.
//   A refused check keeps the branch code of an earlier success.
// OnManagerNoKillFocus() (EN_KILLFOCUS of 1401, virtual so that a page can
//   do more): the check; on failure the manager name is emptied and the
//   data goes back; then the manager name's area is repainted.  While a
//   check or a submit of this page runs (a prompt or the trading-password
//   window takes the focus away), the focus change starts no second check
//   (IsBusy()); nor does it while the page is hidden (the management page
//   hides a page before destroying it).
// AskTradingPassword(): the trading-password window (CGLJYMMYZHDlg) on the
//   management handler; true only for IDOK.
// FinishSignUp(): after an accepted sign-up: the submit button's pictures
//   are released and the button disabled, so a page signs up once.
// RepaintControl(id): invalidates and repaints the control's rectangle.
// BusyScope: marks the page busy for a scope (a submit wraps itself in one).
// SetManagementHandler: tests give their own handler for D021 and the
//   trading password (default: ManageHandler()).
//
// Threading: user-interface thread only.
#pragma once

#include "CButtonST.h"
#include "CFilterEdit.h"
#include "CGuiLabel.h"
#include "CModifyBaseDlg.h"
#include "SignUpForms.h"

class CTranHandler;

class SignUpPage : public CModifyBaseDlg {
public:
    explicit SignUpPage(UINT nIDTemplate, CWnd* pParent = nullptr);
    ~SignUpPage() override;

    bool CheckManagerNo();
    virtual void OnManagerNoKillFocus();

    const CString& BranchCode() const { return m_strBranchCode; }
    bool IsBusy() const { return m_nBusy > 0; }
    void SetManagementHandler(CTranHandler* handler) { m_pManageHandler = handler; }
    CTranHandler* ManagementHandler() const;

    class BusyScope {
    public:
        explicit BusyScope(SignUpPage& page) : m_page(page) { ++m_page.m_nBusy; }
        ~BusyScope() { --m_page.m_nBusy; }
        BusyScope(const BusyScope&) = delete;
        BusyScope& operator=(const BusyScope&) = delete;

    private:
        SignUpPage& m_page;
    };

    enum { IDC_SUBMIT = 1029, IDC_MANAGER_NO = 1401, IDC_MANAGER_NAME = 1402, IDC_BANK_ACCOUNT = 1207 };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void InitSignUpControls();
    bool AskTradingPassword();
    void FinishSignUp();
    void RepaintControl(int id);
    static void RightAlign(CGuiLabel* labels, int count);

    afx_msg void OnManagerNoFocusLost();
    DECLARE_MESSAGE_MAP()

    CFilterEdit m_editManagerNo;
    CButtonST m_btnSubmit;
    CString m_strManagerNo;
    CString m_strManagerName;
    CString m_strBankAccount;
    CString m_strBranchCode;

private:
    CTranHandler* m_pManageHandler = nullptr;
    int m_nBusy = 0;
};
