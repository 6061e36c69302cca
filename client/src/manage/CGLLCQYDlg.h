// CGLLCQYDlg - wealth-management sign-up (template 203, "理财签约"): the
// customer's identity from the session (name 1243, partner bank 1088, ID
// type 1235 and number 1254, customer kind 1205, masked bank account 1207),
// the manager number 1401 with its name 1402, the statement delivery way
// 1338 ("", "邮寄", "电邮"), statement zip code 1239, mobile 1244, phone
// 1093, fax 1228, e-mail 1264 and statement address 1231 (filled from the
// session's contact values); the subscription kind 1337 and the birth date
// 1099 stay hidden.
//
// The manager number, its name, the bank account and the submit button are
// those of the sign-up page base (SignUpPage): opening runs the manager
// check on the session's manager number, the number losing the focus runs
// it again.  Submit: signed already: "已经签约成功" (error icon); the
// checks (LCSignUpForm::Check, focus on the entry); the manager check; the
// trading-password window; B001 on the wealth-management handler.  Not
// sent or refused: the prompt of the request, nothing changes.  Accepted:
// the session's wealth-management sign-up values (LCSignUpForm::
// ApplySignUp, with the branch code of the last successful manager check),
// the submit button loses its pictures and is disabled, and the receipt
// opens (one receipt window at a time; WM_USER+2 from it forgets it).
//
// Threading: user-interface thread only.
#pragma once

#include "CComboBox.h"
#include "CFilterEdit.h"
#include "SignUpPage.h"
#include "LCSignUpForm.h"
#include "WealthPageKit.h"

#include <memory>
#include <string>
#include <vector>

class CGuiLabel;

class CGLLCQYDlg : public SignUpPage {
public:
    enum { IDD = 203 };

    CGLLCQYDlg();
    ~CGLLCQYDlg() override;

    CString GetTitle() override { return "理财签约"; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool CheckInput();
    CReportDlg* Receipt() const { return m_receipt.Current(); }

protected:
    afx_msg void OnSubmit();
    afx_msg LRESULT OnReceiptClosed(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    LCSignUpForm::Entries TakeEntries() const;

    CFilterEdit m_editZip;
    CFilterEdit m_editMobile;
    CFilterEdit m_editPhone;
    CFilterEdit m_editFax;
    CFilterEdit m_editEmail;
    CFilterEdit m_editAddress;
    CComboBox m_cmbDelivery;
    CComboBox m_cmbKind;
    std::vector<std::unique_ptr<CGuiLabel>> m_captions;
    wealth::ReceiptWindow m_receipt;
};
