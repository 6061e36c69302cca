// CGLCGQYDlg - custody sign-up (template 195, "存管预指定确认"): the firm
// 1062 from the bank's list of securities firms (C009, asked once when the
// page opens; "获取券商代码失败" when it cannot be had, and the list stays
// empty), currency "人民币" (1049, and the hidden list 1078), masked bank
// account 1207, customer type 1205, fund account 1059, fund password 1047,
// fax 1228, zip code 1239, mobile 1244, phone 1242, manager number 1401
// with its name 1402, e-mail 1264, address 1231 and remark 1046.  The
// contact entries start empty.
//
// The manager number, its name, the bank account and the submit button are
// those of the sign-up page base (SignUpPage): opening runs the manager
// check on the session's manager number, the number losing the focus runs
// it again.  Submit: the checks (CGSignUpForm::Check, focus on the
// entry), the manager check, the trading-password window, C001 on the
// custody handler.  Accepted: a signed account (CGSignUpForm::
// SignedAccount, with the branch code of the last successful manager check)
// goes to the end of the custody list and "签约成功！" with firm, masked
// bank account and fund account is shown; the page stays as it is and can
// sign with another firm.
//
// Threading: user-interface thread only.
#pragma once

#include "CComboBox.h"
#include "CFilterEdit.h"
#include "CGSignUpForm.h"
#include "DepositeMagPkt.h"
#include "SignUpPage.h"

#include <memory>
#include <string>
#include <vector>

class CGuiLabel;

class CGLCGQYDlg : public SignUpPage {
public:
    enum { IDD = 195 };

    CGLCGQYDlg();
    ~CGLCGQYDlg() override;

    CString GetTitle() override { return "存管预指定确认"; }
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    bool QueryFirms();
    void FillFirmList();
    std::string GetSelectedFirmCode() const;
    bool CheckInput();
    const std::vector<DepositeMagPkt::tagFirm>& Firms() const { return m_firms; }

protected:
    afx_msg void OnSubmit();
    DECLARE_MESSAGE_MAP()

private:
    CGSignUpForm::Entries TakeEntries();

    CComboBox m_cmbFirm;
    CComboBox m_cmbCurrency;
    CFilterEdit m_editFundAccount;
    CFilterEdit m_editFundPassword;
    CFilterEdit m_editFax;
    CFilterEdit m_editZip;
    CFilterEdit m_editMobile;
    CFilterEdit m_editPhone;
    CFilterEdit m_editEmail;
    CFilterEdit m_editAddress;
    CFilterEdit m_editRemark;
    std::vector<std::unique_ptr<CGuiLabel>> m_captions;
    std::vector<DepositeMagPkt::tagFirm> m_firms;
};
